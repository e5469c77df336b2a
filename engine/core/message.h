/*
 * Holds either nothing or one value of a few types, and reads it back leniently. A reader tries
 * its own type first, the numeric and bool readers then try some convertible types, and what is
 * left gives a fallback, an empty string or null. A mismatched type therefore does not throw.
 */
#pragma once
// The argument of a message sent by name (sendMessage, animation events, invoke).

#include <string>
#include <variant>

namespace bk {

class Object;

struct MessageArg {
    std::variant<std::monostate, bool, int, float, std::string, Object*> value;

    MessageArg() = default;
    MessageArg(bool v) : value(v) {}                      // NOLINT
    MessageArg(int v) : value(v) {}                       // NOLINT
    MessageArg(float v) : value(v) {}                     // NOLINT
    MessageArg(std::string v) : value(std::move(v)) {}    // NOLINT
    // Without this overload a string literal would become a bool, because the built-in pointer
    // conversion beats the one to std::string. The pointer must not be null.
    MessageArg(const char* v) : value(std::string(v)) {}  // NOLINT
    MessageArg(Object* v) : value(v) {}                   // NOLINT

    bool empty() const { return std::holds_alternative<std::monostate>(value); }
    int asInt(int fallback = 0) const {
        if (auto p = std::get_if<int>(&value)) {
            return *p;
        }
        // The fraction is cut toward zero: 2.9f gives 2 and -2.9f gives -2.
        if (auto f = std::get_if<float>(&value)) {
            return static_cast<int>(*f);
        }
        if (auto b = std::get_if<bool>(&value)) {
            return *b ? 1 : 0;
        }
        return fallback;
    }
    float asFloat(float fallback = 0.0f) const {
        if (auto p = std::get_if<float>(&value)) {
            return *p;
        }
        if (auto i = std::get_if<int>(&value)) {
            return static_cast<float>(*i);
        }
        // A stored bool is not converted here, unlike in asInt, so it gives the fallback.
        return fallback;
    }
    bool asBool(bool fallback = false) const {
        if (auto p = std::get_if<bool>(&value)) {
            return *p;
        }
        if (auto i = std::get_if<int>(&value)) {
            return *i != 0;
        }
        // A stored float also ends here: 1.0f gives the fallback, not true.
        return fallback;
    }
    std::string asString() const {
        if (auto p = std::get_if<std::string>(&value)) {
            return *p;
        }
        return {};
    }
    Object* asObject() const {
        if (auto p = std::get_if<Object*>(&value)) {
            return *p;
        }
        return nullptr;
    }
};

}  // namespace bk

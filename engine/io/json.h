#pragma once
// JSON helpers on nlohmann's ordered_json: records serialise compactly with their field names as
// keys in declaration order and enums as integers; reading keeps defaults for missing or
// mistyped keys and ignores unknown ones. Nothing here throws.

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace bk {

using Json = nlohmann::ordered_json;

// Parses text; nullopt when it is not valid JSON.
std::optional<Json> parseJson(const std::string& text);
// Compact text, UTF-8 kept as is (invalid bytes replaced rather than thrown on).
std::string dumpJson(const Json& j);

// Reads j[key] into `out` when present and of a fitting type; leaves `out` alone otherwise.
template <class T>
void readField(const Json& j, const char* key, T& out) {
    if (!j.is_object()) {
        return;
    }
    auto it = j.find(key);
    if (it == j.end()) {
        return;
    }
    const Json& v = *it;
    if constexpr (std::is_enum_v<T>) {
        if (v.is_number_integer()) {
            out = static_cast<T>(v.get<int64_t>());
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) {
            out = v.get<bool>();
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_integer()) {
            auto x = v.get<int64_t>();
            if (x >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                x <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(x);
            }
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number()) {
            out = v.get<T>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) {
            out = v.get<std::string>();
        }
    } else {
        try {
            out = v.get<T>();
        } catch (const Json::exception&) {
            // Keep the default: a mistyped field is the same as a missing one.
        }
    }
}

template <class T>
void writeField(Json& j, const char* key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        j[key] = static_cast<int64_t>(value);
    } else {
        j[key] = value;
    }
}

}  // namespace bk

#pragma once
// JSON helpers on nlohmann's ordered_json: records serialise compactly with their field names as
// keys in declaration order and enums as integers; reading keeps defaults for missing or
// mistyped keys and ignores unknown ones. Nothing here throws.

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace bk {

using Json = nlohmann::ordered_json;

// How deep arrays and objects may nest in any JSON text the game reads. Our saves are 3 deep
// ({"_list":[{record}]}), the preference file 2, the content files at most 8 and the replies of
// the Java side 2 or 3; 128 is far above all of them and far below the ~10,000 levels at which
// the library's recursive copy and dump overflow the stack (a damaged file 100,000 deep crashed
// every start). Deeper text is refused as a parse error, before the library sees it.
inline constexpr int kMaxJsonDepth = 128;

// Whether arrays and objects in `text` nest at most `maxDepth` deep (brackets inside strings
// do not count). Linear, no recursion; it does not check that the text is valid JSON.
bool jsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// Parses text; nullopt when it is not valid JSON or nests deeper than kMaxJsonDepth.
std::optional<Json> parseJson(const std::string& text);
// As parseJson, but every array keeps at most `maxItems` elements and every object at most
// `maxMembers` members: the others are read and let go one by one, so a text of a million
// records, or of a record with a million keys, costs the memory and the time of the limits.
// `dropped` (when given) counts what was let go. Otherwise the same value as parseJson.
std::optional<Json> parseJsonKeeping(const std::string& text, size_t maxItems, size_t maxMembers,
                                     size_t* dropped);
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

namespace bk {
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);
}  // namespace bk

namespace bk {
// Reads j[key] into `out` when it is present and of the field's type; false otherwise (the
// field is missing or mistyped, and `out` is left alone). Integers saturate to the field's range,
// so that range rules can bring them back with a log line; a fraction is not an integer.
template <class T>
bool readRequired(const Json& j, const char* key, T& out) {
    if (!j.is_object()) {
        return false;
    }
    auto it = j.find(key);
    if (it == j.end()) {
        return false;
    }
    const Json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) {
            return false;
        }
        out = v.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                              std::type_identity<T>>::type;
        if (!v.is_number_integer()) {
            return false;
        }
        I x;
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            x = u > static_cast<uint64_t>(std::numeric_limits<I>::max())
                    ? std::numeric_limits<I>::max()
                    : static_cast<I>(u);
        } else {
            const auto s = v.get<int64_t>();
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min())) {
                x = std::numeric_limits<I>::min();
            } else if (s > static_cast<int64_t>(std::numeric_limits<I>::max())) {
                x = std::numeric_limits<I>::max();
            } else {
                x = static_cast<I>(s);
            }
        }
        out = static_cast<T>(x);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) {
            return false;
        }
        out = v.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) {
            return false;
        }
        out = v.get<std::string>();
        return true;
    } else {
        try {
            out = v.get<T>();
            return true;
        } catch (const Json::exception&) {
            return false;
        }
    }
}
}  // namespace bk

namespace bk {
// As readRequired, but an integer outside the field's range is refused (false) instead of
// saturated: for fields that name a record (a rank, a position, a floor), where the nearest
// value in range would name another record rather than bring this one back.
template <class T>
bool readRequiredExact(const Json& j, const char* key, T& out) {
    static_assert(
        std::is_integral_v<T> && std::is_signed_v<T>,
        "readRequiredExact is for signed integer fields; use readRequired for the others");
    if (!j.is_object()) {
        return false;
    }
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) {
        return false;
    }
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(u);
        return true;
    }
    const auto s = it->get<int64_t>();
    if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        s > static_cast<int64_t>(std::numeric_limits<T>::max())) {
        return false;
    }
    out = static_cast<T>(s);
    return true;
}
}  // namespace bk

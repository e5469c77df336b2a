/*
 * Reads one typed field from a JSON object and writes the output only after key, type and, for
 * integers, range have passed.
 */
#include "game/progression/stored_fields.h"

#include <cstdint>
#include <limits>

namespace progression_fields {

bool readInt(const bk::Json& j, const char* key, int& out) {
    if (!j.is_object()) {
        return false;
    }
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) {
        return false;
    }
    // Unsigned values are checked in their own type first: 18446744073709551615 read as a signed
    // number would turn into -1 and pass the range check. 2147483647 is the largest value
    // accepted.
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    const auto s = it->get<int64_t>();
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(s);
    return true;
}

bool readBool(const bk::Json& j, const char* key, bool& out) {
    if (!j.is_object()) {
        return false;
    }
    auto it = j.find(key);
    // Numbers do not stand in for booleans: 0 and 1 are refused.
    if (it == j.end() || !it->is_boolean()) {
        return false;
    }
    out = it->get<bool>();
    return true;
}

}  // namespace progression_fields

/*
 * Implements the key-to-text maps and the two steps that build a table: filling a group from
 * literals, then merging groups into one map. Both go through TextMap::add, which refuses a key
 * already present; filling reports that as an error, while merging accepts it silently.
 */
#include "game/text/text_map.h"

#include <functional>
#include <string>

#include "engine/core/log.h"

namespace {
// Changes only a to z, so the bytes of multi-byte UTF-8 characters pass through untouched.
char foldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::size_t TextKeyHash::operator()(std::string_view key) const {
    if (!ignoreCase) {
        return std::hash<std::string_view>{}(key);
    }
    // FNV-1a over the folded bytes.
    std::size_t h = 14695981039346656037ULL;
    for (char c : key) {
        // The cast keeps a byte above 127 from being sign-extended into the high bits where char
        // is signed.
        h ^= static_cast<unsigned char>(foldAscii(c));
        h *= 1099511628211ULL;
    }
    return h;
}

bool TextKeyEqual::operator()(std::string_view a, std::string_view b) const {
    if (!ignoreCase) {
        return a == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Hash and equality must get the same flag: keys that compare equal have to hash alike, or find
// would miss them.
TextMap::TextMap(bool ignoreCase) : map_(0, TextKeyHash{ignoreCase}, TextKeyEqual{ignoreCase}) {}

bool TextMap::add(std::string_view key, std::string_view text) {
    return map_.try_emplace(key, text).second;
}

const std::string_view* TextMap::find(std::string_view key) const {
    auto it = map_.find(key);
    // Points into the map; it survives later additions but not clear.
    return it == map_.end() ? nullptr : &it->second;
}

bool fillTextGroup(TextMap& group, TextEntries entries, std::string_view groupName) {
    bool ok = true;
    group.reserve(group.size() + entries.size());
    for (const TextEntry& e : entries) {
        if (!group.add(e.key, e.text)) {
            bk::Log::error("Text key [" + std::string(e.key) + "] is repeated in group " +
                           std::string(groupName));
            ok = false;
        }
    }
    return ok;
}

void combineTextGroup(TextMap& merged, const TextMap& group) {
    for (const auto& [key, text] : group) {
        merged.add(key, text);
    }
}

/*
 * Looks up localized text by key, falling back to the caller's default on a miss.
 */
#include "game/text/loc_text_base.h"

#include "engine/core/log.h"

LocTextBase::LocTextBase() {
    _BaseDictionary.add("japanese", "日本語");
}

const TextMap& LocTextBase::GetDictionary() {
    return _BaseDictionary;
}

std::string LocTextBase::GetString(std::string_view key, std::string_view defaultValue) {
    // The virtual call lets a derived table merge its groups before the search.
    const TextMap& map = GetDictionary();
    if (const std::string_view* text = map.find(key)) {
        return std::string(*text);
    }
    bk::Log::error("Key [" + std::string(key) + "] is not translated");
    return std::string(defaultValue);
}

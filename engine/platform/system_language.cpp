/*
 * Finds the device language from an override or, failing that, from the locale variables of the
 * environment. A locale name is brought to lower case with underscores, then judged by its
 * language part and, for Chinese, by the parts after it. The environment is read afresh on each
 * call, while an override holds until it is replaced or cleared with an empty optional.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace bk {
namespace {
std::optional<SystemLanguage>& overrideSlot() {
    static std::optional<SystemLanguage> slot;
    return slot;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // Takes unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

SystemLanguage languageFromLocale(std::string_view locale) {
    std::string l = lower(locale);
    // Drop the encoding and modifier ("zh_CN.UTF-8@x").
    if (auto cut = l.find_first_of(".@"); cut != std::string::npos) {
        // Cut before the dashes are replaced, so the one in "utf-8" is not taken for a separator.
        l.resize(cut);
    }
    std::replace(l.begin(), l.end(), '-', '_');
    if (l.empty() || l == "c" || l == "posix") {
        return SystemLanguage::Unknown;
    }
    auto lang = l.substr(0, l.find('_'));
    if (lang == "en") {
        return SystemLanguage::English;
    }
    if (lang == "ja") {
        return SystemLanguage::Japanese;
    }
    if (lang != "zh") {
        return SystemLanguage::Other;
    }
    // The parts after the language: a script ("hans", "hant") and a region ("cn", "tw", ...).
    // The script decides when it is given: a Simplified reader in Hong Kong reads Simplified.
    std::vector<std::string_view> parts;
    // For "zh_hant_tw" this yields "hant" and "tw". The views point into `l`, which must stay
    // unchanged while they are used.
    for (std::string_view rest = std::string_view(l).substr(lang.size()); !rest.empty();) {
        rest.remove_prefix(1);  // the '_'
        // The last part has no '_' after it; the minimum turns npos into the remaining length.
        const size_t end = std::min(rest.find('_'), rest.size());
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    auto has = [&](std::initializer_list<std::string_view> names) {
        return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) {
            return std::find(names.begin(), names.end(), p) != names.end();
        });
    };
    if (has({"hans"})) {
        return SystemLanguage::ChineseSimplified;
    }
    if (has({"hant"})) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has({"tw", "hk", "mo"})) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has({"cn", "sg"})) {
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

SystemLanguage systemLanguage() {
    if (overrideSlot()) {
        return *overrideSlot();
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides, even as Unknown:
        // LC_ALL=C hides LANG=ja_JP.
        if (v != nullptr && *v != '\0') {
            return languageFromLocale(v);
        }
    }
    return SystemLanguage::Unknown;
}

void setSystemLanguageOverride(std::optional<SystemLanguage> language) {
    overrideSlot() = language;
}

}  // namespace bk

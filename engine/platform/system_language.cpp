#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace bk {
namespace {
std::optional<SystemLanguage>& overrideSlot() {
    static std::optional<SystemLanguage> slot;
    return slot;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

SystemLanguage languageFromLocale(std::string_view locale) {
    std::string l = lower(locale);
    // Drop the encoding and modifier ("zh_CN.UTF-8@x").
    if (auto cut = l.find_first_of(".@"); cut != std::string::npos) {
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
    auto has = [&](std::string_view part) {
        return l.find(std::string("_") + std::string(part)) != std::string::npos;
    };
    if (has("hant") || has("tw") || has("hk") || has("mo")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has("hans") || has("cn") || has("sg")) {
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

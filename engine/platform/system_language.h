#pragma once
// The device's language as the platform reports it.

#include <optional>
#include <string_view>

namespace bk {

enum class SystemLanguage {
    Unknown,
    English,
    Japanese,
    Chinese,  // generic Chinese: no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

// Maps a POSIX or BCP-47 locale name ("zh_CN.UTF-8", "zh-Hant-TW", "ja_JP", "C") to a language.
// For Chinese the script decides when given (Hans Simplified, Hant Traditional), then the region
// (CN, SG Simplified; TW, HK, MO Traditional).
SystemLanguage languageFromLocale(std::string_view locale);

// The language of this device: the override when one is set (--lang), else the environment
// (LC_ALL, LC_MESSAGES, LANG, in that order).
SystemLanguage systemLanguage();
void setSystemLanguageOverride(std::optional<SystemLanguage> language);

}  // namespace bk

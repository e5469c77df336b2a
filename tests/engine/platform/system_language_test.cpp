/*
 * Maps locale names to languages through languageFromLocale, one table row per case. For Chinese,
 * a script tag settles simplified or traditional, then the region, and with neither the result is
 * plain Chinese: zh_Hans_HK is simplified although zh_HK alone is traditional.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bk {
namespace {

TEST(SystemLanguage, ScriptDecidesBeforeRegion) {
    struct Case {
        std::string_view locale;
        SystemLanguage language;
    };
    // The rows mix '_' and '-' as separators and add endings such as .UTF-8, so the parser must
    // cope with each form. The region matters for the script only after zh: fr_CN is Other, not
    // Chinese.
    constexpr Case cases[] = {
        // Script given: it decides, whatever the region.
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
        {"zh-Hans-TW", SystemLanguage::ChineseSimplified},
        {"zh_Hans_MO.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_Hant_SG", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        // Region only.
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-MO", SystemLanguage::ChineseTraditional},
        // Neither, or a region that names no script.
        {"zh", SystemLanguage::Chinese},
        {"zh_US", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"en_US", SystemLanguage::English},
        {"fr_CN", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        // The locale is printed on failure because all rows share this one check.
        EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
    }
}

}  // namespace
}  // namespace bk

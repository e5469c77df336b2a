/*
 * Keeps the one text table of the process and builds it on demand. Init records the language and
 * replaces the table; Translate and TableLanguage first call Init with Default when there is none,
 * so no start-up call is required.
 */
#include "game/text/localizer.h"

#include "engine/platform/system_language.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

namespace {
std::unique_ptr<LocTextBase> tableFor(Localizer::GameLanguage language) {
    switch (language) {
        case Localizer::GameLanguage::ChineseTraditional:
            return std::make_unique<LocTextZhTW>();
        case Localizer::GameLanguage::Default:
            // Only a Traditional Chinese device changes the default; generic Chinese, Japanese,
            // English and the rest read Simplified Chinese.
            if (bk::systemLanguage() == bk::SystemLanguage::ChineseTraditional) {
                return std::make_unique<LocTextZhTW>();
            }
            return std::make_unique<LocTextZhCN>();
        // Takes Simplified Chinese itself, English, Japanese and any unknown value, so the result
        // is never null.
        default:
            return std::make_unique<LocTextZhCN>();
    }
}
}  // namespace

void Localizer::Init(GameLanguage cLanauge) {
    mCurrentLanguage = cLanauge;
    // The previous table, if any, is destroyed here.
    loctext = tableFor(cLanauge);
}

std::string Localizer::Translate(std::string_view key, std::string_view defaultValue) {
    if (!loctext) {
        Init(GameLanguage::Default);
    }
    return loctext->GetString(key, defaultValue);
}

Localizer::GameLanguage Localizer::TableLanguage() {
    if (!loctext) {
        Init(GameLanguage::Default);
    }
    // Asks the table's type, not mCurrentLanguage: after Init with Japanese the answer is
    // ChineseSimplified.
    return dynamic_cast<const LocTextZhTW*>(loctext.get()) != nullptr
               ? GameLanguage::ChineseTraditional
               : GameLanguage::ChineseSimplified;
}

#pragma once
// The localization service: one text table for the whole process, chosen once from the device
// language. Callers ask for a text by key and say what to show when the table lacks the key.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/text/loc_text_base.h"

// Static only: the table lives for the process, and Init replaces it.
class Localizer {
  public:
    // The languages a caller may ask for; only the two Chinese scripts have tables.
    enum class GameLanguage : std::int32_t {
        Default = 0,  // take the device language
        English = 1,
        Japanese = 2,
        ChineseSimplified = 3,
        ChineseTraditional = 4,
    };

    Localizer() = default;

    // Remembers the language asked for and builds a fresh table: Simplified Chinese, or
    // Traditional Chinese when asked for it (or, with Default, when the device reports it).
    // There is no Japanese or English table; those languages get Simplified Chinese.
    static void Init(GameLanguage cLanauge);

    // The text of `key`; when the table lacks it, the error line "Key [key] is not translated"
    // and `defaultValue`. Builds the table from the device language first when none exists.
    static std::string Translate(std::string_view key, std::string_view defaultValue);

    // The argument of the last Init (Default before any, and after Init with Default).
    static GameLanguage CurrentLanguage() { return mCurrentLanguage; }

    // The script of the table in use: ChineseTraditional or ChineseSimplified. Builds the table
    // from the device language first when none exists, as Translate does.
    static GameLanguage TableLanguage();

  private:
    static inline GameLanguage mCurrentLanguage = GameLanguage::Default;
    static inline std::unique_ptr<LocTextBase> loctext;
};

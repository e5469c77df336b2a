/*
 * Supplies the dungeon screens with their text: messages looked up by key, patterns filled with
 * values, and a small built-in label table that does not go through the lookup.
 */
#include "game/dungeon/dungeon_texts.h"

#include "engine/platform/system_language.h"
#include "game/text/localizer.h"

namespace dungeon_texts {

std::string tr(std::string_view key, std::string_view fallback) {
    return Localizer::Translate(key, fallback);
}

std::string format(std::string pattern, const std::string& a0, const std::string& a1) {
    for (const auto& [token, value] : {std::pair<std::string, const std::string*>{"{0}", &a0},
                                       std::pair<std::string, const std::string*>{"{1}", &a1}}) {
        // The search resumes behind the inserted value, so a value that itself contains the token
        // cannot make the loop run forever. Example: "{0} x{1}" with "Potion" and "3" gives
        // "Potion x3".
        for (size_t at = pattern.find(token); at != std::string::npos;
             at = pattern.find(token, at + value->size())) {
            pattern.replace(at, token.size(), *value);
        }
    }
    return pattern;
}

std::string label(Label which) {
    struct Pair {
        const char* simplified;
        const char* traditional;
    };
    // The rows are indexed by the value of Label, so they must keep the enum's order; a label
    // added in the middle needs its row at the same place.
    static constexpr Pair kLabels[] = {
        {"前进", "前進"},                                      // GoNext
        {"回家", "回家"},                                      // BackHome
        {"是", "是"},                                          // Yes
        {"否", "否"},                                          // No
        {"购买", "購買"},                                      // Buy
        {"不买", "不買"},                                      // Decline
        {"遇到怪物了！准备战斗吧", "遇到怪物了！準備戰鬥吧"},  // FirstBattleHint
        {"打倒怪物了！可以前进，也可以回家",
         "打倒怪物了！可以前進，也可以回家"},                                  // FirstVictoryHint
        {"区域的尽头：继续前进，或者回家", "區域的盡頭：繼續前進，或者回家"},  // AreaClearHint
        {"攻击", "攻擊"},                                                      // Attack
    };
    // The system language decides only while the game language is Default; an explicit choice
    // wins, and everything other than Traditional Chinese gets the simplified text.
    const bool traditional =
        Localizer::CurrentLanguage() == Localizer::GameLanguage::ChineseTraditional ||
        (Localizer::CurrentLanguage() == Localizer::GameLanguage::Default &&
         bk::systemLanguage() == bk::SystemLanguage::ChineseTraditional);
    const Pair& p = kLabels[static_cast<int>(which)];
    return traditional ? p.traditional : p.simplified;
}

}  // namespace dungeon_texts

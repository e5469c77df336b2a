#pragma once
// The achievements: each a threshold on one of the player's lasting counters, with a present
// (coins or an item) claimed once in the achievement window. An achievement is identified by
// its position in the list; the list is only ever appended.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"

// The achievements in list order; the game's list comes with the progression content.
class AchievementList {
  public:
    // The counter an achievement watches: rank, enemies beaten, a dungeon's goal, coins,
    // compositions.
    enum class ACHIEVEMENT_KIND { RANK = 0, ENEMY_NUM = 1, DUNGEON = 2, COIN = 3, COMPOSITION = 4 };
    // For an item present the item kind is the present kind minus 1.
    enum class PRESENT_KIND { COIN = 0, WEAPON = 1, ARMOR = 2, TOOL = 3, MATERIAL = 4 };

    // Not the stored record of the same short name (AchievementSaveData::AchievementData).
    // One achievement: what it watches, its threshold and its present.
    class AchievementData {
      public:
        // Read from the content.
        std::string _discription;  // fallback text
        ACHIEVEMENT_KIND _achieveKind = ACHIEVEMENT_KIND::RANK;
        std::string _achieveDetailKind;  // DUNGEON: "Nuts", "Marga", "Gararia" or "Abra"
        int _achieveNum = 0;             // threshold
        PRESENT_KIND _presentKind = PRESENT_KIND::COIN;
        int _presentNum = 0;                  // coins, or count of items
        bk::Ref<bk::GameObject> _presentObj;  // the present item; none for coins
        std::string _languageNameTag;         // text key of the description (the tag alone)

        // Read access.
        ACHIEVEMENT_KIND AchieveKind() const { return _achieveKind; }
        const std::string& AchieveDetailKind() const { return _achieveDetailKind; }
        int AchieveNum() const { return _achieveNum; }
        PRESENT_KIND PresentKind() const { return _presentKind; }
        int PresentNum() const { return _presentNum; }
        const std::string& Discription() const { return _discription; }
        const std::string& LanguageNameTag() const { return _languageNameTag; }
        bk::GameObject* PresetnObject() const { return _presentObj.get(); }

        // The description: key tag, falling back to `_discription`. Without a tag it first logs
        // "error <fallback> has no languageNameTag".
        std::string GetLocalizedDiscription() const;
    };

    // Appended only: a position, once given, always names the same achievement.
    std::vector<AchievementData> _achievementList;

    // The entry at that position, or null out of range.
    const AchievementData* getAchievementData(int index) const;
    // How many achievements there are.
    int getAchievementCount() const { return static_cast<int>(_achievementList.size()); }
};

// The item kind of an item present; false for coins.
bool presentItemKind(AchievementList::PRESENT_KIND kind, ConstData::ITEM_KIND* out);

#pragma once
// Preference keys of the hero's integer progress. The key texts are stored data: never change
// them, including "...CreateAchievementSave".

#include <string>

class DataKey {
  public:
    static inline const std::string DATAKEY_INT_GAME_VERSION = "TovaniDatakeyIntGameVersion";
    static inline const std::string DATAKEY_INT_PLAYER_HP = "TovaniDatakeyIntPlayerHp";
    static inline const std::string DATAKEY_INT_PLAYER_COIN = "TovaniDatakeyIntPlayerCoin";
    static inline const std::string DATAKEY_INT_PLAYER_RANK = "TovaniDatakeyIntPlayerRank";
    static inline const std::string DATAKEY_INT_MANSION_FLOOR = "TovaniDatakeyIntMansionFloor";
    static inline const std::string DATAKEY_INT_MANSION_ENTRANCE_LEVEL =
        "TovaniDatakeyIntMansionEntranceLevel";
    static inline const std::string DATAKEY_INT_SOUND = "TovaniDatakeyIntSound";
    static inline const std::string DATAKEY_INT_NOTICE = "TovaniDatakeyIntNotice";
    static inline const std::string DATAKEY_INT_CREATE_RENT_TIME = "TovaniDatakeyIntCreateRentTime";
    static inline const std::string DATAKEY_INT_CREATE_ACHIEVEMENT =
        "TovaniDatakeyIntCreateAchievementSave";
    static inline const std::string DATAKEY_INT_START_EQUIPMENT = "TovaniDatakeyIntStartEquipment";
    static inline const std::string DATAKEY_INT_ACHIEVE_COMPOSITION_NUM =
        "TovaniDatakeyIntAchieveCompositionNum";
    static inline const std::string DATAKEY_INT_ACHIEVE_ENEMY_NUM =
        "TovaniDatakeyIntAchieveEnemyNum";
    static inline const std::string DATAKEY_INT_VIEW_TITLE = "TovaniDatakeyIntViewTitle";
    static inline const std::string DATAKEY_INT_TUTORIAL_BASE = "TovaniDatakeyIntTutorialBase";
    static inline const std::string DATAKEY_INT_TUTORIAL_RANK = "TovaniDatakeyIntTutorialRank";
    static inline const std::string DATAKEY_INT_REVIEW_COUNT = "TovaniDatakeyIntReviewCount";

    // Every key above, in declaration order.
    static const std::string* const ALL[17];
};

// Keys written as plain texts by their readers and writers; gathered here so that nobody
// misspells them. They are not members of DataKey.
namespace PrefKey {
// Game-clock second of the last frame the status keeper ran.
inline const std::string LAST_UNIT_TIME = "LastUnitTime";
// Seconds left until the next hit point (1 to 30).
inline const std::string LAST_HEAL_COUNT = "LastHealCount";
// Weapon bag position of the equipped weapon; 999 is bare hands; absent reads 0.
inline const std::string EQUIP_WEAPON_INVENTORY_NUM = "EquipWeaponInventoryNum";
// Armour bag position of the worn armour; 999 is none; absent reads 0.
inline const std::string EQUIP_ARMOR_INVENTORY_NUM = "EquipArmorInventoryNum";
// The stored "nothing equipped" position.
constexpr int EQUIP_NONE = 999;
}  // namespace PrefKey

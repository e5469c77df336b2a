#pragma once
// Preference keys of the hero's integer progress. The key texts are stored data: never change
// them, including "...CreateAchievementSave".

#include <string>

// Each key holds one integer preference.
class DataKey {
  public:
    // The data version the save was made for (InitData::DATA_VERSION once a new game is set up).
    static inline const std::string DATAKEY_INT_GAME_VERSION = "TovaniDatakeyIntGameVersion";
    // The hero's hit points, coins and rank.
    static inline const std::string DATAKEY_INT_PLAYER_HP = "TovaniDatakeyIntPlayerHp";
    static inline const std::string DATAKEY_INT_PLAYER_COIN = "TovaniDatakeyIntPlayerCoin";
    static inline const std::string DATAKEY_INT_PLAYER_RANK = "TovaniDatakeyIntPlayerRank";
    // The building's storey count, and the level of its entrance and rooftop.
    static inline const std::string DATAKEY_INT_MANSION_FLOOR = "TovaniDatakeyIntMansionFloor";
    static inline const std::string DATAKEY_INT_MANSION_ENTRANCE_LEVEL =
        "TovaniDatakeyIntMansionEntranceLevel";
    // The sound and notification switches: 1 on.
    static inline const std::string DATAKEY_INT_SOUND = "TovaniDatakeyIntSound";
    static inline const std::string DATAKEY_INT_NOTICE = "TovaniDatakeyIntNotice";
    // The game-clock second of the next rent sweep.
    static inline const std::string DATAKEY_INT_CREATE_RENT_TIME = "TovaniDatakeyIntCreateRentTime";
    // 1 once the achievement records have been created.
    static inline const std::string DATAKEY_INT_CREATE_ACHIEVEMENT =
        "TovaniDatakeyIntCreateAchievementSave";
    // 1 once the starting weapon and armour have been given.
    static inline const std::string DATAKEY_INT_START_EQUIPMENT = "TovaniDatakeyIntStartEquipment";
    // The lasting counters the achievements watch: items crafted, enemies beaten.
    static inline const std::string DATAKEY_INT_ACHIEVE_COMPOSITION_NUM =
        "TovaniDatakeyIntAchieveCompositionNum";
    static inline const std::string DATAKEY_INT_ACHIEVE_ENEMY_NUM =
        "TovaniDatakeyIntAchieveEnemyNum";
    // 1 once the title has been seen.
    static inline const std::string DATAKEY_INT_VIEW_TITLE = "TovaniDatakeyIntViewTitle";
    // The tutorial's next base step (0 to 5), and 1 once its rank-up step is done.
    static inline const std::string DATAKEY_INT_TUTORIAL_BASE = "TovaniDatakeyIntTutorialBase";
    static inline const std::string DATAKEY_INT_TUTORIAL_RANK = "TovaniDatakeyIntTutorialRank";
    // 1 once the review window has been shown.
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

/*
 * Pins the texts and numbers that the game's stored data and constants rest on, and follows the
 * static game state through a component's first updates. The key tests compare the constants with
 * spelled-out literals and then read keys that a new test world has never stored. The state test
 * runs in two worlds, one after the other, because the state is reached through static functions
 * and could otherwise carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/const_data.h"
#include "game/foundation/data_key.h"
#include "game/foundation/state.h"

TEST(DataKey, KeyTextsAreTheStoredOnes) {
    // Spelled out here instead of built from the constants, so that a changed key fails the test;
    // a value saved under the old text would no longer be found under the new one.
    const char* expected[17] = {
        "TovaniDatakeyIntGameVersion",     "TovaniDatakeyIntPlayerHp",
        "TovaniDatakeyIntPlayerCoin",      "TovaniDatakeyIntPlayerRank",
        "TovaniDatakeyIntMansionFloor",    "TovaniDatakeyIntMansionEntranceLevel",
        "TovaniDatakeyIntSound",           "TovaniDatakeyIntNotice",
        "TovaniDatakeyIntCreateRentTime",  "TovaniDatakeyIntCreateAchievementSave",
        "TovaniDatakeyIntStartEquipment",  "TovaniDatakeyIntAchieveCompositionNum",
        "TovaniDatakeyIntAchieveEnemyNum", "TovaniDatakeyIntViewTitle",
        "TovaniDatakeyIntTutorialBase",    "TovaniDatakeyIntTutorialRank",
        "TovaniDatakeyIntReviewCount",
    };
    // Two keys with the same text would share one stored value. Equal texts collapse in the set,
    // so a single duplicate among the 17 gives a size of 16.
    std::set<std::string> distinct;
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(*DataKey::ALL[i], expected[i]) << i;
        EXPECT_EQ(DataKey::ALL[i]->rfind("TovaniDatakeyInt", 0), 0u);
        distinct.insert(*DataKey::ALL[i]);
    }
    EXPECT_EQ(distinct.size(), 17u);
    EXPECT_EQ(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, "TovaniDatakeyIntCreateAchievementSave");
    EXPECT_EQ(DataKey::DATAKEY_INT_PLAYER_COIN, "TovaniDatakeyIntPlayerCoin");
    EXPECT_EQ(DataKey::DATAKEY_INT_REVIEW_COUNT, "TovaniDatakeyIntReviewCount");
}

TEST(DataKey, LiteralKeysAndAbsentReads) {
    bk::testkit::TestWorld world;
    EXPECT_EQ(PrefKey::LAST_UNIT_TIME, "LastUnitTime");
    EXPECT_EQ(PrefKey::LAST_HEAL_COUNT, "LastHealCount");
    EXPECT_EQ(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, "EquipWeaponInventoryNum");
    EXPECT_EQ(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, "EquipArmorInventoryNum");
    // An absent equip key reads 0: the first bag position is equipped.
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM), 0);
    // Nothing has been stored in this world, so the caller's default of 30 comes back instead of
    // 0.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, 30), 30);
}

TEST(ConstData, ValuesAndEnumerationNumbers) {
    EXPECT_EQ(ConstData::CONST_MAX_RANK, 99);
    EXPECT_FLOAT_EQ(ConstData::SIZE_WIDTH_FLOOR, 92.5f);
    EXPECT_FLOAT_EQ(ConstData::POS_X_START_FLOOR, -232.5f);
    EXPECT_FLOAT_EQ(ConstData::POS_Y_START_FLOOR, -9.2f);
    EXPECT_EQ(ConstData::NUM_FLOOR_ROOM, 6);
    EXPECT_EQ(ConstData::NUM_INIT_GOLD, 100);
    EXPECT_EQ(static_cast<int>(ConstData::ITEM_KIND::TOOL), 2);
    EXPECT_EQ(static_cast<int>(ConstData::SHOP_KIND::SMITH), 3);
    EXPECT_EQ(static_cast<int>(ConstData::ROOM_KIND::BIG_HOUSE), 7);
    EXPECT_EQ(static_cast<int>(ConstData::TUTORIAL_BASE::RETURN), 4);
}

TEST(State, StartsNoneComponentMarksReadyOnFirstUpdateFreshWorldClears) {
    {
        // The braces end this world before the second one starts, with the state left at
        // MANSION_MENU for that one to clear.
        bk::testkit::TestWorld world;
        EXPECT_EQ(State::getState(), State::STATE_KIND::NONE);
        bk::GameObject* g = bk::GameObject::create("State");
        g->addComponent<State>();
        EXPECT_EQ(State::getState(), State::STATE_KIND::NONE);  // not before its first update
        world.step();
        EXPECT_EQ(State::getState(), State::STATE_KIND::READY);
        State::changeState(State::STATE_KIND::MANSION_MENU);
        world.step();  // later updates leave the state alone
        EXPECT_EQ(State::getState(), State::STATE_KIND::MANSION_MENU);
        EXPECT_EQ(static_cast<int>(State::getState()), 6);
    }
    bk::testkit::TestWorld fresh;
    EXPECT_EQ(State::getState(), State::STATE_KIND::NONE);
}

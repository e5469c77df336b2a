// A dungeon run driven headless by a script with a fixed seed, then the saved state checked on
// disk: the bags with their wear and drops, the coins and the dungeon's preferences.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

bk::Json readJson(const fs::path& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto j = bk::parseJson(text);
    return j ? *j : bk::Json();
}

// A rank-2 hero with 300 coins, the iron sword and the bronze mail equipped, and `hp` of his
// 35 hit points. The heal timer was last looked at just now, so the time away refills nothing
// and a hurt hero enters the dungeon still hurt.
bool writeWellArmedHero(const fs::path& data, int hp) {
    fs::create_directories(data);
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 2);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, hp);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 300);
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
    const bool flushed = bk::Prefs::flush();
    bk::Prefs::reset();
    std::ofstream(data / "EquipmentSaveData.json")
        << R"({"_equipmentList":[{"_index":7,"_durable":36,"_kind":0},)"
        << R"({"_index":5,"_durable":36,"_kind":1}]})";
    return flushed;
}

// A rank-1 hero at full hit points with the clothes and, when `club` is above 0, the spiky
// club at that durability, both worn; without a club he has no weapon, no stored weapon
// position and his first battle behind him, so the first encounter may be a box.
bool writeRankOneHero(const fs::path& data, int club) {
    fs::create_directories(data);
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 30);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    if (club > 0) {
        bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0);
    } else {
        bk::Prefs::setInt("isFirstBattleStart", 1);
        bk::Prefs::setInt("isFirstBattleFinish", 1);
    }
    bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
    const bool flushed = bk::Prefs::flush();
    bk::Prefs::reset();
    std::ofstream out(data / "EquipmentSaveData.json");
    out << R"({"_equipmentList":[)";
    if (club > 0) {
        out << R"({"_index":0,"_durable":)" << club << R"(,"_kind":0},)";
    }
    out << R"({"_index":0,"_durable":20,"_kind":1}]})";
    return flushed;
}

// The windows under the stage, the club in the hand, its break in area 1, the starter club
// from the next box taken up from the choice bar, and area 2's battle with it: the texts and
// the hand are checked by the script, the worn club and its position on disk here.
TEST(DungeonScenario, AClubThatBreaksInAreaOneIsReplacedFromABoxAndWornInAreaTwo) {
    ScenarioRun run;
    ASSERT_TRUE(writeRankOneHero(run.data, 2));
    ASSERT_EQ(run.play("dungeon_found_weapon.txt", "DungeonScene1", 1), 0);
    for (const char* shot : {"found_weapon_window_2", "found_weapon_break", "found_weapon_box",
                             "found_weapon_equipped", "found_weapon_area2", "found_weapon_worn"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
    bk::Prefs::reset();
    bk::Prefs::setPath((run.data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 0);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, -1), 0);
    // The broken club's record is gone; the clothes took two hits (20 -> 18) and the found
    // club, appended after them at its full 40, one blow (40 -> 39).
    EXPECT_EQ(readJson(run.data / "EquipmentSaveData.json").dump(),
              R"({"_equipmentList":[{"_index":0,"_durable":18,"_kind":1},)"
              R"({"_index":0,"_durable":39,"_kind":0}]})");
}

// A hero without a weapon keeps the stored position 0 while he fights bare-handed, so the club
// the first box gives him is worn by the next area's hero with no tap on the equipment.
TEST(DungeonScenario, AWeaponlessHeroWearsTheClubHeFindsFromTheNextArea) {
    ScenarioRun run;
    ASSERT_TRUE(writeRankOneHero(run.data, 0));
    ASSERT_EQ(run.play("dungeon_weaponless_hero.txt", "DungeonScene1", 1), 0);
    bk::Prefs::reset();
    bk::Prefs::setPath((run.data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 0);
    EXPECT_EQ(readJson(run.data / "EquipmentSaveData.json").dump(),
              R"({"_equipmentList":[{"_index":0,"_durable":19,"_kind":1},)"
              R"({"_index":0,"_durable":39,"_kind":0}]})");
}

// A new game's hero (rank 1, 100 coins, the starting club and clothes still to be handed out)
// already down to `hp` of his 30 hit points, the heal timer looked at just now.
bool writeHurtNewHero(const fs::path& data, int hp) {
    fs::create_directories(data);
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, hp);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
    const bool flushed = bk::Prefs::flush();
    bk::Prefs::reset();
    return flushed;
}

TEST(DungeonScenario, ANewHeroFightsHisWayThroughAreaOneOfNutsAndFallsInAreaTwo) {
    ScenarioRun run;
    const fs::path& data = run.data;
    const fs::path& shots = run.shots;
    // The first areas are gentle on the starting clothes: a fresh hero would walk through them,
    // so this one sets out with 14 of his 30 hit points.
    ASSERT_TRUE(writeHurtNewHero(data, 14));
    ASSERT_EQ(run.play("dungeon_run.txt", "DungeonScene1", 19), 0);

    for (const char* shot : {"dungeon_monster", "dungeon_first_victory", "dungeon_second_victory",
                             "dungeon_area_end", "dungeon_defeat"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }

    // The preferences as the run left them: two monsters defeated (the first, the coward bug,
    // dropped its second item), half the coins gone, no gate reached, and the first-time flags.
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 50);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 0);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 2);
    EXPECT_EQ(bk::Prefs::getInt("Yowamushi_Drop1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Yowamushi_Drop0"));
    EXPECT_FALSE(bk::Prefs::hasKey("EvilVegetable_Drop0"));
    EXPECT_FALSE(bk::Prefs::hasKey("EvilVegetable_Drop1"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_1"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
    EXPECT_EQ(bk::Prefs::getInt("FirstEnterDungeon"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isFirstBattleStart"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isFirstBattleFinish"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isAreaClearTutorialDone"), 1);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 0);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, -1), 0);

    // The bags: the club worn by its ten blows (40 -> 30), the clothes by the eight hits taken
    // (40 -> 32), and the coward bug's wood (material 2).
    const bk::Json equipment = readJson(data / "EquipmentSaveData.json");
    EXPECT_EQ(equipment.dump(), R"({"_equipmentList":[{"_index":0,"_durable":30,"_kind":0},)"
                                R"({"_index":0,"_durable":32,"_kind":1}]})");
    const bk::Json tools = readJson(data / "ToolItemSaveData.json");
    EXPECT_EQ(tools.dump(), R"({"_toolList":[{"_index":2,"_num":1,"_kind":1}]})");
}

// A rank-2 hero at full hit points with the iron sword and the bronze mail, written to the
// saved files before the run, walks Nuts far enough to meet two boxes, the pedlar and
// the first warp gate, and comes home alive.
TEST(DungeonScenario, AWellArmedHeroMeetsTwoBoxesThePedlarAndTheFirstGateAndComesHome) {
    ScenarioRun run;
    const fs::path& data = run.data;
    const fs::path& shots = run.shots;
    ASSERT_TRUE(writeWellArmedHero(data, 35));
    ASSERT_EQ(run.play("dungeon_survival_run.txt", "DungeonScene1", 2), 0);

    for (const char* shot : {"survival_first_victory", "survival_treasure", "survival_pedlar",
                             "survival_gate_ahead", "survival_gate"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }

    // The warp point open, the gate not passed, the coins after the purchase, full hit points.
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 216);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 35);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK), 2);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 2);
    EXPECT_EQ(bk::Prefs::getInt("Dungeon1_1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_1_Clear"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_2"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
    EXPECT_EQ(bk::Prefs::getInt("Koronuts_Drop1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Koronuts_Drop0"));
    EXPECT_EQ(bk::Prefs::getInt("FirstEnterDungeon"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isAreaClearTutorialDone"), 1);

    // The bags: the sword worn by its two blows (36 -> 34), the mail untouched, the bought
    // strong clothes (armour 1, full durability 38); the first monster's drop (wood, 2) and the
    // two boxes' materials (wood, 2, and strange flower, 25).
    const bk::Json equipment = readJson(data / "EquipmentSaveData.json");
    EXPECT_EQ(equipment.dump(),
              R"({"_equipmentList":[{"_index":7,"_durable":34,"_kind":0},)"
              R"({"_index":5,"_durable":36,"_kind":1},{"_index":1,"_durable":38,"_kind":1}]})");
    const bk::Json tools = readJson(data / "ToolItemSaveData.json");
    EXPECT_EQ(
        tools.dump(),
        R"({"_toolList":[{"_index":2,"_num":2,"_kind":1},{"_index":25,"_num":1,"_kind":1}]})");
}

// The same hero, hurt (20 of 35 hit points), meets in three areas of Nuts the pedlar, a box and
// the priest, reaches the first warp gate and comes home healed.
TEST(DungeonScenario, AHurtHeroBuysFromThePedlarFindsABoxIsHealedByThePriestAndComesHome) {
    ScenarioRun run;
    const fs::path& data = run.data;
    const fs::path& shots = run.shots;
    ASSERT_TRUE(writeWellArmedHero(data, 20));
    ASSERT_EQ(run.play("dungeon_priest_run.txt", "DungeonScene1", 5), 0);

    for (const char* shot : {"priest_run_pedlar", "priest_run_treasure", "priest_run_priest_heal",
                             "priest_run_priest", "priest_run_gate"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }

    // 300 - 84 coins for the clothes (the box held wood, not coins); the priest's full heal
    // saved; the warp point of gate 1 open but the gate not passed at rank 2.
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 216);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 35);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK), 2);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 1);
    EXPECT_EQ(bk::Prefs::getInt("Dungeon1_1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_1_Clear"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_2"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
    EXPECT_EQ(bk::Prefs::getInt("Koronuts_Drop0"), 1);

    // The bags: the sword worn by its one blow (36 -> 35), the mail untouched, the bought
    // strong clothes at full durability 38; the first monster's drop (material 37) and the
    // box's wood (material 2).
    const bk::Json equipment = readJson(data / "EquipmentSaveData.json");
    EXPECT_EQ(equipment.dump(),
              R"({"_equipmentList":[{"_index":7,"_durable":35,"_kind":0},)"
              R"({"_index":5,"_durable":36,"_kind":1},{"_index":1,"_durable":38,"_kind":1}]})");
    const bk::Json tools = readJson(data / "ToolItemSaveData.json");
    EXPECT_EQ(
        tools.dump(),
        R"({"_toolList":[{"_index":37,"_num":1,"_kind":1},{"_index":2,"_num":1,"_kind":1}]})");
}

}  // namespace

// The mansion driven headless by the scripts beside this file: a saved game of three floors
// with rooms of every kind (rooms, rent, popup, shop entry, collect-all), and a new game's hub.
// The clock stands at a fixed second, so the due times below are exact.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/testing/test_world.h"
#include "game/foundation/mansion_floors.h"
#include "game/progression/progression_content.h"
#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

using MansionRun = ScenarioRun;

constexpr int64_t T = bk::testkit::TestWorld::kStartClock;

std::string room(int floor, int number, int level, int kind, int64_t time) {
    return R"({"_floor":)" + std::to_string(floor) + R"(,"_number":)" + std::to_string(number) +
           R"(,"_level":)" + std::to_string(level) + R"(,"_kind":)" + std::to_string(kind) +
           R"(,"_updateTime":)" + std::to_string(time) + "}";
}

// Past the title and the tutorials at `rank` with 1000 coins, `hp` hit points and `floors`
// storeys; the rent not due for a long while.
std::string heroAtRank(int rank, int hp, int floors) {
    return R"({"ints":{"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntPlayerRank":)" +
           std::to_string(rank) + R"(,"TovaniDatakeyIntPlayerCoin":1000,)" +
           R"("TovaniDatakeyIntPlayerHp":)" + std::to_string(hp) +
           R"(,"TovaniDatakeyIntSound":1,"TovaniDatakeyIntViewTitle":1,)"
           R"("TovaniDatakeyIntNotice":1,"TovaniDatakeyIntReviewCount":1,)"
           R"("TovaniDatakeyIntTutorialBase":5,"TovaniDatakeyIntMansionFloor":)" +
           std::to_string(floors) + R"(,"TovaniDatakeyIntStartEquipment":1,)" +
           R"("TovaniDatakeyIntCreateRentTime":)" + std::to_string(T + 100'000) +
           R"(,"LastUnitTime":)" + std::to_string(T) + R"(},"floats":{},"strings":{}})";
}

TEST(MansionScenario, ASavedBuildingLoadsIntoItsSlotsAndItsHousesPayTheirRent) {
    MansionRun run;
    const std::string unknown = room(3, 5, 1, 42, 0);
    run.write("RoomSaveData.json", R"({"_roomList":[)" + room(1, 1, 1, 0, T - 10) + "," +
                                       room(1, 2, 3, 1, 0) + "," + room(1, 4, 2, 7, T + 1000) +
                                       "," + room(1, 6, 4, 3, 0) + "," + room(2, 1, 2, 2, 0) + "," +
                                       room(2, 3, 5, 4, 0) + "," + room(2, 5, 1, 5, 0) + "," +
                                       room(2, 6, 2, 6, 0) + "," + room(3, 1, 3, 8, T + 3725) +
                                       "," + room(3, 4, 3, 0, T + 500) + "," + unknown + "]}");
    const std::string now = std::to_string(T);
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,)"
              R"("TovaniDatakeyIntPlayerRank":1,"TovaniDatakeyIntPlayerCoin":100,)"
              R"("TovaniDatakeyIntPlayerHp":30,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntMansionFloor":3,"TovaniDatakeyIntStartEquipment":1,)"
              R"("TovaniDatakeyIntCreateRentTime":)" +
                  std::to_string(T + 100'000) + R"(,"LastUnitTime":)" + now +
                  R"(},"floats":{},"strings":{}})");
    ASSERT_EQ(run.play("mansion_visit.txt", "MansionScene"), 0);

    // On disk: the coins, and every house re-armed from the second it was collected.
    auto prefs = bk::parseJson(run.read("prefs.json"));
    ASSERT_TRUE(prefs.has_value());
    EXPECT_EQ((*prefs)["ints"]["TovaniDatakeyIntPlayerCoin"], 2580);
    const std::string rooms = run.read("RoomSaveData.json");
    const int64_t collected = T + 3725;
    for (const std::string& r :
         {room(1, 1, 1, 0, collected + 60), room(1, 4, 2, 7, collected + 300),
          room(3, 1, 3, 8, collected + 240), room(3, 4, 3, 0, collected + 240), unknown,
          room(1, 2, 3, 1, 0)}) {
        EXPECT_NE(rooms.find(r), std::string::npos) << r << " in " << rooms;
    }
    for (const char* shot : {"mansion_saved", "mansion_popup_shop", "mansion_popup_house",
                             "mansion_rent_paid", "mansion_weapon_shop", "mansion_all_due"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(MansionScenario, RoomsLevelUpAndMoveAndTheMenusOpenAndClose) {
    MansionRun run;
    run.write("RoomSaveData.json", R"({"_roomList":[)" + room(1, 1, 1, 0, T + 500) + "," +
                                       room(1, 2, 1, 1, 0) + "," + room(1, 5, 1, 3, 0) + "," +
                                       room(2, 1, 1, 0, T + 900) + "," + room(2, 3, 1, 5, 0) +
                                       "]}");
    // One heal bottle (tool 0), 5 iron (material 4) and 3 wood (material 2).
    run.write("ToolItemSaveData.json",
              R"({"_toolList":[{"_index":0,"_num":1,"_kind":0},{"_index":4,"_num":5,"_kind":1},)"
              R"({"_index":2,"_num":3,"_kind":1}]})");
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,)"
              R"("TovaniDatakeyIntPlayerRank":3,"TovaniDatakeyIntPlayerCoin":1000,)"
              R"("TovaniDatakeyIntPlayerHp":13,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntViewTitle":1,"TovaniDatakeyIntNotice":1,)"
              R"("TovaniDatakeyIntReviewCount":1,)"
              R"("TovaniDatakeyIntMansionFloor":6,"TovaniDatakeyIntStartEquipment":1,)"
              R"("TovaniDatakeyIntCreateRentTime":)" +
                  std::to_string(T + 100'000) + R"(,"LastUnitTime":)" + std::to_string(T) +
                  R"(},"floats":{},"strings":{}})");
    ASSERT_EQ(run.play("mansion_rooms.txt", "MansionScene"), 0);

    // The weapon shop one level up; the house on floor 2, slot 5 with its due second; the tool
    // shop and the pawnshop traded places; nothing else changed.
    EXPECT_EQ(run.read("RoomSaveData.json"), R"({"_roomList":[)" + room(2, 5, 1, 0, T + 500) + "," +
                                                 room(1, 2, 2, 1, 0) + "," + room(2, 3, 1, 3, 0) +
                                                 "," + room(2, 1, 1, 0, T + 900) + "," +
                                                 room(1, 5, 1, 5, 0) + "]}");
    // 4 iron and 2 wood left (the level-up takes one of each), the bottle used up.
    EXPECT_EQ(run.read("ToolItemSaveData.json"),
              R"({"_toolList":[{"_index":4,"_num":4,"_kind":1},{"_index":2,"_num":2,"_kind":1}]})");
    auto prefs = bk::parseJson(run.read("prefs.json"));
    ASSERT_TRUE(prefs.has_value());
    EXPECT_EQ((*prefs)["ints"]["TovaniDatakeyIntPlayerCoin"], 750);
    EXPECT_EQ((*prefs)["ints"]["TovaniDatakeyIntPlayerHp"], 40);
    EXPECT_EQ((*prefs)["ints"]["TovaniDatakeyIntSound"], 1);
    for (const char* shot : {"rooms_levelup_dialog", "rooms_levelup_dust", "rooms_levelup_done",
                             "rooms_move_house", "rooms_move_refused", "rooms_menu"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(MansionScenario, ANewGameReachesAHubWithTheEntranceOneEmptyStoreyAndTheRoof) {
    MansionRun run;
    ASSERT_EQ(run.play("mansion_new_game.txt", ""), 0);
    EXPECT_TRUE(fs::exists(run.shots / "mansion_new_game.png"));
    EXPECT_FALSE(fs::exists(run.data / "RoomSaveData.json"));
}

// Level-ups of houses count towards the rank's house mission: they have no standing level for
// the mission window to find, so each confirmed level-up must tell it.
TEST(MansionScenario, EachHouseLevelUpCountsTowardsTheRanksHouseMission) {
    MansionRun run;
    run.write("RoomSaveData.json", R"({"_roomList":[)" + room(1, 1, 1, 0, T + 500) + "," +
                                       room(1, 2, 1, 0, T + 500) + "," + room(1, 3, 1, 0, T + 500) +
                                       "]}");
    // 3 wood (material 2): three level-ups of one wood each.
    run.write("ToolItemSaveData.json", R"({"_toolList":[{"_index":2,"_num":3,"_kind":1}]})");
    run.write("prefs.json", heroAtRank(6, 55, 2));
    ASSERT_EQ(run.play("mission_house_levels.txt", "MansionScene"), 0);
    const std::string missions = run.read("MissionSaveData.json");
    EXPECT_NE(missions.find(R"({"_rank":6,"_index":1,"_maxNum":3,"_num":3,)"), std::string::npos)
        << missions;
    EXPECT_EQ(run.read("ToolItemSaveData.json"), R"({"_toolList":[]})");
}

// The mansion has three normal houses and they stop at level 3. Houses raised before the rank
// that asks for them could never be raised for it again: three of them standing at the level
// complete the mission, as the shops standing at theirs do. Two of them are not enough.
TEST(MansionScenario, HousesRaisedBeforeTheirMissionCompleteItWhenEnoughStandAtTheLevel) {
    for (const int raised : {3, 2}) {
        MansionRun run;
        run.write("RoomSaveData.json", R"({"_roomList":[)" +
                                           room(1, 1, raised >= 1 ? 3 : 2, 0, T + 500) + "," +
                                           room(1, 2, raised >= 2 ? 3 : 2, 0, T + 500) + "," +
                                           room(1, 3, raised >= 3 ? 3 : 2, 0, T + 500) + "," +
                                           room(1, 4, 3, 2, 0) + "]}");
        run.write("prefs.json", heroAtRank(13, 90, 1));
        if (raised == 3) {
            ASSERT_EQ(run.play("mission_houses_raised_before.txt", "MansionScene"), 0);
            EXPECT_TRUE(fs::exists(run.shots / "mission_houses_raised_before.png"));
        } else {
            // The same visit; the house row stays at 0/3 and the script's expectation fails.
            EXPECT_NE(run.play("mission_houses_raised_before.txt", "MansionScene"), 0);
        }
        const std::string missions = run.read("MissionSaveData.json");
        const std::string houses = R"({"_rank":13,"_index":1,"_maxNum":3,"_num":)";
        EXPECT_NE(missions.find(houses + (raised == 3 ? "3," : "0,")), std::string::npos)
            << raised << " raised: " << missions;
        EXPECT_NE(missions.find(R"({"_rank":13,"_index":0,"_maxNum":1,"_num":1,)"),
                  std::string::npos)
            << missions;
    }
}

// Twelve storeys, taller than the screen: with the move overlay open the finger scrolls the
// building and a tap picks floor 12; with the placement overlay open, from the rooftop, floor 1.
TEST(MansionScenario, OnTwelveStoreysARoomMovesFromTheFootToTheTopAndOneIsPlacedAtTheFoot) {
    MansionRun run;
    run.write("RoomSaveData.json",
              R"({"_roomList":[)" + room(1, 1, 1, 0, T + 500) + "," + room(12, 1, 1, 1, 0) + "]}");
    run.write("prefs.json", heroAtRank(10, 45, 12));
    // Twelve storeys stand on a catalogue of eleven: the floor count is bounded by what the
    // catalogue can build.
    ProgressionAssets::Instance();
    mansion_floors::setCatalogueStoreys(11);
    ASSERT_EQ(run.play("mansion_tall_building.txt", "MansionScene"), 0);

    // The house now on floor 12, slot 3 with its due second; the weapon shop where it stood; the
    // new house on floor 1, slot 2, due one rent interval (60 s) after it was built.
    EXPECT_EQ(run.read("RoomSaveData.json"), R"({"_roomList":[)" + room(12, 3, 1, 0, T + 500) +
                                                 "," + room(12, 1, 1, 1, 0) + "," +
                                                 room(1, 2, 1, 0, T + 60) + "]}");
    EXPECT_EQ(run.prefs()["TovaniDatakeyIntPlayerCoin"], 950);
    for (const char* shot : {"tall_start", "tall_move_top", "tall_place_foot", "tall_placed"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace

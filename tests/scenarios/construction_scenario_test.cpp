// Building from the hub, driven headless by the scripts beside this file: a new game builds
// its first house, and a game at rank 4 with coins and materials adds a storey.
// What the scripts see on screen they check themselves; this test checks the disk.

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
#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

using ConstructionRun = ScenarioRun;

TEST(ConstructionScenario, ANewGameBuildsItsFirstHouseAndTheBuildReachesTheDisk) {
    ConstructionRun run;
    // The other rank-1 mission, three pieces of wood, is already cleared: the house is the last
    // of them and brings the rank-up.
    run.write("MissionSaveData.json",
              R"({"_missionList":[{"_rank":1,"_index":1,"_maxNum":3,"_num":3,"_clear":true,)"
              R"("_tempClear":false}]})");
    ASSERT_EQ(run.play("construction_house.txt", ""), 0);

    // The house on floor 1, slot 4, due one rent interval after the build; its entry built.
    auto rooms = bk::parseJson(run.read("RoomSaveData.json"));
    ASSERT_TRUE(rooms.has_value());
    ASSERT_EQ((*rooms)["_roomList"].size(), 1u);
    const bk::Json& house = (*rooms)["_roomList"][0];
    EXPECT_EQ(house["_floor"], 1);
    EXPECT_EQ(house["_number"], 4);
    EXPECT_EQ(house["_level"], 1);
    EXPECT_EQ(house["_kind"], 0);
    EXPECT_GT(house["_updateTime"].get<int64_t>(), 0);
    // Built, and the rank-up that the first mission brought opened rank 2's entry.
    EXPECT_EQ(run.read("BuildSaveData.json"),
              R"({"_buildList":[{"_rank":1,"_index":0,"_build":true},)"
              R"({"_rank":2,"_index":0,"_build":false}]})");
    EXPECT_EQ(run.prefs()["TovaniDatakeyIntPlayerCoin"], 50);
    EXPECT_EQ(run.prefs()["TovaniDatakeyIntPlayerRank"], 2);

    for (const char* shot : {"construction_list", "construction_placed", "construction_complete"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(ConstructionScenario, AStoreyAddsTheSecondFloorAndTakesItsCoinsAndMaterials) {
    ConstructionRun run;
    // Rank 4 with 1000 coins, the first house built, 5 wood and 2 stone in the material bag.
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,)"
              R"("TovaniDatakeyIntPlayerRank":4,"TovaniDatakeyIntPlayerCoin":1000,)"
              R"("TovaniDatakeyIntPlayerHp":45,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntMansionFloor":1,"TovaniDatakeyIntStartEquipment":1},)"
              R"("floats":{},"strings":{}})");
    run.write("BuildSaveData.json", R"({"_buildList":[{"_rank":1,"_index":0,"_build":true}]})");
    run.write("ToolItemSaveData.json",
              R"({"_toolList":[{"_index":2,"_num":5,"_kind":1},{"_index":1,"_num":2,"_kind":1}]})");
    ASSERT_EQ(run.play("construction_storey.txt", "MansionScene"), 0);

    const bk::Json ints = run.prefs();
    EXPECT_EQ(ints["TovaniDatakeyIntMansionFloor"], 2);
    EXPECT_EQ(ints["TovaniDatakeyIntMansionEntranceLevel"], 1);
    EXPECT_EQ(ints["TovaniDatakeyIntPlayerCoin"], 840);
    EXPECT_NE(run.read("BuildSaveData.json").find(R"({"_rank":4,"_index":0,"_build":true})"),
              std::string::npos)
        << run.read("BuildSaveData.json");
    // Three wood left; the stone is used up.
    EXPECT_NE(run.read("ToolItemSaveData.json").find(R"({"_index":2,"_num":3,"_kind":1})"),
              std::string::npos)
        << run.read("ToolItemSaveData.json");
    EXPECT_EQ(run.read("ToolItemSaveData.json").find(R"("_index":1,)"), std::string::npos);
    EXPECT_EQ(run.read("RoomSaveData.json").find("_floor\":2"), std::string::npos);
    for (const char* shot : {"construction_storey_rising", "construction_two_floors"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(ConstructionScenario, ALongBuildListScrollsToItsLastRow) {
    ConstructionRun run;
    // Rank 10 with nothing built: twelve rows, more than the window shows.
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,)"
              R"("TovaniDatakeyIntPlayerRank":10,"TovaniDatakeyIntPlayerCoin":1000,)"
              R"("TovaniDatakeyIntPlayerHp":45,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntMansionFloor":1,"TovaniDatakeyIntStartEquipment":1,)"
              R"("TovaniDatakeyIntTutorialBase":5},"floats":{},"strings":{}})");
    ASSERT_EQ(run.play("construction_long_list.txt", "MansionScene"), 0);
    for (const char* shot : {"construction_long_list_top", "construction_long_list_bottom"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace

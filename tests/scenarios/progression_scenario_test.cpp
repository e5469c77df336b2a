// The progression driven headless by the script beside this file: the first minutes of a game,
// checked on the screen by the script and on disk here.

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
#include "tests/source_dir.h"

namespace {

namespace fs = std::filesystem;

// The saved times below are offsets from the second the test clock starts at.
constexpr int64_t T = bk::testkit::TestWorld::kStartClock;

// Each test writes its save files first, plays one script over them through the whole app, then
// reads the files the game left. `world` must stay the first member: the constructor derives both
// folders from its data directory.
struct ProgressionRun {
    bk::testkit::TestWorld world;
    fs::path data;
    fs::path shots;
    ProgressionRun() {
        data = fs::path(world.dataDir()) / "game";
        fs::create_directories(data);
        const char* keep = std::getenv("BK_SCREENSHOT_DIR");
        shots = keep != nullptr ? fs::path(keep) : fs::path(world.dataDir()) / "shots";
    }
    // Returns the app's exit code, which is 0 only when the script's expectations held. The fixed
    // seed makes random draws repeat from run to run.
    int play(const std::string& script, bool debug = false) {
        app::Options o;
        o.headless = true;
        o.debug = debug;
        o.dataDir = data.string();
        o.scene = "MansionScene";
        o.lang = "zh-CN";
        o.script = sourceDir() + "/tests/scenarios/" + script;
        o.screenshotDir = shots.string();
        o.seed = 7;
        return app::run(o);
    }
    // A missing or unparsable file reads as an empty object, so a save that was never written
    // shows up as failed expectations on its contents.
    bk::Json json(const std::string& file) const {
        return bk::parseJson(bk::Files::readText((data / file).string()).value_or("{}"))
            .value_or(bk::Json::object());
    }
    // The temporary stream closes at the end of the statement, so the text is out of its buffer
    // before play() starts the game.
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(data / file) << text;
    }
};

TEST(ProgressionScenario, TheFirstMinutesStampTheMissionsRankUpAndPayOnePresentOnce) {
    ProgressionRun run;
    // Past the title, a house due to pay on slot 1, three pieces of wood in the bag and 1000
    // coins held; the wood mission of rank 1 was cleared when they came home.
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntPlayerRank":1,)"
              R"("TovaniDatakeyIntPlayerCoin":1000,"TovaniDatakeyIntPlayerHp":30,)"
              R"("TovaniDatakeyIntMansionFloor":1,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntViewTitle":1,"TovaniDatakeyIntStartEquipment":1,)"
              R"("TovaniDatakeyIntCreateRentTime":)" +
                  std::to_string(T + 100'000) + R"(,"LastUnitTime":)" + std::to_string(T) +
                  R"(},"floats":{},"strings":{}})");
    run.write("RoomSaveData.json", R"({"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,)"
                                   R"("_updateTime":)" +
                                       std::to_string(T - 10) + "}]}");
    run.write("ToolItemSaveData.json", R"({"_toolList":[{"_index":2,"_num":3,"_kind":1}]})");
    run.write("MissionSaveData.json",
              R"({"_missionList":[{"_rank":1,"_index":1,"_maxNum":3,"_num":3,"_clear":true,)"
              R"("_tempClear":false}]})");

    ASSERT_EQ(run.play("progression_first_minutes.txt"), 0);
    EXPECT_TRUE(fs::exists(run.shots / "progression_rank_up.png"));

    const bk::Json prefs = run.json("prefs.json")["ints"];
    EXPECT_EQ(prefs.value("TovaniDatakeyIntPlayerRank", 0), 2);
    // Past the dungeon step; the return step waits for the way back from a run.
    EXPECT_EQ(prefs.value("TovaniDatakeyIntTutorialBase", 0), 4);
    EXPECT_EQ(prefs.value("TovaniDatakeyIntTutorialRank", 0), 1);

    // Rank 1 done, the wood with it; at rank 2 the weapon shop still open.
    const bk::Json missions = run.json("MissionSaveData.json")["_missionList"];
    ASSERT_EQ(missions.size(), 3u);
    auto mission = [&](int rank, int index) {
        for (const auto& m : missions) {
            if (m["_rank"] == rank && m["_index"] == index) {
                return m;
            }
        }
        return bk::Json();
    };
    EXPECT_EQ(mission(1, 0)["_clear"], true);
    EXPECT_EQ(mission(1, 1)["_clear"], true);
    EXPECT_EQ(mission(1, 1)["_num"], 3);
    EXPECT_EQ(mission(2, 0)["_clear"], false);
    EXPECT_EQ(mission(2, 0)["_num"], 0);

    // The present: three vaccines in the tool bag, the record taken, nothing else paid.
    const bk::Json achievements = run.json("AchievementSaveData.json")["_achieveList"];
    ASSERT_EQ(achievements.size(), 19u);
    for (const auto& a : achievements) {
        EXPECT_EQ(a["_getPresent"], a["_index"] == 13) << a.dump();
    }
    EXPECT_EQ(run.json("ToolItemSaveData.json").dump(),
              R"({"_toolList":[{"_index":2,"_num":3,"_kind":1},{"_index":4,"_num":3,"_kind":0}]})");
    EXPECT_EQ(prefs.value("TovaniDatakeyIntPlayerCoin", 0), 1010);  // less the house, plus rent
    EXPECT_NE(run.json("RoomSaveData.json").dump().find(R"({"_floor":1,"_number":4,"_level":1,)"),
              std::string::npos);
}

TEST(ProgressionScenario, TheDebugToolsSetTheRankAndTheWipeBringsANewGameOnce) {
    ProgressionRun run;
    // Coins, sound and tutorial start at 5000, 1 and 5, all different from the 100, 0 and 0
    // expected at the end, so leftovers of this save cannot pass for a wiped game.
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntPlayerRank":1,)"
              R"("TovaniDatakeyIntPlayerCoin":5000,"TovaniDatakeyIntPlayerHp":30,)"
              R"("TovaniDatakeyIntMansionFloor":1,"TovaniDatakeyIntSound":1,)"
              R"("TovaniDatakeyIntViewTitle":1,"TovaniDatakeyIntStartEquipment":1,)"
              R"("TovaniDatakeyIntTutorialBase":5},"floats":{},"strings":{}})");
    run.write("RoomSaveData.json",
              R"({"_roomList":[{"_floor":1,"_number":3,"_level":1,"_kind":0,"_updateTime":0}]})");
    // The script needs the debug run: the panel it works with is not built otherwise, as the next
    // test checks.
    ASSERT_EQ(run.play("progression_debug_tools.txt", true), 0);

    // The wiped game as the reloaded hub left it: data version 100 (no second new game), sound
    // off, rank 1, 100 coins, and neither rooms nor catalogue progress.
    const bk::Json prefs = run.json("prefs.json")["ints"];
    // Each fallback differs from the value expected, such as 1 for a sound of 0, so a missing key
    // fails its check.
    EXPECT_EQ(prefs.value("TovaniDatakeyIntGameVersion", 0), 100);
    EXPECT_EQ(prefs.value("TovaniDatakeyIntSound", 1), 0);
    EXPECT_EQ(prefs.value("TovaniDatakeyIntPlayerRank", 0), 1);
    EXPECT_EQ(prefs.value("TovaniDatakeyIntPlayerCoin", 0), 100);
    EXPECT_EQ(prefs.value("TovaniDatakeyIntTutorialBase", -1), 0);
    // This file was written above, so its absence shows that the wipe deleted it and that the
    // reloaded hub did not save an empty one.
    EXPECT_FALSE(fs::exists(run.data / "RoomSaveData.json"));
    EXPECT_FALSE(fs::exists(run.data / "BuildSaveData.json"));
}

TEST(ProgressionScenario, TheDebugToolsAreNotBuiltOutsideADebugRun) {
    ProgressionRun run;
    // The two frames let the scene come up before the script looks for the button.
    run.write("script.txt",
              "frames 2\nexpect-no-object ProgressionCanvas/DebugPanelButton\nquit\n");
    // Filled in by hand because play() only takes scripts from the scenarios folder. `debug` is
    // left at its default, which is the case under test.
    app::Options o;
    o.headless = true;
    o.dataDir = run.data.string();
    o.scene = "MansionScene";
    o.script = (run.data / "script.txt").string();
    EXPECT_EQ(app::run(o), 0);
}

}  // namespace

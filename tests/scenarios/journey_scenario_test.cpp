// One hero's whole way through the dungeon screens, driven headless by a script with a fixed
// seed: from the mansion through the select screen into Nuts, tools and a weapon change in the
// run, the smoke bomb home, and the monster book afterwards; then the bags and the preferences
// checked on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t T = bk::testkit::TestWorld::kStartClock;

TEST(JourneyScenario, FromTheMansionIntoNutsWithToolsAndHomeToTheMonsterBook) {
    ScenarioRun run;
    // Rank 1 at 12 of 30 hit points, past the title and the tutorials, every start point
    // announced; the club (12) worn, the dagger (24) beside it, the clothes; two leaf balls,
    // one smoke bomb, two heal bottles and four fine woods.
    std::string notices;
    for (int d = 1; d <= 4; ++d) {
        for (int a = 0; a < 3; ++a) {
            notices +=
                "\"DungeonAreaNotice" + std::to_string(d) + "_" + std::to_string(a) + "\":1,";
        }
    }
    run.write("prefs.json",
              R"({"ints":{)" + notices +
                  R"("TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,)"
                  R"("TovaniDatakeyIntStartEquipment":1,"TovaniDatakeyIntPlayerRank":1,)"
                  R"("TovaniDatakeyIntPlayerHp":12,"TovaniDatakeyIntPlayerCoin":100,)"
                  R"("TovaniDatakeyIntSound":1,"TovaniDatakeyIntViewTitle":1,)"
                  R"("TovaniDatakeyIntNotice":1,"TovaniDatakeyIntReviewCount":1,)"
                  R"("TovaniDatakeyIntTutorialBase":5,)"
                  R"("EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,)"
                  R"("LastUnitTime":)" +
                  std::to_string(T) +
                  R"(,"LastHealCount":30,"isFirstBattleStart":1,"isFirstBattleFinish":1},)"
                  R"("floats":{},"strings":{}})");
    run.write("EquipmentSaveData.json",
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":20,"_kind":1}]})");
    run.write("ToolItemSaveData.json",
              R"({"_toolList":[{"_index":7,"_num":2,"_kind":0},{"_index":1,"_num":1,"_kind":0},)"
              R"({"_index":0,"_num":2,"_kind":0},{"_index":3,"_num":4,"_kind":1}]})");
    ASSERT_EQ(run.play("dungeon_journey.txt", "MansionScene", 12), 0);

    // One bottle and one leaf ball left, the bomb's record gone with its last piece, the woods
    // untouched, and the soy beans' green bean found.
    EXPECT_EQ(run.read("ToolItemSaveData.json"),
              R"({"_toolList":[{"_index":7,"_num":1,"_kind":0},{"_index":0,"_num":1,"_kind":0},)"
              R"({"_index":3,"_num":4,"_kind":1},{"_index":16,"_num":1,"_kind":1}]})");
    // Tools do not wear the weapon; the clothes took one hit.
    EXPECT_EQ(run.read("EquipmentSaveData.json"),
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":19,"_kind":1}]})");
    const bk::Json prefs = run.prefs();
    EXPECT_EQ(prefs["EquipWeaponInventoryNum"], 1);
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerHp"], 28);
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerCoin"], 100);
    EXPECT_EQ(prefs["TovaniDatakeyIntAchieveEnemyNum"], 1);
    // The book: met, its first drop found, its page opened; the second drop never seen.
    EXPECT_EQ(prefs.value("SoySoyBeans", 0), 1);
    EXPECT_EQ(prefs.value("SoySoyBeans_Drop0", 0), 1);
    EXPECT_FALSE(prefs.contains("SoySoyBeans_Drop1"));
    EXPECT_EQ(prefs.value("SoySoyBeans_BookOpen", 0), 1);

    for (const char* shot : {"journey_tools_window", "journey_tools_heal", "journey_equip_changed",
                             "journey_tools_escape", "journey_book", "journey_book_info"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace

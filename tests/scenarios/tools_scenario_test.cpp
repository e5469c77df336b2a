// Tools and equipment in a dungeon run, driven headless by a script with a fixed seed, then the
// bags and the preferences checked on disk: what each use took from the tool bag, the weapon
// taken up between the waves, and the escape's way home; once straight into the run, once the
// whole way from the mansion through the select screen and back to the monster book.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t T = bk::testkit::TestWorld::kStartClock;

// Rank 1 at 12 of 30 hit points; the club (12) worn, the dagger (24) beside it, the clothes;
// tools in pick-up order: two leaf balls, one smoke bomb, two heal bottles; four fine woods.
// `extra` adds preferences ("key":value pairs, each followed by a comma).
void writeHeroWithTools(const ScenarioRun& run, const std::string& extra = "") {
    run.write("prefs.json",
              R"({"ints":{)" + extra +
                  R"("TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,)"
                  R"("TovaniDatakeyIntStartEquipment":1,"TovaniDatakeyIntPlayerRank":1,)"
                  R"("TovaniDatakeyIntPlayerHp":12,"TovaniDatakeyIntPlayerCoin":100,)"
                  R"("EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,"LastUnitTime":)" +
                  std::to_string(T) +
                  R"(,"LastHealCount":30,"isFirstBattleStart":1,"isFirstBattleFinish":1},)"
                  R"("floats":{},"strings":{}})");
    run.write("EquipmentSaveData.json",
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":20,"_kind":1}]})");
    run.write("ToolItemSaveData.json",
              R"({"_toolList":[{"_index":7,"_num":2,"_kind":0},{"_index":1,"_num":1,"_kind":0},)"
              R"({"_index":0,"_num":2,"_kind":0},{"_index":3,"_num":4,"_kind":1}]})");
}

TEST(ToolsScenario, AHealBottleALeafBallAWeaponChangeAndASmokeBombReachTheDisk) {
    ScenarioRun run;
    writeHeroWithTools(run);
    ASSERT_EQ(run.play("dungeon_tools.txt", "DungeonScene1", 1), 0);

    // One bottle and one leaf ball left; the bomb's record gone with its last piece; the woods
    // untouched.
    EXPECT_EQ(run.read("ToolItemSaveData.json"),
              R"({"_toolList":[{"_index":7,"_num":1,"_kind":0},{"_index":0,"_num":1,"_kind":0},)"
              R"({"_index":3,"_num":4,"_kind":1}]})");
    // No weapon blow was struck (tools do not wear the weapon); the clothes took one hit.
    EXPECT_EQ(run.read("EquipmentSaveData.json"),
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":19,"_kind":1}]})");
    const bk::Json prefs = run.prefs();
    EXPECT_EQ(prefs["EquipWeaponInventoryNum"], 1);
    EXPECT_EQ(prefs["EquipArmorInventoryNum"], 0);
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerCoin"], 100);
    // Healed to 30, one hit of the bug (1), no monster phase after the bomb.
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerHp"], 29);
    EXPECT_EQ(prefs["TovaniDatakeyIntAchieveEnemyNum"], 1);

    for (const char* shot :
         {"tools_window", "tools_confirm", "tools_heal", "tools_not_now", "tools_materials",
          "equip_weapons", "equip_changed", "equip_armour", "tools_escape"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(JourneyScenario, FromTheMansionIntoNutsWithToolsAndHomeToTheMonsterBook) {
    ScenarioRun run;
    // Past the title and the tutorials, every start point announced.
    std::string extra =
        R"("TovaniDatakeyIntSound":1,"TovaniDatakeyIntViewTitle":1,"TovaniDatakeyIntNotice":1,)"
        R"("TovaniDatakeyIntReviewCount":1,"TovaniDatakeyIntTutorialBase":5,)";
    for (int d = 1; d <= 4; ++d) {
        for (int a = 0; a < 3; ++a) {
            extra += "\"DungeonAreaNotice" + std::to_string(d) + "_" + std::to_string(a) + "\":1,";
        }
    }
    writeHeroWithTools(run, extra);
    ASSERT_EQ(run.play("dungeon_journey.txt", "MansionScene", 12), 0);

    // One bottle and one leaf ball left, the bomb's record gone with its last piece, the woods
    // untouched, and the soy beans' stone found.
    EXPECT_EQ(run.read("ToolItemSaveData.json"),
              R"({"_toolList":[{"_index":7,"_num":1,"_kind":0},{"_index":0,"_num":1,"_kind":0},)"
              R"({"_index":3,"_num":4,"_kind":1},{"_index":1,"_num":1,"_kind":1}]})");
    // Tools do not wear the weapon; the clothes took one hit.
    EXPECT_EQ(run.read("EquipmentSaveData.json"),
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":19,"_kind":1}]})");
    const bk::Json prefs = run.prefs();
    EXPECT_EQ(prefs["EquipWeaponInventoryNum"], 1);
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerHp"], 29);
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerCoin"], 100);
    EXPECT_EQ(prefs["TovaniDatakeyIntAchieveEnemyNum"], 1);
    // The book: met, its second drop found, its page opened; the first drop never seen.
    EXPECT_EQ(prefs.value("SoySoyBeans", 0), 1);
    EXPECT_EQ(prefs.value("SoySoyBeans_Drop1", 0), 1);
    EXPECT_FALSE(prefs.contains("SoySoyBeans_Drop0"));
    EXPECT_EQ(prefs.value("SoySoyBeans_BookOpen", 0), 1);

    for (const char* shot : {"journey_tools_window", "journey_tools_heal", "journey_equip_changed",
                             "journey_tools_escape", "journey_book", "journey_book_info"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace

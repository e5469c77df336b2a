// Tools and equipment in a dungeon run, driven headless by a script with a fixed seed, then the
// bags and the preferences checked on disk: what each use took from the tool bag, the weapon
// taken up between the waves, and the escape's way home.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_run.h"

namespace {

namespace fs = std::filesystem;

TEST(ToolsScenario, AHealBottleALeafBallAWeaponChangeAndASmokeBombReachTheDisk) {
    ScenarioRun run;
    // Rank 1 at 12 of 30 hit points; the club (12) worn, the dagger (24) beside it, the clothes;
    // tools in pick-up order: two leaf balls, one smoke bomb, two heal bottles; four fine woods.
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,)"
              R"("TovaniDatakeyIntStartEquipment":1,"TovaniDatakeyIntPlayerRank":1,)"
              R"("TovaniDatakeyIntPlayerHp":12,"TovaniDatakeyIntPlayerCoin":100,)"
              R"("EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,)"
              R"("LastUnitTime":1800000000,"LastHealCount":30,)"
              R"("isFirstBattleStart":1,"isFirstBattleFinish":1},)"
              R"("floats":{},"strings":{}})");
    run.write("EquipmentSaveData.json",
              R"({"_equipmentList":[{"_index":0,"_durable":12,"_kind":0},)"
              R"({"_index":1,"_durable":24,"_kind":0},{"_index":0,"_durable":20,"_kind":1}]})");
    run.write("ToolItemSaveData.json",
              R"({"_toolList":[{"_index":7,"_num":2,"_kind":0},{"_index":1,"_num":1,"_kind":0},)"
              R"({"_index":0,"_num":2,"_kind":0},{"_index":3,"_num":4,"_kind":1}]})");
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
    // Healed to 30, one hit of the bug (2), no monster phase after the bomb.
    EXPECT_EQ(prefs["TovaniDatakeyIntPlayerHp"], 28);
    EXPECT_EQ(prefs["TovaniDatakeyIntAchieveEnemyNum"], 1);

    for (const char* shot :
         {"tools_window", "tools_confirm", "tools_heal", "tools_not_now", "tools_materials",
          "equip_weapons", "equip_changed", "equip_armour", "tools_escape"}) {
        EXPECT_TRUE(fs::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace

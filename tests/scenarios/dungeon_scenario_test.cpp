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
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"

namespace {

namespace fs = std::filesystem;

std::string sourceDir() {
    const char* dir = std::getenv("BK_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

bk::Json readJson(const fs::path& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto j = bk::parseJson(text);
    return j ? *j : bk::Json();
}

TEST(DungeonScenario, ANewHeroFightsHisWayThroughAreaOneOfNutsAndFallsInAreaTwo) {
    bk::testkit::TestWorld world;
    const char* keep = std::getenv("BK_DUNGEON_SHOT_DIR");
    const fs::path shots = keep != nullptr ? fs::path(keep) : fs::path(world.dataDir()) / "shots";
    const fs::path data = fs::path(world.dataDir()) / "game";
    app::Options o;
    o.headless = true;
    o.dataDir = data.string();
    o.scene = "DungeonScene1";
    o.seed = 19;
    o.script = sourceDir() + "/tests/scenarios/dungeon_run.txt";
    o.screenshotDir = shots.string();
    ASSERT_EQ(app::run(o), 0);

    for (const char* shot : {"dungeon_monster", "dungeon_first_victory", "dungeon_second_victory",
                             "dungeon_area_end", "dungeon_defeat"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }

    // The preferences as the run left them: two monsters defeated (the second, the soy beans,
    // dropped its second item), half the coins gone, no gate reached, and the first-time flags.
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 50);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 0);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 2);
    EXPECT_EQ(bk::Prefs::getInt("SoySoyBeans_Drop1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Yowamushi_Drop0"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1_1"));
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
    EXPECT_EQ(bk::Prefs::getInt("FirstEnterDungeon"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isFirstBattleStart"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isFirstBattleFinish"), 1);
    EXPECT_EQ(bk::Prefs::getInt("isAreaClearTutorialDone"), 1);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 0);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, -1), 0);

    // The bags: the club worn by its ten blows (20 -> 10), the clothes by the eight hits taken
    // (20 -> 12), and the soy beans' stone (material 1).
    const bk::Json equipment = readJson(data / "EquipmentSaveData.json");
    EXPECT_EQ(equipment.dump(), R"({"_equipmentList":[{"_index":0,"_durable":10,"_kind":0},)"
                                R"({"_index":0,"_durable":12,"_kind":1}]})");
    const bk::Json tools = readJson(data / "ToolItemSaveData.json");
    EXPECT_EQ(tools.dump(), R"({"_toolList":[{"_index":1,"_num":1,"_kind":1}]})");
}

}  // namespace

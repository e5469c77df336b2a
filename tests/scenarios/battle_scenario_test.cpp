// Two battles driven headless by scripts with fixed seeds, then the saved state checked on
// disk: a won fight in "Nuts" (the drop in the bag, the enemy count and the book's drop flag),
// and a lost one in "Marga" by a rank-1 hero (half the coins gone, back at the mansion).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "tests/source_dir.h"

namespace {

namespace fs = std::filesystem;

bk::Json readJson(const fs::path& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto j = bk::parseJson(text);
    return j ? *j : bk::Json();
}

app::Options scripted(const fs::path& data, const fs::path& shots, const char* scene, int seed,
                      const char* script) {
    app::Options o;
    o.headless = true;
    o.dataDir = data.string();
    o.scene = scene;
    o.seed = seed;
    o.script = sourceDir() + "/tests/scenarios/" + script;
    o.screenshotDir = shots.string();
    return o;
}

void readPrefs(const fs::path& data) {
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
}

fs::path shotsIn(const bk::testkit::TestWorld& world) {
    const char* keep = std::getenv("BK_BATTLE_SHOT_DIR");
    return keep != nullptr ? fs::path(keep) : fs::path(world.dataDir()) / "shots";
}

// The drop in the bag, the book's drop flag and the enemy count; the coins untouched.
TEST(BattleScenario, AWonFightPutsTheDropInTheBagAndCountsTheEnemy) {
    bk::testkit::TestWorld world;
    const fs::path shots = shotsIn(world);
    const fs::path won = fs::path(world.dataDir()) / "won";
    ASSERT_EQ(app::run(scripted(won, shots, "DungeonScene1", 4, "battle_won.txt")), 0);
    readPrefs(won);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 1);
    EXPECT_EQ(bk::Prefs::getInt("Yowamushi_Drop2"), 1);  // its stone
    EXPECT_FALSE(bk::Prefs::hasKey("Yowamushi_Drop0"));
    EXPECT_FALSE(bk::Prefs::hasKey("Yowamushi_Drop1"));
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 100);
    EXPECT_EQ(readJson(won / "ToolItemSaveData.json").dump(),
              R"({"_toolList":[{"_index":1,"_num":1,"_kind":1}]})");

    for (const char* shot : {"battle_hit", "battle_won"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }
}

// Half of the 100 coins gone, no hit points, nothing won, back at the mansion (the script).
TEST(BattleScenario, ALostFightCostsHalfTheCoinsAndSendsTheHeroHome) {
    bk::testkit::TestWorld world;
    const fs::path shots = shotsIn(world);
    const fs::path lost = fs::path(world.dataDir()) / "lost";
    ASSERT_EQ(app::run(scripted(lost, shots, "DungeonScene2", 7, "battle_lost.txt")), 0);
    readPrefs(lost);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 50);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 0);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM), 0);
    EXPECT_FALSE(fs::exists(lost / "ToolItemSaveData.json"));

    EXPECT_TRUE(fs::exists(shots / "battle_lost.png"));
}

}  // namespace

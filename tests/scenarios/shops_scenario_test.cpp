// The shops driven headless by a script: the weapon shop at level 3, the pawnshop, the smith,
// the free shop and the composition room, with the coins checked after every step and a
// screenshot of each window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/testing/test_world.h"

namespace {

std::string sourceDir() {
    const char* dir = std::getenv("BK_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

struct ShopRun {
    int exitCode = -1;
    std::string shotDir;
};

ShopRun runScript(bk::testkit::TestWorld& world, const std::string& scriptPath, bool debug) {
    ShopRun r;
    const char* keep = std::getenv("BK_SHOP_SHOT_DIR");
    r.shotDir =
        keep != nullptr ? keep : (std::filesystem::path(world.dataDir()) / "shots").string();
    app::Options o;
    o.headless = true;
    o.dataDir = (std::filesystem::path(world.dataDir()) / "game").string();
    o.scene = "ShopTestScene";
    o.script = scriptPath;
    o.screenshotDir = r.shotDir;
    o.debug = debug;
    r.exitCode = app::run(o);
    return r;
}

TEST(ShopsScenario, BuySellRepairAndCraftWithTheCoinsCheckedAtEachStep) {
    bk::testkit::TestWorld world;
    const std::string script =
        (std::filesystem::path(sourceDir()) / "tests/scenarios/shops_visit.txt").string();
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    ShopRun r = runScript(world, script, true);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* shot : {"shops_weapon", "shops_weapon_dialog", "shops_pawn", "shops_smith",
                             "shops_smith_dialog", "shops_free_dialog", "shops_composition",
                             "shops_composition_dialog", "shops_bag", "shops_bag_dialog"}) {
        const auto png = std::filesystem::path(r.shotDir) / (std::string(shot) + ".png");
        EXPECT_TRUE(std::filesystem::exists(png)) << png;
        if (std::filesystem::exists(png)) {
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
}

TEST(ShopsScenario, TheFreeShopIsThereOnlyWithTheDebuggingTools) {
    bk::testkit::TestWorld world;
    const std::string path = (std::filesystem::path(world.dataDir()) / "free.txt").string();
    std::ofstream(path) << "frames 2\ntap MenuCanvas/ShopMenu/OpenFree\nquit\n";
    EXPECT_EQ(runScript(world, path, false).exitCode, 1);
    bk::testkit::TestWorld again;
    const std::string path2 = (std::filesystem::path(again.dataDir()) / "free.txt").string();
    std::ofstream(path2) << "frames 2\ntap MenuCanvas/ShopMenu/OpenFree\n"
                            "expect-text ShopCanvas/FreeShopWindow/Frame/Title 免费商店\nquit\n";
    EXPECT_EQ(runScript(again, path2, true).exitCode, 0);
}

}  // namespace

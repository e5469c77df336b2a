// The desktop store driven headless by a script: the confirmation dialog refused and
// answered, an unknown product, a restore and the price table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/testing/test_world.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreScenario, TheTipIsAskedForInTheDialogAndTheAnswerIsThePlayers) {
    bk::testkit::TestWorld world;
    const char* source = std::getenv("BK_SOURCE_DIR");
    const fs::path script =
        fs::path(source != nullptr ? source : ".") / "tests/scenarios/store_visit.txt";
    ASSERT_TRUE(fs::exists(script)) << script;
    const char* keep = std::getenv("BK_STORE_SHOT_DIR");
    const fs::path shots = keep != nullptr ? fs::path(keep) : fs::path(world.dataDir()) / "shots";
    app::Options o;
    o.headless = true;
    o.dataDir = (fs::path(world.dataDir()) / "game").string();
    o.scene = "StoreTestScene";
    o.script = script.string();
    o.screenshotDir = shots.string();
    EXPECT_EQ(app::run(o), 0);
    for (const char* shot : {"store_dialog", "store_bought"}) {
        const fs::path png = shots / (std::string(shot) + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_GT(fs::file_size(png), 10000u) << png;
    }
}

}  // namespace

// Whole-game runs of the start-up and the hub, driven headless by the scripts beside this file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "tests/source_dir.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder per run; screenshots go to BK_SCREENSHOT_DIR when set.
struct GameRun {
    fs::path data;
    fs::path shots;
    explicit GameRun(const std::string& name) {
        // One folder per process: checkouts tested side by side on one machine must not share it.
        data =
            fs::temp_directory_path() / ("brightkeep-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        const char* dir = std::getenv("BK_SCREENSHOT_DIR");
        shots = dir != nullptr ? fs::path(dir) : data / "shots";
        fs::create_directories(shots);
    }
    ~GameRun() {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    int play(const std::string& script) {
        // A fresh world, as in a new process: nothing kept from an earlier run.
        bk::Engine::reset();
        bk::Prefs::reset();
        app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.script = sourceDir() + "/tests/scenarios/" + script;
        o.screenshotDir = shots.string();
        o.seed = 7;
        return app::run(o);
    }
    // The preferences as the game left them on disk.
    void reopenPrefs() {
        bk::Prefs::reset();
        bk::Files::setDataDir(data.string());
        bk::Prefs::setPath((data / "prefs.json").string());
    }
};

}  // namespace

TEST(FoundationScenario, NewGameShowsTheSplashThenTheHub) {
    GameRun run("foundation-new-game");
    ASSERT_EQ(run.play("foundation_new_game.txt"), 0);
    EXPECT_TRUE(fs::exists(run.shots / "foundation_splash.png"));
    EXPECT_TRUE(fs::exists(run.shots / "foundation_hub.png"));
    run.reopenPrefs();
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION), 100);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 100);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_NOTICE), 1);
    EXPECT_TRUE(bk::Prefs::hasKey(DataKey::DATAKEY_INT_CREATE_RENT_TIME));
    // The hub's bags hand out the starting weapon and armour on their first load.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_START_EQUIPMENT, -1), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, -1), 0);
    EXPECT_FALSE(bk::Prefs::hasKey(DataKey::DATAKEY_INT_REVIEW_COUNT));
    // Full after the first start's credit; the keeper keeps writing its last frame.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 30);
    EXPECT_TRUE(bk::Prefs::hasKey("LastUnitTime"));
    bk::Prefs::reset();
}

TEST(FoundationScenario, TimeAwayRefillsTheHitPoints) {
    GameRun run("foundation-regeneration");
    run.reopenPrefs();
    // A game in progress: 20 of 30 hit points, last frame just now.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 20);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 1);
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt("LastHealCount", 30);
    ASSERT_TRUE(bk::Prefs::flush());
    bk::Prefs::reset();
    ASSERT_EQ(run.play("foundation_regeneration.txt"), 0);
    run.reopenPrefs();
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 30);
    bk::Prefs::reset();
}

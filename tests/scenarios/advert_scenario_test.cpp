// The tips, the rewarded heal and the share in their test room, driven headless by a script;
// what the run leaves on disk is checked afterwards.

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

// Points the process-wide preferences at this folder, once to write the starting state and again
// to read back what the run saved.
void usePrefsIn(const fs::path& data) {
    bk::Prefs::reset();
    bk::Files::setDataDir(data.string());
    bk::Prefs::setPath((data / "prefs.json").string());
}

TEST(AdvertScenario, ATipBoughtInTheDialogRemovesTheAdvertsAndPaysOnceAndTheVideoHeals) {
    // Unique per process: other checkouts on the same machine run the same test.
    const fs::path data =
        fs::temp_directory_path() / ("brightkeep-advert-visit-" + std::to_string(getpid()));
    // A process id can come round again, and a failed ASSERT leaves its folder behind, so old
    // files are cleared first.
    fs::remove_all(data);
    fs::create_directories(data);
    const char* dir = std::getenv("BK_SCREENSHOT_DIR");
    // By default the shots lie inside the data folder and vanish with it at the end; the variable
    // keeps them elsewhere.
    const fs::path shots = dir != nullptr ? fs::path(dir) : data / "shots";

    // A game in progress: 10 of 30 hit points, 100 coins, adverts on, no tip yet.
    bk::Engine::reset();
    usePrefsIn(data);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 10);
    // The heal timer starts from now, so time away adds no hit points and the rise from 10 to 30
    // has to come from the video.
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt("LastHealCount", 30);
    // The values must be on disk before the reset, because the run takes its starting state from
    // prefs.json.
    ASSERT_TRUE(bk::Prefs::flush());
    bk::Prefs::reset();

    app::Options o;
    o.headless = true;
    o.dataDir = data.string();
    o.scene = "AdvertTestScene";
    o.script = sourceDir() + "/tests/scenarios/advert_visit.txt";
    o.screenshotDir = shots.string();
    o.seed = 7;
    ASSERT_EQ(app::run(o), 0);

    usePrefsIn(data);
    // The 100 starting coins plus one payment of 2000; a second payment would give 4100.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 2100);
    EXPECT_EQ(bk::Prefs::getInt("IS_RESTORE_REC"), 1);
    EXPECT_EQ(bk::Prefs::getInt("px_ad_remove"), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 30);
    bk::Prefs::reset();

    int captures = 0;
    for (const auto& e : fs::directory_iterator(data / "screenshots")) {
        const std::string name = e.path().filename().string();
        // rfind limited to position 0 is a prefix test.
        EXPECT_EQ(name.rfind("ScreenShot ", 0), 0u) << name;
        EXPECT_GT(fs::file_size(e.path()), 10000u) << name;
        ++captures;
    }
    EXPECT_EQ(captures, 1) << "two taps, one capture";
    for (const char* shot : {"advert_tips", "advert_dialog", "advert_bought", "advert_healed"}) {
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    }
    bk::Engine::reset();
    // Comes last, since the checks above read the captures and, by default, the shots from this
    // folder.
    fs::remove_all(data);
}

}  // namespace

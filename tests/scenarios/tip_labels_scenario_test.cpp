// The tip panel, the full-heal window and the review prompt on a Traditional Chinese device,
// driven headless by a script that reads their labels; the multi-line texts are read here.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/platform/system_language.h"
#include "game/foundation/data_key.h"
#include "game/text/localizer.h"
#include "tests/scenarios/scenario_run.h"

namespace {

TEST(TipLabelsScenario, OnATraditionalChineseDeviceTheTipsTheHealAndTheReviewAreTraditional) {
    ScenarioRun run;
    // Rank 3, 10 of 30 hit points, 100 coins, no review asked yet.
    bk::Prefs::reset();
    bk::Prefs::setPath((run.data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 3);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 10);
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt("LastHealCount", 30);
    ASSERT_TRUE(bk::Prefs::flush());
    bk::Prefs::reset();

    // A new process on that device: the text table follows its language.
    bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseTraditional);
    Localizer::Init(Localizer::GameLanguage::Default);
    const char* source = std::getenv("BK_SOURCE_DIR");
    app::Options o;
    o.headless = true;
    o.dataDir = run.data.string();
    o.scene = "AdvertTestScene";
    o.lang = "zh-TW";
    o.script =
        std::string(source != nullptr ? source : ".") + "/tests/scenarios/tip_labels_zh_tw.txt";
    o.screenshotDir = run.shots.string();
    o.seed = 7;
    ASSERT_EQ(app::run(o), 0);
    for (const char* shot :
         {"zh_tw_review", "zh_tw_tip_panel", "zh_tw_tip_thanks", "zh_tw_full_heal"}) {
        EXPECT_TRUE(std::filesystem::exists(run.shots / (std::string(shot) + ".png"))) << shot;
    }
    bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseSimplified);
    Localizer::Init(Localizer::GameLanguage::Default);
    bk::Engine::reset();
}

}  // namespace

// The game's advert rules: adverts removed by the preference, the interstitial after a dungeon
// exit, the rewarded video's full heal, and use before start-up.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/adverts/pellorks_ad_mgr.h"
#include "game/services/adverts/pxadsdk.h"
#include "game/services/glue/game_ad_manager.h"
#include "tests/game/services/glue_fixture.h"

namespace {

using pellorks::PXADSDK;

// Adds a scripted Java side to the hub, where the hero has 10 of 30 hit points. A heal is
// therefore visible as "10 / 30" turning into "30 / 30". Tests that skip onAndroid() get the
// desktop stub.
class GameAdverts : public glue_testing::Hub {
  protected:
    std::shared_ptr<bk::ScriptedJava> java = bk::ScriptedJava::create();

    void onAndroid() {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        java->attach(PXADSDK::MGR_CLASS_NAME);
    }
};

TEST_F(GameAdverts, OnlyTheValueOneRemovesTheAdverts) {
    struct Case {
        int stored;  // -1: never written
        bool removed;
    };
    // The 2 separates a test for exactly 1 from a test for any value but zero, and -1 leaves the
    // key out altogether.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        // Every case needs a manager that hasn't been initialised. Otherwise isInit and the
        // preference from one case would carry over into the next.
        bk::Engine::reset();
        bk::Prefs::deleteAll();
        if (c.stored >= 0) {
            bk::Prefs::setInt("px_ad_remove", c.stored);
        }
        onAndroid();
        GameAdManager* ads = GameAdManager::Instance();
        ads->Init();
        EXPECT_EQ(ads->IsAdRemoved(), c.removed);
        EXPECT_EQ(ads->isInit, !c.removed) << "the advert side starts only with adverts on";
        EXPECT_EQ(java->count("initialize"), c.removed ? 0 : 1);
        // The scripted Java side is shared by all the cases, so without this the second one would
        // count two initialize calls.
        java->clearCalls();
    }
}

TEST_F(GameAdverts, WithAdvertsRemovedAtStartNoInterstitialAndTheVideoButtonHealsAtOnce) {
    bk::Prefs::setInt("px_ad_remove", 1);
    onAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    ads->ShowInterstitial();
    EXPECT_TRUE(java->calls().empty());
    EXPECT_FALSE(bk::Log::contains("GameAdManager is not init")) << "removed is not an error";

    ASSERT_EQ(hp(), "10 / 30");
    // The window is hidden beforehand, so seeing it later shows that the heal opened it.
    EXPECT_FALSE(shown("Canvas/FullHealWindow"));
    EXPECT_TRUE(ads->getRewardOK()) << "the button is offered without the advert side started";
    ads->PlayMovieReward();
    EXPECT_EQ(hp(), "30 / 30");
    // The static value is checked as well as the displayed text, because either could change
    // without the other.
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_TRUE(shown("Canvas/FullHealWindow"));
    EXPECT_TRUE(java->calls().empty()) << "no advert was shown";
    EXPECT_TRUE(bk::Log::contains("動画 再生完了"));
}

TEST_F(GameAdverts, ATipBoughtDuringTheProcessStopsTheNextInterstitial) {
    onAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    // A first interstitial shows that adverts work in this process, so the count staying at 1
    // later is due to the removal.
    ads->ShowInterstitial();
    EXPECT_EQ(java->count("showInterstitialAd"), 1);

    ads->SetAdRemove(true);
    // onDisk() drops the preferences in memory and reads them back from the disk. A removal that
    // hadn't been flushed would come back as -1.
    EXPECT_EQ(onDisk("px_ad_remove"), 1) << "flushed with the removal";
    int exits = 0;
    // The callback has to run even when no advert is shown, because the player's way out of the
    // dungeon depends on it.
    ads->ShowInterstitial(pellorks::Action([&] { ++exits; }));
    EXPECT_EQ(java->count("showInterstitialAd"), 1) << "no advert after the tip";
    EXPECT_EQ(exits, 1) << "the exit goes on whether or not an advert shows";
}

TEST_F(GameAdverts, OnAndroidTheHealWaitsForTheClosedVideo) {
    onAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    int healed = 0;
    bk::GameObject* menu = bk::GameObject::create("HealMenu");
    // The heal itself is the manager's work; the action passed in is an extra that belongs to the
    // menu and runs with it.
    ads->PlayMovieReward(pellorks::Action(menu, [&] { ++healed; }));
    EXPECT_EQ(java->count("showVideoAd"), 1);
    EXPECT_EQ(hp(), "10 / 30") << "nothing until the video is closed";
    reply(PXADSDK::kObjectName, "onADCloseCallback");
    EXPECT_EQ(hp(), "30 / 30");
    EXPECT_TRUE(shown("Canvas/FullHealWindow"));
    EXPECT_EQ(healed, 1);

    // The same close again, and one that follows no show: no second heal.
    PlayerStats::PLAYER_CURRENT_HP = 12;
    // Setting the static value doesn't change the text on screen, so the display is refreshed. At
    // 12 of 30, a wrongly repeated heal would be visible.
    PlayerStats::InstancePlayerStats()->UpdateStats();
    reply(PXADSDK::kObjectName, "onADCloseCallback");
    reply(PXADSDK::kObjectName, "onADCloseCallback");
    EXPECT_EQ(hp(), "12 / 30");
    EXPECT_EQ(healed, 1);

    // A failed video leaves the hit points alone and the music playing.
    PlayerStats::PLAYER_CURRENT_HP = 12;
    PlayerStats::InstancePlayerStats()->UpdateStats();
    // No action is passed this time, so the failure path also has to cope without one.
    ads->PlayMovieReward();
    reply(PXADSDK::kObjectName, "onShowFailedCallback");
    EXPECT_EQ(hp(), "12 / 30");
    EXPECT_TRUE(bk::Log::contains("動画 再生失敗"));
}

TEST_F(GameAdverts, BeforeStartUpTheVideoFailsAndTheInterstitialIsRefusedWithTheErrorLine) {
    onAndroid();
    GameAdManager* ads = GameAdManager::Instance();
    // Init() hasn't run, so the call is refused with one error line. The video request below adds
    // the second and also reports a failed playback.
    ads->ShowInterstitial();
    EXPECT_EQ(bk::Log::countContaining("GameAdManager is not init, return"), 1);
    ads->PlayMovieReward();
    EXPECT_EQ(bk::Log::countContaining("GameAdManager is not init, return"), 2);
    EXPECT_TRUE(bk::Log::contains("動画 再生失敗"));
    EXPECT_EQ(hp(), "10 / 30");
    // The bridge is attached and the platform is Android, so the empty list means that the refusal
    // comes before any Java call.
    EXPECT_TRUE(java->calls().empty());
}

// With no platform set, the stub answers inside the call, so the heal and the window are there
// without a frame or a reply.
TEST_F(GameAdverts, InTheEditorTheStubVideoHealsAtOnce) {
    GameAdManager* ads = GameAdManager::Instance();
    ads->Init();
    ads->PlayMovieReward();
    EXPECT_EQ(hp(), "30 / 30");
    EXPECT_TRUE(shown("Canvas/FullHealWindow"));
    // The name is set by the publisher manager's own Init(), so finding it here shows that the
    // game's Init() ran that one too.
    EXPECT_EQ(pellorks::PellorksAdMgr::Instance()->gameObject().name(), "PellorksAdMgr");
}

}  // namespace

// The publisher's advert manager and its templates: the desktop stub, the Android template over
// the scripted Java advert bridge, the bridge's answers and the pause it may ask for.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/services/adverts/pellorks_ad_mgr.h"
#include "game/services/adverts/pxadsdk.h"
#include "game/services/pellorks_system.h"
#include "tests/game/services/glue_fixture.h"

namespace pellorks {
namespace {

using Heard = std::vector<std::string>;

// Records which callbacks ran and in what order, so one comparison catches a missing, a repeated
// and a misplaced answer. The actions it hands out keep a pointer to it, so it must outlive them.
struct Journal {
    Heard heard;
    // With an owner the action is tied to that object, and it doesn't run once the owner has been
    // destroyed. With the default null it is tied to nothing.
    Action says(const std::string& what, const bk::Object* owner = nullptr) {
        return {owner, [this, what] { heard.push_back(what); }};
    }
};

class Adverts : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    std::shared_ptr<bk::ScriptedJava> java = bk::ScriptedJava::create();
    Journal journal;

    // Tests call this before Init(), which is when the manager picks its templates. Attaching the
    // Java class alone isn't enough: without the platform change the desktop stub is used.
    void onAndroid() {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        java->attach(PXADSDK::MGR_CLASS_NAME);
    }
    // Posting only queues the message; the frame delivers it. The argument is filler, since the
    // outcome depends on the method name.
    void answer(const std::string& method) {
        bk::PlatformMessages::post(PXADSDK::kObjectName, method, "ignored");
        world.step();
    }
};

TEST_F(Adverts, InitNamesTheObjectOnceAndTheEditorsAdvertsSucceedWithoutTheBridge) {
    // The bridge is available here although the platform isn't Android. The empty call list at the
    // end is therefore due to the platform, not to a missing Java class.
    java->attach(PXADSDK::MGR_CLASS_NAME);
    PellorksAdMgr* ads = PellorksAdMgr::Instance();
    EXPECT_EQ(ads->gameObject().name(), "[Singleton]PellorksAdMgr");
    ads->Init();
    EXPECT_EQ(ads->gameObject().name(), "PellorksAdMgr");
    const int inits = bk::Log::countContaining("[PellorksAdPCStub::Init] Init PellorksAdPCStub");
    EXPECT_EQ(inits, 2) << "one component serves both kinds and is started for each";
    // Init() sets the object's name, so a name changed by hand reveals whether a second call runs
    // that work again.
    ads->gameObject().setName("Renamed");
    ads->Init();
    EXPECT_EQ(ads->gameObject().name(), "Renamed") << "a second Init does nothing";
    EXPECT_EQ(ads->GetInstPlugin(), ads->GetRewardPlugin());
    EXPECT_NE(dynamic_cast<PellorksAdPCStub*>(ads->GetRewardPlugin()), nullptr);

    ads->GetRewardPlugin()->ShowRewardAd(journal.says("watched"), journal.says("failed"));
    ads->GetInstPlugin()->ShowInterstitial(journal.says("closed"), journal.says("failed"));
    // No frame passes between the two shows and this check: the stub answers inside the call, with
    // the success action both times.
    EXPECT_EQ(journal.heard, (Heard{"watched", "closed"}));
    EXPECT_TRUE(java->calls().empty()) << "the editor never touches the advert bridge";
}

TEST_F(Adverts, OnAndroidTheBridgeStartsOnceAndTheCloseAnswerIsTheSuccess) {
    onAndroid();
    PellorksAdMgr* ads = PellorksAdMgr::Instance();
    ads->Init();
    ads->Init();
    EXPECT_EQ(java->count("initialize"), 1) << "two templates' Init, one bridge set-up";
    EXPECT_NE(dynamic_cast<PellorksPXADSDKAndroid*>(ads->GetRewardPlugin()), nullptr);
    EXPECT_NE(bk::GameObject::find("PXADHostMgr"), nullptr);

    ads->GetRewardPlugin()->ShowRewardAd(journal.says("watched"), journal.says("failed"));
    EXPECT_EQ(java->count("showVideoAd"), 1);
    // One instance was taken for initialize and one for showVideoAd, which makes two.
    EXPECT_EQ(java->count("GetInstance"), 2) << "every call takes the bridge's instance afresh";
    EXPECT_TRUE(journal.heard.empty()) << "nothing until the bridge answers";
    answer("onShowSuccessCallback");
    answer("onADCompleteCallback");
    EXPECT_TRUE(journal.heard.empty()) << "completing is not closing";
    answer("onADCloseCallback");
    EXPECT_EQ(journal.heard, (Heard{"watched"}));
    // The first close used up the show's actions, so the same message finds nothing left to run.
    answer("onADCloseCallback");
    EXPECT_EQ(journal.heard, (Heard{"watched"})) << "a repeated close answers no show";

    // One answer per show: after a failure, a stray close runs nothing.
    ads->GetInstPlugin()->ShowInterstitial(journal.says("closed"), journal.says("refused"));
    EXPECT_EQ(java->count("showInterstitialAd"), 1);
    // The first answer settles the show as failed. The close and the second failure that follow
    // must leave the journal as it is.
    answer("onShowFailedCallback");
    answer("onADCloseCallback");
    answer("onShowFailedCallback");
    EXPECT_EQ(journal.heard, (Heard{"watched", "refused"}));
}

TEST_F(Adverts, AShowTheJavaSideRefusesFailsAtOnceAndALateAnswerReachesNoWindowThatHasGone) {
    onAndroid();
    // Both failures are queued before Init() because initialize is called there. Each serves one
    // call, so the second showVideoAd further down gets through to Java.
    java->queueFailure("showVideoAd", "no activity");
    java->queueFailure("initialize", "no advert network");
    PellorksAdMgr* ads = PellorksAdMgr::Instance();
    EXPECT_NO_THROW(ads->Init()) << "a bridge that cannot start stops no start-up";
    EXPECT_TRUE(bk::Log::contains("no advert network"));
    EXPECT_NO_THROW(
        ads->GetRewardPlugin()->ShowRewardAd(journal.says("watched"), journal.says("failed")));
    // The failure is heard without a frame in between: a refused call is answered at once, since
    // no message from Java will follow.
    EXPECT_EQ(journal.heard, (Heard{"failed"}));

    bk::GameObject* window = bk::GameObject::create("HealMenu");
    // Both actions belong to the window, unlike the earlier ones, so destroying it has to silence
    // them.
    ads->GetRewardPlugin()->ShowRewardAd(journal.says("window heals", window),
                                         journal.says("window fails", window));
    bk::destroy(window);
    world.step();
    answer("onADCloseCallback");
    answer("onShowFailedCallback");
    EXPECT_EQ(journal.heard, (Heard{"failed"}));
    // The close had already used up the show although its window was gone, so the failure finds no
    // action and leaves only a log line.
    EXPECT_TRUE(bk::Log::contains("onShowFailedCallback - failAction is null"));
}

TEST_F(Adverts, OnlyTheBridgesAnswersAndThePauseMessagesAreReachable) {
    onAndroid();
    PellorksAdMgr::Instance()->Init();
    // A scale other than 1 separates restoring the earlier value from simply setting normal speed:
    // 0.5 goes to 0 and back to 0.5.
    bk::Time::setTimeScale(0.5f);
    bk::PlatformMessages::post("PellorksAdMgr", "SEND_GAME_PAUSE");
    world.step();
    EXPECT_TRUE(PellorksSystem::IsGamePause());
    EXPECT_EQ(bk::Time::timeScale(), 0.0f);
    bk::PlatformMessages::post("PellorksAdMgr", "SEND_GAME_LIVE");
    world.step();
    EXPECT_FALSE(PellorksSystem::IsGamePause());
    EXPECT_EQ(bk::Time::timeScale(), 0.5f) << "the time scale from before the advert";

    // The rest of the object's interface is not the Java side's to call.
    PellorksAdMgr::Instance()->GetRewardPlugin()->ShowRewardAd(journal.says("watched"),
                                                               journal.says("failed"));
    // Both names are real methods called directly elsewhere, but posting them must have no effect.
    // The count stays at 1, which comes from the direct call above.
    bk::PlatformMessages::post(PXADSDK::kObjectName, "ShowVideoAd");
    bk::PlatformMessages::post("PellorksAdMgr", "Init");
    world.step();
    EXPECT_EQ(java->count("showVideoAd"), 1);
    EXPECT_TRUE(journal.heard.empty());
}

}  // namespace
}  // namespace pellorks

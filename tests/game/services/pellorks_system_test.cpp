// The service start-up and the game pause the advert side asks for.

#include "game/services/pellorks_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/testing/test_world.h"
#include "game/foundation/startup_services.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_mgr.h"
#include "game/services/payments/payment_pc_stub.h"
#include "game/services/service_startup.h"

namespace pellorks {
namespace {

// Checks that a pause sets the time scale to zero and announces itself on the bus, and that going
// live brings back the scale from before the pause. The fixture counts both events on the audio
// layer, where the sound components listen as well. The pause state and the time scale are global,
// so the tests that change them must leave them as they were. The start-up tests at the end check
// the order of tracker and payments, and that a failure in one step doesn't stop the next.
class PauseTest : public testing::Test {
  protected:
    bk::testkit::TestWorld world;
    int pauses = 0;
    int lives = 0;
    void SetUp() override {
        GameEventMgr::Instance().Subscribe(
            TGlobalEvents::PAUSE_GAME, OnEvent([this](int32_t, const EventParams&) { ++pauses; }),
            LayerEnum::AUDIO_EVT);
        GameEventMgr::Instance().Subscribe(
            TGlobalEvents::LIVE_GAME, OnEvent([this](int32_t, const EventParams&) { ++lives; }),
            LayerEnum::AUDIO_EVT);
    }
};

TEST_F(PauseTest, RepeatedRequestsAlwaysComeBackToTheTimeScaleBeforeTheFirstPause) {
    struct Case {
        const char* requests;  // P pause, L live
        float scaleAfter;
        int pauses, lives;
    };
    // Only a change of state counts. In "PPL" the second pause must not save the scale again, or
    // it would save 0 and the game would stay frozen; 0.5 comes back with one event each way. In
    // "LPLL" the live requests outside the pause do nothing, and "PLP" ends paused after two
    // pauses and one live.
    const Case cases[] = {
        {"PL", 0.5f, 1, 1},   {"PPL", 0.5f, 1, 1}, {"L", 0.5f, 0, 0},
        {"LPLL", 0.5f, 1, 1}, {"PLP", 0.0f, 2, 1}, {"PPLPL", 0.5f, 2, 2},
    };
    for (const Case& c : cases) {
        // Drops a pause left by the case before, such as "PLP", which ends paused.
        PellorksSystem::reset();
        // A scale of 0.5 instead of the usual 1 shows that the earlier value is restored, not a
        // fixed one.
        bk::Time::setTimeScale(0.5f);
        pauses = lives = 0;
        for (const char* r = c.requests; *r != '\0'; ++r) {
            PellorksSystem::SetGamePauseActive(*r == 'P');
            if (*r == 'P') {
                EXPECT_EQ(bk::Time::timeScale(), 0.0f) << c.requests;
                EXPECT_TRUE(PellorksSystem::IsGamePause());
            }
        }
        EXPECT_EQ(bk::Time::timeScale(), c.scaleAfter) << c.requests;
        EXPECT_EQ(pauses, c.pauses) << c.requests;
        EXPECT_EQ(lives, c.lives) << c.requests;
    }
    // Puts the global state back, so later tests run at normal speed.
    PellorksSystem::reset();
    bk::Time::setTimeScale(1.0f);
}

TEST_F(PauseTest, AFailingListenerNeitherKeepsThePauseOffNorTheGameFrozen) {
    // These listeners join the fixture's on the same layer and throw on each event. The error must
    // be caught and logged once per direction, while the time scale still changes both ways.
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::PAUSE_GAME,
        OnEvent([](int32_t, const EventParams&) { throw std::runtime_error("listener broke"); }),
        LayerEnum::AUDIO_EVT);
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::LIVE_GAME,
        OnEvent([](int32_t, const EventParams&) { throw std::runtime_error("listener broke"); }),
        LayerEnum::AUDIO_EVT);
    EXPECT_NO_THROW(PellorksSystem::SetGamePauseActive(true));
    EXPECT_EQ(bk::Time::timeScale(), 0.0f);
    EXPECT_NO_THROW(PellorksSystem::SetGamePauseActive(false));
    EXPECT_EQ(bk::Time::timeScale(), 1.0f);
    EXPECT_EQ(bk::Log::countContaining("listener broke"), 2);
}

TEST_F(PauseTest, ThePauseFreezesGameTimeWaitsEvenWithNoSoundComponentAround) {
    int fired = 0;
    struct Timer : bk::ComponentT<Timer> {
        int* fired = nullptr;
        bk::Routine run() {
            // This wait runs on scaled game time, so it stands still while the scale is 0.
            co_await bk::seconds(0.5f);
            ++*fired;
        }
    };
    auto* t = bk::GameObject::create("Timer")->addComponent<Timer>();
    t->fired = &fired;
    t->startRoutine(t->run());
    PellorksSystem::SetGamePauseActive(true);
    // Two seconds of world time are four times the wait, yet none of it counts during the pause.
    // After the pause 0.6 s is enough to finish the whole 0.5 s.
    world.advance(2.0);
    EXPECT_EQ(fired, 0);
    PellorksSystem::SetGamePauseActive(false);
    world.advance(0.6);
    EXPECT_EQ(fired, 1);
}

TEST_F(PauseTest, EverySoundPauseComponentSilencesItsSourcesUntilItsObjectGoes) {
    auto* a = bk::GameObject::create("A");
    auto* sourceA = a->addComponent<bk::AudioSource>();
    auto* pauseA = a->addComponent<SoundPauseComponents>();
    pauseA->CAudiosources = {sourceA, nullptr};  // an empty entry is skipped
    auto* b = bk::GameObject::create("B");
    auto* sourceB = b->addComponent<bk::AudioSource>();
    b->addComponent<SoundPauseComponents>()->CAudiosources = {sourceB};
    bk::GameObject::create("C")->addComponent<SoundPauseComponents>();  // no sources at all

    PellorksSystem::SetGamePauseActive(true);
    EXPECT_EQ(sourceA->pitch(), 0.0f);
    EXPECT_EQ(sourceB->pitch(), 0.0f);
    // The third line comes from C, which has no sources but still hears the pause.
    EXPECT_EQ(bk::Log::countContaining("SoundPauseEvents::SEND_GAME_PAUSE"), 3);
    // Going live sets the pitch back to 1, so the sources play at normal speed again.
    PellorksSystem::SetGamePauseActive(false);
    EXPECT_EQ(sourceA->pitch(), 1.0f);
    EXPECT_EQ(sourceB->pitch(), 1.0f);

    bk::destroy(a);
    // The subscription goes with the object, and the step lets the destruction take effect before
    // the listeners are counted.
    world.step();
    EXPECT_EQ(
        GameEventMgr::Instance().listenerCount(TGlobalEvents::PAUSE_GAME, LayerEnum::AUDIO_EVT),
        1 + 2)
        << "the fixture's listener and B's and C's";
    // Sent once more after A has gone: B must still be silenced, and nothing may reach A's
    // destroyed source.
    PellorksSystem::SetGamePauseActive(true);
    EXPECT_EQ(sourceB->pitch(), 0.0f);
    PellorksSystem::SetGamePauseActive(false);
}

TEST(ServiceStartupTest, TheTrackerThenThePaymentsThenChargeRecordingOffEachGuarded) {
    bk::testkit::TestWorld world;
    std::vector<std::string> order;
    // The first function starts the tracker and the second switches charge recording. The first
    // notes its turn before it throws, so the order list shows both that it ran and that the
    // switch was still called.
    PellorksSystem::setTrackerStartup(
        {[&] {
             order.push_back("tracker");
             throw std::runtime_error("no config");
         },
         [&](bool on) { order.push_back(on ? "charge on" : "charge off"); }});
    installStartupServices();
    // Runs the start-up through its registered entry, the way the game's foundation reaches it,
    // and not by a direct call.
    EXPECT_TRUE(StartupServices::call(StartupServices::kPellorksSystem));
    EXPECT_EQ(order, (std::vector<std::string>{"tracker", "charge off"}));
    EXPECT_TRUE(bk::Log::contains("no config")) << "the tracker's failure is logged";
    PellorkPaymentMgr* front = PellorkPaymentMgr::Instance();
    EXPECT_TRUE(front->isInitialized()) << "the payments started after the tracker failed";
    EXPECT_NE(dynamic_cast<PellorkPaymentPCStubMgr*>(front->platform()), nullptr)
        << "the desktop asks the player in the stub store";
    // The functions hold references to the local order list, so they must be removed before it
    // goes out of scope.
    PellorksSystem::setTrackerStartup({});
    StartupServices::clear();
}

TEST(ServiceStartupTest, OnAndroidThePaymentBridgeIsSetUpOnce) {
    bk::testkit::TestWorld world;
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    auto java = bk::ScriptedJava::create();
    // The scripted object must be attached under the bridge's class name before start-up, because
    // the payment set-up looks for it there.
    java->attach(PellorkPaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME);
    PellorksSystem::InitAllSystem();
    // Start-up has already initialised the payments, so the counts below must stay at one.
    PellorkPaymentMgr::Instance()->Init();  // a repeat does nothing
    EXPECT_EQ(java->count("InitPlugin"), 1);
    EXPECT_EQ(java->count("GetInstance"), 1);
    EXPECT_NE(dynamic_cast<PellorkPaymentAndroidMgr*>(PellorkPaymentMgr::Instance()->platform()),
              nullptr);
}

TEST(ServiceStartupTest, ABridgeThatFailsAtSetUpDoesNotStopStartUp) {
    bk::testkit::TestWorld world;
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    auto java = bk::ScriptedJava::create();
    java->attach(PellorkPaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME);
    // Makes the plugin's set-up call fail. The error must end in the log and not leave start-up.
    java->fails("InitPlugin", "no such class");
    EXPECT_NO_THROW(PellorksSystem::InitAllSystem());
    EXPECT_TRUE(bk::Log::contains("no such class"));
    // The front counts as initialised in spite of the failed bridge, so the game can go on and
    // later store calls have a front to talk to.
    EXPECT_TRUE(PellorkPaymentMgr::Instance()->isInitialized());
}

}  // namespace
}  // namespace pellorks

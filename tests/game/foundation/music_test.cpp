/*
 * Drives the music, effect and master volume code through a real mixer and checks it by channel
 * state, playback position or rendered samples. Music runs on channels 0 and 1, which take turns
 * so that one can fade in while the other fades out, with _isAudio1Playing telling which is
 * current; channel 2 takes jingles. A frame hook moves the mixer's clock along with the world's
 * frames, so tests either step the world or render samples by hand and read the exact values. The
 * position saved when a piece is left is what later lets it resume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/tone.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"

namespace {

constexpr int kRate = 48000;

// A clip holding one level throughout, so a rendered sample tells which clip sounds.
bk::AudioClipPtr level(const char* name, float value, float seconds) {
    return bk::AudioClip::create(name, 1, kRate,
                                 std::vector<float>(static_cast<size_t>(seconds * kRate), value));
}

class Waiter : public bk::ComponentT<Waiter> {
  public:
    bool done = false;
    // PlayJingle's routine is run as a child, so done turns true only once that routine has
    // finished.
    bk::Routine waitOn(BGMManager* m, bk::AudioClipPtr clip) {
        co_await startRoutine(m->PlayJingle(std::move(clip)));
        done = true;
    }
};

class MusicTest : public ::testing::Test {
  protected:
    bk::Mixer mixer{kRate};  // outlives the world, whose audio sources play on it
    bk::testkit::TestWorld world;
    int hook = 0;
    bk::AudioClipPtr a = bk::makeTone("townA", bk::ToneShape::Sine, 440, 20.0f, 0.3f, kRate);
    bk::AudioClipPtr b = bk::makeTone("townB", bk::ToneShape::Sine, 330, 20.0f, 0.3f, kRate);

    MusicTest() {
        bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
        bk::SceneManager::registerScene("T", 1, [](bk::Scene&) {});
        bk::SceneManager::loadSceneNow("S");
        // The audio clock moves with the frames, as it does with no audio device.
        hook = bk::Engine::addFrameHook(bk::FramePhase::Present,
                                        [this] { mixer.advanceWithoutDevice(1.0 / 60.0); });
    }
    // The hook's lambda captures this, so it has to go before the fixture's members do.
    ~MusicTest() override { bk::Engine::removeFrameHook(hook); }

    // Kept inactive until three sources and the mixer are in place, so the manager finds them when
    // it wakes. Adding BGMManager to an active object could wake it before _myMixer is set.
    BGMManager* makeManager() {
        auto* go = bk::GameObject::create("BGMManager");
        go->setActive(false);
        for (int i = 0; i < 3; ++i) {
            go->addComponent<bk::AudioSource>(mixer);
        }
        auto* m = go->addComponent<BGMManager>();
        m->_myMixer = &mixer;
        go->setActive(true);
        return m;
    }
};

}  // namespace

TEST_F(MusicTest, ACrossFadedPieceResumesWhereItStopped) {
    BGMManager* m = makeManager();
    ASSERT_TRUE(m->ready());
    m->PlayBGM(a, 0.5f, false);
    world.advance(2.0);
    EXPECT_EQ(m->_isAudio1Playing, 1);
    EXPECT_TRUE(m->channel(1)->isPlaying());
    // The first piece went to channel 1, so this one fades in on channel 0, and the position of a
    // is saved in slot 1 when its channel stops.
    m->PlayBGM(b, 0.5f, false);
    world.advance(1.0);
    EXPECT_EQ(m->_isAudio1Playing, 0);
    EXPECT_FALSE(m->channel(1)->isPlaying());
    const float saved = m->_audioLastTime[1];
    EXPECT_NEAR(saved, 2.5f, 0.1f);  // played for the first 2 s and the 0.5 s fade

    m->PlayBGM(a, 0.5f, false);
    // Read before any further frame runs: the position is restored within the PlayBGM call, not
    // when the fade ends.
    EXPECT_NEAR(m->channel(1)->time(), saved, 1e-3f);
    EXPECT_TRUE(m->channel(1)->isPlaying());
    world.advance(1.0);
    // With the reset flag the same piece starts over.
    m->PlayBGM(b, 0.0f, true);
    // b had run on channel 0 for about 1.5 s, the 1 s before the switch and the 0.5 s fade, and
    // would resume from there without the flag.
    EXPECT_NEAR(m->channel(0)->time(), 0.0f, 1e-3f);
}

TEST_F(MusicTest, FadeVolumesAndAnInstantSwitch) {
    BGMManager* m = makeManager();
    m->PlayBGM(a, 0.0f, false);
    // Fade 0: switched within the call, the old channel stopped at once.
    EXPECT_EQ(m->_isAudio1Playing, 1);
    EXPECT_FLOAT_EQ(m->channel(1)->volume(), 1.0f);
    EXPECT_FALSE(m->channel(0)->isPlaying());
    world.step(5);
    m->PlayBGM(b, 1.0f, false);
    // 30 frames of 1/60 s are 0.5 s of the 1 s fade, so both volumes are near one half.
    world.step(30);  // half way
    EXPECT_NEAR(m->channel(0)->volume(), 0.5f, 0.03f);
    EXPECT_NEAR(m->channel(1)->volume(), 0.5f, 0.03f);
    EXPECT_EQ(m->_isAudio1Playing, 1);  // still fading
    world.step(32);
    EXPECT_EQ(m->_isAudio1Playing, 0);
    EXPECT_FLOAT_EQ(m->channel(0)->volume(), 1.0f);
    EXPECT_FALSE(m->channel(1)->isPlaying());
}

TEST_F(MusicTest, TheBattleLoopTakesOverOnTheIntrosLastSample) {
    BGMManager* m = makeManager();
    m->PlayBGM(a, 0.0f, false);
    world.step(2);
    auto intro = level("intro", 0.25f, 0.5f);
    auto loop = level("loop", 0.5f, 2.0f);
    m->StartBGMWithIntro(intro, loop);
    EXPECT_FALSE(m->channel(1)->isPlaying());  // the town piece stopped, its place saved
    EXPECT_EQ(m->_isAudio1Playing, 0);
    // Render by hand across the join: 0.25 up to the intro's end, 0.5 from its next sample.
    const int n = static_cast<int>(intro->samples());
    // The mixer writes two values per frame, left and right, so frame k starts at index 2 * k.
    // With n = 24000 the intro's last frame is at 47998 and the loop's first at 48000.
    std::vector<float> out(static_cast<size_t>(2 * (n + 100)));
    mixer.mix(out.data(), n + 100);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(2 * (n - 1))], 0.25f);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(2 * n)], 0.5f);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(2 * (n + 99) + 1)], 0.5f);
}

TEST_F(MusicTest, AfterTheBattleTheTownPieceResumesFromBeforeTheIntro) {
    BGMManager* m = makeManager();
    m->PlayBGM(a, 0.0f, false);  // on channel 1
    world.advance(1.5);
    m->StartBGMWithIntro(level("intro", 0.25f, 0.5f), level("loop", 0.5f, 2.0f));
    const float saved = m->_audioLastTime[1];
    EXPECT_NEAR(saved, 1.5f, 0.05f);
    world.advance(2.0);
    m->PlayBGM(a, 0.5f, false);  // back to channel 1, no reset
    EXPECT_NEAR(m->channel(1)->time(), saved, 1e-3f);
}

TEST_F(MusicTest, JingleStopsTheMusicAndCanBeWaitedOn) {
    BGMManager* m = makeManager();
    m->PlayBGM(a, 0.0f, false);
    world.step(3);
    auto* w = bk::GameObject::create("W")->addComponent<Waiter>();
    auto jingle = level("win", 0.2f, 1.0f);
    // The channels are checked with no frame in between, so the music has to stop and the jingle
    // start as soon as the routine is started.
    w->startRoutine(w->waitOn(m, jingle));
    EXPECT_FALSE(m->channel(0)->isPlaying());
    EXPECT_FALSE(m->channel(1)->isPlaying());
    EXPECT_TRUE(m->channel(2)->isPlaying());
    EXPECT_FALSE(m->channel(2)->loop());
    // 0.9 s falls short of the 1 s jingle, and the next 0.2 s takes it past the end.
    world.advance(0.9);
    EXPECT_FALSE(w->done);
    world.advance(0.2);
    EXPECT_TRUE(w->done);
}

TEST_F(MusicTest, PauseHoldsTheCurrentChannel) {
    BGMManager* m = makeManager();
    m->PlayBGM(a, 0.0f, false);
    world.advance(0.5);
    m->PauseBGM(true);
    EXPECT_FALSE(m->channel(1)->isPlaying());
    const float at = m->channel(1)->time();
    world.advance(0.5);
    EXPECT_NEAR(m->channel(1)->time(), at, 1e-3f);
    m->PauseBGM(false);
    EXPECT_TRUE(m->channel(1)->isPlaying());
}

TEST_F(MusicTest, OneManagerAcrossScenes) {
    BGMManager* first = makeManager();
    bk::SceneManager::loadScene("T");
    world.step();
    EXPECT_EQ(BGMManager::InstanceBGMManager(), first);
    makeManager();  // the next scene's copy
    world.step();
    EXPECT_EQ(bk::Engine::findObjectsOfType<BGMManager>().size(), 1u);
    EXPECT_EQ(BGMManager::InstanceBGMManager(), first);
}

TEST_F(MusicTest, MasterVolume) {
    BGMManager* m = makeManager();
    auto* hub = bk::GameObject::create("SoundManager")->addComponent<SoundManager>();
    hub->_masterMixer = &mixer;
    float db = 1.0f;
    struct Case {
        float in, out;
    };
    // Input is held to the range -80 to 0 dB: -100 becomes -80, 5 becomes 0, and -20 passes
    // unchanged.
    for (const Case& c : {Case{-100.0f, -80.0f}, Case{5.0f, 0.0f}, Case{-20.0f, -20.0f}}) {
        hub->SetMasterVolume(c.in);
        ASSERT_TRUE(mixer.getFloat("MasterVolume", db));
        EXPECT_FLOAT_EQ(db, c.out);
    }
    m->SetMasterVolume(-80.0f);
    mixer.getFloat("MasterVolume", db);
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_EQ(hub->ManagerBGM(), m);  // none wired: the kept manager
    EXPECT_EQ(SoundManager::Instance(), hub);
}

TEST_F(MusicTest, EffectsPlayTheFirstClipOfTheirName) {
    auto* go = bk::GameObject::create("SE");
    auto* src = go->addComponent<bk::AudioSource>(mixer);
    auto* se = go->addComponent<SEManager>();
    se->_audioSource = src;
    se->_clipList = {level("hanko", 0.25f, 0.1f), level("hanko", 0.5f, 0.1f)};
    // Room for 100 frames of two values; index 10 is the left value of frame 5, well inside the
    // 0.1 s clips.
    std::vector<float> out(200);
    se->playSoundEffect("nothing");
    mixer.mix(out.data(), 100);
    EXPECT_FLOAT_EQ(out[10], 0.0f);
    se->playSoundEffect("hanko");
    se->playSoundEffect("hanko");  // overlapping plays add up
    mixer.mix(out.data(), 100);
    // Two plays of the first clip give 0.25 + 0.25; the second clip of that name would have given
    // 1.0.
    EXPECT_FLOAT_EQ(out[10], 0.5f);
    EXPECT_EQ(se->getClip("hanko"), se->_clipList[0]);
    EXPECT_EQ(se->getClip("nothing"), nullptr);
}

TEST_F(MusicTest, MissingManagersAreLogged) {
    EXPECT_EQ(BGMManager::InstanceBGMManager(), nullptr);
    EXPECT_TRUE(bk::Log::contains("BGMManageris nothing"));
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(bk::Log::contains("SoundManageris nothing"));
}

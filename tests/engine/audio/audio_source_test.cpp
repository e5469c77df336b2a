/*
 * Checks audio sources attached to game objects by rendering a short block from a mixer and
 * reading its first left sample. Constant-level clips make that sample the clip level times the
 * volume, so one exact comparison shows which sources are sounding. The tests cover switching off
 * and destroying the owner, and copying from a template.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/testing/test_world.h"

namespace bk {
namespace {

AudioClipPtr level(float value, int frames) {
    return AudioClip::create("level", 1, Mixer::kDefaultSampleRate,
                             std::vector<float>(static_cast<size_t>(frames), value));
}

float firstLeft(Mixer& mixer) {
    std::vector<float> buf(2 * 16);
    // Rendering also moves playback on by 16 frames, so a clip must outlast the calls a test
    // makes.
    mixer.mix(buf.data(), 16);
    return buf[0];
}

TEST(AudioSourceComponent, LivesOnAnObjectAndStopsWhenSwitchedOff) {
    Mixer mixer;  // outlives the world and its sources
    testkit::TestWorld world;
    GameObject* music = GameObject::create("BGMManager");
    auto* a = music->addComponent<AudioSource>(mixer);
    auto* b = music->addComponent<AudioSource>(mixer);
    auto* c = music->addComponent<AudioSource>(mixer);
    EXPECT_EQ(music->getComponents<AudioSource>(), (std::vector<AudioSource*>{a, b, c}));

    a->setClip(level(0.25f, 48000));
    a->setLoop(true);
    a->play();
    EXPECT_EQ(firstLeft(mixer), 0.25f);

    music->setActive(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(firstLeft(mixer), 0.0f);
    music->setActive(true);
    // Switching off ended playback, so it is started afresh.
    a->play();
    EXPECT_EQ(firstLeft(mixer), 0.25f);

    // Destroying the object releases its channels.
    destroyImmediate(music);
    EXPECT_EQ(firstLeft(mixer), 0.0f);
}

TEST(AudioSourceComponent, ACloneTakesTheTemplatesSettings) {
    Mixer mixer;  // outlives the world and its sources
    testkit::TestWorld world;
    GameObject* tmpl = GameObject::createTemplate("Jingle");
    auto* src = tmpl->addComponent<AudioSource>(mixer);
    src->setClip(level(0.5f, 1000));
    src->setVolume(0.5f);
    src->setLoop(true);

    GameObject* copy = instantiate(*tmpl);
    auto* dup = copy->getComponent<AudioSource>();
    ASSERT_NE(dup, nullptr);
    ASSERT_NE(dup, src);
    EXPECT_EQ(dup->clip(), src->clip());
    EXPECT_EQ(dup->volume(), 0.5f);
    EXPECT_TRUE(dup->loop());
    EXPECT_EQ(&dup->mixer(), &mixer);
    dup->play();
    EXPECT_FALSE(src->isPlaying());
    // Level 0.5 times volume 0.5 gives 0.25; a sounding template would add another 0.25.
    EXPECT_EQ(firstLeft(mixer), 0.25f);
}

}  // namespace
}  // namespace bk

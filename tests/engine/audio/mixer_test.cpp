/*
 * Drives the mixer through its channels without an audio device and compares rendered samples,
 * playback positions and clock readings with exact expected values. Calls on a channel take effect
 * in the output at a later mix, while queries such as the position answer at once, so the tests
 * check both sides. Ramp clips reveal which clip frame was played, and constant clips reveal how
 * many voices were added together. One test renders on a second thread; the rest call mix on the
 * test's own thread. Clip creation and generated tones are checked as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_channel.h"
#include "engine/audio/tone.h"
#include "engine/core/log.h"

namespace bk {
namespace {

constexpr int kRate = Mixer::kDefaultSampleRate;

// A mono clip whose frame k holds (k + 1) / 4096, so every output sample names its clip frame.
AudioClipPtr ramp(int frames, int rate = kRate) {
    // Dividing by a power of two keeps these values exact as floats. Frames from 4096 on exceed
    // full scale, so the longer ramps below serve only for checking positions, not samples.
    std::vector<float> data(static_cast<size_t>(frames));
    for (int k = 0; k < frames; ++k) {
        data[static_cast<size_t>(k)] = static_cast<float>(k + 1) / 4096.0f;
    }
    return AudioClip::create("ramp", 1, rate, std::move(data));
}

// The frame count is per channel: 64 frames with 2 channels hold 128 interleaved values.
AudioClipPtr constant(float value, int frames, int channels = 1) {
    return AudioClip::create("dc", channels, kRate,
                             std::vector<float>(static_cast<size_t>(frames * channels), value));
}

// Renders `frames` frames in blocks of `block` and returns the left channel.
std::vector<float> renderLeft(Mixer& mixer, int frames, int block = 256) {
    // The mixer keeps its state between calls, so a second call continues where the first stopped.
    std::vector<float> left;
    std::vector<float> buf(static_cast<size_t>(block) * 2);
    for (int done = 0; done < frames; done += block) {
        // The last block may be short: 3000 frames in blocks of 160 end with one of 120.
        const int n = std::min(block, frames - done);
        mixer.mix(buf.data(), n);
        for (int i = 0; i < n; ++i) {
            left.push_back(buf[static_cast<size_t>(2 * i)]);
        }
    }
    return left;
}

TEST(AudioClip, ReportsNameLengthAndFormat) {
    // 24001 values at 2 channels make 12000 whole frames, and 12000 / 24000 Hz is half a second.
    auto stereo = AudioClip::create("step", 2, 24000, std::vector<float>(2 * 12000 + 1, 0.0f));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->name(), "step");
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 12000);  // the partial trailing frame is dropped
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);

    // Capture must be on before the two calls, as each refusal, for 6 channels and for a rate of
    // 0, is expected to log one message and return a null pointer.
    Log::startCapture();
    EXPECT_FALSE(AudioClip::create("bad", 6, kRate, {}));
    EXPECT_FALSE(AudioClip::create("bad", 1, 0, {}));
    EXPECT_EQ(Log::countContaining("unsupported format"), 2);
    Log::stopCapture();
}

TEST(Mixer, ScheduledStartLandsOnTheExactSample) {
    struct Case {
        int64_t startFrame;
        int block;
    };
    // Starts 255 and 256 are the last frame of one 256-frame block and the first of the next. In
    // blocks of 333, start 48000 falls inside a block: 144 blocks cover 47952 frames, leaving an
    // offset of 48.
    for (Case c : {Case{0, 256}, Case{255, 256}, Case{256, 256}, Case{12345, 1}, Case{12345, 480},
                   Case{47999, 1024}, Case{48000, 333}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.startFrame << " block " << c.block);
        Mixer mixer;
        MixerChannel source(mixer);
        source.setClip(ramp(600));
        // The frame number passes through seconds as a double and must come back as the same
        // frame.
        source.playScheduled(static_cast<double>(c.startFrame) / kRate);
        EXPECT_TRUE(source.isPlaying());  // scheduled counts as playing

        // The 1000 extra frames hold the 600-frame clip and 400 frames of silence after it.
        auto left = renderLeft(mixer, static_cast<int>(c.startFrame) + 1000, c.block);
        for (int64_t i = 0; i < c.startFrame; ++i) {
            ASSERT_EQ(left[static_cast<size_t>(i)], 0.0f) << "sound before the start at " << i;
        }
        for (int k = 0; k < 600; ++k) {
            ASSERT_FLOAT_EQ(left[static_cast<size_t>(c.startFrame + k)], (k + 1) / 4096.0f)
                << "clip frame " << k;
        }
        EXPECT_EQ(left[static_cast<size_t>(c.startFrame + 600)], 0.0f);  // ends on time too
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST(Mixer, ScheduledStartWhileTimeIsKeptWithoutDevice) {
    // An intro followed by a piece scheduled at its end: the two join without gap or overlap,
    // even when the clock ran on the game loop's pump before.
    Mixer mixer;
    mixer.advanceWithoutDevice(0.25);
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 0.25);
    MixerChannel intro(mixer);
    MixerChannel main(mixer);
    intro.setClip(constant(0.25f, 1000));
    main.setClip(constant(0.5f, 1000));
    main.setLoop(true);
    intro.play();
    // The clock stands at frame 12000, so the second piece is due at 13000, which is index 1000 of
    // the rendered output. A gap would show there as 0 and an overlap as 0.75. Looping lets its
    // 1000 frames fill the remaining 2000.
    main.playScheduled(mixer.dspTime() + static_cast<double>(intro.clip()->samples()) / kRate);

    auto left = renderLeft(mixer, 3000, 160);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_FLOAT_EQ(left[static_cast<size_t>(i)], i < 1000 ? 0.25f : 0.5f) << i;
    }
}

TEST(Mixer, PastScheduledTimeStartsAtOnce) {
    Mixer mixer;
    mixer.advanceWithoutDevice(1.0);
    MixerChannel source(mixer);
    source.setClip(ramp(100));
    // The requested time is half a second behind the clock. The clip still begins with its first
    // frame; the missed half second is not skipped.
    source.playScheduled(0.5);
    auto left = renderLeft(mixer, 10);
    EXPECT_FLOAT_EQ(left[0], 1 / 4096.0f);
}

TEST(Mixer, PitchZeroFreezesAndOneResumesFromTheSamePosition) {
    Mixer mixer;
    MixerChannel source(mixer);
    source.setClip(ramp(4000));
    source.play();
    renderLeft(mixer, 300, 100);
    EXPECT_EQ(source.timeSamples(), 300);

    // Pitch zero differs from a pause: the source still counts as playing while its position
    // stands still.
    source.setPitch(0.0f);
    auto frozen = renderLeft(mixer, 1000, 128);
    for (float v : frozen) {
        ASSERT_EQ(v, 0.0f);  // frozen is silent, not a held level
    }
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 300);
    EXPECT_FLOAT_EQ(source.time(), 300.0f / kRate);

    source.setPitch(1.0f);
    auto resumed = renderLeft(mixer, 5);
    for (int k = 0; k < 5; ++k) {
        // Frame 300 holds 301 / 4096, so the first resumed sample is the first frame not yet
        // played.
        EXPECT_FLOAT_EQ(resumed[static_cast<size_t>(k)], (300 + k + 1) / 4096.0f);
    }
    EXPECT_EQ(source.timeSamples(), 305);
}

TEST(Mixer, PitchAndClipRateScaleTheStep) {
    struct Case {
        int clipRate;
        float pitch;
        int64_t expected;  // clip frames after 4800 output frames
    };
    // The expected position is 4800 * pitch * clipRate / kRate, so a 96000 Hz clip advances 9600
    // frames. The 20000-frame clip outlasts every case, so none reaches the end and rewinds.
    for (Case c : {Case{kRate, 1.0f, 4800}, Case{kRate, 0.5f, 2400}, Case{kRate, 2.0f, 9600},
                   Case{24000, 1.0f, 2400}, Case{96000, 1.0f, 9600}}) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz, pitch " << c.pitch);
        Mixer mixer;
        MixerChannel source(mixer);
        source.setClip(ramp(20000, c.clipRate));
        source.setPitch(c.pitch);
        source.play();
        renderLeft(mixer, 4800, 480);
        EXPECT_EQ(source.timeSamples(), c.expected);
    }
}

TEST(Mixer, MasterVolumeInDecibels) {
    struct Case {
        float set;
        float reads;  // what getFloat gives back
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 gives 0.1 and 6.0206 gives about 2. The scale ends at -80:
    // lower settings read back as -80, and the gain there is exactly 0 rather than the formula's
    // 0.0001.
    for (Case c : {Case{0.0f, 0.0f, 1.0f}, Case{-80.0f, -80.0f, 0.0f}, Case{-100.0f, -80.0f, 0.0f},
                   Case{-20.0f, -20.0f, 0.1f}, Case{-6.0206f, -6.0206f, 0.5f},
                   Case{6.0206f, 6.0206f, 2.0f}}) {
        SCOPED_TRACE(c.set);
        Mixer mixer;
        ASSERT_TRUE(mixer.setFloat("MasterVolume", c.set));
        // A value no case uses, so the comparison below proves that getFloat wrote its result.
        float dB = 1234.0f;
        ASSERT_TRUE(mixer.getFloat("MasterVolume", dB));
        EXPECT_FLOAT_EQ(dB, c.reads);
        EXPECT_NEAR(mixer.masterGain(), c.gain, 1e-4f);

        MixerChannel source(mixer);
        source.setClip(constant(0.25f, 100));
        source.play();
        auto left = renderLeft(mixer, 50);
        if (c.gain == 0.0f) {
            EXPECT_EQ(left[10], 0.0f);  // silence, not merely quiet
        } else if (c.gain == 1.0f) {
            EXPECT_EQ(left[10], 0.25f);  // unity, bit for bit
        } else {
            EXPECT_NEAR(left[10], 0.25f * c.gain, 1e-5f);
        }
    }
}

TEST(Mixer, OnlyMasterVolumeIsExposed) {
    Mixer mixer;
    float v = 7.0f;
    EXPECT_FALSE(mixer.setFloat("MusicVolume", -10.0f));
    EXPECT_FALSE(mixer.getFloat("MusicVolume", v));
    // A refused read leaves the caller's variable untouched.
    EXPECT_EQ(v, 7.0f);
    // NaN is refused outright, so the volume keeps its initial 0 dB.
    EXPECT_FALSE(mixer.setFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(mixer.getFloat("MasterVolume", v));
    EXPECT_EQ(v, 0.0f);
}

TEST(Mixer, OverlappingOneShotsMixAndSaturate) {
    Mixer mixer;
    MixerChannel se(mixer);
    auto quarter = constant(0.25f, 200);
    se.playOneShot(quarter);
    auto first = renderLeft(mixer, 100);
    se.playOneShot(quarter);  // starts while the first still sounds
    // Index 50 here is frame 150 of the first one-shot and frame 50 of the second. The first ends
    // at index 100 and the second at index 200.
    auto rest = renderLeft(mixer, 300);
    EXPECT_FLOAT_EQ(first[50], 0.25f);
    EXPECT_FLOAT_EQ(rest[50], 0.5f);    // both
    EXPECT_FLOAT_EQ(rest[150], 0.25f);  // the first has ended
    EXPECT_EQ(rest[250], 0.0f);
    EXPECT_FALSE(se.isPlaying());  // one-shots are not the source's own playback

    // Loud overlaps clip at full scale in both output forms: never wrap to the other sign.
    for (float level : {0.8f, -0.8f}) {
        SCOPED_TRACE(level);
        Mixer loud;
        MixerChannel a(loud);
        auto clip = constant(level, 64, 2);
        for (int i = 0; i < 4; ++i) {
            // Four voices at 0.8 add up to 3.2, far beyond full scale. The clip's 64 frames are
            // just enough for the 32 float frames and the 32 integer frames rendered below.
            a.playOneShot(clip);
        }
        std::vector<float> f(32 * 2);
        loud.mix(f.data(), 32);
        for (float v : f) {
            ASSERT_EQ(v, level > 0 ? 1.0f : -1.0f);
        }
        std::vector<int16_t> s(32 * 2);
        loud.mix(s.data(), 32);
        for (int16_t v : s) {
            // The integer range used is symmetric: negative full scale is -32767, not -32768.
            ASSERT_EQ(v, level > 0 ? 32767 : -32767);
        }
    }
}

TEST(Mixer, SixteenBitOutputMatchesFloatOutput) {
    Mixer mixer;
    MixerChannel source(mixer);
    source.setClip(makeTone("a440", ToneShape::Sine, 440.0f, 0.1f, 0.9f));
    source.play();
    // Blocks longer than the mixer's scratch buffer are rendered in pieces.
    std::vector<int16_t> s(5000 * 2);
    mixer.mix(s.data(), 5000);
    // An equal tone built from the same arguments serves as the reference. At 0.1 seconds it has
    // 4800 frames, which bounds the loop below.
    auto tone = makeTone("a440", ToneShape::Sine, 440.0f, 0.1f, 0.9f);
    for (int i = 0; i < 4800; i += 7) {
        // Conversion rounds to the nearest integer, where a plain cast would cut toward zero. The
        // mono tone must appear equally in both output channels.
        const auto expected = static_cast<int16_t>(std::lrint(tone->sample(i, 0) * 32767.0f));
        ASSERT_EQ(s[static_cast<size_t>(2 * i)], expected) << i;
        ASSERT_EQ(s[static_cast<size_t>(2 * i + 1)], expected) << i;
    }
    // Frame 4900 lies 100 frames past the tone's end.
    EXPECT_EQ(s[2 * 4900], 0);
}

TEST(Mixer, OneShotsFollowTheSourcesPitchPauseAndStop) {
    Mixer mixer;
    MixerChannel se(mixer);
    // Only a few dozen of the 1000 frames are used up below, so each silence comes from the
    // control being tested and not from the clip running out.
    se.playOneShot(constant(0.5f, 1000));
    se.setPitch(0.0f);
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.0f);
    se.setPitch(1.0f);
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.5f);
    se.pause();
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.0f);
    se.unPause();
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.5f);
    se.setVolume(0.5f);
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.25f);
    se.stop();
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.0f);
    se.unPause();  // not paused: nothing to resume
    EXPECT_EQ(renderLeft(mixer, 10)[5], 0.0f);
}

TEST(Mixer, PlayStopPauseAndTime) {
    Mixer mixer;
    MixerChannel source(mixer);
    source.setClip(ramp(1000));
    EXPECT_FALSE(source.isPlaying());

    // Reads answer at once, before the renderer has seen anything.
    source.setTime(0.01f);
    // 0.01 seconds at 48000 Hz is frame 480, whose ramp value is 481 / 4096.
    EXPECT_EQ(source.timeSamples(), 480);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(renderLeft(mixer, 20)[0], 481 / 4096.0f);
    EXPECT_EQ(source.timeSamples(), 500);

    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(renderLeft(mixer, 20)[0], 0.0f);
    EXPECT_EQ(source.timeSamples(), 500);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(renderLeft(mixer, 20)[0], 501 / 4096.0f);

    source.pause();
    source.play();  // play resumes a paused source where it stood
    EXPECT_FLOAT_EQ(renderLeft(mixer, 20)[0], 521 / 4096.0f);

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    source.play();
    EXPECT_FLOAT_EQ(renderLeft(mixer, 20)[0], 1 / 4096.0f);

    // Out-of-range positions are clamped into the clip.
    source.setTimeSamples(5000);
    // The upper limit is the last frame, 999, not the length of 1000.
    EXPECT_EQ(source.timeSamples(), 999);
    source.setTime(-3.0f);
    EXPECT_EQ(source.timeSamples(), 0);

    // A position saved as seconds and written back lands on the same frame.
    auto song = ramp(3 * kRate);
    source.setClip(song);
    for (int64_t frame : {1, 479, 480, 12345, 100003, 3 * kRate - 1}) {
        source.setTimeSamples(frame);
        const float saved = source.time();
        source.setTimeSamples(0);
        // Near 3 seconds, neighbouring floats are about 0.01 frames apart, so the saved time can
        // fall slightly below its frame. Rounding to the nearest frame recovers it; truncating
        // could land one frame early.
        source.setTime(saved);
        EXPECT_EQ(source.timeSamples(), frame);
    }
}

TEST(Mixer, ClipEndRewindsUnlessLooping) {
    Mixer mixer;
    MixerChannel once(mixer);
    MixerChannel looped(mixer);
    once.setClip(ramp(1000));
    looped.setClip(ramp(1000));
    looped.setLoop(true);
    once.play();
    looped.play();
    // 2500 frames take the looping clip through two full passes and 500 frames into the third,
    // while the other clip ends after 1000.
    renderLeft(mixer, 2500, 512);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.timeSamples(), 0);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_EQ(looped.timeSamples(), 500);

    // A new clip stops playback and rewinds.
    looped.setClip(ramp(2000));
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_EQ(looped.timeSamples(), 0);
}

TEST(Mixer, CopyTakesSettingsButNotPlayback) {
    Mixer mixer;
    MixerChannel a(mixer);
    a.setClip(constant(0.5f, 1000));
    a.setLoop(true);
    a.setVolume(0.5f);
    a.play();
    MixerChannel b(a);
    EXPECT_EQ(b.clip(), a.clip());
    EXPECT_TRUE(b.loop());
    EXPECT_EQ(b.volume(), 0.5f);
    EXPECT_FALSE(b.isPlaying());
    // Level 0.5 at volume 0.5 gives 0.25; a copy that also played would double it.
    EXPECT_EQ(renderLeft(mixer, 10)[0], 0.25f);  // only the original sounds
}

TEST(Mixer, ClockAdvancesBySamplesMixed) {
    Mixer mixer;
    for (int i = 0; i < 60; ++i) {
        // Each step is 800 frames, but 1.0 / 60.0 is not exact in binary. Cutting each product
        // down to whole frames could lose one per step.
        mixer.advanceWithoutDevice(1.0 / 60.0);  // no frames lost to rounding
    }
    EXPECT_EQ(mixer.dspSamples(), kRate);
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 1.0);
    std::vector<float> buf(2 * 480);
    mixer.mix(buf.data(), 480);
    // 480 mixed frames add 0.01 seconds to the clock.
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 1.01);

    // While a device renders, the pump leaves the clock to it.
    mixer.setDeviceActive(true);
    mixer.advanceWithoutDevice(1.0);
    mixer.setDeviceActive(false);
    EXPECT_DOUBLE_EQ(mixer.dspTime(), 1.01);

    // Sources move on with the pump: a clip ends without any device.
    MixerChannel source(mixer);
    source.setClip(ramp(4800));
    source.play();
    // 0.05 seconds is 2400 frames, half the clip; the second call reaches its end exactly.
    mixer.advanceWithoutDevice(0.05);
    EXPECT_EQ(source.timeSamples(), 2400);
    mixer.advanceWithoutDevice(0.05);
    EXPECT_FALSE(source.isPlaying());
}

TEST(Mixer, ClipStaysAliveWhileAVoiceReadsIt) {
    Mixer mixer;
    MixerChannel se(mixer);
    std::weak_ptr<const AudioClip> watch;
    {
        auto clip = constant(0.5f, 1000);
        // The weak pointer observes the clip without keeping it alive. Once the block closes, only
        // references held on the audio side do that.
        watch = clip;
        se.playOneShot(clip);
    }
    renderLeft(mixer, 500);
    se.setVolume(1.0f);  // any call lets the game thread let go of what the renderer is done with
    EXPECT_FALSE(watch.expired()) << "freed while still sounding";
    // These 400 frames bring the voice to 900 of 1000, so it is still sounding; the next 200 carry
    // it past the end.
    EXPECT_FLOAT_EQ(renderLeft(mixer, 400)[0], 0.5f);
    renderLeft(mixer, 200);
    se.setVolume(1.0f);
    EXPECT_TRUE(watch.expired()) << "kept after the last voice ended";

    // Replacing a source's clip hands the old one back once the renderer has switched.
    MixerChannel music(mixer);
    {
        auto clip = constant(0.5f, 1000);
        watch = clip;
        music.setClip(clip);
        music.play();
    }
    renderLeft(mixer, 100);
    // Removing the clip does not free it yet, because the renderer may still be reading it. Mixing
    // a single frame is enough for the switch, and the call after that releases the clip.
    music.setClip(nullptr);
    EXPECT_FALSE(watch.expired());
    renderLeft(mixer, 1);
    music.setVolume(1.0f);
    EXPECT_TRUE(watch.expired());
}

TEST(Mixer, ManyCommandsWithoutRendererDoNotStall) {
    // With no device the game thread applies the backlog itself when the queue is full.
    Mixer mixer;
    MixerChannel source(mixer);
    source.setClip(ramp(1000));
    for (int i = 0; i < 10000; ++i) {
        source.setTimeSamples(i % 1000);
    }
    source.play();
    // The last position set was 9999 % 1000 = 999, so the sample must be 1000 / 4096. A lost or
    // reordered command would leave another frame here.
    EXPECT_FLOAT_EQ(renderLeft(mixer, 1)[0], (9999 % 1000 + 1) / 4096.0f);
}

TEST(Mixer, RendererOnAnotherThreadSeesEveryCommandInOrder) {
    Mixer mixer;
    // Set before the thread starts and cleared only after it has joined, so the flag covers the
    // whole time another thread renders.
    mixer.setDeviceActive(true);
    std::atomic<bool> run{true};
    std::thread device([&] {
        std::vector<float> buf(2 * 64);
        while (run.load()) {
            mixer.mix(buf.data(), 64);
        }
    });
    MixerChannel source(mixer);
    auto clip = constant(0.5f, 100000);
    source.setClip(clip);
    source.setLoop(true);
    for (int i = 0; i < 20000; ++i) {
        // The largest position, 19999, stays well inside the 100000-frame clip, so no value is
        // clamped.
        source.setTimeSamples(i);
        source.setVolume(static_cast<float>(i % 10) / 10.0f);
        if (i % 3 == 0) {
            source.playOneShot(clip, 0.01f);
            source.stop();
        }
    }
    source.setTimeSamples(777);
    source.pause();
    EXPECT_EQ(source.timeSamples(), 777);
    // Wait until the renderer has caught up, then it must agree with the game thread.
    const int64_t start = mixer.dspSamples();
    // Waiting for 256 frames, four blocks of this thread's size, ensures that a mix began after
    // the last command was issued.
    while (mixer.dspSamples() < start + 256) {
        std::this_thread::yield();
    }
    EXPECT_EQ(source.timeSamples(), 777);
    EXPECT_FALSE(source.isPlaying());
    run = false;
    // The thread uses the mixer and the flag by reference, so it must finish before either goes
    // out of scope.
    device.join();
    mixer.setDeviceActive(false);
}

TEST(Mixer, SourcesBeyondCapacityStaySilent) {
    Mixer mixer;
    std::vector<std::unique_ptr<MixerChannel>> sources;
    // Takes every channel the mixer has, so the next two sources get none. Owning pointers allow
    // one to be given back later.
    for (int i = 0; i < Mixer::kMaxChannels; ++i) {
        sources.push_back(std::make_unique<MixerChannel>(mixer));
    }
    Log::startCapture();
    MixerChannel extra(mixer);
    MixerChannel extra2(mixer);
    EXPECT_EQ(Log::countContaining("audio sources"), 1);  // said once
    Log::stopCapture();
    extra.setClip(constant(0.5f, 100));
    extra.play();
    EXPECT_FALSE(extra.isPlaying());  // nothing plays it: it must not say so
    extra.playScheduled(0.0);
    EXPECT_FALSE(extra.isPlaying());
    extra.playOneShot(constant(0.5f, 100));
    EXPECT_EQ(renderLeft(mixer, 10)[0], 0.0f);
    EXPECT_FALSE(extra.isPlaying());
    // Each refused play is counted, like a one-shot that found no voice.
    EXPECT_EQ(mixer.droppedSources(), 3);
    EXPECT_EQ(mixer.droppedOneShots(), 0);
    sources.pop_back();  // a freed channel is reused
    MixerChannel again(mixer);
    again.setClip(constant(0.5f, 100));
    again.play();
    EXPECT_TRUE(again.isPlaying());
    EXPECT_EQ(renderLeft(mixer, 10)[0], 0.5f);
    EXPECT_EQ(mixer.droppedSources(), 3);
}

TEST(Tone, ShapeFrequencyAndLength) {
    auto sine = makeTone("beep", ToneShape::Sine, 1000.0f, 0.5f, 0.5f);
    ASSERT_TRUE(sine);
    EXPECT_EQ(sine->name(), "beep");
    EXPECT_EQ(sine->samples(), kRate / 2);
    EXPECT_FLOAT_EQ(sine->length(), 0.5f);
    int rising = 0;
    float peak = 0.0f;
    for (int64_t i = 1; i < sine->samples(); ++i) {
        // Counts crossings from negative to non-negative, one per cycle: 1000 Hz for half a second
        // gives 500. The wave's opening rise may have no negative sample before it, hence the
        // tolerance of one.
        if (sine->sample(i - 1, 0) < 0.0f && sine->sample(i, 0) >= 0.0f) {
            ++rising;
        }
        peak = std::max(peak, sine->sample(i, 0));
    }
    EXPECT_NEAR(rising, 500, 1);
    EXPECT_NEAR(peak, 0.5f, 1e-3f);

    auto square = makeTone("buzz", ToneShape::Square, 100.0f, 0.01f, 0.25f);
    EXPECT_EQ(square->sample(0, 0), 0.25f);
    // At 48000 Hz a 100 Hz period is 480 samples, exactly this clip's length: samples 0 to 239 are
    // high and 240 to 479 low.
    EXPECT_EQ(square->sample(239, 0), 0.25f);
    EXPECT_EQ(square->sample(240, 0), -0.25f);
    EXPECT_EQ(square->sample(479, 0), -0.25f);
}

}  // namespace
}  // namespace bk

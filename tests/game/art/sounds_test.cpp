/*
 * Measures rendered clips instead of playing them. Clips are fetched by name through art::sound,
 * and channel 0 is read for peak, RMS level, length and the step where a loop wraps round. The
 * level test also passes its clips to an optional WAV writer, so a single run can both check the
 * sounds and leave them on disk. A separate test pins how the synth turns note names into numbers
 * and a number into a frequency.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/art/sounds.h"
#include "game/art/synth.h"

namespace {

struct Levels {
    float peak = 0.0f;
    double rms = 0.0;
};

// Reads channel 0 only. The squares are summed in double so that a long clip does not lose small
// terms, and an empty clip gives 0 for both levels instead of a division by zero.
Levels levelsOf(const bk::AudioClip& clip) {
    Levels l;
    double sum = 0.0;
    for (int64_t i = 0; i < clip.samples(); ++i) {
        const float v = clip.sample(i, 0);
        l.peak = std::max(l.peak, std::abs(v));
        sum += static_cast<double>(v) * v;
    }
    l.rms = clip.samples() > 0 ? std::sqrt(sum / static_cast<double>(clip.samples())) : 0.0;
    return l;
}

// Writes a clip as 16-bit WAV when BK_WAV_DIR is set, for listening by ear.
void dumpWav(const bk::AudioClip& clip) {
    const char* dir = std::getenv("BK_WAV_DIR");
    if (dir == nullptr) {
        return;
    }
    const std::string path = std::string(dir) + "/" + clip.name() + ".wav";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    // The header goes out before the samples, so its sizes are worked out from this count: 2 bytes
    // a sample, plus the 36 header bytes that follow the RIFF size field.
    const auto n = static_cast<uint32_t>(clip.samples());
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + n * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    // Format 1 is PCM; the second 1 is the channel count, which the byte rate and the block size
    // of 2 below depend on.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(n * 2);
    for (uint32_t i = 0; i < n; ++i) {
        // Values from -1 to 1 fit int16 after this scaling: 0.75 becomes 24575.
        const auto s = static_cast<int16_t>(std::lround(clip.sample(i, 0) * 32767.0f));
        std::fwrite(&s, 2, 1, f);
    }
    std::fclose(f);
}

}  // namespace

TEST(ArtSounds, EveryNamedClipIsAudibleAndNeverClips) {
    for (const auto* list : {&art::musicNames(), &art::effectNames()}) {
        for (const auto& name : *list) {
            SCOPED_TRACE(name);
            auto clip = art::sound(name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name(), name);
            const Levels l = levelsOf(*clip);
            EXPECT_LE(l.peak, 0.75f);
            EXPECT_GE(l.peak, 0.4f);
            EXPECT_GT(l.rms, 0.02);  // something is playing, not a click in silence
            dumpWav(*clip);
        }
    }
    EXPECT_EQ(art::sound("no such sound"), nullptr);
    EXPECT_EQ(art::sound("mansion"), art::sound("mansion"));  // made once, then kept
}

TEST(ArtSounds, MusicLengthsFollowTheBars) {
    // Eight bars of four beats: a loop is exactly that long, so it repeats on the beat.
    struct Case {
        const char* name;
        int bpm;
        int bars;
    };
    for (const Case& c :
         {Case{"mansion", 116, 8}, Case{"shop", 132, 8}, Case{"dungeon", 108, 8},
          Case{"battle", 152, 8}, Case{"pedlar", 96, 8}, Case{"battle_intro", 152, 2}}) {
        SCOPED_TRACE(c.name);
        auto clip = art::sound(c.name);
        ASSERT_NE(clip, nullptr);
        // 60 / bpm is one beat in seconds. The shop at 132 lasts 60 / 132 * 4 * 8 = 14.545 s, the
        // two-bar battle_intro 3.158 s.
        const double expected = 60.0 / c.bpm * 4 * c.bars;
        // A clip holds whole samples, so the length may miss the exact figure by up to one sample.
        EXPECT_NEAR(clip->length(), expected, 1.0 / art::synth::kRate);
    }
}

TEST(ArtSounds, LoopsJoinWithoutAJump) {
    // The last sample leads into the first without a step bigger than the music makes inside.
    for (const char* name : {"mansion", "shop", "dungeon", "battle", "pedlar"}) {
        SCOPED_TRACE(name);
        auto clip = art::sound(name);
        ASSERT_NE(clip, nullptr);
        float biggest = 0.0f;
        for (int64_t i = 1; i < clip->samples(); ++i) {
            biggest = std::max(biggest, std::abs(clip->sample(i, 0) - clip->sample(i - 1, 0)));
        }
        const float seam = std::abs(clip->sample(0, 0) - clip->sample(clip->samples() - 1, 0));
        EXPECT_LE(seam, biggest);
    }
}

TEST(ArtSynth, NoteNames) {
    EXPECT_EQ(art::synth::noteNumber("A4"), 69);
    EXPECT_EQ(art::synth::noteNumber("C4"), 60);
    // A sharp adds a semitone and a flat takes one off: F3 is 53 and B2 is 47.
    EXPECT_EQ(art::synth::noteNumber("F#3"), 54);
    EXPECT_EQ(art::synth::noteNumber("Bb2"), 46);
    // -1 is the answer for text that names no pitch, be it a mark or an unknown letter.
    EXPECT_EQ(art::synth::noteNumber("-"), -1);
    EXPECT_EQ(art::synth::noteNumber("."), -1);
    EXPECT_EQ(art::synth::noteNumber("H4"), -1);
    EXPECT_NEAR(art::synth::noteFrequency(69), 440.0f, 1e-3f);
}

// The mixer's share of one core while the audio device plays 16 sources at 48 kHz.
// "core_percent" is CPU time per second of audio, in percent of one core.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_channel.h"
#include "engine/audio/tone.h"

namespace {

constexpr int kSources = 16;
constexpr int kBlock = 1024;  // frames per device callback

enum class Load { Unpitched, Pitched };

// The sources are built before the clock starts, so set-up is not measured. They all loop, so none
// runs out however many iterations the library chooses.
void mixSixteen(benchmark::State& state, Load load, bool sixteenBit) {
    // Declared before the channels that are built on it, so it is destroyed after them.
    bk::Mixer mixer;
    std::vector<std::unique_ptr<bk::MixerChannel>> sources;
    for (int i = 0; i < kSources; ++i) {
        auto& s = sources.emplace_back(std::make_unique<bk::MixerChannel>(mixer));
        // Pitched: clips at another rate and pitches off 1, so every frame is interpolated.
        const int rate = load == Load::Pitched ? 44100 : bk::Mixer::kDefaultSampleRate;
        s->setClip(bk::makeTone("tone", i % 2 ? bk::ToneShape::Sine : bk::ToneShape::Square,
                                220.0f + 20.0f * static_cast<float>(i), 2.0f, 0.05f, rate));
        s->setLoop(true);
        s->setVolume(0.8f);
        if (load == Load::Pitched) {
            // Pitches run from 0.90 to 1.05. The source at i = 10 comes out at about 1, but its
            // 44100 clip still differs from the mixer's rate.
            s->setPitch(0.9f + 0.01f * static_cast<float>(i));
        }
        s->play();
    }
    // Two samples for each frame, one for each stereo side.
    std::vector<float> out(2 * kBlock);
    std::vector<int16_t> out16(2 * kBlock);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (sixteenBit) {
            mixer.mix(out16.data(), kBlock);
            // Without this the compiler could drop work whose output is not read.
            benchmark::DoNotOptimize(out16.data());
        } else {
            mixer.mix(out.data(), kBlock);
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    // For example, 1000 iterations mix 1,024,000 frames, or about 21.3 s at 48 kHz; if they took
    // 0.32 s, the counter shows 1.5.
    const double audioSeconds =
        static_cast<double>(state.iterations()) * kBlock / bk::Mixer::kDefaultSampleRate;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    state.counters["core_percent"] = 100.0 * spent.count() / audioSeconds;
    state.SetItemsProcessed(state.iterations() * kBlock);
}

void BM_Mix16SourcesFloat(benchmark::State& s) {
    mixSixteen(s, Load::Unpitched, false);
}
void BM_Mix16SourcesPitchedFloat(benchmark::State& s) {
    mixSixteen(s, Load::Pitched, false);
}
// Differs from the pitched float run only in the output format, so comparing the two shows what
// 16-bit output costs.
void BM_Mix16SourcesPitchedS16(benchmark::State& s) {
    mixSixteen(s, Load::Pitched, true);
}

BENCHMARK(BM_Mix16SourcesFloat);
BENCHMARK(BM_Mix16SourcesPitchedFloat);
BENCHMARK(BM_Mix16SourcesPitchedS16);

}  // namespace

BENCHMARK_MAIN();

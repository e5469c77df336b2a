/*
 * Computes every sample of a tone from its index and hands the finished mono buffer to
 * AudioClip::create().
 */
#include "engine/audio/tone.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace bk {

std::shared_ptr<AudioClip> makeTone(std::string name, ToneShape shape, float frequencyHz,
                                    float seconds, float amplitude, int sampleRate) {
    const double rate = sampleRate > 0 ? sampleRate : Mixer::kDefaultSampleRate;
    const double length = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    const auto frames = static_cast<size_t>(std::llround(length * rate));
    std::vector<float> data(frames);
    // Cycles per frame: 12000 Hz at 48000 gives 0.25, so a square wave runs through phases 0,
    // 0.25, 0.5 and 0.75 as high, high, low, low. A non-finite frequency becomes 0, which makes a
    // sine silent.
    const double cycles = std::isfinite(frequencyHz) ? frequencyHz / rate : 0.0;
    for (size_t i = 0; i < frames; ++i) {
        // Phase in whole cycles, kept in [0, 1) so long tones do not lose precision.
        const double phase = std::fmod(static_cast<double>(i) * cycles, 1.0);
        const double wave = shape == ToneShape::Sine ? std::sin(2.0 * std::numbers::pi * phase)
                                                     : (phase < 0.5 ? 1.0 : -1.0);
        data[i] = static_cast<float>(amplitude * wave);
    }
    return AudioClip::create(std::move(name), 1, static_cast<int>(rate), std::move(data));
}

}  // namespace bk

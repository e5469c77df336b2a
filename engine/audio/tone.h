#pragma once
// Test tones: a sine or square wave of a given pitch and length as a mono clip.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace bk {

enum class ToneShape { Sine, Square };

// `amplitude` is the peak value; the length is rounded to whole frames.
std::shared_ptr<AudioClip> makeTone(std::string name, ToneShape shape, float frequencyHz,
                                    float seconds, float amplitude = 0.5f,
                                    int sampleRate = Mixer::kDefaultSampleRate);

}  // namespace bk

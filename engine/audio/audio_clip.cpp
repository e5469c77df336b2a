/*
 * Checks and stores decoded sound: create() rejects unsupported formats, trims the data to whole
 * frames and hands it over to a clip whose public interface is read-only.
 */
#include "engine/audio/audio_clip.h"

#include <string>

#include "engine/core/log.h"

namespace bk {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int channels, int frequency,
                                             std::vector<float> frames) {
    if ((channels != 1 && channels != 2) || frequency <= 0) {
        Log::error("AudioClip \"" + name + "\": unsupported format (" + std::to_string(channels) +
                   " channels, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    // A trailing partial frame cannot be played; drop it.
    frames.resize(frames.size() - frames.size() % static_cast<size_t>(channels));
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(frames)));
}

// The frame count must be taken before the vector is moved; members initialise in declaration
// order, so frameCount_ has to stay declared ahead of data_.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> frames)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frameCount_(static_cast<int64_t>(frames.size()) / channels),
      data_(std::move(frames)) {}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frameCount_) / frequency_);
}

}  // namespace bk

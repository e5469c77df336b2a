#pragma once
// A sound held in memory as PCM frames: 32-bit float, mono or stereo, interleaved.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bk {

class AudioClip {
  public:
    // `frames` holds channels x frame count values, interleaved. Channels must be 1 or 2 and
    // the rate positive; anything else is logged and gives null.
    static std::shared_ptr<AudioClip> create(std::string name, int channels, int frequency,
                                             std::vector<float> frames);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }     // frames per second
    int64_t samples() const { return frameCount_; }  // length in frames
    float length() const;                            // length in seconds
    const float* data() const { return data_.data(); }

    // One channel of one frame; a mono clip answers every channel with its only one.
    float sample(int64_t frame, int channel) const {
        return data_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }

    // Voices of the mixer that are reading this clip right now. Kept by the audio thread so
    // the game thread knows when the last reader let go (see Mixer).
    int voiceUses() const { return voiceUses_.load(std::memory_order_acquire); }

  private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> frames);
    friend class Mixer;

    std::string name_;
    int channels_;
    int frequency_;
    int64_t frameCount_;
    std::vector<float> data_;
    mutable std::atomic<int> voiceUses_{0};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace bk

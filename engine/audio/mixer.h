#pragma once
// The software mixer behind every audio source.
//
// Threads: the game thread owns the channels (MixerChannel / AudioSource) and talks to the mixer
// through a single-producer, single-consumer command queue. The consumer is whoever renders:
// the audio device's callback, or, when there is no device, the game loop through
// advanceWithoutDevice(). Rendering takes no lock and allocates nothing; the game thread reads
// positions and play states back from atomics the renderer publishes after every block.
//
// Output is interleaved stereo float at sampleRate(); the sum is clamped to [-1, 1] and the
// 16-bit form saturates instead of wrapping.

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace bk {

class Mixer {
  public:
    static constexpr int kOutputChannels = 2;
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr int kMaxChannels = 256;  // audio sources alive at once
    static constexpr int kMaxOneShots = 64;   // one-shot voices sounding at once
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    explicit Mixer(int sampleRate = kDefaultSampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The game's mixer, which the audio device plays. Lives for the whole process.
    static Mixer& main();

    int sampleRate() const { return sampleRate_; }

    // ---- Rendering (one consumer thread at a time) ----
    // Renders `frames` stereo frames into `out` (2 x frames values) and advances the clock.
    void mix(float* out, int frames);
    void mix(int16_t* out, int frames);
    // With no audio device, the game loop calls this every frame so that sources still move
    // on, end and start on schedule, and the clock keeps time. Ignored while a device plays.
    void advanceWithoutDevice(double seconds);
    // The audio backend says whether its callback is the renderer now. Set true before the
    // device starts and false only after it has stopped.
    void setDeviceActive(bool active) { deviceActive_.store(active, std::memory_order_release); }
    bool deviceActive() const { return deviceActive_.load(std::memory_order_acquire); }

    // ---- The audio clock: seconds (and frames) rendered so far ----
    double dspTime() const;
    int64_t dspSamples() const { return dspSamples_.load(std::memory_order_acquire); }

    // ---- The master bus and its exposed parameters ("MasterVolume" in decibels) ----
    // False for a parameter that is not exposed or a value that is not a number.
    bool setFloat(std::string_view name, float value);
    bool getFloat(std::string_view name, float& value) const;
    // 0 dB is unity, -80 dB and below silence, 10^(dB/20) in between (and up to +20 dB).
    static float decibelsToGain(float decibels);
    float masterGain() const { return masterGain_.load(std::memory_order_relaxed); }

    // One-shots that found no free voice (for diagnostics).
    int droppedOneShots() const { return droppedOneShots_.load(std::memory_order_relaxed); }
    // Plays (play, playScheduled, playOneShot) of sources beyond kMaxChannels, which got no
    // channel and stay silent (for diagnostics). Game thread.
    int droppedSources() const { return droppedSources_; }

  private:
    friend class MixerChannel;

    enum class Op : uint8_t {
        Reset,
        SetClip,
        SetLoop,
        SetVolume,
        SetPitch,
        Play,
        PlayScheduled,
        Stop,
        Pause,
        UnPause,
        Seek,
        OneShot,
    };
    struct Command {
        Op op = Op::Reset;
        int slot = -1;
        const AudioClip* clip = nullptr;
        double value = 0.0;
        int64_t frame = 0;
    };

    // Renderer-side state of a channel.
    struct Slot {
        const AudioClip* clip = nullptr;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        int64_t startAt = -1;   // output frame of a scheduled start, -1 when none is pending
        double position = 0.0;  // in clip frames
    };
    struct OneShotVoice {
        const AudioClip* clip = nullptr;
        int slot = -1;
        float scale = 1.0f;
        double position = 0.0;
    };
    // What the renderer publishes for the game thread after each block.
    struct Published {
        std::atomic<double> position{0.0};
        std::atomic<bool> playing{false};
    };

    // ---- game thread ----
    int acquireSlot();
    void releaseSlot(int slot);
    // Queues a command; returns its sequence number. `keep` stays alive until the renderer is
    // done with it.
    uint64_t push(const Command& command, const AudioClipPtr& keep = nullptr);
    uint64_t applied() const { return applied_.load(std::memory_order_acquire); }
    const Published& published(int slot) const { return published_[static_cast<size_t>(slot)]; }
    void collectClips();

    // ---- renderer ----
    void drainCommands();
    void apply(const Command& command);
    void render(float* out, int frames);
    void publish();
    void stopOneShots(int slot);
    static void retain(const AudioClip* clip);
    static void releaseUse(const AudioClip* clip);

    static constexpr uint64_t kQueueSize = 4096;

    const int sampleRate_;
    std::atomic<bool> deviceActive_{false};
    std::atomic<int64_t> dspSamples_{0};
    std::atomic<float> masterGain_{1.0f};
    std::atomic<int> droppedOneShots_{0};

    // Command queue: written by the game thread at head_, read by the renderer at tail_.
    std::vector<Command> queue_;  // kQueueSize entries, allocated once
    std::atomic<uint64_t> head_{0};
    std::atomic<uint64_t> tail_{0};
    std::atomic<uint64_t> applied_{0};  // commands applied and reflected in published_

    // Renderer-owned.
    std::array<Slot, kMaxChannels> slots_{};
    std::array<OneShotVoice, kMaxOneShots> oneShots_{};
    std::array<float, 2048> scratch_{};
    double carryFrames_ = 0.0;  // fractional frames of advanceWithoutDevice

    // Shared read-back.
    std::array<Published, kMaxChannels> published_{};

    // Game-thread bookkeeping.
    float masterDb_ = 0.0f;
    std::vector<int> freeSlots_;
    bool warnedFull_ = false;
    int droppedSources_ = 0;
    struct Hold {
        uint64_t seq;
        AudioClipPtr clip;
    };
    std::unordered_map<const AudioClip*, Hold> holds_;
};

}  // namespace bk

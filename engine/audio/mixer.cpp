/*
 * Mixes clip voices into stereo blocks on the rendering side while the game thread steers them
 * through a ring of commands. push() writes a command at head_; drainCommands() applies the
 * backlog, render() adds channel voices and then one-shots and clamps the sum, and publish()
 * copies positions and play states into atomics. Both mix() forms and advanceWithoutDevice()
 * drain, render and publish in that order. Commands carry raw clip pointers, so holds_ on the game
 * thread keeps a clip alive until its command is applied and no voice uses it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace bk {

static_assert(std::atomic<double>::is_always_lock_free,
              "the audio read-back needs lock-free doubles");
static_assert(std::atomic<float>::is_always_lock_free, "the master gain needs a lock-free float");

namespace {
constexpr std::string_view kMasterVolume = "MasterVolume";

// Adds `frames` frames of `clip` from `position` onwards, stepping `step` clip frames per output
// frame. Returns false when a clip that does not loop ran out (the position is then 0).
bool renderVoice(const AudioClip& clip, double& position, double step, bool loop, float gain,
                 float* out, int frames) {
    const int64_t length = clip.samples();
    if (length <= 0) {
        position = 0.0;
        return false;
    }
    // The negated test also catches NaN, which a plain position < 0 would let through to the
    // integer casts below.
    if (!(position >= 0.0) || position >= static_cast<double>(length)) {
        position = 0.0;  // a position the clip does not have (it changed underneath)
    }
    const float* data = clip.data();
    const int channels = clip.channels();
    const int right = channels - 1;  // a mono clip feeds both sides from its one channel

    // Unpitched playback at the clip's own rate lands on whole frames: copy them.
    if (step == 1.0 && position == std::floor(position)) {
        auto frame = static_cast<int64_t>(position);
        for (int i = 0; i < frames; ++i) {
            if (frame >= length) {
                if (!loop) {
                    position = 0.0;
                    return false;
                }
                frame = 0;
            }
            const float* f = data + frame * channels;
            out[2 * i] += gain * f[0];
            out[2 * i + 1] += gain * f[right];
            ++frame;
        }
        // A clip that ends exactly on the block edge is reported now instead of one block later:
        // 512 frames in a 512-frame block leave frame at 512, so the voice ends here or wraps to
        // 0.
        if (frame >= length) {
            if (!loop) {
                position = 0.0;
                return false;
            }
            frame = 0;
        }
        position = static_cast<double>(frame);
        return true;
    }

    // Otherwise interpolate linearly between neighbouring frames.
    const auto lengthD = static_cast<double>(length);
    for (int i = 0; i < frames; ++i) {
        auto index = static_cast<int64_t>(position);
        const auto frac = static_cast<float>(position - static_cast<double>(index));
        int64_t next = index + 1;
        if (next >= length) {
            // The last frame blends into frame 0 when looping, for a seamless wrap; otherwise it
            // blends with itself, so nothing past the data is read.
            next = loop ? 0 : index;
        }
        const float* a = data + index * channels;
        const float* b = data + next * channels;
        out[2 * i] += gain * (a[0] + frac * (b[0] - a[0]));
        out[2 * i + 1] += gain * (a[right] + frac * (b[right] - a[right]));
        position += step;
        if (position >= lengthD) {
            if (!loop) {
                position = 0.0;
                return false;
            }
            // The remainder keeps the fraction and copes with a step longer than the clip: with
            // 100 frames, 99.5 plus a step of 1.5 gives 101, which wraps to 1.
            position = std::fmod(position, lengthD);
        }
    }
    return true;
}

float saturate(float v) {
    if (v > 1.0f) {
        return 1.0f;
    }
    if (v < -1.0f) {
        return -1.0f;
    }
    return v == v ? v : 0.0f;  // a NaN from a broken clip becomes silence
}
}  // namespace

Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate), queue_(kQueueSize) {
    freeSlots_.reserve(kMaxChannels);
    for (int i = kMaxChannels - 1; i >= 0; --i) {
        freeSlots_.push_back(i);
    }
}

Mixer::~Mixer() = default;

Mixer& Mixer::main() {
    // Never destroyed: audio sources owned by static registries may outlive any static here.
    static Mixer* instance = new Mixer(kDefaultSampleRate);
    return *instance;
}

double Mixer::dspTime() const {
    return static_cast<double>(dspSamples()) / static_cast<double>(sampleRate_);
}

// ---- master bus ----

float Mixer::decibelsToGain(float decibels) {
    // The negated test sends NaN to silence as well. At -80 dB the result is exactly 0, not the
    // 0.0001 the formula would give; -20 dB gives 0.1, and anything above 20 dB stays at a gain of
    // 10.
    if (!(decibels > kSilenceDb)) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

bool Mixer::setFloat(std::string_view name, float value) {
    if (name != kMasterVolume || !std::isfinite(value)) {
        return false;
    }
    // Out-of-range values are clamped, not refused: -200 is stored and read back as -80. The
    // decibel value stays with the game thread; the renderer sees only the atomic gain.
    masterDb_ = std::clamp(value, kSilenceDb, kMaxDb);
    masterGain_.store(decibelsToGain(masterDb_), std::memory_order_relaxed);
    return true;
}

bool Mixer::getFloat(std::string_view name, float& value) const {
    if (name != kMasterVolume) {
        return false;
    }
    value = masterDb_;
    return true;
}

// ---- game thread ----

int Mixer::acquireSlot() {
    if (freeSlots_.empty()) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Log::error("Mixer: more than " + std::to_string(kMaxChannels) +
                       " audio sources; the extra ones stay silent");
        }
        return -1;
    }
    int slot = freeSlots_.back();
    freeSlots_.pop_back();
    push({Op::Reset, slot, nullptr, 0.0, 0});
    return slot;
}

void Mixer::releaseSlot(int slot) {
    if (slot < 0) {
        return;
    }
    // The Reset is queued before the slot becomes free again, so a next owner's commands always
    // follow it in the queue and cannot be wiped by it.
    push({Op::Reset, slot, nullptr, 0.0, 0});
    freeSlots_.push_back(slot);
}

// Head and tail only grow, so head - tail is the backlog and head + 1 doubles as the sequence
// number: the first command gets 1 and counts as done once applied_ reaches 1. On a full queue the
// call waits for room rather than dropping the command.
uint64_t Mixer::push(const Command& command, const AudioClipPtr& keep) {
    for (;;) {
        const uint64_t head = head_.load(std::memory_order_relaxed);
        const uint64_t tail = tail_.load(std::memory_order_acquire);
        if (head - tail < kQueueSize) {
            queue_[head % kQueueSize] = command;
            // The release store comes after the entry is written, so a renderer that sees the new
            // head also sees the full command.
            head_.store(head + 1, std::memory_order_release);
            if (keep) {
                // One hold per clip, moved forward to its latest command. The caller's own
                // reference covers the moment between the store above and this line.
                auto& hold = holds_[keep.get()];
                hold.seq = head + 1;
                hold.clip = keep;
            }
            collectClips();
            return head + 1;
        }
        if (!deviceActive()) {
            // Nobody else renders: this thread is the consumer and may apply the backlog itself.
            drainCommands();
            publish();
        } else {
            std::this_thread::yield();
        }
    }
}

// Drops holds whose last command has been applied and whose clip no voice uses. Both tests are
// needed: a queued command has not raised the use count yet, and an applied one may still be
// sounding. The last reference can go away here, on the game thread, so the renderer never has to
// free a clip.
void Mixer::collectClips() {
    const uint64_t done = applied();
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (done >= it->second.seq && it->second.clip->voiceUses() == 0) {
            it = holds_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- renderer ----

void Mixer::retain(const AudioClip* clip) {
    if (clip != nullptr) {
        clip->voiceUses_.fetch_add(1, std::memory_order_acq_rel);
    }
}

void Mixer::releaseUse(const AudioClip* clip) {
    if (clip != nullptr) {
        clip->voiceUses_.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void Mixer::drainCommands() {
    const uint64_t head = head_.load(std::memory_order_acquire);
    uint64_t tail = tail_.load(std::memory_order_relaxed);
    while (tail != head) {
        apply(queue_[tail % kQueueSize]);
        ++tail;
    }
    tail_.store(tail, std::memory_order_release);
}

void Mixer::stopOneShots(int slot) {
    for (auto& v : oneShots_) {
        if (v.clip != nullptr && v.slot == slot) {
            releaseUse(v.clip);
            v.clip = nullptr;
        }
    }
}

void Mixer::apply(const Command& c) {
    Slot& s = slots_[static_cast<size_t>(c.slot)];
    switch (c.op) {
        case Op::Reset:
            stopOneShots(c.slot);
            releaseUse(s.clip);
            s = Slot{};
            break;
        case Op::SetClip:
            // Setting the same clip again leaves playback alone; a different one rewinds and
            // cancels a pending start but keeps loop, volume and pitch. One-shots of the slot go
            // on.
            if (s.clip != c.clip) {
                releaseUse(s.clip);
                retain(c.clip);
                s.clip = c.clip;
                s.playing = false;
                s.startAt = -1;
                s.position = 0.0;
            }
            break;
        case Op::SetLoop:
            s.loop = c.value != 0.0;
            break;
        case Op::SetVolume:
            s.volume = static_cast<float>(c.value);
            break;
        case Op::SetPitch:
            s.pitch = static_cast<float>(c.value);
            break;
        case Op::Play:
            s.playing = true;
            s.paused = false;
            s.startAt = -1;
            break;
        case Op::PlayScheduled:
            s.playing = true;
            s.paused = false;
            s.startAt = c.frame;
            break;
        case Op::Stop:
            stopOneShots(c.slot);
            s.playing = false;
            s.paused = false;
            s.startAt = -1;
            s.position = 0.0;
            break;
        case Op::Pause:
            s.paused = true;
            break;
        case Op::UnPause:
            s.paused = false;
            break;
        case Op::Seek:
            s.position = c.value;
            break;
        case Op::OneShot: {
            auto free = std::find_if(oneShots_.begin(), oneShots_.end(),
                                     [](const OneShotVoice& v) { return v.clip == nullptr; });
            if (free == oneShots_.end()) {
                droppedOneShots_.fetch_add(1, std::memory_order_relaxed);
                break;
            }
            retain(c.clip);
            *free = OneShotVoice{c.clip, c.slot, static_cast<float>(c.value), 0.0};
            break;
        }
    }
}

void Mixer::render(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * kOutputChannels, 0.0f);
    const int64_t blockStart = dspSamples_.load(std::memory_order_relaxed);
    const auto rate = static_cast<double>(sampleRate_);

    for (auto& s : slots_) {
        if (!s.playing || s.paused || s.clip == nullptr) {
            continue;
        }
        int offset = 0;
        if (s.startAt >= 0) {
            if (s.startAt >= blockStart + frames) {
                continue;  // not due in this block
            }
            // The start is placed inside the block: with blockStart 1000 and 512 frames, startAt
            // 1200 leaves 200 frames silent and renders 312. A start already past gets offset 0,
            // and 1512 waits for the next block.
            offset = static_cast<int>(std::max<int64_t>(0, s.startAt - blockStart));
            s.startAt = -1;
        }
        if (!(s.pitch > 0.0f)) {
            continue;  // frozen: silent, the position is kept
        }
        const double step = s.pitch * s.clip->frequency() / rate;
        if (!renderVoice(*s.clip, s.position, step, s.loop, s.volume, out + 2 * offset,
                         frames - offset)) {
            s.playing = false;
        }
    }

    for (auto& v : oneShots_) {
        if (v.clip == nullptr) {
            continue;
        }
        // One-shots read pause, pitch and volume from their slot in each block, so later changes
        // reach voices already sounding.
        const Slot& s = slots_[static_cast<size_t>(v.slot)];
        if (s.paused || !(s.pitch > 0.0f)) {
            continue;
        }
        const double step = s.pitch * v.clip->frequency() / rate;
        if (!renderVoice(*v.clip, v.position, step, false, s.volume * v.scale, out, frames)) {
            releaseUse(v.clip);
            v.clip = nullptr;
        }
    }

    const float gain = masterGain_.load(std::memory_order_relaxed);
    for (ptrdiff_t i = 0, n = static_cast<ptrdiff_t>(frames) * kOutputChannels; i < n; ++i) {
        out[i] = saturate(out[i] * gain);
    }
    dspSamples_.store(blockStart + frames, std::memory_order_release);
}

void Mixer::publish() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        published_[i].position.store(slots_[i].position, std::memory_order_relaxed);
        published_[i].playing.store(slots_[i].playing, std::memory_order_relaxed);
    }
    // Stored last with release, after the states above: a reader that sees this count through
    // applied() also sees states at least that recent.
    applied_.store(tail_.load(std::memory_order_relaxed), std::memory_order_release);
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) {
        return;
    }
    drainCommands();
    render(out, frames);
    publish();
}

void Mixer::mix(int16_t* out, int frames) {
    if (frames <= 0) {
        return;
    }
    drainCommands();
    const int chunk = static_cast<int>(scratch_.size()) / kOutputChannels;
    // scratch_ holds 1024 stereo frames, so a request for 2500 is rendered as 1024, 1024 and 452.
    for (int done = 0; done < frames; done += chunk) {
        const int n = std::min(chunk, frames - done);
        render(scratch_.data(), n);
        int16_t* dst = out + static_cast<ptrdiff_t>(done) * kOutputChannels;
        for (int i = 0; i < n * kOutputChannels; ++i) {
            // Already within [-1, 1]: the product stays inside the 16-bit range.
            dst[i] = static_cast<int16_t>(std::lrint(scratch_[static_cast<size_t>(i)] * 32767.0f));
        }
    }
    publish();
}

void Mixer::advanceWithoutDevice(double seconds) {
    if (deviceActive() || !(seconds > 0.0) || !std::isfinite(seconds)) {
        return;
    }
    // The fraction is carried so the clock does not drift: 0.0101 s at 48000 Hz is 484.8 frames,
    // so 484 are rendered and 0.8 is added to the next call.
    carryFrames_ += seconds * static_cast<double>(sampleRate_);
    const auto whole = static_cast<int64_t>(carryFrames_);
    carryFrames_ -= static_cast<double>(whole);
    drainCommands();
    const int64_t chunk = static_cast<int64_t>(scratch_.size()) / kOutputChannels;
    for (int64_t done = 0; done < whole; done += chunk) {
        render(scratch_.data(), static_cast<int>(std::min(chunk, whole - done)));
    }
    publish();
}

}  // namespace bk

/*
 * Lets the game thread control one mixer slot and read it back without waiting for the renderer.
 * Setters change the local copy and queue the same change through send(), which records its
 * sequence number in lastSeq_; sync() replaces playing_ and position_ with the published values
 * only once the mixer has applied that number. A channel without a slot keeps its settings but
 * sends nothing.
 */
#include "engine/audio/mixer_channel.h"

#include <algorithm>
#include <cmath>

namespace bk {

MixerChannel::MixerChannel(Mixer& mixer) : mixer_(&mixer), slot_(mixer.acquireSlot()) {}

MixerChannel::MixerChannel(const MixerChannel& other) : MixerChannel(*other.mixer_) {
    setClip(other.clip_);
    setLoop(other.loop_);
    setVolume(other.volume_);
    setPitch(other.pitch_);
}

MixerChannel::~MixerChannel() {
    mixer_->releaseSlot(slot_);
}

// With lastSeq_ at 7 and 6 commands applied, the published state predates our last request, so the
// local values stand.
void MixerChannel::sync() const {
    if (slot_ >= 0 && mixer_->applied() >= lastSeq_) {
        const auto& p = mixer_->published(slot_);
        playing_ = p.playing.load(std::memory_order_relaxed);
        position_ = p.position.load(std::memory_order_relaxed);
    }
}

void MixerChannel::send(Mixer::Op op, double value, int64_t frame, const AudioClipPtr& clip) {
    if (slot_ < 0) {
        return;
    }
    lastSeq_ = mixer_->push({op, slot_, clip.get(), value, frame}, clip);
}

bool MixerChannel::canPlay() {
    if (slot_ >= 0) {
        return true;
    }
    ++mixer_->droppedSources_;
    return false;
}

void MixerChannel::setClip(AudioClipPtr clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = std::move(clip);
    playing_ = false;
    position_ = 0.0;
    // Passes clip_, since the parameter was emptied by the move above.
    send(Mixer::Op::SetClip, 0.0, 0, clip_);
}

void MixerChannel::setLoop(bool loop) {
    loop_ = loop;
    // Must come before send(): sending raises lastSeq_, and from then on the renderer's latest
    // position would be refused until it catches up.
    sync();
    send(Mixer::Op::SetLoop, loop ? 1.0 : 0.0);
}

void MixerChannel::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    sync();
    send(Mixer::Op::SetVolume, volume_);
}

void MixerChannel::setPitch(float pitch) {
    if (std::isnan(pitch)) {
        return;
    }
    pitch_ = std::max(pitch, 0.0f);
    sync();
    send(Mixer::Op::SetPitch, pitch_);
}

void MixerChannel::play() {
    if (!canPlay()) {
        return;
    }
    sync();
    playing_ = clip_ != nullptr;
    paused_ = false;
    send(Mixer::Op::Play);
}

void MixerChannel::playScheduled(double dspTime) {
    if (!canPlay()) {
        return;
    }
    sync();
    playing_ = clip_ != nullptr;
    paused_ = false;
    // Seconds on the mixer's clock become an output frame: 2.5 at 48000 Hz is frame 120000.
    // Negative and non-finite times become 0, which starts at once.
    const double frame =
        std::isfinite(dspTime) ? std::max(0.0, dspTime) * mixer_->sampleRate() : 0.0;
    send(Mixer::Op::PlayScheduled, 0.0, std::llround(frame));
}

void MixerChannel::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    send(Mixer::Op::Stop);
}

void MixerChannel::pause() {
    sync();
    paused_ = true;
    send(Mixer::Op::Pause);
}

void MixerChannel::unPause() {
    sync();
    if (!paused_) {
        return;
    }
    paused_ = false;
    send(Mixer::Op::UnPause);
}

bool MixerChannel::isPlaying() const {
    sync();
    return playing_ && !paused_;
}

float MixerChannel::time() const {
    if (!clip_) {
        return 0.0f;
    }
    sync();
    return static_cast<float>(position_ / clip_->frequency());
}

void MixerChannel::setTime(float seconds) {
    if (!clip_ || !std::isfinite(seconds)) {
        return;
    }
    // Nearest frame, so a position read as seconds and written back lands where it was.
    setTimeSamples(std::llround(static_cast<double>(std::max(seconds, 0.0f)) * clip_->frequency()));
}

int64_t MixerChannel::timeSamples() const {
    if (!clip_) {
        return 0;
    }
    sync();
    return static_cast<int64_t>(position_);
}

void MixerChannel::setTimeSamples(int64_t frame) {
    if (!clip_) {
        return;
    }
    sync();
    // With 100 frames, 500 becomes 99 and -5 becomes 0; an empty clip gives 0.
    position_ = static_cast<double>(
        std::clamp<int64_t>(frame, 0, std::max<int64_t>(0, clip_->samples() - 1)));
    send(Mixer::Op::Seek, position_);
}

void MixerChannel::playOneShot(AudioClipPtr clip, float volumeScale) {
    // canPlay() is tested last, so an unusable request is not counted as a dropped source.
    if (!clip || clip->samples() == 0 || !std::isfinite(volumeScale) || !canPlay()) {
        return;
    }
    sync();
    send(Mixer::Op::OneShot, std::max(volumeScale, 0.0f), 0, clip);
}

}  // namespace bk

#pragma once
// One channel of the mixer with the controls of an audio source: clip, loop, volume, pitch,
// play / stop / pause, position, scheduled start and one-shots. Game thread only.
//
// Reads answer at once with what the game asked for (play() then isPlaying() is true; a set
// time reads back as set) and follow the renderer once it has caught up.

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace bk {

class MixerChannel {
  public:
    MixerChannel() : MixerChannel(Mixer::main()) {}
    explicit MixerChannel(Mixer& mixer);
    // A copy takes the settings (mixer, clip, loop, volume, pitch), not the playback.
    MixerChannel(const MixerChannel& other);
    MixerChannel& operator=(const MixerChannel&) = delete;
    virtual ~MixerChannel();

    Mixer& mixer() const { return *mixer_; }

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops playback and rewinds.
    void setClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    // Playback speed: 1 normal, 0 freezes (silent, position kept); below 0 counts as 0.
    void setPitch(float pitch);

    // Starts from the current position (0 after stop or after the clip ran out); resumes
    // when paused.
    void play();
    // Starts at the given time of the mixer's clock, on exactly that output sample. A time
    // already past starts at once.
    void playScheduled(double dspTime);
    // Stops this source and its one-shots, rewinding to 0.
    void stop();
    // Holds this source and its one-shots where they are.
    void pause();
    void unPause();
    // Playing (or scheduled), and not paused. A source frozen by pitch 0 still plays; a source
    // that got no channel (beyond the mixer's limit) never does.
    bool isPlaying() const;

    // Position in seconds and in clip frames; a set position is clamped into the clip.
    float time() const;
    void setTime(float seconds);
    int64_t timeSamples() const;
    void setTimeSamples(int64_t frame);

    // Plays `clip` once over whatever else this source plays, at volume x `volumeScale`.
    // Follows this source's pitch, pause and stop.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  private:
    // Takes the renderer's view when it has applied everything we asked.
    void sync() const;
    void send(Mixer::Op op, double value = 0.0, int64_t frame = 0, const AudioClipPtr& clip = {});
    // False, and the refusal counted, when this source has no channel to play on.
    bool canPlay();

    Mixer* mixer_;
    int slot_ = -1;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool paused_ = false;
    // The latest known playback state: what we asked, or what the renderer reported since.
    mutable bool playing_ = false;
    mutable double position_ = 0.0;  // clip frames
    uint64_t lastSeq_ = 0;
};

}  // namespace bk

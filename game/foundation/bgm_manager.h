#pragma once
// The music manager, kept across scenes: two music channels that cross-fade into each other
// (each remembers where it stopped, so a piece can resume there) and a third channel for
// intros and jingles.

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The one music manager; the first copy stays and scene copies step aside.
class BGMManager : public bk::ComponentT<BGMManager> {
  public:
    // The manager, found by type on first use ("BGMManageris nothing" when there is none).
    static BGMManager* InstanceBGMManager();

    // [0] and [1] are the music channels, [2] the intro and jingle channel.
    std::vector<bk::Ref<bk::AudioSource>> _myAudioSources;
    // Which music channel plays now (0 or 1), and where each stopped, in seconds.
    int _isAudio1Playing = 0;
    std::array<float, 2> _audioLastTime = {0.0f, 0.0f};
    bk::Mixer* _myMixer = nullptr;  // the process's mixer; null means Mixer::main()

    void awake() override;

    // Cross-fades from the current channel to the other one playing `clip`.
    void PlayBGM(bk::AudioClipPtr clip, float fadeTime, bool reset);
    bk::Routine crossFadeBGM(bk::AudioClipPtr clip, float fadeTime, bool reset);
    // Plays `intro` once and starts the looping `main` on the intro's last sample.
    void StartBGMWithIntro(bk::AudioClipPtr intro, bk::AudioClipPtr main);
    // Stops the music, plays the jingle and ends after its length (callers wait on it).
    bk::Routine PlayJingle(bk::AudioClipPtr clip);
    void PauseBGM(bool pause);
    void SetMasterVolume(float decibels);

    // The mixer in use; a channel by index, null out of range; whether all three channels are set.
    bk::Mixer& mixer() const { return _myMixer != nullptr ? *_myMixer : bk::Mixer::main(); }
    bk::AudioSource* channel(int index) const;
    bool ready() const;

  private:
    static inline bk::Ref<BGMManager> _instanceBGMManager;
    friend struct BGMManagerReset;
};

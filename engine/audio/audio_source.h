#pragma once
// The audio source component: a mixer channel that lives on a game object. Stops when its
// component or object is switched off; a clone takes the settings, not the playback.

#include "engine/audio/mixer_channel.h"
#include "engine/core/component.h"

namespace bk {

class AudioSource final : public ComponentT<AudioSource>, public MixerChannel {
  public:
    AudioSource() = default;
    explicit AudioSource(Mixer& mixer) : MixerChannel(mixer) {}
    AudioSource(const AudioSource&) = default;

    void onDisable() override { stop(); }
};

}  // namespace bk

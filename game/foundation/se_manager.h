#pragma once
// The scene's effect player: plays clips by name on one audio source, overlapping.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The scene's effect player.
class SEManager : public bk::ComponentT<SEManager> {
  public:
    // Set by the scene builder: the clips it knows, and the source they play on.
    std::vector<bk::AudioClipPtr> _clipList;
    bk::Ref<bk::AudioSource> _audioSource;

    // Plays the first clip of that name once; an unknown name plays nothing.
    void playSoundEffect(const std::string& name);
    // The first clip of that name, or none.
    bk::AudioClipPtr getClip(const std::string& name) const;
};

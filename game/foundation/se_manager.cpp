/*
 * Finds a clip by exact, case-sensitive name with a linear search; a missing clip or audio source
 * makes the call silent.
 */
#include "game/foundation/se_manager.h"

void SEManager::playSoundEffect(const std::string& name) {
    bk::AudioClipPtr clip = getClip(name);
    if (clip && _audioSource) {
        _audioSource->playOneShot(clip);
    }
}

bk::AudioClipPtr SEManager::getClip(const std::string& name) const {
    for (const auto& clip : _clipList) {
        if (clip && clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

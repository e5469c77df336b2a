#include "game/scenes/sound_pause.h"

#include "engine/audio/audio_source.h"
#include "game/services/pellorks_system.h"

namespace scenes {

void addSoundPause(bk::GameObject& host, std::initializer_list<bk::GameObject*> owners) {
    auto* pause = host.addComponent<pellorks::SoundPauseComponents>();
    for (bk::GameObject* owner : owners) {
        if (owner == nullptr) {
            continue;
        }
        for (bk::AudioSource* source : owner->getComponents<bk::AudioSource>()) {
            pause->CAudiosources.emplace_back(source);
        }
    }
}

}  // namespace scenes

/*
 * Makes a scene's music object and gathers the audio sources that an advert has to silence.
 */
#include "game/scenes/sound_pause.h"

#include "engine/audio/audio_source.h"
#include "game/foundation/bgm_manager.h"
#include "game/services/pellorks_system.h"

namespace scenes {

bk::GameObject* buildMusicPlayer() {
    auto* music = bk::GameObject::create("BGMManager");
    // Inactive until complete, so that BGMManager wakes with its three sources present.
    music->setActive(false);
    for (int i = 0; i < 3; ++i) {
        music->addComponent<bk::AudioSource>();
    }
    music->addComponent<BGMManager>();
    music->setActive(true);
    return music;
}

void addSoundPause(bk::GameObject& host, std::initializer_list<bk::GameObject*> owners) {
    auto* pause = host.addComponent<pellorks::SoundPauseComponents>();
    for (bk::GameObject* owner : owners) {
        // A scene may pass null for an object it lacks; an owner named twice gets its sources
        // listed twice.
        if (owner == nullptr) {
            continue;
        }
        for (bk::AudioSource* source : owner->getComponents<bk::AudioSource>()) {
            pause->CAudiosources.emplace_back(source);
        }
    }
}

}  // namespace scenes

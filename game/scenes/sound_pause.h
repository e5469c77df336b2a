#pragma once
// The scenes' audio under an advert's pause: one SoundPauseComponents per scene, listing every
// audio source of the scene's sound objects, silences them while the advert side pauses the
// game and restores them after.

#include <initializer_list>

#include "engine/core/game_object.h"

namespace scenes {

// Adds a SoundPauseComponents to `host` listing the audio sources of `owners`, in order.
void addSoundPause(bk::GameObject& host, std::initializer_list<bk::GameObject*> owners);

}  // namespace scenes

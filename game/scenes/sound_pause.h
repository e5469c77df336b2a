#pragma once
// The scenes' audio: the music player each scene makes, and the pause under an advert: one
// SoundPauseComponents per scene, listing every audio source of the scene's sound objects,
// silences them while the advert side pauses the game and restores them after.

#include <initializer_list>

#include "engine/core/game_object.h"

namespace scenes {

// The scene's "BGMManager": three audio sources (the two music channels it cross-fades and the
// intro and jingle channel) and the music manager over them, woken once all are on.
bk::GameObject* buildMusicPlayer();

// Adds a SoundPauseComponents to `host` listing the audio sources of `owners`, in order.
void addSoundPause(bk::GameObject& host, std::initializer_list<bk::GameObject*> owners);

}  // namespace scenes

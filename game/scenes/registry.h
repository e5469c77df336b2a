#pragma once
// Every scene of the game, registered by name and build index.

#include <string>

#include "game/scenes/scene_options.h"

namespace scenes {

// Registers every scene with the scene manager, the debugging ones as `options` says.
void registerGameScenes(const SceneOptions& options);
// The scene the game opens first (the splash).
std::string firstSceneName();

}  // namespace scenes

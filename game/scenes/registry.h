#pragma once
// Every scene of the game, registered by name and build index.

#include <string>

namespace scenes {

struct SceneOptions {
    bool debug = false;  // debugging tools (free shop, item buttons)
};

void registerGameScenes(const SceneOptions& options);
// The scene the game opens first (the splash).
std::string firstSceneName();

}  // namespace scenes

#include "game/scenes/registry.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace scenes {

namespace {
constexpr const char* kSplash = "SplashScene";
}

void registerGameScenes(const SceneOptions& /*options*/) {
    // The splash comes first; the rest load by name.
    bk::SceneManager::registerScene(kSplash, 0,
                                    [](bk::Scene&) { bk::GameObject::create("Splash"); });
}

std::string firstSceneName() {
    return kSplash;
}

}  // namespace scenes

#include "game/scenes/registry.h"

#include "engine/core/scene.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/shop_test_scene.h"
#include "game/scenes/store_scenes.h"

namespace scenes {

namespace {
constexpr const char* kSplash = "SplashScene";
}

void registerGameScenes(const SceneOptions& options) {
    // Build indexes follow this order; the splash comes first, the rest load by name.
    bk::SceneManager::registerScene(kSplash, 0, buildSplashScene);
    bk::SceneManager::registerScene("MansionScene", 1, buildMansionScene);
    bk::SceneManager::registerScene("CreditScene", 2, buildCreditScene);
    registerShopTestScene(options);
    registerStoreTestScene();
    registerStoreDialog();
    if (options.debug) {
        bk::SceneManager::registerScene("IconSheetScene", 92, buildIconSheetScene);
    }
}

std::string firstSceneName() {
    return kSplash;
}

}  // namespace scenes

/*
 * Fills the scene manager with names and build indexes, and passes the debugging option to the
 * parts that vary with it. The progression switch is set before any scene is registered, so it
 * already holds when one is built.
 */
#include "game/scenes/registry.h"

#include "engine/core/scene.h"
#include "game/scenes/advert_scenes.h"
#include "game/scenes/dungeon_scene.h"
#include "game/scenes/dungeon_select_scene.h"
#include "game/scenes/progression_windows.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/shop_test_scene.h"
#include "game/scenes/store_scenes.h"

namespace scenes {

namespace {
constexpr const char* kSplash = "SplashScene";
}

void registerGameScenes(const SceneOptions& options) {
    setProgressionDebugTools(options.debug);
    // Build indexes follow this order; the splash comes first, the rest load by name.
    bk::SceneManager::registerScene(kSplash, 0, buildSplashScene);
    bk::SceneManager::registerScene("MansionScene", 1, buildMansionScene);
    bk::SceneManager::registerScene("CreditScene", 2, buildCreditScene);
    registerDungeonSelectScenes();
    registerDungeonScenes();
    registerShopTestScene(options);
    registerStoreTestScene();
    registerStoreDialog();
    registerAdvertTestScene();
    // Without debugging the name IconSheetScene stays unregistered, whereas the shop and store
    // test rooms are registered either way.
    if (options.debug) {
        bk::SceneManager::registerScene("IconSheetScene", 93, buildIconSheetScene);
    }
}

std::string firstSceneName() {
    return kSplash;
}

}  // namespace scenes

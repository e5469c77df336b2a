// The splash: the title card fades out while the game starts up and the mansion loads.

#include "game/art/sprites.h"
#include "game/foundation/init_data.h"
#include "game/foundation/init_game.h"
#include "game/scenes/art_preload.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/services/glue/push_ctrl.h"

namespace scenes {

void buildSplashScene(bk::Scene& /*scene*/) {
    art::registerSplashSprites();
    // The preferences are brought up to date first, before anything reads them.
    bk::GameObject::create("InitData")->addComponent<InitData>();
    bk::GameObject::create("FPSSetting")->addComponent<FPSSetting>();
    build::mainCamera(bk::Color::rgb8(72, 150, 230));

    auto* canvas = build::canvas("Canvas", 0);
    auto* splash = build::stretched(*canvas, "SplashImage")->addComponent<bk::Image>();
    splash->setSprite("splash");
    splash->raycastTarget = false;

    // Kept for the whole process: the hit-points-full notification when the player leaves.
    bk::GameObject::create("PushCtrl")->addComponent<PushCtrl>();

    // The art and sounds of every scene, made behind the splash a piece a frame.
    bk::GameObject::create("ArtPreloader")->addComponent<ArtPreloader>();

    auto* init = bk::GameObject::create("InitGame")->addComponent<InitGame>();
    init->splashScreen = splash;
}

}  // namespace scenes

/*
 * Composes the shared layout helpers into a hidden dialog and into the common base of camera,
 * event system and backdrop.
 */
#include "game/scenes/ui_build.h"

#include "game/art/paint.h"
#include "game/art/sprites.h"

namespace scenes::build {

bk::GameObject* dialog(bk::GameObject& canvas, const std::string& name, bk::Vec2 size,
                       bk::GameObject** panel) {
    bk::GameObject* root = shade(canvas, name, 0.4f);
    bk::Image* p = image(*root, "Panel", "shop_dialog", kCentre, {0.0f, 0.0f}, size);
    p->raycastTarget = true;
    *panel = &p->gameObject();
    // Hiding the shade hides the panel under it too, so a caller opens the dialog by activating
    // the returned root, not `panel`.
    root->setActive(false);
    return root;
}

bk::Image* hubBase(const std::string& backdropSprite) {
    art::registerUiSprites();
    art::registerHubSprites();
    mainCamera(art::palette::skyTop);
    eventSystem();
    auto* back = canvas("BackCanvas", -10);
    auto* backdrop = stretched(*back, "Backdrop")->addComponent<bk::Image>();
    backdrop->setSprite(backdropSprite);
    backdrop->raycastTarget = false;
    return backdrop;
}

}  // namespace scenes::build

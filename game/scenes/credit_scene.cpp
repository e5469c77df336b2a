// The credits: who made the game, and a button back to the mansion.

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/sprites.h"
#include "game/foundation/init_game.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"

namespace scenes {

// Sets up its own camera and event system before the canvas; without the latter the close button
// would get no clicks.
void buildCreditScene(bk::Scene& /*scene*/) {
    art::registerUiSprites();
    // The backdrop's sprite is named below, so the credit sprites are registered ahead of it.
    art::registerCreditSprites();
    build::mainCamera(art::palette::night);
    build::eventSystem();

    auto* canvas = build::canvas("Canvas", 0);
    auto* back = build::stretched(*canvas, "Backdrop")->addComponent<bk::Image>();
    back->setSprite("bg_credit");
    back->raycastTarget = false;

    // Anchor at the middle of the top edge, so negative y offsets lead down from the top of the
    // screen.
    const bk::Vec2 top = {0.5f, 1.0f};
    build::text(*canvas, "Title", "Brightkeep", 64, art::palette::gold,
                bk::TextAnchor::MiddleCenter, top, {0.0f, -220.0f}, {600.0f, 90.0f});
    build::text(*canvas, "Credits",
                "Game design and programming\nThe Brightkeep team\n\nMusic and sound\n"
                "Made by the game itself\n\nThank you for playing!",
                30, bk::Color::white(), bk::TextAnchor::UpperCenter, top, {0.0f, -520.0f},
                {600.0f, 420.0f});

    // Anchored to the top right corner: an 80 wide square centred 70 inwards leaves a margin of 70
    // - 40 = 30.
    auto* close =
        build::rect(*canvas, "CloseButton", {1.0f, 1.0f}, {-70.0f, -70.0f}, {80.0f, 80.0f});
    close->addComponent<bk::Image>()->setSprite("ui_button_close");
    auto* button = close->addComponent<bk::Button>();
    auto* closer = close->addComponent<CreditCloseButton>();
    button->onClick.bindMessage(closer, "clickCloseButton");
}

}  // namespace scenes

#pragma once
// The layout helpers the scene builders share (reference units, 640 x 1136): those of
// game/foundation/ui_build.h under the scenes' own short names, and the hub's common base.

#include <string>

#include "engine/ui/graphic.h"
#include "game/art/paint.h"
#include "game/foundation/ui_build.h"

namespace scenes::build {

// The shared layout helpers (game/foundation/ui_build.h), by the names the scenes call.
using ui_build::button;
using ui_build::canvas;
using ui_build::eventSystem;
using ui_build::image;
using ui_build::kCentre;
using ui_build::mainCamera;
using ui_build::rect;
using ui_build::shade;
using ui_build::stretched;
using ui_build::switcher;
using ui_build::text;
using ui_build::tr;

// A dialog hidden until opened: a shade over `canvas` that keeps taps from what lies below and a
// "Panel" of `size` in its middle that takes them (given in `panel`); gives the shade.
bk::GameObject* dialog(bk::GameObject& canvas, const std::string& name, bk::Vec2 size,
                       bk::GameObject** panel);
// A test room's menu on a canvas of its own: a panel named `name` with `title` across its top
// and a `Menu` component on it (added before the panel's picture); gives the component.
template <class Menu>
Menu* testMenu(const std::string& name, const std::string& title) {
    auto* menuCanvas = canvas("MenuCanvas", 0);
    auto* menu = rect(*menuCanvas, name, kCentre, {0.0f, -80.0f}, {600.0f, 700.0f});
    auto* state = menu->addComponent<Menu>();
    auto* plate = menu->addComponent<bk::Image>();
    plate->setSprite("ui_panel");
    plate->raycastTarget = false;
    text(*menu, "Title", title, 36, art::palette::woodDark, bk::TextAnchor::MiddleCenter, kCentre,
         {0.0f, 280.0f}, {400.0f, 50.0f});
    return state;
}
// The camera, event system and backdrop that the hub and the shop test scene share; gives the
// backdrop (stretched over the screen).
bk::Image* hubBase(const std::string& backdrop = "bg_mansion");

}  // namespace scenes::build

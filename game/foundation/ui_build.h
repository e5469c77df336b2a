#pragma once
// Helpers that lay out widgets on a canvas (reference units, 640 x 1136), shared by the scene
// builders and the shop windows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world/render.h"
#include "game/foundation/ui_components.h"

namespace ui_build {

// The middle of a parent: the anchor most widgets of a window hang from.
inline constexpr bk::Vec2 kCentre = {0.5f, 0.5f};

// The text of `key` in the player's language, or `fallback` when the tables lack it.
std::string tr(std::string_view key, std::string_view fallback);

// A switch on `on`: told "changeVisible", it shows `show` and hides `hide`.
VisibleGameObject* switcher(bk::GameObject& on, std::vector<bk::GameObject*> show,
                            std::vector<bk::GameObject*> hide);
// The same switch on a button's object, thrown by the button's click.
VisibleGameObject* switcher(bk::Button* b, std::vector<bk::GameObject*> show,
                            std::vector<bk::GameObject*> hide);

// A root object with a canvas filling the screen.
bk::GameObject* canvas(const std::string& name, int sortingOrder, bk::Transform* parent = nullptr);
// A child rectangle anchored at `anchor` (0..1 of the parent), placed at `pos` from it.
bk::GameObject* rect(bk::GameObject& parent, const std::string& name, bk::Vec2 anchor, bk::Vec2 pos,
                     bk::Vec2 size);
// A rectangle stretched over its parent.
bk::GameObject* stretched(bk::GameObject& parent, const std::string& name);
// A black shade of `alpha` stretched over `parent` that keeps taps from what lies below.
bk::GameObject* shade(bk::GameObject& parent, const std::string& name, float alpha);
// A child image of `sprite` (none when it is empty), placed as rect() places it; it takes no
// taps.
bk::Image* image(bk::GameObject& parent, const std::string& name, const std::string& sprite,
                 bk::Vec2 anchor, bk::Vec2 pos, bk::Vec2 size);
// A child text, placed as rect() places it: one line that takes no taps.
bk::Text* text(bk::GameObject& parent, const std::string& name, const std::string& value,
               int fontSize, bk::Color color, bk::TextAnchor alignment, bk::Vec2 anchor,
               bk::Vec2 pos, bk::Vec2 size);
// An image that takes taps, with a button on it and, when `label` is given, a white caption
// named "Label" over it.
bk::Button* button(bk::GameObject& parent, const std::string& name, const std::string& sprite,
                   bk::Vec2 anchor, bk::Vec2 pos, bk::Vec2 size, const std::string& label = "",
                   int fontSize = 30);
// A main camera (tagged "MainCamera") with the aspect fitter.
bk::GameObject* mainCamera(bk::Color background);
// The event system that routes taps and drags to the canvases.
bk::GameObject* eventSystem();

}  // namespace ui_build

/*
 * Grows small object trees for the interface tests: a root with a Canvas, then rectangles, images
 * and buttons below it, where each richer builder calls the plainer one before it. Parents must
 * exist first, since a child is created under its parent's transform. Size and position are set
 * through the rectangle, so positions are anchored positions, not world places.
 */
#pragma once
// Small builders for user-interface tests.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace uitest {

inline bk::GameObject* canvas(const std::string& name = "Canvas", int order = 0) {
    auto* g = bk::GameObject::create(name);
    g->addComponent<bk::Canvas>()->sortingOrder = order;
    return g;
}

inline bk::GameObject* rect(const std::string& name, bk::GameObject* parent, bk::Vec2 pos,
                            bk::Vec2 size) {
    auto* g = bk::GameObject::create(name, &parent->transform());
    auto& rt = bk::rectOf(*g);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return g;
}

inline bk::GameObject* image(const std::string& name, bk::GameObject* parent, bk::Vec2 pos,
                             bk::Vec2 size) {
    auto* g = rect(name, parent, pos, size);
    g->addComponent<bk::Image>();
    return g;
}

// A button with an image; `clicks` counts its clicks.
inline bk::Button* button(const std::string& name, bk::GameObject* parent, bk::Vec2 pos,
                          bk::Vec2 size, int* clicks) {
    auto* g = image(name, parent, pos, size);
    auto* b = g->addComponent<bk::Button>();
    if (clicks != nullptr) {
        // The listener keeps the pointer itself, so the counter must outlive the last click; with
        // a null pointer no listener is added.
        b->onClick.addListener([clicks] { ++*clicks; });
    }
    return b;
}

}  // namespace uitest

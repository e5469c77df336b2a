/*
 * Sizes and places each root canvas from the current screen and lists those canvases in drawing
 * order. Waking a canvas installs the UI hooks and fits it at once; later fits recompute
 * everything from the screen size, so a resize needs no stored state. A nested canvas is left
 * where its parent puts it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/world/fast_cast.h"
#include "engine/world/screen.h"

namespace bk {

void Canvas::awake() {
    Ui::install();
    fitToScreen();
}

float Canvas::screenScale() {
    return std::min(static_cast<float>(Screen::width()) / 640.0f,
                    static_cast<float>(Screen::height()) / 1136.0f);
}

// The smaller ratio wins, so the whole reference area fits on screen. A reference side of zero or
// less falls back to its default on that axis alone. With the defaults, a 1280 x 1704 screen gives
// min(2, 1.5) = 1.5.
float Canvas::scaleFactor() const {
    float rw = referenceResolution.x > 0.0f ? referenceResolution.x : 640.0f;
    float rh = referenceResolution.y > 0.0f ? referenceResolution.y : 1136.0f;
    return std::min(static_cast<float>(Screen::width()) / rw,
                    static_cast<float>(Screen::height()) / rh);
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
        if (findComponent<Canvas>(p->gameObject()) != nullptr) {
            return false;
        }
    }
    return true;
}

void Canvas::fitToScreen() {
    RectTransform& rt = rectOf(gameObject());
    if (!isRootCanvas()) {
        return;
    }
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    Transform& t = transform();
    t.localScale = {s, s, 1.0f};
    t.localRotation = 0.0f;
    if (t.parent() == nullptr) {
        t.localPosition = {w * 0.5f, h * 0.5f, t.localPosition.z};
    } else {
        t.setPosition({w * 0.5f, h * 0.5f, 0.0f});
    }
    if (rt.anchorMin() != Vec2{0.5f, 0.5f} || rt.anchorMax() != Vec2{0.5f, 0.5f}) {
        rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    if (rt.pivot() != Vec2{0.5f, 0.5f}) {
        rt.setPivot({0.5f, 0.5f});
    }
    // Dividing by the scale makes the scaled rectangle cover the screen: at 1280 x 1704 and scale
    // 1.5 it is about 853.3 x 1136 units. A zero scale gives an empty size instead of a division
    // by zero.
    Vec2 size = {s > 0.0f ? w / s : 0.0f, s > 0.0f ? h / s : 0.0f};
    if (rt.sizeDelta() != size) {
        rt.setSizeDelta(size);
    }
    // The transform placement above is the truth for a canvas.
    Vec3 keep = t.localPosition;
    rt.sync();
    t.localPosition = keep;
    rt.sync();
}

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : instances()) {
        if (!c->destroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) {
            out.push_back(c);
        }
    }
    // std::sort is not stable, so equal sorting orders need the creation order to keep a fixed
    // sequence.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

}  // namespace bk

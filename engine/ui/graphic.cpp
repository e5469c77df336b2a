/*
 * Turns the rectangle, transform and colour of images and texts into DrawList commands. An image
 * picks its sprite by the state of a Button on the same object, cuts its rectangle and texture
 * area to the filled share, and then converts the result to world space. Text passes its world
 * bounds and a font size scaled to pixels.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace bk {

RectTransform& Graphic::rectTransform() const {
    return rectOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

void Image::setNativeSize() {
    SpritePtr s = activeSprite();
    if (!s) {
        return;
    }
    rectTransform().setSize({static_cast<float>(s->width), static_cast<float>(s->height)});
}

SpritePtr Image::activeSprite() const {
    if (auto* b = getComponent<Button>()) {
        if (!b->isInteractable() && b->disabledSprite()) {
            return b->disabledSprite();
        }
    }
    return sprite;
}

void Image::drawGraphic(DrawList& list) const {
    Color c = color;
    const Selectable* sel = getComponent<Selectable>();
    SpritePtr s = activeSprite();
    // The tint applies only when the sprite was not swapped, so a button with its own disabled
    // sprite is not dimmed as well.
    if (sel != nullptr && !sel->isInteractable() && s == sprite) {
        Color t = sel->disabledTint;
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    if (c.a <= 0.0f) {
        return;
    }
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    Rect uv = {0.0f, 0.0f, 1.0f, 1.0f};
    if (type == Type::Filled) {
        float f = clamp01(fillAmount);
        if (f <= 0.0f) {
            return;
        }
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == 0) {
                r.width *= f;
                uv = {0.0f, 0.0f, f, 1.0f};
            } else {
                // Filling from the right moves the left edge: width 200 at f = 0.25 shifts x by
                // 150, leaves 50, and reads the texture from u = 0.75.
                r.x += r.width * (1.0f - f);
                r.width *= f;
                uv = {1.0f - f, 0.0f, f, 1.0f};
            }
        } else {
            if (fillOrigin == 0) {
                r.height *= f;
                // Here v runs downward while the rectangle's y runs upward, so the bottom quarter
                // (f = 0.25) starts at v = 0.75.
                uv = {0.0f, 1.0f - f, 1.0f, f};
            } else {
                r.y += r.height * (1.0f - f);
                r.height *= f;
                uv = {0.0f, 0.0f, 1.0f, f};
            }
        }
    }
    const Transform& t = transform();
    // Taken after the fill cut, so a partly filled image is centred on its visible part, also when
    // rotated or scaled.
    Vec2 center = t.transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    Vec3 scale = t.lossyScale();
    list.quad(s, center, {r.width * scale.x, r.height * scale.y}, t.rotation(), c, uv);
}

void Text::drawGraphic(DrawList& list) const {
    if (text_.empty() || color.a <= 0.0f) {
        return;
    }
    RectTransform& rt = rectTransform();
    Rect box = rt.worldBounds();
    float sy = std::fabs(transform().lossyScale().y);
    // Size 14 at scale 1.5 becomes 21 pixels; at scale 0.03 it rounds to 0 and nothing is drawn.
    int px = static_cast<int>(std::lround(static_cast<float>(fontSize) * sy));
    if (px <= 0) {
        return;
    }
    list.text(text_, box, px, color, alignment, wrap, lineSpacing);
}

}  // namespace bk

/*
 * Works out a sprite's size, centre and bounds in world units from its pixels and transform, with
 * worldSize feeding the other two.
 */
#include "engine/world/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace bk {

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) {
        return {};
    }
    Vec3 s = transform().lossyScale();
    // A scale of zero or less falls back to 100, avoiding a division by zero.
    float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
    return {static_cast<float>(sprite->width) / ppu * s.x,
            static_cast<float>(sprite->height) / ppu * s.y};
}

Vec2 SpriteRenderer::worldCenter() const {
    Vec3 p = transform().position();
    if (!sprite) {
        return {p.x, p.y};
    }
    Vec2 size = worldSize();
    // The signed size moves the centre to the other side of the pivot when mirrored. Pivot (0, 0),
    // size 2 x 1 gives (1, 0.5), which a 90 degree turn makes (-0.5, 1).
    Vec2 off = {(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
    float r = transform().rotation() * 3.14159265358979f / 180.0f;
    float c = std::cos(r);
    float s = std::sin(r);
    return {p.x + off.x * c - off.y * s, p.y + off.x * s + off.y * c};
}

Rect SpriteRenderer::worldBounds() const {
    Vec2 c = worldCenter();
    Vec2 size = worldSize();
    float w = std::fabs(size.x);
    float h = std::fabs(size.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace bk

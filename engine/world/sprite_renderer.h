#pragma once
// A sprite in the world, placed by its transform at the sprite's pivot. Size is the sprite's
// pixels over its pixels-per-unit times the transform's scale; a negative scale mirrors it.
// Higher sorting orders draw on top.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/world/sprite.h"

namespace bk {

class SpriteRenderer : public ComponentT<SpriteRenderer> {
  public:
    SpritePtr sprite;
    Color color = Color::white();
    int sortingOrder = 0;

    void setSprite(const std::string& name) { sprite = Sprites::get(name); }
    // Size in world units (scale applied, sign kept).
    Vec2 worldSize() const;
    // Axis-aligned bounds in world units (x, y lower-left).
    Rect worldBounds() const;
    // Centre of the drawn sprite in world units (the pivot is at the transform's position).
    Vec2 worldCenter() const;
};

}  // namespace bk

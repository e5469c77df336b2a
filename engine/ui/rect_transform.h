#pragma once
// The rectangle of a user-interface object, laid out against its parent's rectangle.
//
// The object's Transform stays the authority for placement (local position, scale, rotation,
// sibling order); the anchored position is the local position measured from the anchor
// reference point. Writing either keeps the two consistent: game code may move a widget through
// its transform's local position, and a widget anchored to an edge follows that edge when the
// screen (and so the canvas) changes size.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace bk {

class RectTransform : public ComponentT<RectTransform> {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    // Stretch to the parent's rectangle (anchors 0..1, no size delta, centred).
    void stretchToParent();

    // The rectangle's size, and the rectangle relative to the pivot, in local units.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Sets the size (the size delta is chosen to give it under the current anchors).
    void setSize(Vec2 size);
    void setWidth(float w) { setSize({w, size().y}); }
    void setHeight(float h) { setSize({size().x, h}); }
    Rect rect() const;

    // World placement (screen pixels for objects on a screen-space canvas).
    Vec2 worldCenter() const;
    // The axis-aligned bounds of the four corners in world units.
    Rect worldBounds() const;
    bool containsWorldPoint(Vec2 p) const;

    // Sibling order is the transform's.
    int siblingIndex() const { return transform().siblingIndex(); }
    void setSiblingIndex(int i) { transform().setSiblingIndex(i); }

    // Brings the local position and the anchored position into agreement (the layout pass
    // calls this each frame, top-down).
    void sync() const;

  private:
    Vec2 anchorRef() const;
    Vec2 parentSize() const;
    void apply();

    Vec2 anchorMin_ = {0.5f, 0.5f};
    Vec2 anchorMax_ = {0.5f, 0.5f};
    Vec2 pivot_ = {0.5f, 0.5f};
    Vec2 sizeDelta_ = {100.0f, 100.0f};
    mutable Vec2 anchored_ = {};
    mutable Vec2 written_ = {};
    mutable bool hasWritten_ = false;
    mutable const Transform* writtenParent_ = nullptr;
};

// The object's rectangle, added when it has none.
RectTransform& rectOf(GameObject& object);

}  // namespace bk

/*
 * Derives rectangles from anchors, pivot and size delta, and keeps the anchored position and the
 * Transform's local position in step. Sizes are computed on demand by climbing through the
 * parents. written_ remembers the last position stored here, which lets sync tell an outside move
 * from a change in the parent's rectangle. Setters therefore sync first, change their field, and
 * then apply.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/world/fast_cast.h"

namespace bk {

RectTransform& rectOf(GameObject& object) {
    if (auto* rt = findComponent<RectTransform>(object)) {
        return *rt;
    }
    return *object.addComponent<RectTransform>();
}

Vec2 RectTransform::parentSize() const {
    Transform* p = transform().parent();
    if (p == nullptr) {
        return {0.0f, 0.0f};
    }
    if (auto* prt = findComponent<RectTransform>(p->gameObject())) {
        return prt->size();
    }
    return {0.0f, 0.0f};
}

Vec2 RectTransform::size() const {
    Vec2 ps = parentSize();
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's local units from which anchored_ is measured. For a parent 400 wide
// with pivot 0.5, anchors 0 to 1 and own pivot 0.25, x is -200 + 0.25 * 400 = -100.
Vec2 RectTransform::anchorRef() const {
    Transform* p = transform().parent();
    if (p == nullptr) {
        return {0.0f, 0.0f};
    }
    auto* prt = findComponent<RectTransform>(p->gameObject());
    if (prt == nullptr) {
        return {0.0f, 0.0f};
    }
    Rect pr = prt->rect();
    float ax = lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {pr.x + ax * pr.width, pr.y + ay * pr.height};
}

void RectTransform::sync() const {
    Transform& t = transform();
    Vec2 ref = anchorRef();
    Vec2 local = {t.localPosition.x, t.localPosition.y};
    // Exact comparison works because written_ holds the very values stored. If nothing moved the
    // object, anchored_ is kept and the position follows the reference: with anchored_ 20, a
    // reference going from 100 to 150 moves it from 120 to 170.
    if (!hasWritten_ || local != written_ || writtenParent_ != t.parent()) {
        // Moved through the transform (or re-parented): that placement wins.
        anchored_ = local - ref;
    }
    Vec2 target = ref + anchored_;
    t.localPosition.x = target.x;
    t.localPosition.y = target.y;
    written_ = target;
    hasWritten_ = true;
    writtenParent_ = t.parent();
}

// Overwrites the local position without looking at it, so an outside move not yet taken in by sync
// would be lost.
void RectTransform::apply() {
    Transform& t = transform();
    Vec2 target = anchorRef() + anchored_;
    t.localPosition.x = target.x;
    t.localPosition.y = target.y;
    written_ = target;
    hasWritten_ = true;
    writtenParent_ = t.parent();
}

Vec2 RectTransform::anchoredPosition() const {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    sync();
    anchored_ = v;
    apply();
}

void RectTransform::setAnchorMin(Vec2 v) {
    sync();
    // anchored_ keeps its value, so the object moves along with its reference point.
    anchorMin_ = v;
    apply();
}

void RectTransform::setAnchorMax(Vec2 v) {
    sync();
    anchorMax_ = v;
    apply();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    sync();
    anchorMin_ = min;
    anchorMax_ = max;
    apply();
}

void RectTransform::setPivot(Vec2 v) {
    sync();
    pivot_ = v;
    apply();
}

void RectTransform::setSizeDelta(Vec2 v) {
    sync();
    sizeDelta_ = v;
    apply();
}

void RectTransform::setSize(Vec2 s) {
    Vec2 ps = parentSize();
    // The inverse of size(): under a parent 400 wide with anchors 0 to 1, asking for 300 stores a
    // delta of -100.
    setSizeDelta(
        {s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::stretchToParent() {
    sync();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {0.0f, 0.0f};
    pivot_ = {0.5f, 0.5f};
    anchored_ = {0.0f, 0.0f};
    apply();
}

Vec2 RectTransform::worldCenter() const {
    Rect r = rect();
    return transform().transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

Rect RectTransform::worldBounds() const {
    Rect r = rect();
    Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    // The start values are inverted so the first corner replaces them. All four corners count,
    // since under rotation any of them can be the outermost.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 w = transform().transformPoint(c);
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::containsWorldPoint(Vec2 p) const {
    Vec3 s = transform().lossyScale();
    // A zero scale flattens the rectangle and cannot be inverted, so it contains no point.
    if (s.x == 0.0f || s.y == 0.0f) {
        return false;
    }
    Vec2 local = transform().inverseTransformPoint(p);
    Rect r = rect();
    // Mirrored rectangles (negative size) still contain their inside.
    float x0 = std::min(r.x, r.x + r.width);
    float x1 = std::max(r.x, r.x + r.width);
    float y0 = std::min(r.y, r.y + r.height);
    float y1 = std::max(r.y, r.y + r.height);
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

}  // namespace bk

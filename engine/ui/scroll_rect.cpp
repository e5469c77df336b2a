/*
 * Scrolls a content rectangle inside a viewport by moving the content's transform. Positions are
 * compared in the viewport's local units: contentBounds and viewRect feed both the normalised
 * position and the clamping, and moveContent turns a viewport-space offset back into a world move.
 * The normalised accessors and lateUpdate run the layout of the whole tree first, since bounds are
 * only meaningful once rectangles have settled. A drag goes through beginDrag, drag and endDrag;
 * lateUpdate clamps outside a drag and reports changes.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_frame.h"

namespace bk {

RectTransform* ScrollRect::viewRt() const {
    if (RectTransform* v = viewport.get()) {
        return v;
    }
    return &rectOf(gameObject());
}

void ScrollRect::remapRefs(const RefRemap& remap) {
    remap(content);
    remap(viewport);
    onValueChanged.remapRefs(remap);
}

Rect ScrollRect::viewRect() const {
    return viewRt()->rect();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRt();
    if (c == nullptr) {
        return {};
    }
    Rect r = c->rect();
    // All four corners are converted, not just two, because rotation or scale between content and
    // viewport can make any corner the extreme one.
    Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : corners) {
        Vec2 q = v->transform().inverseTransformPoint(c->transform().transformPoint(p));
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    Rect b = {x0, y0, x1 - x0, y1 - y0};
    // A content smaller than the view cannot scroll: widen it about its pivot.
    Rect view = viewRect();
    Vec2 pivot = c->pivot();
    float ex = view.width - b.width;
    if (ex > 0.0f) {
        // Shifting the centre by the pivot's offset keeps the pivot side fixed. In the vertical
        // case below, a height of 40 in a view of 100 with pivot.y 1 gives ey = 60, so the centre
        // drops by 30 and the top edge stays put.
        float cx = b.x + b.width * 0.5f - ex * (pivot.x - 0.5f);
        b.width = view.width;
        b.x = cx - b.width * 0.5f;
    }
    float ey = view.height - b.height;
    if (ey > 0.0f) {
        float cy = b.y + b.height * 0.5f - ey * (pivot.y - 0.5f);
        b.height = view.height;
        b.y = cy - b.height * 0.5f;
    }
    return b;
}

float ScrollRect::normalized(int axis) const {
    Ui::layoutTreeOf(gameObject());
    Rect b = contentBounds();
    Rect v = viewRect();
    float bMin = axis == 0 ? b.x : b.y;
    float bSize = axis == 0 ? b.width : b.height;
    float vMin = axis == 0 ? v.x : v.y;
    float vSize = axis == 0 ? v.width : v.height;
    // With nothing hidden the division below would be by zero or near it, so the result is just
    // one end or the other.
    if (bSize <= vSize || std::fabs(bSize - vSize) < 1e-4f) {
        return vMin > bMin ? 1.0f : 0.0f;
    }
    return (vMin - bMin) / (bSize - vSize);
}

void ScrollRect::setNormalized(int axis, float value) {
    if (content.get() == nullptr) {
        return;
    }
    Ui::layoutTreeOf(gameObject());
    Rect b = contentBounds();
    Rect v = viewRect();
    float bMin = axis == 0 ? b.x : b.y;
    float bSize = axis == 0 ? b.width : b.height;
    float vMin = axis == 0 ? v.x : v.y;
    float vSize = axis == 0 ? v.width : v.height;
    float hidden = bSize - vSize;
    // Inverse of normalized(). With a view from 0 to 100 and content 300 tall, 200 is hidden, so a
    // value of 0.25 puts the content's lower edge at -50.
    float targetMin = vMin - value * hidden;
    float delta = targetMin - bMin;
    if (std::fabs(delta) > 0.01f) {
        moveContent(axis == 0 ? Vec2{delta, 0.0f} : Vec2{0.0f, delta});
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    return normalized(1);
}
void ScrollRect::setVerticalNormalizedPosition(float value) {
    setNormalized(1, value);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return normalized(0);
}
void ScrollRect::setHorizontalNormalizedPosition(float value) {
    setNormalized(0, value);
}

void ScrollRect::moveContent(Vec2 viewDelta) {
    RectTransform* c = content.get();
    if (c == nullptr) {
        return;
    }
    const Transform& vt = viewRt()->transform();
    // Transforming the origin as well and subtracting it leaves a pure displacement, with the
    // viewport's scale and rotation applied but not its position.
    Vec2 w0 = vt.transformPoint({0.0f, 0.0f});
    Vec2 w1 = vt.transformPoint(viewDelta);
    Vec3 pos = c->transform().position();
    c->transform().setPosition({pos.x + w1.x - w0.x, pos.y + w1.y - w0.y, pos.z});
    // The transform was written directly, so the anchored position has to be brought into
    // agreement.
    c->sync();
}

Vec2 ScrollRect::clampOffset() const {
    Rect b = contentBounds();
    Rect v = viewRect();
    Vec2 off = {};
    auto axis = [](float bMin, float bMax, float vMin, float vMax) {
        // Content must cover the view, so a gap at either edge gives the offset that closes it.
        // For a view 0..100 and content -250..50, maxOffset is 50 and the content moves up by 50.
        // The small tolerances stop rounding noise from causing moves.
        float minOffset = vMin - bMin;
        float maxOffset = vMax - bMax;
        if (minOffset < -0.001f) {
            return minOffset;
        }
        if (maxOffset > 0.001f) {
            return maxOffset;
        }
        return 0.0f;
    };
    if (horizontal) {
        off.x = axis(b.x, b.x + b.width, v.x, v.x + v.width);
    }
    if (vertical) {
        off.y = axis(b.y, b.y + b.height, v.y, v.y + v.height);
    }
    return off;
}

void ScrollRect::clampNow() {
    Vec2 off = clampOffset();
    if (off.x != 0.0f || off.y != 0.0f) {
        moveContent(off);
    }
}

void ScrollRect::beginDrag(Vec2 screen) {
    if (content.get() == nullptr) {
        return;
    }
    dragging_ = true;
    dragStartPointer_ = screen;
    dragStartContent_ = content->transform().position();
}

void ScrollRect::drag(Vec2 screen) {
    RectTransform* c = content.get();
    if (!dragging_ || c == nullptr) {
        return;
    }
    // Measured from the drag's start rather than the last event, so movement lost to clamping does
    // not accumulate as an error.
    Vec2 d = screen - dragStartPointer_;
    if (!horizontal) {
        d.x = 0.0f;
    }
    if (!vertical) {
        d.y = 0.0f;
    }
    c->transform().setPosition(
        {dragStartContent_.x + d.x, dragStartContent_.y + d.y, dragStartContent_.z});
    c->sync();
    clampNow();
}

void ScrollRect::endDrag() {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    if (content.get() == nullptr) {
        return;
    }
    Ui::layoutTreeOf(gameObject());
    // During a drag, drag() does its own clamping after each move.
    if (!dragging_) {
        clampNow();
    }
    Rect b = contentBounds();
    Rect v = viewRect();
    if (!havePrev_ || b != prevContent_ || v != prevView_) {
        // Stored before the listeners run, so content moved by a listener differs from this record
        // and is reported on the next late step. The first run always reports, because havePrev_
        // is still false.
        prevContent_ = b;
        prevView_ = v;
        havePrev_ = true;
        onValueChanged.invoke(normalizedPosition());
    }
}

GameObject& makeScrollList(GameObject& view) {
    view.addComponent<RectMask>();
    view.addComponent<HitGraphic>()->raycastTarget = true;
    auto* scroll = view.addComponent<ScrollRect>();
    GameObject* content = GameObject::create("Content", &view.transform());
    RectTransform& rt = rectOf(*content);
    // Anchors along the top edge with a top pivot make the content grow downwards when its height
    // is set. The zero size delta gives it the view's width and no height yet.
    rt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt.setPivot({0.5f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
    scroll->content = &rt;
    return *content;
}

}  // namespace bk

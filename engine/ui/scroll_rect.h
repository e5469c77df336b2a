#pragma once
// A scroll view: drags move its content inside the viewport, clamped to the content's edges.
// The vertical normalised position is 0 with the content's bottom at the viewport's bottom and 1
// with its top at the viewport's top. A drag that starts on a control inside cancels its click.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace bk {

class ScrollRect : public ComponentT<ScrollRect> {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool vertical = true;
    bool horizontal = false;
    // Runs in the frame's late step whenever the content moved or changed size.
    UiEvent<Vec2> onValueChanged;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    Vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }

    // Pointer drags, in screen pixels (the event system calls these).
    void beginDrag(Vec2 screen);
    void drag(Vec2 screen);
    void endDrag();
    bool dragging() const { return dragging_; }

    void lateUpdate() override;
    void remapRefs(const RefRemap& remap) override;

    // Content bounds and viewport rectangle in the viewport's local units (content bounds are
    // widened to the viewport's size about the content's pivot when it is smaller).
    Rect contentBounds() const;
    Rect viewRect() const;

  private:
    RectTransform* viewRt() const;
    void moveContent(Vec2 viewDelta);
    Vec2 clampOffset() const;
    void clampNow();
    float normalized(int axis) const;
    void setNormalized(int axis, float value);

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec3 dragStartContent_;
    bool havePrev_ = false;
    Rect prevContent_;
    Rect prevView_;
};

// Makes `view` a vertical scrolling list: it clips its rows, takes the drags (also between
// rows) and moves a new child "Content", as wide as the view and hung from its top edge, which
// the caller fills with rows (and sizes, or gives a layout that does).
GameObject& makeScrollList(GameObject& view);

}  // namespace bk

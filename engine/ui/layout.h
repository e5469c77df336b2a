#pragma once
// Vertical layout of rows: the children (active, not being destroyed) are stacked from the top
// of the rectangle down, in sibling order, with padding and spacing. Each row keeps its own
// height; its width is the inner width when `controlChildWidth` is set.

#include "engine/core/component.h"

namespace bk {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup> {
  public:
    enum class Align { Left, Center, Right };

    Padding padding;
    float spacing = 0.0f;
    Align childAlignment = Align::Center;
    bool controlChildWidth = false;
    // Sets the object's own height to fit the rows (a scroll view's content grows with them).
    bool fitHeightToRows = false;

    // Height the rows need: padding, rows and spacing.
    float preferredHeight() const;
    // Places the rows now (the layout pass calls this every frame).
    void layoutRows();
};

}  // namespace bk

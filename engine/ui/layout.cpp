/*
 * Stacks an object's active children from its top edge down and can size the object to fit them.
 * The own height is set first, because the top edge is derived from it. Each row's position is
 * then written to its Transform and synced, so its anchored position follows. Measuring and
 * placing use the same row list and must treat scale and spacing alike.
 */
#include "engine/ui/layout.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace bk {

namespace {
std::vector<RectTransform*> rows(const GameObject& g) {
    std::vector<RectTransform*> out;
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& ch = t.child(i)->gameObject();
        if (ch.destroyed() || !ch.activeSelf()) {
            continue;
        }
        if (auto* rt = ch.getComponent<RectTransform>()) {
            out.push_back(rt);
        }
    }
    return out;
}
}  // namespace

// Spacing goes only between rows: heights 40 and 60 at scale 1, spacing 10 and padding 5 above and
// below give 120.
float VerticalLayoutGroup::preferredHeight() const {
    auto list = rows(gameObject());
    float h = padding.top + padding.bottom;
    for (size_t i = 0; i < list.size(); ++i) {
        h += list[i]->height() * std::abs(list[i]->transform().localScale.y);
        if (i + 1 < list.size()) {
            h += spacing;
        }
    }
    return h;
}

void VerticalLayoutGroup::layoutRows() {
    RectTransform& own = rectOf(gameObject());
    if (fitHeightToRows) {
        float h = preferredHeight();
        if (own.height() != h) {
            own.setHeight(h);
        }
    }
    Rect r = own.rect();
    float innerWidth = r.width - padding.left - padding.right;
    float y = r.y + r.height - padding.top;  // top edge of the next row, in own local units
    for (RectTransform* row : rows(gameObject())) {
        Vec3 scale = row->transform().localScale;
        if (controlChildWidth) {
            // The row's scale shrinks or grows it afterwards, so an inner width of 300 at scale
            // 0.5 needs 600 units. A zero scale skips the division.
            float w = scale.x != 0.0f ? innerWidth / std::abs(scale.x) : innerWidth;
            // Stretched anchors would tie the width to the parent, so they are collapsed to the
            // middle first.
            if (row->anchorMin().x != row->anchorMax().x) {
                row->setAnchors({0.5f, row->anchorMin().y}, {0.5f, row->anchorMax().y});
            }
            if (row->width() != w) {
                row->setWidth(w);
            }
        }
        Vec2 size = row->size();
        float w = size.x * std::abs(scale.x);
        float h = size.y * std::abs(scale.y);
        float left = r.x + padding.left;
        if (childAlignment == Align::Center) {
            left += (innerWidth - w) * 0.5f;
        } else if (childAlignment == Align::Right) {
            left += innerWidth - w;
        }
        Vec2 pivot = row->pivot();
        Transform& t = row->transform();
        t.localPosition.x = left + w * pivot.x;
        // y is the row's top edge, while the position is its pivot: height 40 with pivot 0.5 lies
        // 20 below the top, and pivot 1 lies on it.
        t.localPosition.y = y - h * (1.0f - pivot.y);
        row->sync();
        y -= h + spacing;
    }
}

}  // namespace bk

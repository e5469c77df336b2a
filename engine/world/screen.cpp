/*
 * Sets and restores the shared screen size; sizes below 1 become 1, so width and height stay
 * positive.
 */
#include "engine/world/screen.h"

#include "engine/world/render.h"

namespace bk {

void Screen::setSize(int width, int height) {
    detail::installWorldResetHook();
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void Screen::reset() {
    width_ = kReferenceWidth;
    height_ = kReferenceHeight;
}

}  // namespace bk

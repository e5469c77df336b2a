#pragma once
// Pixel geometry for the renderer, without SDL: whole-pixel rectangles (origin at the top-left
// corner, y down, as SDL and the pixel rows count), what is left of one after another covers
// it, the opaque middle of a sprite, and a sprite resampled to the size it is shown at.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/world/sprite.h"

namespace bk {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    int64_t area() const { return empty() ? 0 : static_cast<int64_t>(w) * h; }
    bool contains(const PixelRect& o) const {
        return !o.empty() && o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);

// Appends to `out` the parts of `r` that `cover` leaves uncovered: `r` itself when they do not
// meet, nothing when `cover` holds it all, else up to four bands (above, below, left, right).
void subtract(const PixelRect& r, const PixelRect& cover, std::vector<PixelRect>& out);

// A large rectangle inside which every pixel is fully opaque (alpha 255), found by trimming the
// edge with the largest share of see-through pixels until none is left; empty when the picture
// has no opaque middle. `alpha` points at the first alpha byte, `step` bytes between pixels.
PixelRect opaqueInterior(const uint8_t* alpha, int width, int height, int step);

// The sprite's `src` part resampled to `width` x `height` with bilinear filtering (pixel
// centres aligned, edges clamped, each channel filtered on its own as SDL's linear scaling
// does), as 32-bit ARGB values, row-major from the top row.
std::vector<uint32_t> resampleLinear(const Sprite& sprite, PixelRect src, int width, int height);

// The part of a window of width x height pixels that shows the game's picture: the portrait
// reference shape (640 x 1136) placed by the camera aspect rule, bars where the window's
// shape differs. The whole window when the shapes agree.
PixelRect pictureArea(int width, int height);

// `count` 32-bit pixels (ARGB or XRGB) with their colour scaled by keep / 255, truncated, as
// SDL's colour modulation of a copy scales them (the alpha byte is kept): the picture under a
// black veil of alpha 255 - keep.
void darkenPixels(const uint32_t* src, uint32_t* dst, size_t count, uint8_t keep);

// The sprite's pixels as 32-bit ARGB values (SDL_PIXELFORMAT_ARGB8888).
std::vector<uint32_t> toArgb(const Sprite& sprite);

}  // namespace bk

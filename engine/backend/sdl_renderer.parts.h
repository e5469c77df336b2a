#pragma once
// What the renderer's files share: its limits and the small pixel helpers.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/backend/sdl_renderer.h"

namespace bk::sdl_parts {

// An opaque middle smaller than this is not worth copying apart from its rim.
inline constexpr int64_t kMinOpaqueArea = 2048;
// A draw cut into more pieces than this is not cut further (a little overdraw is cheaper than
// many tiny copies).
inline constexpr size_t kMaxPieces = 24;
// Resampled copies not drawn for this many frames are let go.
inline constexpr int64_t kKeepScaledFrames = 60;
inline constexpr int64_t kResampledPixelsPerFrame = 640 * 1136;
// More changed rectangles than this in one frame: the box round them all is drawn again. A tall
// mansion moves many small things at once (clouds, coin labels, chimney smoke), each cheap alone.
inline constexpr size_t kMaxDamage = 24;

// A colour channel of 0-1 as a byte.
inline Uint8 byte(float v) {
    return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f);
}

// The nearest whole pixel.
inline int roundPixel(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

// A rectangle of the engine (lower-left origin, y up) in whole screen pixels from the top.
inline PixelRect toPixels(Rect r, int height) {
    const int x0 = roundPixel(r.x);
    const int x1 = roundPixel(r.x + r.width);
    const int yTop = roundPixel(static_cast<float>(height) - (r.y + r.height));
    const int yBottom = roundPixel(static_cast<float>(height) - r.y);
    return {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
}

// The same rectangle as SDL takes it.
inline SDL_Rect sdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The rectangle when it is large enough to copy on its own, else an empty one.
inline PixelRect keepIfLarge(PixelRect r) {
    return r.area() >= kMinOpaqueArea ? r : PixelRect{};
}

}  // namespace bk::sdl_parts

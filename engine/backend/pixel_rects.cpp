/*
 * Does the renderer's pixel arithmetic on plain integers and bytes, keeping no state between
 * calls. Rectangles are half-open, so right() and bottom() lie one past the last pixel, and
 * intersect() is the base on which cutting and source clipping rest. Sprite bytes come in R, G, B,
 * A order and leave as packed ARGB values, either copied one to one or blended through sample
 * positions worked out once per column and row. Darkening works on such packed values, in groups
 * of four where SSE2 is present and singly otherwise.
 */
#include "engine/backend/pixel_rects.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/world/camera.h"
#include "engine/world/screen.h"

namespace bk {

// Rectangles that do not meet give a zero width or height, not a negative one: {0, 0, 10, 10} and
// {20, 0, 5, 5} give {20, 0, 0, 5}. Test such a result with empty(), as its position means
// nothing.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right());
    const int y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The bands above and below take the full width and the side bands only the height of the overlap,
// so no pixel is listed twice. Cutting {3, 2, 4, 5} from {0, 0, 10, 10} gives {0, 0, 10, 2}, {0,
// 7, 10, 3}, {0, 2, 3, 5} and {7, 2, 3, 5}: 80 pixels, the other 20 being covered. `r` must not be
// an element of `out`, since push_back may move it while it is still read.
void subtract(const PixelRect& r, const PixelRect& cover, std::vector<PixelRect>& out) {
    const PixelRect c = intersect(r, cover);
    if (c.empty()) {
        out.push_back(r);
        return;
    }
    if (c.y > r.y) {
        out.push_back({r.x, r.y, r.w, c.y - r.y});
    }
    if (c.bottom() < r.bottom()) {
        out.push_back({r.x, c.bottom(), r.w, r.bottom() - c.bottom()});
    }
    if (c.x > r.x) {
        out.push_back({r.x, c.y, c.x - r.x, c.h});
    }
    if (c.right() < r.right()) {
        out.push_back({c.right(), c.y, r.right() - c.right(), c.h});
    }
}

PixelRect opaqueInterior(const uint8_t* alpha, int width, int height, int step) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Summed counts of see-through pixels, so that any rectangle's count is four reads.
    const size_t stride = static_cast<size_t>(width) + 1;
    // An extra row and column of zeros stand for "nothing above" and "nothing to the left", so
    // count() needs no special case at the edges.
    std::vector<int> sums(stride * (static_cast<size_t>(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        int row = 0;
        for (int x = 0; x < width; ++x) {
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                static_cast<size_t>(step);
            row += alpha[i] < 255 ? 1 : 0;
            sums[(static_cast<size_t>(y) + 1) * stride + static_cast<size_t>(x) + 1] =
                sums[static_cast<size_t>(y) * stride + static_cast<size_t>(x) + 1] + row;
        }
    }
    auto count = [&](int x0, int y0, int x1, int y1) {
        auto at = [&](int x, int y) {
            return sums[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
        };
        // Each entry counts the pixels above and left of its corner. The block above-left is
        // subtracted twice, so it is added back once.
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    };
    int x0 = 0;
    int y0 = 0;
    int x1 = width;
    int y1 = height;
    // Each pass drops one row or column, so the loop ends. Shares are compared, not counts, so
    // long edges are not trimmed merely for being long: 10 of 100 in the top row (0.1) loses to 5
    // of 20 in the left column (0.25). Ties go top, bottom, left, right. A lone hole in the centre
    // of a 5 x 5 picture leaves every share 0, so the top is trimmed past it and {0, 3, 5, 2}
    // remains.
    while (x0 < x1 && y0 < y1 && count(x0, y0, x1, y1) > 0) {
        const float w = static_cast<float>(x1 - x0);
        const float h = static_cast<float>(y1 - y0);
        const float top = static_cast<float>(count(x0, y0, x1, y0 + 1)) / w;
        const float bottom = static_cast<float>(count(x0, y1 - 1, x1, y1)) / w;
        const float left = static_cast<float>(count(x0, y0, x0 + 1, y1)) / h;
        const float right = static_cast<float>(count(x1 - 1, y0, x1, y1)) / h;
        const float most = std::max({top, bottom, left, right});
        if (most == top) {
            ++y0;
        } else if (most == bottom) {
            --y1;
        } else if (most == left) {
            ++x0;
        } else {
            --x1;
        }
    }
    if (x0 >= x1 || y0 >= y1) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// The bytes 16, 32, 48, 255 become 0xFF102030.
uint32_t argb(const uint8_t* p) {
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
           (static_cast<uint32_t>(p[1]) << 8) | static_cast<uint32_t>(p[2]);
}

// Source positions and 8-bit weights of the second sample, per output column or row.
struct Taps {
    std::vector<int> first;
    std::vector<int> second;
    // From 0 (all first sample) to 256 (all second), so the first sample's share is 256 - weight.
    std::vector<uint32_t> weight;
};

// Enlarging 2 samples to 4 gives positions -0.25, 0.25, 0.75 and 1.25, clamped to 0 and 1 at the
// ends, with weights 0, 64, 192 and 0.
Taps taps(int from, int count, int to) {
    Taps t;
    t.first.resize(static_cast<size_t>(to));
    t.second.resize(static_cast<size_t>(to));
    t.weight.resize(static_cast<size_t>(to));
    const float ratio = static_cast<float>(count) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        float f = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
        f = std::clamp(f, 0.0f, static_cast<float>(count - 1));
        const int a = static_cast<int>(std::floor(f));
        // Stops at the last sample of the source part, so pixels of the sprite beyond that part
        // never blend in.
        const int b = std::min(a + 1, count - 1);
        const auto k = static_cast<size_t>(i);
        t.first[k] = from + a;
        t.second[k] = from + b;
        t.weight[k] = static_cast<uint32_t>(std::lround((f - static_cast<float>(a)) * 256.0f));
    }
    return t;
}
}  // namespace

std::vector<uint32_t> resampleLinear(const Sprite& sprite, PixelRect src, int width, int height) {
    std::vector<uint32_t> out;
    // Only the source is clipped, not the target: a part reaching outside the sprite has its
    // remainder stretched over the full width x height.
    src = intersect(src, {0, 0, sprite.width, sprite.height});
    if (src.empty() || width <= 0 || height <= 0) {
        return out;
    }
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const Taps xs = taps(src.x, src.w, width);
    const Taps ys = taps(src.y, src.h, height);
    const auto rowBytes = static_cast<size_t>(sprite.width) * 4;
    for (int y = 0; y < height; ++y) {
        const auto ky = static_cast<size_t>(y);
        const uint8_t* r0 = sprite.pixels.data() + static_cast<size_t>(ys.first[ky]) * rowBytes;
        const uint8_t* r1 = sprite.pixels.data() + static_cast<size_t>(ys.second[ky]) * rowBytes;
        const uint32_t wy = ys.weight[ky];
        uint32_t* dst = out.data() + ky * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            const auto kx = static_cast<size_t>(x);
            const size_t a = static_cast<size_t>(xs.first[kx]) * 4;
            const size_t b = static_cast<size_t>(xs.second[kx]) * 4;
            const uint32_t wx = xs.weight[kx];
            uint32_t px = 0;
            // Channels in R, G, B, A byte order; the result is packed as ARGB.
            for (int c = 0; c < 4; ++c) {
                const auto k = static_cast<size_t>(c);
                const uint32_t top = r0[a + k] * (256 - wx) + r0[b + k] * wx;
                const uint32_t low = r1[a + k] * (256 - wx) + r1[b + k] * wx;
                // The weights multiply to 65536 in total, so the shift by 16 removes them and
                // 32768 rounds to nearest. The largest sum, 255 * 65536 + 32768, fits in 32 bits.
                const uint32_t v = (top * (256 - wy) + low * wy + 32768) >> 16;
                const int shift = c == 3 ? 24 : 16 - 8 * c;
                px |= std::min<uint32_t>(v, 255) << shift;
            }
            dst[kx] = px;
        }
    }
    return out;
}

PixelRect pictureArea(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {0, 0, std::max(width, 0), std::max(height, 0)};
    }
    const Rect v = Camera::aspectViewport(width, height, Screen::kReferenceWidth,
                                          Screen::kReferenceHeight, {0.0f, 0.0f, 1.0f, 1.0f});
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Both edges are rounded, and the size is their difference, so the picture meets its bars
    // without a gap. The viewport counts y from the bottom: y 0.1 and height 0.5 of 1000 rows give
    // edges 100 and 600, hence a top of 400.
    const int x0 = static_cast<int>(std::lround(v.x * w));
    const int x1 = static_cast<int>(std::lround((v.x + v.width) * w));
    const int y0 = static_cast<int>(std::lround(v.y * h));  // from the bottom
    const int y1 = static_cast<int>(std::lround((v.y + v.height) * h));
    return {x0, height - y1, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Source and destination may be the same array, since pixels are read before their own place is
// written. Byte 200 with keep 128 gives 25600, then (25600 + 1 + 100) >> 8 = 100.
void darkenPixels(const uint32_t* src, uint32_t* dst, size_t count, uint8_t keep) {
    // v / 255 for v = a byte times `keep` (at most 255 x 255) is (v + 1 + (v >> 8)) >> 8.
    size_t i = 0;
#if defined(__SSE2__)
    const auto k = static_cast<short>(keep);
    // A pixel lies in memory as B, G, R, A here, so every fourth factor is alpha's; 255 brings it
    // back unchanged.
    const __m128i factor = _mm_setr_epi16(k, k, k, 255, k, k, k, 255);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factor);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factor);
        // The largest sum is 65025 + 1 + 254 = 65280, so the unsigned 16-bit lanes do not
        // overflow.
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    const uint32_t m = keep;
    // Finishes what the groups of four left, such as 2 of 10 pixels, or does them all without
    // SSE2. Both paths have to give equal results.
    for (; i < count; ++i) {
        const uint32_t p = src[i];
        // Red and blue are scaled together: each has 16 bits to itself, enough for 255 * 255
        // without carrying into the other.
        uint32_t rb = (p & 0x00FF00FFu) * m;
        rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t g = ((p >> 8) & 0xFFu) * m;
        g = ((g + 1 + (g >> 8)) >> 8) << 8;
        dst[i] = (p & 0xFF000000u) | rb | g;
    }
}

// Needs four bytes in `pixels` for each of the width x height pixels. Colours are not multiplied
// by alpha.
std::vector<uint32_t> toArgb(const Sprite& sprite) {
    std::vector<uint32_t> out(static_cast<size_t>(sprite.width) *
                              static_cast<size_t>(sprite.height));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = argb(sprite.pixels.data() + i * 4);
    }
    return out;
}

}  // namespace bk

/*
 * The brushes that the icon drawings are built from, giving them a common look of ink outlines and
 * soft highlights. capsule is the base: it writes pixels through Painter::blend, stroke chains it
 * along a path, and the outlined brushes combine strokes or ellipses with a fill. Each paints
 * straight away over what is there, so callers work from back to front.
 */
#include "game/art/shop_sprites.icons.h"

#include <algorithm>
#include <cmath>

namespace art::icons {

// Points go to blend unscaled, and blend works in sprite pixels. The painter therefore needs a
// design size equal to the sprite's, as the one made by paintSprite has; otherwise capsules would
// not line up with polygons.
void capsule(Painter& p, Vec2 a, Vec2 b, float r, Color c) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
    const int x1 = std::min(p.width(), static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)));
    const int y1 = std::min(p.height(), static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1)));
    const Vec2 ab = b - a;
    // Keeps the division valid when a and b coincide; the result is then a round dot.
    const float len2 = std::max(1e-6f, ab.x * ab.x + ab.y * ab.y);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const Vec2 q{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
            const Vec2 aq = q - a;
            // The nearest point of the segment, held between its ends to make them round. From (0,
            // 0) to (10, 0), the point (13, 4) gets t = 1 and lies 5 from the end.
            const float t = std::clamp((aq.x * ab.x + aq.y * ab.y) / len2, 0.0f, 1.0f);
            const Vec2 d = q - (a + ab * t);
            const float dist = std::sqrt(d.x * d.x + d.y * d.y) - r;
            p.blend(px, py, c, bk::clamp01(0.5f - dist));
        }
    }
}

void stroke(Painter& p, const Pts& pts, float r, Color c, bool closed) {
    // Written as i + 1 < size because size - 1 would wrap round on an empty list. Fewer than two
    // points draw nothing.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        capsule(p, pts[i], pts[i + 1], r, c);
    }
    // With two points the closing line would only repeat the first one.
    if (closed && pts.size() > 2) {
        capsule(p, pts.back(), pts.front(), r, c);
    }
}

// The ink is centred on the edge, so half of its 2.6 width covers the fill and must come after it.
void shape(Painter& p, const Pts& pts, Color fill) {
    p.polygon(pts, fill);
    stroke(p, pts, 1.3f, pal::ink, true);
}

void blob(Painter& p, float cx, float cy, float rx, float ry, Color fill) {
    p.ellipse(cx, cy, rx + 2.2f, ry + 2.2f, pal::ink);
    p.ellipse(cx, cy, rx, ry, fill);
}

void limb(Painter& p, const Pts& pts, float r, Color fill) {
    // All the ink goes down before any fill. Outlining piece by piece would leave ink lines across
    // the joints.
    stroke(p, pts, r + 2.0f, pal::ink);
    stroke(p, pts, r, fill);
}

void shine(Painter& p, Vec2 a, Vec2 b, float r) {
    capsule(p, a, b, r, withAlpha(Color::white(), 0.7f));
}

void sparkle(Painter& p, float x, float y, float s, Color c) {
    p.polygon({{x, y - s},
               {x + s * 0.25f, y - s * 0.25f},
               {x + s, y},
               {x + s * 0.25f, y + s * 0.25f},
               {x, y + s},
               {x - s * 0.25f, y + s * 0.25f},
               {x - s, y},
               {x - s * 0.25f, y - s * 0.25f}},
              c);
}

void blade(Painter& p, const Pts& pts, Color c, Vec2 a, Vec2 b) {
    shape(p, pts, c);
    shine(p, a, b, 1.6f);
}

void turtleShell(Painter& p, Color c, float cx, float cy, float rx, float ry) {
    blob(p, cx, cy, rx, ry, c);
    const Color seam = darker(c, 0.55f);
    Pts hex;
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees from 30, which puts corners at the top and bottom.
        const float a = static_cast<float>(i) * 1.0472f + 0.5236f;
        hex.push_back({cx + std::cos(a) * rx * 0.38f, cy + std::sin(a) * ry * 0.38f});
    }
    for (const Vec2& v : hex) {
        // 0.38 x 2.6 = 0.988, so the seams end just short of the rim. They are drawn before the
        // centre plate, which covers their inner ends.
        const Vec2 out{cx + (v.x - cx) * 2.6f, cy + (v.y - cy) * 2.6f};
        capsule(p, v, out, 1.2f, seam);
    }
    p.polygon(hex, lighter(c, 0.2f));
    stroke(p, hex, 1.2f, seam, true);
    capsule(p, {cx - rx * 0.6f, cy - ry * 0.5f}, {cx - rx * 0.2f, cy - ry * 0.8f}, 1.4f,
            withAlpha(Color::white(), 0.6f));
}

}  // namespace art::icons

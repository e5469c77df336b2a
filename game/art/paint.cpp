/*
 * Paints filled shapes and block text into a sprite's pixels. A shape call turns its design
 * coordinates into pixels with px, py and pr, walks the pixels it may touch, clipped to the
 * sprite, and hands them to blend, with a coverage where its edges are soft. Everything except
 * fill writes through blend, which also remembers its last mix. text and panel are built from
 * roundRect, circle from ellipse and starShape from polygon. Later calls paint over earlier ones,
 * so the caller's order decides what stays visible.
 */
#include "game/art/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace art {

namespace {

// 5 x 7 block glyphs, one string of 35 cells per character ('#' is ink).
const std::map<char, const char*>& glyphs() {
    // Built on the first call and kept for the rest of the run. text() reads cells 0 to 34 of a
    // string without checking its length, so a new glyph needs all 35 characters, blanks included.
    static const std::map<char, const char*> g = {
        {'A', " ### #   ##   #######   ##   ##   #"},  {'B', "#### #   ##   ##### #   ##   ##### "},
        {'C', " ### #   ##    #    #    #   # ### "},  {'D', "#### #   ##   ##   ##   ##   ##### "},
        {'E', "######    #    #### #    #    #####"},  {'F', "######    #    #### #    #    #    "},
        {'G', " ### #   ##    # ####   ##   # ####"},  {'H', "#   ##   ##   #######   ##   ##   #"},
        {'I', " ###   #    #    #    #    #   ### "},  {'J', "  ###   #    #    #    ##   # ##   "},
        {'K', "#   ##  # # #  ##   # #  #  # #   #"},  {'L', "#    #    #    #    #    #    #####"},
        {'M', "#   ### ### # ##   ##   ##   ##   #"},  {'N', "#   ###  ## # ##  ###   ##   ##   #"},
        {'O', " ### #   ##   ##   ##   ##   # ### "},  {'P', "#### #   ##   ##### #    #    #    "},
        {'Q', " ### #   ##   ##   ## # ##  #  ## #"},  {'R', "#### #   ##   ##### # #  #  # #   #"},
        {'S', " #####    #     ###     #    ##### "},  {'T', "#####  #    #    #    #    #    #  "},
        {'U', "#   ##   ##   ##   ##   ##   # ### "},  {'V', "#   ##   ##   ##   ##   # # #   #  "},
        {'W', "#   ##   ##   ## # ## # ### ###   #"},  {'X', "#   ##   # # #   #   # # #   ##   #"},
        {'Y', "#   ##   # # #   #    #    #    #  "},  {'Z', "#####    #   #   #   #   #    #####"},
        {'0', " ### #   ##  ### # ###  ##   # ### "},  {'1', "  #   ##    #    #    #    #   ### "},
        {'2', " ### #   #    #  ##  #   #    #####"},  {'3', "#####   #   #   ###     ##   # ### "},
        {'4', "   #   ##  # # #  # #####   #    # "},  {'5', "######    ####     #    ##   # ### "},
        {'6', "  ##  #   #    #### #   ##   # ### "},  {'7', "#####    #   #   #   #    #    #   "},
        {'8', " ### #   ##   # ### #   ##   # ### "},  {'9', " ### #   ##   # ####    #   #  ##  "},
        {' ', "                                   "},  {'!', "  #    #    #    #    #         #  "},
        {':', "     ##   ##        ##   ##        "},  {'/', "    #    #   #   #   #    #    #   "},
        {'.', "                          ##   ##  "},  {'-', "               ###                 "},
        {'\'', "  #    #   #                       "},
    };
    return g;
}

float coverageRoundRect(float px, float py, float x, float y, float w, float h, float r) {
    // Signed distance to a rounded rectangle, turned into pixel coverage.
    const float cx = x + w * 0.5f;
    const float cy = y + h * 0.5f;
    // The box is shrunk by r on every side and the distance to that inner box is measured; taking
    // r off again at the end gives the rounded corners. qx and qy are negative while the point
    // lies within the inner box on that axis.
    const float qx = std::abs(px - cx) - (w * 0.5f - r);
    const float qy = std::abs(py - cy) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    // The edge softens over one pixel: full cover half a pixel inside, half on the edge, none half
    // a pixel outside. A box from x 0 to 10 with r 0 gives its first pixel centre, 0.5, d = -0.5
    // and cover 1, so shapes on whole pixels stay crisp.
    return bk::clamp01(0.5f - d);
}

}  // namespace

// The sprite is held by reference and must outlive the painter. A design size below 1 is raised to
// 1 so that the scales never divide by zero. A 64 x 64 design on a 128 x 96 sprite gives scales of
// 2 and 1.5, so the shapes stretch with the sprite.
Painter::Painter(bk::Sprite& sprite, float designWidth, float designHeight)
    : s_(sprite), designW_(std::max(designWidth, 1.0f)), designH_(std::max(designHeight, 1.0f)) {
    sx_ = static_cast<float>(sprite.width) / designW_;
    sy_ = static_cast<float>(sprite.height) / designH_;
}

void Painter::blend(int x, int y, bk::Color c, float cover) {
    // Shapes may run past the sprite's border: pixels outside are dropped here, before the index
    // is worked out.
    if (x < 0 || y < 0 || x >= s_.width || y >= s_.height) {
        return;
    }
    const float a = bk::clamp01(c.a * cover);
    if (a <= 0.0f) {
        return;
    }
    auto* p = &s_.pixels[static_cast<size_t>((y * s_.width + x) * 4)];
    if (a >= 1.0f) {
        // Opaque paint covers what was there: the mix below gives the colour itself, exactly.
        p[0] = static_cast<uint8_t>(bk::clamp01(c.r) * 255.0f + 0.5f);
        p[1] = static_cast<uint8_t>(bk::clamp01(c.g) * 255.0f + 0.5f);
        p[2] = static_cast<uint8_t>(bk::clamp01(c.b) * 255.0f + 0.5f);
        p[3] = 255;
        return;
    }
    // The key holds the bits of every input to the mix, with the pixel underneath as its last
    // word. A hit can therefore copy the earlier result without changing the picture; a new input
    // to the mix would have to join the key.
    std::array<uint32_t, 6> in{};
    std::memcpy(&in[0], &c.r, sizeof(float));
    std::memcpy(&in[1], &c.g, sizeof(float));
    std::memcpy(&in[2], &c.b, sizeof(float));
    std::memcpy(&in[3], &a, sizeof(float));
    std::memcpy(&in[4], &cover, sizeof(float));
    std::memcpy(&in[5], p, 4);
    if (haveLast_ && in == lastIn_) {
        std::memcpy(p, lastOut_.data(), 4);
        return;
    }
    // Read before p[3] is overwritten, as the colour channels below still need the old alpha.
    const float da = static_cast<float>(p[3]) / 255.0f;
    const float outA = a + da * (1.0f - a);
    // Source-over mixing with alpha kept separate from colour. White at a = 0.5 over opaque black
    // gives outA 1 and v 0.5, stored as 128. Over a fully transparent pixel the old colour has no
    // weight and v is the source colour itself, so soft edges get no dark fringe.
    auto mix = [&](uint8_t dst, float src) {
        const float d = static_cast<float>(dst) / 255.0f;
        const float v = outA > 0.0f ? (src * a + d * da * (1.0f - a)) / outA : 0.0f;
        return static_cast<uint8_t>(bk::clamp01(v) * 255.0f + 0.5f);
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(bk::clamp01(outA) * 255.0f + 0.5f);
    lastIn_ = in;
    std::memcpy(lastOut_.data(), p, 4);
    haveLast_ = true;
}

// Every row is visited, so the flipped row index does not alter the result. It does not go through
// blend, so nothing is mixed here.
void Painter::fill(bk::Color c) {
    for (int y = 0; y < s_.height; ++y) {
        for (int x = 0; x < s_.width; ++x) {
            s_.setPixel(x, s_.height - 1 - y, c);
        }
    }
}

void Painter::verticalGradient(float y0, float y1, bk::Color top, bk::Color bottom) {
    y0 = py(y0);
    y1 = py(y1);
    const int a = std::max(0, static_cast<int>(y0));
    const int b = std::min(s_.height, static_cast<int>(std::ceil(y1)));
    for (int y = a; y < b; ++y) {
        // A gradient shorter than one pixel is treated as one pixel high, which avoids a division
        // by zero. From 0 to 100, row 50 gets t = 0.5 and the last row, 99, gets 0.99.
        const float t = bk::clamp01((static_cast<float>(y) - y0) / std::max(1.0f, y1 - y0));
        const bk::Color c{bk::lerp(top.r, bottom.r, t), bk::lerp(top.g, bottom.g, t),
                          bk::lerp(top.b, bottom.b, t), bk::lerp(top.a, bottom.a, t)};
        for (int x = 0; x < s_.width; ++x) {
            blend(x, y, c);
        }
    }
}

void Painter::rect(float x, float y, float w, float h, bk::Color c) {
    x = px(x);
    y = py(y);
    w = px(w);
    h = py(h);
    // The box grows outward to whole pixels and has no soft edge. On a half-size sprite, x 5 and w
    // 5 become 2.5 to 5, and pixels 2, 3 and 4 are painted in full. Use roundRect with radius 0
    // where a fractional edge should be soft.
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(s_.width, static_cast<int>(std::ceil(x + w)));
    const int y1 = std::min(s_.height, static_cast<int>(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            blend(px, py, c);
        }
    }
}

void Painter::roundRect(float x, float y, float w, float h, float radius, bk::Color c) {
    x = px(x);
    y = py(y);
    w = px(w);
    h = py(h);
    radius = pr(radius);
    // A radius beyond half the shorter side would make the inner box negative. Capped, it gives a
    // pill: a bar 30 high with radius 15 has fully round ends.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(s_.width, static_cast<int>(std::ceil(x + w)));
    const int y1 = std::min(s_.height, static_cast<int>(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const float cov = coverageRoundRect(static_cast<float>(px) + 0.5f,
                                                static_cast<float>(py) + 0.5f, x, y, w, h, radius);
            blend(px, py, c, cov);
        }
    }
}

// The face is painted over a full shape of the edge colour, so a translucent face shows the edge
// through it. The inner radius shrinks with the border to keep the rim even round the corners:
// radius 26 with border 6 gives 20 inside.
void Painter::panel(float x, float y, float w, float h, float radius, float border, bk::Color edge,
                    bk::Color face) {
    roundRect(x, y, w, h, radius, edge);
    roundRect(x + border, y + border, w - 2 * border, h - 2 * border,
              std::max(0.0f, radius - border), face);
}

// Becomes an ellipse when the two design scales differ, since ellipse scales each radius by its
// own axis.
void Painter::circle(float cx, float cy, float r, bk::Color c) {
    ellipse(cx, cy, r, r, c);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, bk::Color c) {
    cx = px(cx);
    cy = py(cy);
    rx = px(rx);
    ry = py(ry);
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry - 1)));
    const int x1 = std::min(s_.width, static_cast<int>(std::ceil(cx + rx + 1)));
    const int y1 = std::min(s_.height, static_cast<int>(std::ceil(cy + ry + 1)));
    const float r = std::min(rx, ry);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const float dx = (static_cast<float>(px) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(py) + 0.5f - cy) / ry;
            // Distance in units of the radius, turned back into pixels by the smaller one. This is
            // exact for a circle and approximate otherwise: with radii 20 and 10, the edge at the
            // long ends softens over two pixels instead of one. The box above is a pixel wider all
            // round to leave room for it.
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * r;
            blend(px, py, c, bk::clamp01(0.5f - d));
        }
    }
}

void Painter::polygon(const std::vector<bk::Vec2>& design, bk::Color c) {
    if (design.size() < 3) {
        return;
    }
    // A copy, as the caller's points stay in design units.
    std::vector<bk::Vec2> pts = design;
    for (auto& p : pts) {
        p = {px(p.x), py(p.y)};
    }
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Four samples a pixel, on two sample rows: a sample is inside when it lies left of an odd
    // number of the row's edge crossings (the even-odd rule). The crossings are worked out once
    // a sample row, not once a sample.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(s_.width, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(s_.height, static_cast<int>(std::ceil(maxY)));
    std::vector<float> crossings[2];
    auto crossingsAt = [&](float y, std::vector<float>& out) {
        out.clear();
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto& a = pts[i];
            const auto& b = pts[j];
            // The strict test on one side counts a corner lying exactly on the sample row once,
            // not twice. It also skips level edges, so b.y - a.y is never zero in the division.
            if ((a.y > y) != (b.y > y)) {
                out.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
            }
        }
    };
    // Flips once for each crossing to the right of x. With crossings at 2 and 8, x = 5 has one to
    // its right and is inside; x = 1 has two and is outside.
    auto inside = [](float x, const std::vector<float>& row) {
        bool in = false;
        for (float cx : row) {
            if (x < cx) {
                in = !in;
            }
        }
        return in;
    };
    for (int py = y0; py < y1; ++py) {
        for (int k = 0; k < 2; ++k) {
            crossingsAt(static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(k),
                        crossings[k]);
        }
        if (crossings[0].empty() && crossings[1].empty()) {
            continue;  // no sample of the row is inside
        }
        // A sample left of every crossing or right of them all is outside (a closed outline
        // crosses a line an even number of times): only the pixels between can be touched.
        float lo = maxX;
        float hi = minX;
        for (const auto& row : crossings) {
            for (float cx : row) {
                lo = std::min(lo, cx);
                hi = std::max(hi, cx);
            }
        }
        const int from = std::max(x0, static_cast<int>(std::floor(lo)) - 1);
        const int to = std::min(x1, static_cast<int>(std::ceil(hi)) + 1);
        for (int px = from; px < to; ++px) {
            int hits = 0;
            for (int k = 0; k < 4; ++k) {
                // Samples sit at 0.25 and 0.75 across and down: k % 2 picks the column and k / 2
                // the row. Two hits of four give half cover.
                const float sx = static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(k % 2);
                hits += inside(sx, crossings[k / 2]) ? 1 : 0;
            }
            blend(px, py, c, static_cast<float>(hits) / 4.0f);
        }
    }
}

// Characters are six dots apart, five of ink and one of gap. Lower case is drawn as upper case,
// and a character without a glyph leaves a blank of the same width, so the layout never depends on
// the glyph table.
float Painter::text(const std::string& s, float x, float y, float scale, bk::Color c) {
    float pen = x;
    for (char ch : s) {
        const char up = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        auto it = glyphs().find(up);
        if (it != glyphs().end()) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (it->second[row * 5 + col] == '#') {
                        // Radius 0 keeps the dots square while still softening their edges at
                        // fractional scales.
                        roundRect(pen + static_cast<float>(col) * scale,
                                  y + static_cast<float>(row) * scale, scale, scale, 0.0f, c);
                    }
                }
            }
        }
        pen += 6.0f * scale;
    }
    return pen - x;
}

float Painter::outlinedText(const std::string& s, float x, float y, float scale, bk::Color c,
                            bk::Color outline) {
    // Eight shifted copies form the outline and the face goes on last to stay on top. At scale 4
    // the shift is 2.4 pixels; at small scales it is held at 1 or more. The copies overlap, so a
    // translucent outline colour builds up unevenly.
    const float o = std::max(1.0f, scale * 0.6f);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                text(s, x + static_cast<float>(dx) * o, y + static_cast<float>(dy) * o, scale,
                     outline);
            }
        }
    }
    text(s, x, y + o * 0.8f, scale, outline);  // a drop shadow under the outline
    return text(s, x, y, scale, c);
}

// Leaves out the gap after the last character, which text() includes in what it returns: for two
// characters at scale 2 this gives 22 and text() gives 24.
float Painter::textWidth(const std::string& s, float scale) {
    return s.empty() ? 0.0f : (6.0f * static_cast<float>(s.size()) - 1.0f) * scale;
}

void starShape(Painter& p, float cx, float cy, float r, bk::Color c) {
    std::vector<bk::Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees starting at -90, which points up because y runs down. Even points
        // lie on the outer radius and odd ones on the inner.
        const float a = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
        const float rr = i % 2 == 0 ? r : r * 0.45f;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    p.polygon(pts, c);
}

}  // namespace art

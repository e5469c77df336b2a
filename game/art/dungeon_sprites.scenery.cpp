// The dungeons' scenery: each look's backdrop, ground strip and decorations, and the select
// screen's card that shows a slice of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/world/sprite.h"
#include "game/art/dungeon_sprites.parts.h"

namespace art::dungeon_parts {

namespace {

// Paints a dungeon's scenery from plain shapes: the look's name is turned into a set of colours,
// and the same name then picks the painter that uses them. Trees, peaks and decorations are placed
// upward from the canvas's foot, so the card can reuse the stage's painters on shorter canvases.
// It paints them onto scratch sprites at a reduced scale and copies those through a rounded mask.
// Scattered details come from a small random generator started at fixed seeds, so a look comes out
// the same each time. This constant is the tile's width, the distance at which shapes near an edge
// are repeated.
constexpr float kTile = 1284.0f;

// Draws a shape at x and once more a tile to the left or right, so tiles chain without a seam.
void wrapped(float x, float margin, const std::function<void(float)>& draw) {
    // The margin has to cover the shape's reach from x, or a shape could cross the edge without
    // its copy. A cave stalactite at x = 25 with margin 40 is drawn again at 1309: its left corner
    // at -1 is cut off here and reappears at 1283, at the right end of the neighbouring tile.
    draw(x);
    if (x < margin) {
        draw(x + kTile);
    }
    if (x > kTile - margin) {
        draw(x - kTile);
    }
}

// The colours one look is painted with. lookOf fills them by position, so a field moved or
// inserted here shifts the colours of all four sets.
struct Look {
    Color skyTop, skyBottom, far, near, groundTop, groundBody, groundDark, accent;
};

// "forest" has no test of its own: a name that matches none of the three tests gets the last set.
Look lookOf(const std::string& look) {
    if (look == "cave") {
        return {Color::rgb8(34, 26, 44), Color::rgb8(78, 62, 92),   Color::rgb8(58, 46, 70),
                Color::rgb8(88, 70, 96), Color::rgb8(120, 104, 96), Color::rgb8(86, 72, 70),
                Color::rgb8(56, 46, 48), Color::rgb8(120, 230, 240)};
    }
    if (look == "undersea") {
        return {Color::rgb8(20, 60, 120),  Color::rgb8(70, 160, 200),  Color::rgb8(40, 100, 150),
                Color::rgb8(60, 130, 170), Color::rgb8(236, 214, 160), Color::rgb8(206, 178, 120),
                Color::rgb8(160, 132, 90), Color::rgb8(250, 240, 200)};
    }
    if (look == "volcano") {
        return {Color::rgb8(60, 16, 20), Color::rgb8(220, 100, 50), Color::rgb8(70, 30, 30),
                Color::rgb8(50, 24, 26), Color::rgb8(90, 60, 56),   Color::rgb8(50, 36, 36),
                Color::rgb8(30, 20, 22), Color::rgb8(255, 140, 40)};
    }
    return {Color::rgb8(120, 200, 150), Color::rgb8(220, 240, 170), Color::rgb8(70, 140, 90),
            Color::rgb8(50, 110, 70),   Color::rgb8(104, 186, 72),  Color::rgb8(140, 100, 64),
            Color::rgb8(100, 70, 44),   Color::rgb8(255, 230, 120)};
}

// Advances `s` and returns its upper 24 bits. The multiplication wraps at 32 bits, which unsigned
// arithmetic allows. The low bits of such a generator repeat after very few steps, so they are
// dropped before callers take a remainder. Each call moves the sequence on, so adding or removing
// one changes every later value drawn from that seed.
uint32_t lcg(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// The forest: light through the canopy, far and near tree lines.
void forestBackdrop(Painter& p, const Look& k, float h) {
    for (int i = 0; i < 6; ++i) {
        // Each shaft is 60 wide at the top and 80 at the foot, leaning right. They are painted
        // before the trees, which therefore stand in front of the light.
        const float x = static_cast<float>(i) * kTile / 6.0f + 60.0f;
        p.polygon({{x, 0}, {x + 60, 0}, {x + 160, h}, {x + 80, h}},
                  withAlpha(Color::rgb8(255, 255, 210), 0.12f));
    }
    for (int i = 0; i < 14; ++i) {
        // Far trees stand about 92 apart with crowns 140 wide, so the crowns merge into one
        // unbroken line.
        const float x = static_cast<float>(i) * kTile / 14.0f;
        wrapped(x, 80, [&](float xx) {
            p.ellipse(xx, h - 150, 70, 120, k.far);
            p.rect(xx - 8, h - 60, 16, 60, k.far);
        });
    }
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(i) * kTile / 9.0f + 40.0f;
        wrapped(x, 110, [&](float xx) {
            // The trunk goes first so that the three crown circles cover its top. This nearer row
            // is painted after the far one and overlaps it.
            p.rect(xx - 14, h - 120, 28, 120, Color::rgb8(70, 50, 34));
            p.circle(xx, h - 170, 90, k.near);
            p.circle(xx - 50, h - 130, 60, k.near);
            p.circle(xx + 50, h - 140, 64, k.near);
        });
    }
}

// The cave: stalactites, rock heaps with their spires, and glinting specks.
void caveBackdrop(Painter& p, const Look& k, float h) {
    uint32_t seed = 11;
    for (int i = 0; i < 22; ++i) {
        // The random offset and length are drawn outside the lambda. Drawn inside, the copy across
        // the edge would get other values and no longer match its first half.
        const float x = static_cast<float>(i) * kTile / 22.0f + static_cast<float>(lcg(seed) % 30);
        const float len = 60.0f + static_cast<float>(lcg(seed) % 140);
        wrapped(x, 40, [&](float xx) {
            p.polygon({{xx - 26, 0}, {xx + 26, 0}, {xx, len}}, k.near);
        });
    }
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i) * kTile / 8.0f + 70.0f;
        wrapped(x, 140, [&](float xx) {
            // Each heap is painted before its own spire, but the next heap comes 160 further on
            // and is 150 in radius, so it hides the lower right corner of the spire before it.
            // That layering depends on painting from left to right.
            p.ellipse(xx, h, 150, 180, k.far);
            p.polygon({{xx - 40, h}, {xx, h - 230}, {xx + 40, h}}, k.near);
        });
    }
    for (int i = 0; i < 40; ++i) {
        // Specks come last, over rock and spires alike. Heights run from 40 to 439, and the radius
        // cycles through 2, 3 and 4.
        const float x = static_cast<float>(lcg(seed) % 1284);
        const float y = static_cast<float>(lcg(seed) % 400) + 40.0f;
        p.circle(x, y, 2.0f + static_cast<float>(i % 3), withAlpha(k.accent, 0.5f));
    }
}

// The sea floor: shafts of light, a sunken temple and rising bubbles.
void underseaBackdrop(Painter& p, const Look& k, float h) {
    uint32_t seed = 11;
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>(i) * kTile / 7.0f + 30.0f;
        p.polygon({{x, 0}, {x + 70, 0}, {x + 200, h}, {x + 110, h}},
                  withAlpha(Color::rgb8(220, 250, 255), 0.10f));
    }
    // A sunken temple: columns and a broken pediment.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i) * kTile / 6.0f + 100.0f;
        // Column tops vary so that the row looks ruined: the offset is 0 to 79, so on a canvas 520
        // high a column starts between y = 220 and 299. It is drawn once per column, before
        // wrapped, so that a copy would have the same height.
        const float top = h - 300.0f + static_cast<float>(lcg(seed) % 80);
        wrapped(x, 60, [&](float xx) {
            p.rect(xx - 30, top, 60, h - top, k.far);
            // The capital reaches 4 rows down over the shaft, which leaves no gap between them.
            p.rect(xx - 42, top - 16, 84, 20, k.near);
            for (int f = -1; f <= 1; ++f) {
                // Three grooves, 16 apart, in the sky's top colour at low opacity, starting 10
                // rows down so that they stay clear of the capital.
                p.rect(xx + static_cast<float>(f) * 16 - 3, top + 10, 6, h - top - 10,
                       withAlpha(k.skyTop, 0.35f));
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
        // Bubbles continue the sequence that set the column heights, so a change in the number of
        // columns also moves the bubbles.
        const float x = static_cast<float>(lcg(seed) % 1284);
        const float y = static_cast<float>(lcg(seed) % 480);
        p.circle(x, y, 3.0f + static_cast<float>(i % 4), withAlpha(Color::white(), 0.35f));
    }
}

// The volcano: smoking peaks with lava in their mouths, embers and a glow at the foot.
void volcanoBackdrop(Painter& p, const Look& k, float h) {
    uint32_t seed = 11;
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i) * kTile / 3.0f + 200.0f;
        wrapped(x, 330, [&](float xx) {
            // A peak reaches 320 to either side, just within the margin of 330. With three peaks
            // 428 apart, the first at x = 200 and the last at 1056 both get a copy across the
            // edge.
            p.polygon({{xx - 320, h}, {xx - 60, h - 330}, {xx + 60, h - 330}, {xx + 320, h}},
                      k.far);
            // The lava shares the mouth's top edge and runs down in two tongues, to 80 and 90 rows
            // below it, where the mountain is already wider than the lava.
            p.polygon({{xx - 60, h - 330},
                       {xx - 20, h - 250},
                       {xx + 10, h - 300},
                       {xx + 40, h - 240},
                       {xx + 60, h - 330}},
                      k.accent);
            p.circle(xx, h - 350, 60, withAlpha(Color::rgb8(80, 70, 70), 0.5f));
            p.circle(xx + 40, h - 410, 70, withAlpha(Color::rgb8(80, 70, 70), 0.35f));
        });
    }
    for (int i = 0; i < 60; ++i) {
        const float x = static_cast<float>(lcg(seed) % 1284);
        const float y = static_cast<float>(lcg(seed) % 460);
        p.circle(x, y, 1.5f + static_cast<float>(i % 3), withAlpha(k.accent, 0.6f));
    }
    // The glow is painted last so that it also tints the feet of the peaks and the embers there.
    // It starts at zero opacity, which avoids a visible line at h - 120.
    p.verticalGradient(h - 120, h, withAlpha(k.accent, 0.0f), withAlpha(k.accent, 0.35f));
}

}  // namespace

void paintBackdrop(Painter& p, const std::string& look) {
    const Look k = lookOf(look);
    const float h = static_cast<float>(p.height());
    // The sky covers the whole canvas first: the translucent shafts, smoke and specks need an
    // opaque colour under them.
    p.verticalGradient(0, h, k.skyTop, k.skyBottom);
    if (look == "forest") {
        forestBackdrop(p, k, h);
    } else if (look == "cave") {
        caveBackdrop(p, k, h);
    } else if (look == "undersea") {
        underseaBackdrop(p, k, h);
    } else {
        volcanoBackdrop(p, k, h);
    }
}

void paintGround(Painter& p, const std::string& look) {
    const Look k = lookOf(look);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The fill is needed as well as the gradient: rows 34 to 40, between the top band and the
    // gradient's start, show it wherever no bump hangs down. The gradient begins in the same
    // colour, so no step appears.
    p.fill(k.groundBody);
    p.verticalGradient(40, h, k.groundBody, k.groundDark);
    p.rect(0, 0, w, 34, k.groundTop);
    uint32_t seed = 5;
    for (int i = 0; i < 64; ++i) {
        const float x = static_cast<float>(i) * w / 64.0f;
        const float bump = 6.0f + static_cast<float>(lcg(seed) % 10);
        // Bumps are 28 wide and about 20 apart, so they overlap into a ragged lower edge for the
        // top band. Only their lower halves show, hanging 6 to 15 rows below it, since the upper
        // halves lie on the band in its own colour.
        wrapped(x, 20, [&](float xx) { p.ellipse(xx, 34, 14, bump, k.groundTop); });
    }
    for (int i = 0; i < 70; ++i) {
        const float x = static_cast<float>(lcg(seed) % 1284);
        const float y = 60.0f + static_cast<float>(lcg(seed) % 140);
        const float r = 4.0f + static_cast<float>(lcg(seed) % 10);
        // The largest stone has r = 13 and reaches 13 * 1.4 = 18.2 sideways, which the margin of
        // 20 covers. Its position and size are drawn before wrapped so that both copies agree.
        wrapped(x, 20,
                [&](float xx) { p.ellipse(xx, y, r * 1.4f, r, withAlpha(k.groundDark, 0.8f)); });
    }
    if (look == "volcano") {
        // Glowing cracks: thin zigzags running down from the surface.
        for (int i = 0; i < 7; ++i) {
            const float x0 = static_cast<float>(i) * w / 7.0f + 60.0f;
            std::vector<bk::Vec2> pts = {{x0, 40}};
            for (int step = 1; step < 5; ++step) {
                // The remainder is unsigned, so it is cast to int before 25 is taken off. Without
                // the cast, 10 - 25 would wrap to a value of about four billion instead of -15.
                // The step lies between -25 and 24.
                const float dx = static_cast<float>(static_cast<int>(lcg(seed) % 50) - 25);
                pts.push_back({pts.back().x + dx, 40.0f + static_cast<float>(step) * 38.0f});
            }
            for (size_t seg = 1; seg < pts.size(); ++seg) {
                const bk::Vec2 a = pts[seg - 1];
                const bk::Vec2 b = pts[seg];
                // Half the width at the segment's upper end: 4, 3, 2 and 1 for the four segments,
                // each narrowing to 0.6 of that at its lower end, so the crack thins as it goes
                // down.
                const float width = 5.0f - static_cast<float>(seg);
                wrapped(a.x, 60, [&](float xx) {
                    // Both ends move by the same offset, which keeps the segment's slant in the
                    // copy. Each segment is wrapped by its own start, so a crack that wanders
                    // towards an edge is still continued on the other side.
                    const float off = xx - a.x;
                    p.polygon({{a.x + off - width, a.y},
                               {a.x + off + width, a.y},
                               {b.x + off + width * 0.6f, b.y},
                               {b.x + off - width * 0.6f, b.y}},
                              seg == 1 ? k.accent : withAlpha(k.accent, 0.8f));
                });
            }
        }
    } else if (look == "forest") {
        for (int i = 0; i < 40; ++i) {
            // Blades take their places from the same sequence as the bumps and stones, so changing
            // the number of either also moves the blades.
            const float x = static_cast<float>(lcg(seed) % 1284);
            wrapped(x, 10, [&](float xx) {
                p.polygon({{xx - 4, 30}, {xx, 10}, {xx + 4, 30}}, pal::grassDark);
            });
        }
    }
}

namespace {

// Decorations: four per look, painted at their shown size.
// The forest's decorations: a big tree, a mushroom, a bush with flowers, a fallen log.
void forestDeco(Painter& p, float cx, float h, int n) {
    if (n == 0) {  // a big tree
        // The trunk is painted first and the crown over it, with the lighter circles last so that
        // they read as lit leaves.
        p.rect(cx - 16, h - 130, 32, 130, pal::wood);
        p.circle(cx, h - 190, 80, pal::grassDark);
        p.circle(cx - 50, h - 150, 50, pal::grass);
        p.circle(cx + 44, h - 210, 44, Color::rgb8(150, 214, 110));
    } else if (n == 1) {  // a mushroom
        p.rect(cx - 14, h - 60, 28, 60, pal::cream);
        p.ellipse(cx, h - 64, 50, 30, pal::red);
        p.circle(cx - 20, h - 72, 7, Color::white());
        p.circle(cx + 18, h - 66, 6, Color::white());
    } else if (n == 2) {  // a bush with flowers
        p.ellipse(cx, h - 40, 80, 40, pal::grassDark);
        p.ellipse(cx - 30, h - 50, 40, 30, pal::grass);
        for (int i = 0; i < 5; ++i) {
            // Flowers stand 25 apart from cx - 50 to cx + 50, alternating between two heights and
            // two colours: the first is red at h - 60, the second gold at h - 48.
            p.circle(cx - 50 + static_cast<float>(i) * 25, h - 60 + static_cast<float>(i % 2) * 12,
                     6, i % 2 ? pal::gold : pal::red);
        }
    } else {  // a fallen log
        p.roundRect(cx - 90, h - 40, 180, 40, 18, pal::wood);
        // The cut face: its right edge, cx + 72 + 18, meets the end of the log at cx + 90.
        p.circle(cx + 72, h - 20, 18, Color::rgb8(200, 160, 110));
    }
}

// The cave's: crystals of two colours, a stalagmite, a torch.
void caveDeco(Painter& p, const Look& k, float cx, float h, int n) {
    if (n == 0 || n == 2) {  // crystals
        // Both crystal decorations share one shape and differ only in colour: n = 0 takes the
        // look's accent, n = 2 a fixed violet.
        const Color c = n == 0 ? k.accent : Color::rgb8(220, 140, 240);
        p.polygon({{cx - 40, h}, {cx - 30, h - 90}, {cx - 10, h}}, c);
        p.polygon({{cx - 14, h}, {cx, h - 150}, {cx + 16, h}}, c);
        p.polygon({{cx + 10, h}, {cx + 34, h - 100}, {cx + 44, h}}, c);
        p.polygon({{cx - 4, h - 120}, {cx, h - 150}, {cx + 4, h - 100}},
                  withAlpha(Color::white(), 0.6f));
    } else if (n == 1) {  // a stalagmite
        p.polygon({{cx - 50, h}, {cx - 6, h - 170}, {cx + 8, h - 170}, {cx + 50, h}}, k.near);
    } else {  // a torch
        p.rect(cx - 6, h - 120, 12, 120, pal::wood);
        p.circle(cx, h - 130, 22, withAlpha(pal::orange, 0.5f));
        p.ellipse(cx, h - 134, 10, 18, pal::gold);
    }
}

// The sea floor's: coral, seaweed, a broken column, shells.
void underseaDeco(Painter& p, float cx, float h, int n) {
    if (n == 0) {  // coral
        const Color c = Color::rgb8(250, 120, 140);
        p.rect(cx - 8, h - 120, 16, 120, c);
        p.rect(cx - 50, h - 90, 14, 60, c);
        p.rect(cx + 38, h - 100, 14, 70, c);
        p.rect(cx - 50, h - 40, 100, 14, c);
        // The tips sit over the middle of each arm: the left arm starts at cx - 50 and is 14 wide,
        // which gives cx - 43.
        for (float x : {cx - 43.0f, cx, cx + 45.0f}) {
            p.circle(x, h - 100, 12, c);
        }
    } else if (n == 1) {  // seaweed
        for (int i = -1; i <= 1; ++i) {
            const float x = cx + static_cast<float>(i) * 26;
            // The outline climbs the left side to the tip and returns down the right. The blade is
            // 16 wide at the foot, 14 at 60 rows up and 6 at 120, while its middle sways from side
            // to side.
            p.polygon({{x - 8, h},
                       {x - 20, h - 60},
                       {x + 6, h - 120},
                       {x - 4, h - 170},
                       {x + 12, h - 120},
                       {x - 6, h - 60},
                       {x + 8, h}},
                      Color::rgb8(60, 170, 90));
        }
    } else if (n == 2) {  // a broken column
        p.rect(cx - 30, h - 140, 60, 140, Color::rgb8(200, 200, 190));
        // Two jagged teeth stand on the shaft's flat top in the same colour, so shaft and break
        // read as one piece.
        p.polygon({{cx - 30, h - 140},
                   {cx - 10, h - 160},
                   {cx + 10, h - 140},
                   {cx + 30, h - 156},
                   {cx + 30, h - 140}},
                  Color::rgb8(200, 200, 190));
    } else {  // shells
        p.ellipse(cx - 30, h - 16, 26, 16, Color::rgb8(250, 220, 200));
        p.ellipse(cx + 24, h - 12, 20, 12, Color::rgb8(240, 200, 230));
    }
}

// The volcano's: a lava rock, a fire vent, a dead tree, bones.
void volcanoDeco(Painter& p, const Look& k, float cx, float h, int n) {
    if (n == 0) {  // a lava rock
        p.ellipse(cx, h - 50, 80, 50, Color::rgb8(40, 30, 30));
        p.polygon({{cx - 30, h - 80}, {cx - 10, h - 40}, {cx + 10, h - 70}, {cx + 30, h - 30}},
                  k.accent);
    } else if (n == 1) {  // a fire vent
        p.ellipse(cx, h - 16, 50, 16, Color::rgb8(30, 20, 20));
        p.ellipse(cx, h - 60, 24, 50, withAlpha(pal::orange, 0.8f));
        p.ellipse(cx, h - 50, 12, 30, pal::gold);
    } else if (n == 2) {  // a dead tree
        p.rect(cx - 10, h - 150, 20, 150, Color::rgb8(50, 36, 30));
        p.polygon({{cx, h - 110}, {cx + 60, h - 170}, {cx + 64, h - 160}, {cx + 4, h - 96}},
                  Color::rgb8(50, 36, 30));
        p.polygon({{cx, h - 80}, {cx - 50, h - 130}, {cx - 54, h - 120}, {cx - 4, h - 66}},
                  Color::rgb8(50, 36, 30));
    } else {  // bones
        p.roundRect(cx - 50, h - 20, 100, 12, 6, pal::cream);
        p.circle(cx - 50, h - 14, 10, pal::cream);
        p.circle(cx + 50, h - 14, 10, pal::cream);
    }
}

}  // namespace

void paintDeco(Painter& p, const std::string& look, int n) {
    const Look k = lookOf(look);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The painters work outward from this centre line and upward from h. They do not fill the
    // canvas, because the card lays the result over its backdrop. `n` is expected to be 0 to 3.
    const float cx = w / 2;
    if (look == "forest") {
        forestDeco(p, cx, h, n);
    } else if (look == "cave") {
        caveDeco(p, k, cx, h, n);
    } else if (look == "undersea") {
        underseaDeco(p, cx, h, n);
    } else {
        volcanoDeco(p, k, cx, h, n);
    }
}

namespace {

// `draw` painted in a design of designW x designH onto a fresh w x h sprite.
template <class F>
std::shared_ptr<bk::Sprite> paintedPiece(int w, int h, float designW, float designH, F draw) {
    auto piece = bk::Sprites::make("", w, h);
    // The drawing keeps its full design coordinates and the painter fits them to the smaller
    // sprite, so `draw` needs no scale of its own.
    Painter p(*piece, designW, designH);
    draw(p);
    return piece;
}

// Lays `piece` over the painter's sprite with its top-left at (x, y), keeping inside the
// rounded rectangle `clip` (x, y, w, h, radius).
void layOver(Painter& p, const bk::Sprite& piece, int x, int y, const float clip[5]) {
    auto inside = [clip](float px, float py) {
        const float r = clip[4];
        // The point is clamped to the rectangle spanned by the four corner centres, and its
        // distance from there is compared with the radius. With the card's clip the first corner
        // centre is (24, 24): the pixel at (8, 8) is 15.5 away on both axes, 480.5 against 256,
        // and is left out, while (30, 8) is off on one axis only and stays. The clip must be at
        // least twice the radius in each direction, or the clamp's limits cross.
        const float cx = std::clamp(px, clip[0] + r, clip[0] + clip[2] - r);
        const float cy = std::clamp(py, clip[1] + r, clip[1] + clip[3] - r);
        const float dx = px - cx;
        const float dy = py - cy;
        return px >= clip[0] && px < clip[0] + clip[2] && py >= clip[1] && py < clip[1] + clip[3] &&
               dx * dx + dy * dy <= r * r;
    };
    for (int j = 0; j < piece.height; ++j) {
        for (int i = 0; i < piece.width; ++i) {
            // Half a pixel is added so that the pixel's centre is tested rather than its corner.
            if (!inside(static_cast<float>(x + i) + 0.5f, static_cast<float>(y + j) + 0.5f)) {
                continue;
            }
            // Four bytes a pixel, row after row, with the opacity last.
            const uint8_t* px = &piece.pixels[(static_cast<size_t>(j) * piece.width + i) * 4];
            if (px[3] == 0) {
                continue;
            }
            p.blend(x + i, y + j, Color::rgb8(px[0], px[1], px[2], px[3]));
        }
    }
}

}  // namespace

// A dungeon's card on the select screen: its backdrop's lower part, three of its decorations
// and its ground, at about 0.42 of the stage's size, framed in dark wood.
void paintCard(Painter& p, const std::string& look) {
    constexpr float kScale = 0.42f;
    // The shadow is the frame's own shape moved by (4, 8). Together they fill the 560 x 150 card
    // exactly, since 4 + 556 = 560 and 8 + 142 = 150.
    p.roundRect(4, 8, 556, 142, 22, withAlpha(Color::black(), 0.3f));
    p.roundRect(0, 0, 556, 142, 22, pal::woodDark);
    // The opening inside the frame, 8 in from each side: 556 - 16 = 540 and 142 - 16 = 126. All
    // the scenery is laid through it, so nothing spills onto the wood.
    const float clip[5] = {8, 8, 540, 126, 16};
    // The backdrop: its last 300 design rows hold the far and near shapes.
    auto sky = paintedPiece(540, 126, 540.0f / kScale, 126.0f / kScale,
                            [&look](Painter& q) { paintBackdrop(q, look); });
    layOver(p, *sky, 8, 8, clip);
    // Decorations standing on the ground line, like the stage's: sizes as the scenery shows
    // them (big, small, wide, low), then scaled.
    static const float sizes[4][2] = {{240, 300}, {140, 180}, {200, 160}, {200, 120}};
    // Painted in this order, so later entries cover earlier ones: the second tree, at 520, stands
    // over the low decoration at 470. Its right side passes the opening's edge at 548 and is cut
    // by the clip.
    const struct {
        int n;
        float x;
    } placed[] = {{0, 90}, {2, 250}, {1, 370}, {3, 470}, {0, 520}};
    const float groundY = 110.0f;
    for (const auto& d : placed) {
        // Sizes are cut to whole pixels: decoration 1 is 140 x 180, which gives 58 x 75, so at x =
        // 370 its top-left corner is (370 - 29, 110 - 75) = (341, 35).
        const int w = static_cast<int>(sizes[d.n][0] * kScale);
        const int h = static_cast<int>(sizes[d.n][1] * kScale);
        auto deco = paintedPiece(w, h, sizes[d.n][0], sizes[d.n][1],
                                 [&look, n = d.n](Painter& q) { paintDeco(q, look, n); });
        layOver(p, *deco, static_cast<int>(d.x) - w / 2, static_cast<int>(groundY) - h, clip);
    }
    auto ground = paintedPiece(540, 30, 540.0f / kScale, 30.0f / kScale,
                               [&look](Painter& q) { paintGround(q, look); });
    // The ground goes on after the decorations and starts 4 rows above their feet, so they look
    // rooted in it. It covers rows 106 to 135, of which the clip drops the last two.
    layOver(p, *ground, 8, static_cast<int>(groundY) - 4, clip);
    // A thin light line inside the frame.
    p.roundRect(8, 8, 540, 3, 2, withAlpha(Color::white(), 0.2f));
}

}  // namespace art::dungeon_parts

#include "game/art/dungeon_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;
namespace pal = palette;

constexpr float kTile = 1284.0f;

// Draws a shape at x and once more a tile to the left or right, so tiles chain without a seam.
void wrapped(float x, float margin, const std::function<void(float)>& draw) {
    draw(x);
    if (x < margin) {
        draw(x + kTile);
    }
    if (x > kTile - margin) {
        draw(x - kTile);
    }
}

struct Look {
    Color skyTop, skyBottom, far, near, groundTop, groundBody, groundDark, accent;
};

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

uint32_t lcg(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// The forest: light through the canopy, far and near tree lines.
void forestBackdrop(Painter& p, const Look& k, float h) {
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i) * kTile / 6.0f + 60.0f;
        p.polygon({{x, 0}, {x + 60, 0}, {x + 160, h}, {x + 80, h}},
                  withAlpha(Color::rgb8(255, 255, 210), 0.12f));
    }
    for (int i = 0; i < 14; ++i) {
        const float x = static_cast<float>(i) * kTile / 14.0f;
        wrapped(x, 80, [&](float xx) {
            p.ellipse(xx, h - 150, 70, 120, k.far);
            p.rect(xx - 8, h - 60, 16, 60, k.far);
        });
    }
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(i) * kTile / 9.0f + 40.0f;
        wrapped(x, 110, [&](float xx) {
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
        const float x = static_cast<float>(i) * kTile / 22.0f + static_cast<float>(lcg(seed) % 30);
        const float len = 60.0f + static_cast<float>(lcg(seed) % 140);
        wrapped(x, 40, [&](float xx) {
            p.polygon({{xx - 26, 0}, {xx + 26, 0}, {xx, len}}, k.near);
        });
    }
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i) * kTile / 8.0f + 70.0f;
        wrapped(x, 140, [&](float xx) {
            p.ellipse(xx, h, 150, 180, k.far);
            p.polygon({{xx - 40, h}, {xx, h - 230}, {xx + 40, h}}, k.near);
        });
    }
    for (int i = 0; i < 40; ++i) {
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
        const float top = h - 300.0f + static_cast<float>(lcg(seed) % 80);
        wrapped(x, 60, [&](float xx) {
            p.rect(xx - 30, top, 60, h - top, k.far);
            p.rect(xx - 42, top - 16, 84, 20, k.near);
            for (int f = -1; f <= 1; ++f) {
                p.rect(xx + static_cast<float>(f) * 16 - 3, top + 10, 6, h - top - 10,
                       withAlpha(k.skyTop, 0.35f));
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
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
            p.polygon({{xx - 320, h}, {xx - 60, h - 330}, {xx + 60, h - 330}, {xx + 320, h}},
                      k.far);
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
    p.verticalGradient(h - 120, h, withAlpha(k.accent, 0.0f), withAlpha(k.accent, 0.35f));
}

void paintBackdrop(Painter& p, const std::string& look) {
    const Look k = lookOf(look);
    const float h = static_cast<float>(p.height());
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
    p.fill(k.groundBody);
    p.verticalGradient(40, h, k.groundBody, k.groundDark);
    p.rect(0, 0, w, 34, k.groundTop);
    uint32_t seed = 5;
    for (int i = 0; i < 64; ++i) {
        const float x = static_cast<float>(i) * w / 64.0f;
        const float bump = 6.0f + static_cast<float>(lcg(seed) % 10);
        wrapped(x, 20, [&](float xx) { p.ellipse(xx, 34, 14, bump, k.groundTop); });
    }
    for (int i = 0; i < 70; ++i) {
        const float x = static_cast<float>(lcg(seed) % 1284);
        const float y = 60.0f + static_cast<float>(lcg(seed) % 140);
        const float r = 4.0f + static_cast<float>(lcg(seed) % 10);
        wrapped(x, 20,
                [&](float xx) { p.ellipse(xx, y, r * 1.4f, r, withAlpha(k.groundDark, 0.8f)); });
    }
    if (look == "volcano") {
        // Glowing cracks: thin zigzags running down from the surface.
        for (int i = 0; i < 7; ++i) {
            const float x0 = static_cast<float>(i) * w / 7.0f + 60.0f;
            std::vector<bk::Vec2> pts = {{x0, 40}};
            for (int step = 1; step < 5; ++step) {
                const float dx = static_cast<float>(static_cast<int>(lcg(seed) % 50) - 25);
                pts.push_back({pts.back().x + dx, 40.0f + static_cast<float>(step) * 38.0f});
            }
            for (size_t seg = 1; seg < pts.size(); ++seg) {
                const bk::Vec2 a = pts[seg - 1];
                const bk::Vec2 b = pts[seg];
                const float width = 5.0f - static_cast<float>(seg);
                wrapped(a.x, 60, [&](float xx) {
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
            const float x = static_cast<float>(lcg(seed) % 1284);
            wrapped(x, 10, [&](float xx) {
                p.polygon({{xx - 4, 30}, {xx, 10}, {xx + 4, 30}}, pal::grassDark);
            });
        }
    }
}

// Decorations: four per look, painted at their shown size.
// The forest's decorations: a big tree, a mushroom, a bush with flowers, a fallen log.
void forestDeco(Painter& p, float cx, float h, int n) {
    if (n == 0) {  // a big tree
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
            p.circle(cx - 50 + static_cast<float>(i) * 25, h - 60 + static_cast<float>(i % 2) * 12,
                     6, i % 2 ? pal::gold : pal::red);
        }
    } else {  // a fallen log
        p.roundRect(cx - 90, h - 40, 180, 40, 18, pal::wood);
        p.circle(cx + 72, h - 20, 18, Color::rgb8(200, 160, 110));
    }
}

// The cave's: crystals of two colours, a stalagmite, a torch.
void caveDeco(Painter& p, const Look& k, float cx, float h, int n) {
    if (n == 0 || n == 2) {  // crystals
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
        for (float x : {cx - 43.0f, cx, cx + 45.0f}) {
            p.circle(x, h - 100, 12, c);
        }
    } else if (n == 1) {  // seaweed
        for (int i = -1; i <= 1; ++i) {
            const float x = cx + static_cast<float>(i) * 26;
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

void paintDeco(Painter& p, const std::string& look, int n) {
    const Look k = lookOf(look);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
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

// `draw` painted in a design of designW x designH onto a fresh w x h sprite.
template <class F>
std::shared_ptr<bk::Sprite> paintedPiece(int w, int h, float designW, float designH, F draw) {
    auto piece = bk::Sprites::make("", w, h);
    Painter p(*piece, designW, designH);
    draw(p);
    return piece;
}

// Lays `piece` over the painter's sprite with its top-left at (x, y), keeping inside the
// rounded rectangle `clip` (x, y, w, h, radius).
void layOver(Painter& p, const bk::Sprite& piece, int x, int y, const float clip[5]) {
    auto inside = [clip](float px, float py) {
        const float r = clip[4];
        const float cx = std::clamp(px, clip[0] + r, clip[0] + clip[2] - r);
        const float cy = std::clamp(py, clip[1] + r, clip[1] + clip[3] - r);
        const float dx = px - cx;
        const float dy = py - cy;
        return px >= clip[0] && px < clip[0] + clip[2] && py >= clip[1] && py < clip[1] + clip[3] &&
               dx * dx + dy * dy <= r * r;
    };
    for (int j = 0; j < piece.height; ++j) {
        for (int i = 0; i < piece.width; ++i) {
            if (!inside(static_cast<float>(x + i) + 0.5f, static_cast<float>(y + j) + 0.5f)) {
                continue;
            }
            const uint8_t* px = &piece.pixels[(static_cast<size_t>(j) * piece.width + i) * 4];
            if (px[3] == 0) {
                continue;
            }
            p.blend(x + i, y + j, Color::rgb8(px[0], px[1], px[2], px[3]));
        }
    }
}

// A dungeon's card on the select screen: its backdrop's lower part, three of its decorations
// and its ground, at about 0.42 of the stage's size, framed in dark wood.
void paintCard(Painter& p, const std::string& look) {
    constexpr float kScale = 0.42f;
    p.roundRect(4, 8, 556, 142, 22, withAlpha(Color::black(), 0.3f));
    p.roundRect(0, 0, 556, 142, 22, pal::woodDark);
    const float clip[5] = {8, 8, 540, 126, 16};
    // The backdrop: its last 300 design rows hold the far and near shapes.
    auto sky = paintedPiece(540, 126, 540.0f / kScale, 126.0f / kScale,
                            [&look](Painter& q) { paintBackdrop(q, look); });
    layOver(p, *sky, 8, 8, clip);
    // Decorations standing on the ground line, like the stage's: sizes as the scenery shows
    // them (big, small, wide, low), then scaled.
    static const float sizes[4][2] = {{240, 300}, {140, 180}, {200, 160}, {200, 120}};
    const struct {
        int n;
        float x;
    } placed[] = {{0, 90}, {2, 250}, {1, 370}, {3, 470}, {0, 520}};
    const float groundY = 110.0f;
    for (const auto& d : placed) {
        const int w = static_cast<int>(sizes[d.n][0] * kScale);
        const int h = static_cast<int>(sizes[d.n][1] * kScale);
        auto deco = paintedPiece(w, h, sizes[d.n][0], sizes[d.n][1],
                                 [&look, n = d.n](Painter& q) { paintDeco(q, look, n); });
        layOver(p, *deco, static_cast<int>(d.x) - w / 2, static_cast<int>(groundY) - h, clip);
    }
    auto ground = paintedPiece(540, 30, 540.0f / kScale, 30.0f / kScale,
                               [&look](Painter& q) { paintGround(q, look); });
    layOver(p, *ground, 8, static_cast<int>(groundY) - 4, clip);
    // A thin light line inside the frame.
    p.roundRect(8, 8, 540, 3, 2, withAlpha(Color::white(), 0.2f));
}

void paintHero(Painter& p, int legPhase, float bob, bool down) {
    const float cx = 75.0f;
    const float base = 176.0f - bob;
    p.ellipse(cx, 174, 40, 6, withAlpha(Color::black(), 0.25f));
    if (down) {
        // Lying on the ground.
        p.roundRect(20, 140, 110, 30, 14, Color::rgb8(60, 110, 200));
        p.circle(130, 150, 22, Color::rgb8(255, 214, 170));
        p.circle(134, 140, 14, Color::rgb8(120, 70, 40));
        p.rect(30, 158, 40, 10, Color::rgb8(80, 60, 50));
        return;
    }
    // Legs.
    const float swing[4] = {0.0f, 10.0f, 0.0f, -10.0f};
    const float s = swing[legPhase % 4];
    p.roundRect(cx - 20 + s, base - 40, 16, 40, 6, Color::rgb8(80, 60, 50));
    p.roundRect(cx + 4 - s, base - 40, 16, 40, 6, Color::rgb8(80, 60, 50));
    // Cape, body and belt.
    p.polygon(
        {{cx - 30, base - 100}, {cx + 30, base - 100}, {cx + 40, base - 36}, {cx - 40, base - 36}},
        pal::roofDark);
    p.roundRect(cx - 28, base - 100, 56, 62, 16, Color::rgb8(60, 110, 200));
    p.rect(cx - 28, base - 56, 56, 8, pal::woodDark);
    p.rect(cx - 5, base - 57, 10, 10, pal::gold);
    // The arm and its fist; the weapon he holds is drawn over it, from what he has equipped.
    p.roundRect(cx + 22, base - 92, 14, 40, 6, Color::rgb8(60, 110, 200));
    p.circle(cx + 30, base - 54, 8, Color::rgb8(255, 214, 170));
    // Head.
    p.circle(cx, base - 124, 30, Color::rgb8(255, 214, 170));
    p.ellipse(cx - 4, base - 146, 34, 18, Color::rgb8(120, 70, 40));
    p.polygon({{cx - 34, base - 142}, {cx - 20, base - 160}, {cx - 24, base - 128}},
              Color::rgb8(120, 70, 40));
    p.circle(cx + 10, base - 122, 4, pal::ink);
    p.circle(cx + 22, base - 122, 4, pal::ink);
    p.circle(cx + 16, base - 110, 3, withAlpha(pal::red, 0.5f));
}

void paintBox(Painter& p, bool open, bool dx) {
    const Color wood = dx ? Color::rgb8(120, 40, 140) : pal::wood;
    const Color band = pal::gold;
    p.ellipse(80, 124, 66, 8, withAlpha(Color::black(), 0.25f));
    p.roundRect(20, 60, 120, 64, 8, wood);
    p.rect(20, 86, 120, 8, band);
    p.rect(74, 60, 12, 64, band);
    if (open) {
        p.polygon({{20, 60}, {140, 60}, {150, 20}, {30, 20}}, wood);
        p.rect(26, 56, 108, 8, Color::rgb8(60, 30, 20));
        p.circle(80, 50, 34, withAlpha(pal::gold, 0.35f));
    } else {
        p.roundRect(16, 30, 128, 36, 14, wood);
        p.rect(16, 50, 128, 8, band);
        p.roundRect(72, 50, 16, 22, 4, pal::goldDark);
    }
}

void paintPerson(Painter& p, Color robe, Color hat, bool pack, bool armourShown) {
    const float cx = 80.0f;
    p.ellipse(cx, 196, 44, 7, withAlpha(Color::black(), 0.25f));
    if (pack) {
        p.roundRect(cx + 10, 80, 64, 90, 14, pal::wood);
        p.rect(cx + 10, 110, 64, 8, pal::woodDark);
        if (armourShown) {
            p.roundRect(cx + 24, 60, 40, 46, 10, Color::rgb8(170, 180, 200));
        } else {
            p.rect(cx + 40, 40, 6, 60, Color::rgb8(220, 224, 235));
            p.rect(cx + 32, 90, 22, 6, pal::goldDark);
        }
    }
    p.polygon({{cx - 40, 196}, {cx - 28, 100}, {cx + 28, 100}, {cx + 40, 196}}, robe);
    p.circle(cx, 80, 30, Color::rgb8(255, 214, 170));
    p.polygon({{cx - 38, 64}, {cx, 14}, {cx + 38, 64}}, hat);
    p.circle(cx - 10, 84, 4, pal::ink);
    p.circle(cx + 10, 84, 4, pal::ink);
    if (!pack) {
        // The priest's staff with a holy light.
        p.rect(cx - 62, 50, 8, 146, pal::wood);
        p.circle(cx - 58, 46, 16, withAlpha(pal::gold, 0.6f));
        p.circle(cx - 58, 46, 9, Color::white());
    } else {
        p.ellipse(cx, 104, 22, 10, Color::rgb8(120, 70, 40));
    }
}

}  // namespace

Tint dungeonSetTint(int set) {
    static constexpr Tint kTints[3] = {
        {1.0f, 1.0f, 1.0f}, {0.82f, 0.84f, 0.92f}, {0.66f, 0.62f, 0.74f}};
    return kTints[set < 0 || set > 2 ? 0 : set];
}

namespace {

// The backdrop of one look.
void registerBackdrop(const std::string& look) {
    once("dungeon_bg_" + look, 1284, 520, [&](Painter& p) { paintBackdrop(p, look); });
}

// The ground strip of one look.
void registerGround(const std::string& look) {
    once("dungeon_ground_" + look, 1284, 220, [&](Painter& p) { paintGround(p, look); });
}

// Decorations `from` .. `to` - 1 of one look.
void registerDecos(const std::string& look, int from, int to) {
    const int decoSize[4][2] = {{240, 300}, {140, 180}, {200, 160}, {200, 120}};
    for (int n = from; n < to; ++n) {
        once("dungeon_deco_" + look + "_" + std::to_string(n), decoSize[n][0], decoSize[n][1],
             [&](Painter& p) { paintDeco(p, look, n); });
    }
}

// The hero standing, walking and down.
void registerHeroSprites() {
    for (int f = 0; f < 2; ++f) {
        once("hero_idle_" + std::to_string(f), 150, 180,
             [f](Painter& p) { paintHero(p, 0, static_cast<float>(f) * 3.0f, false); });
    }
    for (int f = 0; f < 4; ++f) {
        once("hero_walk_" + std::to_string(f), 150, 180,
             [f](Painter& p) { paintHero(p, f, f % 2 == 1 ? 4.0f : 0.0f, false); });
    }
    once("hero_down", 150, 180, [](Painter& p) { paintHero(p, 0, 0.0f, true); });
}

// What stands on the stage: the boxes, the priest and the pedlar.
void registerStageObjects() {
    once("dungeon_box", 160, 130, [](Painter& p) { paintBox(p, false, false); });
    once("dungeon_box_open", 160, 130, [](Painter& p) { paintBox(p, true, false); });
    once("dungeon_box_dx", 160, 130, [](Painter& p) { paintBox(p, false, true); });
    once("dungeon_box_dx_open", 160, 130, [](Painter& p) { paintBox(p, true, true); });
    once("dungeon_priest", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(240, 240, 250), Color::rgb8(230, 200, 80), false, false);
    });
    once("dungeon_pedlar_0", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(120, 160, 90), Color::rgb8(150, 90, 50), true, true);
    });
    once("dungeon_pedlar_1", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(120, 160, 90), Color::rgb8(150, 90, 50), true, false);
    });
}

// The gate, the monolith, the area's end sign and the priest's light.
void registerStageMarks() {
    for (int open = 0; open < 2; ++open) {
        once(open ? "dungeon_gate_open" : "dungeon_gate", 260, 300, [open](Painter& p) {
            p.ellipse(130, 294, 120, 8, withAlpha(Color::black(), 0.3f));
            p.roundRect(10, 40, 240, 260, 110, Color::rgb8(120, 120, 140));
            p.roundRect(34, 64, 192, 236, 92,
                        open ? Color::rgb8(250, 240, 190) : Color::rgb8(40, 40, 60));
            if (open) {
                p.circle(130, 180, 80, withAlpha(Color::white(), 0.5f));
            } else {
                p.rect(128, 64, 4, 236, Color::rgb8(90, 90, 110));
            }
            p.circle(130, 40, 22, pal::gold);
        });
    }
    for (int lit = 0; lit < 2; ++lit) {
        once(lit ? "dungeon_monolith_lit" : "dungeon_monolith", 120, 220, [lit](Painter& p) {
            if (lit) {
                p.circle(60, 80, 58, withAlpha(Color::rgb8(140, 230, 255), 0.4f));
            }
            p.ellipse(60, 214, 50, 6, withAlpha(Color::black(), 0.3f));
            p.polygon({{24, 216}, {34, 30}, {60, 10}, {86, 30}, {96, 216}},
                      Color::rgb8(110, 120, 140));
            p.polygon({{48, 90}, {60, 60}, {72, 90}, {60, 120}},
                      lit ? Color::rgb8(160, 250, 255) : Color::rgb8(70, 80, 100));
        });
    }
    once("dungeon_sign", 140, 160, [](Painter& p) {
        p.rect(64, 60, 12, 100, pal::woodDark);
        p.polygon({{10, 20}, {110, 20}, {134, 50}, {110, 80}, {10, 80}}, pal::wood);
        p.polygon({{60, 38}, {100, 38}, {100, 30}, {116, 50}, {100, 70}, {100, 62}, {60, 62}},
                  pal::cream);
    });
    once("dungeon_heal", 220, 220, [](Painter& p) {
        p.circle(110, 110, 100, withAlpha(Color::rgb8(180, 255, 200), 0.25f));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785f;
            const float x = 110 + std::cos(a) * 70;
            const float y = 110 + std::sin(a) * 70;
            p.polygon({{x, y - 16}, {x + 5, y}, {x, y + 16}, {x - 5, y}}, Color::white());
            p.polygon({{x - 16, y}, {x, y - 5}, {x + 16, y}, {x, y + 5}}, Color::white());
        }
    });
}

// The pickups' icons and the message window's frame.
void registerPickupsAndMessage() {
    once("Get_Coin", 64, 64, [](Painter& p) {
        p.circle(32, 32, 28, pal::goldDark);
        p.circle(32, 30, 24, pal::gold);
        p.rect(29, 18, 6, 24, pal::goldDark);
    });
    once("Get_Armor", 64, 64, [](Painter& p) {
        p.roundRect(12, 10, 40, 46, 12, Color::rgb8(170, 180, 200));
        p.rect(28, 10, 8, 46, Color::rgb8(130, 140, 160));
    });
    once("Get_Tool", 64, 64, [](Painter& p) {
        p.roundRect(22, 6, 20, 12, 4, pal::wood);
        p.circle(32, 38, 22, Color::rgb8(120, 200, 255));
        p.circle(26, 32, 6, withAlpha(Color::white(), 0.7f));
    });
    once("dungeon_message", 620, 240, [](Painter& p) {
        p.roundRect(4, 8, 616, 232, 26, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 616, 232, 26, 7, pal::woodDark, Color::rgb8(40, 34, 50));
        p.roundRect(12, 12, 592, 20, 10, withAlpha(Color::white(), 0.12f));
    });
}

// The select screen's and the title card's pieces, below.
void registerAreaNumbers();
void registerTitlePlates();
void registerCard(int d);
void registerStartButtons();
void registerArrowAndBook();

}  // namespace

std::vector<std::function<void()>> dungeonSceneryParts(const std::string& look) {
    return {[look] { registerBackdrop(look); }, [look] { registerGround(look); },
            [look] { registerDecos(look, 0, 2); }, [look] { registerDecos(look, 2, 4); }};
}

const std::vector<void (*)()>& dungeonSharedSpriteParts() {
    static const std::vector<void (*)()> parts = {registerHeroSprites, registerStageObjects,
                                                  registerStageMarks,  registerPickupsAndMessage,
                                                  registerAreaNumbers, registerTitlePlates};
    return parts;
}

std::vector<std::function<void()>> dungeonSpriteParts(const std::string& look) {
    std::vector<std::function<void()>> parts = dungeonSceneryParts(look);
    parts.insert(parts.end(), dungeonSharedSpriteParts().begin(), dungeonSharedSpriteParts().end());
    return parts;
}

void registerDungeonSprites(const std::string& look) {
    for (const std::function<void()>& part : dungeonSpriteParts(look)) {
        part();
    }
}

void registerDungeonTitleSprites() {
    registerAreaNumbers();
    registerTitlePlates();
}

const std::vector<void (*)()>& dungeonSelectSpriteParts() {
    static const std::vector<void (*)()> parts = {registerAreaNumbers,     registerTitlePlates,
                                                  [] { registerCard(0); }, [] { registerCard(1); },
                                                  [] { registerCard(2); }, [] { registerCard(3); },
                                                  registerStartButtons,    registerArrowAndBook};
    return parts;
}

void registerDungeonSelectSprites() {
    for (void (*part)() : dungeonSelectSpriteParts()) {
        part();
    }
}

namespace {

// The area numbers of the title card.
void registerAreaNumbers() {
    for (int a = 1; a <= 9; ++a) {
        once("Area" + std::to_string(a), 240, 64, [a](Painter& p) {
            const std::string s = "AREA " + std::to_string(a);
            const float sc = 7.0f;
            p.outlinedText(s, (240 - Painter::textWidth(s, sc)) / 2, 6, sc, pal::gold,
                           pal::woodDark);
        });
    }
}

// The dungeons' title plates.
void registerTitlePlates() {
    const char* titles[4] = {"NUTS", "MARGA", "GARARIA", "ABRA"};
    for (int d = 0; d < 4; ++d) {
        once("dungeon_title_" + std::to_string(d + 1), 200, 44, [&](Painter& p) {
            p.roundRect(0, 2, 200, 40, 14, withAlpha(pal::woodDark, 0.9f));
            const std::string s = titles[d];
            const float sc = 4.0f;
            p.outlinedText(s, (200 - Painter::textWidth(s, sc)) / 2, 8, sc, pal::cream, pal::ink);
        });
    }
}

// Dungeon `d`'s (0..3) button: a window onto the dungeon, in a wooden frame, a slice of its
// own scenery (the sky and far shapes of its backdrop, its ground) with its own decorations
// standing on it.
void registerCard(int d) {
    const char* looks[4] = {"forest", "cave", "undersea", "volcano"};
    once("dungeon_card_" + std::to_string(d + 1), 560, 150,
         [look = std::string(looks[d])](Painter& p) { paintCard(p, look); });
}

// Start buttons: open, the first area closed by rank (a padlock), a warp point not yet
// activated (a dark, sealed gate).
void registerStartButtons() {
    once("select_start", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, pal::orangeDark, pal::orange);
        p.roundRect(14, 10, 388, 26, 12, withAlpha(Color::white(), 0.25f));
    });
    once("select_start_closed", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, Color::rgb8(96, 96, 104), Color::rgb8(150, 150, 160));
        p.roundRect(34, 20, 36, 40, 16, Color::rgb8(70, 70, 80));
        p.roundRect(42, 28, 20, 30, 10, Color::rgb8(150, 150, 160));
        p.roundRect(26, 44, 52, 40, 8, pal::goldDark);
        p.circle(52, 62, 6, Color::rgb8(70, 50, 20));
    });
    once("select_start_sealed", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, Color::rgb8(50, 46, 60), Color::rgb8(84, 78, 98));
        p.roundRect(28, 18, 52, 66, 20, Color::rgb8(40, 36, 48));
        p.rect(30, 48, 48, 6, Color::rgb8(120, 110, 130));
        p.rect(51, 20, 6, 62, Color::rgb8(120, 110, 130));
    });
}

// The tutorial's pointer and the monster book's page cell and drop row.
void registerArrowAndBook() {
    // The tutorial's pointer, pointing down.
    once("select_arrow", 80, 90, [](Painter& p) {
        p.polygon({{22, 0}, {58, 0}, {58, 44}, {78, 44}, {40, 88}, {2, 44}, {22, 44}},
                  pal::woodDark);
        p.polygon({{27, 5}, {53, 5}, {53, 49}, {68, 49}, {40, 80}, {12, 49}, {27, 49}}, pal::gold);
    });
    // The monster book: a page cell and a drop row.
    once("book_cell", 180, 150, [](Painter& p) {
        p.roundRect(3, 6, 177, 144, 18, withAlpha(Color::black(), 0.25f));
        p.panel(0, 0, 176, 142, 18, 5, pal::wood, pal::parchment);
    });
    once("book_drop_row", 480, 56, [](Painter& p) {
        p.panel(0, 0, 480, 54, 14, 4, pal::wood, pal::cream);
        p.circle(30, 27, 10, pal::goldDark);
    });
}

}  // namespace

}  // namespace art

#include "game/art/shop_sprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "game/art/paint.h"

namespace art {

namespace {

namespace pal = palette;
using bk::Color;

// A shopkeeper: a round face with the shop's hat colour and an apron, on a warm backdrop.
void keeper(Painter& p, Color hat, Color apron, bool beard, bool glasses) {
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    p.circle(w / 2, w * 0.42f, w * 0.56f, withAlpha(Color::rgb8(255, 214, 150), 0.6f));
    // Body and apron.
    p.ellipse(w / 2, w + 10, w * 0.42f, w * 0.36f, apron);
    p.ellipse(w / 2, w + 14, w * 0.2f, w * 0.3f, withAlpha(Color::white(), 0.55f));
    // Face.
    const float fx = w / 2;
    const float fy = w * 0.5f;
    const float fr = w * 0.24f;
    p.circle(fx, fy, fr + 3, pal::ink);
    p.circle(fx, fy, fr, Color::rgb8(255, 214, 176));
    p.circle(fx - fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx + fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx - fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    p.circle(fx + fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    if (glasses) {
        p.circle(fx - fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx - fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
    }
    if (beard) {
        p.ellipse(fx, fy + fr * 0.7f, fr * 0.8f, fr * 0.5f, Color::rgb8(150, 96, 60));
        p.ellipse(fx, fy + fr * 0.45f, fr * 0.3f, fr * 0.12f, pal::ink);
    } else {
        p.ellipse(fx, fy + fr * 0.5f, fr * 0.28f, fr * 0.1f, pal::ink);
    }
    // Hat.
    p.ellipse(fx, fy - fr * 0.78f, fr * 1.2f, fr * 0.3f, pal::ink);
    p.roundRect(fx - fr * 0.8f, fy - fr * 1.6f, fr * 1.6f, fr * 0.9f, fr * 0.3f, hat);
    p.ellipse(fx, fy - fr * 0.8f, fr * 1.14f, fr * 0.24f, hat);
    p.rect(fx - fr * 0.8f, fy - fr * 1.0f, fr * 1.6f, fr * 0.16f, withAlpha(pal::gold, 0.9f));
}

void satchel(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    p.roundRect(w * 0.2f, w * 0.36f, w * 0.6f, w * 0.46f, 18, pal::ink);
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.42f, 16, Color::rgb8(176, 112, 60));
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.18f, 16, Color::rgb8(140, 84, 44));
    p.roundRect(w * 0.45f, w * 0.48f, w * 0.1f, w * 0.12f, 4, pal::gold);
    p.roundRect(w * 0.34f, w * 0.2f, w * 0.32f, w * 0.2f, 12, pal::ink);
    p.roundRect(w * 0.37f, w * 0.23f, w * 0.26f, w * 0.16f, 10, Color::rgb8(255, 236, 200));
}

// ---- Item icons -------------------------------------------------------------------------------
// Drawn on a 64 x 64 canvas in the game's cartoon style: flat colour, a dark ink outline and a
// light stroke of highlight. The tint is the material's middle tone; lighter and darker tones are
// derived from it.

using bk::Vec2;
using Pts = std::vector<Vec2>;

Color mixTo(Color c, Color to, float t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}
Color lighter(Color c, float t = 0.45f) {
    return mixTo(c, Color::white(), t);
}
Color darker(Color c, float t = 0.35f) {
    return mixTo(c, pal::ink, t);
}

const Color kSkin = Color::rgb8(255, 208, 166);
const Color kHilt = Color::rgb8(120, 74, 44);
const Color kGlass = Color::rgb8(226, 240, 250);
constexpr Color kRag = Color::rgb8(170, 146, 112);
constexpr Color kJewel = Color::rgb8(230, 90, 190);

// A round-capped thick line: coverage from the distance to the segment.
void capsule(Painter& p, Vec2 a, Vec2 b, float r, Color c) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
    const int x1 = std::min(p.width(), static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)));
    const int y1 = std::min(p.height(), static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1)));
    const Vec2 ab = b - a;
    const float len2 = std::max(1e-6f, ab.x * ab.x + ab.y * ab.y);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const Vec2 q{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
            const Vec2 aq = q - a;
            const float t = std::clamp((aq.x * ab.x + aq.y * ab.y) / len2, 0.0f, 1.0f);
            const Vec2 d = q - (a + ab * t);
            const float dist = std::sqrt(d.x * d.x + d.y * d.y) - r;
            p.blend(px, py, c, bk::clamp01(0.5f - dist));
        }
    }
}

void stroke(Painter& p, const Pts& pts, float r, Color c, bool closed = false) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        capsule(p, pts[i], pts[i + 1], r, c);
    }
    if (closed && pts.size() > 2) {
        capsule(p, pts.back(), pts.front(), r, c);
    }
}

// A filled shape with its ink outline.
void shape(Painter& p, const Pts& pts, Color fill) {
    p.polygon(pts, fill);
    stroke(p, pts, 1.3f, pal::ink, true);
}

void blob(Painter& p, float cx, float cy, float rx, float ry, Color fill) {
    p.ellipse(cx, cy, rx + 2.2f, ry + 2.2f, pal::ink);
    p.ellipse(cx, cy, rx, ry, fill);
}

// A thick outlined stroke: a handle, a branch, a bone.
void limb(Painter& p, const Pts& pts, float r, Color fill) {
    stroke(p, pts, r + 2.0f, pal::ink);
    stroke(p, pts, r, fill);
}

void shine(Painter& p, Vec2 a, Vec2 b, float r = 1.2f) {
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

// -- Weapons: the business end to the upper right, the grip to the lower left.

void drawFist(Painter& p, Color) {
    shape(p, {{14, 26}, {20, 16}, {46, 14}, {54, 22}, {54, 44}, {44, 54}, {22, 54}, {14, 44}},
          kSkin);
    for (float x : {24.0f, 33.0f, 42.0f}) {
        capsule(p, {x, 17}, {x, 30}, 1.0f, darker(kSkin, 0.5f));
    }
    shape(p, {{12, 32}, {30, 30}, {34, 36}, {28, 42}, {14, 42}}, lighter(kSkin, 0.15f));
    p.rect(20, 54, 24, 8, Color::rgb8(200, 180, 140));
    shine(p, {20, 20}, {40, 18});
}

void drawClub(Painter& p, Color c) {
    const Color spike = Color::rgb8(230, 226, 214);
    for (Vec2 s : Pts{{30, 12}, {44, 6}, {56, 14}, {58, 28}, {48, 36}, {24, 22}, {38, 40}}) {
        const Vec2 base{40, 22};
        const Vec2 d = s - base;
        const Vec2 n{-d.y * 0.18f, d.x * 0.18f};
        shape(p, {s, base + d * 0.55f + n, base + d * 0.55f - n}, spike);
    }
    shape(p, {{8, 54}, {14, 60}, {36, 40}, {50, 30}, {54, 18}, {46, 10}, {34, 12}, {26, 24}}, c);
    shine(p, {34, 16}, {46, 13});
    capsule(p, {14, 54}, {28, 40}, 1.0f, darker(c));
}

void blade(Painter& p, const Pts& pts, Color c, Vec2 a, Vec2 b) {
    shape(p, pts, c);
    shine(p, a, b, 1.6f);
}

void drawSword(Painter& p, Color c) {
    blade(p, {{18, 40}, {46, 10}, {57, 7}, {54, 18}, {24, 46}}, c, {47, 13}, {23, 40});
    limb(p, {{19, 45}, {10, 54}}, 3.0f, kHilt);
    shape(p, {{10, 37}, {14, 33}, {31, 50}, {27, 54}}, pal::goldDark);
    blob(p, 8, 56, 3.5f, 3.5f, pal::gold);
}

void drawSabre(Painter& p, Color c) {
    blade(p,
          {{20, 42}, {28, 28}, {38, 17}, {49, 9}, {60, 5}, {54, 15}, {44, 25}, {34, 37}, {25, 47}},
          c, {50, 11}, {29, 31});
    // The knuckle bow of a cutlass.
    stroke(p, {{14, 36}, {6, 46}, {8, 56}, {18, 56}}, 3.2f, pal::ink);
    stroke(p, {{14, 36}, {6, 46}, {8, 56}, {18, 56}}, 1.6f, pal::gold);
    limb(p, {{21, 46}, {12, 55}}, 3.0f, kHilt);
    shape(p, {{12, 38}, {16, 34}, {30, 48}, {26, 52}}, pal::goldDark);
}

void drawKnife(Painter& p, Color c) {
    blade(p, {{28, 36}, {44, 18}, {54, 10}, {50, 22}, {34, 42}}, c, {48, 16}, {32, 36});
    limb(p, {{29, 43}, {14, 56}}, 4.2f, kHilt);
    capsule(p, {18, 50}, {22, 54}, 0.9f, darker(kHilt));
    shape(p, {{23, 35}, {27, 31}, {38, 42}, {34, 46}}, Color::rgb8(170, 170, 180));
}

void drawAxe(Painter& p, Color c) {
    limb(p, {{18, 60}, {34, 6}}, 3.0f, kHilt);
    shape(p, {{30, 14}, {40, 14}, {50, 4}, {59, 18}, {56, 34}, {46, 30}, {38, 26}, {28, 24}}, c);
    capsule(p, {50, 6}, {56, 30}, 1.6f, lighter(c, 0.6f));
    shape(p, {{22, 14}, {30, 14}, {28, 24}, {20, 22}}, darker(c, 0.2f));
}

void drawSpear(Painter& p, Color c) {
    limb(p, {{6, 60}, {44, 22}}, 2.4f, kHilt);
    blade(p, {{59, 5}, {54, 19}, {42, 22}, {45, 10}}, c, {56, 8}, {46, 18});
    limb(p, {{38, 28}, {44, 22}}, 3.2f, pal::red);
}

void drawTrident(Painter& p, Color c) {
    limb(p, {{32, 62}, {32, 26}}, 2.6f, kHilt);
    shape(p,
          {{14, 8},
           {20, 8},
           {22, 22},
           {42, 22},
           {44, 8},
           {50, 8},
           {50, 24},
           {42, 30},
           {22, 30},
           {14, 24}},
          c);
    shape(p, {{28, 22}, {28, 8}, {32, 2}, {36, 8}, {36, 22}}, c);
    shape(p, {{13, 10}, {17, 2}, {21, 10}}, c);
    shape(p, {{43, 10}, {47, 2}, {51, 10}}, c);
    // Gears of the old machine.
    blob(p, 32, 27, 4.5f, 4.5f, pal::gold);
    p.circle(32, 27, 1.6f, pal::ink);
    shine(p, {30, 8}, {30, 20}, 1.0f);
}

// -- Armour.

Pts torso() {
    return {{14, 10}, {24, 6},  {32, 12}, {40, 6},  {50, 10}, {60, 24},
            {51, 30}, {49, 58}, {15, 58}, {13, 30}, {4, 24}};
}

void drawTunic(Painter& p, Color c) {
    shape(p, torso(), c);
    stroke(p, {{24, 7}, {32, 20}, {40, 7}}, 1.3f, pal::ink);
    p.rect(15, 46, 34, 4, darker(c, 0.3f));
    capsule(p, {20, 14}, {20, 40}, 1.2f, withAlpha(Color::white(), 0.45f));
    if (c == kRag) {  // the ragged one is patched
        shape(p, {{36, 28}, {45, 27}, {46, 36}, {36, 37}}, Color::rgb8(120, 150, 180));
        shape(p, {{18, 48}, {25, 47}, {26, 54}, {18, 55}}, Color::rgb8(190, 110, 90));
        capsule(p, {38, 30}, {44, 34}, 0.8f, pal::ink);
    }
}

void drawRobe(Painter& p, Color c) {
    shape(p, {{14, 16}, {4, 42}, {14, 46}, {20, 30}}, darker(c, 0.15f));
    shape(p, {{50, 16}, {60, 42}, {50, 46}, {44, 30}}, darker(c, 0.15f));
    shape(p, {{22, 6}, {42, 6}, {50, 16}, {52, 38}, {58, 60}, {6, 60}, {12, 38}, {14, 16}}, c);
    shape(p, {{22, 6}, {42, 6}, {36, 16}, {28, 16}}, darker(c, 0.4f));
    p.rect(30, 16, 4, 44, pal::gold);
    sparkle(p, 22, 40, 5, lighter(pal::gold, 0.3f));
    sparkle(p, 44, 50, 3.5f, lighter(pal::gold, 0.3f));
    capsule(p, {18, 22}, {14, 50}, 1.2f, withAlpha(Color::white(), 0.4f));
}

Pts cuirass() {
    return {{12, 12}, {24, 8},  {32, 13}, {40, 8},  {52, 12},
            {54, 32}, {48, 48}, {32, 58}, {16, 48}, {10, 32}};
}

void pauldrons(Painter& p, Color c) {
    blob(p, 12, 16, 8, 7, darker(c, 0.15f));
    blob(p, 52, 16, 8, 7, darker(c, 0.15f));
}

void drawPlate(Painter& p, Color c) {
    shape(p, cuirass(), c);
    capsule(p, {32, 16}, {32, 54}, 1.6f, darker(c, 0.3f));
    shine(p, {20, 18}, {18, 36}, 2.0f);
    capsule(p, {16, 42}, {32, 50}, 1.0f, darker(c, 0.25f));
    capsule(p, {48, 42}, {32, 50}, 1.0f, darker(c, 0.25f));
    pauldrons(p, c);
    for (Vec2 r : Pts{{12, 16}, {52, 16}}) {
        p.circle(r.x, r.y, 1.6f, lighter(c, 0.6f));
    }
    if (c == kJewel) {  // jewels set in the plate
        blob(p, 32, 28, 4, 5, Color::rgb8(120, 220, 255));
        blob(p, 22, 40, 2.6f, 2.6f, pal::gold);
        blob(p, 42, 40, 2.6f, 2.6f, Color::rgb8(110, 230, 120));
    }
}

void scales(Painter& p, Color c, float x0, float x1, float y0, float y1) {
    int row = 0;
    for (float y = y0; y <= y1; y += 6.0f, ++row) {
        for (float x = x0 + ((row % 2) != 0 ? 4.0f : 0.0f); x <= x1; x += 8.0f) {
            p.circle(x, y, 4.4f, darker(c, 0.45f));
            p.circle(x, y - 1.4f, 3.6f, c);
            p.circle(x - 1.2f, y - 2.2f, 1.0f, lighter(c, 0.6f));
        }
    }
}

void drawScaleMail(Painter& p, Color c) {
    shape(p, cuirass(), darker(c, 0.2f));
    scales(p, c, 18, 46, 18, 48);
    stroke(p, cuirass(), 1.3f, pal::ink, true);
    pauldrons(p, c);
}

void turtleShell(Painter& p, Color c, float cx, float cy, float rx, float ry) {
    blob(p, cx, cy, rx, ry, c);
    const Color seam = darker(c, 0.55f);
    Pts hex;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472f + 0.5236f;
        hex.push_back({cx + std::cos(a) * rx * 0.38f, cy + std::sin(a) * ry * 0.38f});
    }
    for (const Vec2& v : hex) {
        const Vec2 out{cx + (v.x - cx) * 2.6f, cy + (v.y - cy) * 2.6f};
        capsule(p, v, out, 1.2f, seam);
    }
    p.polygon(hex, lighter(c, 0.2f));
    stroke(p, hex, 1.2f, seam, true);
    capsule(p, {cx - rx * 0.6f, cy - ry * 0.5f}, {cx - rx * 0.2f, cy - ry * 0.8f}, 1.4f,
            withAlpha(Color::white(), 0.6f));
}

void drawShellPlate(Painter& p, Color c) {
    blob(p, 10, 14, 6, 6, Color::rgb8(150, 110, 70));
    blob(p, 54, 14, 6, 6, Color::rgb8(150, 110, 70));
    turtleShell(p, c, 32, 34, 24, 25);
}

void drawBoneMail(Painter& p, Color c) {
    shape(p, cuirass(), Color::rgb8(110, 70, 60));
    const Color bone = Color::rgb8(240, 232, 206);
    limb(p, {{32, 12}, {32, 54}}, 2.4f, bone);
    for (int i = 0; i < 4; ++i) {
        const float y = 20.0f + static_cast<float>(i) * 8.0f;
        const float w = 15.0f - static_cast<float>(i) * 1.5f;
        limb(p, {{31, y}, {32 - w, y + 3}, {32 - w - 1, y + 7}}, 1.5f, bone);
        limb(p, {{33, y}, {32 + w, y + 3}, {32 + w + 1, y + 7}}, 1.5f, bone);
    }
    blob(p, 12, 16, 7, 6, bone);
    blob(p, 52, 16, 7, 6, bone);
    p.circle(12, 16, 2.0f, c);
    p.circle(52, 16, 2.0f, c);
}

// -- Tools.

void drawBottle(Painter& p, Color c) {
    p.roundRect(24, 4, 16, 12, 3, pal::ink);
    p.roundRect(26, 6, 12, 9, 2, pal::wood);
    p.circle(32, 40, 21, pal::ink);
    p.rect(24, 14, 16, 12, pal::ink);
    p.circle(32, 40, 18.6f, kGlass);
    p.rect(26.5f, 15, 11, 12, kGlass);
    p.circle(32, 43, 15, c);
    p.ellipse(32, 33, 13, 4, lighter(c, 0.3f));
    p.circle(24, 36, 3.6f, withAlpha(Color::white(), 0.85f));
    p.rect(29, 40, 6, 14, withAlpha(Color::white(), 0.85f));
    p.rect(25, 44, 14, 6, withAlpha(Color::white(), 0.85f));
}

void drawBomb(Painter& p, Color c) {
    blob(p, 30, 38, 20, 20, c);
    p.roundRect(38, 14, 12, 10, 2, pal::ink);
    p.roundRect(40, 16, 8, 7, 1, lighter(c, 0.25f));
    stroke(p, {{45, 15}, {48, 8}, {54, 6}}, 1.5f, pal::wood);
    sparkle(p, 56, 6, 6, pal::gold);
    sparkle(p, 56, 6, 3, Color::white());
    p.circle(22, 30, 5, withAlpha(Color::white(), 0.5f));
    p.circle(19, 27, 2, withAlpha(Color::white(), 0.8f));
}

void drawVaccine(Painter& p, Color c) {
    p.roundRect(20, 4, 24, 10, 3, pal::ink);
    p.roundRect(22, 6, 20, 7, 2, Color::rgb8(210, 214, 226));
    p.roundRect(21, 12, 22, 48, 8, pal::ink);
    p.roundRect(23.5f, 13, 17, 44.5f, 6, kGlass);
    p.roundRect(23.5f, 26, 17, 31.5f, 6, c);
    p.rect(23.5f, 26, 17, 3, lighter(c, 0.35f));
    p.roundRect(26, 34, 12, 14, 2, Color::white());
    p.rect(30.5f, 36, 3, 10, pal::red);
    p.rect(27, 39.5f, 10, 3, pal::red);
    p.rect(26, 16, 3, 36, withAlpha(Color::white(), 0.7f));
}

void drawWhetstone(Painter& p, Color c) {
    // A whetstone on its wooden base, a blade laid across it.
    shape(p, {{6, 42}, {46, 34}, {58, 40}, {58, 48}, {18, 58}, {6, 50}}, pal::wood);
    shape(p, {{10, 34}, {44, 26}, {54, 32}, {54, 40}, {20, 48}, {10, 42}}, darker(c, 0.15f));
    shape(p, {{10, 34}, {44, 26}, {54, 32}, {20, 40}}, lighter(c, 0.2f));
    blade(p, {{14, 24}, {44, 8}, {50, 10}, {22, 30}}, Color::rgb8(210, 218, 228), {20, 24},
          {42, 11});
    sparkle(p, 52, 20, 5, pal::gold);
    sparkle(p, 10, 18, 3.5f, pal::gold);
}

void drawHammer(Painter& p, Color c) {
    limb(p, {{12, 58}, {38, 22}}, 3.2f, kHilt);
    shape(p, {{26, 12}, {40, 2}, {60, 22}, {46, 34}}, c);
    shape(p, {{26, 12}, {40, 2}, {44, 6}, {30, 16}}, lighter(c, 0.35f));
    capsule(p, {36, 24}, {44, 16}, 1.0f, darker(c));
    sparkle(p, 10, 12, 5, pal::gold);
}

void drawMagicBall(Painter& p, Color c) {
    p.circle(32, 33, 28, withAlpha(lighter(c, 0.3f), 0.35f));
    blob(p, 32, 33, 21, 21, c);
    p.circle(36, 37, 14, withAlpha(darker(c, 0.5f), 0.3f));
    stroke(p, {{20, 38}, {26, 30}, {34, 30}, {38, 36}, {34, 40}}, 1.4f,
           withAlpha(lighter(c, 0.6f), 0.8f));
    p.circle(24, 25, 6, withAlpha(Color::white(), 0.75f));
    sparkle(p, 50, 12, 6, Color::white());
    sparkle(p, 12, 50, 4, withAlpha(Color::white(), 0.9f));
    sparkle(p, 42, 44, 3, withAlpha(Color::white(), 0.8f));
}

// -- Materials.

void drawStone(Painter& p, Color c) {
    shape(p, {{8, 44}, {14, 24}, {30, 12}, {48, 16}, {58, 34}, {54, 52}, {34, 58}, {14, 56}}, c);
    shape(p, {{14, 24}, {30, 12}, {48, 16}, {36, 26}, {20, 30}}, lighter(c, 0.3f));
    stroke(p, {{40, 38}, {46, 44}, {44, 50}}, 1.0f, darker(c, 0.45f));
    shine(p, {22, 22}, {30, 17});
}

void drawOddStone(Painter& p, Color c) {
    shape(p,
          {{6, 50},
           {10, 30},
           {20, 26},
           {22, 10},
           {36, 8},
           {40, 22},
           {54, 24},
           {60, 44},
           {48, 58},
           {18, 58}},
          c);
    shape(p, {{22, 10}, {36, 8}, {38, 18}, {26, 20}}, lighter(c, 0.3f));
    for (float x : {26.0f, 40.0f}) {
        blob(p, x, 38, 4, 5, Color::white());
        p.circle(x + 1, 39, 2.2f, pal::ink);
    }
    stroke(p, {{28, 50}, {33, 52}, {38, 50}}, 1.2f, pal::ink);
}

void drawBlock(Painter& p, Color c) {
    shape(p, {{8, 24}, {40, 24}, {40, 56}, {8, 56}}, c);
    shape(p, {{8, 24}, {22, 12}, {56, 12}, {40, 24}}, lighter(c, 0.35f));
    shape(p, {{40, 24}, {56, 12}, {56, 44}, {40, 56}}, darker(c, 0.25f));
    capsule(p, {14, 40}, {34, 40}, 0.9f, darker(c, 0.35f));
    capsule(p, {24, 24}, {24, 40}, 0.9f, darker(c, 0.35f));
    shine(p, {12, 28}, {12, 36});
}

void drawLog(Painter& p, Color c) {
    shape(p, {{16, 14}, {52, 14}, {52, 50}, {16, 50}}, c);
    blob(p, 52, 32, 8, 18, c);
    for (float y : {22.0f, 32.0f, 42.0f}) {
        capsule(p, {24, y}, {44, y + 2}, 1.0f, darker(c, 0.35f));
    }
    blob(p, 16, 32, 9, 18, lighter(c, 0.45f));
    p.ellipse(16, 32, 6, 12, withAlpha(darker(c, 0.2f), 0.5f));
    p.ellipse(16, 32, 4, 8, lighter(c, 0.45f));
    p.ellipse(16, 32, 1.5f, 3, darker(c, 0.3f));
    // A sprig still growing on it.
    limb(p, {{36, 14}, {40, 6}}, 1.0f, darker(c, 0.2f));
    blob(p, 44, 6, 4, 2.5f, pal::grass);
}

void plank(Painter& p, Color c, float y) {
    shape(p, {{6, y + 8}, {46, y}, {58, y + 4}, {18, y + 12}}, lighter(c, 0.3f));
    shape(p, {{6, y + 8}, {18, y + 12}, {18, y + 20}, {6, y + 16}}, darker(c, 0.2f));
    shape(p, {{18, y + 12}, {58, y + 4}, {58, y + 12}, {18, y + 20}}, c);
    capsule(p, {22, y + 15}, {54, y + 8}, 0.8f, darker(c, 0.3f));
}

void drawPlank(Painter& p, Color c) {
    plank(p, c, 34);
    plank(p, c, 14);
}

void drawIngot(Painter& p, Color c) {
    shape(p, {{6, 44}, {20, 30}, {50, 26}, {58, 36}, {44, 54}, {10, 54}}, darker(c, 0.15f));
    shape(p, {{16, 30}, {48, 24}, {56, 34}, {40, 42}, {10, 44}}, lighter(c, 0.25f));
    shape(p, {{10, 44}, {40, 42}, {44, 54}, {8, 54}}, c);
    shine(p, {20, 34}, {44, 29}, 1.6f);
}

void drawOre(Painter& p, Color c) {
    const Color rock = Color::rgb8(130, 112, 100);
    shape(p, {{8, 44}, {16, 22}, {34, 12}, {52, 20}, {58, 42}, {42, 56}, {18, 56}}, rock);
    shape(p, {{16, 22}, {34, 12}, {52, 20}, {34, 26}}, lighter(rock, 0.25f));
    for (const Pts& g : {Pts{{20, 30}, {30, 26}, {28, 38}}, Pts{{36, 32}, {48, 28}, {46, 42}},
                         Pts{{24, 44}, {34, 42}, {30, 52}}}) {
        shape(p, g, c);
        capsule(p, g[0], g[1], 1.0f, lighter(c, 0.6f));
    }
}

void drawWing(Painter& p, Color c) {
    const Pts wing{{6, 14},  {24, 10}, {44, 6},  {60, 10}, {56, 22}, {50, 30},
                   {42, 32}, {38, 42}, {30, 40}, {24, 52}, {16, 46}, {8, 54}};
    shape(p, wing, c);
    for (Vec2 tip : Pts{{56, 22}, {42, 32}, {30, 40}, {16, 46}}) {
        capsule(p, {10, 14}, tip, 1.2f, lighter(c, 0.35f));
    }
    limb(p, {{6, 14}, {44, 7}}, 1.5f, lighter(c, 0.3f));
}

void drawFeather(Painter& p, Color c) {
    shape(p, {{18, 46}, {14, 32}, {22, 18}, {38, 8}, {56, 6}, {52, 20}, {42, 34}, {26, 46}}, c);
    shape(p, {{56, 6}, {52, 20}, {46, 28}, {44, 14}}, lighter(c, 0.35f));
    for (float t = 0.25f; t < 0.9f; t += 0.2f) {
        const Vec2 q{12 + 44 * t, 56 - 50 * t};
        capsule(p, q, q + Vec2{-6, -4}, 0.8f, darker(c, 0.3f));
    }
    limb(p, {{8, 60}, {20, 44}, {54, 8}}, 1.0f, Color::rgb8(250, 244, 230));
}

void drawDrop(Painter& p, Color c) {
    const Pts drop{{32, 4},  {40, 18}, {48, 32}, {50, 42}, {46, 52}, {38, 58},
                   {26, 58}, {18, 52}, {14, 42}, {16, 32}, {24, 18}};
    shape(p, drop, c);
    p.circle(32, 44, 12, lighter(c, 0.15f));
    shine(p, {22, 38}, {26, 26}, 2.0f);
    p.circle(40, 48, 2.5f, withAlpha(Color::white(), 0.7f));
}

void drawJar(Painter& p, Color c) {
    p.roundRect(12, 20, 40, 40, 14, pal::ink);
    p.roundRect(14.5f, 22, 35, 35.5f, 12, kGlass);
    p.roundRect(14.5f, 30, 35, 27.5f, 12, c);
    p.rect(15, 30, 34, 3, lighter(c, 0.35f));
    p.roundRect(16, 8, 32, 14, 4, pal::ink);
    p.roundRect(18, 10, 28, 10, 3, Color::rgb8(214, 186, 140));
    capsule(p, {18, 19}, {46, 19}, 1.5f, pal::red);
    p.rect(18, 26, 4, 24, withAlpha(Color::white(), 0.7f));
}

void drawBone(Painter& p, Color c) {
    limb(p, {{18, 46}, {46, 18}}, 4.5f, c);
    for (Vec2 k : Pts{{12, 46}, {18, 52}, {46, 12}, {52, 18}}) {
        blob(p, k.x, k.y, 6, 6, c);
    }
    capsule(p, {18, 46}, {46, 18}, 4.5f, c);
    shine(p, {22, 38}, {38, 22}, 1.3f);
}

void drawFur(Painter& p, Color c) {
    for (Vec2 t : Pts{{18, 24}, {32, 16}, {46, 24}, {50, 40}, {36, 50}, {20, 46}, {12, 36}}) {
        blob(p, t.x, t.y, 11, 10, c);
    }
    p.circle(31, 33, 16, c);
    for (Vec2 t : Pts{{20, 26}, {34, 20}, {44, 30}, {30, 40}, {20, 40}}) {
        stroke(p, {t, t + Vec2{4, 5}, t + Vec2{2, 10}}, 1.0f, darker(c, 0.35f));
    }
    shine(p, {18, 20}, {28, 14}, 1.6f);
}

void drawHorn(Painter& p, Color c) {
    // A cone curving up from its thick root to the tip: discs shrinking along the curve.
    Pts path;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float u = 1.0f - t;  // a quadratic curve from the root (14, 50) to the tip (50, 6)
        path.push_back(
            {u * u * 14 + 2 * u * t * 52 + t * t * 50, u * u * 50 + 2 * u * t * 50 + t * t * 6});
    }
    auto radius = [](size_t i) { return 8.0f * (1.0f - static_cast<float>(i) / 17.0f) + 0.8f; };
    for (size_t i = 0; i < path.size(); ++i) {
        p.circle(path[i].x, path[i].y, radius(i) + 2.2f, pal::ink);
    }
    for (size_t i = 0; i < path.size(); ++i) {
        p.circle(path[i].x, path[i].y, radius(i), c);
    }
    for (size_t i = 3; i < 12; i += 3) {
        const Vec2 d = path[i + 1] - path[i - 1];
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const Vec2 n{-d.y / len * radius(i), d.x / len * radius(i)};
        capsule(p, path[i] + n, path[i] - n, 1.0f, darker(c, 0.35f));
    }
    for (size_t i = 2; i + 4 < path.size(); ++i) {
        const float r = radius(i) * 0.45f;
        p.circle(path[i].x - r * 0.6f, path[i].y - r, 1.2f, withAlpha(Color::white(), 0.55f));
    }
    blob(p, path[0].x, path[0].y, 7, 7, darker(c, 0.3f));
}

void drawScale(Painter& p, Color c) {
    shape(p,
          {{32, 6},
           {46, 14},
           {56, 30},
           {54, 46},
           {44, 56},
           {32, 60},
           {20, 56},
           {10, 46},
           {8, 30},
           {18, 14}},
          c);
    for (float r : {18.0f, 10.0f}) {
        stroke(p, {{32 - r, 50 - r * 0.3f}, {32, 50 - r * 1.4f}, {32 + r, 50 - r * 0.3f}}, 1.0f,
               darker(c, 0.3f));
    }
    p.ellipse(24, 24, 5, 8, withAlpha(Color::rgb8(255, 180, 230), 0.6f));
    p.ellipse(40, 28, 5, 8, withAlpha(Color::rgb8(160, 255, 210), 0.6f));
    shine(p, {20, 18}, {28, 12}, 1.6f);
}

void drawBean(Painter& p, Color c) {
    blob(p, 24, 38, 14, 16, c);
    blob(p, 42, 28, 14, 16, c);
    p.ellipse(46, 28, 4, 7, darker(c, 0.3f));
    p.circle(36, 22, 4, withAlpha(Color::white(), 0.7f));
    p.circle(18, 32, 3.5f, withAlpha(Color::white(), 0.7f));
}

void drawPowder(Painter& p, Color c) {
    const Color sack = Color::rgb8(200, 170, 120);
    shape(p, {{14, 56}, {10, 38}, {18, 22}, {26, 16}, {34, 18}, {38, 24}, {46, 40}, {42, 56}},
          sack);
    limb(p, {{22, 20}, {36, 22}}, 1.6f, pal::red);
    shape(p, {{26, 58}, {36, 44}, {46, 40}, {56, 48}, {60, 58}}, c);
    for (Vec2 g : Pts{{40, 50}, {48, 46}, {52, 54}, {34, 54}}) {
        p.circle(g.x, g.y, 1.2f, lighter(c, 0.45f));
    }
    p.text("!", 22, 32, 2.4f, pal::red);
}

void drawHide(Painter& p, Color c) {
    shape(p,
          {{16, 8},
           {26, 14},
           {38, 14},
           {48, 8},
           {50, 18},
           {44, 24},
           {46, 40},
           {54, 50},
           {44, 54},
           {38, 48},
           {26, 48},
           {20, 54},
           {10, 50},
           {18, 40},
           {20, 24},
           {14, 18}},
          c);
    for (Vec2 s : Pts{{28, 22}, {36, 26}, {30, 32}, {38, 38}, {28, 40}}) {
        p.polygon({s + Vec2{0, -3}, s + Vec2{3, 0}, s + Vec2{0, 3}, s + Vec2{-3, 0}},
                  darker(c, 0.35f));
    }
    shine(p, {24, 18}, {22, 30});
}

void drawCoral(Painter& p, Color c) {
    const std::vector<Pts> branches{{{32, 60}, {32, 40}, {22, 28}, {18, 12}},
                                    {{32, 44}, {44, 30}, {46, 14}},
                                    {{22, 30}, {10, 24}, {8, 14}},
                                    {{42, 34}, {54, 28}, {56, 18}},
                                    {{32, 40}, {32, 22}}};
    for (const Pts& b : branches) {
        stroke(p, b, 6.0f, pal::ink);
    }
    for (const Pts& b : branches) {
        stroke(p, b, 4.0f, c);
    }
    for (Vec2 d : Pts{{20, 20}, {44, 22}, {30, 48}, {10, 20}}) {
        p.circle(d.x, d.y, 1.4f, lighter(c, 0.55f));
    }
}

void drawSpiralShell(Painter& p, Color c) {
    shape(p, {{10, 44}, {14, 24}, {28, 12}, {46, 10}, {58, 20}, {56, 38}, {44, 52}, {24, 58}}, c);
    Pts spiral;
    for (int i = 0; i <= 24; ++i) {
        const float a = static_cast<float>(i) * 0.45f;
        const float r = 20.0f - static_cast<float>(i) * 0.75f;
        spiral.push_back({34 + std::cos(a) * r, 32 + std::sin(a) * r * 0.9f});
    }
    stroke(p, spiral, 1.3f, darker(c, 0.45f));
    p.ellipse(18, 48, 7, 5, Color::rgb8(250, 200, 200));
    shine(p, {20, 24}, {30, 16}, 1.6f);
}

void drawClam(Painter& p, Color c) {
    Pts fan{{32, 56}};
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f + static_cast<float>(i) * 0.2618f;
        fan.push_back({32 + std::cos(a) * 26, 50 + std::sin(a) * 42});
    }
    shape(p, fan, c);
    for (int i = 1; i < 12; i += 2) {
        const float a = 3.14159f + static_cast<float>(i) * 0.2618f;
        capsule(p, {32, 54}, {32 + std::cos(a) * 24, 50 + std::sin(a) * 39}, 1.0f, darker(c, 0.3f));
    }
    p.ellipse(22, 26, 6, 10, withAlpha(Color::rgb8(255, 170, 220), 0.55f));
    p.ellipse(42, 28, 6, 10, withAlpha(Color::rgb8(150, 240, 255), 0.55f));
    shape(p, {{24, 54}, {40, 54}, {42, 60}, {22, 60}}, darker(c, 0.2f));
}

void drawFlower(Painter& p, Color c) {
    limb(p, {{32, 60}, {30, 44}, {32, 30}}, 2.0f, pal::grassDark);
    blob(p, 20, 50, 7, 3.5f, pal::grass);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472f;
        blob(p, 32 + std::cos(a) * 13, 24 + std::sin(a) * 13, 8, 8, c);
    }
    blob(p, 32, 24, 7, 7, pal::gold);
    p.circle(29, 23, 1.3f, pal::ink);
    p.circle(35, 23, 1.3f, pal::ink);
}

void drawEye(Painter& p, Color c) {
    blob(p, 32, 32, 24, 24, Color::rgb8(250, 246, 240));
    for (Vec2 v : Pts{{10, 26}, {14, 48}, {54, 36}, {44, 12}}) {
        stroke(p, {v, v + (Vec2{32, 32} - v) * 0.3f}, 0.8f, withAlpha(pal::red, 0.7f));
    }
    blob(p, 34, 34, 12, 12, c);
    p.circle(34, 34, 5.5f, pal::ink);
    p.circle(30, 29, 3.2f, Color::white());
    p.circle(39, 39, 1.5f, withAlpha(Color::white(), 0.8f));
}

void drawTentacle(Painter& p, Color c) {
    const Pts path{{14, 60}, {22, 48}, {18, 36}, {26, 24}, {38, 20}, {44, 10}, {54, 6}};
    stroke(p, path, 7.0f, pal::ink);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const float r = 5.0f - static_cast<float>(i) * 0.5f;
        capsule(p, path[i], path[i + 1], r, c);
    }
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        p.circle(path[i].x + 2, path[i].y + 1, 2.0f, lighter(c, 0.5f));
    }
    p.circle(16, 56, 2, lighter(c, 0.5f));
}

void drawBook(Painter& p, Color c) {
    shape(p, {{14, 10}, {50, 6}, {54, 50}, {18, 56}}, Color::rgb8(248, 240, 220));
    shape(p, {{10, 12}, {46, 8}, {50, 52}, {14, 58}}, c);
    capsule(p, {14, 14}, {18, 56}, 2.0f, darker(c, 0.35f));
    shape(p, {{24, 20}, {40, 18}, {42, 32}, {26, 34}}, pal::gold);
    stroke(p, {{28, 24}, {38, 23}}, 0.9f, pal::ink);
    stroke(p, {{28, 28}, {36, 27}}, 0.9f, pal::ink);
    capsule(p, {22, 46}, {44, 43}, 1.2f, pal::gold);
}

void drawTurtleShell(Painter& p, Color c) {
    turtleShell(p, c, 32, 32, 26, 23);
}

void drawFang(Painter& p, Color c) {
    shape(p,
          {{14, 8}, {44, 6}, {46, 18}, {42, 34}, {34, 48}, {22, 60}, {26, 44}, {26, 30}, {20, 18}},
          c);
    shape(p, {{14, 8}, {44, 6}, {44, 14}, {16, 16}}, Color::rgb8(190, 120, 110));
    shine(p, {30, 20}, {30, 40}, 1.4f);
}

void drawTail(Painter& p, Color c) {
    const Pts seg{{14, 56}, {10, 44}, {12, 32}, {20, 22}, {32, 16}, {44, 18}, {50, 26}};
    for (size_t i = 0; i < seg.size(); ++i) {
        const float r = 8.0f - static_cast<float>(i) * 0.8f;
        blob(p, seg[i].x, seg[i].y, r, r, c);
        p.circle(seg[i].x - r * 0.3f, seg[i].y - r * 0.4f, r * 0.3f, lighter(c, 0.5f));
    }
    shape(p, {{48, 30}, {56, 30}, {58, 44}, {52, 40}}, Color::rgb8(240, 236, 220));
}

void drawNut(Painter& p, Color c) {
    blob(p, 32, 40, 16, 18, c);
    shine(p, {24, 36}, {24, 48}, 1.6f);
    shape(p, {{12, 30}, {14, 20}, {24, 14}, {40, 14}, {50, 20}, {52, 30}}, darker(c, 0.45f));
    for (float x = 18; x < 50; x += 6) {
        capsule(p, {x, 20}, {x + 2, 28}, 0.8f, darker(c, 0.65f));
    }
    limb(p, {{32, 14}, {34, 6}}, 1.4f, darker(c, 0.5f));
}

void drawFossil(Painter& p, Color c) {
    shape(p, {{6, 24}, {20, 8}, {46, 6}, {58, 20}, {56, 46}, {42, 58}, {16, 56}, {6, 42}}, c);
    Pts spiral;
    for (int i = 0; i <= 28; ++i) {
        const float a = static_cast<float>(i) * 0.42f;
        const float r = 18.0f * std::exp(-0.07f * static_cast<float>(i));
        spiral.push_back({32 + std::cos(a) * r, 32 + std::sin(a) * r});
    }
    stroke(p, spiral, 1.5f, darker(c, 0.5f));
    for (int i = 0; i < 16; i += 2) {
        capsule(p, spiral[static_cast<size_t>(i)],
                {32 + (spiral[static_cast<size_t>(i)].x - 32) * 0.6f,
                 32 + (spiral[static_cast<size_t>(i)].y - 32) * 0.6f},
                0.8f, darker(c, 0.4f));
    }
    shine(p, {14, 22}, {22, 12}, 1.4f);
}

void drawGem(Painter& p, Color c) {
    const Pts gem{{20, 8}, {44, 8}, {56, 22}, {56, 42}, {44, 56}, {20, 56}, {8, 42}, {8, 22}};
    shape(p, gem, c);
    const Pts face{{24, 18}, {40, 18}, {46, 26}, {46, 38}, {40, 46}, {24, 46}, {18, 38}, {18, 26}};
    p.polygon(face, lighter(c, 0.25f));
    for (size_t i = 0; i < gem.size(); ++i) {
        capsule(p, gem[i], face[i], 0.9f, darker(c, 0.3f));
    }
    shine(p, {24, 22}, {32, 20}, 1.6f);
    sparkle(p, 48, 14, 5, Color::white());
}

void drawDiamond(Painter& p, Color c) {
    shape(p, {{18, 12}, {46, 12}, {58, 26}, {32, 58}, {6, 26}}, c);
    p.polygon({{18, 12}, {46, 12}, {58, 26}, {6, 26}}, lighter(c, 0.35f));
    stroke(p, {{6, 26}, {58, 26}}, 1.0f, darker(c, 0.3f));
    stroke(p, {{18, 12}, {24, 26}, {32, 58}, {40, 26}, {46, 12}}, 0.9f, darker(c, 0.3f));
    stroke(p, {{24, 26}, {32, 12}, {40, 26}}, 0.9f, darker(c, 0.3f));
    stroke(p, {{18, 12}, {46, 12}, {58, 26}, {32, 58}, {6, 26}}, 1.3f, pal::ink, true);
    sparkle(p, 50, 10, 6, Color::white());
    sparkle(p, 14, 40, 3.5f, Color::white());
}

void crystal(Painter& p, Color c, float x, float y, float w, float h) {
    shape(p,
          {{x, y + h}, {x, y + w * 0.6f}, {x + w * 0.5f, y}, {x + w, y + w * 0.6f}, {x + w, y + h}},
          c);
    p.polygon({{x + w * 0.5f, y + 1},
               {x + w - 1, y + w * 0.6f},
               {x + w - 1, y + h - 1},
               {x + w * 0.5f, y + h - 1}},
              darker(c, 0.2f));
    capsule(p, {x + w * 0.25f, y + w * 0.6f}, {x + w * 0.25f, y + h - 3}, 1.0f,
            withAlpha(Color::white(), 0.6f));
}

void drawCrystal(Painter& p, Color c) {
    shape(p, {{6, 56}, {12, 46}, {52, 46}, {58, 56}, {50, 60}, {14, 60}},
          Color::rgb8(140, 120, 110));
    crystal(p, lighter(c, 0.15f), 8, 24, 14, 30);
    crystal(p, lighter(c, 0.1f), 40, 20, 14, 34);
    crystal(p, c, 20, 6, 20, 50);
    sparkle(p, 52, 10, 5, Color::white());
}

void drawShard(Painter& p, Color c) {
    for (const Pts& s :
         {Pts{{8, 40}, {20, 22}, {30, 36}, {22, 54}}, Pts{{30, 28}, {42, 8}, {54, 20}, {46, 36}},
          Pts{{32, 46}, {48, 42}, {56, 56}, {38, 58}}}) {
        shape(p, s, c);
        capsule(p, s[0], s[1], 1.1f, lighter(c, 0.55f));
    }
    sparkle(p, 14, 12, 5, Color::white());
}

void drawBranch(Painter& p, Color c) {
    p.circle(32, 30, 28, withAlpha(c, 0.35f));
    p.circle(32, 30, 18, withAlpha(lighter(c, 0.5f), 0.35f));
    limb(p, {{10, 58}, {28, 36}, {44, 12}}, 2.2f, Color::rgb8(150, 104, 60));
    limb(p, {{28, 36}, {48, 30}}, 1.6f, Color::rgb8(150, 104, 60));
    for (Vec2 l : Pts{{46, 8}, {52, 28}, {36, 22}, {20, 40}}) {
        blob(p, l.x, l.y, 5, 3.5f, pal::grass);
    }
    sparkle(p, 14, 16, 5, Color::white());
    sparkle(p, 52, 46, 4, Color::white());
}

void drawAntenna(Painter& p, Color c) {
    for (const Pts& f :
         {Pts{{28, 58}, {24, 40}, {14, 24}, {8, 8}}, Pts{{36, 58}, {40, 40}, {50, 24}, {56, 8}}}) {
        limb(p, f, 1.8f, c);
        for (size_t i = 1; i < f.size(); ++i) {
            p.circle(f[i].x, f[i].y, 2.4f, lighter(c, 0.4f));
        }
    }
    blob(p, 32, 58, 8, 4, darker(c, 0.2f));
}

void drawCircuit(Painter& p, Color c) {
    p.roundRect(6, 10, 52, 44, 5, pal::ink);
    p.roundRect(8.5f, 12.5f, 47, 39, 3, c);
    for (const Pts& t : {Pts{{12, 20}, {22, 20}, {26, 26}}, Pts{{12, 44}, {20, 44}, {24, 38}},
                         Pts{{52, 18}, {44, 18}, {40, 24}}, Pts{{52, 46}, {42, 46}, {40, 40}}}) {
        stroke(p, t, 1.1f, pal::gold);
        p.circle(t[0].x, t[0].y, 2.0f, pal::gold);
    }
    p.roundRect(22, 22, 20, 20, 2, Color::rgb8(40, 40, 48));
    for (float y = 25; y < 40; y += 4) {
        p.rect(19, y, 3, 1.6f, Color::rgb8(210, 210, 220));
        p.rect(42, y, 3, 1.6f, Color::rgb8(210, 210, 220));
    }
    p.circle(32, 32, 3, withAlpha(pal::red, 0.9f));
}

void drawNeedles(Painter& p, Color c) {
    for (float tx : {10.0f, 22.0f, 34.0f, 46.0f, 56.0f}) {
        const Vec2 top{tx, 6 + std::abs(tx - 32) * 0.3f};
        shape(p, {top, {32 - (32 - tx) * 0.15f + 2.5f, 58}, {32 - (32 - tx) * 0.15f - 2.5f, 58}},
              c);
    }
    limb(p, {{24, 44}, {40, 44}}, 3.0f, pal::red);
}

void drawEmblem(Painter& p, Color c) {
    shape(p, {{18, 36}, {28, 38}, {24, 62}, {18, 56}, {12, 60}}, pal::red);
    shape(p, {{46, 36}, {36, 38}, {40, 62}, {46, 56}, {52, 60}}, pal::red);
    blob(p, 32, 28, 22, 22, c);
    p.circle(32, 28, 16, darker(c, 0.2f));
    // A dragon's head in the crest.
    shape(p, {{22, 36}, {24, 24}, {32, 16}, {42, 18}, {44, 24}, {36, 26}, {34, 36}},
          lighter(c, 0.4f));
    p.circle(35, 21, 1.6f, pal::ink);
    shine(p, {16, 22}, {22, 12}, 1.6f);
}

using IconDraw = void (*)(Painter&, Color);

struct ShapeEntry {
    IconShape shape;
    const char* name;
    IconDraw draw;
};

constexpr ShapeEntry kShapes[] = {
    {IconShape::Fist, "fist", drawFist},
    {IconShape::Club, "club", drawClub},
    {IconShape::Knife, "knife", drawKnife},
    {IconShape::Sword, "sword", drawSword},
    {IconShape::Sabre, "sabre", drawSabre},
    {IconShape::Axe, "axe", drawAxe},
    {IconShape::Spear, "spear", drawSpear},
    {IconShape::Trident, "trident", drawTrident},
    {IconShape::Tunic, "tunic", drawTunic},
    {IconShape::Robe, "robe", drawRobe},
    {IconShape::Plate, "plate", drawPlate},
    {IconShape::ScaleMail, "scalemail", drawScaleMail},
    {IconShape::ShellPlate, "shellplate", drawShellPlate},
    {IconShape::BoneMail, "bonemail", drawBoneMail},
    {IconShape::Bottle, "bottle", drawBottle},
    {IconShape::Bomb, "bomb", drawBomb},
    {IconShape::Vaccine, "vaccine", drawVaccine},
    {IconShape::Whetstone, "whetstone", drawWhetstone},
    {IconShape::Hammer, "hammer", drawHammer},
    {IconShape::MagicBall, "magicball", drawMagicBall},
    {IconShape::Stone, "stone", drawStone},
    {IconShape::Block, "block", drawBlock},
    {IconShape::Log, "log", drawLog},
    {IconShape::Plank, "plank", drawPlank},
    {IconShape::Ingot, "ingot", drawIngot},
    {IconShape::Ore, "ore", drawOre},
    {IconShape::Wing, "wing", drawWing},
    {IconShape::Feather, "feather", drawFeather},
    {IconShape::Drop, "drop", drawDrop},
    {IconShape::Jar, "jar", drawJar},
    {IconShape::Bone, "bone", drawBone},
    {IconShape::Fur, "fur", drawFur},
    {IconShape::Horn, "horn", drawHorn},
    {IconShape::Scale, "scale", drawScale},
    {IconShape::Bean, "bean", drawBean},
    {IconShape::Powder, "powder", drawPowder},
    {IconShape::Hide, "hide", drawHide},
    {IconShape::Coral, "coral", drawCoral},
    {IconShape::SpiralShell, "spiralshell", drawSpiralShell},
    {IconShape::Clam, "clam", drawClam},
    {IconShape::Flower, "flower", drawFlower},
    {IconShape::Eye, "eye", drawEye},
    {IconShape::Tentacle, "tentacle", drawTentacle},
    {IconShape::Book, "book", drawBook},
    {IconShape::TurtleShell, "turtleshell", drawTurtleShell},
    {IconShape::Fang, "fang", drawFang},
    {IconShape::Tail, "tail", drawTail},
    {IconShape::Nut, "nut", drawNut},
    {IconShape::Fossil, "fossil", drawFossil},
    {IconShape::Gem, "gem", drawGem},
    {IconShape::Diamond, "diamond", drawDiamond},
    {IconShape::Crystal, "crystal", drawCrystal},
    {IconShape::Shard, "shard", drawShard},
    {IconShape::Branch, "branch", drawBranch},
    {IconShape::Antenna, "antenna", drawAntenna},
    {IconShape::Circuit, "circuit", drawCircuit},
    {IconShape::Needles, "needles", drawNeedles},
    {IconShape::Emblem, "emblem", drawEmblem},
    {IconShape::OddStone, "oddstone", drawOddStone},
};
static_assert(std::size(kShapes) == static_cast<size_t>(IconShape::Count));

struct TintEntry {
    IconTint tint;
    const char* name;
    Color colour;
};

constexpr TintEntry kTints[] = {
    {IconTint::Steel, "steel", Color::rgb8(196, 206, 218)},
    {IconTint::Wood, "wood", Color::rgb8(156, 100, 56)},
    {IconTint::LightWood, "lightwood", Color::rgb8(222, 176, 110)},
    {IconTint::RichWood, "richwood", Color::rgb8(170, 70, 50)},
    {IconTint::Copper, "copper", Color::rgb8(214, 124, 72)},
    {IconTint::Iron, "iron", Color::rgb8(150, 156, 168)},
    {IconTint::Silver, "silver", Color::rgb8(226, 232, 242)},
    {IconTint::Gold, "gold", Color::rgb8(252, 202, 60)},
    {IconTint::Diamond, "diamond", Color::rgb8(196, 242, 255)},
    {IconTint::Coral, "coral", Color::rgb8(250, 134, 150)},
    {IconTint::RedCoral, "redcoral", Color::rgb8(226, 70, 80)},
    {IconTint::Fire, "fire", Color::rgb8(242, 96, 44)},
    {IconTint::Water, "water", Color::rgb8(64, 152, 236)},
    {IconTint::Leaf, "leaf", Color::rgb8(96, 186, 72)},
    {IconTint::Bone, "bone", Color::rgb8(238, 228, 200)},
    {IconTint::Stone, "stone", Color::rgb8(164, 156, 146)},
    {IconTint::White, "white", Color::rgb8(240, 240, 232)},
    {IconTint::Leather, "leather", Color::rgb8(178, 118, 66)},
    {IconTint::Cloth, "cloth", Color::rgb8(214, 192, 150)},
    {IconTint::Rag, "rag", kRag},
    {IconTint::Black, "black", Color::rgb8(72, 64, 84)},
    {IconTint::Purple, "purple", Color::rgb8(142, 84, 196)},
    {IconTint::Jewel, "jewel", kJewel},
    {IconTint::Beetle, "beetle", Color::rgb8(116, 72, 48)},
    {IconTint::Fossil, "fossil", Color::rgb8(200, 170, 124)},
    {IconTint::Turtle, "turtle", Color::rgb8(120, 160, 84)},
    {IconTint::Yellow, "yellow", Color::rgb8(246, 222, 80)},
    {IconTint::Pink, "pink", Color::rgb8(244, 120, 156)},
    {IconTint::Night, "night", Color::rgb8(58, 66, 140)},
    {IconTint::Amber, "amber", Color::rgb8(226, 152, 50)},
    {IconTint::Rainbow, "rainbow", Color::rgb8(206, 190, 246)},
    {IconTint::Teal, "teal", Color::rgb8(40, 162, 160)},
    {IconTint::Holy, "holy", Color::rgb8(255, 232, 140)},
};
static_assert(std::size(kTints) == static_cast<size_t>(IconTint::Count));

}  // namespace

const char* iconShapeName(IconShape shape) {
    const auto i = static_cast<size_t>(shape);
    return i < std::size(kShapes) ? kShapes[i].name : "stone";
}

const char* iconTintName(IconTint tint) {
    const auto i = static_cast<size_t>(tint);
    return i < std::size(kTints) ? kTints[i].name : "stone";
}

std::string itemIconSprite(ItemIcon icon) {
    auto s = static_cast<size_t>(icon.shape);
    auto t = static_cast<size_t>(icon.tint);
    if (s >= std::size(kShapes)) {
        s = static_cast<size_t>(IconShape::Stone);
    }
    if (t >= std::size(kTints)) {
        t = static_cast<size_t>(IconTint::Stone);
    }
    std::string name = std::string("shop_icon_") + kShapes[s].name + "_" + kTints[t].name;
    once(name, 64, 64, [s, t](Painter& p) { kShapes[s].draw(p, kTints[t].colour); });
    return name;
}

std::string shopOwnerName(const std::string& shop) {
    return "shop_owner_" + shop;
}

void registerShopSprites() {
    once("shop_owner_weapon", 180, 180,
         [](Painter& p) { keeper(p, pal::roof, Color::rgb8(120, 120, 140), true, false); });
    once("shop_owner_armor", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(64, 110, 190), pal::wood, false, false); });
    once("shop_owner_tool", 180, 180,
         [](Painter& p) { keeper(p, pal::green, Color::rgb8(236, 150, 170), false, true); });
    once("shop_owner_composition", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(130, 80, 170), pal::night, true, true); });
    once("shop_owner_pawn", 180, 180,
         [](Painter& p) { keeper(p, pal::goldDark, Color::rgb8(90, 70, 60), false, true); });
    once("shop_owner_smith", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(70, 70, 70), pal::orangeDark, true, false); });
    once("shop_owner_free", 180, 180,
         [](Painter& p) { keeper(p, pal::grey, pal::grey, false, false); });
    once("shop_owner_bag", 180, 180, [](Painter& p) { satchel(p); });

    once("shop_bubble", 360, 180, [](Painter& p) {
        p.polygon({{0, 90}, {34, 70}, {34, 110}}, pal::woodDark);
        p.roundRect(24, 0, 336, 180, 34, pal::woodDark);
        p.polygon({{6, 90}, {36, 75}, {36, 105}}, pal::cream);
        p.roundRect(29, 5, 326, 170, 30, pal::cream);
    });
    once("shop_window", 600, 1000, [](Painter& p) {
        p.roundRect(6, 12, 594, 988, 40, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 594, 988, 40, 10, pal::woodDark, Color::rgb8(122, 80, 50));
        p.roundRect(22, 22, 550, 944, 28, Color::rgb8(246, 226, 186));
        for (float y = 60; y < 960; y += 46) {
            p.rect(30, y, 534, 2, withAlpha(pal::wood, 0.12f));
        }
    });
    once("shop_dialog", 540, 660, [](Painter& p) {
        p.roundRect(6, 10, 534, 650, 36, withAlpha(Color::black(), 0.35f));
        p.panel(0, 0, 534, 650, 36, 9, pal::woodDark, pal::parchment);
        p.roundRect(18, 16, 498, 30, 15, withAlpha(Color::white(), 0.4f));
    });
    once("shop_plate", 300, 72, [](Painter& p) {
        p.roundRect(0, 0, 300, 72, 20, pal::woodDark);
        p.roundRect(4, 4, 292, 64, 17, Color::rgb8(62, 44, 36));
    });
    once("shop_row", 520, 92, [](Painter& p) {
        p.roundRect(0, 4, 520, 88, 18, withAlpha(pal::woodDark, 0.5f));
        p.roundRect(0, 0, 520, 86, 18, pal::cream);
        p.roundRect(10, 10, 72, 66, 12, Color::rgb8(232, 214, 176));
    });
    once("shop_row_on", 532, 102, [](Painter& p) {
        p.roundRect(0, 0, 532, 102, 24, pal::orange);
        p.roundRect(3, 3, 526, 30, 14, withAlpha(pal::gold, 0.6f));
    });
    once("shop_arrow", 40, 48, [](Painter& p) {
        p.polygon({{0, 0}, {40, 24}, {0, 48}}, pal::woodDark);
        p.polygon({{4, 7}, {32, 24}, {4, 41}}, pal::gold);
    });
    once("shop_tab", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, Color::rgb8(180, 140, 100));
    });
    once("shop_tab_on", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, pal::orange);
        p.roundRect(12, 8, 106, 16, 8, withAlpha(Color::white(), 0.35f));
    });
    once("shop_digit_up", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::green);
        p.polygon({{36, 10}, {56, 38}, {16, 38}}, Color::white());
    });
    once("shop_digit_down", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::red);
        p.polygon({{16, 14}, {56, 14}, {36, 42}}, Color::white());
    });
    once("shop_digit_box", 72, 88, [](Painter& p) {
        p.roundRect(0, 0, 72, 88, 12, pal::woodDark);
        p.roundRect(5, 5, 62, 78, 9, Color::rgb8(52, 40, 36));
    });
    once("shop_equip_mark", 56, 56, [](Painter& p) {
        p.circle(28, 28, 27, pal::woodDark);
        p.circle(28, 28, 23, pal::red);
        p.text("E", 17, 14, 4.0f, Color::white());
    });
}

}  // namespace art

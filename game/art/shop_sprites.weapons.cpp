/*
 * Paints weapon icons from polygons, strokes and small highlights, back to front on a canvas of
 * roughly 64 units a side. Joints between blade, guard and grip are hidden by painting order
 * alone, so they hold only while that order and the matching coordinates are kept. The colour c
 * goes to the main part of a weapon, hilts and fittings have fixed colours, and the fist ignores
 * c.
 */
#include "game/art/shop_sprites.icons.h"

#include <algorithm>
#include <cmath>

namespace art::icons {

// -- Weapons: the business end to the upper right, the grip to the lower left.

void drawFist(Painter& p, Color /*c*/) {
    shape(p, {{14, 26}, {20, 16}, {46, 14}, {54, 22}, {54, 44}, {44, 54}, {22, 54}, {14, 44}},
          kSkin);
    // Three creases, nine units apart, divide the fist into four fingers.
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
        // A perpendicular to d at 0.18 of its length, so a spike's base is 0.36 as wide as d is
        // long. For s = (30, 12), d is (-10, -10), n is (1.8, -1.8) and the base corners are
        // (36.3, 14.7) and (32.7, 18.3); the club painted afterwards hides them.
        const Vec2 n{-d.y * 0.18f, d.x * 0.18f};
        shape(p, {s, base + d * 0.55f + n, base + d * 0.55f - n}, spike);
    }
    shape(p, {{8, 54}, {14, 60}, {36, 40}, {50, 30}, {54, 18}, {46, 10}, {34, 12}, {26, 24}}, c);
    shine(p, {34, 16}, {46, 13});
    capsule(p, {14, 54}, {28, 40}, 1.0f, darker(c));
}

void drawSword(Painter& p, Color c) {
    blade(p, {{18, 40}, {46, 10}, {57, 7}, {54, 18}, {24, 46}}, c, {47, 13}, {23, 40});
    limb(p, {{19, 45}, {10, 54}}, 3.0f, kHilt);
    // The guard covers the ends of both blade and grip, so it follows them.
    shape(p, {{10, 37}, {14, 33}, {31, 50}, {27, 54}}, pal::goldDark);
    blob(p, 8, 56, 3.5f, 3.5f, pal::gold);
}

void drawSabre(Painter& p, Color c) {
    blade(p,
          {{20, 42}, {28, 28}, {38, 17}, {49, 9}, {60, 5}, {54, 15}, {44, 25}, {34, 37}, {25, 47}},
          c, {50, 11}, {29, 31});
    // The knuckle bow of a cutlass.
    stroke(p, {{14, 36}, {6, 46}, {8, 56}, {18, 56}}, 3.2f, pal::ink);
    // Same points as the ink stroke at half its width, which leaves a dark edge on both sides.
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
    // Shares the edge from (30, 14) to (28, 24) with the head, so no gap opens.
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
    // Mirrors the left tip about x = 32.
    shape(p, {{43, 10}, {47, 2}, {51, 10}}, c);
    // Gears of the old machine.
    blob(p, 32, 27, 4.5f, 4.5f, pal::gold);
    p.circle(32, 27, 1.6f, pal::ink);
    shine(p, {30, 8}, {30, 20}, 1.0f);
}

}  // namespace art::icons

/*
 * Paints shop icons by layering flat shapes on a canvas of roughly 64 units a side. Each function
 * works back to front, so a later shape covers an earlier one and the order of statements is part
 * of the picture. The colour c tints the main part, with lighter and darker shades derived from
 * it, while glass, ink and wood keep fixed colours.
 */
#include "game/art/shop_sprites.icons.h"

#include <algorithm>
#include <cmath>

namespace art::icons {

// -- Tools.

void drawBottle(Painter& p, Color c) {
    p.roundRect(24, 4, 16, 12, 3, pal::ink);
    p.roundRect(26, 6, 12, 9, 2, pal::wood);
    p.circle(32, 40, 21, pal::ink);
    p.rect(24, 14, 16, 12, pal::ink);
    // Radius 18.6 inside 21 leaves an ink rim of 2.4. The glass neck has to follow, since it
    // paints over the rim where neck and body meet.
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
    // Shares the lower edge of the glass, 13 + 44.5 = 26 + 31.5 = 57.5, so the top 13 units stay
    // empty.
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
    // The top face reuses three corners of the darker slab, whose uncovered part shows as the
    // sides.
    shape(p, {{10, 34}, {44, 26}, {54, 32}, {20, 40}}, lighter(c, 0.2f));
    blade(p, {{14, 24}, {44, 8}, {50, 10}, {22, 30}}, Color::rgb8(210, 218, 228), {20, 24},
          {42, 11});
    sparkle(p, 52, 20, 5, pal::gold);
    sparkle(p, 10, 18, 3.5f, pal::gold);
}

void drawHammer(Painter& p, Color c) {
    limb(p, {{12, 58}, {38, 22}}, 3.2f, kHilt);
    // Painted after the handle to hide its end at (38, 22).
    shape(p, {{26, 12}, {40, 2}, {60, 22}, {46, 34}}, c);
    shape(p, {{26, 12}, {40, 2}, {44, 6}, {30, 16}}, lighter(c, 0.35f));
    capsule(p, {36, 24}, {44, 16}, 1.0f, darker(c));
    sparkle(p, 10, 12, 5, pal::gold);
}

void drawMagicBall(Painter& p, Color c) {
    p.circle(32, 33, 28, withAlpha(lighter(c, 0.3f), 0.35f));
    blob(p, 32, 33, 21, 21, c);
    // The shadow is offset to the lower right yet stays inside the ball: 5.7 + 14 is below 21.
    p.circle(36, 37, 14, withAlpha(darker(c, 0.5f), 0.3f));
    stroke(p, {{20, 38}, {26, 30}, {34, 30}, {38, 36}, {34, 40}}, 1.4f,
           withAlpha(lighter(c, 0.6f), 0.8f));
    p.circle(24, 25, 6, withAlpha(Color::white(), 0.75f));
    sparkle(p, 50, 12, 6, Color::white());
    sparkle(p, 12, 50, 4, withAlpha(Color::white(), 0.9f));
    sparkle(p, 42, 44, 3, withAlpha(Color::white(), 0.8f));
}

}  // namespace art::icons

/*
 * Paints the armour icons from layered shapes, each taking one colour that is lightened or
 * darkened for its details. The draw functions are reached through the shape table in
 * shop_sprites.cpp, which passes the tint's colour and a 64 x 64 painter, so the coordinates are
 * pixels of that square. The outlines and shoulder pieces are shared between several of them.
 * Nothing is kept between calls: the layering comes from paint order alone.
 */
#include "game/art/shop_sprites.icons.h"

#include <algorithm>
#include <cmath>

namespace art::icons {

// -- Armour.

Pts torso() {
    // Mirrored about x = 32, the middle of the icon. The points run in order round the outline, as
    // shape() both fills and strokes them.
    return {{14, 10}, {24, 6},  {32, 12}, {40, 6},  {50, 10}, {60, 24},
            {51, 30}, {49, 58}, {15, 58}, {13, 30}, {4, 24}};
}

void drawTunic(Painter& p, Color c) {
    shape(p, torso(), c);
    stroke(p, {{24, 7}, {32, 20}, {40, 7}}, 1.3f, pal::ink);
    p.rect(15, 46, 34, 4, darker(c, 0.3f));
    capsule(p, {20, 14}, {20, 40}, 1.2f, withAlpha(Color::white(), 0.45f));
    // An exact colour match, which works because the rag tint's table row uses kRag itself. Any
    // other tint given the same colour would be patched too.
    if (c == kRag) {  // the ragged one is patched
        shape(p, {{36, 28}, {45, 27}, {46, 36}, {36, 37}}, Color::rgb8(120, 150, 180));
        shape(p, {{18, 48}, {25, 47}, {26, 54}, {18, 55}}, Color::rgb8(190, 110, 90));
        capsule(p, {38, 30}, {44, 34}, 0.8f, pal::ink);
    }
}

void drawRobe(Painter& p, Color c) {
    // The sleeves go first so that the body covers their inner edges.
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
    // After the seams, so that the shoulder pieces hide the corners of the plate; the rivets then
    // go on at the same centres.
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

// Rows are 6 apart and odd rows shift by 4, half the column step, so the scales interlock. Both
// ends are inclusive: 18 to 46 gives x 18, 26, 34, 42 in even rows and 22, 30, 38, 46 in odd ones.
// Discs reach 4.4 beyond these limits.
void scales(Painter& p, Color c, float x0, float x1, float y0, float y1) {
    int row = 0;
    for (float y = y0; y <= y1; y += 6.0f, ++row) {
        for (float x = x0 + ((row % 2) != 0 ? 4.0f : 0.0f); x <= x1; x += 8.0f) {
            p.circle(x, y, 4.4f, darker(c, 0.45f));
            // Smaller and higher than the dark disc, which is left showing as a rim below.
            p.circle(x, y - 1.4f, 3.6f, c);
            p.circle(x - 1.2f, y - 2.2f, 1.0f, lighter(c, 0.6f));
        }
    }
}

void drawScaleMail(Painter& p, Color c) {
    shape(p, cuirass(), darker(c, 0.2f));
    scales(p, c, 18, 46, 18, 48);
    // The outer scales run over the ink of the outline, so it is stroked again on top.
    stroke(p, cuirass(), 1.3f, pal::ink, true);
    pauldrons(p, c);
}

void drawShellPlate(Painter& p, Color c) {
    // Painted before the shell, which overlaps their inner sides.
    blob(p, 10, 14, 6, 6, Color::rgb8(150, 110, 70));
    blob(p, 54, 14, 6, 6, Color::rgb8(150, 110, 70));
    turtleShell(p, c, 32, 34, 24, 25);
}

void drawBoneMail(Painter& p, Color c) {
    shape(p, cuirass(), Color::rgb8(110, 70, 60));
    const Color bone = Color::rgb8(240, 232, 206);
    limb(p, {{32, 12}, {32, 54}}, 2.4f, bone);
    for (int i = 0; i < 4; ++i) {
        // Each pair of ribs sits 8 lower and reaches 1.5 less to each side, following the taper of
        // the cuirass: the first reaches x 17 and the last 21.5 before bending down.
        const float y = 20.0f + static_cast<float>(i) * 8.0f;
        const float w = 15.0f - static_cast<float>(i) * 1.5f;
        limb(p, {{31, y}, {32 - w, y + 3}, {32 - w - 1, y + 7}}, 1.5f, bone);
        limb(p, {{33, y}, {32 + w, y + 3}, {32 + w + 1, y + 7}}, 1.5f, bone);
    }
    blob(p, 12, 16, 7, 6, bone);
    blob(p, 52, 16, 7, 6, bone);
    // The tint colours only these two studs; the bones and backing have fixed colours.
    p.circle(12, 16, 2.0f, c);
    p.circle(52, 16, 2.0f, c);
}

}  // namespace art::icons

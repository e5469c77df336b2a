/*
 * Paints the material icons by stacking flat shapes back to front, so the order of the calls
 * within a function decides what stays visible. The functions keep no state between calls: each
 * takes the painter and the tint `c`, and what a later step shares with an earlier one is its
 * coordinates. Those are literal units of the 64 x 64 canvas with y growing downwards, so moving
 * an outline means moving the facets, ribs and highlights laid over it. Parts drawn in `c` or a
 * tone derived from it follow the item's material, while `pal` and `rgb8` colours stay the same in
 * every tint.
 */
#include "game/art/shop_sprites.icons.h"

#include <algorithm>
#include <cmath>

namespace art::icons {

// -- Materials.

void drawStone(Painter& p, Color c) {
    shape(p, {{8, 44}, {14, 24}, {30, 12}, {48, 16}, {58, 34}, {54, 52}, {34, 58}, {14, 56}}, c);
    // The lit top reuses three corners of the outline, (14, 24), (30, 12) and (48, 16), so its
    // upper edge lies exactly on the stone's rim.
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
    // Both pupils sit one unit right of and below the centre of their white, which makes the eyes
    // look the same way.
    for (float x : {26.0f, 40.0f}) {
        blob(p, x, 38, 4, 5, Color::white());
        p.circle(x + 1, 39, 2.2f, pal::ink);
    }
    stroke(p, {{28, 50}, {33, 52}, {38, 50}}, 1.2f, pal::ink);
}

// Three faces meet at the corner (40, 24): the front in the plain tint, the top lighter and the
// side darker, as if lit from above. A change to that corner has to be made in all three.
void drawBlock(Painter& p, Color c) {
    shape(p, {{8, 24}, {40, 24}, {40, 56}, {8, 56}}, c);
    shape(p, {{8, 24}, {22, 12}, {56, 12}, {40, 24}}, lighter(c, 0.35f));
    shape(p, {{40, 24}, {56, 12}, {56, 44}, {40, 56}}, darker(c, 0.25f));
    capsule(p, {14, 40}, {34, 40}, 0.9f, darker(c, 0.35f));
    // The upright seam stops at the level one (y 40), so the front reads as two stones above one
    // long one.
    capsule(p, {24, 24}, {24, 40}, 0.9f, darker(c, 0.35f));
    shine(p, {12, 28}, {12, 36});
}

void drawLog(Painter& p, Color c) {
    shape(p, {{16, 14}, {52, 14}, {52, 50}, {16, 50}}, c);
    // The far end has the body's colour and only rounds off the right edge, reaching x = 60.
    blob(p, 52, 32, 8, 18, c);
    for (float y : {22.0f, 32.0f, 42.0f}) {
        capsule(p, {24, y}, {44, y + 2}, 1.0f, darker(c, 0.35f));
    }
    // The cut face goes on after the body and the grain, covering the body's straight left edge at
    // x = 16.
    blob(p, 16, 32, 9, 18, lighter(c, 0.45f));
    // The rings come from nested ellipses: a half-transparent dark one, then a smaller one in the
    // face's own colour that leaves just a dark band, then the core. In another order the larger
    // ellipses would cover the smaller.
    p.ellipse(16, 32, 6, 12, withAlpha(darker(c, 0.2f), 0.5f));
    p.ellipse(16, 32, 4, 8, lighter(c, 0.45f));
    p.ellipse(16, 32, 1.5f, 3, darker(c, 0.3f));
    // A sprig still growing on it.
    limb(p, {{36, 14}, {40, 6}}, 1.0f, darker(c, 0.2f));
    blob(p, 44, 6, 4, 2.5f, pal::grass);
}

// One plank seen from its corner, with `y` the top of its box: it spans x 6 to 58 and y to y + 20.
// The top, end and long side share the corner (18, y + 12).
void plank(Painter& p, Color c, float y) {
    shape(p, {{6, y + 8}, {46, y}, {58, y + 4}, {18, y + 12}}, lighter(c, 0.3f));
    shape(p, {{6, y + 8}, {18, y + 12}, {18, y + 20}, {6, y + 16}}, darker(c, 0.2f));
    shape(p, {{18, y + 12}, {58, y + 4}, {58, y + 12}, {18, y + 20}}, c);
    capsule(p, {22, y + 15}, {54, y + 8}, 0.8f, darker(c, 0.3f));
}

void drawPlank(Painter& p, Color c) {
    // With a height of 20 the two planks take y 34 to 54 and 14 to 34. Because the edges slant, a
    // gap stays between their fills.
    plank(p, c, 34);
    plank(p, c, 14);
}

void drawIngot(Painter& p, Color c) {
    // The dark shape is the whole silhouette. The top and the front are laid over it, and what
    // they leave uncovered on the right serves as the shaded side.
    shape(p, {{6, 44}, {20, 30}, {50, 26}, {58, 36}, {44, 54}, {10, 54}}, darker(c, 0.15f));
    shape(p, {{16, 30}, {48, 24}, {56, 34}, {40, 42}, {10, 44}}, lighter(c, 0.25f));
    shape(p, {{10, 44}, {40, 42}, {44, 54}, {8, 54}}, c);
    shine(p, {20, 34}, {44, 29}, 1.6f);
}

void drawOre(Painter& p, Color c) {
    // The rock keeps its own colour and only the lumps set in it take the tint, so ores differ by
    // their metal alone.
    const Color rock = Color::rgb8(130, 112, 100);
    shape(p, {{8, 44}, {16, 22}, {34, 12}, {52, 20}, {58, 42}, {42, 56}, {18, 56}}, rock);
    shape(p, {{16, 22}, {34, 12}, {52, 20}, {34, 26}}, lighter(rock, 0.25f));
    for (const Pts& g : {Pts{{20, 30}, {30, 26}, {28, 38}}, Pts{{36, 32}, {48, 28}, {46, 42}},
                         Pts{{24, 44}, {34, 42}, {30, 52}}}) {
        shape(p, g, c);
        // The glint follows the lump's first edge, so the first two points of each list must be
        // its upper edge.
        capsule(p, g[0], g[1], 1.0f, lighter(c, 0.6f));
    }
}

void drawWing(Painter& p, Color c) {
    const Pts wing{{6, 14},  {24, 10}, {44, 6},  {60, 10}, {56, 22}, {50, 30},
                   {42, 32}, {38, 42}, {30, 40}, {24, 52}, {16, 46}, {8, 54}};
    shape(p, wing, c);
    // Each rib ends on a corner of the outline above, such as (56, 22) or (42, 32). If the outline
    // changes, these points must change with it.
    for (Vec2 tip : Pts{{56, 22}, {42, 32}, {30, 40}, {16, 46}}) {
        capsule(p, {10, 14}, tip, 1.2f, lighter(c, 0.35f));
    }
    // The leading edge comes last and hides the spot at (10, 14) where the ribs start.
    limb(p, {{6, 14}, {44, 7}}, 1.5f, lighter(c, 0.3f));
}

void drawFeather(Painter& p, Color c) {
    shape(p, {{18, 46}, {14, 32}, {22, 18}, {38, 8}, {56, 6}, {52, 20}, {42, 34}, {26, 46}}, c);
    shape(p, {{56, 6}, {52, 20}, {46, 28}, {44, 14}}, lighter(c, 0.35f));
    // Gives four barbs, at t = 0.25, 0.45, 0.65 and 0.85. The next value would be 1.05, so the
    // limit of 0.9 leaves room for the rounding of the repeated float addition.
    for (float t = 0.25f; t < 0.9f; t += 0.2f) {
        // A point on the line from (12, 56) to (56, 6), close to the shaft: t = 0.25 gives (23,
        // 43.5).
        const Vec2 q{12 + 44 * t, 56 - 50 * t};
        capsule(p, q, q + Vec2{-6, -4}, 0.8f, darker(c, 0.3f));
    }
    // The shaft is drawn over the barbs, so they seem to grow out from under it.
    limb(p, {{8, 60}, {20, 44}, {54, 8}}, 1.0f, Color::rgb8(250, 244, 230));
}

void drawDrop(Painter& p, Color c) {
    // The outline mirrors itself about x = 32, so a point moved on one side needs its twin moved
    // too.
    const Pts drop{{32, 4},  {40, 18}, {48, 32}, {50, 42}, {46, 52}, {38, 58},
                   {26, 58}, {18, 52}, {14, 42}, {16, 32}, {24, 18}};
    shape(p, drop, c);
    p.circle(32, 44, 12, lighter(c, 0.15f));
    shine(p, {22, 38}, {26, 26}, 2.0f);
    p.circle(40, 48, 2.5f, withAlpha(Color::white(), 0.7f));
}

void drawJar(Painter& p, Color c) {
    // The ink outline is made by hand here: a larger dark rounded box under a smaller coloured
    // one, leaving a rim of 2 to 2.5 units.
    p.roundRect(12, 20, 40, 40, 14, pal::ink);
    p.roundRect(14.5f, 22, 35, 35.5f, 12, kGlass);
    // The contents start 8 units below the top of the glass and share its bottom at y = 57.5, so
    // the jar looks not quite full.
    p.roundRect(14.5f, 30, 35, 27.5f, 12, c);
    // A straight light strip marks the surface and squares off the rounded upper corners of the
    // contents.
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
    // Paints the shaft again, this time without ink, to wipe out the knuckles' outlines where they
    // cross it. Without this pass the bone would look like separate balls on a stick.
    capsule(p, {18, 46}, {46, 18}, 4.5f, c);
    shine(p, {22, 38}, {38, 22}, 1.3f);
}

void drawFur(Painter& p, Color c) {
    for (Vec2 t : Pts{{18, 24}, {32, 16}, {46, 24}, {50, 40}, {36, 50}, {20, 46}, {12, 36}}) {
        blob(p, t.x, t.y, 11, 10, c);
    }
    // The plain disc covers the inner outlines of the seven tufts. Their outer arcs reach beyond
    // it and remain as the scalloped edge.
    p.circle(31, 33, 16, c);
    for (Vec2 t : Pts{{20, 26}, {34, 20}, {44, 30}, {30, 40}, {20, 40}}) {
        stroke(p, {t, t + Vec2{4, 5}, t + Vec2{2, 10}}, 1.0f, darker(c, 0.35f));
    }
    shine(p, {18, 20}, {28, 14}, 1.6f);
}

void drawHorn(Painter& p, Color c) {
    // A cone curving up from its thick root to the tip: discs shrinking along the curve.
    Pts path;
    // Makes 17 points on the curve, with (52, 50) as the control point that pulls it out to the
    // right. Halfway, at i = 8, the point is (42, 39).
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float u = 1.0f - t;  // a quadratic curve from the root (14, 50) to the tip (50, 6)
        path.push_back(
            {u * u * 14 + 2 * u * t * 52 + t * t * 50, u * u * 50 + 2 * u * t * 50 + t * t * 6});
    }
    // Shrinks from 8.8 at the root to about 1.27 at the tip. The added 0.8 and the divisor 17, one
    // more than the last index, keep the tip from vanishing.
    auto radius = [](size_t i) { return 8.0f * (1.0f - static_cast<float>(i) / 17.0f) + 0.8f; };
    // All ink discs go down before any coloured one. In a single loop, each new ink disc would
    // cover part of the colour already laid.
    for (size_t i = 0; i < path.size(); ++i) {
        p.circle(path[i].x, path[i].y, radius(i) + 2.2f, pal::ink);
    }
    for (size_t i = 0; i < path.size(); ++i) {
        p.circle(path[i].x, path[i].y, radius(i), c);
    }
    // Rings at points 3, 6 and 9. The direction of the curve is taken from both neighbours, so `i`
    // must stay clear of the first and last point.
    for (size_t i = 3; i < 12; i += 3) {
        const Vec2 d = path[i + 1] - path[i - 1];
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // The direction turned by a right angle and scaled to the radius, so the ring runs from
        // edge to edge of the horn at that point.
        const Vec2 n{-d.y / len * radius(i), d.x / len * radius(i)};
        capsule(p, path[i] + n, path[i] - n, 1.0f, darker(c, 0.35f));
    }
    // Adding 4 on the left, rather than subtracting it from the unsigned size, avoids wrap-around
    // on a short path. The highlights cover points 2 to 12 and leave the thin tip without one.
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
    // Two nested ridges whose size follows `r`: 18 peaks at (32, 24.8) with feet at y = 44.6, and
    // 10 peaks at (32, 36) with feet at y = 47.
    for (float r : {18.0f, 10.0f}) {
        stroke(p, {{32 - r, 50 - r * 0.3f}, {32, 50 - r * 1.4f}, {32 + r, 50 - r * 0.3f}}, 1.0f,
               darker(c, 0.3f));
    }
    // The pink and green patches are a pearly sheen that stays the same whatever the tint.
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
    // The spilled heap alone carries the tint. It is drawn over the sack's lower right corner, so
    // it lies in front.
    shape(p, {{26, 58}, {36, 44}, {46, 40}, {56, 48}, {60, 58}}, c);
    for (Vec2 g : Pts{{40, 50}, {48, 46}, {52, 54}, {34, 54}}) {
        p.circle(g.x, g.y, 1.2f, lighter(c, 0.45f));
    }
    p.text("!", 22, 32, 2.4f, pal::red);
}

void drawHide(Painter& p, Color c) {
    // The hide is symmetric about x = 32: each point (x, y) has a partner at (64 - x, y).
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
    // Side branches begin on or just inside another branch, so their round ends are lost in it and
    // no gap shows at the forks.
    const std::vector<Pts> branches{{{32, 60}, {32, 40}, {22, 28}, {18, 12}},
                                    {{32, 44}, {44, 30}, {46, 14}},
                                    {{22, 30}, {10, 24}, {8, 14}},
                                    {{42, 34}, {54, 28}, {56, 18}},
                                    {{32, 40}, {32, 22}}};
    // Ink for all branches first, then colour for all. Outlining them one at a time would draw
    // dark lines across the forks. The radii 6 and 4 leave a rim of 2 units.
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
    // Winds inwards for about 1.7 turns while the radius falls from 20 to 2. More than 26 steps
    // would take the radius below zero unless the 0.75 is reduced as well.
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
    // Steps of 15 degrees from 180 to 360, where the sine is not positive, so the arc rises above
    // y = 50: it starts at about (6, 50) and peaks at (32, 8).
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f + static_cast<float>(i) * 0.2618f;
        fan.push_back({32 + std::cos(a) * 26, 50 + std::sin(a) * 42});
    }
    shape(p, fan, c);
    // Ribs go to every second rim point and stop short of it, with radii of 24 and 39 against the
    // rim's 26 and 42, to stay clear of the outline.
    for (int i = 1; i < 12; i += 2) {
        const float a = 3.14159f + static_cast<float>(i) * 0.2618f;
        capsule(p, {32, 54}, {32 + std::cos(a) * 24, 50 + std::sin(a) * 39}, 1.0f, darker(c, 0.3f));
    }
    p.ellipse(22, 26, 6, 10, withAlpha(Color::rgb8(255, 170, 220), 0.55f));
    p.ellipse(42, 28, 6, 10, withAlpha(Color::rgb8(150, 240, 255), 0.55f));
    // The hinge comes last and covers the foot of the ribs, which all start at (32, 54).
    shape(p, {{24, 54}, {40, 54}, {42, 60}, {22, 60}}, darker(c, 0.2f));
}

void drawFlower(Painter& p, Color c) {
    limb(p, {{32, 60}, {30, 44}, {32, 30}}, 2.0f, pal::grassDark);
    blob(p, 20, 50, 7, 3.5f, pal::grass);
    // Six petals 60 degrees apart. Neighbouring centres are 13 units apart and the petals are 16
    // wide, so they overlap without gaps.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472f;
        blob(p, 32 + std::cos(a) * 13, 24 + std::sin(a) * 13, 8, 8, c);
    }
    // The petals reach to within 5 units of the middle, so a centre of radius 7 closes the hole
    // between them.
    blob(p, 32, 24, 7, 7, pal::gold);
    p.circle(29, 23, 1.3f, pal::ink);
    p.circle(35, 23, 1.3f, pal::ink);
}

void drawEye(Painter& p, Color c) {
    blob(p, 32, 32, 24, 24, Color::rgb8(250, 246, 240));
    for (Vec2 v : Pts{{10, 26}, {14, 48}, {54, 36}, {44, 12}}) {
        // Each vein runs 30% of the way from the rim to the centre: (10, 26) leads to (16.6,
        // 27.8). That ends it short of the iris.
        stroke(p, {v, v + (Vec2{32, 32} - v) * 0.3f}, 0.8f, withAlpha(pal::red, 0.7f));
    }
    blob(p, 34, 34, 12, 12, c);
    p.circle(34, 34, 5.5f, pal::ink);
    p.circle(30, 29, 3.2f, Color::white());
    p.circle(39, 39, 1.5f, withAlpha(Color::white(), 0.8f));
}

void drawTentacle(Painter& p, Color c) {
    const Pts path{{14, 60}, {22, 48}, {18, 36}, {26, 24}, {38, 20}, {44, 10}, {54, 6}};
    // The ink keeps one width along the whole arm while the colour over it narrows from radius 5
    // to 2.5, so the dark rim grows from 2 units at the root to 4.5 at the tip.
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
    // The pages lie under the cover and are shifted 4 right and 2 up from it, so a strip of them
    // shows along the top and right edges.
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
    // The root shares the fang's top edge from (14, 8) to (44, 6) and keeps its colour in every
    // tint.
    shape(p, {{14, 8}, {44, 6}, {44, 14}, {16, 16}}, Color::rgb8(190, 120, 110));
    shine(p, {30, 20}, {30, 40}, 1.4f);
}

void drawTail(Painter& p, Color c) {
    const Pts seg{{14, 56}, {10, 44}, {12, 32}, {20, 22}, {32, 16}, {44, 18}, {50, 26}};
    // Segments go from root to tip, each overlapping the one before, with the radius falling from
    // 8 to 3.2. The glint scales with it. Beyond ten segments the radius would no longer be
    // positive.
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
    // The cap is laid over the nut and hides its top, so its hatching and stalk have to follow it.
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
        // The radius shrinks by the same factor at each step, from 18 to about 2.5, so the coils
        // tighten towards the middle.
        const float r = 18.0f * std::exp(-0.07f * static_cast<float>(i));
        spiral.push_back({32 + std::cos(a) * r, 32 + std::sin(a) * r});
    }
    stroke(p, spiral, 1.5f, darker(c, 0.5f));
    // Eight ribs on the outermost turn, each running inwards to 60% of its point's distance from
    // the centre: the first goes from (50, 32) to (42.8, 32). The next coil lies at about 35%, so
    // the ribs do not reach it.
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
    // Must have as many points as `gem`, in the same order, because the loop below joins corner i
    // of one to corner i of the other.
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
    // The light upper part was filled after the outline and covers the inner side of its ink, so
    // the whole contour is inked again, closed back to its first point.
    stroke(p, {{18, 12}, {46, 12}, {58, 26}, {32, 58}, {6, 26}}, 1.3f, pal::ink, true);
    sparkle(p, 50, 10, 6, Color::white());
    sparkle(p, 14, 40, 3.5f, Color::white());
}

// One upright crystal in a box with its top left corner at (x, y), `w` wide and `h` high. The
// shoulders sit 0.6 of the width below the tip, so `h` must be clearly greater than that. For 20,
// 6, 20, 50 the tip is at (30, 6), the shoulders at y = 18 and the base at y = 56.
void crystal(Painter& p, Color c, float x, float y, float w, float h) {
    shape(p,
          {{x, y + h}, {x, y + w * 0.6f}, {x + w * 0.5f, y}, {x + w, y + w * 0.6f}, {x + w, y + h}},
          c);
    // The shaded right half is inset by one unit at the tip, side and base so that it does not
    // paint over the outline.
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
    // The tall middle crystal goes last to stand in front; it overlaps the left one by 2 units and
    // meets the right one at x = 40.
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
    // Here the tint colours the glow and not the wood. The two translucent discs add up in the
    // middle, which makes the halo fade outwards.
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
        // Starts at 1 because the first point is the root, which the base drawn below covers.
        for (size_t i = 1; i < f.size(); ++i) {
            p.circle(f[i].x, f[i].y, 2.4f, lighter(c, 0.4f));
        }
    }
    blob(p, 32, 58, 8, 4, darker(c, 0.2f));
}

void drawCircuit(Painter& p, Color c) {
    p.roundRect(6, 10, 52, 44, 5, pal::ink);
    p.roundRect(8.5f, 12.5f, 47, 39, 3, c);
    // Each trace starts at its outer end, where the solder pad goes, and finishes inside the area
    // of the chip, which is drawn later and hides the loose ends.
    for (const Pts& t : {Pts{{12, 20}, {22, 20}, {26, 26}}, Pts{{12, 44}, {20, 44}, {24, 38}},
                         Pts{{52, 18}, {44, 18}, {40, 24}}, Pts{{52, 46}, {42, 46}, {40, 40}}}) {
        stroke(p, t, 1.1f, pal::gold);
        p.circle(t[0].x, t[0].y, 2.0f, pal::gold);
    }
    p.roundRect(22, 22, 20, 20, 2, Color::rgb8(40, 40, 48));
    // Four pins on each side, at y = 25, 29, 33 and 37, touching the chip's edges at x = 22 and
    // 42.
    for (float y = 25; y < 40; y += 4) {
        p.rect(19, y, 3, 1.6f, Color::rgb8(210, 210, 220));
        p.rect(42, y, 3, 1.6f, Color::rgb8(210, 210, 220));
    }
    p.circle(32, 32, 3, withAlpha(pal::red, 0.9f));
}

void drawNeedles(Painter& p, Color c) {
    for (float tx : {10.0f, 22.0f, 34.0f, 46.0f, 56.0f}) {
        // The outer needles start lower: the one at 34 has its tip at y = 6.6 and the one at 10 at
        // y = 12.6.
        const Vec2 top{tx, 6 + std::abs(tx - 32) * 0.3f};
        // The feet keep only 15% of the tip's distance from x = 32, so the needles fan out from a
        // tight bundle: the tip at 10 has its foot centred on 28.7.
        shape(p, {top, {32 - (32 - tx) * 0.15f + 2.5f, 58}, {32 - (32 - tx) * 0.15f - 2.5f, 58}},
              c);
    }
    limb(p, {{24, 44}, {40, 44}}, 3.0f, pal::red);
}

void drawEmblem(Painter& p, Color c) {
    // The two ribbons mirror each other about x = 32. They come before the disc, which covers
    // their upper ends so that they seem to hang from behind it.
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

}  // namespace art::icons

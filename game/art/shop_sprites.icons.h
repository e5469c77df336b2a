#pragma once
// The item icons' drawing, shared by the files of the icon families (shop_sprites.<family>.cpp)
// and the icon tables of shop_sprites.cpp.
// Drawn on a 64 x 64 canvas in the game's cartoon style: flat colour, a dark ink outline and a
// light stroke of highlight. The tint is the material's middle tone; lighter and darker tones are
// derived from it.

#include <vector>

#include "game/art/paint.h"

namespace art::icons {

namespace pal = palette;
// Short names the icon files draw with: colours, points and a point list for shapes and strokes.
using bk::Color;
using bk::Vec2;
using Pts = std::vector<Vec2>;

// `c` moved the share `t` (0..1) of the way to `to`, keeping its alpha.
inline Color mixTo(Color c, Color to, float t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}
// A lighter tone of `c`, towards white.
inline Color lighter(Color c, float t = 0.45f) {
    return mixTo(c, Color::white(), t);
}
// A darker tone of `c`, towards the ink.
inline Color darker(Color c, float t = 0.35f) {
    return mixTo(c, pal::ink, t);
}

// Colours that do not follow the tint: skin, hilts, glass, rags and jewels.
inline const Color kSkin = Color::rgb8(255, 208, 166);
inline const Color kHilt = Color::rgb8(120, 74, 44);
inline const Color kGlass = Color::rgb8(226, 240, 250);
inline constexpr Color kRag = Color::rgb8(170, 146, 112);
inline constexpr Color kJewel = Color::rgb8(230, 90, 190);

// ---- brushes (shop_sprites.brushes.cpp) ----

// A round-capped thick line: coverage from the distance to the segment.
void capsule(Painter& p, Vec2 a, Vec2 b, float r, Color c);

// Capsules joining the points, and the last to the first when `closed`.
void stroke(Painter& p, const Pts& pts, float r, Color c, bool closed = false);

// A filled shape with its ink outline.
void shape(Painter& p, const Pts& pts, Color fill);

// A filled ellipse with its ink outline.
void blob(Painter& p, float cx, float cy, float rx, float ry, Color fill);

// A thick outlined stroke: a handle, a branch, a bone.
void limb(Painter& p, const Pts& pts, float r, Color fill);

// A white highlight stroke from `a` to `b`.
void shine(Painter& p, Vec2 a, Vec2 b, float r = 1.2f);

// A four-pointed glint of size `s` round (x, y).
void sparkle(Painter& p, float x, float y, float s, Color c);

// An outlined blade with its highlight along a to b.
void blade(Painter& p, const Pts& pts, Color c, Vec2 a, Vec2 b);

// An outlined shell with its plates marked, shared by the shell icons.
void turtleShell(Painter& p, Color c, float cx, float cy, float rx, float ry);

// ---- one painter per icon shape, by family (shop_sprites.<family>.cpp) ----
// Each paints its shape on the 64 x 64 canvas, `c` the tint's middle tone.

// Weapon icons (shop_sprites.weapons.cpp).
void drawFist(Painter& p, Color c);
void drawClub(Painter& p, Color c);
void drawSword(Painter& p, Color c);
void drawSabre(Painter& p, Color c);
void drawKnife(Painter& p, Color c);
void drawAxe(Painter& p, Color c);
void drawSpear(Painter& p, Color c);
void drawTrident(Painter& p, Color c);
// Armour icons (shop_sprites.armour.cpp).
void drawTunic(Painter& p, Color c);
void drawRobe(Painter& p, Color c);
void drawPlate(Painter& p, Color c);
void drawScaleMail(Painter& p, Color c);
void drawShellPlate(Painter& p, Color c);
void drawBoneMail(Painter& p, Color c);
// Tool and consumable icons: potions, bombs, vaccines, whetstones (shop_sprites.tools.cpp).
void drawBottle(Painter& p, Color c);
void drawBomb(Painter& p, Color c);
void drawVaccine(Painter& p, Color c);
void drawWhetstone(Painter& p, Color c);
void drawHammer(Painter& p, Color c);
void drawMagicBall(Painter& p, Color c);
// Material icons: stones, wood, metal, creature parts, gems (shop_sprites.materials.cpp).
void drawStone(Painter& p, Color c);
void drawOddStone(Painter& p, Color c);
void drawBlock(Painter& p, Color c);
void drawLog(Painter& p, Color c);
void drawPlank(Painter& p, Color c);
void drawIngot(Painter& p, Color c);
void drawOre(Painter& p, Color c);
void drawWing(Painter& p, Color c);
void drawFeather(Painter& p, Color c);
void drawDrop(Painter& p, Color c);
void drawJar(Painter& p, Color c);
void drawBone(Painter& p, Color c);
void drawFur(Painter& p, Color c);
void drawHorn(Painter& p, Color c);
void drawScale(Painter& p, Color c);
void drawBean(Painter& p, Color c);
void drawPowder(Painter& p, Color c);
void drawHide(Painter& p, Color c);
void drawCoral(Painter& p, Color c);
void drawSpiralShell(Painter& p, Color c);
void drawClam(Painter& p, Color c);
void drawFlower(Painter& p, Color c);
void drawEye(Painter& p, Color c);
void drawTentacle(Painter& p, Color c);
void drawBook(Painter& p, Color c);
void drawTurtleShell(Painter& p, Color c);
void drawFang(Painter& p, Color c);
void drawTail(Painter& p, Color c);
void drawNut(Painter& p, Color c);
void drawFossil(Painter& p, Color c);
void drawGem(Painter& p, Color c);
void drawDiamond(Painter& p, Color c);
void drawCrystal(Painter& p, Color c);
void drawShard(Painter& p, Color c);
void drawBranch(Painter& p, Color c);
void drawAntenna(Painter& p, Color c);
void drawCircuit(Painter& p, Color c);
void drawNeedles(Painter& p, Color c);
void drawEmblem(Painter& p, Color c);

}  // namespace art::icons

// The building round the rooms, its roof and the sky: the yard, the storeys' pieces, the
// entrances, the rooftops and their flag, the clouds and the building work.
#include <cmath>
#include <string>
#include <tuple>

#include "game/art/mansion_sprites.parts.h"

namespace art::mansion_parts {

namespace {

// ---- storeys ----

void vacantFlat(Painter& p, float x, float w, float top, float bottom) {
    // The boards and the window are measured from `top`, and the window is centred in the width.
    // The wall covers the whole area first, so the faint board lines have a colour to darken.
    p.rect(x, top, w, bottom - top, Color::rgb8(232, 214, 186));
    // With top 0 and bottom 96 this gives ten lines, from 6 to 87. The next would fall on 96,
    // which the strict comparison excludes.
    for (float y = top + 6; y < bottom; y += 9) {
        p.rect(x, y, w, 1, withAlpha(pal::woodDark, 0.08f));
    }
    // A shuttered window, waiting for a tenant.
    const float cx = x + w / 2;
    const float wy = top + 26;
    p.roundRect(cx - 16, wy - 2, 32, 36, 3, Color::rgb8(150, 112, 80));
    // The shutters leave two columns between them, from cx - 1 to cx + 1, where the darker frame
    // shows as the seam.
    p.rect(cx - 14, wy, 13, 32, Color::rgb8(186, 146, 104));
    p.rect(cx + 1, wy, 13, 32, Color::rgb8(186, 146, 104));
    // Seven slats on each shutter, 4 apart from wy + 3 to wy + 27, which keeps them clear of the
    // shutters' ends.
    for (float y = wy + 3; y < wy + 31; y += 4) {
        p.rect(cx - 13, y, 11, 1.5f, Color::rgb8(150, 112, 80));
        p.rect(cx + 2, y, 11, 1.5f, Color::rgb8(150, 112, 80));
    }
    // The sill starts in the row where the frame ends, wy - 2 + 36, and is 2 wider on either side.
    p.rect(cx - 18, wy + 34, 36, 3, Color::rgb8(150, 112, 80));
}

// The storey in pieces, so a flat taken by a room is not drawn under it: the ceiling beam, the
// slab, the pilasters between the flats and one vacant flat.
constexpr Color kBeam = Color::rgb8(168, 120, 84);
constexpr Color kPilaster = Color::rgb8(190, 168, 136);

void beam(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.fill(kBeam);
    // These rows are fixed for a beam 7 high: the dark line fills the last two. The end pieces are
    // painted afterwards and cover its ends.
    p.rect(0, 5, w, 2, Color::rgb8(130, 90, 60));
    p.rect(0, 0, 3, 7, Color::rgb8(150, 104, 72));
    p.rect(w - 3, 0, 3, 7, Color::rgb8(150, 104, 72));
}

void slab(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.fill(kStone);
    // A light upper edge and a dark lower one give the slab its thickness. The dark edge at row 6
    // reaches the bottom only while the slab is 8 high.
    p.rect(0, 0, w, 2, Color::rgb8(230, 224, 214));
    p.rect(0, 6, w, 2, kStoneDark);
}

void pilaster(Painter& p) {
    p.fill(kPilaster);
    p.rect(0, 0, 1, static_cast<float>(p.height()), Color::rgb8(170, 146, 112));
}

void entrance(Painter& p, int level) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The tests on `level` are thresholds, not exact matches, so a higher level keeps what the
    // lower ones gained unless a later threshold replaces it.
    const Color face = level >= 4 ? kMarble : (level >= 3 ? Color::rgb8(236, 226, 206) : pal::wall);
    // The canvas starts fully transparent: above the ground, the strips beside the wall stay
    // see-through apart from the shrubs.
    p.fill(withAlpha(face, 0.0f));
    // The wall stands 22 in from either side, which leaves room for the shrubs: the left one is
    // centred at x = 18 with radius 16 and would otherwise be cut by the canvas.
    const float x0 = 22;
    const float x1 = w - 22;
    // Ground and steps.
    p.rect(0, h - 12, w, 12, Color::rgb8(190, 178, 160));
    p.rect(0, h - 12, w, 2, Color::rgb8(226, 218, 204));
    // The lobby's wall.
    p.rect(x0, 0, x1 - x0, h - 12, face);
    for (float y = 12; y < h - 14; y += 10) {
        // Every other course shifts its joints by half a stone: y = 12 gives 1, which is odd, so
        // the offset is 10, and y = 22 gives 2, so it is 0.
        const float off = static_cast<int>(y / 10) % 2 == 0 ? 0.0f : 10.0f;
        for (float x = x0 - off; x < x1; x += 20) {
            // In a shifted course the first joint would begin 10 to the left of the wall. The max
            // moves it to the wall's edge so that it does not land on the transparent strip.
            p.rect(std::max(x, x0), y, 1, 10, withAlpha(pal::woodDark, 0.07f));
        }
        p.rect(x0, y, x1 - x0, 1, withAlpha(pal::woodDark, 0.07f));
    }
    p.rect(x0, 0, x1 - x0, 8, level >= 3 ? pal::gold : Color::rgb8(168, 120, 84));
    // Windows either side.
    const Color frame = level >= 2 ? Color::white() : pal::woodDark;
    // Two windows on each side, mirrored about the middle: for a width of 600 the centres are 82,
    // 162, 438 and 518.
    for (float cx : {x0 + 60, x0 + 140, x1 - 140, x1 - 60}) {
        glassWindow(p, cx - 20, 30, 40, 44, frame, level >= 2);
        if (level >= 2) {
            flowerBox(p, cx - 22, 76, 44);
        }
    }
    // The main door under its canopy.
    const float cx = w / 2;
    p.rect(cx - 56, 18, 112, h - 30,
           level >= 3 ? Color::rgb8(200, 170, 120) : Color::rgb8(190, 150, 110));
    door(p, cx - 18, h - 12, 34, 70, level >= 2 ? Color::rgb8(150, 80, 50) : pal::wood, level >= 3);
    door(p, cx + 18, h - 12, 34, 70, level >= 2 ? Color::rgb8(150, 80, 50) : pal::wood, level >= 3);
    awning(p, cx - 70, 10, 140, level >= 4 ? Color::rgb8(120, 60, 160) : pal::roof,
           level >= 3 ? pal::gold : pal::cream, level >= 2);
    if (level >= 2) {
        lantern(p, cx - 66, 44);
        lantern(p, cx + 66, 44);
    }
    for (int i = 0; i < 3; ++i) {
        // Three steps of 4 rows fill the 12 rows of ground, and each is 12 wider than the one
        // above: 100, 112 and 124.
        const float sy = h - 12 + static_cast<float>(i) * 4;
        p.rect(cx - 50 - static_cast<float>(i) * 6, sy, 100 + static_cast<float>(i) * 12, 4,
               i % 2 == 0 ? Color::rgb8(212, 204, 190) : Color::rgb8(196, 188, 174));
    }
    // Shrubs and, from level 3, pillars.
    for (float sx : {x0 - 4, x1 + 4}) {
        p.circle(sx, h - 22, 16, pal::grassDark);
        p.circle(sx - 6, h - 28, 11, pal::grass);
    }
    if (level >= 3) {
        for (float px : {cx - 62, cx + 56}) {
            // The pillars stand directly outside the porch's panel, which spans cx - 56 to cx +
            // 56, and end with it at h - 12.
            p.rect(px, 20, 6, h - 32, kMarble);
        }
    }
    if (level >= 4) {
        p.roundRect(cx - 40, 22, 80, 12, 4, pal::gold);
        starShape(p, cx, 28, 5, Color::white());
    }
}

void rooftop(Painter& p, int level) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    p.fill(withAlpha(pal::wall, 0.0f));
    const float eave = h - 14;
    const Color tile =
        level >= 4 ? Color::rgb8(70, 90, 170) : (level >= 3 ? pal::roofDark : pal::roof);
    const Color tileLight = mix(tile, Color::white(), 0.2f);
    // Chimney.
    p.rect(w - 150, 24, 26, 70, level >= 2 ? kBrick : Color::rgb8(170, 90, 70));
    p.rect(w - 154, 20, 34, 8, kStoneDark);
    // The roof slopes.
    const float peakY = level >= 2 ? 18.0f : 36.0f;
    p.polygon({{4, eave}, {w / 2, peakY}, {w - 4, eave}}, tile);
    for (float y = peakY + 10; y < eave; y += 10) {
        // The share of the way down from the peak, which sets how wide the tile row may be. With
        // the peak at 18 and the eave at 136, the row at y = 28 has t = 0.085 and reaches 25 to
        // either side, so the rows stay on the slopes.
        const float t = (y - peakY) / (eave - peakY);
        const float half = t * (w / 2 - 4);
        p.rect(w / 2 - half, y, half * 2, 2, tileLight);
    }
    // Eaves and gutter.
    p.rect(0, eave, w, 6, mix(tile, pal::woodDark, 0.5f));
    p.rect(8, eave + 6, w - 16, 8, Color::rgb8(210, 190, 160));
    // A round attic window, a dormer from level 2.
    p.circle(w / 2, eave - 40, 15, pal::woodDark);
    p.circle(w / 2, eave - 40, 11, pal::window);
    if (level >= 2) {
        for (float dx : {-150.0f, 150.0f}) {
            const float cx = w / 2 + dx;
            // The dormer's wall goes first, then its gable in the light tile colour so that it
            // stands out from the roof, then the window.
            p.rect(cx - 16, eave - 36, 32, 30, pal::wall);
            p.polygon({{cx - 22, eave - 34}, {cx, eave - 54}, {cx + 22, eave - 34}}, tileLight);
            glassWindow(p, cx - 9, eave - 30, 18, 20, Color::white(), false);
        }
    }
    if (level >= 3) {
        // A weather vane and a gold ridge.
        p.rect(w / 2 - 1, peakY - 22, 2, 22, pal::woodDark);
        p.polygon({{w / 2, peakY - 24}, {w / 2 + 16, peakY - 18}, {w / 2, peakY - 12}}, pal::gold);
        for (float x = w / 2 - 60; x <= w / 2 + 60; x += 20) {
            // Seven gold balls follow the slope on both sides of the peak. At 60 from the middle,
            // with the peak at 18, the height is 18 + 60 * 118 / 300 - 2 = 39.6.
            p.circle(x, peakY + std::fabs(x - w / 2) * (eave - peakY) / (w / 2) - 2, 2.5f,
                     pal::gold);
        }
    }
    if (level >= 4) {
        // The star shares the attic window's centre and has to be painted after it to be seen.
        starShape(p, w / 2, eave - 40, 8, pal::gold);
        p.rect(8, eave + 6, w - 16, 2, pal::gold);
    }
}

// Clouds: puffs over a flat base, white with a soft shade underneath.
void cloud(Painter& p, float w, float h) {
    const Color shade = withAlpha(Color::rgb8(200, 220, 240), 0.9f);
    const Color white = withAlpha(Color::white(), 0.95f);
    // The shade goes down first and reaches 0.98 of the height, while the white base painted over
    // it ends at 0.88. The strip between them is the soft underside, about 5 rows on a cloud 48
    // high. Measures are shares of w and h, so one drawing serves all sizes.
    p.ellipse(w * 0.5f, h * 0.72f, w * 0.48f, h * 0.26f, shade);
    p.circle(w * 0.3f, h * 0.55f, h * 0.3f, white);
    p.circle(w * 0.55f, h * 0.42f, h * 0.4f, white);
    p.circle(w * 0.75f, h * 0.58f, h * 0.26f, white);
    p.ellipse(w * 0.5f, h * 0.68f, w * 0.44f, h * 0.2f, white);
}

}  // namespace

void registerYardAndStoreys() {
    // The lower part of the screen only: above it the camera's sky colour shows, the same blue
    // as the gradient's top row.
    once("bg_mansion_yard", 640, 620, [](Painter& p) {
        p.verticalGradient(0, 244, pal::skyTop, Color::rgb8(255, 226, 186));
        // The two hills overlap and together span the full width, so they cover rows 244 to 264
        // between the end of the sky and the start of the lawn. The lawn is painted after them and
        // hides their lower halves.
        p.ellipse(110, 244, 300, 130, Color::rgb8(140, 200, 120));
        p.ellipse(560, 254, 320, 140, Color::rgb8(126, 190, 108));
        p.rect(0, 264, 640, 356, pal::grass);
        // The shading starts in the lawn's own colour, so no edge shows at row 344.
        p.verticalGradient(344, 620, withAlpha(pal::grass, 1.0f), pal::grassDark);
        // The path to the door and the trees of the yard.
        p.polygon({{290, 274}, {350, 274}, {470, 620}, {170, 620}}, Color::rgb8(236, 210, 160));
        for (auto [x, y, s] : {std::tuple{36.0f, 284.0f, 1.0f}, std::tuple{604.0f, 296.0f, 1.2f}}) {
            // (x, y) is the foot of the tree, and its sizes and offsets are multiplied by s, so it
            // grows upward from the same spot: at 1.2 the crown's centre is 57.6 above the foot
            // instead of 48.
            p.rect(x - 5 * s, y - 30 * s, 10 * s, 30 * s, pal::wood);
            p.circle(x, y - 48 * s, 26 * s, pal::grassDark);
            p.circle(x - 12 * s, y - 40 * s, 18 * s, pal::grass);
        }
    });
    once("mansion_sun", 150, 150, [](Painter& p) {
        p.circle(75, 75, 72, withAlpha(Color::rgb8(255, 240, 170), 0.3f));
        p.circle(75, 75, 46, Color::rgb8(255, 226, 100));
    });
    once("mansion_floor_beam", 555, 7, beam);
    once("mansion_floor_slab", 555, 8, slab);
    once("mansion_floor_pilaster", 4, 96, pilaster);
    // The flat is 96 high like the pilaster beside it. The painter gets the canvas's size as plain
    // numbers, so both have to change together.
    once("mansion_floor_vacant", 89, 96, [](Painter& p) { vacantFlat(p, 0, 89, 0, 96); });
}

void registerEntrances() {
    for (int level = 1; level <= 4; ++level) {
        // The level is part of the name, "mansion_entrance_1" to "mansion_entrance_4". The painter
        // captures it by value and so does not depend on the loop variable.
        once("mansion_entrance_" + std::to_string(level), 600, 130,
             [level](Painter& p) { entrance(p, level); });
    }
}

void registerRooftops() {
    for (int level = 1; level <= 4; ++level) {
        once("mansion_rooftop_" + std::to_string(level), 600, 150,
             [level](Painter& p) { rooftop(p, level); });
    }
    once("mansion_flag", 40, 48, [](Painter& p) {
        p.rect(3, 0, 3, 48, pal::woodDark);
        p.polygon({{6, 3}, {38, 11}, {6, 20}}, pal::red);
        // The highlight shares the pennant's upper edge and its tip, so it narrows along with the
        // cloth.
        p.polygon({{6, 3}, {38, 11}, {6, 8}}, withAlpha(Color::white(), 0.25f));
        p.circle(4.5f, 2, 3, pal::gold);
    });
}

void registerCloudsAndBuildWork() {
    // The size is given twice, for the canvas and for the drawing. If they differed, the cloud
    // would be cut off or leave part of the sprite empty.
    once("mansion_cloud_small", 120, 48, [&](Painter& p) { cloud(p, 120, 48); });
    once("mansion_cloud_normal", 180, 68, [&](Painter& p) { cloud(p, 180, 68); });
    once("mansion_cloud_big", 260, 96, [&](Painter& p) { cloud(p, 260, 96); });
    // Building work: a puff of dust, a sparkle and the old builder with his hammer.
    once("mansion_effect_smoke", 48, 48, [](Painter& p) {
        const Color dust = withAlpha(Color::rgb8(226, 216, 200), 0.85f);
        p.circle(18, 28, 14, dust);
        p.circle(30, 22, 15, dust);
        p.circle(26, 32, 12, withAlpha(Color::rgb8(246, 240, 230), 0.9f));
    });
    once("mansion_house_wisp", 14, 14,
         [](Painter& p) { p.circle(7, 7, 6.5f, withAlpha(Color::rgb8(240, 240, 240), 0.9f)); });
    once("mansion_effect_sparkle", 32, 32, [](Painter& p) {
        // Four points reach 16 from the centre, and the notches between them lie only 3 away on
        // each axis, which gives the thin rays.
        p.polygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}},
                  pal::gold);
        p.circle(16, 16, 4, Color::white());
    });
    once("mansion_oldman", 44, 60, [](Painter& p) {
        // Facing left: hammer raised in front, white beard, a straw hat.
        p.rect(32, 6, 4, 26, pal::woodDark);
        p.roundRect(26, 2, 16, 9, 2, pal::grey);
        p.roundRect(10, 30, 22, 20, 6, Color::rgb8(70, 110, 170));
        p.rect(12, 48, 6, 12, pal::woodDark);
        p.rect(24, 48, 6, 12, pal::woodDark);
        // The head is painted before the beard and the hat, which cover its lower and upper parts.
        // The eye sits 5 left of the head's centre, which turns the face to the left.
        p.circle(21, 20, 10, Color::rgb8(250, 214, 180));
        p.ellipse(19, 27, 8, 6, Color::white());
        p.ellipse(21, 12, 15, 4, Color::rgb8(232, 196, 100));
        p.roundRect(14, 4, 14, 9, 4, Color::rgb8(232, 196, 100));
        p.circle(16, 19, 1.5f, pal::ink);
        p.rect(28, 34, 8, 5, Color::rgb8(250, 214, 180));
    });
}

}  // namespace art::mansion_parts

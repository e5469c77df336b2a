// The rooms' facades: walls by kind and level, the houses' windows and balconies, the shops'
// awnings and the hanging signs of their trades.
#include <cmath>

#include "game/art/mansion_sprites.parts.h"

namespace art::mansion_parts {

namespace {

// A blade from (x0, y0) to (x1, y1), `w` wide.
void blade(Painter& p, float x0, float y0, float x1, float y1, float w, Color c) {
    // The base is spread w / 2 to both sides along the normal and the blade narrows to a point at
    // (x1, y1). From (0, 0) to (0, -10) with w 4, the normal offset is (2, 0), so the corners are
    // (2, 0), (0, -10) and (-2, 0). The two ends must differ, since the length is a divisor.
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * w / 2;
    const float ny = dx / len * w / 2;
    p.polygon({{x0 + nx, y0 + ny}, {x1, y1}, {x0 - nx, y0 - ny}}, c);
}

// Two crossed swords, dark-edged so they read on a pale sign.
void weaponEmblem(Painter& p, float cx, float cy, float r) {
    const Color steel = Color::rgb8(214, 224, 236);
    const Color steelDark = Color::rgb8(120, 130, 150);
    // Both dark blades are drawn before both steel ones. Finishing one sword first would let the
    // second one's dark edge cut across its steel at the crossing.
    blade(p, cx - r * 0.75f, cy + r * 0.75f, cx + r * 0.85f, cy - r * 0.85f, r * 0.5f, steelDark);
    blade(p, cx + r * 0.75f, cy + r * 0.75f, cx - r * 0.85f, cy - r * 0.85f, r * 0.5f, steelDark);
    blade(p, cx - r * 0.7f, cy + r * 0.7f, cx + r * 0.75f, cy - r * 0.75f, r * 0.32f, steel);
    blade(p, cx + r * 0.7f, cy + r * 0.7f, cx - r * 0.75f, cy - r * 0.75f, r * 0.32f, steel);
    p.rect(cx - r * 0.75f, cy + r * 0.42f, r * 0.5f, r * 0.14f, pal::goldDark);
    p.rect(cx + r * 0.25f, cy + r * 0.42f, r * 0.5f, r * 0.14f, pal::goldDark);
    p.circle(cx - r * 0.62f, cy + r * 0.68f, r * 0.12f, pal::wood);
    p.circle(cx + r * 0.62f, cy + r * 0.68f, r * 0.12f, pal::wood);
}

// A shield with a cross.
void armourEmblem(Painter& p, float cx, float cy, float r) {
    const Color steelDark = Color::rgb8(120, 130, 150);
    p.polygon({{cx - r * 0.7f, cy - r * 0.7f},
               {cx + r * 0.7f, cy - r * 0.7f},
               {cx + r * 0.62f, cy + r * 0.1f},
               {cx, cy + r * 0.85f},
               {cx - r * 0.62f, cy + r * 0.1f}},
              steelDark);
    // The same five corners as the rim, pulled inwards, so the darker steel stays visible all
    // round the blue field.
    p.polygon({{cx - r * 0.55f, cy - r * 0.56f},
               {cx + r * 0.55f, cy - r * 0.56f},
               {cx + r * 0.48f, cy + r * 0.06f},
               {cx, cy + r * 0.66f},
               {cx - r * 0.48f, cy + r * 0.06f}},
              Color::rgb8(70, 110, 200));
    p.rect(cx - r * 0.08f, cy - r * 0.56f, r * 0.16f, r * 1.15f, pal::gold);
    p.rect(cx - r * 0.5f, cy - r * 0.2f, r, r * 0.16f, pal::gold);
}

// A potion flask.
void toolEmblem(Painter& p, float cx, float cy, float r) {
    const Color steel = Color::rgb8(214, 224, 236);
    p.roundRect(cx - r * 0.16f, cy - r * 0.8f, r * 0.32f, r * 0.3f, 2, pal::wood);
    p.rect(cx - r * 0.14f, cy - r * 0.52f, r * 0.28f, r * 0.3f, withAlpha(steel, 0.9f));
    p.circle(cx, cy + r * 0.22f, r * 0.55f, withAlpha(steel, 0.95f));
    // The potion is smaller than the glass and sits lower: 0.18 r of glass shows above it but only
    // 0.02 r below, so the flask looks part full.
    p.circle(cx, cy + r * 0.3f, r * 0.45f, Color::rgb8(80, 200, 110));
    p.circle(cx - r * 0.18f, cy + r * 0.1f, r * 0.12f, withAlpha(Color::white(), 0.8f));
}

// A cauldron with bubbles.
void compositionEmblem(Painter& p, float cx, float cy, float r) {
    p.ellipse(cx, cy + r * 0.25f, r * 0.68f, r * 0.5f, Color::rgb8(60, 56, 70));
    p.rect(cx - r * 0.72f, cy - r * 0.2f, r * 1.44f, r * 0.16f, Color::rgb8(90, 84, 100));
    // The brew is laid over the rim, so the pot seems to be seen slightly from above; the three
    // bubbles rise from it.
    p.ellipse(cx, cy - r * 0.12f, r * 0.56f, r * 0.14f, Color::rgb8(170, 90, 220));
    p.circle(cx - r * 0.2f, cy - r * 0.42f, r * 0.14f, Color::rgb8(200, 140, 255));
    p.circle(cx + r * 0.15f, cy - r * 0.62f, r * 0.1f, Color::rgb8(220, 170, 255));
    p.circle(cx + r * 0.3f, cy - r * 0.35f, r * 0.08f, Color::rgb8(220, 170, 255));
}

// The pawnbroker's three balls.
void pawnEmblem(Painter& p, float cx, float cy, float r) {
    p.rect(cx - r * 0.7f, cy - r * 0.8f, r * 1.4f, r * 0.12f, pal::woodDark);
    for (float dx : {-0.45f, 0.45f}) {
        p.rect(cx + r * dx - 0.5f, cy - r * 0.7f, 1, r * 0.3f, pal::woodDark);
    }
    // The middle cord is 0.75 r long against 0.3 r for the outer two, which lets the third ball
    // hang lower. The balls are drawn afterwards and hide the cords' ends.
    p.rect(cx - 0.5f, cy - r * 0.7f, 1, r * 0.75f, pal::woodDark);
    p.circle(cx - r * 0.45f, cy - r * 0.2f, r * 0.28f, pal::goldDark);
    p.circle(cx + r * 0.45f, cy - r * 0.2f, r * 0.28f, pal::goldDark);
    p.circle(cx, cy + r * 0.32f, r * 0.28f, pal::goldDark);
    // The bright discs are smaller and shifted up and to the left, which leaves the dark gold as
    // shade at the lower right.
    p.circle(cx - r * 0.47f, cy - r * 0.23f, r * 0.22f, pal::gold);
    p.circle(cx + r * 0.43f, cy - r * 0.23f, r * 0.22f, pal::gold);
    p.circle(cx - r * 0.02f, cy + r * 0.29f, r * 0.22f, pal::gold);
}

// An anvil and a hammer.
void smithEmblem(Painter& p, float cx, float cy, float r) {
    const Color steelDark = Color::rgb8(120, 130, 150);
    // One concave outline gives the flat top, the horn pointing right, the waist and the wider
    // foot.
    p.polygon({{cx - r * 0.8f, cy - r * 0.05f},
               {cx + r * 0.55f, cy - r * 0.05f},
               {cx + r * 0.85f, cy - r * 0.3f},
               {cx + r * 0.55f, cy + r * 0.2f},
               {cx + r * 0.25f, cy + r * 0.2f},
               {cx + r * 0.35f, cy + r * 0.6f},
               {cx - r * 0.55f, cy + r * 0.6f},
               {cx - r * 0.45f, cy + r * 0.2f},
               {cx - r * 0.8f, cy + r * 0.2f}},
              Color::rgb8(70, 70, 84));
    p.rect(cx - r * 0.1f, cy - r * 0.85f, r * 0.14f, r * 0.7f, pal::wood);
    // The head is drawn over the upper end of the handle, so the two look joined.
    p.roundRect(cx - r * 0.4f, cy - r * 0.95f, r * 0.75f, r * 0.3f, 2, steelDark);
    p.circle(cx + r * 0.5f, cy - r * 0.55f, r * 0.1f, pal::orange);
    p.circle(cx + r * 0.65f, cy - r * 0.75f, r * 0.07f, pal::gold);
}

// The emblem of a trade, in a circle of radius r.
void emblem(Painter& p, Kind kind, float cx, float cy, float r) {
    // Houses and floors have no emblem and draw nothing. The painters take r as their scale and
    // reach no further than 0.95 r from the centre along either axis, so a caller sizes an emblem
    // by r alone.
    switch (kind) {
        case Kind::WEAPON:
            weaponEmblem(p, cx, cy, r);
            break;
        case Kind::ARMOR:
            armourEmblem(p, cx, cy, r);
            break;
        case Kind::TOOL:
            toolEmblem(p, cx, cy, r);
            break;
        case Kind::COMPOSITION:
            compositionEmblem(p, cx, cy, r);
            break;
        case Kind::PAWN:
            pawnEmblem(p, cx, cy, r);
            break;
        case Kind::SMITH:
            smithEmblem(p, cx, cy, r);
            break;
        default:
            break;
    }
}

// The hanging sign of a shop: a board on two chains with the trade's emblem.
void shopSign(Painter& p, Kind kind, float cx, float top, float r, int level) {
    // From level 4 the board turns purple and its rim gold; shopFacade uses the same two colours
    // and the same threshold for its name board, so they should change together.
    const Color board = level >= 4 ? Color::rgb8(60, 40, 90) : pal::woodDark;
    const Color rim = level >= 4 ? pal::gold : pal::wood;
    p.rect(cx - r * 0.7f, top, 1.2f, 4, pal::ink);
    p.rect(cx + r * 0.7f, top, 1.2f, 4, pal::ink);
    // The discs shrink from r + 2 to r to r - 2, leaving two rings of 2 px. The whole sign ends at
    // top + 2 r + 6: with top 6 and r 12 that is y 36.
    p.circle(cx, top + 4 + r, r + 2, rim);
    p.circle(cx, top + 4 + r, r, board);
    // Mostly cream with 15 percent of the board's colour, pale enough for the emblem to stand out
    // and still tinted by the level.
    p.circle(cx, top + 4 + r, r - 2, mix(board, pal::cream, 0.85f));
    emblem(p, kind, cx, top + 4 + r, r - 3);
    if (level >= 5) {
        starShape(p, cx + r, top + 4, 5, pal::gold);
    }
}

// ---- wall colours ----

Color wallOf(Kind kind) {
    // There is no default here, so a compiler that checks enum switches can point out a new kind
    // without a colour. FLOOR leaves the switch and takes the plain wall colour.
    switch (kind) {
        case Kind::NORMAL_HOUSE:
            return Color::rgb8(250, 222, 190);
        case Kind::BIG_HOUSE:
            return Color::rgb8(214, 232, 208);
        case Kind::CELEB_HOUSE:
            return Color::rgb8(236, 220, 246);
        case Kind::WEAPON:
            return Color::rgb8(232, 196, 170);
        case Kind::ARMOR:
            return Color::rgb8(196, 212, 236);
        case Kind::TOOL:
            return Color::rgb8(206, 236, 200);
        case Kind::COMPOSITION:
            return Color::rgb8(226, 206, 240);
        case Kind::PAWN:
            return Color::rgb8(246, 230, 170);
        case Kind::SMITH:
            return Color::rgb8(206, 196, 186);
        case Kind::FLOOR:
            break;
    }
    return pal::wall;
}

Color accentOf(Kind kind) {
    switch (kind) {
        case Kind::WEAPON:
            return Color::rgb8(196, 56, 56);
        case Kind::ARMOR:
            return Color::rgb8(52, 96, 190);
        case Kind::TOOL:
            return Color::rgb8(52, 160, 80);
        case Kind::COMPOSITION:
            return Color::rgb8(140, 70, 200);
        case Kind::PAWN:
            return Color::rgb8(214, 150, 30);
        case Kind::SMITH:
            return Color::rgb8(90, 90, 100);
        case Kind::BIG_HOUSE:
            return Color::rgb8(60, 150, 110);
        case Kind::CELEB_HOUSE:
            return Color::rgb8(150, 80, 170);
        // Normal houses and floors have no case of their own and take the orange-brown below.
        default:
            break;
    }
    return Color::rgb8(214, 110, 70);
}

// The wall, its trims and base; richer with the level.
void wall(Painter& p, Kind kind, int level, int maxLevel) {
    // The fill covers the whole canvas, so both facades call this before they draw anything else.
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const bool top = level >= maxLevel;
    Color face = wallOf(kind);
    if (level >= 5) {
        // Just over half way to marble. The weapon shop's (232, 196, 170) becomes about (240, 222,
        // 206), and the posts below are mixed from this lighter face too.
        face = mix(face, kMarble, 0.55f);
    }
    p.fill(face);
    // Siding lines or bricks.
    if (level <= 1) {
        for (float y = 10; y < h - 8; y += 9) {
            p.rect(0, y, w, 1, withAlpha(pal::woodDark, 0.10f));
        }
    } else {
        for (float y = 8; y < h - 10; y += 8) {
            // Shifts the joints by half a 16 px brick on alternate courses. The course at y 8 has
            // index 1 and is shifted by 8, the one at y 16 has index 2 and is not.
            const float off = static_cast<int>(y / 8) % 2 == 0 ? 0.0f : 8.0f;
            for (float x = -off; x < w; x += 16) {
                p.rect(x, y, 1, 8, withAlpha(pal::woodDark, 0.08f));
            }
            p.rect(0, y, w, 1, withAlpha(pal::woodDark, 0.08f));
        }
    }
    // Side posts.
    const Color post =
        level >= 4 ? mix(face, pal::goldDark, 0.5f) : mix(face, pal::woodDark, 0.35f);
    // The posts run the full height; the cornice and base course come later and cover their ends.
    p.rect(0, 0, 3, h, post);
    p.rect(w - 3, 0, 3, h, post);
    // Cornice: wood, then stone, then gold.
    const Color cornice =
        level >= 4 ? pal::gold : (level >= 3 ? kStone : mix(face, pal::woodDark, 0.5f));
    p.rect(0, 0, w, 5, cornice);
    p.rect(0, 5, w, 2, withAlpha(Color::black(), 0.12f));
    // The studs come at level 4, or at level 3 where that is the top: a house, whose top is 3, has
    // them at level 3, while a shop, whose top is 5, has to reach 4.
    if (level >= 4 || (top && level >= 3)) {
        for (float x = 6; x < w - 4; x += 12) {
            p.circle(x, 2.5f, 1.3f, pal::goldDark);
        }
    }
    // Base course.
    if (level >= 3) {
        // The base is 9 px high from level 3 and 5 px below that. The facades work out their
        // ground line from the same numbers, so a change here must be made there as well, or doors
        // would float or sink.
        p.rect(0, h - 9, w, 9, level >= 5 ? kMarble : kStone);
        for (float x = 0; x < w; x += 14) {
            p.rect(x, h - 9, 1, 9, withAlpha(kStoneDark, 0.6f));
        }
        p.rect(0, h - 9, w, 1, kStoneDark);
    } else {
        p.rect(0, h - 5, w, 5, mix(face, pal::woodDark, 0.45f));
    }
}

}  // namespace

// ---- facades ----

void houseFacade(Painter& p, Kind kind, int level, int maxLevel) {
    wall(p, kind, level, maxLevel);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The ground line is the top of the base course that wall has just drawn; the door and the
    // lower windows are placed from it.
    const float base = h - (level >= 3 ? 9.0f : 5.0f);
    const Color frame = level >= 3 ? Color::rgb8(250, 250, 250) : pal::woodDark;
    const Color accent = accentOf(kind);
    const bool grand = kind == Kind::CELEB_HOUSE;
    // Windows: two rows on every flat, the door in the middle of the ground row.
    const int bays = static_cast<int>(w / 45.0f);
    const float bay = w / static_cast<float>(std::max(bays, 1));
    for (int b = 0; b < bays; ++b) {
        const float bx = bay * static_cast<float>(b);
        const float cx = bx + bay / 2;
        glassWindow(p, cx - 12, 14, 24, 22, frame, level >= 2);
        if (level >= 3) {
            // Each shutter laps 1 px over the window's 2 px frame, so no strip of wall shows
            // between them.
            p.rect(cx - 17, 14, 4, 22, accent);  // shutters
            p.rect(cx + 13, 14, 4, 22, accent);
        }
        if (level >= 2) {
            // The window's frame ends at y 38, which is where the box begins.
            flowerBox(p, cx - 14, 38, 28);
        }
    }
    // The ground row: the door in the middle bay, windows in the others.
    const int doorBay = bays / 2;
    for (int b = 0; b < bays; ++b) {
        const float cx = bay * static_cast<float>(b) + bay / 2;
        if (b == doorBay) {
            if (level >= 2) {
                // The awning reaches down past base - 36, the top of the door's outline, so the
                // door drawn next covers part of its lower edge.
                awning(p, cx - 18, base - 44, 36, accent, pal::cream, level >= 3);
            }
            door(p, cx, base, grand ? 24.0f : 20.0f, 34.0f,
                 level >= 3 ? Color::rgb8(150, 80, 50) : pal::wood, grand || level >= 3);
            if (level >= 3) {
                // At 18 px from the middle the lamp's body starts 15 px out, just clear of the
                // widest door's outline, which ends at 14.
                lantern(p, cx - 18, base - 30);
                lantern(p, cx + 18, base - 30);
            }
        } else {
            glassWindow(p, cx - 12, base - 34, 24, 22, frame, level >= 2);
            if (kind == Kind::BIG_HOUSE || grand) {
                // A balcony rail before the lower window.
                p.rect(cx - 16, base - 14, 32, 2, frame);
                // Seven posts, from cx - 15 to cx + 15 in steps of 5, under a rail that reaches 1
                // px further left. They are drawn after the window and so stand in front of it.
                for (float x = cx - 15; x < cx + 16; x += 5) {
                    p.rect(x, base - 13, 1.5f, 8, frame);
                }
            }
        }
    }
    if (grand) {
        // Columns and a pediment over the door.
        const float cx = bay * static_cast<float>(doorBay) + bay / 2;
        // Comes after both rows, so that the columns and pediment lie over the windows they cross.
        for (float dx : {-30.0f, 30.0f}) {
            p.rect(cx + dx - 4, 40, 8, base - 40, kMarble);
            p.rect(cx + dx - 5, 40, 10, 3, level >= 2 ? pal::gold : kStone);
        }
        p.polygon({{cx - 40, 40}, {cx, 28}, {cx + 40, 40}}, level >= 2 ? pal::gold : kStone);
    }
    // The star marks the top level; a kind with a single level would not earn it.
    if (level >= maxLevel && maxLevel > 1) {
        starShape(p, w - 9, 11, 5, pal::gold);
    }
}

void shopFacade(Painter& p, Kind kind, int level, int maxLevel) {
    wall(p, kind, level, maxLevel);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const float base = h - (level >= 3 ? 9.0f : 5.0f);
    const Color accent = accentOf(kind);
    const Color frame = level >= 4 ? pal::goldDark : pal::woodDark;
    // One-slot shops are 90 px wide and count as narrow; those of two and three slots, 182 and 274
    // px, do not.
    const bool narrow = w < 120;
    // The display window with the trade's goods behind the glass.
    const float winW = narrow ? w - 40 : w - 70;
    const float winX = narrow ? 6 : 10;
    const float winY = 44;
    // Keeps 4 px between glass and ground for the frame and the sill. With the 9 px base on a 96
    // px canvas the glass is 39 high.
    const float winH = base - winY - 4;
    p.roundRect(winX - 3, winY - 3, winW + 6, winH + 6, 3, frame);
    gradientRect(p, winX, winY, winW, winH, kGlass, kNightGlass);
    // About one item for every 26 px of glass, and at least one: 50 px shows 1, 112 px shows 4 and
    // 204 px shows 7.
    const int goods = std::max(1, static_cast<int>(winW / 26));
    for (int i = 0; i < goods; ++i) {
        // Each item is centred in an equal share of the window. For 112 px and 4 items the shares
        // are 28 wide, so the centres are at x 24, 52, 80 and 108.
        const float gx = winX + (static_cast<float>(i) + 0.5f) * winW / static_cast<float>(goods);
        emblem(p, kind, gx, winY + winH * 0.55f, std::min(11.0f, winH * 0.42f));
    }
    // The shine goes over the goods, which puts them behind the glass.
    p.rect(winX, winY, winW, winH * 0.25f, withAlpha(Color::white(), 0.22f));
    p.rect(winX - 3, winY + winH + 1, winW + 6, 3, frame);
    // The door beside it.
    const float doorCx = narrow ? w - 17 : w - 33;
    door(p, doorCx, base, narrow ? 20.0f : 24.0f, 36.0f,
         level >= 3 ? mix(accent, pal::woodDark, 0.5f) : pal::wood, level >= 3);
    // The awning over window and door.
    awning(p, 6, 26, w - 12, accent, level >= 2 ? pal::cream : mix(accent, pal::cream, 0.45f),
           level >= 2);
    // The sign over the awning: name board on wide shops, the hanging emblem on all.
    if (!narrow) {
        const Color board = level >= 4 ? Color::rgb8(60, 40, 90) : pal::woodDark;
        // The board ends at w - 58 and the rim of the hanging sign begins at w - 50, so they stay
        // 8 px apart.
        p.roundRect(12, 8, w - 70, 16, 4, level >= 4 ? pal::gold : pal::wood);
        p.roundRect(14, 10, w - 74, 12, 3, board);
        // One star for each level, up to five, at x 24, 37, 50, 63 and 76.
        for (int i = 0; i < std::min(level, 5); ++i) {
            starShape(p, 24 + static_cast<float>(i) * 13, 16, 4.5f,
                      level >= 4 ? pal::gold : Color::rgb8(255, 236, 170));
        }
    }
    // Comes after the awning because the sign reaches down to y 36, or 40 on wide shops, and has
    // to hang in front of the stripes that start at 26.
    shopSign(p, kind, narrow ? w - 18 : w - 34, 6, narrow ? 12.0f : 14.0f, level);
    if (level >= 3) {
        lantern(p, winX + 2, 42);
    }
    if (level >= 4 && !narrow) {
        // Banners on the posts.
        for (float x : {4.0f, w - 10.0f}) {
            // The fourth point rises to y 56 between the two tips at 62, which cuts the
            // swallowtail into the banner's lower end.
            p.polygon({{x, 30}, {x + 6, 30}, {x + 6, 62}, {x + 3, 56}, {x, 62}}, accent);
        }
    }
    if (level >= 5) {
        starShape(p, 10, 12, 4, Color::white());
        starShape(p, w - 8, h - 20, 3, Color::white());
    }
}

}  // namespace art::mansion_parts

#include "game/art/mansion_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;
using Kind = ConstData::ROOM_KIND;
namespace pal = palette;

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

const Color kStone = Color::rgb8(176, 168, 156);
const Color kStoneDark = Color::rgb8(120, 112, 104);
const Color kBrick = Color::rgb8(200, 120, 92);
const Color kMarble = Color::rgb8(246, 244, 236);
const Color kGlass = Color::rgb8(150, 205, 235);
const Color kNightGlass = Color::rgb8(70, 96, 140);

// ---- small pieces ----

// A vertical gradient inside a rectangle only (the painter's own spans the whole width).
void gradientRect(Painter& p, float x, float y, float w, float h, Color top, Color bottom) {
    const int rows = std::max(1, static_cast<int>(std::ceil(h)));
    for (int i = 0; i < rows; ++i) {
        const float t = rows > 1 ? static_cast<float>(i) / static_cast<float>(rows - 1) : 0.0f;
        p.rect(x, y + static_cast<float>(i), w, std::min(1.0f, h - static_cast<float>(i)),
               mix(top, bottom, t));
    }
}

void glassWindow(Painter& p, float x, float y, float w, float h, Color frame, bool curtains) {
    p.roundRect(x - 2, y - 2, w + 4, h + 4, 3, frame);
    gradientRect(p, x, y, w, h, pal::window, Color::rgb8(255, 200, 96));
    p.rect(x, y, w, h * 0.3f, withAlpha(Color::white(), 0.3f));
    if (curtains) {
        p.polygon({{x, y}, {x + w * 0.32f, y}, {x, y + h * 0.8f}}, Color::rgb8(214, 84, 96));
        p.polygon({{x + w, y}, {x + w * 0.68f, y}, {x + w, y + h * 0.8f}},
                  Color::rgb8(214, 84, 96));
    }
    p.rect(x + w * 0.5f - 1, y, 2, h, frame);
    p.rect(x, y + h * 0.5f - 1, w, 2, frame);
}

void flowerBox(Painter& p, float x, float y, float w) {
    p.rect(x, y, w, 6, pal::wood);
    p.rect(x, y + 5, w, 2, pal::woodDark);
    const int n = std::max(2, static_cast<int>(w / 7));
    for (int i = 0; i < n; ++i) {
        const float fx = x + 3 + static_cast<float>(i) * (w - 6) / static_cast<float>(n - 1);
        p.circle(fx, y - 1, 3.2f, pal::grassDark);
        p.circle(fx, y - 3, 2.4f, i % 3 == 0 ? pal::red : (i % 3 == 1 ? pal::gold : pal::cream));
    }
}

void door(Painter& p, float cx, float bottom, float w, float h, Color wood, bool grand) {
    p.roundRect(cx - w / 2 - 2, bottom - h - 2, w + 4, h + 2, w / 2, pal::woodDark);
    p.roundRect(cx - w / 2, bottom - h, w, h, w / 2 - 1, wood);
    p.rect(cx - 0.5f, bottom - h + 4, 1, h - 4, withAlpha(pal::woodDark, 0.6f));
    p.circle(cx + w * 0.25f, bottom - h * 0.45f, 1.6f, pal::gold);
    if (grand) {
        p.circle(cx, bottom - h + w * 0.45f, w * 0.28f, kGlass);
    }
}

void lantern(Painter& p, float x, float y) {
    p.rect(x - 0.5f, y - 6, 1, 6, pal::woodDark);
    p.circle(x, y + 3, 6, withAlpha(Color::rgb8(255, 220, 120), 0.35f));
    p.roundRect(x - 3, y - 1, 6, 8, 2, pal::woodDark);
    p.rect(x - 2, y, 4, 6, Color::rgb8(255, 214, 96));
}

void awning(Painter& p, float x, float y, float w, Color a, Color b, bool scalloped) {
    const int stripes = std::max(3, static_cast<int>(w / 12));
    const float sw = w / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float sx = x + sw * static_cast<float>(i);
        p.polygon({{sx, y}, {sx + sw, y}, {sx + sw + 2, y + 12}, {sx - 2, y + 12}},
                  i % 2 == 0 ? a : b);
        if (scalloped) {
            p.circle(sx + sw / 2, y + 12, sw / 2, i % 2 == 0 ? a : b);
        }
    }
    p.rect(x - 2, y - 2, w + 4, 3, withAlpha(pal::woodDark, 0.7f));
}

// A blade from (x0, y0) to (x1, y1), `w` wide.
void blade(Painter& p, float x0, float y0, float x1, float y1, float w, Color c) {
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
    p.circle(cx, cy + r * 0.3f, r * 0.45f, Color::rgb8(80, 200, 110));
    p.circle(cx - r * 0.18f, cy + r * 0.1f, r * 0.12f, withAlpha(Color::white(), 0.8f));
}

// A cauldron with bubbles.
void compositionEmblem(Painter& p, float cx, float cy, float r) {
    p.ellipse(cx, cy + r * 0.25f, r * 0.68f, r * 0.5f, Color::rgb8(60, 56, 70));
    p.rect(cx - r * 0.72f, cy - r * 0.2f, r * 1.44f, r * 0.16f, Color::rgb8(90, 84, 100));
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
    p.rect(cx - 0.5f, cy - r * 0.7f, 1, r * 0.75f, pal::woodDark);
    p.circle(cx - r * 0.45f, cy - r * 0.2f, r * 0.28f, pal::goldDark);
    p.circle(cx + r * 0.45f, cy - r * 0.2f, r * 0.28f, pal::goldDark);
    p.circle(cx, cy + r * 0.32f, r * 0.28f, pal::goldDark);
    p.circle(cx - r * 0.47f, cy - r * 0.23f, r * 0.22f, pal::gold);
    p.circle(cx + r * 0.43f, cy - r * 0.23f, r * 0.22f, pal::gold);
    p.circle(cx - r * 0.02f, cy + r * 0.29f, r * 0.22f, pal::gold);
}

// An anvil and a hammer.
void smithEmblem(Painter& p, float cx, float cy, float r) {
    const Color steelDark = Color::rgb8(120, 130, 150);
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
    p.roundRect(cx - r * 0.4f, cy - r * 0.95f, r * 0.75f, r * 0.3f, 2, steelDark);
    p.circle(cx + r * 0.5f, cy - r * 0.55f, r * 0.1f, pal::orange);
    p.circle(cx + r * 0.65f, cy - r * 0.75f, r * 0.07f, pal::gold);
}

// The emblem of a trade, in a circle of radius r.
void emblem(Painter& p, Kind kind, float cx, float cy, float r) {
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
    const Color board = level >= 4 ? Color::rgb8(60, 40, 90) : pal::woodDark;
    const Color rim = level >= 4 ? pal::gold : pal::wood;
    p.rect(cx - r * 0.7f, top, 1.2f, 4, pal::ink);
    p.rect(cx + r * 0.7f, top, 1.2f, 4, pal::ink);
    p.circle(cx, top + 4 + r, r + 2, rim);
    p.circle(cx, top + 4 + r, r, board);
    p.circle(cx, top + 4 + r, r - 2, mix(board, pal::cream, 0.85f));
    emblem(p, kind, cx, top + 4 + r, r - 3);
    if (level >= 5) {
        starShape(p, cx + r, top + 4, 5, pal::gold);
    }
}

// ---- wall colours ----

Color wallOf(Kind kind) {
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
        default:
            break;
    }
    return Color::rgb8(214, 110, 70);
}

// The wall, its trims and base; richer with the level.
void wall(Painter& p, Kind kind, int level, int maxLevel) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const bool top = level >= maxLevel;
    Color face = wallOf(kind);
    if (level >= 5) {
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
    p.rect(0, 0, 3, h, post);
    p.rect(w - 3, 0, 3, h, post);
    // Cornice: wood, then stone, then gold.
    const Color cornice =
        level >= 4 ? pal::gold : (level >= 3 ? kStone : mix(face, pal::woodDark, 0.5f));
    p.rect(0, 0, w, 5, cornice);
    p.rect(0, 5, w, 2, withAlpha(Color::black(), 0.12f));
    if (level >= 4 || (top && level >= 3)) {
        for (float x = 6; x < w - 4; x += 12) {
            p.circle(x, 2.5f, 1.3f, pal::goldDark);
        }
    }
    // Base course.
    if (level >= 3) {
        p.rect(0, h - 9, w, 9, level >= 5 ? kMarble : kStone);
        for (float x = 0; x < w; x += 14) {
            p.rect(x, h - 9, 1, 9, withAlpha(kStoneDark, 0.6f));
        }
        p.rect(0, h - 9, w, 1, kStoneDark);
    } else {
        p.rect(0, h - 5, w, 5, mix(face, pal::woodDark, 0.45f));
    }
}

// ---- facades ----

void houseFacade(Painter& p, Kind kind, int level, int maxLevel) {
    wall(p, kind, level, maxLevel);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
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
            p.rect(cx - 17, 14, 4, 22, accent);  // shutters
            p.rect(cx + 13, 14, 4, 22, accent);
        }
        if (level >= 2) {
            flowerBox(p, cx - 14, 38, 28);
        }
    }
    // The ground row: the door in the middle bay, windows in the others.
    const int doorBay = bays / 2;
    for (int b = 0; b < bays; ++b) {
        const float cx = bay * static_cast<float>(b) + bay / 2;
        if (b == doorBay) {
            if (level >= 2) {
                awning(p, cx - 18, base - 44, 36, accent, pal::cream, level >= 3);
            }
            door(p, cx, base, grand ? 24.0f : 20.0f, 34.0f,
                 level >= 3 ? Color::rgb8(150, 80, 50) : pal::wood, grand || level >= 3);
            if (level >= 3) {
                lantern(p, cx - 18, base - 30);
                lantern(p, cx + 18, base - 30);
            }
        } else {
            glassWindow(p, cx - 12, base - 34, 24, 22, frame, level >= 2);
            if (kind == Kind::BIG_HOUSE || grand) {
                // A balcony rail before the lower window.
                p.rect(cx - 16, base - 14, 32, 2, frame);
                for (float x = cx - 15; x < cx + 16; x += 5) {
                    p.rect(x, base - 13, 1.5f, 8, frame);
                }
            }
        }
    }
    if (grand) {
        // Columns and a pediment over the door.
        const float cx = bay * static_cast<float>(doorBay) + bay / 2;
        for (float dx : {-30.0f, 30.0f}) {
            p.rect(cx + dx - 4, 40, 8, base - 40, kMarble);
            p.rect(cx + dx - 5, 40, 10, 3, level >= 2 ? pal::gold : kStone);
        }
        p.polygon({{cx - 40, 40}, {cx, 28}, {cx + 40, 40}}, level >= 2 ? pal::gold : kStone);
    }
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
    const bool narrow = w < 120;
    // The display window with the trade's goods behind the glass.
    const float winW = narrow ? w - 40 : w - 70;
    const float winX = narrow ? 6 : 10;
    const float winY = 44;
    const float winH = base - winY - 4;
    p.roundRect(winX - 3, winY - 3, winW + 6, winH + 6, 3, frame);
    gradientRect(p, winX, winY, winW, winH, kGlass, kNightGlass);
    const int goods = std::max(1, static_cast<int>(winW / 26));
    for (int i = 0; i < goods; ++i) {
        const float gx = winX + (static_cast<float>(i) + 0.5f) * winW / static_cast<float>(goods);
        emblem(p, kind, gx, winY + winH * 0.55f, std::min(11.0f, winH * 0.42f));
    }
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
        p.roundRect(12, 8, w - 70, 16, 4, level >= 4 ? pal::gold : pal::wood);
        p.roundRect(14, 10, w - 74, 12, 3, board);
        for (int i = 0; i < std::min(level, 5); ++i) {
            starShape(p, 24 + static_cast<float>(i) * 13, 16, 4.5f,
                      level >= 4 ? pal::gold : Color::rgb8(255, 236, 170));
        }
    }
    shopSign(p, kind, narrow ? w - 18 : w - 34, 6, narrow ? 12.0f : 14.0f, level);
    if (level >= 3) {
        lantern(p, winX + 2, 42);
    }
    if (level >= 4 && !narrow) {
        // Banners on the posts.
        for (float x : {4.0f, w - 10.0f}) {
            p.polygon({{x, 30}, {x + 6, 30}, {x + 6, 62}, {x + 3, 56}, {x, 62}}, accent);
        }
    }
    if (level >= 5) {
        starShape(p, 10, 12, 4, Color::white());
        starShape(p, w - 8, h - 20, 3, Color::white());
    }
}

// ---- storeys ----

void vacantFlat(Painter& p, float x, float w, float top, float bottom) {
    p.rect(x, top, w, bottom - top, Color::rgb8(232, 214, 186));
    for (float y = top + 6; y < bottom; y += 9) {
        p.rect(x, y, w, 1, withAlpha(pal::woodDark, 0.08f));
    }
    // A shuttered window, waiting for a tenant.
    const float cx = x + w / 2;
    const float wy = top + 26;
    p.roundRect(cx - 16, wy - 2, 32, 36, 3, Color::rgb8(150, 112, 80));
    p.rect(cx - 14, wy, 13, 32, Color::rgb8(186, 146, 104));
    p.rect(cx + 1, wy, 13, 32, Color::rgb8(186, 146, 104));
    for (float y = wy + 3; y < wy + 31; y += 4) {
        p.rect(cx - 13, y, 11, 1.5f, Color::rgb8(150, 112, 80));
        p.rect(cx + 2, y, 11, 1.5f, Color::rgb8(150, 112, 80));
    }
    p.rect(cx - 18, wy + 34, 36, 3, Color::rgb8(150, 112, 80));
}

// The storey in pieces, so a flat taken by a room is not drawn under it: the ceiling beam, the
// slab, the pilasters between the flats and one vacant flat.
constexpr Color kBeam = Color::rgb8(168, 120, 84);
constexpr Color kPilaster = Color::rgb8(190, 168, 136);

void beam(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.fill(kBeam);
    p.rect(0, 5, w, 2, Color::rgb8(130, 90, 60));
    p.rect(0, 0, 3, 7, Color::rgb8(150, 104, 72));
    p.rect(w - 3, 0, 3, 7, Color::rgb8(150, 104, 72));
}

void slab(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.fill(kStone);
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
    const Color face = level >= 4 ? kMarble : (level >= 3 ? Color::rgb8(236, 226, 206) : pal::wall);
    p.fill(withAlpha(face, 0.0f));
    const float x0 = 22;
    const float x1 = w - 22;
    // Ground and steps.
    p.rect(0, h - 12, w, 12, Color::rgb8(190, 178, 160));
    p.rect(0, h - 12, w, 2, Color::rgb8(226, 218, 204));
    // The lobby's wall.
    p.rect(x0, 0, x1 - x0, h - 12, face);
    for (float y = 12; y < h - 14; y += 10) {
        const float off = static_cast<int>(y / 10) % 2 == 0 ? 0.0f : 10.0f;
        for (float x = x0 - off; x < x1; x += 20) {
            p.rect(std::max(x, x0), y, 1, 10, withAlpha(pal::woodDark, 0.07f));
        }
        p.rect(x0, y, x1 - x0, 1, withAlpha(pal::woodDark, 0.07f));
    }
    p.rect(x0, 0, x1 - x0, 8, level >= 3 ? pal::gold : Color::rgb8(168, 120, 84));
    // Windows either side.
    const Color frame = level >= 2 ? Color::white() : pal::woodDark;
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
            p.circle(x, peakY + std::fabs(x - w / 2) * (eave - peakY) / (w / 2) - 2, 2.5f,
                     pal::gold);
        }
    }
    if (level >= 4) {
        starShape(p, w / 2, eave - 40, 8, pal::gold);
        p.rect(8, eave + 6, w - 16, 2, pal::gold);
    }
}

// A round button face of the room popup, with its shine.
void roundButton(Painter& p, Color face, Color edge) {
    p.roundRect(0, 4, 96, 60, 22, edge);
    p.roundRect(0, 0, 96, 58, 22, face);
    p.roundRect(8, 5, 80, 18, 9, withAlpha(Color::white(), 0.3f));
}

// Clouds: puffs over a flat base, white with a soft shade underneath.
void cloud(Painter& p, float w, float h) {
    const Color shade = withAlpha(Color::rgb8(200, 220, 240), 0.9f);
    const Color white = withAlpha(Color::white(), 0.95f);
    p.ellipse(w * 0.5f, h * 0.72f, w * 0.48f, h * 0.26f, shade);
    p.circle(w * 0.3f, h * 0.55f, h * 0.3f, white);
    p.circle(w * 0.55f, h * 0.42f, h * 0.4f, white);
    p.circle(w * 0.75f, h * 0.58f, h * 0.26f, white);
    p.ellipse(w * 0.5f, h * 0.68f, w * 0.44f, h * 0.2f, white);
}

// A round icon of the menu board, with its shadow and shine.
void roundIcon(Painter& p, Color face, Color edge) {
    p.circle(50, 53, 47, withAlpha(Color::black(), 0.2f));
    p.circle(50, 50, 47, edge);
    p.circle(50, 48, 43, face);
    p.ellipse(50, 26, 28, 12, withAlpha(Color::white(), 0.3f));
}

// The option switches: the orange face reads ON, the grey one laid over it OFF.
void toggleFace(Painter& p, Color face, Color edge, const std::string& word) {
    p.roundRect(0, 5, 160, 59, 24, edge);
    p.roundRect(0, 0, 160, 56, 24, face);
    p.outlinedText(word, 80 - Painter::textWidth(word, 4.0f) / 2, 14, 4.0f, Color::white(), edge);
}

// The yard behind the building, the sun and the storeys' pieces.
void registerYardAndStoreys() {
    // The lower part of the screen only: above it the camera's sky colour shows, the same blue
    // as the gradient's top row.
    once("bg_mansion_yard", 640, 620, [](Painter& p) {
        p.verticalGradient(0, 244, pal::skyTop, Color::rgb8(255, 226, 186));
        p.ellipse(110, 244, 300, 130, Color::rgb8(140, 200, 120));
        p.ellipse(560, 254, 320, 140, Color::rgb8(126, 190, 108));
        p.rect(0, 264, 640, 356, pal::grass);
        p.verticalGradient(344, 620, withAlpha(pal::grass, 1.0f), pal::grassDark);
        // The path to the door and the trees of the yard.
        p.polygon({{290, 274}, {350, 274}, {470, 620}, {170, 620}}, Color::rgb8(236, 210, 160));
        for (auto [x, y, s] : {std::tuple{36.0f, 284.0f, 1.0f}, std::tuple{604.0f, 296.0f, 1.2f}}) {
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
    once("mansion_floor_vacant", 89, 96, [](Painter& p) { vacantFlat(p, 0, 89, 0, 96); });
}

// The entrance of each of its four levels.
void registerEntrances() {
    for (int level = 1; level <= 4; ++level) {
        once("mansion_entrance_" + std::to_string(level), 600, 130,
             [level](Painter& p) { entrance(p, level); });
    }
}

// The roof of each of its four levels and the flag on it.
void registerRooftops() {
    for (int level = 1; level <= 4; ++level) {
        once("mansion_rooftop_" + std::to_string(level), 600, 150,
             [level](Painter& p) { rooftop(p, level); });
    }
    once("mansion_flag", 40, 48, [](Painter& p) {
        p.rect(3, 0, 3, 48, pal::woodDark);
        p.polygon({{6, 3}, {38, 11}, {6, 20}}, pal::red);
        p.polygon({{6, 3}, {38, 11}, {6, 8}}, withAlpha(Color::white(), 0.25f));
        p.circle(4.5f, 2, 3, pal::gold);
    });
}

// The rent label and its popup, the room popups and their plates.
void registerRentAndPopups() {
    once("mansion_coin_label", 56, 62, [](Painter& p) {
        p.roundRect(2, 2, 52, 48, 16, pal::woodDark);
        p.roundRect(4, 4, 48, 44, 14, pal::cream);
        p.polygon({{20, 48}, {36, 48}, {28, 60}}, pal::woodDark);
        p.polygon({{22, 46}, {34, 46}, {28, 56}}, pal::cream);
        p.circle(28, 26, 15, pal::goldDark);
        p.circle(28, 25, 12.5f, pal::gold);
        p.rect(26, 17, 4, 16, pal::goldDark);
        p.circle(23, 20, 3, withAlpha(Color::white(), 0.8f));
    });
    once("mansion_coin_popup", 150, 56, [](Painter& p) {
        p.roundRect(0, 4, 150, 52, 26, withAlpha(Color::black(), 0.25f));
        p.roundRect(0, 0, 150, 50, 25, pal::woodDark);
        p.roundRect(3, 3, 144, 44, 22, Color::rgb8(255, 244, 200));
    });
    once("mansion_plus", 30, 40, [](Painter& p) {
        p.roundRect(0, 13, 30, 14, 4, pal::woodDark);
        p.roundRect(8, 5, 14, 30, 4, pal::woodDark);
        p.roundRect(3, 16, 24, 8, 3, pal::gold);
        p.roundRect(11, 8, 8, 24, 3, pal::gold);
    });
    once("mansion_popup_house", 231, 130,
         [](Painter& p) { p.panel(0, 0, 231, 130, 18, 5, pal::wood, pal::parchment); });
    once("mansion_popup_shop", 336, 90,
         [](Painter& p) { p.panel(0, 0, 336, 90, 18, 5, pal::wood, pal::parchment); });
    once("mansion_plate_house", 230, 40, [](Painter& p) {
        p.roundRect(0, 0, 230, 40, 14, pal::woodDark);
        p.roundRect(3, 3, 224, 34, 11, pal::wood);
    });
    once("mansion_plate_shop", 336, 40, [](Painter& p) {
        p.roundRect(0, 0, 336, 40, 14, pal::woodDark);
        p.roundRect(3, 3, 330, 34, 11, pal::wood);
    });
    once("mansion_popup_arrow", 40, 24, [](Painter& p) {
        p.polygon({{0, 0}, {40, 0}, {20, 24}}, pal::wood);
        p.polygon({{6, 0}, {34, 0}, {20, 16}}, pal::parchment);
    });
}

// The room popup's buttons, the top-level mark and the rent gauge.
void registerRoomButtons() {
    once("mansion_button_enter", 96, 64, [&](Painter& p) {
        roundButton(p, pal::orange, pal::orangeDark);
        door(p, 48, 50, 22, 34, pal::wood, false);
    });
    once("mansion_button_move", 96, 64, [&](Painter& p) {
        roundButton(p, Color::rgb8(80, 170, 220), Color::rgb8(40, 110, 170));
        p.polygon({{18, 29}, {34, 15}, {34, 43}}, Color::white());
        p.polygon({{78, 29}, {62, 15}, {62, 43}}, Color::white());
        p.rect(32, 26, 32, 6, Color::white());
    });
    once("mansion_button_levelup", 96, 64, [&](Painter& p) {
        roundButton(p, pal::green, Color::rgb8(40, 140, 60));
        p.polygon({{48, 10}, {70, 34}, {56, 34}, {56, 50}, {40, 50}, {40, 34}, {26, 34}},
                  Color::white());
    });
    once("mansion_max_level", 96, 40, [](Painter& p) {
        p.roundRect(0, 0, 96, 40, 14, pal::goldDark);
        p.roundRect(2, 2, 92, 36, 12, pal::gold);
        p.outlinedText("MAX", 48 - Painter::textWidth("MAX", 3.0f) / 2, 10, 3.0f, Color::white(),
                       pal::goldDark);
    });
    once("mansion_time_gauge", 200, 44, [](Painter& p) {
        p.roundRect(0, 0, 200, 44, 20, pal::woodDark);
        p.roundRect(3, 3, 194, 38, 17, Color::rgb8(60, 44, 36));
        p.circle(24, 22, 14, pal::cream);
        p.circle(24, 22, 11, Color::white());
        p.rect(23, 13, 2.5f, 10, pal::ink);
        p.rect(23, 21, 8, 2.5f, pal::ink);
    });
}

// The clouds and the building work's dust, sparkle and old builder.
void registerCloudsAndBuildWork() {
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
        p.circle(21, 20, 10, Color::rgb8(250, 214, 180));
        p.ellipse(19, 27, 8, 6, Color::white());
        p.ellipse(21, 12, 15, 4, Color::rgb8(232, 196, 100));
        p.roundRect(14, 4, 14, 9, 4, Color::rgb8(232, 196, 100));
        p.circle(16, 19, 1.5f, pal::ink);
        p.rect(28, 34, 8, 5, Color::rgb8(250, 214, 180));
    });
}

// The menu's button and the option switches.
void registerMenuButtonAndToggles() {
    once("mansion_menu_button", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::wood, pal::woodDark);
        for (int i = 0; i < 3; ++i) {
            p.roundRect(28, 30 + 14 * static_cast<float>(i), 44, 8, 4, pal::cream);
        }
    });
    once("mansion_toggle_on", 160, 64,
         [&](Painter& p) { toggleFace(p, pal::orange, pal::orangeDark, "ON"); });
    once("mansion_toggle_off", 160, 64,
         [&](Painter& p) { toggleFace(p, pal::grey, Color::rgb8(110, 110, 110), "OFF"); });
}

// The move frames, drawn for each width: a dashed green edge, or red with a cross.
void registerMoveFrames() {
    for (int w = 1; w <= 3; ++w) {
        const int px = w * 81 + (w - 1) * 12;
        const std::string n = std::to_string(w);
        // Only the edge is drawn: the room shows through.
        auto edge = [](Painter& p, float fw, Color c) {
            p.rect(0, 0, fw, 6, c);
            p.rect(0, 94, fw, 6, c);
            p.rect(0, 0, 6, 100, c);
            p.rect(fw - 6, 0, 6, 100, c);
        };
        once("mansion_move_frame_" + n, px, 100, [px, edge](Painter& p) {
            const float fw = static_cast<float>(px);
            edge(p, fw, Color::rgb8(60, 200, 90));
            p.rect(6, 6, fw - 12, 88, withAlpha(Color::rgb8(120, 255, 140), 0.15f));
        });
        once("mansion_move_error_" + n, px, 100, [px, edge](Painter& p) {
            const float fw = static_cast<float>(px);
            edge(p, fw, pal::red);
            p.rect(6, 6, fw - 12, 88, withAlpha(Color::rgb8(255, 120, 120), 0.3f));
            p.polygon({{fw / 2 - 22, 28}, {fw / 2 - 14, 20}, {fw / 2 + 22, 64}, {fw / 2 + 14, 72}},
                      pal::red);
            p.polygon({{fw / 2 + 22, 28}, {fw / 2 + 14, 20}, {fw / 2 - 22, 64}, {fw / 2 - 14, 72}},
                      pal::red);
        });
    }
}

// The menu board, its badge and its round icons, and the collect-all button.
void registerMenuBoard() {
    once("mansion_menu_badge", 30, 30, [](Painter& p) {
        p.circle(15, 15, 14, Color::white());
        p.circle(15, 15, 11, pal::red);
        p.rect(13.5f, 7, 3, 10, Color::white());
        p.rect(13.5f, 19, 3, 3, Color::white());
    });
    once("mansion_menu_board", 620, 200,
         [](Painter& p) { p.panel(0, 0, 620, 200, 26, 6, pal::wood, pal::parchment); });
    once("mansion_menu_heal", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(236, 110, 140), Color::rgb8(170, 60, 90));
        p.roundRect(42, 20, 16, 14, 3, pal::wood);
        p.roundRect(30, 32, 40, 46, 14, Color::rgb8(200, 240, 255));
        p.roundRect(34, 50, 32, 24, 10, pal::red);
        p.rect(47, 54, 6, 16, Color::white());
        p.rect(42, 59, 16, 6, Color::white());
    });
    once("mansion_menu_dungeon", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(110, 100, 160), Color::rgb8(60, 50, 110));
        p.polygon({{26, 80}, {26, 46}, {50, 22}, {74, 46}, {74, 80}}, Color::rgb8(150, 140, 130));
        p.polygon({{36, 80}, {36, 52}, {50, 38}, {64, 52}, {64, 80}}, pal::night);
    });
    once("mansion_menu_build", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::orange, pal::orangeDark);
        p.polygon({{30, 74}, {62, 36}, {68, 42}, {36, 80}}, pal::wood);
        p.roundRect(52, 22, 30, 18, 4, pal::grey);
    });
    once("mansion_menu_mission", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::green, Color::rgb8(40, 140, 60));
        p.roundRect(28, 24, 44, 54, 6, pal::cream);
        for (int i = 0; i < 3; ++i) {
            p.rect(36, 36 + 12 * static_cast<float>(i), 28, 4, pal::woodDark);
        }
    });
    once("mansion_menu_achievement", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(240, 190, 60), Color::rgb8(190, 130, 30));
        p.roundRect(34, 24, 32, 30, 8, pal::cream);
        p.rect(46, 54, 8, 12, pal::cream);
        p.roundRect(34, 66, 32, 10, 3, pal::cream);
    });
    once("mansion_menu_option", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(120, 130, 140), Color::rgb8(70, 80, 90));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            p.circle(50 + 22 * std::cos(a), 50 + 22 * std::sin(a), 8, pal::cream);
        }
        p.circle(50, 50, 20, pal::cream);
        p.circle(50, 50, 9, Color::rgb8(120, 130, 140));
    });
    once("mansion_menu_advert", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(80, 170, 220), Color::rgb8(40, 110, 170));
        p.roundRect(24, 30, 52, 38, 6, pal::night);
        p.polygon({{44, 38}, {60, 49}, {44, 60}}, Color::white());
        p.rect(40, 70, 20, 6, pal::night);
    });
    // The tip jar of the top menu: a heart, not the video heal's screen.
    once("mansion_menu_tip", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(240, 130, 150), Color::rgb8(190, 70, 100));
        p.circle(40, 44, 13, Color::white());
        p.circle(60, 44, 13, Color::white());
        p.polygon({{28, 50}, {72, 50}, {50, 76}}, Color::white());
    });
    once("mansion_collect_all", 120, 120, [](Painter& p) {
        p.circle(60, 64, 54, withAlpha(Color::black(), 0.2f));
        p.circle(60, 60, 54, pal::woodDark);
        p.circle(60, 58, 50, pal::orange);
        // A bag of coins.
        p.ellipse(60, 74, 30, 26, Color::rgb8(190, 140, 80));
        p.polygon({{44, 44}, {76, 44}, {68, 54}, {52, 54}}, Color::rgb8(170, 120, 64));
        p.rect(48, 50, 24, 5, pal::woodDark);
        p.circle(60, 76, 12, pal::gold);
        p.rect(58, 68, 4, 16, pal::goldDark);
        for (auto [x, y] : {std::pair{34.0f, 96.0f}, std::pair{86.0f, 94.0f}}) {
            p.circle(x, y, 9, pal::goldDark);
            p.circle(x, y - 1, 7, pal::gold);
        }
    });
}

}  // namespace

int roomPixelWidth(int width) {
    return std::clamp(width, 1, 3) * 92 - 2;
}

std::string roomSpriteName(ConstData::ROOM_KIND kind, int level) {
    return "mansion_room_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(level);
}

std::string roomSprite(ConstData::ROOM_KIND kind, int level, int width) {
    const std::string name = roomSpriteName(kind, level);
    const bool house =
        kind == Kind::NORMAL_HOUSE || kind == Kind::BIG_HOUSE || kind == Kind::CELEB_HOUSE;
    const int maxLevel = house ? 3 : 5;
    once(name, roomPixelWidth(width), kRoomPixelHeight, [&](Painter& p) {
        if (house) {
            houseFacade(p, kind, level, maxLevel);
        } else {
            shopFacade(p, kind, level, maxLevel);
        }
    });
    return name;
}

const std::vector<void (*)()>& mansionSpriteParts() {
    static const std::vector<void (*)()> parts = {
        registerYardAndStoreys,       registerEntrances,   registerRooftops,
        registerRentAndPopups,        registerRoomButtons, registerCloudsAndBuildWork,
        registerMenuButtonAndToggles, registerMoveFrames,  registerMenuBoard};
    return parts;
}

void registerMansionSprites() {
    for (void (*part)() : mansionSpriteParts()) {
        part();
    }
}

}  // namespace art

/*
 * Supplies the small pieces the room facades are built from, makes room sprites on request and
 * registers the fixed ones. The pieces paint straight onto the painter they are given, back to
 * front, so the order of their calls decides what covers what. roomSprite builds the name, picks
 * the house or shop painter and hands it to once under that name. The fixed sprites go through one
 * table of functions, which registerMansionSprites runs in a single pass and other callers can
 * step through at their own pace.
 */
#include "game/art/mansion_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/world/sprite.h"
#include "game/art/mansion_sprites.parts.h"

namespace art {

namespace mansion_parts {

// A vertical gradient inside a rectangle only (the painter's own spans the whole width).
void gradientRect(Painter& p, float x, float y, float w, float h, Color top, Color bottom) {
    // A fractional height gets an extra row, cut to the remainder below: 22.5 gives 23 rows, the
    // last 0.5 high.
    const int rows = std::max(1, static_cast<int>(std::ceil(h)));
    for (int i = 0; i < rows; ++i) {
        // Dividing by rows - 1 makes the last row reach the full bottom colour; a single row would
        // divide by zero, so it takes the top colour.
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
    // The bars come last so that they lie over the curtains as well as the glass.
    p.rect(x + w * 0.5f - 1, y, 2, h, frame);
    p.rect(x, y + h * 0.5f - 1, w, 2, frame);
}

void flowerBox(Painter& p, float x, float y, float w) {
    p.rect(x, y, w, 6, pal::wood);
    p.rect(x, y + 5, w, 2, pal::woodDark);
    // At least two flowers, because the spacing divides by n - 1. A 28 px box gets four, at 3,
    // 10.3, 17.7 and 25 px from its left end.
    const int n = std::max(2, static_cast<int>(w / 7));
    for (int i = 0; i < n; ++i) {
        const float fx = x + 3 + static_cast<float>(i) * (w - 6) / static_cast<float>(n - 1);
        p.circle(fx, y - 1, 3.2f, pal::grassDark);
        p.circle(fx, y - 3, 2.4f, i % 3 == 0 ? pal::red : (i % 3 == 1 ? pal::gold : pal::cream));
    }
}

void door(Painter& p, float cx, float bottom, float w, float h, Color wood, bool grand) {
    // The outline is 2 px larger at the sides and top but ends on `bottom`, so the door stands
    // flush with the ground.
    p.roundRect(cx - w / 2 - 2, bottom - h - 2, w + 4, h + 2, w / 2, pal::woodDark);
    p.roundRect(cx - w / 2, bottom - h, w, h, w / 2 - 1, wood);
    p.rect(cx - 0.5f, bottom - h + 4, 1, h - 4, withAlpha(pal::woodDark, 0.6f));
    p.circle(cx + w * 0.25f, bottom - h * 0.45f, 1.6f, pal::gold);
    if (grand) {
        p.circle(cx, bottom - h + w * 0.45f, w * 0.28f, kGlass);
    }
}

void lantern(Painter& p, float x, float y) {
    // The rod takes the 6 px above y and the lamp hangs below, so callers must leave room above
    // the point they pass.
    p.rect(x - 0.5f, y - 6, 1, 6, pal::woodDark);
    p.circle(x, y + 3, 6, withAlpha(Color::rgb8(255, 220, 120), 0.35f));
    p.roundRect(x - 3, y - 1, 6, 8, 2, pal::woodDark);
    p.rect(x - 2, y, 4, 6, Color::rgb8(255, 214, 96));
}

void awning(Painter& p, float x, float y, float w, Color a, Color b, bool scalloped) {
    // Stripes are about 12 px wide and never fewer than three: 36 px gives 3 of 12, 78 px gives 6
    // of 13.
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

}  // namespace mansion_parts

using namespace mansion_parts;

int roomPixelWidth(int width) {
    // Widths outside 1 to 3 are clamped, so the results are 90, 182 or 274 px.
    return std::clamp(width, 1, 3) * 92 - 2;
}

std::string roomSpriteName(ConstData::ROOM_KIND kind, int level) {
    // The kind goes in as its enumerator's number, so reordering the enum changes the names.
    return "mansion_room_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(level);
}

std::string roomSprite(ConstData::ROOM_KIND kind, int level, int width) {
    const std::string name = roomSpriteName(kind, level);
    const bool house =
        kind == Kind::NORMAL_HOUSE || kind == Kind::BIG_HOUSE || kind == Kind::CELEB_HOUSE;
    const int maxLevel = house ? 3 : 5;
    // The painter captures this function's locals by reference, so it must run before roomSprite
    // returns.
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
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // new part has to be added here to be registered by either route.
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

#pragma once
// The mansion's painters, shared by the files of their families (mansion_sprites.<family>.cpp):
// the rooms' facades (rooms), the building, its roof and the sky round it (building), and the
// buttons, popups and icons over it (buttons); mansion_sprites.cpp holds the small pieces they
// all draw with and the registration. Not for use outside the mansion's art.

#include "game/art/mansion_sprites.h"
#include "game/art/paint.h"

namespace art::mansion_parts {

// Short names the painters draw with.
using bk::Color;
using Kind = ConstData::ROOM_KIND;
namespace pal = palette;

// `a` moved the share `t` (0..1) of the way to `b`, alpha too.
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The building's materials: stone and its shade, brick, marble, and glass by day and by night.
inline constexpr Color kStone = Color::rgb8(176, 168, 156);
inline constexpr Color kStoneDark = Color::rgb8(120, 112, 104);
inline constexpr Color kBrick = Color::rgb8(200, 120, 92);
inline constexpr Color kMarble = Color::rgb8(246, 244, 236);
inline constexpr Color kGlass = Color::rgb8(150, 205, 235);
inline constexpr Color kNightGlass = Color::rgb8(70, 96, 140);

// ---- small pieces (mansion_sprites.cpp) ----

// A vertical gradient inside a rectangle only (the painter's own spans the whole width).
void gradientRect(Painter& p, float x, float y, float w, float h, Color top, Color bottom);
// A lit window of `w` x `h` at (x, y) in its `frame`, with red curtains when `curtains`.
void glassWindow(Painter& p, float x, float y, float w, float h, Color frame, bool curtains);
// A box of flowers `w` wide under a sill at (x, y).
void flowerBox(Painter& p, float x, float y, float w);
// A rounded door `w` x `h` standing on `bottom` round `cx`; a `grand` one has a fanlight.
void door(Painter& p, float cx, float bottom, float w, float h, Color wood, bool grand);
// A lit lantern hanging from (x, y).
void lantern(Painter& p, float x, float y);
// A striped awning `w` wide at (x, y) in colours `a` and `b`, its edge round when `scalloped`.
void awning(Painter& p, float x, float y, float w, Color a, Color b, bool scalloped);

// ---- the rooms (mansion_sprites.rooms.cpp) ----

// A house's facade of that kind and level (`maxLevel` its top), on the painter's whole canvas.
void houseFacade(Painter& p, Kind kind, int level, int maxLevel);
// A shop's facade of that kind and level (`maxLevel` its top), with the sign of its trade.
void shopFacade(Painter& p, Kind kind, int level, int maxLevel);

// ---- the building, its roof and the sky (mansion_sprites.building.cpp) ----

// The yard behind the building, the sun and the storeys' pieces.
void registerYardAndStoreys();
// The entrance of each of its four levels.
void registerEntrances();
// The roof of each of its four levels and the flag on it.
void registerRooftops();
// The clouds and the building work's dust, sparkle and old builder.
void registerCloudsAndBuildWork();

// ---- the buttons, popups and icons (mansion_sprites.buttons.cpp) ----

// The rent label and its popup, the room popups and their plates.
void registerRentAndPopups();
// The room popup's buttons, the top-level mark and the rent gauge.
void registerRoomButtons();
// The menu's button and the option switches.
void registerMenuButtonAndToggles();
// The move frames, drawn for each width: a dashed green edge, or red with a cross.
void registerMoveFrames();
// The menu board, its badge and its round icons, and the collect-all button.
void registerMenuBoard();

}  // namespace art::mansion_parts

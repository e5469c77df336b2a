#pragma once
// The building's pure rules: which entrance a building of so many floors gets, where storeys and
// rooms sit, which column a tap falls in, where the room popup may go, and when rent is due.
// Floors and slots are 1-based where they come from the saved data (`number`) and 0-based where
// they come from a tap (`column`).

#include <cstdint>
#include <string>

#include "game/foundation/const_data.h"

namespace floor_rules {

// The stored room kinds, by a shorter name.
using RoomKind = ConstData::ROOM_KIND;

// Houses earn rent: NORMAL_HOUSE, BIG_HOUSE and CELEB_HOUSE.
bool isHouse(RoomKind kind);
// The six shop rooms: WEAPON to SMITH.
bool isShop(RoomKind kind);
// A kind a stored room may have (0 to 8).
bool isRoomKind(int kind);

// Entrance and rooftop level for a building of `floors` storeys: 1 up to 2 floors, 2 up to 5,
// 3 up to 9, 4 from 10.
int entranceLevel(int floors);

// The storey position of the pieces: 1 the entrance, n + 1 floor n, floors + 2 the rooftop.
// The piece's local y in the building container, in single precision and in this order:
// template y + (refH / 2 + ((index - 1) * (floorHeight - 3) - 216 - 1.3)).
float storeyY(float templateY, float refH, int index, float floorHeight);
// Every third storey position flies the flag.
bool storeyFliesFlag(int index);

// The extra offset of a room of `width` on the 1-based leftmost slot `number` (0.5 n + 1 for
// width 1, 0.5 n - 0.25 for width 2, 0.5 n + 1.5 for width 3), computed as the builder does.
float roomGap(int width, int number);
// The local x of a saved room on its floor: template x + ((n - 1) + (w - 1) / 2) * 92.5 + gap.
float roomX(float templateX, int number, int width);

// The 0-based column of a floor under a tap: the first of the six equal columns whose edges
// (included) hold `clickX`, so a tap on a border belongs to the left one; -1 outside the floor.
// `centreX` and `floorWidth` are in screen pixels after the canvas scale `scale`.
int columnAt(float centreX, float floorWidth, float scale, float clickX);
// The leftmost 0-based slot a room of `width` may take from a tapped column: pushed left so it
// fits in six slots, and never left of the first slot.
int fitColumn(int column, int width);
// The local x of a previewed room from its 0-based slot (placement and moves), y being -8.9.
float previewX(int column, int width);

// The 0-based leftmost slot of a room of `width` whose centre is at local x on its floor (by
// the builder's, the preview's or a move's placement alike), kept within the six slots.
int slotOfRoomX(float x, int width);

// Where the room popup goes: its x in the popup layer and its arrow's x after keeping the window
// within d + 140 of the centre, d = (336 - window image width) / 2.
struct PopupPlace {
    // The popup's x and its arrow's x, both in the popup layer.
    float windowX;
    float arrowX;
};
// The window's place kept within bounds; the arrow moves so it still points at the room.
PopupPlace clampPopup(float windowX, float arrowX, float windowImageWidth);

// Rent: the countdown text of `seconds` ("01:05"; minutes lose their leading zero from 10:00).
std::string countdownText(int32_t seconds);
// The game-clock second a collection at `now` makes the house due again; saturates in the
// stored 32-bit form.
int32_t nextDue(int64_t now, int64_t interval);
// Seconds left before a house is due (never below 0).
int32_t remainingSeconds(int64_t now, int64_t due);

}  // namespace floor_rules

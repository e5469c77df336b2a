/*
 * Turns floor counts, slots, taps and clock seconds into levels, positions and texts, using free
 * functions that keep no state between calls. roomX and previewX go from a slot to an x, and
 * slotOfRoomX goes back from an x to a slot, so a change to one has to be matched in the others.
 * Columns past the edge and negative times are clamped, while columnAt answers -1 for a miss.
 */
#include "game/mansion/floor_rules.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/time_tool.h"

namespace floor_rules {

bool isHouse(RoomKind kind) {
    return kind == RoomKind::NORMAL_HOUSE || kind == RoomKind::BIG_HOUSE ||
           kind == RoomKind::CELEB_HOUSE;
}

// Tests a range of enum values, so a kind inserted between WEAPON and SMITH would count as a shop.
bool isShop(RoomKind kind) {
    const int k = static_cast<int>(kind);
    return k >= static_cast<int>(RoomKind::WEAPON) && k <= static_cast<int>(RoomKind::SMITH);
}

bool isRoomKind(int kind) {
    return kind >= static_cast<int>(RoomKind::NORMAL_HOUSE) &&
           kind <= static_cast<int>(RoomKind::CELEB_HOUSE);
}

int entranceLevel(int floors) {
    if (floors < 3) {
        return 1;
    }
    if (floors < 6) {
        return 2;
    }
    if (floors < 10) {
        return 3;
    }
    return 4;
}

float storeyY(float templateY, float refH, int index, float floorHeight) {
    const float step = static_cast<float>(index - 1) * (floorHeight - 3.0f);
    return templateY + (refH * 0.5f + (step - 216.0f - 1.3f));
}

bool storeyFliesFlag(int index) {
    return index % 3 == 0;
}

float roomGap(int width, int number) {
    const float n = static_cast<float>(number);
    switch (width) {
        case 2:
            return (n * 0.5f + 1.0f) * 0.5f + ((n - 1.0f) * 0.25f - 0.5f);
        case 3:
            return n * 0.5f + 1.0f + 0.5f;
        default:
            return n * 0.5f + 1.0f;
    }
}

float roomX(float templateX, int number, int width) {
    // Width 2 on slot 2 spans to 1 + 0.5 = 1.5 slots, or 138.75; the gap of 0.75 makes it 139.5
    // right of the template.
    const float slots = static_cast<float>(number - 1) + static_cast<float>(width - 1) * 0.5f;
    return templateX + slots * ConstData::SIZE_WIDTH_FLOOR + roomGap(width, number);
}

int columnAt(float centreX, float floorWidth, float scale, float clickX) {
    const float full = scale * floorWidth;
    const float column = full / static_cast<float>(ConstData::NUM_FLOOR_ROOM);
    for (int i = 0; i < ConstData::NUM_FLOOR_ROOM; ++i) {
        const float left = centreX - full / 2.0f + column * static_cast<float>(i);
        if (left <= clickX && clickX <= left + column) {
            return i;
        }
    }
    return -1;
}

int fitColumn(int column, int width) {
    // Clamping the width first keeps the upper bound below from going under 0, which std::clamp
    // requires. Width 3 on column 5 gives 3.
    const int w = std::clamp(width, 1, ConstData::NUM_FLOOR_ROOM);
    return std::clamp(column, 0, ConstData::NUM_FLOOR_ROOM - w);
}

float previewX(int column, int width) {
    const float c = static_cast<float>(column);
    // The gap counts from column 0, so for the same slot it is 0.5 less than roomGap.
    float gap = 0.0f;
    switch (width) {
        case 2:
            gap = (0.5f * c + 1.0f) * 0.5f + ((c - 1.0f) * 0.25f - 0.5f);
            break;
        case 3:
            gap = 0.5f * c + 1.5f;
            break;
        default:
            gap = 0.5f * c + 1.0f;
            break;
    }
    return ConstData::POS_X_START_FLOOR +
           (static_cast<float>(width - 1) * 0.5f + c) * ConstData::SIZE_WIDTH_FLOOR + gap;
}

int slotOfRoomX(float x, int width) {
    // The gap is left in: it is at most 4 of 92.5 units, so rounding absorbs it.
    const float slots = (x - ConstData::POS_X_START_FLOOR) / ConstData::SIZE_WIDTH_FLOOR -
                        static_cast<float>(width - 1) * 0.5f;
    return fitColumn(static_cast<int>(std::lround(slots)), width);
}

PopupPlace clampPopup(float windowX, float arrowX, float windowImageWidth) {
    // Whatever the window loses to the limit moves to the arrow, so their sum stays the same. An
    // image width of 236 gives limit 190; window 200 with arrow 0 becomes 190 and 10.
    const float d = (336.0f - windowImageWidth) / 2.0f;
    const float limit = d + 140.0f;
    if (windowX >= limit) {
        return {limit, windowX - limit + arrowX};
    }
    if (windowX <= -limit) {
        return {-limit, windowX + limit + arrowX};
    }
    return {windowX, arrowX};
}

std::string countdownText(int32_t seconds) {
    const int32_t t = std::max<int32_t>(seconds, 0);
    const int32_t m = t / 60;
    const int32_t s = t % 60;
    std::string out = (t < 600 ? "0" : "") + std::to_string(m) + ":";
    out += (s <= 9 ? "0" : "") + std::to_string(s);
    return out;
}

int32_t nextDue(int64_t now, int64_t interval) {
    return TimeTool::saturate(now + interval);
}

int32_t remainingSeconds(int64_t now, int64_t due) {
    return TimeTool::saturate(std::max<int64_t>(due - now, 0));
}

}  // namespace floor_rules

/*
 * Breaks the build if the last value of three enumerations shifts.
 */
#include "game/foundation/const_data.h"

static_assert(static_cast<int>(ConstData::ITEM_KIND::MATERIAL) == 3);
static_assert(static_cast<int>(ConstData::ROOM_KIND::FLOOR) == 9);
static_assert(static_cast<int>(ConstData::TUTORIAL_BASE::END) == 5);

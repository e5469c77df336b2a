#pragma once
// Constants shared across the game and the enumerations stored in the save files as integers.

#include "game/foundation/item_kind.h"

// The shared constants and stored enumerations under one name (ConstData::ROOM_KIND, ...).
class ConstData {
  public:
    // The top rank; a room slot's width and the first slot's place on a storey; slots per storey; a
    // new game's coins.
    static constexpr int CONST_MAX_RANK = 99;
    static constexpr float SIZE_WIDTH_FLOOR = 92.5f;
    static constexpr float POS_X_START_FLOOR = -232.5f;
    static constexpr float POS_Y_START_FLOOR = -9.2f;
    static constexpr int NUM_FLOOR_ROOM = 6;
    static constexpr int NUM_INIT_GOLD = 100;

    // Indexes the four bags and the four master lists.
    using ITEM_KIND = ::ITEM_KIND;
    enum class SHOP_KIND { DEFAULT = 0, COMPOSITION = 1, PAWN = 2, SMITH = 3 };
    // Values 1 to 6 are the shop rooms.
    enum class ROOM_KIND {
        NORMAL_HOUSE = 0,
        WEAPON = 1,
        ARMOR = 2,
        TOOL = 3,
        COMPOSITION = 4,
        PAWN = 5,
        SMITH = 6,
        BIG_HOUSE = 7,
        CELEB_HOUSE = 8,
        FLOOR = 9
    };
    // The tutorial's base steps, as "TutorialBase" stores them (END: all done).
    enum class TUTORIAL_BASE {
        WELCOME = 0,
        MISSION = 1,
        BUILD = 2,
        DUNGEON = 3,
        RETURN = 4,
        END = 5
    };

    // The kind as the index of its bag and master list.
    static constexpr int itemKindIndex(ITEM_KIND kind) { return static_cast<int>(kind); }
};

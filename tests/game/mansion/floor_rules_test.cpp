// The building's pure rules, from case tables.

#include "game/mansion/floor_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace floor_rules;

TEST(FloorRules, EntranceLevelFollowsTheFloorCount) {
    const struct {
        int floors, level;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {30, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(entranceLevel(c.floors), c.level) << c.floors << " floors";
    }
}

TEST(FloorRules, StoreysStackByTheFloorHeightLessThreeAndEveryThirdFliesTheFlag) {
    // 1136 / 2 - 217.3 for the entrance; each storey 108 higher with a 111-unit floor.
    EXPECT_FLOAT_EQ(storeyY(0.0f, 1136.0f, 1, 111.0f), 350.7f);
    EXPECT_FLOAT_EQ(storeyY(0.0f, 1136.0f, 2, 111.0f), 458.7f);
    EXPECT_FLOAT_EQ(storeyY(19.5f, 1136.0f, 3, 111.0f), 586.2f);
    // One floor: the rooftop is at position 3 and flies it; two floors: floor 2 does.
    const struct {
        int index;
        bool flag;
    } flags[] = {{1, false}, {2, false}, {3, true}, {4, false}, {6, true}, {11, false}, {12, true}};
    for (const auto& f : flags) {
        EXPECT_EQ(storeyFliesFlag(f.index), f.flag) << "position " << f.index;
    }
}

TEST(FloorRules, RoomsSitBySlotAndWidthWithTheBuildersGap) {
    const struct {
        int number, width;
        float x;  // from the template x
    } cases[] = {
        {1, 1, 1.5f},    // slot 1: 0 + gap 1.5
        {6, 1, 466.5f},  // 5 x 92.5 + 4
        {3, 2, 232.5f},  // 2.5 x 92.5 + 1.25
        {1, 2, 46.5f},   // 0.5 x 92.5 + 0.25
        {4, 3, 373.5f},  // 4 x 92.5 + 3.5
        {1, 3, 94.5f},   // 1 x 92.5 + 2
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(roomX(0.0f, c.number, c.width), c.x)
            << "slot " << c.number << " width " << c.width;
    }
    EXPECT_FLOAT_EQ(roomX(-234.0f, 3, 2), -1.5f);
}

TEST(FloorRules, ATapPicksTheColumnTheLeftOneOnABorderAndRoomsArePushedToFit) {
    // A floor of 555 units centred at 320 on a screen of scale 1: columns of 92.5 from 42.5.
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 42.5f), 0);
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 135.0f), 0);  // the border of 0 and 1
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 135.5f), 1);
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 597.5f), 5);
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 40.0f), -1);
    EXPECT_EQ(columnAt(320.0f, 555.0f, 1.0f, 600.0f), -1);
    // At scale 2 the columns are twice as wide.
    EXPECT_EQ(columnAt(640.0f, 555.0f, 2.0f, 640.0f + 92.5f), 3);

    const struct {
        int column, width, slot;
    } fits[] = {{5, 3, 3}, {5, 2, 4},  {5, 1, 5},  {0, 3, 0}, {4, 3, 3},
                {3, 3, 3}, {-1, 1, 0}, {-1, 3, 0}, {9, 1, 5}};
    for (const auto& f : fits) {
        EXPECT_EQ(fitColumn(f.column, f.width), f.slot)
            << "column " << f.column << " width " << f.width;
    }
    // A room's slot from its place, for the builder's and the preview's placements alike.
    for (int width = 1; width <= 3; ++width) {
        for (int slot = 0; slot + width <= 6; ++slot) {
            EXPECT_EQ(slotOfRoomX(roomX(-234.0f, slot + 1, width), width), slot) << width;
            EXPECT_EQ(slotOfRoomX(previewX(slot, width), width), slot) << width;
        }
    }
    EXPECT_EQ(slotOfRoomX(900.0f, 2), 4);
    // The preview sits half a unit left of the builder's place (gap from the 0-based slot).
    EXPECT_FLOAT_EQ(previewX(2, 2), roomX(-232.5f, 3, 2) - 0.5f);
    EXPECT_FLOAT_EQ(previewX(0, 1), -231.5f);
}

TEST(FloorRules, ThePopupStaysOnScreenAndItsArrowKeepsPointingAtTheRoom) {
    const struct {
        float x, imageWidth, windowX, arrowX;
    } cases[] = {
        {0.0f, 336.0f, 0.0f, 0.0f},          // a shop in the middle: untouched
        {139.0f, 336.0f, 139.0f, 0.0f},      // just inside
        {200.0f, 336.0f, 140.0f, 60.0f},     // a shop far right: back to 140, arrow right
        {-230.0f, 336.0f, -140.0f, -90.0f},  // far left
        {250.0f, 231.0f, 192.5f, 57.5f},     // a house has 52.5 more room
        {-192.5f, 231.0f, -192.5f, 0.0f},    // on the limit itself
    };
    for (const auto& c : cases) {
        const PopupPlace p = clampPopup(c.x, 0.0f, c.imageWidth);
        EXPECT_FLOAT_EQ(p.windowX, c.windowX) << c.x << " / " << c.imageWidth;
        EXPECT_FLOAT_EQ(p.arrowX, c.arrowX) << c.x << " / " << c.imageWidth;
    }
}

TEST(FloorRules, CountdownTextsAndDueSeconds) {
    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {5, "00:05"},    {65, "01:05"}, {599, "09:59"},
                 {600, "10:00"}, {3725, "62:05"}, {-3, "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(nextDue(1'800'000'000, 3600), 1'800'003'600);
    EXPECT_EQ(nextDue(INT32_MAX - 10, 600), INT32_MAX);  // saturates, never wraps
    EXPECT_EQ(remainingSeconds(1000, 1600), 600);
    EXPECT_EQ(remainingSeconds(1700, 1600), 0);
}

TEST(FloorRules, KindsThatEarnRentAndKindsThatAreShops) {
    using K = ConstData::ROOM_KIND;
    for (K k : {K::NORMAL_HOUSE, K::BIG_HOUSE, K::CELEB_HOUSE}) {
        EXPECT_TRUE(isHouse(k));
        EXPECT_FALSE(isShop(k));
    }
    for (K k : {K::WEAPON, K::ARMOR, K::TOOL, K::COMPOSITION, K::PAWN, K::SMITH}) {
        EXPECT_TRUE(isShop(k));
        EXPECT_FALSE(isHouse(k));
    }
    EXPECT_FALSE(isShop(K::FLOOR));
    EXPECT_FALSE(isRoomKind(9));
    EXPECT_FALSE(isRoomKind(-1));
    EXPECT_TRUE(isRoomKind(8));
}

}  // namespace

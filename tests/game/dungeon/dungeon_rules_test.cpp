// The run's small rules, from case tables.

#include "game/dungeon/dungeon_rules.h"

#include "game/dungeon/battle/battle_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace dungeon_rules;

// Each pair is the coins before and the coins kept. The loss is rounded down, so of 5 coins 2 go
// and 3 stay, and a single coin is not taken at all.
TEST(DungeonRules, DefeatTakesHalfTheCoinsAndTheHeroKeepsTheLargerHalf) {
    const std::pair<int32_t, int32_t> kept[] = {
        {0, 0}, {1, 1}, {2, 1}, {5, 3}, {99, 50}, {100, 50}, {99'999'999, 50'000'000}};
    for (auto [coins, left] : kept) {
        EXPECT_EQ(coins - defeatCoinLoss(coins), left) << coins;
    }
    // A negative purse loses nothing. Plain halving would give -2, and subtracting that would add
    // coins.
    EXPECT_EQ(defeatCoinLoss(-4), 0);
}

// The fraction is dropped, not rounded: 70% of 15 is 10.5 and he asks 10, and something that costs
// 1 is free. The largest case also guards the arithmetic, since 99,999,999 times 70 no longer fits
// in 32 bits.
TEST(DungeonRules, ThePedlarAsksSeventyPercentTruncated) {
    const std::pair<int32_t, int32_t> prices[] = {{15, 10}, {40, 28},  {1, 0},
                                                  {0, 0},   {120, 84}, {99'999'999, 69'999'999}};
    for (auto [cost, price] : prices) {
        EXPECT_EQ(pedlarPrice(cost), price) << cost;
    }
}

TEST(DungeonRules, ThePedlarAsksTheBagBeforeTheCoins) {
    EXPECT_EQ(pedlarVerdict(10, 10, true), PedlarVerdict::Sold);
    EXPECT_EQ(pedlarVerdict(9, 10, true), PedlarVerdict::NotEnoughCoins);
    EXPECT_EQ(pedlarVerdict(1000, 10, false), PedlarVerdict::BagFull);
    // Both reasons to refuse hold here, and the full bag is the one reported.
    EXPECT_EQ(pedlarVerdict(0, 10, false), PedlarVerdict::BagFull);
}

// The rules apply in order. Until the first battle has started the draw becomes 0, a monster;
// after that an empty weapon bag below rank 3 makes it 1, a box; otherwise the drawn number
// stands, even one such as 7 that names no kind.
TEST(DungeonRules, NewPlayersMeetAMonsterFirstAndThenBoxesUntilTheyHoldAWeapon) {
    struct Case {
        int drawn;
        bool weaponBagEmpty;
        int32_t rank;
        bool firstBattleStarted;
        int expected;
    };
    const Case cases[] = {
        {1, false, 1, false, 0},  // the very first encounter is a monster
        {4, true, 1, false, 0},   // even with an empty weapon bag
        {4, true, 1, true, 1},    // then an empty bag below rank 3 draws boxes
        {2, true, 2, true, 1},    //
        {2, true, 3, true, 2},    // from rank 3 the tables apply
        {3, false, 1, true, 3},   // with a weapon the tables apply
        {7, false, 5, true, 7},   // numbers outside the kinds pass through
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overrideEncounter(c.drawn, c.weaponBagEmpty, c.rank, c.firstBattleStarted),
                  c.expected)
            << c.drawn << " " << c.weaponBagEmpty << " " << c.rank;
    }
    // The same two conditions decide what is in the box: the weapon bag is empty and the rank is
    // below 3.
    EXPECT_TRUE(boxHoldsServiceWeapon(true, 2));
    EXPECT_FALSE(boxHoldsServiceWeapon(true, 3));
    EXPECT_FALSE(boxHoldsServiceWeapon(false, 1));
}

TEST(DungeonRules, ThePedlarNeverStandsInTwoWavesRunning) {
    // A run starts with the flag set: the first pedlar draw places nothing.
    bool flag = true;
    // placeWave keeps nothing itself. The flag it returns has to be handed back with the next
    // wave, and the lambda does that as a run would.
    auto draw = [&](int k) {
        WavePlacement p = placeWave(k, flag, false);
        flag = p.isEncountedPedlar;
        return p.placed;
    };
    EXPECT_EQ(draw(2), std::nullopt);
    EXPECT_EQ(draw(2), EncounterKind::Pedlar);
    EXPECT_EQ(draw(2), std::nullopt);  // right after the pedlar
    EXPECT_EQ(draw(2), EncounterKind::Pedlar);
    EXPECT_EQ(draw(9), std::nullopt);  // out of range keeps the flag
    // The flag was still set from the pedlar two draws ago, because the 9 did not touch it. This
    // refused draw clears it.
    EXPECT_EQ(draw(2), std::nullopt);
    EXPECT_EQ(draw(0), EncounterKind::Monster);
    EXPECT_EQ(draw(2), EncounterKind::Pedlar);
    EXPECT_EQ(draw(4), std::nullopt);  // an empty wave clears it
    EXPECT_EQ(draw(2), EncounterKind::Pedlar);
    EXPECT_EQ(placeWave(3, false, true).placed, std::nullopt);  // one priest an area
    EXPECT_EQ(placeWave(3, true, false).placed, EncounterKind::Priest);
    // A priest's wave clears the flag just as a monster's or an empty one does, so the pedlar may
    // stand in the next.
    EXPECT_FALSE(placeWave(3, true, false).isEncountedPedlar);
}

// Areas and waves count from 0 and the marker stands at the last wave, so with 3 waves the area
// ends at wave 2. The gates matter after areas 2 and 5 alone, and at area 8 the goal comes
// whatever they say.
TEST(DungeonRules, TheWalkEndsAtTheMarkerWaveWithTheRightMessage) {
    struct Case {
        int area, wave, waves;
        bool gate1, gate2;
        AreaEnd expected;
    };
    const Case cases[] = {
        {0, 0, 3, false, false, AreaEnd::NotYet},
        {0, 1, 3, false, false, AreaEnd::NotYet},
        {0, 2, 3, false, false, AreaEnd::DeeperArea},
        {1, 1, 2, false, false, AreaEnd::DeeperArea},  // two waves: one encounter, the marker
        {2, 2, 3, false, false, AreaEnd::GateAhead},
        {2, 2, 3, true, false, AreaEnd::DeeperArea},
        {5, 3, 4, true, false, AreaEnd::GateAhead},
        {5, 3, 4, true, true, AreaEnd::DeeperArea},
        {8, 4, 5, false, false, AreaEnd::Goal},
        {8, 3, 5, true, true, AreaEnd::NotYet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(areaEndAt(c.area, c.wave, c.waves, c.gate1, c.gate2), c.expected)
            << "area " << c.area << " wave " << c.wave;
    }
}

// The answer is the gate's number, 1 or 2, and 0 when the way is free. Gate 1 stands before index
// 3 and gate 2 before index 6, just where the background set changes, three areas to a set.
TEST(DungeonRules, GatesStandBeforeAreasThreeAndSixUntilPassed) {
    EXPECT_EQ(gateBefore(3, false, false), 1);
    EXPECT_EQ(gateBefore(3, true, false), 0);
    EXPECT_EQ(gateBefore(6, true, false), 2);
    EXPECT_EQ(gateBefore(6, true, true), 0);
    EXPECT_EQ(gateBefore(4, false, false), 0);
    EXPECT_EQ(gateBefore(0, false, false), 0);
    const int sets[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int a = 0; a < 9; ++a) {
        EXPECT_EQ(backgroundSetOf(a), sets[a]) << a;
    }
}

// Wearing and storing are decided apart. Position 3 in a bag of 3 is one past the end, so nothing
// is worn, yet the 3 is kept; a negative position is stored as 999.
TEST(DungeonRules, AnEquippedPositionOutsideTheBagWearsNothingAndIsKept) {
    const struct {
        int32_t position;
        size_t bagSize;
        bool wears;
        int32_t stored;
    } cases[] = {{0, 3, true, 0},       {2, 3, true, 2},      {3, 3, false, 3}, {-1, 3, false, 999},
                 {-999, 3, false, 999}, {999, 3, false, 999}, {0, 0, false, 0}, {98, 99, true, 98}};
    for (const auto& c : cases) {
        EXPECT_EQ(battle_rules::designatesEntry(c.position, static_cast<int32_t>(c.bagSize)),
                  c.wears)
            << c.position << " of " << c.bagSize;
        EXPECT_EQ(battle_rules::storedPosition(c.position), c.stored) << c.position;
    }
}

}  // namespace

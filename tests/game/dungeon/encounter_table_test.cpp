// The weighted tables: the choice itself with chosen draws, and the tables with seeded draws.

#include "game/dungeon/encounter_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/testing/test_world.h"

namespace {

// Checks the weighted choice and the per-area tables for encounter kinds, monsters and boxes.
// Choose turns weights and a draw from 0 to 1 into an index held as a float, and chosenIndex turns
// such a float into an index within a list. Tests of the choice pass the draw themselves, while
// tests of spread seed the world and count results. The table tests mostly put all the weight on
// one entry, so the answer is certain whatever is drawn.
TEST(WeightedChoice, PicksTheFirstIndexWhoseWeightTheDrawFallsUnder) {
    struct Case {
        std::vector<float> weights;
        float u;
        float expected;
    };
    // The draw is scaled by the sum of the weights, and each weight passed over is taken off it.
    // For the last two rows the sum is 100: 71 - 52 = 19 is under 20 and picks index 1, but 72 -
    // 52 = 20 is not, so index 2 follows.
    const Case cases[] = {
        {{0, 1, 1}, 0.0f, 1},   // a weight of 0 is never chosen, even by a draw of 0
        {{0, 1, 1}, 0.49f, 1},  //
        {{0, 1, 1}, 0.5f, 2},   // r = 1 is not under the second weight
        {{0, 1, 1}, 1.0f, 2},   // a draw of 1.0 falls through to the last index
        {{3, 1}, 0.74f, 0},     //
        {{3, 1}, 0.75f, 1},     //
        {{1, 1, 0}, 1.0f, 2},   // the last index even when its weight is 0
        {{5}, 0.3f, 0},         //
        {{}, 0.3f, 0},          // nothing to choose from
        {{0, 0}, 0.5f, 1},      // no weight at all: the last index
        {{52, 20, 8, 8, 12}, 0.71f, 1},
        {{52, 20, 8, 8, 12}, 0.72f, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encounter::Choose(c.weights, c.u), c.expected)
            << "u " << c.u << " over " << c.weights.size() << " weights";
    }
}

TEST(WeightedChoice, ZeroWeightsAreNeverChosenOverManyDraws) {
    bk::testkit::TestWorld world(7);
    const std::array<float, 3> weights = {0.0f, 1.0f, 1.0f};
    std::array<int, 3> seen{};
    // About 1000 hits are expected for each of the two equal weights, so the bound of 800 leaves
    // ample room for chance.
    for (int i = 0; i < 2000; ++i) {
        seen[static_cast<size_t>(encounter::Choose(weights))] += 1;
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[1], 800);
    EXPECT_GT(seen[2], 800);
}

TEST(WeightedChoice, ChosenIndexRoundsHalfToEvenAndStaysInTheList) {
    EXPECT_EQ(encounter::chosenIndex(2.0f, 5), 2);
    // A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(encounter::chosenIndex(2.5f, 5), 2);
    EXPECT_EQ(encounter::chosenIndex(3.5f, 5), 4);
    EXPECT_EQ(encounter::chosenIndex(9.0f, 5), 4);
    EXPECT_EQ(encounter::chosenIndex(-1.0f, 5), 0);
    // An empty list also gives 0, which is no valid index there, so a caller has to check for
    // emptiness itself.
    EXPECT_EQ(encounter::chosenIndex(1.0f, 0), 0);
}

TEST(EncounterTables, AreasOutsideTheDungeonGiveTheFixedAnswers) {
    bk::testkit::TestWorld world;
    EncountSelecter kinds;
    AreaEncountSetting monsters;
    TorCSetting box;
    // Valid areas run from 0 to 8, so -1 and 9 are the nearest values outside.
    for (int area : {-1, 9, 100}) {
        EXPECT_EQ(kinds.SelectEncounter(area), 0);
        EXPECT_EQ(monsters.SelectEncounter(area), nullptr);
        EXPECT_TRUE(box.IsTreasure(area));
        EXPECT_EQ(box.GetTreasureCoinValue(area), 0);
    }
}

TEST(EncounterTables, EachAreaReadsItsOwnLists) {
    bk::testkit::TestWorld world;
    bk::GameObject* a = bk::GameObject::createTemplate("A");
    bk::GameObject* b = bk::GameObject::createTemplate("B");
    AreaEncountSetting table;
    // Areas 0 and 4 hold the same list with opposite weights, so reading the wrong area's weights
    // would return the other template.
    table._encounterList[0] = {a, b};
    table.SelectWeight[0] = {1.0f, 0.0f};
    table._encounterList[4] = {a, b};
    table.SelectWeight[4] = {0.0f, 1.0f};
    TorCSetting box;
    // The first weight stands for treasure and the second for coins, so area 2 always gives coins
    // and area 3 always treasure.
    box.SelectWeight[2] = {0.0f, 1.0f};
    box.Coins[2] = {30};
    box.SelectWeight[3] = {1.0f, 0.0f};
    EncountSelecter kinds;
    kinds.SelectWeight[1] = {0, 0, 0, 1, 0};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(table.SelectEncounter(0), a);
        EXPECT_EQ(table.SelectEncounter(4), b);
        EXPECT_FALSE(box.IsTreasure(2));
        EXPECT_EQ(box.GetTreasureCoinValue(2), 30);
        EXPECT_TRUE(box.IsTreasure(3));
        EXPECT_EQ(kinds.SelectEncounter(1), 3);
    }
}

TEST(EncounterTables, CoinAmountsAreDrawnUniformlyFromTheList) {
    bk::testkit::TestWorld world(99);
    TorCSetting box;
    box.Coins[0] = {10, 20, 30};
    std::array<int, 3> seen{};
    for (int i = 0; i < 900; ++i) {
        const int v = box.GetTreasureCoinValue(0);
        // This has to stop the test, because another amount could index outside seen on the next
        // line, where 10, 20 and 30 become 0, 1 and 2.
        ASSERT_TRUE(v == 10 || v == 20 || v == 30) << v;
        seen[static_cast<size_t>(v / 10 - 1)] += 1;
    }
    for (int n : seen) {
        // Each amount is expected about 300 times in 900 draws, so 230 allows for chance but would
        // catch a clear bias.
        EXPECT_GT(n, 230);
    }
}

}  // namespace

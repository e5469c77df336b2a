/*
 * Checks the battle's arithmetic as plain functions, mostly with tables of cases and without a
 * battle stage. Rules that depend on luck take their draw as an argument, so a row fixes both the
 * chance and the result; the random damage form is the exception and runs in a test world with
 * scripted draws. Damage and drop rolls follow the same half-to-even rounding as R, so a change to
 * that rounding would show in several tests at once. Rules with memory, such as paralysis and
 * confusion, leave the counter to the caller, and the tests step it themselves.
 */
#include "game/dungeon/battle/battle_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/testing/test_world.h"

namespace {

using namespace battle_rules;
using E = ElementType;

TEST(BattleRounding, HalvesGoToTheEvenNeighbourAndHugeValuesClamp) {
    struct Case {
        float x;
        int32_t r;
    };
    // -17.7 gives -18, so this rounds to the nearest number and does not cut off. NaN and values
    // beyond int32 need their own answers because a plain cast of them is undefined in C++.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-17.7f, -18},
                         Case{0.5f, 0}, Case{1.5f, 2}, Case{7.49f, 7}, Case{1e10f, INT32_MAX},
                         Case{-1e10f, INT32_MIN}, Case{NAN, 0}}) {
        EXPECT_EQ(R(c.x), c.r) << c.x;
    }
}

TEST(BattleElements, EachElementBeatsOneAndNormalIsNeutral) {
    // This order gives the table its rows and columns. The Fire row reads 1 on normal, 1 on fire,
    // 0.5 on water and 2 on wood; swapping entries here without the table breaks that match.
    const E order[] = {E::Normal, E::Fire, E::Water, E::Wood};
    // attack in rows, defence in columns
    const float table[4][4] = {
        {1, 1, 1, 1},
        {1, 1, 0.5f, 2},
        {1, 2, 1, 0.5f},
        {1, 0.5f, 2, 1},
    };
    for (int a = 0; a < 4; ++a) {
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(CalElementRate(order[a], order[d]), table[a][d]) << a << " vs " << d;
        }
    }
    // A number no element has is neutral rather than a read past the table.
    EXPECT_EQ(CalElementRate(static_cast<E>(7), E::Wood), 1.0f);
    EXPECT_EQ(hitTextFor(2.0f), HitText::Effective);
    EXPECT_EQ(hitTextFor(1.0f), HitText::Plain);
    EXPECT_EQ(hitTextFor(0.5f), HitText::Weak);
}

TEST(BattleDamage, CasesFromBaseSpreadElementsAndTheFloor) {
    struct Case {
        int32_t attack, defence;
        DamageKind kind;
        E attackElement, defenceElement;
        float draw;
        int32_t damage;
        const char* why;
    };
    // The base b is R(attack - defence / 2), or a quarter of the defence for magic: 10 against 8
    // gives 6, by magic 8. The rows fit a spread of b / 10 + 1 to either side, so b 8 moves by up
    // to 1.8. For b -17 that width is -0.7, which is why the bounds swap.
    constexpr DamageKind P = DamageKind::Physical, M = DamageKind::Magic;
    const Case cases[] = {
        {10, 4, P, E::Normal, E::Normal, 0.0f, 6, "b 8, u -1.8: lowest"},
        {10, 4, P, E::Normal, E::Normal, 0.5f, 8, "b 8, u 0"},
        {10, 4, P, E::Normal, E::Normal, 1.0f, 10, "b 8, u 1.8: highest"},
        {10, 4, P, E::Normal, E::Normal, 0.25f, 7, "u -0.9, 7.1"},
        {3, 40, P, E::Normal, E::Normal, 0.0f, 1, "b -17: bounds swap, floor 1"},
        {3, 40, P, E::Normal, E::Normal, 1.0f, 1, "b -17, u 0.7"},
        {10, 8, M, E::Normal, E::Normal, 0.5f, 8, "magic halves the defence's weight"},
        {10, 8, P, E::Normal, E::Normal, 0.5f, 6, "not magic"},
        {5, 5, P, E::Normal, E::Normal, 0.5f, 2, "b R(2.5) = 2"},
        {7, 7, P, E::Normal, E::Normal, 0.5f, 4, "b R(3.5) = 4"},
        {10, 4, P, E::Fire, E::Wood, 0.5f, 16, "fire on wood doubles"},
        {14, 14, P, E::Fire, E::Water, 0.5f, 4, "7 halved: R(3.5) = 4"},
        {10, 10, P, E::Fire, E::Water, 0.5f, 2, "5 halved: R(2.5) = 2"},
        {2, 4, P, E::Wood, E::Fire, 0.5f, 1, "never below 1"},
        {0, 0, P, E::Normal, E::Normal, 0.0f, 1, "nothing still hurts 1"},
    };
    for (const Case& c : cases) {
        const float rate = CalElementRate(c.attackElement, c.defenceElement);
        // Base and spread come first and the element rate after them, with the floor of 1 last:
        // Wood on Fire with 2 against 4 has b 0, stays 0 when halved and ends as 1.
        EXPECT_EQ(damageWithDraw(c.attack, c.defence, c.kind, rate, c.draw), c.damage) << c.why;
    }
}

TEST(BattleDamage, TheRandomFormDrawsOnceAndStaysWithinTheSpread) {
    bk::testkit::TestWorld world(7);
    // One draw for each of the two calls. If a call drew twice, the first would swallow the 1.0
    // and the second could not be sure to reach 10.
    bk::Random::script({0.0f, 1.0f});
    EXPECT_EQ(CalDamage(10, 4, DamageKind::Physical, 1.0f), 6);
    EXPECT_EQ(CalDamage(10, 4, DamageKind::Physical, 1.0f), 10);
    // With the script used up these draws are ordinary ones, so only the bounds can be checked: 8
    // - 1.8 = 6.2 rounds to 6, and 9.8 to 10.
    for (int i = 0; i < 500; ++i) {
        const int32_t d = CalDamage(10, 4, DamageKind::Physical, 1.0f);
        EXPECT_GE(d, 6);
        EXPECT_LE(d, 10);
    }
}

TEST(BattlePoison, ATenthOfTheHerosMaximumRoundedUp) {
    struct Case {
        int32_t maxHp, damage;
    };
    // 35 / 10 = 3.5 goes up to 4, while 30 must stay at exactly 3 and not be tipped to 4 by a
    // float error. A maximum of zero or less still costs 1.
    for (const Case c : {Case{30, 3}, Case{35, 4}, Case{40, 4}, Case{520, 52}, Case{1, 1},
                         Case{0, 1}, Case{-10, 1}}) {
        EXPECT_EQ(CalPoisonDamage(c.maxHp), c.damage) << c.maxHp;
    }
}

TEST(BattleConfusion, MonsterSelfStrikeIsASixteenthAtLeastOne) {
    struct Case {
        int32_t maxHp, damage;
    };
    // 15 / 16 is below 1 and is lifted to 1; 33 / 16 = 2.06 gives 2, so this share is not rounded
    // up as poison is.
    for (const Case c : {Case{15, 1}, Case{16, 1}, Case{64, 4}, Case{33, 2}, Case{0, 1}}) {
        EXPECT_EQ(monsterSelfStrikeDamage(c.maxHp), c.damage) << c.maxHp;
    }
}

TEST(BattleChoose, WalksTheWeightsAndFallsBackToTheLast) {
    struct Case {
        std::vector<float> weights;
        float u;
        float chosen;
        const char* why;
    };
    // The draw is scaled by the sum of the weights, then the weights are taken off in turn until
    // the rest is below one. For {3, 0, 1} at 0.75, r is 3: not below 3, so 0 is left; not below
    // 0; below 1, so index 2.
    const Case cases[] = {
        {{1, 1}, 0.0f, 0, "first"},
        {{1, 1}, 0.49f, 0, "still first"},
        {{1, 1}, 0.5f, 1, "r equal to a weight moves on"},
        {{1, 1}, 1.0f, 1, "u 1 runs off the end: the last"},
        {{3, 0, 1}, 0.75f, 2, "a zero weight is never taken"},
        {{0, 1}, 0.0f, 1, "r 0 is not below a zero weight"},
        {{0, 0, 0}, 0.3f, 2, "all zero: the last"},
        {{0, 0, 0}, 0.0f, 2, "all zero at u 0: the last"},
        {{5}, 0.9f, 0, "one weight"},
        {{}, 0.5f, 0, "empty list"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseWithDraw(c.weights, c.u), c.chosen) << c.why;
    }
    EXPECT_EQ(chosenIndex(2.0f, 3), 2);
    EXPECT_EQ(chosenIndex(2.5f, 4), 2);
    // Numbers outside the list are clamped to its ends: 9 in a list of 3 gives 2, and -1 gives 0.
    EXPECT_EQ(chosenIndex(9.0f, 3), 2);
    EXPECT_EQ(chosenIndex(-1.0f, 3), 0);
    // An empty list also answers 0, which is no valid index there, so a caller has to test for
    // emptiness first.
    EXPECT_EQ(chosenIndex(0.0f, 0), 0);
}

TEST(BattleChance, LessOrEqualSoZeroStillSucceedsAtZero) {
    struct Case {
        float percent, u;
        bool ok;
    };
    // The draw is compared as a percentage with the bound included. The row of 35 at 0.35 makes
    // sure that float rounding does not push an equal draw over the bound.
    for (const Case c : {Case{0, 0.0f, true}, Case{0, 0.001f, false}, Case{50, 0.5f, true},
                         Case{50, 0.51f, false}, Case{100, 1.0f, true}, Case{35, 0.35f, true}}) {
        EXPECT_EQ(chanceWithDraw(c.percent, c.u), c.ok) << c.percent << " at " << c.u;
    }
    // The monster's paralysis costs it the attack at 35 percent or below: 0.35 loses it, 0.36 does
    // not.
    EXPECT_TRUE(monsterLosesAttackToParalysis(0.35f));
    EXPECT_FALSE(monsterLosesAttackToParalysis(0.36f));
    EXPECT_TRUE(monsterStrikesItself(0.5f));
    EXPECT_FALSE(heroStrikesHimself(0.51f));
}

// The hero's paralysis divisor: +1 after each lost action, back to 1 when he acts.
TEST(BattleParalysis, ScriptedDrawsHalveThenThirdTheChanceUntilHeActs) {
    struct Step {
        float draw;
        bool lost;
        int32_t divisorAfter;
    };
    const Step steps[] = {
        {0.50f, true, 2},   // 50 <= 50
        {0.25f, true, 3},   // 25 <= 25
        {0.17f, false, 1},  // 17 > 16.7: he acts, the divisor resets
        {0.30f, true, 2},   // back at 50 %
        {0.26f, false, 1},  // 26 > 25
    };
    // The rule function only reads the divisor, so the caller must raise or reset it. The chance
    // is 50 / n: 50, then 25, then 16.7 percent.
    int32_t n = 1;
    for (const Step& s : steps) {
        const bool lost = heroLosesActionToParalysis(n, s.draw);
        EXPECT_EQ(lost, s.lost) << "draw " << s.draw << " at n " << n;
        n = lost ? n + 1 : 1;
        EXPECT_EQ(n, s.divisorAfter);
    }
}

TEST(BattleConfusion, HoldsThroughThreeActionsAndEndsAtTheFourth) {
    int32_t count = kConfusionTurns;
    std::vector<bool> ended;
    for (int action = 0; action < 4; ++action) {
        // The count runs 3, 2, 1, 0 here, and only the 0 ends the confusion. Testing before
        // lowering would let it hold for one action more.
        --count;  // lowered at the start of every action, then tested
        ended.push_back(confusionEnds(count));
    }
    EXPECT_EQ(ended, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(confusionEnds(-5));  // counting on while not confused changes nothing
}

TEST(BattleVaccine, OneOrMoreProtectsAndDropsWithoutFloor) {
    EXPECT_TRUE(vaccineProtects(1));
    EXPECT_TRUE(vaccineProtects(2));
    // The counter may fall below zero, so protection is a test for 1 or more; a test for nonzero
    // would wrongly protect at -3.
    EXPECT_FALSE(vaccineProtects(0));
    EXPECT_FALSE(vaccineProtects(-3));
}

TEST(BattleDrops, RollOfZeroNeverDropsAndSupplyRateCaps) {
    struct Roll {
        float u;
        int32_t roll;
    };
    // The roll is the draw times 100 with halves going to the even neighbour: 0.005 becomes R(0.5)
    // = 0 and 0.015 becomes R(1.5) = 2.
    for (const Roll r : {Roll{0.0f, 0}, Roll{0.004f, 0}, Roll{0.005f, 0}, Roll{0.015f, 2},
                         Roll{0.5f, 50}, Roll{1.0f, 100}}) {
        EXPECT_EQ(dropRollWithDraw(r.u), r.roll) << r.u;
    }
    struct Case {
        int32_t roll, supply;
        bool drops;
    };
    // A drop needs a roll of at least 1 and at most the supply, so even a supply of 100 misses
    // when the draw rounds to 0.
    for (const Case c : {Case{0, 100, false}, Case{1, 100, true}, Case{100, 100, true},
                         Case{1, 0, false}, Case{50, 50, true}, Case{51, 50, false}}) {
        EXPECT_EQ(dropHappens(c.roll, c.supply), c.drops) << c.roll << " / " << c.supply;
    }
}

TEST(BattleWear, ThresholdsPositionsAndTexts) {
    // The warning starts with two uses left; breaking waits for 0 and also accepts values below
    // it.
    EXPECT_FALSE(showsNearBreak(3));
    EXPECT_TRUE(showsNearBreak(2));
    EXPECT_TRUE(showsNearBreak(1));
    EXPECT_FALSE(breaksAt(1));
    EXPECT_TRUE(breaksAt(0));
    EXPECT_TRUE(breaksAt(-1));
    EXPECT_TRUE(designatesEntry(0, 1));
    // The position must be below the entry count: with one entry, 0 is valid and 1 is not.
    // Negative positions and the nothing-equipped value never name an entry, however long the bag.
    EXPECT_FALSE(designatesEntry(1, 1));
    EXPECT_FALSE(designatesEntry(kNothingEquipped, 5));
    EXPECT_FALSE(designatesEntry(-1, 5));
    EXPECT_EQ(durabilityText(12), "：12");
    EXPECT_EQ(infiniteDurabilityText(), "：∞");
}

TEST(BattleDisplays, FrameTurnsRedAtThirtyPercentAndTheBarNeverDividesByZero) {
    EXPECT_TRUE(isHPLow(9, 30));  // exactly 0.3
    EXPECT_FALSE(isHPLow(10, 30));
    EXPECT_TRUE(isHPLow(0, 30));
    // A maximum of 0 counts as low instead of being divided by.
    EXPECT_TRUE(isHPLow(5, 0));
    EXPECT_EQ(monsterBarScale(40, 40), 1.0f);
    EXPECT_EQ(monsterBarScale(20, 40), 0.5f);
    // The scale is held between 0 and 1, so an overkill of -7 empties the bar instead of flipping
    // it, and 50 of 40 does not stretch it.
    EXPECT_EQ(monsterBarScale(-7, 40), 0.0f);
    EXPECT_EQ(monsterBarScale(50, 40), 1.0f);
    EXPECT_EQ(monsterBarScale(10, 0), 0.0f);
}

TEST(BattleDisplays, StatusIconsTakeTheirSlotsInFixedOrder) {
    using I = ConditionIcon;
    using S = ConditionSlot;
    EXPECT_TRUE(conditionLayout(false, false, false).empty());
    // A slot belongs to its condition and is not filled from the left: paralysis alone still takes
    // the middle.
    EXPECT_EQ(conditionLayout(false, true, false),
              (std::vector<IconPlace>{{I::Paralyze, S::Middle}}));
    EXPECT_EQ(conditionLayout(true, false, true),
              (std::vector<IconPlace>{{I::Poison, S::Left}, {I::Confuse, S::Right}}));
    EXPECT_EQ(conditionLayout(true, true, true),
              (std::vector<IconPlace>{
                  {I::Poison, S::Left}, {I::Paralyze, S::Middle}, {I::Confuse, S::Right}}));
}

TEST(BattleKeys, BuiltAsTextsFromTheDigitAndTheMonstersName) {
    // Progress is stored in the preferences under such texts, so a changed spelling would no
    // longer find values saved earlier.
    EXPECT_EQ(dungeonGoalKey('1'), "Dungeon1ReachedGoal");
    EXPECT_EQ(dungeonGateKey('3', 2), "Dungeon3_2");
    EXPECT_EQ(dungeonGateClearKey('4', 1), "Dungeon4_1_Clear");
    EXPECT_EQ(monsterMetKey("Koronuts"), "Koronuts");
    EXPECT_EQ(monsterDropKey("Koronuts", 1), "Koronuts_Drop1");
    EXPECT_EQ(monsterBookOpenKey("BlackBat"), "BlackBat_BookOpen");
    EXPECT_EQ(enemyCountKey(), "TovaniDatakeyIntAchieveEnemyNum");
}

TEST(BattleText, PlacesAreFilledByNumber) {
    EXPECT_EQ(
        formatPlaces("{0} の {1}\n勇者に {2} のダメージ！", {"コロナッツ", "たいあたり", "7"}),
        "コロナッツ の たいあたり\n勇者に 7 のダメージ！");
    EXPECT_EQ(formatPlaces("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    // A place without a matching value, a place that is no number and a lone brace are all copied
    // through unchanged.
    EXPECT_EQ(formatPlaces("{3} {x} {", {"a"}), "{3} {x} {");
}

}  // namespace

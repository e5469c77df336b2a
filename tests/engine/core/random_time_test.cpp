/*
 * Checks the number helpers and the two clocks: ranges and seeding of random draws, rounding and
 * clamped conversion, the capped and scaled frame time, and the device clock with its offset.
 * Random, Time and DeviceClock are reached through static calls, so a test sets the state it
 * depends on (a seed, a script, a fresh TestWorld) before it reads. TestWorld supplies the frame
 * lengths and the clock source, which makes the expected values exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

using namespace bk;

TEST(Random, RangeEndsFollowTheEngineRules) {
    testkit::TestWorld world;
    bool sawLow = false;
    // With three possible values, 20000 draws that never give 0 would be next to impossible, so
    // sawLow can be asserted without flakiness.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);                      // the top is excluded
        float f = Random::range(2.0f, 1.0f);  // a > b is accepted
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sawLow = sawLow || v == 0;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::range(5, 5), 5);
    // Scripted values are used up in order: value() takes 0.0, then range(1, 3) takes 1.0 and
    // gives 1 + 1.0 * (3 - 1) = 3.
    Random::script({0.0f, 1.0f});
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::range(1.0f, 3.0f), 3.0f);  // both ends reachable
}

TEST(Random, SeedIsRepeatable) {
    Random::seed(7);
    float a = Random::value();
    int b = Random::range(0, 1000);
    Random::seed(7);
    // The calls must come in the same order as after the first seeding, a float and then an int.
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::range(0, 1000), b);
}

TEST(Rounding, HalfToEvenAndClampedConversions) {
    struct Case {
        double in;
        double out;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 1.49 is no tie and rounds
    // as usual.
    for (auto c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.5, 0}, Case{1.49, 1}}) {
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    }
    // 0.125 is exact in binary, so at two digits it is a real tie between 0.12 and 0.13, and the
    // even last digit wins.
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(toInt32Clamped(1e12), INT32_MAX);
    EXPECT_EQ(toInt32Clamped(-1e12), INT32_MIN);
    // The fraction is cut off towards zero; rounding would give -3.
    EXPECT_EQ(toInt32Clamped(-2.9), -2);
}

TEST(Time, DeltaIsCappedAndScaled) {
    testkit::TestWorld world;
    world.frame(2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    // The 2 second frame is reported whole as unscaled time, while the scaled delta stops at a
    // third of a second.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    Time::setTimeScale(0.5f);
    world.frame(0.1f);
    // 0.1 is under the cap, so only the scale applies: 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(DeviceClock, FakeSourceAndOffset) {
    testkit::TestWorld world;
    EXPECT_EQ(DeviceClock::utcNow(), testkit::TestWorld::kStartClock);
    DeviceClock::addOffset(3600);
    EXPECT_EQ(DeviceClock::utcNow(), testkit::TestWorld::kStartClock + 3600);
    // Moves the source and leaves the offset alone: 3600 - 10 = 3590.
    world.moveClock(-10);
    EXPECT_EQ(DeviceClock::utcNow(), testkit::TestWorld::kStartClock + 3590);
}

// "set-clock" takes any 64-bit number: the clock stops at the ends instead of wrapping.
TEST(DeviceClock, HugeOffsetsSaturate) {
    testkit::TestWorld world;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    DeviceClock::addOffset(kMax);
    EXPECT_EQ(DeviceClock::utcNow(), kMax);
    DeviceClock::addOffset(kMax);  // the sum of offsets saturates too
    EXPECT_EQ(DeviceClock::offset(), kMax);
    EXPECT_EQ(DeviceClock::utcNow(), kMax);
    DeviceClock::addOffset(kMin);  // max + min = -1: back inside
    EXPECT_EQ(DeviceClock::utcNow(), testkit::TestWorld::kStartClock - 1);

    DeviceClock::setOffset(kMin);
    // A source below zero is needed to pass the lower end: -10 + kMin does not fit, so the sum is
    // held at kMin.
    world.setClock(-10);
    EXPECT_EQ(DeviceClock::utcNow(), kMin);
    DeviceClock::addOffset(kMin);
    EXPECT_EQ(DeviceClock::offset(), kMin);
    EXPECT_EQ(DeviceClock::utcNow(), kMin);
}

/*
 * Checks how a player's hit points, rank and coins are kept in the preferences, in static fields
 * and on labels, and how lost hit points return with time at one per 30 s. A typical test seeds
 * the preferences, then builds the keeper, then steps the world, in that order, because the keeper
 * takes its starting values from the preferences. Time passes in two ways: advance runs frames and
 * so ticks the countdown, while moveClock or a backdated stored time stands for time spent away,
 * credited in one go by TimeHeal or on return from the background.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/foundation/dungeon_run_presence.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/time_tool.h"

using bk::Prefs;

namespace {

// Stands in for the dungeon's run controller.
class FakeRun : public bk::ComponentT<FakeRun>, public IDungeonRunPresence {};

class PlayerStatsTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;

    PlayerStatsTest() {
        for (const char* name : {"Hub", "CreditScene", "Other"}) {
            bk::SceneManager::registerScene(name, 0, [](bk::Scene&) {});
        }
        bk::SceneManager::loadSceneNow("Hub");
    }

    void seed(int hp, int rank, int coin) {
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, hp);
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, coin);
    }
    // The time since the keeper last ran, and the count left from then.
    void away(int64_t seconds, int lastCount) {
        // A negative value puts the stored time ahead of the clock, as when the device's clock has
        // been set back.
        Prefs::setInt(PrefKey::LAST_UNIT_TIME, TimeTool::saturate(world.clock() - seconds));
        Prefs::setInt(PrefKey::LAST_HEAL_COUNT, lastCount);
    }

    PlayerStats* makeKeeper() {
        auto* go = bk::GameObject::create("PlayerStats");
        // A child object, so that hiding the display leaves the keeper's own object active.
        auto* display = bk::GameObject::create("Display", &go->transform());
        auto text = [&](const char* name) {
            return bk::GameObject::create(name, &display->transform())->addComponent<bk::Text>();
        };
        // Wiring first, as a scene builder does before the object wakes.
        go->setActive(false);
        auto* ps = go->addComponent<PlayerStats>();
        ps->_statusDisplay = display;
        ps->_playerHPGauge =
            bk::GameObject::create("Gauge", &display->transform())->addComponent<bk::Image>();
        ps->_playerHPNum = text("HP");
        ps->_playerHealTime = text("HealTime");
        ps->_playerRankNum = text("Rank");
        ps->_playerCoinNum = text("Coin");
        go->setActive(true);
        return ps;
    }
    static std::string hpText(PlayerStats* ps) { return ps->_playerHPNum->text(); }
    static bool countdownShown(PlayerStats* ps) {
        return ps->_playerHealTime->gameObject().activeSelf();
    }
};

}  // namespace

TEST_F(PlayerStatsTest, CoinsAreClampedAndWrittenThrough) {
    struct Case {
        int has;
        int amount;
        int expected;
    };
    // Coins stay within 0 and 99,999,999. The INT32_MAX amount matters because 99,999,999 +
    // INT32_MAX doesn't fit in a 32-bit int, so the sum can't simply be formed as one and clamped
    // afterwards.
    for (const Case& c :
         {Case{300, -500, 0}, Case{99'999'999, 1, 99'999'999}, Case{50, 0, 50},
          Case{99'999'999, INT32_MAX, 99'999'999}, Case{0, INT32_MIN, 0}, Case{120, -20, 100}}) {
        SCOPED_TRACE(std::to_string(c.has) + " + " + std::to_string(c.amount));
        seed(30, 1, c.has);
        auto* ps = makeKeeper();
        ps->UpdateStats();
        ps->_playerCoinNum->setText("garbage");  // the label is never read back
        ps->addCoin(c.amount);
        EXPECT_EQ(ps->getHasCoin(), c.expected);
        EXPECT_EQ(ps->_playerCoinNum->text(), std::to_string(c.expected));
        EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), c.expected);
        // Removed at once, or the next round's keeper would step aside for this one.
        bk::Engine::destroyImmediate(&ps->gameObject());
    }
}

TEST_F(PlayerStatsTest, RankUpAndResetFollowTheRankTable) {
    struct Case {
        int rank, hp, newRank, newMax, newHp;
    };
    // Each rank up adds 5 hit points and the new rank's maximum caps them: 40 becomes 45 at rank
    // 11, while 518 + 5 would be 523 and is held at 520. At rank 99 the rank stays put but the 5
    // points are still given, so 100 becomes 105.
    for (const Case& c :
         {Case{98, 515, 99, 520, 520}, Case{99, 518, 99, 520, 520}, Case{99, 100, 99, 520, 105},
          Case{10, 40, 11, 80, 45}, Case{1, 30, 2, 35, 35}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        seed(c.hp, c.rank, 0);
        auto* ps = makeKeeper();
        ps->UpdateStats();
        ps->rankUp();
        EXPECT_EQ(ps->getRank(), c.newRank);
        EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK), c.newRank);
        EXPECT_EQ(ps->_playerRankNum->text(), std::to_string(c.newRank));
        EXPECT_EQ(PlayerStats::PLAYER_MAX_HP, c.newMax);
        EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, c.newHp);
        EXPECT_TRUE(bk::Log::contains("ランクアップ:" + std::to_string(c.newRank)));
        bk::Engine::destroyImmediate(&ps->gameObject());
    }
    seed(3, 7, 0);
    auto* ps = makeKeeper();
    // Going back to rank 1 also refills: the 3 stored hit points become 30, that rank's maximum.
    ps->rankReset(1);
    EXPECT_EQ(PlayerStats::PLAYER_MAX_HP, 30);
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_EQ(ps->getRank(), 1);
    EXPECT_EQ(hpText(ps), "30 / 30");
}

TEST_F(PlayerStatsTest, TimeAwayIsCreditedByTheRule) {
    struct Case {
        const char* what;
        int hp, lastCount;
        int64_t away;
        int expectHp, expectCount;
    };
    // The time away splits into whole 30 s steps, one hit point each, and a remainder taken off
    // the count. 100 s is 3 steps and 10 s, so 10 becomes 13 and 12 becomes 2. 65 s is 2 steps and
    // 5 s; the 5 s empties the count, which gives a third point and starts it again at 30. For
    // -3700 s the 123 steps and 10 s run backwards: the points stop at 0 and the count rises from
    // 7 to 17.
    for (const Case& c : {
             Case{"100 s with 12 left", 10, 12, 100, 13, 2},
             Case{"remainder uses up the count", 10, 5, 65, 13, 30},
             Case{"clock set back", 25, 7, -3700, 0, 17},
             Case{"nothing happened", 10, 12, 0, 10, 12},
             Case{"enough to fill up", 10, 12, 100000, 30, 30},
         }) {
        SCOPED_TRACE(c.what);
        seed(c.hp, 1, 0);
        away(c.away, c.lastCount);
        auto* ps = makeKeeper();
        ps->TimeHeal(false);
        EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, c.expectHp);
        EXPECT_EQ(ps->_healTimeCount, c.expectCount);
        EXPECT_EQ(Prefs::getInt(PrefKey::LAST_HEAL_COUNT), c.expectCount);
        // A second credit in the same moment finds nothing more to give.
        ps->TimeHeal(false);
        EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, c.expectHp);
        EXPECT_EQ(ps->_healTimeCount, c.expectCount);
        bk::Engine::destroyImmediate(&ps->gameObject());
    }
}

TEST_F(PlayerStatsTest, HealCompleteTimeCountsToFull) {
    seed(10, 1, 0);
    away(100, 12);
    auto* ps = makeKeeper();
    ps->TimeHeal(false);
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 13);
    // 17 points are missing at 13 of 30. The next one takes the 2 s left and each of the other 16
    // a full 30 s, 482 s in all.
    EXPECT_EQ(PlayerStats::HEAL_COMPLETE_TIME, 2 + 30 * 16);
    EXPECT_EQ(hpText(ps), "13 / 30");
    EXPECT_NEAR(ps->_playerHPGauge->fillAmount, 13.0f / 30.0f, 1e-6f);
}

TEST_F(PlayerStatsTest, FirstStartWithoutALastFrameStartsFull) {
    seed(20, 1, 100);  // the new-game values; "LastUnitTime" was never written
    // With no last time stored, the first update must fill up rather than keep the 20 seeded
    // above.
    auto* ps = makeKeeper();
    world.step();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_EQ(hpText(ps), "30 / 30");
    EXPECT_FALSE(countdownShown(ps));
}

TEST_F(PlayerStatsTest, CountdownTicksOncePerSecondAndHeals) {
    seed(10, 1, 0);
    away(0, 2);
    auto* ps = makeKeeper();
    world.step();  // first update: credit, then the first tick (2 -> 1)
    EXPECT_EQ(ps->_healTimeCount, 1);
    EXPECT_EQ(ps->_playerHealTime->text(), "00：01");
    EXPECT_TRUE(countdownShown(ps));
    world.advance(1.0);  // 1 -> 0: a hit point, and the count starts again
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 11);
    EXPECT_EQ(ps->_healTimeCount, 30);
    EXPECT_EQ(ps->_playerHealTime->text(), "00：30");
    EXPECT_EQ(hpText(ps), "11 / 30");
    EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP), 11);
    // 11 of 30 leaves 19 missing: 30 s for the next one and 30 s for each of the other 18, 570 s
    // in all.
    EXPECT_EQ(PlayerStats::HEAL_COMPLETE_TIME, 30 + 30 * 18);
}

TEST_F(PlayerStatsTest, FullHitPointsHideTheCountdown) {
    seed(29, 1, 0);
    away(0, 1);
    auto* ps = makeKeeper();
    world.step();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_FALSE(countdownShown(ps));
    world.advance(2.0);
    EXPECT_EQ(PlayerStats::HEAL_COMPLETE_TIME, 0);
    EXPECT_EQ(ps->_healTimeCount, 30);
    EXPECT_FALSE(countdownShown(ps));
}

TEST_F(PlayerStatsTest, TimeInTheBackgroundIsCreditedOnReturnOnce) {
    seed(10, 1, 0);
    away(0, 30);
    auto* ps = makeKeeper();
    world.step();
    const int flushes = Prefs::flushCount();
    bk::Engine::postApplicationPause(true);
    bk::Engine::postApplicationFocus(false);
    // This step handles the posted pause while the clock still stands at the moment of leaving, so
    // the 95 s that follow count as time away.
    world.step();
    EXPECT_GT(Prefs::flushCount(), flushes);  // the pause saved the preferences
    EXPECT_TRUE(ps->isPause);
    world.moveClock(95);  // three hit points and 5 s of the next
    bk::Engine::postApplicationPause(false);
    bk::Engine::postApplicationFocus(true);
    world.step();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 13);
    const int count = ps->_healTimeCount;
    EXPECT_EQ(count, 29 - 5);  // 29 left when paused, 5 s of them spent away
    // Another focus report at once credits nothing more.
    bk::Engine::postApplicationFocus(true);
    world.step();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 13);
    EXPECT_EQ(ps->_healTimeCount, count);
}

TEST_F(PlayerStatsTest, ADungeonRunHoldsTheRefill) {
    seed(10, 1, 0);
    away(0, 30);
    auto* ps = makeKeeper();
    world.step();
    auto* run = bk::GameObject::create("DungeonCtrl")->addComponent<FakeRun>();
    world.advance(3.0);
    const int held = ps->_healTimeCount;
    EXPECT_FALSE(countdownShown(ps));
    // 40 s is longer than a whole 30 s count, so a countdown that still ran would have given a
    // point by now.
    world.advance(40.0);
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 10);
    EXPECT_EQ(ps->_healTimeCount, held);
    // Away and back during the run: no credit either.
    bk::Engine::postApplicationPause(true);
    world.step();
    world.moveClock(600);
    bk::Engine::postApplicationPause(false);
    bk::Engine::postApplicationFocus(true);
    world.step();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 10);
    // After the run the countdown goes on from where it stopped.
    bk::Engine::destroy(&run->gameObject());
    // Just over 1 s lets one tick through and no second one.
    world.advance(1.05);
    EXPECT_EQ(ps->_healTimeCount, held - 1);
    EXPECT_TRUE(countdownShown(ps));
}

TEST_F(PlayerStatsTest, StatusDisplayIsHiddenInTheCreditsAndMonsterBook) {
    seed(30, 1, 0);
    auto* ps = makeKeeper();
    world.step();
    bk::SceneManager::loadScene("CreditScene");
    world.step();
    ASSERT_NE(PlayerStats::InstancePlayerStats(), nullptr);
    EXPECT_FALSE(ps->_statusDisplay->activeSelf());
    // The keeper lives on through the scene changes, so the same display has to come back once the
    // credits are left.
    bk::SceneManager::loadScene("Other");
    world.step();
    EXPECT_TRUE(ps->_statusDisplay->activeSelf());
}

TEST_F(PlayerStatsTest, ASecondKeeperStepsAside) {
    seed(30, 1, 0);
    auto* first = makeKeeper();
    world.step();
    auto* second = makeKeeper();
    world.step();
    EXPECT_EQ(PlayerStats::InstancePlayerStats(), first);
    EXPECT_EQ(bk::Engine::findObjectsOfType<PlayerStats>().size(), 1u);
    (void)second;
}

TEST_F(PlayerStatsTest, NoKeeperIsLogged) {
    EXPECT_EQ(PlayerStats::InstancePlayerStats(), nullptr);
    EXPECT_TRUE(bk::Log::contains("PlayerStatsis nothing"));
}

TEST(PlayerStatsText, CountdownFormat) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{29, "00：29"}, Case{30, "00：30"}, Case{59, "00：59"},
                          Case{61, "01：01"}, Case{600, "10：00"}, Case{0, "00：00"}}) {
        // The separator is a full-width colon, not the ASCII one; minutes and seconds are padded
        // to two digits, so 61 gives 01 and 01.
        EXPECT_EQ(PlayerStats::countdownText(c.seconds), c.text);
    }
}

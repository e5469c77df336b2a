/*
 * Checks what happens between launch and the first playable scene. The version rule looks at the
 * stored game version and then writes a new game's values, falls back to the previous preferences,
 * or keeps the data and repairs values out of range. The splash tests follow the background load
 * of the next scene, which may be shown only when both the fade and the load are far enough along.
 * The remaining tests cover the start-up services and the camera viewport. Preferences, scenes and
 * services are process-wide state, so each case sets up its own world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/world/camera.h"
#include "engine/world/screen.h"
#include "game/foundation/data_key.h"
#include "game/foundation/init_data.h"
#include "game/foundation/init_game.h"
#include "game/foundation/startup_services.h"

using bk::Prefs;

namespace {

// Holds the key by address, so the table refers to the DataKey strings themselves and copies none
// of them.
struct NewGameValue {
    const std::string* key;
    int value;
};

// Takes the world's clock because a new game stamps the rent time with the current moment, which
// no fixed table value could match.
void expectNewGame(int64_t clock) {
    const NewGameValue values[] = {
        {&DataKey::DATAKEY_INT_PLAYER_RANK, 1},
        {&DataKey::DATAKEY_INT_PLAYER_COIN, 100},
        {&DataKey::DATAKEY_INT_PLAYER_HP, 20},
        {&DataKey::DATAKEY_INT_MANSION_FLOOR, 1},
        {&DataKey::DATAKEY_INT_SOUND, 1},
        {&DataKey::DATAKEY_INT_NOTICE, 1},
        {&DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 0},
        {&DataKey::DATAKEY_INT_START_EQUIPMENT, 0},
        {&DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 1},
        {&DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 0},
        {&DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM, 0},
        {&DataKey::DATAKEY_INT_VIEW_TITLE, 0},
        {&DataKey::DATAKEY_INT_TUTORIAL_BASE, 0},
        {&DataKey::DATAKEY_INT_TUTORIAL_RANK, 0},
        {&DataKey::DATAKEY_INT_GAME_VERSION, 100},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(*v.key);
        EXPECT_TRUE(Prefs::hasKey(*v.key));
        // The fallback of -1 is not an expected value of any row, so an absent key cannot pass for
        // a stored 0.
        EXPECT_EQ(Prefs::getInt(*v.key, -1), v.value);
    }
    EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME), clock);
    // Keys of other parts keep their own defaults.
    for (const char* key : {"TovaniDatakeyIntReviewCount", "LastUnitTime", "LastHealCount",
                            "EquipWeaponInventoryNum", "EquipArmorInventoryNum"}) {
        EXPECT_FALSE(Prefs::hasKey(key)) << key;
    }
}

}  // namespace

// A missing version or one below 100 brings a new game's values; 100 and above keep the data. The
// pair 99 and 100 marks the exact boundary.
TEST(InitDataTest, VersionRule) {
    struct Case {
        const char* what;
        int stored;  // -1: no version stored
        bool writesNewGame;
    };
    for (const Case& c :
         {Case{"first run", -1, true}, Case{"old data", 99, true}, Case{"zero", 0, true},
          Case{"current", 100, false}, Case{"newer", 101, false}}) {
        SCOPED_TRACE(c.what);
        bk::testkit::TestWorld world;
        if (c.stored >= 0) {
            Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, c.stored);
        }
        // Stored in every case, so the coins tell the branches apart: a new game overwrites 5555
        // with 100, a kept game still has 5555.
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 5555);
        bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
        bk::SceneManager::loadSceneNow("S");
        // Adding the component is enough to run the rule; no frame has to be stepped before the
        // checks.
        bk::GameObject::create("InitData")->addComponent<InitData>();
        if (c.writesNewGame) {
            expectNewGame(world.clock());
        } else {
            EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 5555);
            EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION), c.stored);
            // The HP key was never stored, so its absence shows that the kept branch does not fill
            // gaps with new-game values.
            EXPECT_FALSE(Prefs::hasKey(DataKey::DATAKEY_INT_PLAYER_HP));
        }
    }
}

TEST(InitDataTest, ClearingEverythingStartsANewGameAndKeepsTheSaveFiles) {
    bk::testkit::TestWorld world;
    bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
    bk::SceneManager::loadSceneNow("S");
    // With no version stored yet, this already writes a new game, so the values set below are
    // changes on top of it that the clearing has to undo.
    auto* init = bk::GameObject::create("InitData")->addComponent<InitData>();
    Prefs::setInt(DataKey::DATAKEY_INT_REVIEW_COUNT, 1);
    Prefs::setInt("EquipWeaponInventoryNum", 3);
    Prefs::setString("player-uuid", "abc");
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 9000);
    const std::string save = bk::Files::join(world.dataDir(), "RoomSaveData.json");
    ASSERT_TRUE(bk::Files::writeAtomic(save, R"({"_roomList":[]})"));
    // Without moving the clock, the rent time written when the component was added would still
    // match, and a clear that failed to renew it would go unnoticed.
    world.moveClock(77);
    init->allClearData();
    expectNewGame(world.clock());
    EXPECT_FALSE(Prefs::hasKey("player-uuid"));
    // Clearing reaches the preferences only. The room file is a separate save file and has to keep
    // its content.
    EXPECT_EQ(bk::Files::readText(save).value_or(""), R"({"_roomList":[]})");
}

namespace {

// Registers a splash scene holding InitGame and an empty scene for it to lead to. Each test
// chooses how long the load takes and then moves time forward.
class SplashTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    // Null until the splash scene is built. It belongs to that scene, so the tests stop using it
    // before the mansion scene takes over.
    InitGame* init = nullptr;

    SplashTest() {
        // The lambda runs when the scene is loaded, not here, and captures this to hand the
        // component back through init.
        bk::SceneManager::registerScene("Splash", 0, [this](bk::Scene&) {
            auto* go = bk::GameObject::create("Splash");
            init = go->addComponent<InitGame>();
            init->splashScreen =
                bk::GameObject::create("SplashImage", &go->transform())->addComponent<bk::Image>();
        });
        bk::SceneManager::registerScene("MansionScene", 1, [](bk::Scene&) {});
    }
    void startWithLoadFrames(int frames) {
        // Set before the splash is loaded, so the background load that the splash starts already
        // uses this length.
        bk::SceneManager::setLoadFrames(frames);
        bk::SceneManager::loadSceneNow("Splash");
    }
};

}  // namespace

TEST_F(SplashTest, AFastLoadWaitsForTheFade) {
    // The slow test reaches 80 % at frame 534 of 600, which it puts at 8.9 s, or 60 frames a
    // second. The same share of 60 frames is 53.4, so frame 54, or 0.9 s.
    startWithLoadFrames(60);  // 80 % after about 0.9 s
    world.advance(1.0);
    // Copied as a shared pointer so that the operation can still be examined without going through
    // init.
    std::shared_ptr<bk::AsyncOperation> op = init->mAsyncOperation;
    ASSERT_NE(op, nullptr);
    EXPECT_GE(op->progress(), 0.8f);
    EXPECT_FALSE(op->allowSceneActivation);
    world.advance(2.3);  // 3.3 s: the splash is still fading
    EXPECT_FALSE(init->isTweenCompleted);
    EXPECT_FALSE(op->allowSceneActivation);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "Splash");
    world.advance(0.3);  // past 3.5 s
    EXPECT_TRUE(op->allowSceneActivation);
    // Permission alone does not switch scenes at once; the change needs a few more frames.
    world.advance(0.2);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    // Both conditions stay true once they are met, so the count guards against the activation
    // being repeated on later frames.
    EXPECT_EQ(bk::Log::countContaining("allowSceneActivation:true"), 1);
}

TEST_F(SplashTest, ASlowLoadIsShownOnlyAtEightyPercent) {
    startWithLoadFrames(600);  // 80 % at frame 534
    world.advance(5.0);
    EXPECT_TRUE(init->isTweenCompleted);
    // The reverse of the fast case: at 5.0 s the fade is over, but the load is short of 80 % and
    // holds the scene back.
    EXPECT_LT(init->mAsyncOperation->progress(), 0.8f);
    EXPECT_FALSE(init->mAsyncOperation->allowSceneActivation);
    std::shared_ptr<bk::AsyncOperation> op = init->mAsyncOperation;
    world.advance(4.0);  // 80 % reached at 8.9 s
    EXPECT_TRUE(op->allowSceneActivation);
    // 600 frames last 10 s and the clock now stands at 10.5 s, so the load is complete and the
    // scene can appear.
    world.advance(1.5);  // shown once the build has finished
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    world.advance(1.0);
    EXPECT_EQ(bk::Log::countContaining("allowSceneActivation:true"), 1);
}

TEST(StartupServicesTest, AFailingServiceIsLoggedAndStartUpGoesOn) {
    bk::testkit::TestWorld world;
    std::string order;
    StartupServices::set(StartupServices::kPellorksSystem, [&] { order += "P"; });
    // The throwing service sits between two working ones, so "PA" proves both that the first ran
    // and that the failure did not stop the one after it.
    StartupServices::set(StartupServices::kAppRate,
                         [] { throw std::runtime_error("no store on this device"); });
    StartupServices::set(StartupServices::kGameAdManager, [&] { order += "A"; });
    InitGame::startServices();
    EXPECT_EQ(order, "PA");
    EXPECT_TRUE(bk::Log::contains("PellorksAppRate.Init failed at start-up"));
    // The registry outlives the test while the lambdas hold a reference to the local order string,
    // so they have to be removed before it goes out of scope.
    StartupServices::clear();
    InitGame::startServices();  // nothing registered: nothing happens
    // A registry that still held the services would have made this "PAPA".
    EXPECT_EQ(order, "PA");
}

TEST(CameraAspectTest, ViewportForScreens) {
    struct Case {
        int w, h;
        bk::Rect expected;
    };
    const bk::Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    // The 640x1136 design is fitted inside the screen, centred, and rounded to two decimals. For
    // 768x1024 the fitted width is 1024 * 640 / 1136 = 576.9, or 0.751 of the screen, giving 0.75
    // with bars of 0.124, giving 0.12. For 1080x2340 the fitted height is 1917, or 0.819, giving
    // 0.82 with bars of 0.09. At 1080x1920 the share is 0.998, which rounds to the full screen.
    for (const Case& c :
         {Case{768, 1024, {0.12f, 0.0f, 0.75f, 1.0f}}, Case{1080, 2340, {0.0f, 0.09f, 1.0f, 0.82f}},
          Case{640, 1136, whole}, Case{1080, 1920, {0.0f, 0.0f, 1.0f, 1.0f}},
          Case{1280, 1136, {0.25f, 0.0f, 0.5f, 1.0f}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const bk::Rect r = CameraAspect::viewportFor(c.w, c.h, 640.0f, 1136.0f, whole);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
    // On a camera it sets the viewport and removes itself.
    bk::testkit::TestWorld world;
    bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
    bk::SceneManager::loadSceneNow("S");
    bk::Screen::setSize(768, 1024);
    auto* go = bk::GameObject::create("Main Camera");
    // Kept inactive while the components are added, so that the aspect component starts with the
    // camera beside it and the screen size already set.
    go->setActive(false);
    auto* cam = go->addComponent<bk::Camera>();
    go->addComponent<CameraAspect>();
    go->setActive(true);
    // One step is allowed for the component to do its work and leave the object.
    world.step();
    EXPECT_FLOAT_EQ(cam->rect.x, 0.12f);
    EXPECT_FLOAT_EQ(cam->rect.width, 0.75f);
    EXPECT_EQ(go->getComponent<CameraAspect>(), nullptr);
}

namespace {

// Stands for quitting and starting again on the same folder: preferences that were flushed come
// back, those that were not are gone.
void restartOn(const bk::testkit::TestWorld& world) {
    bk::Engine::reset();
    Prefs::reset();
    bk::Files::setDataDir(world.dataDir());
}

TEST(InitDataTest, TheNewGameIsOnDiskAtOnceAndTheRuleRunAgainWritesNothing) {
    bk::testkit::TestWorld world;
    InitData::applyVersionRule();
    // The rule commits its own writes. Without that, a crash right after the first launch would
    // lose the new game.
    EXPECT_FALSE(Prefs::dirty());
    const std::string first = bk::Files::readText(Prefs::path()).value_or("");
    restartOn(world);
    EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION), 100);
    const int commits = bk::Commit::commitCount();
    // If the second run wrote a new game again, the rent time would follow the clock and the file
    // text compared below would differ.
    world.moveClock(500);
    InitData::applyVersionRule();
    EXPECT_EQ(bk::Commit::commitCount(), commits);
    EXPECT_EQ(bk::Files::readText(Prefs::path()).value_or(""), first);
}

TEST(InitDataTest, AVersionLostBesideAGameInProgressTakesThePreviousGeneration) {
    for (const char* damage : {"mistyped", "missing", "low"}) {
        SCOPED_TRACE(damage);
        bk::testkit::TestWorld world;
        InitData::applyVersionRule();
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 4321);
        // This flush and the one after the damage are both needed: the second moves the sound
        // state of 4321 coins into the previous generation and leaves the damaged one as the
        // current file.
        ASSERT_TRUE(Prefs::flush());  // the previous generation is a sound game of 4321 coins
        if (std::string(damage) == "mistyped") {
            // The text "100" looks right but has the wrong type, and it counts as a lost version,
            // not as version 100.
            Prefs::setString(DataKey::DATAKEY_INT_GAME_VERSION, "100");
        } else if (std::string(damage) == "missing") {
            Prefs::deleteKey(DataKey::DATAKEY_INT_GAME_VERSION);
        } else {
            Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 7);
        }
        Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 4322);
        ASSERT_TRUE(Prefs::flush());
        restartOn(world);
        InitData::applyVersionRule();
        // Getting 4321 and not 4322 shows that the previous generation replaces the damaged
        // preferences as a whole; nothing is merged from the newer file.
        EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 4321);
        EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION), 100);
        EXPECT_TRUE(bk::Log::contains("the previous preferences are used"));
    }
    // Without a previous generation it is a new game's values (the bag loader then gives no
    // gear to a bag that holds pieces).
    bk::testkit::TestWorld world;
    // Coins without a version, and nothing ever flushed, so there is no generation to go back to
    // and the coins become a new game's 100.
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 4322);
    InitData::applyVersionRule();
    EXPECT_EQ(Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 100);
    EXPECT_TRUE(bk::Log::contains("no sound previous generation"));
}

TEST(InitDataTest, StatusValuesAreBroughtIntoTheirRanges) {
    struct Case {
        const std::string* key;
        int32_t stored;
        int32_t expected;
    };
    // The rows fix the bounds as 0 to 99,999,999 for coins, 1 to 99 for rank and 0 to 1 for start
    // equipment. Values beyond a bound go to the nearest one, and the rows already in range must
    // come back unchanged.
    const Case cases[] = {
        {&DataKey::DATAKEY_INT_PLAYER_COIN, -5, 0},
        {&DataKey::DATAKEY_INT_PLAYER_COIN, INT32_MAX, 99'999'999},
        {&DataKey::DATAKEY_INT_PLAYER_COIN, 99'999'999, 99'999'999},
        {&DataKey::DATAKEY_INT_PLAYER_RANK, 0, 1},
        {&DataKey::DATAKEY_INT_PLAYER_RANK, INT32_MAX, 99},
        {&DataKey::DATAKEY_INT_PLAYER_RANK, 42, 42},
        {&DataKey::DATAKEY_INT_START_EQUIPMENT, 7, 1},
        {&DataKey::DATAKEY_INT_START_EQUIPMENT, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.key + " " + std::to_string(c.stored));
        bk::testkit::TestWorld world;
        // Stores a current version first, so that the second run takes the repair path and does
        // not start a new game over the value under test.
        InitData::applyVersionRule();
        Prefs::setInt(*c.key, c.stored);
        ASSERT_TRUE(Prefs::flush());
        restartOn(world);
        InitData::applyVersionRule();
        EXPECT_EQ(Prefs::getInt(*c.key), c.expected);
        // Compares two booleans, so the warning has to appear for a repaired value and has to be
        // missing for one that was in range.
        EXPECT_EQ(bk::Log::contains(*c.key + ": " + std::to_string(c.stored) + " is out of range"),
                  c.stored != c.expected);
        EXPECT_FALSE(Prefs::dirty());  // the repair is committed
    }
}

}  // namespace

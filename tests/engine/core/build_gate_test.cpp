// A background load builds its scene only once the build gate says the scene is ready, and
// the parts its builder leaves to later frames one a frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"

using namespace bk;

TEST(BuildGate, ABackgroundLoadHoldsBelowNinetyPercentUntilTheGateOpens) {
    testkit::TestWorld world;
    int builds = 0;
    bool open = false;
    std::string asked;
    SceneManager::registerScene("Gated", 1, [&](Scene&) { ++builds; });
    SceneManager::setBuildGate([&](const std::string& scene) {
        asked = scene;
        return open;
    });
    auto op = SceneManager::loadSceneAsync("Gated");
    ASSERT_NE(op, nullptr);
    world.step(20);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(asked, "Gated");
    EXPECT_LT(op->progress(), 0.9f);
    EXPECT_GE(op->progress(), 0.8f);  // a splash waiting for 0.8 still sees it coming
    EXPECT_FALSE(op->isDone());
    open = true;
    world.step(2);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Gated");
}

TEST(BuildGate, ResetTakesTheGateAway) {
    {
        testkit::TestWorld world;
        SceneManager::setBuildGate([](const std::string&) { return false; });
    }
    testkit::TestWorld world;
    int builds = 0;
    SceneManager::registerScene("Free", 1, [&](Scene&) { ++builds; });
    auto op = SceneManager::loadSceneAsync("Free");
    world.step(8);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(op->isDone());
}

// A builder may leave parts of its scene to later frames: a background load runs one a frame
// (each as much inside the scene as the builder), in the frames it takes anyway, and reaches
// 0.9 only when they are all done; the scene wakes whole. loadSceneNow runs them at once.
TEST(BuildGate, PartsLeftToLaterFramesAreBuiltOneAFrameBeforeTheSceneIsShown) {
    testkit::TestWorld world;
    std::vector<std::string> log;
    SceneManager::registerScene("Stepped", 1, [&](Scene&) {
        log.push_back("build");
        GameObject::create("First");
        SceneManager::buildLater([&] {
            log.push_back("step 1");
            GameObject::create("Second");
        });
        SceneManager::buildLater([&] {
            log.push_back("step 2");
            GameObject::create("Third");
        });
    });
    SceneManager::setLoadFrames(4);
    auto op = SceneManager::loadSceneAsync("Stepped");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    for (const char* expected : {"build", "step 1", "step 2"}) {
        world.step();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), expected);
        EXPECT_LT(op->progress(), 0.9f);
        EXPECT_EQ(GameObject::find("First"), nullptr);  // built, not live
    }
    world.step();  // the load's fourth frame: as long as a load without parts left
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    world.step();
    EXPECT_TRUE(op->isDone());
    std::vector<std::string> roots;
    for (GameObject* g : SceneManager::activeScene()->rootObjects()) {
        roots.push_back(g->name());
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"First", "Second", "Third"}));

    log.clear();
    ASSERT_TRUE(SceneManager::loadSceneNow("Stepped"));
    EXPECT_EQ(log, (std::vector<std::string>{"build", "step 1", "step 2"}));
    EXPECT_NE(GameObject::find("Third"), nullptr);
}

// A step waits, as the build does, while the gate is shut.
TEST(BuildGate, APartLeftToALaterFrameWaitsForTheGate) {
    testkit::TestWorld world;
    int steps = 0;
    bool open = true;
    SceneManager::registerScene("Held", 1,
                                [&](Scene&) { SceneManager::buildLater([&] { ++steps; }); });
    SceneManager::setBuildGate([&](const std::string&) { return open; });
    auto op = SceneManager::loadSceneAsync("Held");
    world.step();  // built
    open = false;
    world.step(10);
    EXPECT_EQ(steps, 0);
    EXPECT_LT(op->progress(), 0.9f);
    open = true;
    world.step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(op->isDone());
}

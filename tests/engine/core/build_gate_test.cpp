// A background load builds its scene only once the build gate says the scene is ready.

#include <gtest/gtest.h>

#include <string>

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

/*
 * Drives a FadeManager through whole scene changes frame by frame and checks the overlay alpha,
 * the active scene and the input switch. The fixture starts in "Here" with input on and counts how
 * often "There" is built, so the tests can tell one load from two. A change runs fade-out, load,
 * then fade-in, and input stays off from the LoadLevel call until the fade-in ends. Further tests
 * cover zero durations, an unknown scene, repeated presses and a fader destroyed midway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "engine/ui/event_system.h"
#include "engine/world/render.h"
#include "game/foundation/fade_manager.h"

namespace {

class FaderTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    int builds = 0;

    FaderTest() {
        bk::SceneManager::registerScene("Here", 0, [](bk::Scene&) {});
        bk::SceneManager::registerScene("There", 1, [this](bk::Scene&) { ++builds; });
        bk::SceneManager::loadSceneNow("Here");
        auto* go = bk::GameObject::create("FadeManager");
        fader = go->addComponent<FadeManager>();
        // Input starts on, so a later "off" can only come from the fader.
        bk::EventSystem::setInputEnabled(true);
    }

    // The overlay's alpha this frame, or -1 when nothing is drawn.
    static float overlayAlpha() {
        // Collects the overlays into a fresh list, so the result is what would be drawn now; -1
        // stays distinct from a veil drawn at alpha 0.
        bk::DrawList list;
        bk::Overlays::drawAll(list);
        return list.veilColor() ? list.veilColor()->a : -1.0f;
    }

    // Not owned here: the tests that destroy its object do not use the pointer afterwards.
    FadeManager* fader = nullptr;
};

}  // namespace

TEST_F(FaderTest, FadeOutLoadAndFadeInWithInputHeldOff) {
    bk::SceneManager::setLoadFrames(20);  // a slow load
    world.step();                         // the press comes in a frame of 1/60 s
    fader->LoadLevel("There", 0.5f, 0.5f);
    EXPECT_TRUE(fader->isFading);
    EXPECT_FALSE(bk::EventSystem::inputEnabled());  // off inside the call
    EXPECT_FLOAT_EQ(fader->fadeAlpha, 0.0f);        // the first frame draws alpha 0
    std::vector<float> alphas;
    while (fader->fadeAlpha < 1.0f) {
        world.step();
        alphas.push_back(fader->fadeAlpha);
    }
    // 0.5 s at 1/60 s a frame is 30 steps of 1/30; 29 leaves room for float rounding.
    ASSERT_GE(alphas.size(), 29u);
    EXPECT_NEAR(alphas[0], 1.0f / 30.0f, 1e-3f);
    EXPECT_NEAR(alphas[1] - alphas[0], 1.0f / 30.0f, 1e-3f);
    EXPECT_EQ(builds, 0);  // the load starts in the frame after full black
    // Black at full strength for as long as the load takes.
    int blackFrames = 0;
    while (bk::SceneManager::activeSceneName() != "There") {
        world.step();
        // Bounds the wait, so a load that never finishes fails the test instead of hanging it.
        ASSERT_LT(blackFrames++, 100);
        EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);
        EXPECT_FALSE(bk::EventSystem::inputEnabled());
    }
    EXPECT_GE(blackFrames, 20);
    EXPECT_EQ(builds, 1);
    // The new scene stays inert until the fade-in has ended.
    int fadeIn = 0;
    while (fader->isFading) {
        // Checked before the step, because the step that ends the fade also turns input back on.
        EXPECT_FALSE(bk::EventSystem::inputEnabled());
        world.step();
        ASSERT_LT(fadeIn++, 100);
    }
    EXPECT_GE(fadeIn, 30);
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
    EXPECT_FLOAT_EQ(overlayAlpha(), -1.0f);  // nothing drawn once idle
}

TEST_F(FaderTest, ZeroDurationsAreInstant) {
    fader->LoadLevel("There", 0.0f, 0.0f);
    world.step(12);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "There");
    EXPECT_FALSE(fader->isFading);
    EXPECT_FLOAT_EQ(fader->fadeAlpha, 0.0f);
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
}

TEST_F(FaderTest, AnUnknownSceneFadesBackIn) {
    fader->LoadLevel("Nowhere", 0.2f, 0.2f);
    // One second outlasts both 0.2 s fades.
    world.advance(1.0);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "Here");
    EXPECT_FALSE(fader->isFading);
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
    EXPECT_TRUE(bk::Log::contains("Nowhere"));
}

TEST_F(FaderTest, ASecondPressDuringAChangeIsIgnored) {
    auto* button = bk::GameObject::create("Start")->addComponent<SceneFader>();
    button->FadeTo = "There";
    button->ExitTime = 0.3f;
    button->EnterTime = 0.3f;
    world.step();  // first update finds the fader
    ASSERT_EQ(button->FadeScript.get(), fader);
    button->FadeScene();
    world.step(3);
    // Three frames are 0.05 s, well inside the 0.3 s fade-out; a second press that was queued or
    // restarted the change could make builds 2.
    button->FadeScene();
    world.advance(2.0);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "There");
    EXPECT_EQ(FadeManager::Instance(), fader);  // kept across the change
}

TEST_F(FaderTest, InputComesBackEvenWhenTheFaderGoesMidway) {
    fader->LoadLevel("There", 0.5f, 0.5f);
    // Five of about 30 fade-out frames, so the fader dies while it still holds input off.
    world.step(5);
    EXPECT_FALSE(bk::EventSystem::inputEnabled());
    bk::Engine::destroy(&fader->gameObject());
    world.step();
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
}

TEST_F(FaderTest, OnlyOneFaderAndAMissingOneIsLogged) {
    bk::GameObject::create("Copy")->addComponent<FadeManager>();
    world.step();
    EXPECT_EQ(bk::Engine::findObjectsOfType<FadeManager>().size(), 1u);
    bk::Engine::destroy(&fader->gameObject());
    world.step();
    EXPECT_EQ(FadeManager::Instance(), nullptr);
    EXPECT_TRUE(bk::Log::contains("FadeManageris nothing"));
    // A scene button with no fader does nothing.
    auto* button = bk::GameObject::create("Start")->addComponent<SceneFader>();
    button->FadeTo = "There";
    // The button's first update looks for a fader and finds none, so FadeScene runs with
    // FadeScript empty.
    world.step();
    button->FadeScene();
    world.advance(1.0);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "Here");
}

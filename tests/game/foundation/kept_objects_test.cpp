/*
 * Loads a scene that builds three managers, leaves it for an empty scene and comes back, then
 * checks that the first instance of each is still the one its static getter returns. Pointers
 * taken after the first load are compared after the return, when building the scene again has made
 * a second set that must be gone by the time objects are counted.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/player_stats.h"

// The hub brings three kept managers side by side; each must wake, even though the one before
// it leaves the scene's list of roots while the scene is being activated.
TEST(KeptObjects, ManagersSideBySideAllWakeAndStayAcrossScenes) {
    // Declared before the world so that it is destroyed after it; the audio sources made in the
    // world were given this mixer.
    bk::Mixer mixer{48000};
    bk::testkit::TestWorld world;
    auto build = [&mixer](bk::Scene&) {
        bk::GameObject::create("PlayerStats")->addComponent<PlayerStats>();
        auto* music = bk::GameObject::create("BGMManager");
        for (int i = 0; i < 3; ++i) {
            music->addComponent<bk::AudioSource>(mixer);
        }
        music->addComponent<BGMManager>()->_myMixer = &mixer;
        bk::GameObject::create("FadeManager")->addComponent<FadeManager>();
    };
    bk::SceneManager::registerScene("Hub", 0, build);
    bk::SceneManager::registerScene("Away", 1, [](bk::Scene&) {});
    bk::SceneManager::loadSceneNow("Hub");
    world.step();
    BGMManager* music = BGMManager::InstanceBGMManager();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->ready());
    PlayerStats* keeper = PlayerStats::InstancePlayerStats();
    FadeManager* fader = FadeManager::Instance();
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(fader, nullptr);
    for (bk::GameObject* g : {&keeper->gameObject(), &music->gameObject(), &fader->gameObject()}) {
        // A kept manager must have moved out of Hub into the kept scene, or leaving for Away would
        // take it along.
        EXPECT_EQ(g->scene(), &bk::SceneManager::keptScene()) << g->name();
    }
    bk::SceneManager::loadScene("Away");
    world.step();
    bk::SceneManager::loadScene("Hub");  // the copies step aside
    world.step(2);
    EXPECT_EQ(BGMManager::InstanceBGMManager(), music);
    EXPECT_EQ(PlayerStats::InstancePlayerStats(), keeper);
    EXPECT_EQ(FadeManager::Instance(), fader);
    // Equal pointers alone would not show a copy that lingers beside the kept manager, so the live
    // components are counted too.
    EXPECT_EQ(bk::Engine::findObjectsOfType<BGMManager>().size(), 1u);
    EXPECT_EQ(bk::Engine::findObjectsOfType<PlayerStats>().size(), 1u);
    EXPECT_EQ(bk::Engine::findObjectsOfType<FadeManager>().size(), 1u);
}

// An advert's pause silences every audio source of the scenes that have sound, and the resume
// gives them back.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "game/scenes/registry.h"
#include "game/services/pellorks_system.h"

namespace {

// Loads three scenes by name, each in a fresh world, and reads the pitch of the audio sources
// found there: it must be 0 while the game pause is active and 1 again once the pause is lifted.
TEST(SceneSoundPause, AnAdvertsPauseSilencesEverySoundOfTheSceneUntilTheResume) {
    for (const char* scene : {"MansionScene", "DungeonScene1", "MonsterBook_SelectDungeon"}) {
        SCOPED_TRACE(scene);
        bk::testkit::TestWorld world;
        scenes::registerGameScenes({false});
        ASSERT_TRUE(bk::SceneManager::loadSceneNow(scene));
        world.step();
        const auto sources = bk::Engine::findObjectsOfType<bk::AudioSource>();
        // With no source in the scene both loops below would pass without checking anything, so an
        // empty list fails the test.
        ASSERT_FALSE(sources.empty());
        pellorks::PellorksSystem::SetGamePauseActive(true);
        for (const bk::AudioSource* s : sources) {
            EXPECT_EQ(s->pitch(), 0.0f) << s->gameObject().name();
        }
        pellorks::PellorksSystem::SetGamePauseActive(false);
        for (const bk::AudioSource* s : sources) {
            EXPECT_EQ(s->pitch(), 1.0f) << s->gameObject().name();
        }
    }
}

}  // namespace

// The art and sounds of every scene are made behind the splash: by the time the mansion shows,
// a first visit to any scene finds its pictures painted and its tunes made, and building it
// paints nothing more.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/sounds.h"
#include "game/foundation/data_key.h"
#include "game/scenes/art_preload.h"
#include "game/scenes/registry.h"

namespace {

TEST(FirstVisitArt, EveryScenesArtIsMadeBehindTheSplashAndNoBuildPaintsMore) {
    bk::testkit::TestWorld world;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 30);
    scenes::registerGameScenes({});
    ASSERT_TRUE(bk::SceneManager::loadSceneNow(scenes::firstSceneName()));
    // The dungeons' art is not made when the splash starts: it is made a piece a frame.
    EXPECT_FALSE(bk::Sprites::has("dungeon_bg_forest"));
    EXPECT_FALSE(scenes::ArtPreloader::ready("DungeonScene1"));
    int frames = 0;
    while (bk::SceneManager::activeSceneName() != "MansionScene" && frames < 600) {
        world.step();
        ++frames;
    }
    ASSERT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    // The splash shows as long as it did: 2.5 s and its 1 s fade, then the mansion.
    EXPECT_LE(frames, 3 * 60 + 45);
    for (const char* scene : {"MansionScene", "DungeonSelect", "MonsterBook_SelectDungeon",
                              "DungeonScene1", "DungeonScene4", "CreditScene"}) {
        EXPECT_TRUE(scenes::ArtPreloader::ready(scene)) << scene;
    }
    EXPECT_TRUE(bk::Sprites::has("dungeon_bg_forest"));
    EXPECT_TRUE(bk::Sprites::has("dungeon_bg_volcano"));
    for (const std::string& name : art::effectNames()) {
        EXPECT_NE(art::sound(name), nullptr) << name;
    }
    // Every scene a player goes to, built for the first time, paints nothing.
    const int painted = bk::Sprites::count();
    for (const char* scene : {"DungeonSelect", "DungeonScene1", "DungeonScene2", "DungeonScene3",
                              "DungeonScene4", "MonsterBook_SelectDungeon", "MansionScene"}) {
        ASSERT_TRUE(bk::SceneManager::loadSceneNow(scene));
        world.step(3);
        EXPECT_EQ(bk::Sprites::count(), painted) << scene;
    }
}

// Without the splash (a scene opened from the command line) nothing waits for art: each scene
// paints its own on its first build, as before.
TEST(FirstVisitArt, AStartWithoutTheSplashBuildsAtOnce) {
    bk::testkit::TestWorld world;
    scenes::registerGameScenes({});
    EXPECT_TRUE(scenes::ArtPreloader::ready("DungeonScene1"));
    auto op = bk::SceneManager::loadSceneAsync("DungeonSelect");
    ASSERT_NE(op, nullptr);
    world.step(8);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "DungeonSelect");
}

}  // namespace

// Going to the dungeon and home again, many times over, as a day of play does: the world must
// not grow. The mansion's builder makes its rows, rooms and storeys as templates each time it
// runs; they used to stay behind in the template scene, ~800 components a visit, and every
// frame walked them all.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/scenes/registry.h"

namespace {

TEST(SceneReload, TheMansionAndADungeonInTurnKeepTheWorldTheSameSize) {
    bk::testkit::TestWorld world;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 3);
    bk::Prefs::setInt("isFirstBattleStart", 1);
    scenes::registerGameScenes({});
    int mansion = -1;
    int dungeon = -1;
    for (int visit = 1; visit <= 5; ++visit) {
        ASSERT_TRUE(bk::SceneManager::loadSceneNow("MansionScene"));
        world.advance(1.0);
        const int atHome = bk::Engine::componentCount();
        ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonScene1"));
        world.advance(1.0);
        const int inRun = bk::Engine::componentCount();
        // The first visit to a dungeon makes its templates once for the process: the count
        // is taken from the second.
        if (visit == 1) {
            continue;
        }
        if (visit == 2) {
            mansion = atHome;
            dungeon = inRun;
            continue;
        }
        // A few objects come and go with the frames (coins, effects): a small slack, far
        // below the hundreds one visit used to leave.
        EXPECT_NEAR(atHome, mansion, 20) << "visit " << visit;
        EXPECT_NEAR(inRun, dungeon, 20) << "visit " << visit;
    }
}

}  // namespace

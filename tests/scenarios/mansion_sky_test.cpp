// The mansion scene in process: the scroll stops at the building's foot and at its rooftop for
// a tall building, and the sound switch takes the master volume to -80 dB and back to 0 dB.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/mansion/backdrop_rules.h"
#include "game/progression/progression_content.h"
#include "game/scenes/registry.h"

namespace {

class MansionSkyTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;

    void load(int floors) {
        // A building taller than the shipped catalogue reaches stands on a catalogue of more
        // storeys: the floor count is bounded by what the catalogue can build.
        ProgressionAssets::Instance();
        mansion_floors::setCatalogueStoreys(std::max(floors - 1, 9));
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 30);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, floors);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME,
                          static_cast<int32_t>(world.clock()) + 100'000);
        scenes::registerGameScenes({});
        bk::SceneManager::loadSceneNow("MansionScene");
        world.step(6);
    }
    float scroll() const {
        bk::GameObject* stage = bk::GameObject::find("MansionCanvas/MansionStage");
        return stage != nullptr ? bk::rectOf(*stage).anchoredPosition().y : -1.0f;
    }
};

TEST_F(MansionSkyTest, ATallBuildingScrollsFromItsFootToItsRooftopAndNoFurther) {
    struct Case {
        int floors;
        float start;  // where the sky starts
    };
    // The sky starts at the foot (H x repeats), the entrance in sight, with one repeated piece
    // as with two or more.
    for (const Case& c : {Case{10, 1136.0f}, Case{16, 2272.0f}}) {
        load(c.floors);
        const int repeats = backdrop_rules::backgroundNum(c.floors, 1.0f, 1136.0f);
        const float foot = 1136.0f * static_cast<float>(repeats);
        const float roof = backdrop_rules::scrollLimit(c.floors, 1136.0f, repeats);
        EXPECT_FLOAT_EQ(scroll(), c.start) << c.floors;
        // The finger up: down the building to its foot, and no further.
        for (int i = 0; i < 3; ++i) {
            bk::testkit::drag(world, {320.0f, 200.0f}, {320.0f, 1000.0f});
            world.step(2);
        }
        EXPECT_FLOAT_EQ(scroll(), foot) << c.floors;
        // The finger down: up to the rooftop under the status display, and no further.
        for (int i = 0; i < 4; ++i) {
            bk::testkit::drag(world, {320.0f, 1000.0f}, {320.0f, 200.0f});
            world.step(2);
        }
        EXPECT_FLOAT_EQ(scroll(), roof) << c.floors;
    }
}

TEST_F(MansionSkyTest, TheSoundSwitchSilencesTheMasterBusAndBringsItBack) {
    load(1);
    ASSERT_TRUE(bk::testkit::tap(world, "MenuCanvas/MenuButton"));
    world.advance(0.4);
    ASSERT_TRUE(bk::testkit::tap(world, "MenuCanvas/MenuBoard/Panel/OptionButton"));
    world.step(3);
    float db = 1.0f;
    ASSERT_TRUE(bk::testkit::tap(world, "DialogCanvas/OptionWindow/Panel/SoundToggle"));
    ASSERT_TRUE(bk::Mixer::main().getFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, -1), 0);
    ASSERT_TRUE(bk::testkit::tap(world, "DialogCanvas/OptionWindow/Panel/SoundToggle"));
    ASSERT_TRUE(bk::Mixer::main().getFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, -1), 1);
}

}  // namespace

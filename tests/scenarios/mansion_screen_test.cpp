// The mansion scene in process, as a player meets it: the menu board closes whatever the order
// of taps, the view opens at the entrance, a storey build leaves the screen a fresh load would
// draw, the debug rank change leaves one building, and the tutorial's panels leave the controls
// and titles they point at in sight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/mansion/backdrop_rules.h"
#include "game/progression/progression_content.h"
#include "game/scenes/registry.h"

namespace {

using bk::GameObject;

// Each test gets its own fixture and so its own TestWorld. The order of calls matters: prefs() and
// save() put the saved game in place, load() builds the mansion from it, and a few frames are
// stepped before the first tap. A value that should differ from what prefs() writes has to be set
// after prefs() and before load().
class MansionScreenTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;

    // Writes a game in progress: title already seen, starting equipment handed out, 30 hit points.
    // The tests use tutorialBase 5 for a player past the tutorials and 2 for one standing at the
    // build step.
    void prefs(int rank, int floors, int tutorialBase, int coins = 1000) {
        // A building taller than the shipped catalogue reaches stands on a catalogue of more
        // storeys: the floor count is bounded by what the catalogue can build.
        ProgressionAssets::Instance();
        // One storey less than the building, but at least 9: twelve floors give a catalogue of 11,
        // while one to ten floors stay at 9.
        mansion_floors::setCatalogueStoreys(std::max(floors - 1, 9));
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, coins);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 30);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, tutorialBase);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, floors);
        // Rent creation lies 100,000 seconds ahead of the world's clock. The tests advance it by
        // seconds only, so it does not come due in the middle of one.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME,
                          static_cast<int32_t>(world.clock()) + 100'000);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and a load() right after it reads the whole text.
    void save(const std::string& file, const std::string& text) const {
        std::ofstream(world.dataDir() + "/" + file) << text;
    }
    // Registers the scenes anew with the debug flag and loads the mansion at once, but steps no
    // frame; the caller does that before it looks at or taps anything.
    void load(bool debug = false) {
        scenes::registerGameScenes({.debug = debug});
        bk::SceneManager::loadSceneNow("MansionScene");
    }
    bool tap(const std::string& path) { return bk::testkit::tap(world, path); }
    static bool there(const std::string& path) { return GameObject::find(path) != nullptr; }
    float scroll() const {
        GameObject* stage = GameObject::find("MansionCanvas/MansionStage");
        // The stage's vertical offset is the scroll position. The -1 for a missing stage cannot
        // pass for a real foot position, since those are whole multiples of 1136.
        return stage != nullptr ? bk::rectOf(*stage).anchoredPosition().y : -1.0f;
    }
    // The live children of the building's piece whose names start with `prefix`.
    static int pieces(const std::string& prefix) {
        GameObject* building = GameObject::find("MansionCanvas/MansionStage/Building");
        if (building == nullptr) {
            // Keeps "no building at all" apart from "a building with no such piece", which gives
            // 0.
            return -1;
        }
        int n = 0;
        const bk::Transform& t = building->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            const GameObject& g = t.child(i)->gameObject();
            // The conditional covers the whole && expression, so a child adds 1 only if it is live
            // and the name fits. Destroyed children may still be listed, and counting them would
            // show an old building beside the new one. A prefix such as "MansionFloor" takes in
            // MansionFloor1, MansionFloor2 and so on.
            n += !g.destroyed() && g.name().starts_with(prefix) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(MansionScreenTest,
       AnOpenDuringTheCloseSlideStillEndsInABoardThatClosesAndRoomsThatTakeTaps) {
    prefs(3, 1, 5);
    save("RoomSaveData.json",
         R"({"_roomList":[{"_floor":1,"_number":2,"_level":1,"_kind":1,"_updateTime":0}]})");
    load();
    world.step(6);
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(0.4);
    ASSERT_TRUE(there("MenuCanvas/MenuBoard/CloseArea"));
    // Closed, and opened again while it slides away (the button lies over the close area).
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/CloseArea"));
    // Three frames are far shorter than the 0.4 to 0.5 seconds given to a slide elsewhere in this
    // test, so the next tap lands while the board is still moving.
    world.step(3);
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(0.4);
    ASSERT_TRUE(there("MenuCanvas/MenuBoard/CloseArea"));
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/CloseArea"));
    world.advance(0.5);
    EXPECT_FALSE(there("MenuCanvas/MenuBoard/CloseArea"));
    // The tap on the saved weapon shop shows that nothing of the closed menu is left lying over
    // the rooms to catch it.
    ASSERT_TRUE(tap("MansionCanvas/MansionStage/Building/MansionFloor1/Room2"));
    EXPECT_TRUE(there("EnterCanvas/EnterManager/EnterWindow"));
}

TEST_F(MansionScreenTest, TheViewOpensAtTheEntranceFromTheFirstFrameWhateverTheStoreyCount) {
    scenes::registerGameScenes({});
    // One world serves every storey count: the preferences are rewritten and the scene loaded
    // again in each round, so a scroll position kept from the round before would show up here too.
    for (const int floors : {1, 3, 5, 9, 10, 14, 15, 20}) {
        prefs(3, floors, 5);
        bk::SceneManager::loadSceneNow("MansionScene");
        // The entrance is at the foot of the building, and the stage has to be shifted by the full
        // height of its backdrops, 1136 each, to bring it into view.
        const float foot =
            1136.0f * static_cast<float>(backdrop_rules::backgroundNum(floors, 1.0f, 1136.0f));
        // Checked after a single frame and again six frames later: the first catches a view that
        // opens elsewhere and then jumps, the second one that drifts away afterwards.
        world.step(1);
        EXPECT_FLOAT_EQ(scroll(), foot) << floors << " storeys, first frame";
        world.step(6);
        EXPECT_FLOAT_EQ(scroll(), foot) << floors << " storeys, settled";
    }
}

// Where each piece of the building stands: its name and place, in drawing order.
std::vector<std::string> buildingLayout() {
    std::vector<std::string> out;
    GameObject* building = GameObject::find("MansionCanvas/MansionStage/Building");
    if (building == nullptr) {
        return out;
    }
    const bk::Transform& t = building->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const GameObject& g = t.child(i)->gameObject();
        // The effect containers draw nothing once the work is done: the construction puts its
        // entrance just before the last child, after them (they stay empty here).
        const bool effects = g.name() == "EffectParent" || g.name() == "OldmanParent";
        // An effect container is left out only while it is empty. One that still holds children is
        // listed, so leftovers of the construction make the comparison fail.
        if (g.destroyed() || (effects && g.transform().childCount() == 0)) {
            continue;
        }
        const bk::Vec3 p = g.transform().localPosition;
        // Positions are rounded to tenths, so 12.34 is written as 123. Tiny float differences
        // between a piece that was animated into place and one placed directly do not count.
        out.push_back(g.name() + " " + std::to_string(std::lround(p.x * 10.0f)) + " " +
                      std::to_string(std::lround(p.y * 10.0f)));
    }
    return out;
}

TEST_F(MansionScreenTest, AfterAStoreyBuildTheBuildingStandsAsAFreshLoadOfTheSameSaveDrawsIt) {
    // Rank 4 with the first house built: the storey is the list's third row (350 coins, 3 wood
    // and 2 stone). One storey rises to two: the rooftop rides the new storey up.
    prefs(4, 1, 5);
    save("BuildSaveData.json", R"({"_buildList":[{"_rank":1,"_index":0,"_build":true}]})");
    // Enough for the price named above: 5 wood (material 2) against 3, and 2 stone (material 1)
    // against 2. The coins are the default 1000 against 350.
    save("ToolItemSaveData.json",
         R"({"_toolList":[{"_index":2,"_num":5,"_kind":1},{"_index":1,"_num":2,"_kind":1}]})");
    load();
    world.step(6);
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(0.4);
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/Panel/MenuBuildButton"));
    // Rows are numbered from 0, so Row2 is the third one.
    ASSERT_TRUE(tap("BuildCanvas/BuildListWindow/Frame/List/Content/Row2"));
    world.step(2);
    ASSERT_TRUE(tap("BuildCanvas/MaterialWindow/Panel/StoreyButton"));
    world.advance(9.0);
    ASSERT_TRUE(there("BuildCanvas/BuildComplete"));
    // Taken as text before the reload, because the reload replaces the objects themselves.
    const std::vector<std::string> built = buildingLayout();
    // The fresh load below draws its floors from this saved count, so the comparison means
    // something only if the build has stored 2.
    ASSERT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 0), 2);

    bk::SceneManager::loadSceneNow("MansionScene");
    world.step(6);
    EXPECT_EQ(built, buildingLayout());
}

TEST_F(MansionScreenTest, TheDebugRankChangeLeavesOneBuildingStanding) {
    prefs(1, 1, 5, 5000);
    save("RoomSaveData.json",
         R"({"_roomList":[{"_floor":1,"_number":3,"_level":1,"_kind":0,"_updateTime":0}]})");
    // The debug flag is needed for the panel button tapped below.
    load(true);
    world.step(6);
    ASSERT_EQ(pieces("MansionFloor"), 1);
    ASSERT_TRUE(tap("ProgressionCanvas/DebugPanelButton"));
    ASSERT_TRUE(tap("ProgressionCanvas/DebugPanel/Frame/Up0"));
    ASSERT_TRUE(tap("ProgressionCanvas/DebugPanel/Frame/Up0"));
    ASSERT_TRUE(tap("ProgressionCanvas/DebugPanel/Frame/OKButton"));
    world.step(3);
    // Read back rather than written as a number, since the rank change may alter the storey count.
    // A second building left standing would give more floor pieces than this.
    const int floors = bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 0);
    EXPECT_EQ(pieces("MansionFloor"), floors);
    EXPECT_EQ(pieces("entranceLv"), 1);
    EXPECT_EQ(pieces("roofTopLv"), 1);
    EXPECT_EQ(pieces("CloudParent"), 1);
    // The old house is gone with its building: no room of floor 1 stands twice.
    GameObject* floor1 = GameObject::find("MansionCanvas/MansionStage/Building/MansionFloor1");
    ASSERT_NE(floor1, nullptr);
    std::map<std::string, int> names;
    for (int i = 0; i < floor1->transform().childCount(); ++i) {
        const GameObject& g = floor1->transform().child(i)->gameObject();
        if (!g.destroyed() && g.name().starts_with("Room")) {
            // The first room of a name brings its count to 1 and passes; a second of the same name
            // makes it 2 and fails with that name. Vacant slots do not start with "Room" and are
            // not counted.
            EXPECT_EQ(++names[g.name()], 1) << g.name();
        }
    }
}

// The tutorial's panel `panel` covers nothing of `paths` (all on screen now).
void expectClear(const std::string& panel, const std::vector<std::string>& paths) {
    bk::Ui::layout();  // the rectangles as the next frame draws them
    GameObject* p = GameObject::find(panel);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on to
    // its next step.
    ASSERT_NE(p, nullptr) << panel;
    const bk::Rect a = bk::rectOf(*p).worldBounds();
    for (const std::string& path : paths) {
        GameObject* g = GameObject::find(path);
        ASSERT_NE(g, nullptr) << path;
        const bk::Rect b = bk::rectOf(*g).worldBounds();
        // The comparisons are strict, so rectangles that only touch are clear: a panel ending at y
        // 100 does not cover a button starting at y 100.
        const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                             b.y < a.y + a.height;
        EXPECT_FALSE(overlap) << panel << " covers " << path << ": " << a.x << "," << a.y << " "
                              << a.width << "x" << a.height << " over " << b.x << "," << b.y << " "
                              << b.width << "x" << b.height;
    }
}

TEST_F(MansionScreenTest, TheBuildStepsPanelsLeaveTheControlsAndTitlesTheyPointAtInSight) {
    // Tutorial step 2 brings up the build step. The test then follows it as a player would: menu,
    // build list, materials, placement, completion. Panel0 is checked on the first two screens and
    // Panel1 from the material window on.
    prefs(1, 1, 2);
    load();
    world.step(6);
    const std::string step = "TutorialCanvas/TutorialManager/Build/";
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(0.4);
    expectClear(step + "Panel0",
                {"MenuCanvas/MenuButton", "MenuCanvas/MenuBackStage/MoneyCollectButton",
                 "MenuCanvas/MenuBoard/Panel/MenuBuildButton"});
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/Panel/MenuBuildButton"));
    expectClear(step + "Panel0", {"BuildCanvas/BuildListWindow/Frame/Title",
                                  "BuildCanvas/BuildListWindow/Frame/List/Content/Row0",
                                  "BuildCanvas/BuildListWindow/Frame/CloseButton"});
    ASSERT_TRUE(tap("BuildCanvas/BuildListWindow/Frame/List/Content/Row0"));
    world.step(2);
    expectClear(step + "Panel1",
                {"BuildCanvas/MaterialWindow/Panel/Title", "BuildCanvas/MaterialWindow/Panel/Sum",
                 "BuildCanvas/MaterialWindow/Panel/PlaceButton"});
    ASSERT_TRUE(tap("BuildCanvas/MaterialWindow/Panel/PlaceButton"));
    world.step(2);
    // No room was saved, so slot 4 of the first floor is vacant and can take the new house.
    ASSERT_TRUE(tap("MansionCanvas/MansionStage/Building/MansionFloor1/Vacant4"));
    world.step(2);
    expectClear(step + "Panel1", {"BuildCanvas/PlacementControls/DecideButton",
                                  "BuildCanvas/PlacementControls/CancelButton",
                                  "MansionCanvas/MansionStage/Building/MansionFloor1"});
    ASSERT_TRUE(tap("BuildCanvas/PlacementControls/DecideButton"));
    // Gives the construction time to finish, so that the completion window is up when its title,
    // name and button are measured.
    world.advance(6.0);
    expectClear(step + "Panel1",
                {"BuildCanvas/BuildComplete/Panel/Title", "BuildCanvas/BuildComplete/Panel/Name",
                 "BuildCanvas/BuildComplete/Panel/OkButton"});
    ASSERT_TRUE(tap("BuildCanvas/BuildComplete/Panel/OkButton"));
    world.step(3);
    // The house reached the first mission: its window opens, and the dungeon step follows.
    expectClear("TutorialCanvas/TutorialManager/Dungeon/Panel0",
                {"ProgressionCanvas/MissionWindow/Frame/Title",
                 "MenuCanvas/MenuBoard/Panel/MenuDungeonButton"});
}

// The video heal as low hit points show it when a rewarded video is ready (the desktop's
// stand-in has none in process): only where it stands matters here.
void showVideoHeal() {
    GameObject* canvas = GameObject::find("MenuCanvas");
    bk::Transform* t =
        canvas != nullptr ? canvas->transform().find("AdvertiseHealButton") : nullptr;
    ASSERT_NE(t, nullptr);
    t->gameObject().setActive(true);
}

// The same strict test as in expectClear, but the answer is returned, so a caller can combine it
// with other conditions.
bool overlapping(const std::string& one, const std::string& other) {
    bk::Ui::layout();
    GameObject* a = GameObject::find(one);
    GameObject* b = GameObject::find(other);
    EXPECT_NE(a, nullptr) << one;
    EXPECT_NE(b, nullptr) << other;
    // A missing object counts as overlapping, so a caller expecting false fails as well instead of
    // passing on something that was not there. The checks above are EXPECTs because ASSERT cannot
    // be used in a function that returns a value.
    if (a == nullptr || b == nullptr) {
        return true;
    }
    const bk::Rect p = bk::rectOf(*a).worldBounds();
    const bk::Rect q = bk::rectOf(*b).worldBounds();
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height &&
           q.y < p.y + p.height;
}

TEST_F(MansionScreenTest, TheFloatingButtonsKeepClearOfTheBoardAndTheStatusDisplay) {
    prefs(3, 3, 5);
    // Has to follow prefs(), which writes 30.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 2);  // low: the video heal's case
    load();
    world.step(6);
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(2.6);
    showVideoHeal();
    EXPECT_FALSE(
        overlapping("MenuCanvas/AdvertiseHealButton", "MenuCanvas/MenuBoard/Panel/HealButton"));
    EXPECT_FALSE(overlapping("MenuCanvas/AdvertiseHealButton", "PlayerStats/StatusDisplay"));
    EXPECT_FALSE(overlapping("TopMenuCanvas/TopMenu/DonateButton", "PlayerStats/StatusDisplay"));
}

TEST_F(MansionScreenTest, ATopFloorPopupOpensBelowItsRoomAndNeighboursCoinsStayApart) {
    prefs(3, 12, 5);
    // Ten seconds in the past, so both houses owe their rent as soon as the scene is loaded.
    const int64_t due = world.clock() - 10;
    save("RoomSaveData.json",
         R"({"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":)" +
             std::to_string(due) +
             R"(},{"_floor":1,"_number":2,"_level":1,"_kind":0,)"
             R"("_updateTime":)" +
             std::to_string(due) +
             R"(},{"_floor":12,"_number":3,"_level":1,"_kind":1,"_updateTime":0}]})");
    load();
    world.step(6);
    // The two houses side by side pay at once.
    ASSERT_TRUE(tap("MenuCanvas/MenuBackStage/MoneyCollectButton"));
    // Short enough that the coins are still showing: their containers are counted and measured
    // next.
    world.advance(0.9);
    GameObject* holder = GameObject::find("MansionCanvas/CoinPopups");
    ASSERT_NE(holder, nullptr);
    // One container for each of the two houses; the shop on floor 12 has no rent to pay and adds
    // none.
    ASSERT_EQ(holder->transform().childCount(), 2);
    std::vector<bk::Rect> coins;
    for (int i = 0; i < 2; ++i) {
        GameObject& container = holder->transform().child(i)->gameObject();
        ASSERT_GT(container.transform().childCount(), 0);
        bk::Ui::layout();
        coins.push_back(bk::rectOf(container.transform().child(0)->gameObject()).worldBounds());
    }
    const bk::Rect& p = coins[0];
    const bk::Rect& q = coins[1];
    EXPECT_FALSE(p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height &&
                 q.y < p.y + p.height);
    // Up to the rooftop: the shop's popup stays out from under the status display.
    world.advance(2.0);
    for (int i = 0; i < 3; ++i) {
        // Screen y grows upwards, so the finger moves down and pulls the building down with it.
        // Three drags of 800 units bring the twelfth floor into reach of the tap below.
        bk::testkit::drag(world, {320.0f, 1000.0f}, {320.0f, 200.0f});
        world.step(2);
    }
    ASSERT_TRUE(tap("MansionCanvas/MansionStage/Building/MansionFloor12/Room3"));
    ASSERT_TRUE(there("EnterCanvas/EnterManager/EnterWindow/NamePlate"));
    showVideoHeal();
    EXPECT_FALSE(
        overlapping("EnterCanvas/EnterManager/EnterWindow/NamePlate", "PlayerStats/StatusDisplay"));
    EXPECT_FALSE(overlapping("EnterCanvas/EnterManager/EnterWindow/NamePlate",
                             "MenuCanvas/AdvertiseHealButton") &&
                 there("MenuCanvas/AdvertiseHealButton"));
}

TEST_F(MansionScreenTest, TheTitlesStartTextStandsOffTheBuildingsDoor) {
    prefs(1, 1, 0);
    // prefs() marks the title as seen, so this is put back to 0 afterwards to make the title show.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0);
    load();
    world.step(6);
    ASSERT_TRUE(there("TitleCanvas/Title/StartImage"));
    EXPECT_FALSE(overlapping("TitleCanvas/Title/StartImage",
                             "MansionCanvas/MansionStage/Building/entranceLv1"));
}

TEST_F(MansionScreenTest, TheAchievementListOpensAtItsTopEachTimeAsTheBuildListDoes) {
    prefs(3, 1, 5);
    load();
    world.step(6);
    ASSERT_TRUE(tap("MenuCanvas/MenuButton"));
    world.advance(0.4);
    const std::string content = "ProgressionCanvas/AchievementWindow/Frame/List/Content";
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/Panel/MenuAchievementButton"));
    world.step(2);
    // The finger moves up here, the opposite of the drag to the rooftop, and brings the later rows
    // into view.
    bk::testkit::drag(world, {320.0f, 400.0f}, {320.0f, 800.0f});
    world.step(2);
    GameObject* list = GameObject::find(content);
    ASSERT_NE(list, nullptr);
    // Proves that the drag really scrolled the list. Without it the final check for 0 would also
    // pass on a list that had not moved.
    ASSERT_GT(bk::rectOf(*list).anchoredPosition().y, 10.0f);
    ASSERT_TRUE(tap("ProgressionCanvas/AchievementWindow/Frame/CloseButton"));
    world.step(2);
    ASSERT_TRUE(tap("MenuCanvas/MenuBoard/Panel/MenuAchievementButton"));
    world.step(2);
    // Looked up again because closing and opening the window may have replaced the object the old
    // pointer refers to.
    list = GameObject::find(content);
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(bk::rectOf(*list).anchoredPosition().y, 0.0f);
}

}  // namespace

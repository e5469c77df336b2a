// The step tutorial (steps across launches, the menu buttons gated by name, fades waited out,
// the rank-up step once) and the data wipe (a new game on disk and on screen).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/selectable.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/init_data.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/achievement_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/data_wipe.h"
#include "game/progression/mission_save_data.h"
#include "game/progression/tutorial.h"

namespace {

// The tutorial over a menu of five buttons, each step one panel (the build step two).
class TutorialTest : public ::testing::Test {
  protected:
    // Declared first, so the world is constructed before the other members and destroyed after
    // them. The raw pointers below point at objects the test creates in this world.
    bk::testkit::TestWorld world;
    bk::GameObject* managerObject = nullptr;
    GameTutorialManager* manager = nullptr;
    std::vector<BaseTutorialActor*> actors;
    std::vector<bk::Button*> buttons;

    // Stores the title as already passed before a test builds anything. With 0 stored, the manager
    // switches its own object off and shows no panel.
    TutorialTest() { bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1); }

    // Adds one step under the manager and appends it to both lists at once. A step's index in
    // actors is therefore its index in _tutorialList too, and the numbers the tests pass around
    // mean both. The manager object must already exist, because the step's transform is parented
    // to it.
    template <class Actor>
    void step(int panels) {
        auto* g = bk::GameObject::create("Step" + std::to_string(actors.size()),
                                         &managerObject->transform());
        auto* actor = g->addComponent<Actor>();
        for (int i = 0; i < panels; ++i) {
            auto* panel = bk::GameObject::create("Panel" + std::to_string(i), &g->transform());
            // Panels begin hidden, so a panel that is later active was opened by the tutorial.
            panel->setActive(false);
            actor->_messageManagerList.emplace_back(panel);
        }
        actors.push_back(actor);
        manager->_tutorialList.emplace_back(actor);
    }

    // Builds the menu first and then the manager with its six steps, and runs one frame. It
    // appends to buttons and actors without clearing them, so a second call in the same test must
    // clear both first.
    void start() {
        auto* menu = bk::GameObject::create("Menu");
        for (const char* n : {"MenuButton", "MenuMissionButton", "MenuBuildButton",
                              "MenuDungeonButton", "MenuAchievementButton"}) {
            buttons.push_back(
                bk::GameObject::create(n, &menu->transform())->addComponent<bk::Button>());
        }
        managerObject = bk::GameObject::create("TutorialManager");
        // The object stays inactive until all six steps are in the list, so the manager begins its
        // work with a complete list.
        managerObject->setActive(false);
        manager = managerObject->addComponent<GameTutorialManager>();
        step<GameTutorialWelcomeActor>(1);
        step<GameTutorialMissionActor>(1);
        step<GameTutorialBuildActor>(2);
        step<GameTutorialDungeonActor>(1);
        step<GameTutorialReturnActor>(1);
        step<GameTutorialRankUpActor>(1);
        managerObject->setActive(true);
        world.step();
    }

    // Gives one digit per button in creation order: menu, mission, build, dungeon, achievement.
    // "10100" means that MenuButton and MenuBuildButton can be pressed and the other three can't.
    std::string pressable() const {
        std::string out;
        for (bk::Button* b : buttons) {
            out += b->interactable() ? "1" : "0";
        }
        return out;
    }
    // Reads the panel's own active flag. The step index isn't checked against actors, so start()
    // must have run and the step must be 0 to 5.
    bool panelShown(size_t step, int panel = 0) const {
        return actors[step]->_messageManagerList[static_cast<size_t>(panel)]->activeSelf();
    }
    // Advances the step as a click on its panel would. The two frames afterwards let the manager
    // store the progress and open what comes next before the test looks.
    void next(size_t step) {
        actors[step]->nextTutorial();
        world.step(2);
    }
    // A key that was never written reads as 0, the same as a tutorial that has finished no step.
    int base() const { return bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0); }
};

TEST_F(TutorialTest, TheStepsRunInOrderEachGatingTheMenuToItsButton) {
    start();
    // The board's own "MenuButton" is never gated: the step's button sits on the board.
    EXPECT_TRUE(panelShown(0));
    EXPECT_EQ(pressable(), "11111");
    next(0);
    // The stored number counts finished steps, which makes it the index of the next one too:
    // finishing step 0 stores 1, and step 1 opens.
    EXPECT_EQ(base(), 1);
    EXPECT_TRUE(panelShown(1));
    EXPECT_EQ(pressable(), "11000");
    next(1);
    EXPECT_EQ(pressable(), "10100");
    next(2);
    EXPECT_TRUE(panelShown(2, 1));
    EXPECT_EQ(base(), 2);  // the build step has a second panel
    // The build step has two panels and so takes two advances. The first only turned the page and
    // left the stored count at 2; this one finishes the step.
    next(2);
    EXPECT_EQ(pressable(), "10010");
    next(3);
    // Steps 0 to 3 are finished, so the gating is lifted even though the return step is still to
    // come.
    EXPECT_EQ(pressable(), "11111");
    // The return step is for the way back from the dungeon: not in this visit.
    EXPECT_EQ(base(), 4);
    EXPECT_FALSE(panelShown(4));
    // A click on a passed step does nothing.
    actors[1]->_tutorialCount = 0;
    // The counter was put back to 0 by hand, so a call that got past the check for a finished step
    // would show up as a changed count.
    actors[1]->nextTutorial();
    EXPECT_EQ(actors[1]->_tutorialCount, 0);
}

TEST_F(TutorialTest, TheReturnStepWelcomesThePlayerAtTheVisitAfterTheDungeonStep) {
    // Three finished steps make the dungeon step, index 3, the one that opens.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 3);
    start();
    next(3);
    // Extra frames give the return step time to open if it were going to do so in this visit.
    world.step(3);
    EXPECT_FALSE(panelShown(4));
    EXPECT_EQ(base(), 4);
    // Back from the run: the mansion is built again and its tutorial starts at the return.
    actors.clear();
    // Without clearing, start() would append the new steps at index 6 and up, and actors[4] would
    // still be the return step of the first manager.
    buttons.clear();
    // The stored count of 4 carries the progress over: the new manager opens index 4, the return
    // step, with the whole menu free.
    start();
    EXPECT_TRUE(panelShown(4));
    EXPECT_EQ(pressable(), "11111");
    next(4);
    EXPECT_EQ(base(), 5);
}

TEST_F(TutorialTest, AHouseChosenDuringTheWelcomeLeavesTheBuildStepAlone) {
    start();
    // The message goes straight to the build step while step 0 is open. Had it counted, the build
    // step would later begin past its first panel.
    actors[2]->gameObject().sendMessage("houseChosen");
    EXPECT_EQ(actors[2]->_tutorialCount, 0);
}

TEST_F(TutorialTest, TheBuildStepPassesOnlyByChoosingAndThenBuildingTheHouse) {
    // Starts with the build step open, so the messages below reach it while it is the current
    // step.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 2);
    start();
    bk::GameObject& build = actors[2]->gameObject();
    build.sendMessage("houseBuilt");  // nothing is chosen yet
    EXPECT_TRUE(panelShown(2, 0));
    // Choosing turns from panel 0 to panel 1 without finishing the step; the stored count is still
    // 2 further down.
    build.sendMessage("houseChosen");
    EXPECT_TRUE(panelShown(2, 1));
    build.sendMessage("houseChosen");  // chosen again after a cancel: still to be built
    world.step(2);
    EXPECT_TRUE(panelShown(2, 1));
    EXPECT_EQ(base(), 2);
    // Building completes the step from its second panel, and the stored count goes from 2 to 3.
    build.sendMessage("houseBuilt");
    world.step(2);
    EXPECT_TRUE(actors[2]->FinishTutorial());
    EXPECT_EQ(base(), 3);
}

TEST_F(TutorialTest, TheBuildStepLocksTheListsControlsOnlyUntilItIsOver) {
    start();
    // The cast holds because start() creates index 2 as a GameTutorialBuildActor. The two button
    // fields are reached through that type.
    auto* build = static_cast<GameTutorialBuildActor*>(actors[2]);
    auto* close = bk::GameObject::create("CloseButton")->addComponent<bk::Button>();
    auto* house = bk::GameObject::create("HouseButton")->addComponent<bk::Button>();
    build->_buildableCloseButton = close;
    build->_buildHouseButton = house;
    // The game's build step has one panel: its only advance both locks and ends the step.
    build->_messageManagerList.resize(1);
    next(0);
    next(1);
    // This single advance has to leave both list controls usable. If the lock were applied after
    // the release, they would stay locked once the step was over.
    next(2);
    EXPECT_TRUE(close->interactable());
    EXPECT_TRUE(house->interactable());
    EXPECT_EQ(pressable(), "10010");
}

TEST_F(TutorialTest, ASavedStepStartsWhereTheSaveIsAndAFinishedTutorialTouchesNothing) {
    // With 3 stored, the steps at index 0 to 2 are skipped and the dungeon step opens with its own
    // gating, without replaying the earlier ones.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 3);
    start();
    EXPECT_FALSE(panelShown(0));
    EXPECT_TRUE(panelShown(3));
    EXPECT_EQ(pressable(), "10010");
}

TEST_F(TutorialTest, WithTheTutorialOverNoPanelShowsAndNoButtonChanges) {
    // Five is one past the last base step, index 4, so there is no base step left to open.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);
    start();
    // Covers the five base steps. The rank-up step at index 5 is started by a separate call and
    // has its own test.
    for (size_t s = 0; s < 5; ++s) {
        EXPECT_FALSE(panelShown(s));
    }
    EXPECT_EQ(pressable(), "11111");
}

TEST_F(TutorialTest, NoPanelShowsWhileTheSceneFadesNorBeforeTheTitleIsPassed) {
    auto* fader = bk::GameObject::create("FadeManager")->addComponent<FadeManager>();
    fader->isFading = true;
    // Overrides the 1 from the fixture's constructor, and must come before start() because the
    // manager reacts to it there.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0);
    start();
    EXPECT_FALSE(managerObject->activeSelf());  // waits for the title's start
    // Does by hand what passing the title would do: it switches the manager's object on again. The
    // fade is still running, so this isn't enough to open a panel.
    managerObject->setActive(true);
    world.step(3);
    EXPECT_FALSE(panelShown(0));
    // Nothing but the fade flag changes here, so the panel that appears within two frames had been
    // waiting for the fade.
    fader->isFading = false;
    world.step(2);
    EXPECT_TRUE(panelShown(0));
}

TEST_F(TutorialTest, TheRankUpStepRunsAtTheFirstRankUpOnly) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);
    start();
    // The panel is checked with no frame in between, so the call itself has to open it.
    manager->rankUpTutorial();
    EXPECT_TRUE(panelShown(5));
    manager->rankUpTutorial();  // a second call while it runs starts nothing more
    next(5);
    // The rank-up step records its completion under its own key, apart from the count of base
    // steps.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 0), 1);
    // The actor is put back to an unplayed state, so it is the stored flag, not the spent actor,
    // that has to stop the next call.
    actors[5]->_tutorialCount = 0;
    actors[5]->_finishTutorial = false;
    manager->rankUpTutorial();
    EXPECT_FALSE(panelShown(5));
}

TEST(DataWipe, TheWipeLeavesANewGameOfDataVersion100WithNoSaveFile) {
    bk::testkit::TestWorld world;
    auto* k = bk::GameObject::create("PlayerStats");
    // Inactive while the component is added, then activated, so the stats object starts up at a
    // known point before its values are changed.
    k->setActive(false);
    PlayerStats* keeper = k->addComponent<PlayerStats>();
    k->setActive(true);
    // Moves the live object away from the new-game values. The 100 coins read from keeper at the
    // end then show that the wipe reached the running object as well as the preferences.
    keeper->rankReset(12);
    keeper->addCoin(5000);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);
    bk::Prefs::setInt("Dungeon1ReachedGoal", 1);
    MissionSaveData::Instance().createMission(1, 0, 1);
    RoomSaveData::Instance().createRoomData(1, 1, 1, ConstData::ROOM_KIND::NORMAL_HOUSE, 0);
    BuildSaveData::Instance().createBuildData(1, 0);
    AchievementSaveData::Instance().createAchievement(0);
    // Each of the four saves has to reach the disk first. If a save failed, finding no file after
    // the wipe would prove nothing, so the test stops here.
    for (BaseSaveData* s : std::initializer_list<BaseSaveData*>{
             &MissionSaveData::Instance(), &RoomSaveData::Instance(), &BuildSaveData::Instance(),
             &AchievementSaveData::Instance()}) {
        ASSERT_TRUE(s->Save());
    }
    InventoryAssets& assets = InventoryAssets::Instance();
    // Puts something into the material bag, so that finding it empty afterwards is a result of the
    // wipe.
    assets._materialBag.addMultipleItem(
        assets._itemList.templateAt(ConstData::ITEM_KIND::MATERIAL, 2), 3,
        ConstData::ITEM_KIND::MATERIAL, true);

    auto* button = bk::GameObject::create("Wipe")->addComponent<DebugDeleteDataButton>();
    for (BagList* bag : assets.bags()) {
        button->_bagList.push_back(bag);
    }
    button->clickDeleteDataButton();

    // Checks six names although four files were saved above: the equipment and tool item files
    // must be absent after the wipe as well.
    for (const char* f : {"BuildSaveData", "EquipmentSaveData", "MissionSaveData", "RoomSaveData",
                          "ToolItemSaveData", "AchievementSaveData"}) {
        EXPECT_FALSE(bk::Files::exists(bk::Files::dataDir() + "/" + f + ".json")) << f;
    }
    EXPECT_EQ(MissionSaveData::Instance().getMissionCount(), 0);
    EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
    EXPECT_TRUE(assets._materialBag.getBag().empty());
    // A new game, once: the next start must not write the new-game values again.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION, 0), InitData::DATA_VERSION);
    // The fallback is 1 and the expected value 0, so a missing key would fail: the wipe has to
    // write the setting, not just delete it.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, 1), 0);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0), 100);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, 0), 30);
    // The fallback of -1 tells a stored 0 apart from a key that was removed.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, -1), 0);
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
    // The static hit points are checked besides the stored ones, because the running game reads
    // them without going back to the preferences.
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_EQ(PlayerStats::PLAYER_MAX_HP, 30);
    EXPECT_EQ(keeper->getHasCoin(), 100);
    // No unsaved change may remain, otherwise closing the game right after the wipe could lose
    // part of the new state.
    EXPECT_FALSE(bk::Prefs::dirty());
}

}  // namespace

// The mission window: rows of the rank, the evaluator's scan, the stamp that clears a mission,
// the close button held while a stamp comes down, and the all-clear check.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/mission_window.h"

namespace {

using Kind = ConstData::ROOM_KIND;
using Record = MissionSaveData::MissionData;

// Assembles a small mission screen from the real components and drives it with build and level-up
// events, clicks and world steps. A test first fills the rank list and sets the player's rank and
// any stored records, then calls open(), which wires the objects and switches the creator on. The
// creator fills the rows and shows the evaluator, which looks once at what is already complete.
// From there an event makes a record pending and shows its stamp, and the stamp's run in the
// visible window clears the record. Results are read from the row texts, the MissionSaveData
// records and the active flags.
std::shared_ptr<BuildMissionData> build(Kind kind, int goal) {
    auto m = std::make_shared<BuildMissionData>();
    m->_detailKind = kind;
    m->_maxNum = goal;
    return m;
}

// The goal is one, so a single matching level-up completes the mission, whatever its target level.
std::shared_ptr<LevelUpMissionData> levelUp(Kind kind, int target) {
    auto m = std::make_shared<LevelUpMissionData>();
    m->_detailKind = kind;
    m->_targetLevel = target;
    m->_maxNum = 1;
    return m;
}

// Leaves the material unset, which makes this a mission for coins.
std::shared_ptr<CollectMissionData> coins(int goal) {
    auto m = std::make_shared<CollectMissionData>();
    m->_maxNum = goal;
    return m;
}

// A mission window as the mansion wires it, over a mission list of the test's own.
class MissionWindowTest : public ::testing::Test {
  protected:
    // Declared first, so it exists before the constructor writes to Prefs and is destroyed after
    // the other members.
    bk::testkit::TestWorld world;
    // The components keep this list's address, so it is a member that stays in place through all
    // steps of a test.
    MissionRankList list;
    bk::GameObject* window = nullptr;
    // Parent of a stamp while it comes down. The close button is given the same object and refuses
    // to close while a stamp hangs here.
    bk::GameObject* holder = nullptr;
    bk::GameObject* rowsObject = nullptr;
    // Switching this on fills the rows for the player's current rank, after which it switches
    // itself off. Switching it on again fills them anew.
    bk::GameObject* creatorObject = nullptr;
    bk::GameObject* evaluatorObject = nullptr;
    bk::GameObject* rankUp = nullptr;
    MissionClear* evaluator = nullptr;
    MissionCloseButton* close = nullptr;

    // Rank 1 is the default; a test of another rank overwrites it before open(), since the rows
    // are made there.
    MissionWindowTest() { bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1); }

    // Appends in call order and stores the rank as a value, so the list may have gaps: rank 99 can
    // sit directly after rank 1.
    void rank(int r, std::vector<std::shared_ptr<BaseMissionData>> missions) {
        MissionRankList::MissionListData entry;
        entry._rank = r;
        entry._missionList = std::move(missions);
        list._missionRankList.push_back(std::move(entry));
    }

    // Builds the row that the creator uses as its prefab. The children carry the names from
    // mission_row, under which this fixture finds them again, so they must keep those names.
    static bk::GameObject* rowTemplate() {
        auto* row = bk::GameObject::createTemplate("Row");
        auto* real = row->addComponent<MissionRealData>();
        bk::GameObject::create(mission_row::TEXT, &row->transform())->addComponent<bk::Text>();
        bk::GameObject::create(mission_row::NUM_TEXT, &row->transform())->addComponent<bk::Text>();
        auto* stamp = bk::GameObject::create(mission_row::CLEAR_IMAGE, &row->transform());
        auto clip = std::make_shared<bk::AnimationClip>("Stamp", 0.5f);
        // The stamp's landing hangs on this event. It has to come within the one second that the
        // tests advance, or the stamp would stay under the holder and the window could not close.
        clip->event(0.99f, "endEffectAnimation");
        auto* anim = stamp->addComponent<bk::Animator>();
        anim->addState("Stamp", clip);
        auto* effect = stamp->addComponent<EffectAnimation>();
        effect->_animator = anim;
        effect->_animeName = "Stamp";
        effect->_enableStart = false;
        effect->_destoryOK = false;
        auto* accessor = stamp->addComponent<MissionClearImageAccessor>();
        // Ties the stamp to its own row: the animation it plays and the data through which the
        // row's record is cleared.
        accessor->_effectAnimation = effect;
        accessor->_realData = real;
        // Hidden until the evaluator shows it, so the tests can read the active flag as proof that
        // this row was stamped.
        stamp->setActive(false);
        return row;
    }

    // Call it once the rank list, the player's rank and prepared records are in place. The objects
    // that act on the rows stay switched off while their fields are set, and the creator is
    // started last.
    void open() {
        window = bk::GameObject::create("MissionWindow");
        // The window stays closed at first, so a stamp shown on a row does not run until the
        // window is opened.
        window->setActive(false);
        rowsObject = bk::GameObject::create("Rows", &window->transform());
        rowsObject->addComponent<MissionTempData>();
        holder = bk::GameObject::create("AnimeParent", &window->transform());
        auto* closeObject = bk::GameObject::create("CloseButton", &window->transform());
        close = closeObject->addComponent<MissionCloseButton>();
        close->_animeParent = holder;
        close->_visible = closeObject->addComponent<VisibleGameObject>();
        // This is what a permitted click on the close button switches off.
        close->_visible->addDisableObject(window);

        evaluatorObject = bk::GameObject::create("MissionClear");
        evaluatorObject->setActive(false);
        evaluatorObject->addComponent<BuildMissionClear>();
        evaluatorObject->addComponent<CollectMissionClear>();
        evaluatorObject->addComponent<LevelUpMissionClear>();
        evaluator = evaluatorObject->addComponent<MissionClear>();
        evaluator->_rankList = &list;
        evaluator->_missionWindow = window;
        evaluator->_tempData = rowsObject->getComponent<MissionTempData>();
        evaluator->_visible = evaluatorObject->addComponent<VisibleGameObject>();
        // The evaluator's object is its own disable target, which is how it goes to sleep after a
        // look.
        evaluator->_visible->addDisableObject(evaluatorObject);

        creatorObject = bk::GameObject::create("MissionCreator");
        creatorObject->setActive(false);
        auto* creator = creatorObject->addComponent<MissionCreator>();
        creator->_rankList = &list;
        creator->_missionPrefab = rowTemplate();
        creator->_missionParent = rowsObject;
        creator->_tempData = rowsObject->getComponent<MissionTempData>();
        creator->_animeParent = holder;
        creator->_visible = creatorObject->addComponent<VisibleGameObject>();
        // The hand-over: when the rows are made, the creator shows the evaluator and then hides
        // itself through the entry below.
        creator->_visible->addVisibleObject(evaluatorObject);
        creator->_visible->addDisableObject(creatorObject);

        rankUp = bk::GameObject::create("RankUpWindow");
        rankUp->setActive(false);
        // Active from the start, unlike the others, because it has to watch for the moment when
        // the rows are all cleared and the window is closed.
        auto* allClear = bk::GameObject::create("AllClear")->addComponent<MissionAllClear>();
        allClear->_missionClear = evaluatorObject;
        allClear->_missionWindow = window;
        allClear->_rankUpWindow = rankUp;
        allClear->_tempData = rowsObject->getComponent<MissionTempData>();

        creatorObject->setActive(true);
        world.step(2);  // the evaluator's first look, after which it switches itself off
    }

    // Gives null past the last row. The two helpers below use the result unchecked, so call them
    // for existing rows.
    bk::GameObject* row(int i) const {
        return rowsObject->transform().child(i) ? &rowsObject->transform().child(i)->gameObject()
                                                : nullptr;
    }
    std::string numText(int i) const {
        return row(i)
            ->transform()
            .find(mission_row::NUM_TEXT)
            ->gameObject()
            .getComponent<bk::Text>()
            ->text();
    }
    // Look a stamp up while it hangs on its row. On its way down it belongs to the holder and is
    // not found here.
    bk::GameObject* stamp(int i) const {
        return &row(i)->transform().find(mission_row::CLEAR_IMAGE)->gameObject();
    }
    // Searches the store on each call instead of keeping a pointer, so it still works after
    // resetClass has thrown the old records away.
    static Record* record(int r, int i) {
        return MissionSaveData::Instance().searchMissionData(r, i);
    }
};

TEST_F(MissionWindowTest, RowsShowTheRankTheirRecordsAndMakeTheMissingRecords) {
    rank(1, {build(Kind::NORMAL_HOUSE, 1)});
    rank(2, {build(Kind::WEAPON, 2), coins(500)});
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 2);
    // Stored progress of 1 towards a goal of 2, which the first row must show instead of starting
    // from 0.
    MissionSaveData::Instance().createMission(2, 0, 2)->Num(1);
    open();
    EXPECT_EQ(numText(0), "1/2");
    EXPECT_EQ(numText(1), "0/500");  // no keeper: no coins
    // The second mission had no record, so filling the rows made one, while rank 1 got none
    // because its rows were not shown.
    ASSERT_NE(record(2, 1), nullptr);
    EXPECT_EQ(record(1, 0), nullptr);
    EXPECT_FALSE(evaluatorObject->activeSelf());
}

TEST_F(MissionWindowTest, OneBuildAdvancesOnlyTheFirstOpenMissionItCountsFor) {
    rank(1, {build(Kind::WEAPON, 1), build(Kind::NORMAL_HOUSE, 2), build(Kind::NORMAL_HOUSE, 1)});
    open();
    // Goal 2: the first house shows 1/2 and reaches nothing; the later house mission is untouched.
    EXPECT_FALSE(evaluator->updateBuildClear(static_cast<int>(Kind::NORMAL_HOUSE)));
    EXPECT_EQ(numText(1), "1/2");
    EXPECT_EQ(record(1, 2)->Num(), 0);
    // A level-up is no build.
    EXPECT_FALSE(evaluator->updateLevelUpClear(static_cast<int>(Kind::NORMAL_HOUSE), 2));
    EXPECT_EQ(record(1, 1)->Num(), 1);
    // The second house reaches the goal: pending, its stamp shown, the store saved.
    EXPECT_TRUE(evaluator->updateBuildClear(static_cast<int>(Kind::NORMAL_HOUSE)));
    EXPECT_TRUE(record(1, 1)->TempClear());
    EXPECT_TRUE(stamp(1)->activeSelf());
    // Looks for the exact stored fields, which shows that the pending state reached the file at
    // once and not just the record in memory.
    EXPECT_NE(bk::Files::readText(bk::Files::dataDir() + "/MissionSaveData.json")
                  .value_or("")
                  .find(R"("_index":1,"_maxNum":2,"_num":2,"_clear":false,"_tempClear":true)"),
              std::string::npos);
    // While it is pending a build only shows that stamp again and advances nothing.
    EXPECT_TRUE(evaluator->updateBuildClear(static_cast<int>(Kind::NORMAL_HOUSE)));
    EXPECT_EQ(record(1, 2)->Num(), 0);
}

TEST_F(MissionWindowTest, TheStampClearsTheMissionAndHoldsTheWindowUntilItHasLanded) {
    rank(1, {build(Kind::NORMAL_HOUSE, 1)});
    open();
    ASSERT_TRUE(evaluator->updateBuildClear(static_cast<int>(Kind::NORMAL_HOUSE)));
    // The stamp was shown inside a closed window; opening the window lets it run.
    window->setActive(true);
    world.step(2);
    // Coming down: cleared for good and saved, and the window cannot close.
    EXPECT_TRUE(record(1, 0)->Clear());
    EXPECT_FALSE(record(1, 0)->TempClear());
    EXPECT_EQ(liveChildCount(*holder), 1);
    close->clickCloseButton();
    EXPECT_TRUE(window->activeSelf());
    // Drops the store in memory, so the next lookup has to read the file and shows that the clear
    // was saved.
    MissionSaveData::resetClass();
    EXPECT_TRUE(record(1, 0)->Clear());
    // Landed: back on its row, and the window closes.
    world.advance(1.0);
    EXPECT_EQ(liveChildCount(*holder), 0);
    close->clickCloseButton();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(MissionWindowTest, RowsThatComeUpAtTheirGoalAreStampedOneAScan) {
    rank(1, {build(Kind::NORMAL_HOUSE, 1), build(Kind::WEAPON, 1)});
    for (int i = 0; i < 2; ++i) {
        // Both records stand at 1 of 1 with neither flag set, so the first look has to find them
        // by their count.
        MissionSaveData::Instance().createMission(1, i, 1)->Num(1);
    }
    open();
    EXPECT_TRUE(record(1, 0)->TempClear());
    EXPECT_TRUE(record(1, 1)->TempClear());
    EXPECT_TRUE(stamp(0)->activeSelf());  // the first look stamped the first of them
    EXPECT_FALSE(stamp(1)->activeSelf());
    // No mission asks for armour, so the true answer comes from the row that is already pending
    // and not from this event.
    EXPECT_TRUE(evaluator->updateBuildClear(static_cast<int>(Kind::ARMOR)));
    EXPECT_FALSE(stamp(1)->activeSelf());  // the first is still the pending one in row order
}

TEST_F(MissionWindowTest, AllClearOpensTheRankUpOnlyForTheCurrentRankAndNeverAtTheTop) {
    rank(1, {build(Kind::NORMAL_HOUSE, 1)});
    // Not shown yet; it waits for the last part of this test.
    rank(99, {build(Kind::NORMAL_HOUSE, 1)});
    open();
    ASSERT_TRUE(evaluator->updateBuildClear(static_cast<int>(Kind::NORMAL_HOUSE)));
    window->setActive(true);
    world.step(2);
    // Cleared, but the window is still showing.
    EXPECT_FALSE(rankUp->activeSelf());
    // Lets the stamp land, since the close button does nothing before that.
    world.advance(1.0);
    close->clickCloseButton();
    // Rows of another rank than the player's lead nowhere.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 2);
    world.step();
    EXPECT_FALSE(rankUp->activeSelf());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    world.step();
    EXPECT_TRUE(rankUp->activeSelf());

    // At rank 99 there is nothing above.
    rankUp->setActive(false);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 99);
    // The record is cleared before the rows are made, so no stamp has to run for rank 99.
    MissionSaveData::Instance().createMission(99, 0, 1)->Clear(true);
    // Replaces the rows of rank 1 with those of rank 99.
    creatorObject->setActive(true);
    world.step(3);
    // Makes the next check meaningful: the row is cleared and the window is closed, so the rank
    // alone keeps the rank-up window shut.
    ASSERT_TRUE(record(99, 0)->Clear());
    EXPECT_FALSE(rankUp->activeSelf());
}

TEST_F(MissionWindowTest, ARankWithoutMissionsShowsTheLastMessageAndNeverRanksUp) {
    rank(1, {build(Kind::NORMAL_HOUSE, 1)});
    // The list has no entry for rank 7.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 7);
    open();
    EXPECT_EQ(rowsObject->getComponent<MissionTempData>()->_tempDataList.size(), 0u);
    world.step(3);
    // An empty set of rows must not count as all cleared, although no open mission is left in it.
    EXPECT_FALSE(rankUp->activeSelf());
}

TEST_F(MissionWindowTest, TheObserverCompletesALevelUpMissionFromTheRoomStore) {
    rank(1, {levelUp(Kind::WEAPON, 3)});
    // The observer reads as many storeys as this says, so the shop on storey 1 is seen.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    // A weapon shop on storey 1 at level 4, above the target of 3.
    RoomSaveData::Instance().createRoomData(1, 1, 4, Kind::WEAPON, 0);
    open();
    auto* observer =
        bk::GameObject::create("Observer")->addComponent<BuildLevelUpMissionObserver>();
    // Wired after open(), when the rows exist. Its room source is left at the default, which reads
    // RoomSaveData.
    observer->_tempData = rowsObject->getComponent<MissionTempData>();
    observer->_rankList = &list;
    observer->_missionClear = evaluator;
    observer->_missionWindow = window;
    world.step();
    EXPECT_TRUE(record(1, 0)->TempClear());
    // Standing one level above the target still counts as a single step.
    EXPECT_EQ(numText(0), "1/1");
    // The observer opened the window itself, and so the stamp can run during the next second.
    EXPECT_TRUE(window->activeSelf());
    world.advance(1.0);
    EXPECT_TRUE(record(1, 0)->Clear());
}

}  // namespace

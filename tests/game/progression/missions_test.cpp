// The missions' per-kind rules, their progress store, and the observer that completes level-up
// missions of shops already standing at the target level.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/mission_data.h"
#include "game/progression/mission_rows.h"
#include "game/progression/mission_rules.h"
#include "game/progression/mission_save_data.h"
#include "game/progression/progression_content.h"

namespace {

using Kind = ConstData::ROOM_KIND;
using mission_rules::MissionRoom;
using mission_rules::NO_LEVEL;

// Missions and rooms hold the kind as an enum, while the rules and the evaluator take it as a
// plain int, so the tables below convert at the call.
constexpr int K(Kind k) {
    return static_cast<int>(k);
}

// Reads the store's file as it stands on disk. A file that cannot be read gives an empty text, so
// a comparison fails with a readable difference instead of dereferencing an empty optional.
std::string missionFile() {
    return bk::Files::readText(bk::Files::dataDir() + "/MissionSaveData.json").value_or("");
}

TEST(MissionStore, WritesTheExactFileAndClampsProgressAtZero) {
    bk::testkit::TestWorld world;
    // The records name missions of a content whose rank 1 has two (a load checks them).
    ProgressionAssets::Instance()._missionList._missionRankList[0]._missionList.resize(2);
    MissionSaveData& store = MissionSaveData::Instance();
    // The arguments are rank, index within the rank and goal. The returned pointer is finished
    // with before the next createMission, because the list of records grows there.
    MissionSaveData::MissionData* r = store.createMission(1, 0, 1);
    r->Num(1);
    r->Clear(true);
    // The setter turns -4 into 0 and leaves the goal of 3 alone, which is why the expected file
    // has "_maxNum":3 next to "_num":0.
    store.createMission(1, 1, 3)->Num(-4);
    EXPECT_EQ(store.getMissionData(1)->Num(), 0);
    ASSERT_TRUE(store.Save());
    // The comparison is of the whole text, so the order of the fields, the absence of spaces and
    // the writing of false flags are all part of what is checked.
    EXPECT_EQ(missionFile(),
              R"({"_missionList":[{"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,)"
              R"("_tempClear":false},{"_rank":1,"_index":1,"_maxNum":3,"_num":0,"_clear":false,)"
              R"("_tempClear":false}]})");

    // Dropping the instance makes the next Instance() read the file again. Without this the checks
    // below would look at the records still in memory and prove nothing about loading.
    MissionSaveData::resetClass();
    MissionSaveData& again = MissionSaveData::Instance();
    ASSERT_EQ(again.getMissionCount(), 2);
    EXPECT_TRUE(again.searchMissionData(1, 0)->Clear());
    EXPECT_EQ(again.searchMissionData(1, 1)->MaxNum(), 3);
    // A search for a rank and index without a record is a plain miss that returns null.
    EXPECT_EQ(again.searchMissionData(2, 0), nullptr);
    bk::Log::startCapture();
    // Two records have the positions 0 and 1, so 2 is the first one out of range. Access by
    // position returns null there and also logs, so the log is captured around the call.
    EXPECT_EQ(again.getMissionData(2), nullptr);
    EXPECT_TRUE(bk::Log::contains("MissionSaveData.jsonのIndex範囲外!"));
    bk::Log::stopCapture();
}

// Takes one valid record and spoils a single field at a time, first by removing it and then by
// giving it a wrong type. Since the other five stay valid, a refusal can be traced to the field
// named in the failure message.
TEST(MissionStore, ARecordWithAMissingOrMistypedFieldIsRefused) {
    const std::string whole =
        R"({"_rank":2,"_index":1,"_maxNum":3,"_num":2,"_clear":false,"_tempClear":true})";
    // The unspoiled record has to load first; otherwise the refusals in the loop could come from a
    // mistake in the sample text itself.
    MissionSaveData::MissionData ok;
    ASSERT_TRUE(ok.readJson(*bk::parseJson(whole)));
    EXPECT_EQ(ok.Num(), 2);
    EXPECT_TRUE(ok.TempClear());
    for (const char* key : {"_rank", "_index", "_maxNum", "_num", "_clear", "_tempClear"}) {
        bk::Json missing = *bk::parseJson(whole);
        missing.erase(key);
        bk::Json mistyped = *bk::parseJson(whole);
        // A text is wrong for the whole numbers and for the flags alike, so one replacement serves
        // all six fields, even though "1" would read as a number.
        mistyped[key] = "1";
        MissionSaveData::MissionData r;
        EXPECT_FALSE(r.readJson(missing)) << key << " missing";
        EXPECT_FALSE(r.readJson(mistyped)) << key << " as a text";
    }
    // A stored negative count comes back as 0, as the setter keeps it.
    MissionSaveData::MissionData negative;
    ASSERT_TRUE(negative.readJson(*bk::parseJson(
        R"({"_rank":2,"_index":1,"_maxNum":3,"_num":-5,"_clear":false,"_tempClear":false})")));
    EXPECT_EQ(negative.Num(), 0);
}

// Runs each event past both rules. An event is a kind and a level, where NO_LEVEL marks a finished
// build and a number marks a level-up to that level. A level-up mission accepts its target or
// more: for target 3, levels 3 and 5 count and 2 does not.
TEST(MissionRules, BuildAndLevelUpEventsCountOnlyForTheirOwnKind) {
    BuildMissionData buildWeapon;
    buildWeapon._detailKind = Kind::WEAPON;
    BuildMissionData buildStorey;
    buildStorey._detailKind = Kind::FLOOR;
    LevelUpMissionData weaponLv3;
    weaponLv3._detailKind = Kind::WEAPON;
    weaponLv3._targetLevel = 3;
    struct Case {
        const BaseMissionData* mission;
        int kind;
        int level;
        // Whether either of the two rules should accept the event; the table does not say which
        // one.
        bool counts;
    };
    const Case cases[] = {
        {&buildWeapon, K(Kind::WEAPON), NO_LEVEL, true},
        {&buildWeapon, K(Kind::ARMOR), NO_LEVEL, false},
        {&buildWeapon, K(Kind::WEAPON), 2, false},  // a level-up is no build
        {&buildStorey, K(Kind::FLOOR), NO_LEVEL, true},
        {&buildStorey, K(Kind::NORMAL_HOUSE), NO_LEVEL, false},
        {&weaponLv3, K(Kind::WEAPON), 3, true},
        {&weaponLv3, K(Kind::WEAPON), 5, true},
        {&weaponLv3, K(Kind::WEAPON), 2, false},
        {&weaponLv3, K(Kind::ARMOR), 4, false},
        {&weaponLv3, K(Kind::WEAPON), NO_LEVEL, false},  // a build never counts
    };
    bk::testkit::TestWorld world;
    // The rules are components, so they need a game object to live on, and that in turn needs the
    // test world made just before.
    auto* g = bk::GameObject::create("MissionClear");
    auto* build = g->addComponent<BuildMissionClear>();
    auto* levelUp = g->addComponent<LevelUpMissionClear>();
    for (const Case& c : cases) {
        // Each rule answers for its own kind of mission only.
        const bool asBuild = build->isMissionClear(c.mission, c.kind, c.level);
        const bool asLevelUp = levelUp->isMissionClear(c.mission, c.kind, c.level);
        // The mission pointer has the base type, so a rule is also handed missions of the other
        // kind and must answer false for them rather than misread their fields.
        EXPECT_EQ(asBuild || asLevelUp, c.counts)
            << "kind " << c.kind << " level " << c.level << " mission kind "
            << static_cast<int>(c.mission->MissionKind());
        EXPECT_FALSE(asBuild && asLevelUp);
    }
}

TEST(MissionRules, CollectMissionsCountCoinsCappedAndOnlyTheFirstStackOfAMaterial) {
    bk::testkit::TestWorld world;
    InventoryAssets& assets = InventoryAssets::Instance();
    bk::GameObject* wood = assets.findTemplate("M01_Wood");
    bk::GameObject* stone = assets.findTemplate("M01_Stone");
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(stone, nullptr);

    // A collect mission without a material counts coins. The count is held within 0 to 99999:
    // 123456 held counts as 99999, and -3 counts as 0.
    CollectMissionData coins;
    for (auto [held, counted] : {std::pair{123456, 99999}, std::pair{99999, 99999},
                                 std::pair{500, 500}, std::pair{0, 0}, std::pair{-3, 0}}) {
        EXPECT_EQ(mission_rules::collectCount(coins, held, nullptr), counted) << held;
    }

    // The bag is filled by hand with stone ahead of wood, so the search has to pass an entry of
    // another material before it reaches the one asked for.
    MaterialBagList bag;
    bag._itemList = &assets._itemList;
    bag.getBag().emplace_back(stone, 1, 4);
    bag.getBag().emplace_back(wood, 2, 2);
    bag.getBag().emplace_back(wood, 2, 9);  // a second stack of wood is not added
    CollectMissionData woodMission;
    woodMission._material = wood;
    // The first wood entry gives 2; adding up both stacks would give 11.
    EXPECT_EQ(mission_rules::collectCount(woodMission, 0, &bag), 2);
    CollectMissionData ironMission;
    ironMission._material = assets.findTemplate("M02_Iron");
    EXPECT_EQ(mission_rules::collectCount(ironMission, 0, &bag), 0);
    // Without a bag a material mission counts 0, so the bag pointer may be null here.
    EXPECT_EQ(mission_rules::collectCount(woodMission, 0, nullptr), 0);

    // The evaluator's component reads the coins the keeper shows.
    auto* keeper = bk::GameObject::create("PlayerStats")->addComponent<PlayerStats>();
    // Adding the difference brings the keeper to exactly 123456 whatever it started with, which is
    // above the cap and so shows that the component applies it too.
    keeper->addCoin(123456 - keeper->getHasCoin());
    auto* collect = bk::GameObject::create("MissionClear")->addComponent<CollectMissionClear>();
    collect->_materialBag = &bag;
    EXPECT_EQ(collect->getMaterialNum(&coins), 99999);
    EXPECT_EQ(collect->getMaterialNum(&woodMission), 2);
    // A mission of another type has nothing to collect, and the component answers 0 for it.
    BuildMissionData notCollect;
    EXPECT_EQ(collect->getMaterialNum(&notCollect), 0);
}

TEST(MissionRules, OnlyShopsStandingAtTheLevelCompleteALevelUpMission) {
    // Storey 1: a level-2 weapon shop and a level-3 house; storey 2: a level-4 weapon shop.
    const std::map<int, std::vector<MissionRoom>> building = {
        {1, {{Kind::WEAPON, 2}, {Kind::NORMAL_HOUSE, 3}, {Kind::BIG_HOUSE, 3}}},
        {2, {{Kind::WEAPON, 4}, {Kind::CELEB_HOUSE, 3}, {Kind::ARMOR, 5}}},
    };
    // Storeys are numbered from 1. One that is not in the map gives an empty list, as a storey
    // without rooms would.
    const mission_rules::RoomsOnFloor rooms = [&](int floor) {
        auto it = building.find(floor);
        return it == building.end() ? std::vector<MissionRoom>{} : it->second;
    };
    struct Case {
        int floors;
        Kind kind;
        int level;
        // The level of the room that was found, or -1 when no room qualifies.
        int found;
    };
    const Case cases[] = {
        {2, Kind::WEAPON, 2, 2},   // the first one in storey order
        {2, Kind::WEAPON, 3, 4},   // passes the level it stands at, not the target
        {1, Kind::WEAPON, 3, -1},  // storeys above the floor count are not read
        {2, Kind::ARMOR, 5, 5},         {2, Kind::TOOL, 2, -1},
        {2, Kind::NORMAL_HOUSE, 2, -1},  // houses are left to the level-up confirmation
        {2, Kind::BIG_HOUSE, 2, -1},    {2, Kind::CELEB_HOUSE, 2, -1},
        {0, Kind::WEAPON, 1, -1},
    };
    for (const Case& c : cases) {
        // For a weapon shop at level 3 with two storeys, the shop on storey 1 stands at 2 and is
        // passed over, and the one on storey 2 stands at 4, so the answer is 4. With one storey
        // the search ends before that shop and gives -1.
        EXPECT_EQ(mission_rules::standingRoomLevel(rooms, c.floors, K(c.kind), c.level), c.found)
            << "kind " << K(c.kind) << " level " << c.level << " floors " << c.floors;
    }
    // An empty room lookup must give -1 as well. Calling an empty std::function throws, so the
    // rule has to test it before use.
    EXPECT_EQ(mission_rules::standingRoomLevel({}, 2, K(Kind::WEAPON), 2), -1);
}

TEST(MissionList, ARankIsFoundByItsValueAndAMissingOneIsLogged) {
    bk::testkit::TestWorld world;
    MissionRankList list;
    // The ranks are 1 and 3 with a gap between them, so a lookup that took the rank for a position
    // would return the wrong entry or none.
    list._missionRankList.resize(2);
    list._missionRankList[0]._rank = 1;
    list._missionRankList[1]._rank = 3;
    // The result points at the entry in the list itself, not at a copy, so it is good only while
    // that list is neither resized nor destroyed.
    EXPECT_EQ(list.getMission(3), &list._missionRankList[1]);
    bk::Log::startCapture();
    EXPECT_EQ(list.getMission(2), nullptr);
    EXPECT_TRUE(bk::Log::contains("ミッションランクが同じものがない!"));
    bk::Log::stopCapture();
    EXPECT_EQ(list.getMissionCount(), 2);
}

// Stands in for the mission window's evaluator.
class FakeEvaluator : public bk::ComponentT<FakeEvaluator, MissionEvaluator> {
  public:
    // The kind and level of each call in order, so a test can check both how often the observer
    // asked and with what.
    std::vector<std::pair<int, int>> calls;
    // Used twice: as the return value, and as the pending flag written to the chosen record.
    bool answer = true;
    int pendingIndex = -1;  // the record the evaluation makes pending, as the real one would
    bool updateLevelUpClear(int kind, int level) override {
        calls.emplace_back(kind, level);
        // Rank 4 is the one rank that the fixture below sets up. With the default index of -1 the
        // search finds nothing, so no record becomes pending unless a test names one.
        if (auto* r = MissionSaveData::Instance().searchMissionData(4, pendingIndex)) {
            r->TempClear(answer);
        }
        return answer;
    }
};

// Wires an observer to a mission list of one rank, a fake evaluator, a closed mission window and a
// storey whose rooms the test chooses. Tests add missions, set the rooms and step the world, then
// look at the evaluator's calls.
class ObserverTest : public ::testing::Test {
  protected:
    // Declared first, so it is there before the constructor creates objects in it and is destroyed
    // after the other members.
    bk::testkit::TestWorld world;
    MissionRankList list;
    MissionTempData* rows = nullptr;
    FakeEvaluator* evaluator = nullptr;
    bk::GameObject* window = nullptr;
    BuildLevelUpMissionObserver* observer = nullptr;
    // The room lookup reads this through the fixture at each call, so a test can change the rooms
    // between two steps.
    std::vector<MissionRoom> storey1;

    ObserverTest() {
        list._missionRankList.resize(1);
        list._missionRankList[0]._rank = 4;
        auto* holder = bk::GameObject::create("MissionTemp");
        rows = holder->addComponent<MissionTempData>();
        auto* evaluatorObject = bk::GameObject::create("MissionClear");
        evaluator = evaluatorObject->addComponent<FakeEvaluator>();
        // The evaluator's object and the window both start inactive, so finding them active later
        // shows that the observer switched them on.
        evaluatorObject->setActive(false);
        window = bk::GameObject::create("MissionWindow");
        window->setActive(false);
        observer = bk::GameObject::create("Observer")->addComponent<BuildLevelUpMissionObserver>();
        observer->_tempData = rows;
        observer->_rankList = &list;
        observer->_missionClear = evaluator;
        observer->_missionWindow = window;
        observer->_roomsOnFloor = [this](int floor) {
            return floor == 1 ? storey1 : std::vector<MissionRoom>{};
        };
        // The observer looks at storeys up to this count, so storey 1 has to be within it for
        // storey1 to be read.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    }

    // Adds a mission to all three places that must agree: the rank list, the store and the rows.
    // The position in the list, taken before the push, is also the record's index, so the first
    // mission gets 0.
    void addMission(std::shared_ptr<BaseMissionData> mission) {
        auto& missions = list._missionRankList[0]._missionList;
        const int index = static_cast<int>(missions.size());
        // Read before the move below, which leaves the parameter null.
        const int maxNum = mission->MaxNum();
        missions.push_back(std::move(mission));
        auto* row = bk::GameObject::create("Row" + std::to_string(index));
        auto* real = row->addComponent<MissionRealData>();
        real->MissionData(*MissionSaveData::Instance().createMission(4, index, maxNum));
        rows->createMissionTemp(row);
    }
    static std::shared_ptr<LevelUpMissionData> levelUp(Kind kind, int target) {
        auto m = std::make_shared<LevelUpMissionData>();
        m->_detailKind = kind;
        m->_targetLevel = target;
        // One room is enough by default; tests that need several raise the goal themselves.
        m->_maxNum = 1;
        return m;
    }
};

TEST_F(ObserverTest, AShopAlreadyAtTheLevelCompletesItsMissionAtOnce) {
    auto build = std::make_shared<BuildMissionData>();
    build->_detailKind = Kind::WEAPON;
    build->_maxNum = 1;
    addMission(build);  // a build mission is never the observer's
    addMission(levelUp(Kind::WEAPON, 3));
    // The build mission took index 0, so the level-up mission's record is number 1.
    evaluator->pendingIndex = 1;
    storey1 = {{Kind::WEAPON, 4}};
    world.step();
    ASSERT_EQ(evaluator->calls.size(), 1u);
    // The evaluator is told the level at which the shop stands, 4, not the target of 3.
    EXPECT_EQ(evaluator->calls[0], std::make_pair(K(Kind::WEAPON), 4));
    EXPECT_TRUE(evaluator->gameObject().activeSelf());
    EXPECT_TRUE(window->activeSelf());
    // Pending now: the observer leaves it alone.
    world.step();
    EXPECT_EQ(evaluator->calls.size(), 1u);
}

TEST_F(ObserverTest, HousesAndShopsBelowTheTargetAreNotAdvanced) {
    // Three houses asked for, two standing at the level: left to the level-up confirmations.
    auto houses = levelUp(Kind::NORMAL_HOUSE, 2);
    houses->_maxNum = 3;
    addMission(houses);
    addMission(levelUp(Kind::WEAPON, 3));
    storey1 = {{Kind::NORMAL_HOUSE, 3},
               {Kind::NORMAL_HOUSE, 2},
               {Kind::NORMAL_HOUSE, 1},
               {Kind::WEAPON, 2}};
    // Several steps, to show that waiting alone does not advance either mission: two of three
    // houses are at level 2 or above, and the weapon shop is one level short of 3.
    world.step(3);
    EXPECT_TRUE(evaluator->calls.empty());
    EXPECT_FALSE(window->activeSelf());

    // An evaluation that completes nothing leaves the mission window closed.
    evaluator->answer = false;
    // A second weapon shop now stands at the target, so the observer asks once. The answer is
    // false, and the window opens only on true.
    storey1.push_back({Kind::WEAPON, 3});
    world.step();
    EXPECT_EQ(evaluator->calls.size(), 1u);
    EXPECT_FALSE(window->activeSelf());
}

// The mansion's houses are few and stop at level 3: when as many as the goal already stand at
// the level, the mission is reached, a step per house still missing.
TEST_F(ObserverTest, AsManyHousesAsTheGoalStandingAtTheLevelReachIt) {
    auto houses = levelUp(Kind::BIG_HOUSE, 3);
    houses->_maxNum = 2;
    addMission(houses);
    evaluator->answer = false;  // the first step does not reach the goal yet
    // Two big houses exist, but one is still at level 2, so a single house stands at the level
    // against a goal of 2. The normal house is of another kind and does not make up the
    // difference.
    storey1 = {{Kind::BIG_HOUSE, 3}, {Kind::NORMAL_HOUSE, 3}, {Kind::BIG_HOUSE, 2}};
    world.step(2);
    EXPECT_TRUE(evaluator->calls.empty());
    storey1[2].level = 3;
    world.step();
    // The record's count is 0 and the goal is 2, so one world step makes two calls. The fake does
    // not raise the count itself.
    EXPECT_EQ(evaluator->calls,
              (std::vector<std::pair<int, int>>{{K(Kind::BIG_HOUSE), 3}, {K(Kind::BIG_HOUSE), 3}}));
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ObserverTest, ByDefaultTheObserverCountsTheRoomsOfTheRoomStore) {
    // The fixture has replaced the observer's room lookup, so the default one is taken from a
    // second observer. That observer is destroyed at once, or it would take part in the steps too.
    auto* own = bk::GameObject::create("Observer2")->addComponent<BuildLevelUpMissionObserver>();
    observer->_roomsOnFloor = own->_roomsOnFloor;
    bk::destroyImmediate(&own->gameObject());
    RoomSaveData& store = RoomSaveData::Instance();
    store.createRoomData(1, 1, 3, Kind::NORMAL_HOUSE, 0);
    store.createRoomData(2, 1, 4, Kind::WEAPON, 0);  // above the floor count for now
    addMission(levelUp(Kind::WEAPON, 3));
    evaluator->pendingIndex = 0;
    world.step();
    EXPECT_TRUE(evaluator->calls.empty());
    // With two storeys the level-4 shop on storey 2 comes into view, and the evaluator receives
    // its level 4.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 2);
    world.step();
    ASSERT_EQ(evaluator->calls.size(), 1u);
    EXPECT_EQ(evaluator->calls[0], std::make_pair(K(Kind::WEAPON), 4));
}

TEST_F(ObserverTest, RowsFindTheirRecordsAfterLaterRecordsAreCreated) {
    // Twenty records make the store's list grow many times after the first rows were made, which
    // would expose a row holding on to an old address.
    for (int i = 0; i < 20; ++i) {
        addMission(levelUp(Kind::TOOL, 2 + i % 3));
    }
    // Every row still reaches its own record (no pointer into the grown store).
    for (size_t i = 0; i < rows->TempDataList().size(); ++i) {
        const auto* real = rows->TempDataList()[i]->getComponent<MissionRealData>();
        ASSERT_NE(real->MissionData(), nullptr);
        EXPECT_EQ(real->MissionData()->Index(), static_cast<int>(i));
    }
    // Clearing the rows leaves the missions and their records in place, so the step below shows
    // that the observer works from the rows.
    rows->clearMissionTemp();
    EXPECT_TRUE(rows->TempDataList().empty());
    world.step();  // no rows: nothing to do
    EXPECT_TRUE(evaluator->calls.empty());
}

}  // namespace

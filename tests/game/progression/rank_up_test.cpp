// Rank-up: the window's steps (rank, hit points, badges, fanfare, the records of the new rank)
// and the rank-change panel (its range, its lay-out of the rooms, the saves it rebuilds).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/mission_save_data.h"
#include "game/progression/progression_content.h"
#include "game/progression/rank_up.h"

namespace {

using Kind = ConstData::ROOM_KIND;

// A floor has six slots, numbered from 1. Widths 3, 3 and 2 take slots 1 to 3 and 4 to 6 of floor
// 1, and the last room opens floor 2 at slot 1. Rooms keep their order: none is moved back to fill
// a gap left on an earlier floor.
TEST(RankChangeLayOut, RoomsFillAFloorLeftToRightAndOneThatDoesNotFitStartsTheNext) {
    struct Case {
        std::vector<int> widths;
        std::vector<std::pair<int, int>> placed;  // floor, slot
    };
    const Case cases[] = {
        {{3, 3, 2}, {{1, 1}, {1, 4}, {2, 1}}},
        {{1, 1, 1, 1, 1, 1, 1}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}}},
        {{2, 3, 2}, {{1, 1}, {1, 3}, {2, 1}}},  // slot 6 stays empty: the 2 does not fit there
        {{2, 3, 1, 3}, {{1, 1}, {1, 3}, {1, 6}, {2, 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const auto placed = rank_up::layOutRooms(c.widths);
        // The sizes are compared with an assertion that ends the test, because the loop indexes
        // both lists with the same i.
        ASSERT_EQ(placed.size(), c.placed.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(std::make_pair(placed[i].floor, placed[i].slot), c.placed[i])
                << "room " << i << " of " << c.widths.size();
        }
    }
}

// A catalogue of `perRank[i]` entries at rank i + 1 (kind from the list, storeys as FLOOR).
BuildDataListScript catalogue(const std::vector<std::vector<Kind>>& perRank) {
    BuildDataListScript c;
    for (size_t r = 0; r < perRank.size(); ++r) {
        // An empty inner list still makes an entry for its rank. That differs from a rank beyond
        // the catalogue's end, and the badge tests need both cases.
        BuildDataListScript::BuildRankData entry;
        entry._rank = static_cast<int>(r) + 1;
        for (Kind k : perRank[r]) {
            auto b = std::make_shared<BuildData>();
            b->_detailKind = k;
            entry._buildList.push_back(b);
        }
        c._buildDataList.push_back(std::move(entry));
    }
    return c;
}

// Makes the ranks 1 to `ranks` with `perRank` build missions each. The goal is the position plus
// one, so the missions of a rank can be told apart: index 0 asks for 1 and index 1 for 2.
MissionRankList missions(int ranks, int perRank) {
    MissionRankList list;
    for (int r = 1; r <= ranks; ++r) {
        MissionRankList::MissionListData entry;
        entry._rank = r;
        for (int i = 0; i < perRank; ++i) {
            auto m = std::make_shared<BuildMissionData>();
            m->_maxNum = i + 1;
            entry._missionList.push_back(m);
        }
        list._missionRankList.push_back(std::move(entry));
    }
    return list;
}

// Rank 2 has an entry with nothing in it, while ranks 4 and 0 have no entry at all. Both cases
// must answer false, so neither the presence of an entry nor a position in the list is enough.
TEST(RankUpBadge, TheBuildBadgeLightsOnlyForARankEntryThatListsSomething) {
    bk::testkit::TestWorld world;
    const auto c = catalogue({{Kind::NORMAL_HOUSE}, {}, {Kind::WEAPON}});
    EXPECT_TRUE(rank_up::rankBringsBuilds(c, 1));
    EXPECT_FALSE(rank_up::rankBringsBuilds(c, 2));
    EXPECT_TRUE(rank_up::rankBringsBuilds(c, 3));
    EXPECT_FALSE(rank_up::rankBringsBuilds(c, 4));  // the catalogue stops short
    EXPECT_FALSE(rank_up::rankBringsBuilds(c, 0));
}

// Builds a closed rank-up window with its keeper, badges, mission list and catalogue. The rank-up
// runs when the window becomes active, so the tests set the rank first and then activate it.
class RankUpWindowTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    MissionRankList list = missions(3, 2);
    // Rank 3 has an entry that lists nothing, for the case in which the build badge stays off
    // while the mission badge lights.
    BuildDataListScript builds = catalogue({{Kind::NORMAL_HOUSE}, {Kind::WEAPON}, {}});
    PlayerStats* keeper = nullptr;
    bk::GameObject* window = nullptr;
    bk::GameObject* buildBadge = nullptr;
    bk::GameObject* missionBadge = nullptr;
    bk::Text* rankText = nullptr;
    RankUp* rankUp = nullptr;

    RankUpWindowTest() {
        auto* k = bk::GameObject::create("PlayerStats");
        // The keeper's object is held inactive until the component is on it, so that it becomes
        // active with the component in place.
        k->setActive(false);
        keeper = k->addComponent<PlayerStats>();
        k->setActive(true);
        window = bk::GameObject::create("RankUpWindow");
        // Must stay inactive until the fields of RankUp are set below; activating it earlier would
        // run the rank-up with its pointers unset.
        window->setActive(false);
        rankText =
            bk::GameObject::create("RankText", &window->transform())->addComponent<bk::Text>();
        buildBadge = bk::GameObject::create("BuildBadge");
        buildBadge->setActive(false);
        missionBadge = bk::GameObject::create("MissionBadge");
        missionBadge->setActive(false);
        rankUp = window->addComponent<RankUp>();
        rankUp->_txtRank = rankText;
        rankUp->_buildAttentionLabel = buildBadge;
        rankUp->_missionAttentionLabel = missionBadge;
        rankUp->_buildScriptable = &builds;
        rankUp->_missionList = &list;
    }
    // The hit points are set after the rank, so a test starts from 10 whatever the reset leaves
    // there.
    void rankIs(int rank) {
        keeper->rankReset(rank);
        PlayerStats::PLAYER_CURRENT_HP = 10;
    }
};

TEST_F(RankUpWindowTest, ShowingTheWindowRaisesTheRankLightsTheBadgesAndSavesTheNewRank) {
    rankIs(1);
    window->setActive(true);
    EXPECT_EQ(rankText->text(), "2");
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0), 2);
    EXPECT_EQ(PlayerStats::PLAYER_MAX_HP, 35);
    // Current hit points rise by 5, from the 10 that rankIs set to 15. They are not filled up to
    // the new maximum of 35.
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 15);
    EXPECT_TRUE(buildBadge->activeSelf());  // rank 2 brings the weapon shop
    EXPECT_TRUE(missionBadge->activeSelf());
    // The new rank's records are on disk with it.
    MissionSaveData::resetClass();
    // Both stores are dropped, so the searches below read what was written to disk and not the
    // records in memory.
    BuildSaveData::resetClass();
    EXPECT_NE(MissionSaveData::Instance().searchMissionData(2, 0), nullptr);
    EXPECT_NE(BuildSaveData::Instance().searchBuildData(2, 0), nullptr);
    // No setting is left unsaved, so the new rank is on disk together with the records that belong
    // to it.
    EXPECT_FALSE(bk::Prefs::dirty());
}

TEST_F(RankUpWindowTest, ARankThatBringsNoBuildsLeavesTheBadgeOffAndTheTopRankStays) {
    rankIs(2);
    window->setActive(true);
    EXPECT_EQ(rankText->text(), "3");
    EXPECT_FALSE(buildBadge->activeSelf());
    EXPECT_TRUE(missionBadge->activeSelf());
    // The window has to be closed first, since setting an active window active again would not
    // start another rank-up.
    window->setActive(false);
    rankIs(99);
    window->setActive(true);
    EXPECT_EQ(rankText->text(), "99");
    EXPECT_FALSE(buildBadge->activeSelf());  // no catalogue entry that far
}

TEST_F(RankUpWindowTest, TheFanfareSoundsAThirdOfASecondAfterTheWindowOpens) {
    // Without a sound hub the fanfare is looked for and logged as missing, at its moment.
    rankIs(1);
    bk::Log::startCapture();
    window->setActive(true);
    // The two checks lie on either side of a third of a second: at 0.25 the sound has not been
    // asked for, and at 0.35 it has.
    world.advance(0.25);
    EXPECT_FALSE(bk::Log::contains("SoundManageris nothing"));
    world.advance(0.1);
    EXPECT_TRUE(bk::Log::contains("SoundManageris nothing"));
    bk::Log::stopCapture();
}

// Puts the counter and the OK button on one panel over three mission ranks of two missions each,
// and fills the stores with records that a successful change must remove.
class RankChangeTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    MissionRankList list = missions(3, 2);
    BuildDataListScript builds =
        catalogue({{Kind::NORMAL_HOUSE, Kind::FLOOR}, {Kind::WEAPON, Kind::ARMOR}, {Kind::TOOL}});
    RankChangeCounterOver* counter = nullptr;
    RankChangeOKButton* ok = nullptr;
    std::vector<bk::Text*> digits;

    RankChangeTest() {
        auto* panel = bk::GameObject::create("Panel");
        counter = panel->addComponent<RankChangeCounterOver>();
        counter->_missionList = &list;
        // The lowest digit comes first, so {1, 0} reads as 01 and the panel starts at rank 1. The
        // texts are added in the same order.
        counter->_counterNumList = {1, 0};
        for (int i = 0; i < 2; ++i) {
            digits.push_back(
                bk::GameObject::create("Digit" + std::to_string(i), &panel->transform())
                    ->addComponent<bk::Text>());
            counter->_counterTextList.emplace_back(digits.back());
        }
        ok = panel->addComponent<RankChangeOKButton>();
        ok->_counterOver = counter;
        ok->_missionList = &list;
        ok->_buildList = &builds;
        // The game's content is this panel's: the stores check their records against it.
        ProgressionAssets::Instance()._buildList = builds;
        // Both assignments store copies, while the panel's own pointers lead to the fixture's
        // members. The contents are equal, so the panel and the stores work from the same missions
        // and builds.
        ProgressionAssets::Instance()._missionList = list;
        // Old saves that the panel replaces.
        MissionSaveData::Instance().createMission(7, 0, 1);
        RoomSaveData::Instance().createRoomData(3, 2, 5, Kind::SMITH, 0);
        // The numbers of the old records lie outside the content above, so they cannot be mistaken
        // for records that the panel creates.
        BuildSaveData::Instance().createBuildData(9, 9);
    }
};

TEST_F(RankChangeTest, TheDigitsWrapAndTurnRedOutsideTheRanksThePanelCanSet) {
    // 4 ranks can be set: the 3 mission ranks and the one after them.
    struct Step {
        // Digit 0 is the units and digit 1 the tens.
        int digit;
        int delta;
        int number;
        // 0 for a rank that can be set, 1 for a number above the range and 2 for one below it,
        // which is 0.
        int over;
    };
    const Step steps[] = {
        {0, -1, 0, 2}, {0, -1, 9, 1}, {0, 1, 0, 2}, {0, 1, 1, 0},  {0, 1, 2, 0},
        {0, 1, 3, 0},  {0, 1, 4, 0},  {0, 1, 5, 1}, {1, 1, 15, 1}, {1, -1, 5, 1},
    };
    for (const Step& s : steps) {
        // The steps build on each other from the starting 1. Digits wrap without a carry: raising
        // the units from 9 gives 0, not 10. Later the tens digit turns 5 into 15 and back.
        counter->stepDigit(s.digit, s.delta);
        EXPECT_EQ(counter->calcCounterNum(), s.number);
        EXPECT_EQ(counter->isRankOver(), s.over) << s.number;
        EXPECT_EQ(digits[0]->color == bk::Color::white(), s.over == 0) << s.number;
    }
    EXPECT_EQ(digits[0]->text(), "5");
    // Out of range, OK does nothing.
    ok->clickRankChangeButton();
    // The old mission of rank 7 is still there, so the refused change did not touch the mission
    // store.
    EXPECT_NE(MissionSaveData::Instance().searchMissionData(7, 0), nullptr);
}

TEST_F(RankChangeTest, RankOneStartsFromNothing) {
    // No rank lies below 1, so there is nothing to count as done. The old records go, none take
    // their place, and the mansion is back to a single storey.
    EXPECT_EQ(ok->rankChangeDeal(1), 1);
    EXPECT_EQ(MissionSaveData::Instance().getMissionCount(), 0);
    EXPECT_EQ(BuildSaveData::Instance().getBuildCount(), 0);
    EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0), 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 0), 1);
}

TEST_F(RankChangeTest, RankThreeCountsTheRanksBelowAsDoneAndBuilt) {
    // The panel starts at 1, and two steps up on the units give 3, which is within the four ranks
    // that can be set.
    counter->stepDigit(0, 2);  // 3
    ok->clickRankChangeButton();
    MissionSaveData::resetClass();
    BuildSaveData::resetClass();
    RoomSaveData::resetClass();
    MissionSaveData& m = MissionSaveData::Instance();
    // Ranks 1 and 2 have two missions each, which makes four records, all cleared. Rank 3 itself
    // gets none here.
    ASSERT_EQ(m.getMissionCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m.getMissionData(i)->Clear());
        EXPECT_LT(m.getMissionData(i)->Rank(), 3);
    }
    // The goal comes from the content: the mission at index 1 of a rank asks for 2.
    EXPECT_EQ(m.searchMissionData(2, 1)->MaxNum(), 2);
    BuildSaveData& b = BuildSaveData::Instance();
    // The four builds are the house and the storey of rank 1 and the two shops of rank 2. The tool
    // shop belongs to rank 3 and has no record yet.
    ASSERT_EQ(b.getBuildCount(), 4);
    EXPECT_TRUE(b.searchBuildData(1, 1)->Build());
    EXPECT_TRUE(b.searchBuildData(2, 1)->Build());
    EXPECT_EQ(b.searchBuildData(3, 0), nullptr);
    // The house, weapon shop and armour shop, laid out by their widths (1, 2, 2 in the
    // content), and two storeys.
    RoomSaveData& r = RoomSaveData::Instance();
    // Four builds give three rooms, because the FLOOR entry adds a storey instead of a room.
    // Widths 1, 2 and 2 start at slots 1, 2 and 4, so all three fit on floor 1.
    ASSERT_EQ(r.getRoomCount(), 3);
    EXPECT_EQ(r.searchRoomData(1, 1)->Kind(), Kind::NORMAL_HOUSE);
    EXPECT_EQ(r.searchRoomData(1, 1)->Level(), 1);
    // One storey to begin with plus the one FLOOR build of rank 1, not the number of floors that
    // the rooms take up.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 0), 2);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0), 3);
}

}  // namespace

// The achievements: their store, the rules over the counters the rest of the game writes,
// the records kept in step with the list, the per-frame evaluation and the claim.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/inventory_assets.h"
#include "game/progression/achievement_list.h"
#include "game/progression/achievement_rules.h"
#include "game/progression/achievement_save_data.h"

namespace {

using AKind = AchievementList::ACHIEVEMENT_KIND;
using PKind = AchievementList::PRESENT_KIND;
using achievement_rules::ClaimResult;
using achievement_rules::Counters;

// The probe for what reached the disk: a file that does not exist reads as an empty string, so a
// comparison with "" proves that nothing was saved, while the store in memory may already hold
// changes.
std::string achievementFile() {
    return bk::Files::readText(bk::Files::dataDir() + "/AchievementSaveData.json").value_or("");
}

// Builds a list entry whose present is 100 coins. `num` is the threshold for the counter kinds;
// for DUNGEON entries the tests pass 0 and let the name in `dungeon` decide. The item pointer is
// left alone, as a coin present needs none.
AchievementList::AchievementData achievement(AKind kind, int num, const std::string& dungeon = "") {
    AchievementList::AchievementData a;
    a._achieveKind = kind;
    a._achieveNum = num;
    a._achieveDetailKind = dungeon;
    a._presentKind = PKind::COIN;
    a._presentNum = 100;
    return a;
}

TEST(AchievementStore, WritesTheExactFileAndCreatesEachRecordOnce) {
    bk::testkit::TestWorld world;
    AchievementSaveData& store = AchievementSaveData::Instance();
    // Clear and GetPresent are setter and getter in one: with an argument they write the flag,
    // without one they read it. createAchievement returns the record, so the flag can be set in
    // the same expression.
    store.createAchievement(0)->Clear(true);
    store.createAchievement(1);
    // Record 0 was marked cleared above, so a replaced record would read false here, and an
    // appended one would raise the count below to 3.
    EXPECT_TRUE(store.createAchievement(0)->Clear());  // the existing record, not a new one
    EXPECT_EQ(store.getAchievementCount(), 2);
    ASSERT_TRUE(store.Save());
    // The whole text is compared, so key order, spacing and the form of the booleans are all fixed
    // by this check.
    EXPECT_EQ(achievementFile(),
              R"({"_achieveList":[{"_index":0,"_clear":true,"_getPresent":false},)"
              R"({"_index":1,"_clear":false,"_getPresent":false}]})");
    // The capture has to run before the failing lookup, or the message it logs would not be found.
    bk::Log::startCapture();
    EXPECT_EQ(store.getAchievementData(5), nullptr);
    EXPECT_TRUE(bk::Log::contains("Achievementの同じIndexがない!"));
    bk::Log::stopCapture();

    // One record takes all the refused inputs in turn. Each of the first three lacks one of the
    // three keys; the fourth has them all but gives `_clear` as the string "true" instead of a
    // boolean. All four are well-formed JSON, so the refusal comes from readJson and not from the
    // parser.
    AchievementSaveData::AchievementData r;
    for (const char* bad :
         {R"({"_clear":true,"_getPresent":false})", R"({"_index":0,"_getPresent":false})",
          R"({"_index":0,"_clear":true})", R"({"_index":0,"_clear":"true","_getPresent":false})"}) {
        EXPECT_FALSE(r.readJson(*bk::parseJson(bad))) << bad;
    }
}

// isAchieved works on the entry and the Counters passed to it, so this test sets plain values and
// needs neither a world nor preferences.
TEST(AchievementRules, EachKindComparesItsCounterWithTheThreshold) {
    Counters c;
    c.rank = 10;
    c.enemies = 49;
    c.coins = 999;
    c.compositions = 30;
    // Slot i belongs to dungeon i + 1, so the first and the third are reached. The 2 shows that a
    // goal reached more than once still counts, not just a value of exactly 1.
    c.goals = {1, 0, 2, 0};
    struct Case {
        AchievementList::AchievementData entry;
        bool met;
    };
    // Thresholds are inclusive: rank 10 meets 10 and 30 compositions meet 30, while 49 enemies
    // miss 50. The last row casts a number outside the listed kinds; it must be refused even
    // though its threshold of 0 would be met by any of these counters.
    const Case cases[] = {
        {achievement(AKind::RANK, 10), true},
        {achievement(AKind::RANK, 20), false},
        {achievement(AKind::ENEMY_NUM, 50), false},
        {achievement(AKind::ENEMY_NUM, 10), true},
        {achievement(AKind::COIN, 1000), false},  // 999 coins are not 1000
        {achievement(AKind::COIN, 999), true},
        {achievement(AKind::COMPOSITION, 30), true},
        {achievement(AKind::COMPOSITION, 50), false},
        {achievement(AKind::DUNGEON, 0, "Nuts"), true},
        {achievement(AKind::DUNGEON, 0, "Marga"), false},
        {achievement(AKind::DUNGEON, 0, "Gararia"), true},
        {achievement(AKind::DUNGEON, 0, "Abra"), false},
        {achievement(AKind::DUNGEON, 0, "nuts"), false},  // only the four exact names
        {achievement(AKind::DUNGEON, 0, ""), false},
        {achievement(static_cast<AKind>(7), 0), false},
    };
    // All rows share one expectation, so the kind, threshold and dungeon name are printed to tell
    // which row failed.
    for (const Case& k : cases) {
        EXPECT_EQ(achievement_rules::isAchieved(k.entry, c), k.met)
            << static_cast<int>(k.entry._achieveKind) << " " << k.entry._achieveNum << " "
            << k.entry._achieveDetailKind;
    }
}

TEST(AchievementRules, TheCountersAreThePreferencesTheGameWrites) {
    bk::testkit::TestWorld world;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 7);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM, 12);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 1000);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 3);
    // The number in the key counts from 1 and the array from 0, so this lands in goals[2]. The
    // other three goals are never written and are expected to read as 0.
    bk::Prefs::setInt("Dungeon3ReachedGoal", 1);  // "Gararia", the third dungeon
    const Counters c = Counters::fromPrefs();
    EXPECT_EQ(c.rank, 7);
    EXPECT_EQ(c.enemies, 12);
    EXPECT_EQ(c.coins, 1000);
    EXPECT_EQ(c.compositions, 3);
    EXPECT_EQ(c.goals, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_TRUE(achievement_rules::isAchieved(achievement(AKind::DUNGEON, 0, "Gararia"), c));
    EXPECT_TRUE(achievement_rules::isAchieved(achievement(AKind::COIN, 1000), c));
    EXPECT_EQ(achievement_rules::dungeonGoalKey(4), "Dungeon4ReachedGoal");
    // Numbers start at 1, which leaves 0 free to mean a name that is no dungeon.
    EXPECT_EQ(achievement_rules::dungeonNumber("Abra"), 4);
    EXPECT_EQ(achievement_rules::dungeonNumber("Mansion"), 0);
}

TEST(AchievementRecords, EveryStartGivesEachListEntryItsRecordOnce) {
    bk::testkit::TestWorld world;
    AchievementList list;
    list._achievementList = {achievement(AKind::RANK, 5), achievement(AKind::COIN, 1000)};
    auto* g = bk::GameObject::create("AchievementSaveCreator");
    // The object stays inactive until its list is assigned, so the component cannot start without
    // one.
    g->setActive(false);
    auto* creator = g->addComponent<AchievementSaveCreator>();
    creator->_achievementList = &list;
    g->setActive(true);
    world.step();  // start
    EXPECT_EQ(achievementFile(),
              R"({"_achieveList":[{"_index":0,"_clear":false,"_getPresent":false},)"
              R"({"_index":1,"_clear":false,"_getPresent":false}]})");
    // The flag is set once the records exist. The last part of this test puts it back to 0 to
    // imitate a first start again.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT), 1);

    // A later start with one achievement more: its record is added, the others kept as saved.
    AchievementSaveData::Instance().getAchievementData(0)->Clear(true);
    // resetClass drops the store in memory, and the next Instance() has to read the file. Without
    // this save the cleared flag of record 0 would be lost and the check on it below would fail.
    AchievementSaveData::Instance().Save();
    AchievementSaveData::resetClass();
    list._achievementList.push_back(achievement(AKind::ENEMY_NUM, 10));
    // Called directly because the component has already started. The flag is 1 by now, so the
    // third record also shows that a set flag does not stop missing records from being added.
    creator->createAchievementSaves();
    AchievementSaveData& store = AchievementSaveData::Instance();
    ASSERT_EQ(store.getAchievementCount(), 3);
    EXPECT_TRUE(store.getAchievementData(0)->Clear());
    EXPECT_FALSE(store.getAchievementData(2)->Clear());
    // The return value is the number of records added: the list and the store both have 3 entries,
    // so a further call adds none.
    EXPECT_EQ(achievement_rules::createMissingRecords(list, store), 0);

    // An empty list (its content did not load) touches nothing, not even on a first start.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 0);
    // Taken before the call so that the comparison catches any write, even one that would only
    // save the three records again.
    const std::string before = achievementFile();
    AchievementList empty;
    creator->_achievementList = &empty;
    creator->createAchievementSaves();
    EXPECT_EQ(achievementFile(), before);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT), 0);
}

TEST(AchievementRecords, AClearFoundThisFrameLightsTheBadgesFromTheNextFrame) {
    bk::testkit::TestWorld world;
    AchievementList list;
    // With rank 4 and 1000 coins set below, entry 0 stays one short of its 5 while entry 1 just
    // meets its threshold, so a single step shows both outcomes.
    list._achievementList = {achievement(AKind::RANK, 5), achievement(AKind::COIN, 1000)};
    AchievementSaveData& store = AchievementSaveData::Instance();
    achievement_rules::createMissingRecords(list, store);
    auto* g = bk::GameObject::create("AchievementClearUpdator");
    auto* updator = g->addComponent<AchievementClearUpdator>();
    updator->_achieveList = &list;
    auto* badge = bk::GameObject::create("AttentionLabel");
    updator->_attentionLabelList = {badge};
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 4);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 1000);

    world.step();
    EXPECT_TRUE(store.getAchievementData(1)->Clear());
    EXPECT_FALSE(store.getAchievementData(0)->Clear());
    EXPECT_FALSE(badge->activeSelf());
    // The badge follows the flags as they stood before this frame's evaluation: the first step
    // sets the clear, and only this second one sees it.
    world.step();
    EXPECT_TRUE(badge->activeSelf());
    // In memory only: the file waits for the next claim.
    EXPECT_EQ(achievementFile(), "");

    // Coins spent: the clear stays; a claimed present puts the badge out.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 10);
    // Sets the flag by hand instead of going through a claim, so no coins are paid and nothing is
    // saved. It is set before the step, so the badge goes out within that same step.
    store.getAchievementData(1)->GetPresent(true);
    world.step();
    EXPECT_TRUE(store.getAchievementData(1)->Clear());
    EXPECT_FALSE(badge->activeSelf());
}

TEST(AchievementWindow, WaitingPresentsComeFirstEachPassInListOrder) {
    bk::testkit::TestWorld world;
    AchievementList list;
    // Five identical entries: the order can only come from the records' flags and the position in
    // the list.
    list._achievementList.assign(5, achievement(AKind::RANK, 1));
    AchievementSaveData& store = AchievementSaveData::Instance();
    achievement_rules::createMissingRecords(list, store);
    store.getAchievementData(1)->Clear(true);  // taken
    store.getAchievementData(1)->GetPresent(true);
    store.getAchievementData(3)->Clear(true);  // waiting
    store.getAchievementData(4)->Clear(true);  // waiting
    // The first pass takes cleared records whose present is not yet taken, 3 and 4. The second
    // takes the rest, 0, 1 and 2, so a taken present keeps its place among the uncleared ones and
    // is not moved to the end.
    EXPECT_EQ(achievement_rules::windowOrder(list, store), (std::vector<int>{3, 4, 0, 1, 2}));
    EXPECT_EQ(achievement_rules::presentName(list._achievementList[0]), "100G");
}

// Gives each claim test a player with 100 coins, the bag handlers and an empty list. Members are
// built in the order they are declared, so the world exists before the assets are fetched and
// before the constructor creates its objects.
class ClaimTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    InventoryAssets& assets = InventoryAssets::Instance();
    AchievementList list;
    PlayerStats* keeper = nullptr;
    BagHandler* bags = nullptr;

    ClaimTest() {
        auto* g = bk::GameObject::create("Bags");
        g->addComponent<EquipmentBagHandler>();
        g->addComponent<MultipleBagHandler>();
        bags = g->addComponent<BagHandler>();
        bags->_bagList = assets.bags();
        keeper = bk::GameObject::create("PlayerStats")->addComponent<PlayerStats>();
        // Adds the difference rather than a fixed sum, so the balance is 100 whatever the keeper
        // started with: from 30 it adds 70.
        keeper->addCoin(100 - keeper->getHasCoin());
    }

    // A cleared achievement at position `index` with that present.
    void present(int index, PKind kind, int num, const char* item = nullptr) {
        // Grows the list just far enough to hold the index and never shrinks it, so earlier
        // presents survive. The index must not be negative, as the cast would turn it into a huge
        // size.
        if (list._achievementList.size() <= static_cast<size_t>(index)) {
            list._achievementList.resize(static_cast<size_t>(index) + 1);
        }
        auto& a = list._achievementList[static_cast<size_t>(index)];
        a._presentKind = kind;
        a._presentNum = num;
        // Without an item name the pointer stays null, which is how the tests imitate an item that
        // could not be resolved.
        a._presentObj = item != nullptr ? assets.findTemplate(item) : nullptr;
        AchievementSaveData::Instance().createAchievement(index)->Clear(true);
    }
    achievement_rules::Claim claim(int index) {
        return achievement_rules::claimPresent(list, index, AchievementSaveData::Instance(), keeper,
                                               bags);
    }
};

TEST_F(ClaimTest, ACoinPresentIsPaidOnceAndTheClaimIsSaved) {
    present(0, PKind::COIN, 500);
    const auto first = claim(0);
    EXPECT_EQ(first.result, ClaimResult::Paid);
    EXPECT_EQ(first.noticeText, "500G");
    // The 100 coins of the fixture plus the 500 of the present.
    EXPECT_EQ(keeper->getHasCoin(), 600);
    EXPECT_EQ(achievementFile(),
              R"({"_achieveList":[{"_index":0,"_clear":true,"_getPresent":true}]})");
    // The record is still cleared, but its present is marked as taken, and that alone refuses the
    // second claim.
    EXPECT_EQ(claim(0).result, ClaimResult::NotClaimable);
    EXPECT_EQ(keeper->getHasCoin(), 600);

    // Not cleared, or no such achievement: nothing.
    list._achievementList.resize(2);
    // Entry 1 now exists in both the list and the store, so its refusal comes from the missing
    // clear. Index 9 is in neither.
    AchievementSaveData::Instance().createAchievement(1);
    EXPECT_EQ(claim(1).result, ClaimResult::NotClaimable);
    EXPECT_EQ(claim(9).result, ClaimResult::NotClaimable);
    EXPECT_EQ(keeper->getHasCoin(), 600);
}

TEST_F(ClaimTest, AnItemPresentGoesToTheBagOfItsKind) {
    present(0, PKind::WEAPON, 1, "W08_TetsuNoTsurugi");
    present(1, PKind::MATERIAL, 5, "M02_Iron");
    ASSERT_EQ(claim(0).result, ClaimResult::Paid);
    const auto iron = claim(1);
    ASSERT_EQ(iron.result, ClaimResult::Paid);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(assets._weaponBag.getBag().size(), 1u);
    EXPECT_EQ(assets._weaponBag.getBag()[0].ItemObject()->name(), "W08_TetsuNoTsurugi");
    EXPECT_EQ(bags->getBagItemNum(assets.findTemplate("M02_Iron"), ConstData::ITEM_KIND::MATERIAL),
              5);
    // An item present is announced by the item's name, where a coin present gives the amount, as
    // in "500G".
    EXPECT_EQ(iron.noticeText, itemNameOf(assets.findTemplate("M02_Iron")));
    EXPECT_EQ(keeper->getHasCoin(), 100);
}

TEST_F(ClaimTest, APresentThatDoesNotFitIsNotGivenAndStaysClaimable) {
    bk::GameObject* potion = assets.findTemplate("T00_HealBottle");
    // 97 held and 3 offered make 100, which does not fit. The count must stay at 97: a present is
    // given whole or not at all, never topped up to the limit.
    bags->addItem(potion, ConstData::ITEM_KIND::TOOL, 97);
    present(0, PKind::TOOL, 3, "T00_HealBottle");
    // Adding the present changes only the store in memory, so an equal text afterwards shows that
    // a refused claim does not save.
    const std::string before = achievementFile();
    EXPECT_EQ(claim(0).result, ClaimResult::BagFull);
    EXPECT_EQ(bags->getBagItemNum(potion, ConstData::ITEM_KIND::TOOL), 97);
    EXPECT_FALSE(AchievementSaveData::Instance().getAchievementData(0)->GetPresent());
    EXPECT_EQ(achievementFile(), before);

    // Room made: the same claim now pays.
    bags->removeItem(potion, ConstData::ITEM_KIND::TOOL, 10, -1);
    EXPECT_EQ(claim(0).result, ClaimResult::Paid);
    // 97 less the 10 removed is 87, and the 3 of the present make 90.
    EXPECT_EQ(bags->getBagItemNum(potion, ConstData::ITEM_KIND::TOOL), 90);

    // A full weapon bag refuses a weapon present the same way.
    for (int i = 0; i < EquipmentBagList::MAX_EQUIPMENT_NUM; ++i) {
        // Fills the bag's own list directly instead of through the handler, up to the limit of 99
        // entries that the last check counts again.
        assets._weaponBag.getBag().emplace_back(assets.findTemplate("W01_TogeTogeNoBo"), 0, 20);
    }
    present(1, PKind::WEAPON, 1, "W08_TetsuNoTsurugi");
    EXPECT_EQ(claim(1).result, ClaimResult::BagFull);
    EXPECT_EQ(assets._weaponBag.getBag().size(), 99u);
}

TEST_F(ClaimTest, APresentThatCannotBeGivenStaysClaimable) {
    present(0, PKind::ARMOR, 1);  // the item did not resolve
    EXPECT_EQ(claim(0).result, ClaimResult::NoPresent);
    present(1, PKind::COIN, 50);
    // Claims without a keeper, so there is nobody to pay the coins to. The result has to be
    // NoPresent, with the record left untouched.
    EXPECT_EQ(
        achievement_rules::claimPresent(list, 1, AchievementSaveData::Instance(), nullptr, bags)
            .result,
        ClaimResult::NoPresent);
    EXPECT_FALSE(AchievementSaveData::Instance().getAchievementData(0)->GetPresent());
    EXPECT_FALSE(AchievementSaveData::Instance().getAchievementData(1)->GetPresent());
    // The same entry pays as soon as a keeper is passed, so the failed attempt left nothing
    // behind.
    EXPECT_EQ(claim(1).result, ClaimResult::Paid);
}

}  // namespace

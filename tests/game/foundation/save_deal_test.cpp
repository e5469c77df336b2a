// A deal: several stores and the preferences in one commit.

#include "game/foundation/save_deal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/base_save_data.h"

namespace {
// A record with a single number, written and read under the same key, which keeps the saved files
// short enough to compare as whole strings.
struct CountRecord {
    int _n = 0;
    void writeJson(bk::Json& j) const { bk::writeField(j, "_n", _n); }
    bool readJson(const bk::Json& j) { return bk::readRequired(j, "_n", _n); }
};
}  // namespace

// A store for these tests alone. FILE_NAME gives the file in the data directory, LIST_KEY the key
// its records are written under, and records() hands the base class the vector to save or load.
class DealItemsForTest : public SaveDataStore<DealItemsForTest, CountRecord> {
  public:
    static constexpr const char* FILE_NAME = "DealItemsForTest";
    static constexpr const char* LIST_KEY = "_items";
    std::vector<CountRecord> _items;
    std::vector<CountRecord>& records() { return _items; }
};

class DealRoomsForTest : public SaveDataStore<DealRoomsForTest, CountRecord> {
  public:
    static constexpr const char* FILE_NAME = "DealRoomsForTest";
    static constexpr const char* LIST_KEY = "_rooms";
    std::vector<CountRecord> _rooms;
    std::vector<CountRecord>& records() { return _rooms; }
};

namespace {

// A file that can't be read gives "(none)", so a check can tell a store not yet written from one
// written with an empty list.
std::string fileOf(const char* name) {
    return bk::Files::readText(bk::Files::dataDir() + "/" + name + ".json").value_or("(none)");
}

TEST(SaveDeal, StoresAndPreferencesOfOneDealReachTheDiskInOneCommitAtItsEnd) {
    bk::testkit::TestWorld world;
    const int before = bk::Commit::commitCount();
    {
        SaveDeal deal("build");
        bk::Prefs::setInt("coins", 70);
        DealItemsForTest::Instance()._items.push_back({3});
        EXPECT_TRUE(DealItemsForTest::Instance().Save());
        {
            SaveDeal inner("mission");  // a nested deal joins the outer one
            DealRoomsForTest::Instance()._rooms.push_back({1});
            DealRoomsForTest::Instance().Save();
            // The inner commit reports success although nothing is on disk yet; the checks below
            // find the outer deal still active and both files absent.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(SaveDeal::active());
        EXPECT_EQ(fileOf("DealItemsForTest"), "(none)");
        EXPECT_EQ(fileOf("DealRoomsForTest"), "(none)");
        EXPECT_FALSE(bk::Files::exists(bk::Prefs::path()));
    }
    EXPECT_FALSE(SaveDeal::active());
    // Two stores and the preferences cost one commit, made when the outer deal goes out of scope.
    EXPECT_EQ(bk::Commit::commitCount(), before + 1);
    EXPECT_EQ(fileOf("DealItemsForTest"), R"({"_items":[{"_n":3}]})");
    EXPECT_EQ(fileOf("DealRoomsForTest"), R"({"_rooms":[{"_n":1}]})");
    EXPECT_FALSE(bk::Prefs::dirty());

    // Outside a deal one store's Save commits it with the changed preferences.
    bk::Prefs::setInt("coins", 60);
    DealItemsForTest::Instance()._items.push_back({4});
    ASSERT_TRUE(DealItemsForTest::Instance().Save());
    EXPECT_EQ(bk::Commit::commitCount(), before + 2);
    EXPECT_FALSE(bk::Prefs::dirty());
    // Memory is dropped and the data directory set again, so the 60 coins and two items checked
    // next must come from the disk.
    bk::Engine::reset();
    bk::Prefs::reset();
    bk::Files::setDataDir(world.dataDir());
    EXPECT_EQ(bk::Prefs::getInt("coins"), 60);
    EXPECT_EQ(DealItemsForTest::Instance()._items.size(), 2u);
}

TEST(SaveDeal, ADealThatChangesOnlyPreferencesIsOnDiskAtItsEnd) {
    bk::testkit::TestWorld world;
    {
        SaveDeal deal("equip");
        bk::Prefs::setInt("EquipWeaponInventoryNum", 2);
    }
    // No store was saved here, so the end of the deal alone has to write the changed preference.
    EXPECT_FALSE(bk::Prefs::dirty());
    EXPECT_NE(bk::Files::readText(bk::Prefs::path())->find("\"EquipWeaponInventoryNum\": 2"),
              std::string::npos);
}

}  // namespace

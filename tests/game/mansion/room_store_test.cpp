// The room store's file form and lookups, and the room content's check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/mansion/room_catalogue.h"
#include "game/mansion/room_save_data.h"
#include "tests/source_dir.h"

namespace {

using Kind = ConstData::ROOM_KIND;

// Gives an empty string when there is no file.
std::string roomFile() {
    return bk::Files::readText(bk::Files::dataDir() + "/RoomSaveData.json").value_or("");
}

// A new process on the same data folder.
void forget() {
    // Drops the single instance, so the next Instance() call loads from the file again. A
    // reference or record pointer taken before this must not be used afterwards.
    RoomSaveData::resetClass();
}

TEST(RoomStore, WritesTheRecordsInTheirFieldOrderAndReadsThemBack) {
    bk::testkit::TestWorld world;
    // Set before the first Instance() call: loading drops records on floors the building does not
    // have, and floor 2 is needed here.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 2);
    RoomSaveData& store = RoomSaveData::Instance();
    // The arguments are floor, slot, level, kind and due time. The first three are plain ints, so
    // a swap would compile; the JSON below would show it.
    store.createRoomData(1, 1, 2, Kind::WEAPON, 0);
    store.createRoomData(2, 1, 1, Kind::NORMAL_HOUSE, 1'800'000'180);
    store.createRoomData(1, 4, 1, Kind::CELEB_HOUSE, 1'800'000'480);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(roomFile(),
              R"({"_roomList":[{"_floor":1,"_number":1,"_level":2,"_kind":1,"_updateTime":0},)"
              R"({"_floor":2,"_number":1,"_level":1,"_kind":0,"_updateTime":1800000180},)"
              R"({"_floor":1,"_number":4,"_level":1,"_kind":8,"_updateTime":1800000480}]})");

    forget();
    RoomSaveData& again = RoomSaveData::Instance();
    ASSERT_EQ(again.getRoomCount(), 3);
    // Same slot on two floors: two records, told apart by floor; a floor lists in store order.
    ASSERT_NE(again.searchRoomData(2, 1), nullptr);
    EXPECT_EQ(again.searchRoomData(2, 1)->Kind(), Kind::NORMAL_HOUSE);
    EXPECT_EQ(again.searchRoomData(1, 1)->Level(), 2);
    // No record there gives null, and a floor without rooms gives an empty list, not an error.
    EXPECT_EQ(again.searchRoomData(3, 1), nullptr);
    const auto first = again.getRoomDatas(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Number(), 1);
    EXPECT_EQ(first[1]->Number(), 4);
    EXPECT_TRUE(again.getRoomDatas(5).empty());

    // Callers change the store's own records, then save once.
    again.searchRoomData(1, 1)->Level(3);
    ASSERT_TRUE(again.Save());
    forget();
    EXPECT_EQ(RoomSaveData::Instance().searchRoomData(1, 1)->Level(), 3);
}

TEST(RoomStore, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    bk::testkit::TestWorld world;
    const std::string path = bk::Files::dataDir() + "/RoomSaveData.json";
    // JSON cut off in the middle of a record, as a broken write would leave it.
    ASSERT_TRUE(bk::Files::writeAtomic(path, "{\"_roomList\":[{\"_floor\":1,"));
    EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    bool aside = false;
    // Only the start of the kept file's name is fixed, so the folder is searched for the prefix.
    for (const auto& e : std::filesystem::directory_iterator(bk::Files::dataDir())) {
        aside = aside || e.path().filename().string().find("RoomSaveData.json.corrupt") == 0;
    }
    EXPECT_TRUE(aside);
}

TEST(RoomContent, TheShippedRoomsAreSoundAndGiveEveryKindItsLevels) {
    bk::testkit::TestWorld world;
    const std::string dir = sourceDir() + "/content";
    // The check returns a list of problems, and an empty list means sound content.
    EXPECT_TRUE(checkRoomContent(dir).empty());
    RoomCatalogue catalogue;
    std::vector<std::string> problems;
    ASSERT_TRUE(catalogue.load(dir, problems));
    for (Kind k : {Kind::WEAPON, Kind::ARMOR, Kind::TOOL, Kind::COMPOSITION}) {
        ASSERT_NE(catalogue.kind(k), nullptr);
        // The store test for a level 7 tool shop expects it to be cut to 5, so these kinds must
        // reach at least that level.
        EXPECT_GE(catalogue.kind(k)->maxLevel(), 5);
    }
    for (Kind k : {Kind::NORMAL_HOUSE, Kind::BIG_HOUSE, Kind::CELEB_HOUSE}) {
        const RoomKindInfo* info = catalogue.kind(k);
        ASSERT_NE(info, nullptr);
        EXPECT_GE(info->maxLevel(), 3);
        for (const RoomLevelInfo& l : info->_levels) {
            // A house needs both: without a rent it pays nothing, and without an interval it would
            // be due again at once.
            EXPECT_GT(l._rent, 0);
            EXPECT_GT(l._updateTimeSpace, 0);
        }
        // Rent grows with the level.
        EXPECT_LT(info->level(1)->_rent, info->level(info->maxLevel())->_rent);
    }
}

TEST(RoomContent, TheCheckNamesEachFault) {
    bk::testkit::TestWorld world;
    const std::string dir = world.dataDir() + "/content";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the check reads the file. The entries hold several faults each, because the check must
    // report them all and not stop at the first.
    std::ofstream(dir + "/rooms.json") << R"({"_roomKinds": [
      {"_kind": "NORMAL_HOUSE", "_languageNameTag": "MASION_NORMALHOUSE_HOUSE_NAME",
       "_houseName": "a", "_width": 1, "_levels": [
        {"_level": 1, "_rent": 10, "_levelUp": {"_money": 5, "_materialList": [
          {"_material": "W01_TogeTogeNoBo", "_needNum": 1}]}},
        {"_level": 3, "_rent": 20, "_updateTimeSpace": 60}]},
      {"_kind": "WEAPON", "_languageNameTag": "NO_SUCH_NAME", "_houseName": "b", "_width": 4,
       "_levels": [{"_level": 1, "_rent": 5, "_levelUp": {"_money": 1, "_materialList": []}}]},
      {"_kind": "WEAPON", "_languageNameTag": "MASION_WEAPON_HOUSE_NAME", "_houseName": "c",
       "_width": 2, "_levels": [{"_level": 1}]},
      {"_kind": "CASTLE", "_languageNameTag": "X", "_houseName": "d", "_width": 1, "_levels": []}
    ], "_extra": 1})";
    const auto problems = checkRoomContent(dir);
    // Looks for a part of a message, so neither the order of the problems nor the rest of their
    // wording matters.
    auto has = [&problems](const std::string& part) {
        for (const auto& p : problems) {
            if (p.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has("unknown field _extra"));
    // Indexes in the messages count from 0, while levels count from 1: the second level entry must
    // be 2, but the file gives 3.
    EXPECT_TRUE(has("_roomKinds[0]._levels[0]: missing _updateTimeSpace"));
    EXPECT_TRUE(has("W01_TogeTogeNoBo is not a material"));
    EXPECT_TRUE(has("_roomKinds[0]._levels[1]: _level must be 2"));
    EXPECT_TRUE(has("_roomKinds[1]: _width is 4, outside 1..3"));
    EXPECT_TRUE(has("_roomKinds[1]._levels[0]: only houses earn rent"));
    // This kind has a single level, so that is also its top one, and a _levelUp there is a fault.
    EXPECT_TRUE(has("_roomKinds[1]._levels[0]: the top level has nothing to rise to"));
    // The second WEAPON entry is the one reported, not the first.
    EXPECT_TRUE(has("_roomKinds[2]: the kind is given twice"));
    EXPECT_TRUE(has("_kind has no value CASTLE"));
    // A kind left out of the file altogether is a fault too.
    EXPECT_TRUE(has("has no SMITH"));
    EXPECT_TRUE(has("lacks the room name NO_SUCH_NAME"));
}

}  // namespace

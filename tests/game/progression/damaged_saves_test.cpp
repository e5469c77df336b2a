// Damaged save files, one table per kind of damage and one row per store: nesting 100,000 deep
// in the first, a middle and the last field of a record; 100,000 records; contradictory records;
// numbers out of range at both ends. Every start keeps the bad file aside or logs the repair and
// saves the store back, and the start after it is clean: nothing more to repair or keep aside.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/foundation/save_data_assistant.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/tool_item_save_data.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/achievement_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/mission_save_data.h"

namespace {

struct StoreRow {
    const char* name;  // the file name without ".json"
    const char* key;   // the list key
    // A sound record, as the store writes it, and its fields in order.
    std::string record;
    std::vector<std::string> fields;
    // A new process's first use of the store: the number of records it holds.
    std::function<int()> load;
};

template <class Store>
std::function<int()> loaderOf() {
    return [] {
        Store::resetClass();
        return static_cast<int>(Store::Instance().records().size());
    };
}

std::vector<StoreRow> stores() {
    return {
        {"EquipmentSaveData",
         "_equipmentList",
         R"({"_index":0,"_durable":20,"_kind":0})",
         {"_index", "_durable", "_kind"},
         loaderOf<EquipmentSaveData>()},
        {"ToolItemSaveData",
         "_toolList",
         R"({"_index":3,"_num":5,"_kind":0})",
         {"_index", "_num", "_kind"},
         loaderOf<ToolItemSaveData>()},
        {"RoomSaveData",
         "_roomList",
         R"({"_floor":1,"_number":1,"_level":2,"_kind":1,"_updateTime":0})",
         {"_floor", "_number", "_level", "_kind", "_updateTime"},
         loaderOf<RoomSaveData>()},
        {"BuildSaveData",
         "_buildList",
         R"({"_rank":1,"_index":0,"_build":true})",
         {"_rank", "_index", "_build"},
         loaderOf<BuildSaveData>()},
        {"MissionSaveData",
         "_missionList",
         R"({"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,"_tempClear":false})",
         {"_rank", "_index", "_maxNum", "_num", "_clear", "_tempClear"},
         loaderOf<MissionSaveData>()},
        {"AchievementSaveData",
         "_achieveList",
         R"({"_index":0,"_clear":true,"_getPresent":false})",
         {"_index", "_clear", "_getPresent"},
         loaderOf<AchievementSaveData>()},
    };
}

std::string listOf(const std::string& key, const std::string& records) {
    return "{\"" + key + "\":[" + records + "]}";
}

std::string pathOf(const StoreRow& s) {
    return bk::Files::dataDir() + "/" + s.name + ".json";
}

// The record with `field` replaced by arrays nested `depth` deep.
std::string nested(const StoreRow& s, const std::string& field, int depth) {
    std::string r = "{";
    for (const std::string& f : s.fields) {
        r += (r.size() > 1 ? "," : "") + ("\"" + f + "\":");
        r += f == field ? std::string(static_cast<size_t>(depth), '[') +
                              std::string(static_cast<size_t>(depth), ']')
                        : std::string("1");
    }
    return r + "}";
}

// A new process on the same data folder, with a fresh log.
void restart(const std::string& dir) {
    bk::Engine::reset();
    bk::Prefs::reset();
    bk::Files::setDataDir(dir);
    bk::Log::clearCaptured();
}

// The start after a repair: the store loads as it was left, with nothing to say about it.
void expectCleanStart(const StoreRow& s, const std::string& dir, int records) {
    restart(dir);
    EXPECT_EQ(s.load(), records) << s.name;
    EXPECT_FALSE(bk::Log::contains(std::string(s.name) + ": ")) << s.name;
}

TEST(DamagedSaves, ARecordNested100000DeepIsAParseErrorAndThePreviousGenerationLoads) {
    for (const StoreRow& s : stores()) {
        const std::vector<std::string> where = {s.fields.front(), s.fields[s.fields.size() / 2],
                                                s.fields.back()};
        for (const std::string& field : where) {
            bk::testkit::TestWorld world;
            const std::string previous = listOf(s.key, s.record);
            ASSERT_TRUE(bk::Files::writeAtomic(pathOf(s) + ".prev", previous));
            ASSERT_TRUE(bk::Files::writeAtomic(
                pathOf(s), listOf(s.key, s.record + "," + nested(s, field, 100'000))));
            EXPECT_EQ(s.load(), 1) << s.name << " " << field;
            EXPECT_TRUE(bk::Log::contains(std::string(s.name) +
                                          ": the save file is not a save of this store; kept "
                                          "aside as"))
                << s.name << " " << field;
            EXPECT_TRUE(bk::Files::exists(pathOf(s) + ".corrupt")) << s.name << " " << field;
            EXPECT_EQ(bk::Files::readText(pathOf(s)).value_or(""), previous) << s.name;
            expectCleanStart(s, world.dataDir(), 1);
        }
    }
}

TEST(DamagedSaves, NestingUpToTheBoundStillReadsAndOneLevelMoreDoesNot) {
    const std::string within =
        std::string(bk::kMaxJsonDepth, '[') + std::string(bk::kMaxJsonDepth, ']');
    EXPECT_TRUE(bk::parseJson(within).has_value());
    EXPECT_FALSE(bk::parseJson("[" + within + "]").has_value());
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(bk::parseJson("[\"" + std::string(100'000, '[') + "\\\"\"]").has_value());
    // The preference file and the Java side's replies read through the same bound.
    EXPECT_FALSE(bk::Prefs::loadText(R"({"ints":{},"floats":{},"strings":{},"x":)" +
                                     std::string(100'000, '[') + std::string(100'000, ']') + "}"));
}

TEST(DamagedSaves, HundredThousandRecordsLoadWhatTheGameCanHoldAndTheFileIsSavedBack) {
    struct Row {
        const char* name;
        std::string record;  // repeated 100,000 times
        int kept;            // what loads of them
    };
    // Rooms: one slot holds one room. Builds, missions and achievements: one record per entry
    // of the content. The bags' pieces and stacks are the bag loader's to fit into the bags;
    // the store reads no more than 10,000 of them.
    const std::vector<Row> rows = {
        {"RoomSaveData", R"({"_floor":1,"_number":1,"_level":2,"_kind":1,"_updateTime":0})", 1},
        {"BuildSaveData", R"({"_rank":1,"_index":0,"_build":true})", 1},
        {"MissionSaveData",
         R"({"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,"_tempClear":false})", 1},
        {"AchievementSaveData", R"({"_index":0,"_clear":true,"_getPresent":false})", 1},
        {"EquipmentSaveData", R"({"_index":0,"_durable":20,"_kind":0})", 10'000},
        {"ToolItemSaveData", R"({"_index":3,"_num":5,"_kind":0})", 10'000},
    };
    for (const Row& row : rows) {
        for (const StoreRow& s : stores()) {
            if (row.name != std::string(s.name)) {
                continue;
            }
            bk::testkit::TestWorld world;
            std::string records = row.record;
            records.reserve(row.record.size() * 100'001);
            for (int i = 1; i < 100'000; ++i) {
                records += "," + row.record;
            }
            ASSERT_TRUE(bk::Files::writeAtomic(pathOf(s), listOf(s.key, records)));
            EXPECT_EQ(s.load(), row.kept) << s.name;
            // The first 10,000 are read, the rest let go in one line; of those read, a
            // screenful of log lines, then one for the rest; then the save that mends the file.
            EXPECT_TRUE(bk::Log::contains(std::string(s.name) +
                                          ": 90000 record(s) or field(s) past the first 10000 "
                                          "records of 64 fields are more than any store "
                                          "holds; dropped"))
                << s.name;
            const int repeats = 10'000 - row.kept;
            const int told = std::min(repeats, SaveRepairLog::kLinesTold);
            EXPECT_EQ(bk::Log::contains(std::string(s.name) + ": " +
                                        std::to_string(repeats - told) + " more record(s)"),
                      repeats > told)
                << s.name;
            EXPECT_EQ(bk::Log::countContaining(std::string(s.name) + ": "),
                      2 + told + (repeats > told ? 1 : 0))
                << s.name;
            std::string kept = row.record;
            for (int i = 1; i < row.kept; ++i) {
                kept += "," + row.record;
            }
            EXPECT_EQ(bk::Files::readText(pathOf(s)).value_or(""), listOf(s.key, kept)) << s.name;
            expectCleanStart(s, world.dataDir(), row.kept);
        }
    }
}

TEST(DamagedSaves, ARecordOfAHundredThousandFieldsIsLetGoAsItIsReadAndDropped) {
    // Every field of a record read into an insertion-ordered object is looked up among those
    // before it: a hundred thousand would take minutes. Past 64 the fields are let go unread.
    std::string fields;
    for (int i = 0; i < 100'000; ++i) {
        fields += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    }
    for (const StoreRow& s : stores()) {
        bk::testkit::TestWorld world;
        ASSERT_TRUE(
            bk::Files::writeAtomic(pathOf(s), listOf(s.key, s.record + ",{" + fields + "}")));
        EXPECT_EQ(s.load(), 1) << s.name;
        EXPECT_TRUE(bk::Log::contains(std::string(s.name) + ": 99936 record(s) or field(s)"))
            << s.name;
        EXPECT_TRUE(bk::Log::contains(std::string(s.name) + ": record 1 cannot be loaded"))
            << s.name;
        EXPECT_EQ(bk::Files::readText(pathOf(s)).value_or(""), listOf(s.key, s.record)) << s.name;
        expectCleanStart(s, world.dataDir(), 1);
    }
}

TEST(DamagedSaves, AFileLargerThanAnySaveIsNotReadAndIsKeptAside) {
    for (const StoreRow& s : stores()) {
        bk::testkit::TestWorld world;
        const std::string previous = listOf(s.key, s.record);
        ASSERT_TRUE(bk::Files::writeAtomic(pathOf(s) + ".prev", previous));
        std::string huge = listOf(s.key, s.record);
        huge.insert(huge.size() - 2, std::string(SaveDataAssistant::kMaxFileBytes, ' '));
        ASSERT_TRUE(bk::Files::writeAtomic(pathOf(s), huge));
        EXPECT_EQ(s.load(), 1) << s.name;
        EXPECT_TRUE(bk::Log::contains("is larger than any save")) << s.name;
        EXPECT_TRUE(bk::Files::exists(pathOf(s) + ".corrupt")) << s.name;
        EXPECT_EQ(bk::Files::readText(pathOf(s)).value_or(""), previous) << s.name;
        expectCleanStart(s, world.dataDir(), 1);
    }
}

TEST(DamagedSaves, ContradictoryRecordsAreResolvedFirstRecordOfASlotWinsAndSavedBack) {
    struct Case {
        const char* name;
        const char* key;
        std::string file;
        std::string repaired;  // the file after the first start
        const char* logged;    // the repair's log line
    };
    auto room = [](int floor, int number, int level, int kind) {
        return R"({"_floor":)" + std::to_string(floor) + R"(,"_number":)" + std::to_string(number) +
               R"(,"_level":)" + std::to_string(level) + R"(,"_kind":)" + std::to_string(kind) +
               R"(,"_updateTime":0})";
    };
    // A weapon shop (width 2) on floor 1, slots 1 and 2, in a building of two floors.
    const std::string shop = room(1, 1, 1, 1);
    const std::vector<Case> cases = {
        {"RoomSaveData", "_roomList", shop + "," + room(1, 2, 1, 0), shop,
         "the room of kind 0 on floor 1, slot 2: its slots hold an earlier record's room"},
        {"RoomSaveData", "_roomList", shop + "," + shop, shop,
         "the room of kind 1 on floor 1, slot 1: its slots hold an earlier record's room"},
        {"RoomSaveData", "_roomList", shop + "," + room(2, 0, 1, 0), shop,
         "the room of kind 0 on floor 2, slot 0: outside the building"},
        {"RoomSaveData", "_roomList", shop + "," + room(2, 7, 1, 0), shop,
         "the room of kind 0 on floor 2, slot 7: outside the building"},
        // A shop of width 2 on slot 6 reaches slot 7.
        {"RoomSaveData", "_roomList", shop + "," + room(2, 6, 1, 1), shop,
         "the room of kind 1 on floor 2, slot 6: outside the building"},
        {"RoomSaveData", "_roomList", room(0, 1, 1, 0) + "," + shop, shop,
         "the room of kind 0 on floor 0, slot 1: outside the building"},
        {"RoomSaveData", "_roomList", room(-1, 1, 1, 0) + "," + shop, shop,
         "the room of kind 0 on floor -1, slot 1: outside the building"},
        {"RoomSaveData", "_roomList", shop + "," + room(3, 1, 1, 0), shop,
         "the room of kind 0 on floor 3, slot 1: outside the building of 2 floor(s)"},
        {"BuildSaveData", "_buildList",
         R"({"_rank":1,"_index":0,"_build":true},{"_rank":999,"_index":0,"_build":true})",
         R"({"_rank":1,"_index":0,"_build":true})",
         "the record of rank 999, index 0: names no entry of the build catalogue"},
        {"BuildSaveData", "_buildList",
         R"({"_rank":1,"_index":-1,"_build":true},{"_rank":1,"_index":0,"_build":false})",
         R"({"_rank":1,"_index":0,"_build":false})",
         "the record of rank 1, index -1: names no entry of the build catalogue"},
        {"BuildSaveData", "_buildList",
         R"({"_rank":1,"_index":0,"_build":true},{"_rank":1,"_index":0,"_build":false})",
         R"({"_rank":1,"_index":0,"_build":true})",
         "the record of rank 1, index 0: repeats an earlier record of that entry"},
        {"MissionSaveData", "_missionList",
         R"({"_rank":1,"_index":0,"_maxNum":1,"_num":0,"_clear":false,"_tempClear":false},)"
         R"({"_rank":100,"_index":0,"_maxNum":1,"_num":0,"_clear":true,"_tempClear":false},)"
         R"({"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,"_tempClear":false})",
         R"({"_rank":1,"_index":0,"_maxNum":1,"_num":0,"_clear":false,"_tempClear":false})",
         "the record of rank 100, index 0: names no mission"},
        {"AchievementSaveData", "_achieveList",
         R"({"_index":-1,"_clear":true,"_getPresent":true},{"_index":0,"_clear":true,)"
         R"("_getPresent":false},{"_index":0,"_clear":true,"_getPresent":true})",
         R"({"_index":0,"_clear":true,"_getPresent":false})",
         "the record of index -1: names no achievement"},
    };
    for (const Case& c : cases) {
        for (const StoreRow& s : stores()) {
            if (c.name != std::string(s.name)) {
                continue;
            }
            bk::testkit::TestWorld world;
            bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 2);
            ASSERT_TRUE(bk::Files::writeAtomic(pathOf(s), listOf(c.key, c.file)));
            s.load();
            EXPECT_TRUE(bk::Log::contains(std::string(c.name) + ": " + c.logged)) << c.file;
            EXPECT_EQ(bk::Files::readText(pathOf(s)).value_or(""), listOf(c.key, c.repaired))
                << c.file;
            EXPECT_FALSE(bk::Files::exists(pathOf(s) + ".corrupt")) << c.file;
            expectCleanStart(s, world.dataDir(), 1);
        }
    }
}

TEST(DamagedSaves, NumbersOutOfRangeAreBroughtInAtBothEnds) {
    // The floor count: at least the first floor, at most what the catalogue builds (ten).
    struct Floors {
        int stored;
        int bounded;
    };
    for (const Floors& f : {Floors{-5, 1}, Floors{0, 1}, Floors{1, 1}, Floors{10, 10},
                            Floors{11, 10}, Floors{2147483647, 10}}) {
        bk::testkit::TestWorld world;
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, f.stored);
        EXPECT_EQ(mansion_floors::savedFloorCount(), f.bounded) << f.stored;
        EXPECT_EQ(bk::Log::contains("TovaniDatakeyIntMansionFloor holds"), f.stored != f.bounded)
            << f.stored;
        // Written back: the next reader sees it in range, with nothing more to say.
        bk::Log::clearCaptured();
        EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR), f.bounded);
        EXPECT_EQ(mansion_floors::savedFloorCount(), f.bounded);
        EXPECT_FALSE(bk::Log::contains("TovaniDatakeyIntMansionFloor holds"));
    }
    // A room's level: within 1 and its kind's top level (a weapon shop has five).
    struct Level {
        int stored;
        int bounded;
    };
    for (const Level& l :
         {Level{-2147483647, 1}, Level{0, 1}, Level{5, 5}, Level{6, 5}, Level{2147483647, 5}}) {
        bk::testkit::TestWorld world;
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
        const std::string file = R"({"_roomList":[{"_floor":1,"_number":1,"_level":)" +
                                 std::to_string(l.stored) + R"(,"_kind":1,"_updateTime":0}]})";
        ASSERT_TRUE(bk::Files::writeAtomic(bk::Files::dataDir() + "/RoomSaveData.json", file));
        RoomSaveData::resetClass();
        ASSERT_EQ(RoomSaveData::Instance().getRoomCount(), 1);
        EXPECT_EQ(RoomSaveData::Instance()._roomList[0].Level(), l.bounded) << l.stored;
        EXPECT_EQ(bk::Log::contains("RoomSaveData: the room of kind 1 on floor 1, slot 1: level"),
                  l.stored != l.bounded)
            << l.stored;
    }
}

}  // namespace

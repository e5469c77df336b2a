// The mansion's room store and the three progress stores at load, under the rule every store
// keeps: a damaged file is kept aside and its previous generation used; a record with a field
// missing or of the wrong type is dropped with a log line while the others load.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/achievement_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/mission_save_data.h"

namespace {

struct StoreCase {
    const char* name;      // the file name without ".json"
    std::string previous;  // the file's previous generation: one record
    std::string current;   // the file as the last commit left it: two records
    // Three records, the middle one with a field of the wrong type, and what loads of them.
    std::string mixed;
    std::string mixedLoaded;
    // The store as a new process loads it, written back as the store would save it.
    std::function<std::string()> load;
};

template <class Store>
std::function<std::string()> loaderOf() {
    return [] {
        Store::resetClass();
        Store& store = Store::Instance();
        store.saveJson();
        return store.getJSONText();
    };
}

const std::string kRoom1 = R"({"_floor":1,"_number":1,"_level":2,"_kind":1,"_updateTime":0})";
const std::string kRoom2 =
    R"({"_floor":1,"_number":4,"_level":1,"_kind":0,"_updateTime":1800000180})";
const std::string kBuild1 = R"({"_rank":1,"_index":0,"_build":true})";
const std::string kBuild2 = R"({"_rank":2,"_index":0,"_build":false})";
const std::string kMission1 =
    R"({"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,"_tempClear":false})";
const std::string kMission2 =
    R"({"_rank":1,"_index":1,"_maxNum":3,"_num":2,"_clear":false,"_tempClear":true})";
const std::string kAchievement1 = R"({"_index":0,"_clear":true,"_getPresent":false})";
const std::string kAchievement2 = R"({"_index":1,"_clear":true,"_getPresent":true})";

std::string listOf(const std::string& key, const std::string& records) {
    return "{\"" + key + "\":[" + records + "]}";
}

std::vector<StoreCase> storeCases() {
    return {
        {"RoomSaveData", listOf("_roomList", kRoom1), listOf("_roomList", kRoom1 + "," + kRoom2),
         listOf("_roomList",
                kRoom1 + R"(,{"_floor":1,"_number":2,"_level":"1","_kind":0,"_updateTime":0},)" +
                    kRoom2),
         listOf("_roomList", kRoom1 + "," + kRoom2), loaderOf<RoomSaveData>()},
        {"BuildSaveData", listOf("_buildList", kBuild1),
         listOf("_buildList", kBuild1 + "," + kBuild2),
         listOf("_buildList", kBuild1 + R"(,{"_rank":1,"_index":2,"_build":1},)" + kBuild2),
         listOf("_buildList", kBuild1 + "," + kBuild2), loaderOf<BuildSaveData>()},
        {"MissionSaveData", listOf("_missionList", kMission1),
         listOf("_missionList", kMission1 + "," + kMission2),
         listOf(
             "_missionList",
             kMission1 +
                 R"(,{"_rank":1,"_index":2,"_maxNum":1,"_num":0,"_clear":null,"_tempClear":false},)" +
                 kMission2),
         listOf("_missionList", kMission1 + "," + kMission2), loaderOf<MissionSaveData>()},
        {"AchievementSaveData", listOf("_achieveList", kAchievement1),
         listOf("_achieveList", kAchievement1 + "," + kAchievement2),
         listOf("_achieveList", kAchievement1 +
                                    R"(,{"_index":"2","_clear":true,"_getPresent":false},)" +
                                    kAchievement2),
         listOf("_achieveList", kAchievement1 + "," + kAchievement2),
         loaderOf<AchievementSaveData>()},
    };
}

std::string pathOf(const StoreCase& c) {
    return bk::Files::dataDir() + "/" + c.name + ".json";
}

// A new process on the same data folder.
void restart(const std::string& dataDir) {
    bk::Engine::reset();
    bk::Prefs::reset();
    bk::Files::setDataDir(dataDir);
}

TEST(ProgressStores, TheirExactFilesLoadBackByteForByte) {
    for (const StoreCase& c : storeCases()) {
        bk::testkit::TestWorld world;
        ASSERT_TRUE(bk::Files::writeAtomic(pathOf(c), c.current));
        EXPECT_EQ(c.load(), c.current) << c.name;
        EXPECT_FALSE(bk::Log::contains("cannot be loaded")) << c.name;
    }
}

TEST(ProgressStores, ADamagedFileIsKeptAsideAndThePreviousGenerationUsed) {
    for (const StoreCase& c : storeCases()) {
        const std::string listKey = c.current.substr(1, c.current.find(':') - 1);
        struct Damage {
            std::string what;
            std::string text;
            bool folder = false;
        };
        const Damage damages[] = {
            {"truncated", c.current.substr(0, c.current.size() / 2)},
            {"cut before its last brace", c.current.substr(0, c.current.size() - 1)},
            {"an empty object", "{}"},
            {"an empty file", ""},
            {"the list a number", "{" + listKey + ":5}"},
            {"the list an object", "{" + listKey + ":{}}"},
            {"records that are not objects", "{" + listKey + ":[1,\"a\",null]}"},
            {"an array", "[]"},
            {"a folder in its place", "", true},
        };
        for (const Damage& d : damages) {
            bk::testkit::TestWorld world;
            const std::string path = pathOf(c);
            ASSERT_TRUE(bk::Files::writeAtomic(path + ".prev", c.previous));
            if (d.folder) {
                std::filesystem::create_directories(path + "/inside");
            } else {
                ASSERT_TRUE(bk::Files::writeAtomic(path, d.text));
            }
            restart(world.dataDir());
            const std::string label = std::string(c.name) + ", " + d.what;
            EXPECT_EQ(c.load(), c.previous) << label;
            EXPECT_TRUE(bk::Files::exists(path + ".corrupt")) << label;
            EXPECT_TRUE(bk::Log::contains("kept aside")) << label;
            EXPECT_TRUE(bk::Log::contains("loaded the previous generation")) << label;
            // The previous generation is the file again, so the next start reads it too.
            EXPECT_EQ(bk::Files::readText(path).value_or(""), c.previous) << label;
        }
    }
}

TEST(ProgressStores, ARecordWithAMistypedFieldIsDroppedWithALogLineAndTheOthersLoad) {
    for (const StoreCase& c : storeCases()) {
        bk::testkit::TestWorld world;
        ASSERT_TRUE(bk::Files::writeAtomic(pathOf(c), c.mixed));
        EXPECT_EQ(c.load(), c.mixedLoaded) << c.name;
        EXPECT_TRUE(bk::Log::contains(std::string(c.name) + ": record 1 cannot be loaded"))
            << c.name;
        EXPECT_FALSE(bk::Log::contains("record 0 cannot be loaded")) << c.name;
        EXPECT_FALSE(bk::Log::contains("record 2 cannot be loaded")) << c.name;
        // Not a damaged file: nothing is kept aside, and the file is saved back at once
        // without the dropped record, so that it holds what the game shows.
        EXPECT_FALSE(bk::Files::exists(pathOf(c) + ".corrupt")) << c.name;
        EXPECT_EQ(bk::Files::readText(pathOf(c)).value_or(""), c.mixedLoaded) << c.name;
        EXPECT_TRUE(bk::Log::contains(std::string(c.name) +
                                      ": 1 record(s) dropped or repaired at load; the file is "
                                      "saved to match"))
            << c.name;
    }
}

TEST(ProgressStores, AKeyFieldBeyondTheIntRangeIsRefusedNotBroughtToAnotherRecord) {
    // Floor, slot, rank, position and index name a record: saturated, 2^32 would become
    // 2147483647 and -2^32 the lowest int, records that were never there.
    struct Case {
        const char* json;
        bool ok;
    };
    const Case rooms[] = {
        {R"({"_floor":4294967296,"_number":1,"_level":1,"_kind":0,"_updateTime":0})", false},
        {R"({"_floor":1,"_number":-4294967296,"_level":1,"_kind":0,"_updateTime":0})", false},
        // A level or a due second beyond the range saturates: the builder skips the level, and
        // the stored second saturates as every stored time does.
        {R"({"_floor":1,"_number":1,"_level":4294967296,"_kind":0,"_updateTime":0})", true},
        {R"({"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":9999999999})", true},
    };
    for (const Case& c : rooms) {
        RoomSaveData::RoomData r;
        EXPECT_EQ(r.readJson(*bk::parseJson(c.json)), c.ok) << c.json;
    }
    RoomSaveData::RoomData late;
    ASSERT_TRUE(late.readJson(*bk::parseJson(
        R"({"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":9999999999})")));
    EXPECT_EQ(late.UpdateTime(), 2147483647);

    AchievementSaveData::AchievementData a;
    EXPECT_FALSE(a.readJson(*bk::parseJson(R"({"_index":4294967296,"_clear":true,)"
                                           R"("_getPresent":false})")));
    MissionSaveData::MissionData m;
    EXPECT_FALSE(m.readJson(*bk::parseJson(
        R"({"_rank":-4294967296,"_index":0,"_maxNum":1,"_num":0,"_clear":false,"_tempClear":false})")));
    // A count beyond the range saturates.
    ASSERT_TRUE(m.readJson(*bk::parseJson(
        R"({"_rank":1,"_index":0,"_maxNum":1,"_num":99999999999,"_clear":false,"_tempClear":false})")));
    EXPECT_EQ(m.Num(), 2147483647);
}

}  // namespace

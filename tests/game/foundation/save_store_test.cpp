/*
 * Exercises the list-backed save store through two stores with lenient records and one whose
 * records can refuse to load. The usual path is that Instance() loads the file on first use, a
 * test edits the record list directly, Save() writes it, and a simulated restart makes the next
 * Instance() read the disk again. The cases in between pin down what happens when a file is
 * absent, damaged or unwritable. Instances and preferences are shared by the whole process, so
 * every test starts with its own TestWorld, and a store has to be fetched again after a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/base_save_data.h"
#include "game/foundation/save_data_assistant.h"

namespace {

// A lenient record: reading cannot fail, so the member defaults below are what a loaded record
// holds wherever its JSON has no usable value.
struct TestToolRecord {
    enum class Kind { TOOL = 0, MATERIAL = 1 };
    int _index = 0;
    int _num = 0;
    Kind _kind = Kind::TOOL;
    bool _flag = false;
    // The order of these calls is the order of the keys in the saved text. The byte-for-byte
    // comparisons below depend on it, so moving a line changes the file format they expect.
    void writeJson(bk::Json& j) const {
        bk::writeField(j, "_index", _index);
        bk::writeField(j, "_num", _num);
        // The enum is stored as its number: MATERIAL is written as 1, which makes the enumerator
        // values part of the file format.
        bk::writeField(j, "_kind", _kind);
        bk::writeField(j, "_flag", _flag);
    }
    // Returning nothing marks the lenient form. A record with "_kind":"bad" is still kept and its
    // kind stays TOOL, whereas StrictRecord further down returns a bool and is dropped.
    void readJson(const bk::Json& j) {
        bk::readField(j, "_index", _index);
        bk::readField(j, "_num", _num);
        bk::readField(j, "_kind", _kind);
        bk::readField(j, "_flag", _flag);
    }
};

}  // namespace

// Stores shaped like the tool bag's, under their own file names.
class ToolStoreForTest : public SaveDataStore<ToolStoreForTest, TestToolRecord> {
  public:
    static constexpr const char* FILE_NAME = "ToolStoreForTest";
    static constexpr const char* LIST_KEY = "_toolList";
    std::vector<TestToolRecord> _toolList;
    // Returned by reference, so the store base works on the very vector that the tests fill and
    // inspect.
    std::vector<TestToolRecord>& records() { return _toolList; }
};

// Shares the record type but has its own file name and list key, so a test can show that saving
// one store leaves the other's file alone.
class OtherStoreForTest : public SaveDataStore<OtherStoreForTest, TestToolRecord> {
  public:
    static constexpr const char* FILE_NAME = "OtherStoreForTest";
    static constexpr const char* LIST_KEY = "_otherList";
    std::vector<TestToolRecord> _otherList;
    std::vector<TestToolRecord>& records() { return _otherList; }
};

namespace {

// Reads the data folder at the moment of the call, so it is only meaningful once a TestWorld or
// restart() has set that folder.
std::string filePath(const char* name) {
    return bk::Files::dataDir() + "/" + name + ".json";
}

// A new process on the same data folder: every store and the preferences forget their state.
void restart(const std::string& dataDir) {
    // Both resets drop memory only; files stay. The folder is set last so that the next Instance()
    // looks where the earlier files were written. Anything that was never saved or flushed is lost
    // here, which is what lets the tests prove that a value came from disk.
    bk::Engine::reset();
    bk::Prefs::reset();
    bk::Files::setDataDir(dataDir);
}

TEST(SaveStore, NoFileGivesEmptyStoreAndReadingCreatesNothing) {
    bk::testkit::TestWorld world;
    auto& store = ToolStoreForTest::Instance();
    EXPECT_TRUE(store._toolList.empty());
    EXPECT_EQ(&store, &ToolStoreForTest::Instance());  // one instance per process
    EXPECT_FALSE(bk::Files::exists(filePath("ToolStoreForTest")));
    // An empty folder is a stronger check than the missing store file: neither the load nor the
    // preferences left anything behind.
    EXPECT_TRUE(std::filesystem::is_empty(world.dataDir()));
    EXPECT_EQ(store.getFileName(), "ToolStoreForTest");
    EXPECT_EQ(SaveDataAssistant::GetSaveFilePath("ToolStoreForTest"),
              world.dataDir() + "/ToolStoreForTest.json");
    EXPECT_TRUE(bk::Log::contains("ファイルパス:" + world.dataDir() + "/ToolStoreForTest.json"));
}

TEST(SaveStore, SaveWritesCompactJsonInDeclarationOrderAndLogsIt) {
    bk::testkit::TestWorld world;
    auto& store = ToolStoreForTest::Instance();
    // The first record differs from the defaults in every field, while the second mostly equals
    // them. Together they show that default values are written out too instead of being skipped.
    store._toolList.push_back({3, 12, TestToolRecord::Kind::MATERIAL, true});
    store._toolList.push_back({0, 1, TestToolRecord::Kind::TOOL, false});
    ASSERT_TRUE(store.Save());
    const std::string expected = R"({"_toolList":[{"_index":3,"_num":12,"_kind":1,"_flag":true},)"
                                 R"({"_index":0,"_num":1,"_kind":0,"_flag":false}]})";
    // readText returns an optional, so the ASSERT on Save has to come before this dereference.
    EXPECT_EQ(*bk::Files::readText(filePath("ToolStoreForTest")), expected);
    EXPECT_EQ(store.getJSONText(), expected);
    EXPECT_TRUE(bk::Log::contains("ToolStoreForTestをセーブする"));
    EXPECT_TRUE(bk::Log::contains(expected));
    // Other stores are untouched.
    EXPECT_FALSE(bk::Files::exists(filePath("OtherStoreForTest")));

    restart(world.dataDir());
    // Fetched anew because the reset discarded the earlier instance; the old reference must not be
    // used from here on.
    auto& again = ToolStoreForTest::Instance();
    ASSERT_EQ(again._toolList.size(), 2u);
    EXPECT_EQ(again._toolList[0]._index, 3);
    EXPECT_EQ(again._toolList[0]._kind, TestToolRecord::Kind::MATERIAL);
    EXPECT_TRUE(again._toolList[0]._flag);
    again.saveJson();
    EXPECT_EQ(again.getJSONText(), expected);  // byte for byte through a round trip
}

TEST(SaveStore, SaveFlushesThePreferences) {
    bk::testkit::TestWorld world;
    bk::Prefs::setInt("TovaniDatakeyIntPlayerCoin", 40);
    // setInt changes memory only. With no preferences file yet, the flush seen below can only come
    // from the store's Save.
    EXPECT_FALSE(bk::Files::exists(bk::Prefs::path()));
    ASSERT_TRUE(ToolStoreForTest::Instance().Save());
    EXPECT_FALSE(bk::Prefs::dirty());
    restart(world.dataDir());
    EXPECT_EQ(bk::Prefs::getInt("TovaniDatakeyIntPlayerCoin"), 40);
}

TEST(SaveStore, DeleteEmptiesMemoryButNotTheFileUntilSave) {
    bk::testkit::TestWorld world;
    auto& store = ToolStoreForTest::Instance();
    store._toolList.push_back({1, 2, TestToolRecord::Kind::TOOL, false});
    ASSERT_TRUE(store.Save());
    const std::string before = *bk::Files::readText(filePath("ToolStoreForTest"));
    store.Delete();
    EXPECT_TRUE(store._toolList.empty());
    // Delete drops the cached text together with the list, so the old text cannot be taken for the
    // current state.
    EXPECT_EQ(store.getJSONText(), "");
    EXPECT_EQ(*bk::Files::readText(filePath("ToolStoreForTest")), before);

    // Without a Save, the next start reads the old file again.
    restart(world.dataDir());
    EXPECT_EQ(ToolStoreForTest::Instance()._toolList.size(), 1u);
    ToolStoreForTest::Instance().Delete();
    ASSERT_TRUE(ToolStoreForTest::Instance().Save());
    // Saving an emptied store writes the key with an empty array; the file is not removed.
    EXPECT_EQ(*bk::Files::readText(filePath("ToolStoreForTest")), R"({"_toolList":[]})");
}

TEST(SaveStore, FileIsReadOncePerProcess) {
    bk::testkit::TestWorld world;
    // Written before the first Instance() call, since that call is what reads the file.
    ASSERT_TRUE(bk::Files::writeAtomic(filePath("ToolStoreForTest"),
                                       R"({"_toolList":[{"_index":5,"_num":1,"_kind":0}]})"));
    // at() throws on an empty list, so a failed load shows up as a test failure and not as an
    // out-of-range read.
    EXPECT_EQ(ToolStoreForTest::Instance()._toolList.at(0)._index, 5);
    ASSERT_TRUE(bk::Files::writeAtomic(filePath("ToolStoreForTest"), R"({"_toolList":[]})"));
    EXPECT_EQ(ToolStoreForTest::Instance()._toolList.size(), 1u);  // change on disk ignored
    restart(world.dataDir());
    EXPECT_TRUE(ToolStoreForTest::Instance()._toolList.empty());
}

TEST(SaveStore, CachedTextWinsAndMissingFieldsKeepDefaults) {
    bk::testkit::TestWorld world;
    auto& store = ToolStoreForTest::Instance();
    // The first record lacks _index and carries an unknown field, the second has a string where
    // the kind belongs. Both survive: the first loads as index 0 and num 7, the second as index 2
    // and kind TOOL.
    store.setJSONText(R"({"_toolList":[{"_num":7,"_unknown":"x"},{"_index":2,"_kind":"bad"}]})");
    store.Reload();
    ASSERT_EQ(store._toolList.size(), 2u);
    EXPECT_EQ(store._toolList[0]._index, 0);
    EXPECT_EQ(store._toolList[0]._num, 7);
    EXPECT_EQ(store._toolList[1]._index, 2);
    EXPECT_EQ(store._toolList[1]._kind, TestToolRecord::Kind::TOOL);
    // An object without the list key leaves the list as it is.
    store.setJSONText("{}");
    // The outcome depends on the source of the text: here a cached {} is harmless, but the strict
    // store's loading test sets a file holding {} aside as the wrong shape.
    store.Reload();
    EXPECT_EQ(store._toolList.size(), 2u);
    // A text already cached is used instead of the file.
    EXPECT_EQ(SaveDataAssistant::GetJson("{\"a\":1}", "ToolStoreForTest"), "{\"a\":1}");
    EXPECT_EQ(SaveDataAssistant::GetJson("", "ToolStoreForTest"), "");
}

TEST(SaveStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The damage is, in order: a list cut off before its closing brackets, an array at the top
    // level, a number in place of the list, numbers in place of records, and a UTF-8 byte order
    // mark followed by text that is not JSON. Each one rejects the whole file.
    for (const char* bad : {"{\"_toolList\":[{\"_index\":1}", "[]", "{\"_toolList\":5}",
                            "{\"_toolList\":[1,2]}", "\xEF\xBB\xBFnot json"}) {
        // Built anew on each pass, so that Instance() loads the new damage and does not return the
        // store of the previous pass.
        bk::testkit::TestWorld world;
        const std::string path = filePath("ToolStoreForTest");
        ASSERT_TRUE(bk::Files::writeAtomic(path, bad));
        auto& store = ToolStoreForTest::Instance();
        EXPECT_TRUE(store._toolList.empty()) << bad;
        EXPECT_EQ(store.getJSONText(), "") << bad;
        // The bad file leaves its original path and reappears with the .corrupt suffix, which
        // frees the path for the next save.
        EXPECT_FALSE(bk::Files::exists(path)) << bad;
        EXPECT_TRUE(bk::Files::exists(path + ".corrupt")) << bad;
        EXPECT_TRUE(bk::Log::contains("kept aside")) << bad;
        // The next save writes a good file; the bad one stays aside.
        store._toolList.push_back({4, 1, TestToolRecord::Kind::TOOL, false});
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(*bk::Files::readText(path),
                  R"({"_toolList":[{"_index":4,"_num":1,"_kind":0,"_flag":false}]})");
        EXPECT_TRUE(bk::Files::exists(path + ".corrupt"));
    }
}

TEST(SaveStore, FailedWriteKeepsOldFileAndMemoryAndDoesNotFlushPrefs) {
    bk::testkit::TestWorld world;
    // Fetched before the folder below is created. A load that met a folder at this path would set
    // it aside, as the "dir" case of the strict store shows, and the write would then no longer
    // fail.
    auto& store = OtherStoreForTest::Instance();
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(filePath("OtherStoreForTest"));
    // Makes the preferences dirty, so the last check can tell whether Save went on to flush them.
    bk::Prefs::setInt("TovaniDatakeyIntPlayerCoin", 5);
    store._otherList.push_back({1, 1, TestToolRecord::Kind::TOOL, false});
    EXPECT_FALSE(store.Save());
    // The record stays in memory after the failure, so a later Save could still write it.
    EXPECT_EQ(store._otherList.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(filePath("OtherStoreForTest")));
    EXPECT_TRUE(bk::Log::contains("OtherStoreForTest: the save file could not be written"));
    // The flush follows a successful store write only; otherwise the preferences on disk could run
    // ahead of the store they belong with.
    EXPECT_TRUE(bk::Prefs::dirty());
}

TEST(SaveStore, FreshWorldForgetsInstancesAndCaches) {
    {
        // The inner scope ends this world before the next one is built, so the two never overlap.
        bk::testkit::TestWorld world;
        ToolStoreForTest::Instance()._toolList.push_back({});
        ToolStoreForTest::Instance().setJSONText(R"({"_toolList":[{}]})");
        EXPECT_TRUE(ToolStoreForTest::hasInstance());
    }
    bk::testkit::TestWorld fresh;
    // Has to be asked before Instance(), which would itself create the instance.
    EXPECT_FALSE(ToolStoreForTest::hasInstance());
    EXPECT_TRUE(ToolStoreForTest::Instance()._toolList.empty());
    EXPECT_EQ(ToolStoreForTest::Instance().getJSONText(), "");
}

}  // namespace

// ---- validation at load and the previous generation ----

namespace {
struct StrictRecord {
    int _index = 0;
    int _num = 0;
    void writeJson(bk::Json& j) const {
        bk::writeField(j, "_index", _index);
        bk::writeField(j, "_num", _num);
    }
    // Returning false makes the store drop this record and carry on with the rest. The && stops at
    // the first bad field, so _num may be left unread, which does no harm because the record is
    // discarded.
    bool readJson(const bk::Json& j) {
        return bk::readRequired(j, "_index", _index) && bk::readRequired(j, "_num", _num);
    }
};
}  // namespace

class StrictStoreForTest : public SaveDataStore<StrictStoreForTest, StrictRecord> {
  public:
    static constexpr const char* FILE_NAME = "StrictStoreForTest";
    static constexpr const char* LIST_KEY = "_list";
    std::vector<StrictRecord> _list;
    std::vector<StrictRecord>& records() { return _list; }
};

namespace {

TEST(SaveStoreLoading, ARecordWithAMissingOrMistypedFieldIsDroppedNotLoadedAsADefault) {
    bk::testkit::TestWorld world;
    // Eight records, counted from 0. Position 1 has a string index, 2 has no index, 3 is empty, 4
    // has a fraction and 5 a boolean; these are dropped. Positions 0, 6 and 7 load and become list
    // entries 0, 1 and 2.
    ASSERT_TRUE(bk::Files::writeAtomic(
        filePath("StrictStoreForTest"),
        R"({"_list":[{"_index":1,"_num":2},{"_index":"1","_num":2},{"_num":3},{},)"
        R"({"_index":1.5,"_num":1},{"_index":true,"_num":1},{"_index":4,"_num":5,"_x":0},)"
        R"({"_index":9999999999,"_num":-9999999999}]})"));
    auto& store = StrictStoreForTest::Instance();
    ASSERT_EQ(store._list.size(), 3u);
    EXPECT_EQ(store._list[0]._index, 1);
    EXPECT_EQ(store._list[1]._index, 4);  // unknown fields are ignored
    // Integers beyond the field saturate, for the range rules of the store's owner to fix.
    EXPECT_EQ(store._list[2]._index, INT32_MAX);
    // -9999999999 lies below the 32-bit minimum of -2147483648 and is clamped to it. An oversized
    // integer is therefore loaded, unlike one of the wrong type.
    EXPECT_EQ(store._list[2]._num, INT32_MIN);
    EXPECT_EQ(StrictStoreForTest::takeDroppedAtLoad(), 5);
    // The logged positions are those in the file's array, not in the list that remains after
    // dropping.
    for (int pos : {1, 2, 3, 4, 5}) {
        EXPECT_TRUE(bk::Log::contains("StrictStoreForTest: record " + std::to_string(pos) +
                                      " cannot be loaded"))
            << pos;
    }
}

TEST(SaveStoreLoading, AFileOfTheWrongShapeIsKeptAsideAndThePreviousGenerationUsed) {
    // Held as std::string so that the comparisons with "dir" below compare contents, not pointers.
    for (const std::string bad : {"{}", "{\"_other\":[]}", "{\"_list\":{}}", "[]", "",
                                  "{\"_list\":[{\"_index\":1,", "dir"}) {
        bk::testkit::TestWorld world;
        const std::string path = filePath("StrictStoreForTest");
        auto& store = StrictStoreForTest::Instance();
        store._list = {{7, 1}};
        // Two saves are needed: the first puts 7 in the file, and the second turns that file into
        // the previous generation while writing 7 and 8.
        ASSERT_TRUE(store.Save());
        store._list.push_back({8, 1});
        ASSERT_TRUE(store.Save());  // the file holds 7 and 8; its previous generation 7
        // "dir" is a marker, not file content: a folder takes the file's place. The file has to be
        // removed first, because a folder cannot be created over it.
        if (bad == "dir") {
            std::filesystem::remove(path);
            std::filesystem::create_directories(path);
        } else {
            ASSERT_TRUE(bk::Files::writeAtomic(path, bad));
        }
        restart(world.dataDir());
        auto& again = StrictStoreForTest::Instance();
        ASSERT_EQ(again._list.size(), 1u) << bad;
        EXPECT_EQ(again._list[0]._index, 7) << bad;
        EXPECT_TRUE(bk::Files::exists(path + ".corrupt")) << bad;
        EXPECT_TRUE(bk::Log::contains("not a save of this store; kept aside")) << bad;
        EXPECT_TRUE(bk::Log::contains("loaded the previous generation")) << bad;
        // The recovered generation is written back to the main path, so the next start finds a
        // sound file there.
        EXPECT_EQ(*bk::Files::readText(path), R"({"_list":[{"_index":7,"_num":1}]})") << bad;

        // With no sound previous generation either, the store starts empty (and says so).
        ASSERT_TRUE(bk::Files::writeAtomic(path, bad == "dir" ? "{}" : bad));
        // {} parses but has no list key, so the fallback is rejected too and nothing is left to
        // recover.
        ASSERT_TRUE(bk::Files::writeAtomic(path + ".prev", "{}"));
        restart(world.dataDir());
        EXPECT_TRUE(StrictStoreForTest::Instance()._list.empty()) << bad;
        EXPECT_TRUE(bk::Log::contains("no sound previous generation; starting empty")) << bad;
        // An unsound previous generation stays where it is, unchanged; in these checks only the
        // main file is moved aside.
        EXPECT_EQ(*bk::Files::readText(path + ".prev"), "{}") << bad;
    }
}

}  // namespace

/*
 * Checks the storage layer from the bottom up: JSON fields, whole files, then the preferences
 * built on both. The JSON tests run in memory, while the others write into the data folder of a
 * TestWorld. Two rules recur: bad input falls back to defaults and does not throw, and a failed or
 * damaged file does not cost the user the older content. To see what really reached the disk, the
 * preference tests reset the memory and set the folder again before reading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {
struct ToolRecord {
    int _index = 0;
    int _num = 0;
    // Stored in JSON as its number, so these values are part of the file format and must not be
    // renumbered.
    enum class Kind { TOOL = 0, MATERIAL = 1 } _kind = Kind::TOOL;
};
}  // namespace

TEST(Json, RecordListRoundTripsByteForByte) {
    // The keys are not in alphabetical order, so the text comes out the same only if Json keeps
    // the order in which fields were written.
    const std::string text = R"({"_toolList":[{"_index":0,"_num":3,"_kind":0}]})";
    auto j = parseJson(text);
    ASSERT_TRUE(j);
    std::vector<ToolRecord> list;
    for (const auto& e : (*j)["_toolList"]) {
        ToolRecord r;
        readField(e, "_index", r._index);
        readField(e, "_num", r._num);
        readField(e, "_kind", r._kind);
        list.push_back(r);
    }
    Json out;
    // Made an array up front, so a list without records would be written as [] and not as null.
    out["_toolList"] = Json::array();
    for (const auto& r : list) {
        Json e;
        writeField(e, "_index", r._index);
        writeField(e, "_num", r._num);
        writeField(e, "_kind", r._kind);
        out["_toolList"].push_back(e);
    }
    EXPECT_EQ(dumpJson(out), text);
}

TEST(Json, MissingOrMistypedFieldsKeepDefaultsUnknownIgnored) {
    // One field has the wrong type, one is unknown, and one is above the int limit of 2147483647.
    // _kind is missing altogether.
    auto j = parseJson(R"({"_num":"three","_other":1,"_index":99999999999})");
    ASSERT_TRUE(j);
    ToolRecord r;
    // Differs from the built-in 0, so a reader that reset the field instead of leaving it alone
    // would be caught.
    r._num = 5;
    readField(*j, "_num", r._num);
    readField(*j, "_index", r._index);  // out of int range: default kept
    readField(*j, "_kind", r._kind);
    EXPECT_EQ(r._num, 5);
    EXPECT_EQ(r._index, 0);
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_FALSE(parseJson(""));
    EXPECT_EQ(dumpJson(Json{{"t", "是宝箱"}}), "{\"t\":\"是宝箱\"}");
}

TEST(Files, ReadStripsBomAndAtomicWriteReplaces) {
    testkit::TestWorld world;
    std::string p = Files::join(world.dataDir(), "a.json");
    // The first three bytes are the UTF-8 byte order mark. They go to disk as given, and the read
    // returns just the two characters after them.
    ASSERT_TRUE(Files::writeAtomic(p, "\xEF\xBB\xBF{}"));
    EXPECT_EQ(*Files::readText(p), "{}");
    ASSERT_TRUE(Files::writeAtomic(p, "new"));
    EXPECT_EQ(*Files::readText(p), "new");
    EXPECT_EQ(Files::list(world.dataDir()), (std::vector<std::string>{"a.json"}));  // no temp left
    EXPECT_FALSE(Files::readText(Files::join(world.dataDir(), "none")).has_value());
}

TEST(Files, ListAndDeleteByPattern) {
    testkit::TestWorld world;
    std::string dir = Files::join(world.dataDir(), "shots");
    for (const char* n : {"ScreenShot 1.png", "ScreenShot 2.png", "keep.txt"}) {
        // Nothing has created the folder "shots" before; writeAtomic() makes the missing parent
        // itself.
        ASSERT_TRUE(Files::writeAtomic(Files::join(dir, n), "x"));
    }
    EXPECT_EQ(Files::list(dir, "*.png").size(), 2u);
    // Returns how many files it deleted. keep.txt does not fit the pattern and stays.
    EXPECT_EQ(Files::removeMatching(dir, "ScreenShot*.png"), 2);
    EXPECT_EQ(Files::list(dir), (std::vector<std::string>{"keep.txt"}));
}

TEST(Files, FailedWriteKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // Root ignores folder permissions; use a path whose parent is a file instead.
        testkit::TestWorld world;
        std::string file = Files::join(world.dataDir(), "plain");
        ASSERT_TRUE(Files::writeAtomic(file, "old"));
        // "plain" is a file and cannot serve as a folder, so this write fails for root as well.
        EXPECT_FALSE(Files::writeAtomic(Files::join(file, "child.json"), "new"));
        EXPECT_EQ(*Files::readText(file), "old");
        EXPECT_TRUE(Log::contains("Could not write"));
        return;
    }
    testkit::TestWorld world;
    std::string dir = Files::join(world.dataDir(), "ro");
    std::string p = Files::join(dir, "f.json");
    // The file has to exist before the folder is made read-only, since there must be old content
    // to lose.
    ASSERT_TRUE(Files::writeAtomic(p, "old"));
    ::chmod(dir.c_str(), 0500);
    // The file itself is still writable. The write fails because replacing a file atomically needs
    // a new entry in its folder.
    EXPECT_FALSE(Files::writeAtomic(p, "new"));
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(*Files::readText(p), "old");
}

TEST(Prefs, DefaultsMemoryUntilFlushAndReload) {
    testkit::TestWorld world;
    EXPECT_EQ(Prefs::getInt("TovaniDatakeyIntPlayerCoin", 7), 7);
    // Asking with a default does not store that default.
    EXPECT_FALSE(Prefs::hasKey("TovaniDatakeyIntPlayerCoin"));
    Prefs::setInt("TovaniDatakeyIntPlayerCoin", 100);
    Prefs::setString("player-uuid", "abc");
    Prefs::setFloat("vol", 0.5f);
    EXPECT_FALSE(Files::exists(Prefs::path()));  // nothing on disk before flush
    ASSERT_TRUE(Prefs::flush());
    // Empties the memory, so the values below can only come from the flushed file.
    Prefs::reset();
    Files::setDataDir(world.dataDir());
    EXPECT_EQ(Prefs::getInt("TovaniDatakeyIntPlayerCoin"), 100);
    EXPECT_EQ(Prefs::getString("player-uuid"), "abc");
    EXPECT_FLOAT_EQ(Prefs::getFloat("vol"), 0.5f);
    Prefs::deleteKey("vol");
    EXPECT_FALSE(Prefs::hasKey("vol"));
    Prefs::deleteAll();
    EXPECT_EQ(Prefs::getInt("TovaniDatakeyIntPlayerCoin", -1), -1);
}

TEST(Prefs, CorruptFileIsKeptAsideAndTreatedAsEmpty) {
    testkit::TestWorld world;
    // The damage is noticed at the first read, not here: the getInt() below moves the file aside
    // and answers with its default.
    ASSERT_TRUE(Files::writeAtomic(Prefs::path(), "{not json"));
    EXPECT_EQ(Prefs::getInt("a", 3), 3);
    EXPECT_TRUE(Files::exists(Prefs::path() + ".corrupt"));
    EXPECT_EQ(*Files::readText(Prefs::path() + ".corrupt"), "{not json");
    EXPECT_TRUE(Log::contains("kept aside"));
    Prefs::setInt("a", 1);
    // Puts a good file in place of the damaged one, so the next bad file is a separate event.
    ASSERT_TRUE(Prefs::flush());
    // A second bad file does not overwrite the first one kept aside.
    ASSERT_TRUE(Files::writeAtomic(Prefs::path(), "[]"));
    // Without the reset the preferences would go on using memory and not look at the new file.
    // "[]" is valid JSON but not an object, so it is treated as damaged too.
    Prefs::reset();
    Files::setDataDir(world.dataDir());
    EXPECT_EQ(Prefs::getInt("a", 9), 9);
    EXPECT_EQ(*Files::readText(Prefs::path() + ".corrupt"), "{not json");
    // The plain .corrupt name is taken, so the second file gets a number added.
    EXPECT_TRUE(Files::exists(Prefs::path() + ".corrupt.1"));
}

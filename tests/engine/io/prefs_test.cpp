// What the preference file can hold, and what happens when it is damaged.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {
// Acts as a process restart: the preferences in memory are dropped, and pointing Files at the same
// data directory makes the next reads come from disk. Flush first if a freshly set value has to be
// there afterwards.
void restart(const testkit::TestWorld& w) {
    Prefs::reset();
    Files::setDataDir(w.dataDir());
}
}  // namespace

TEST(PrefsValues, WhatJsonCannotHoldIsRefusedWhenSetAndTheKeyKeepsItsValue) {
    testkit::TestWorld world;
    // These two good values are the baseline: a refused set further down must leave them as they
    // are, neither erased nor replaced.
    Prefs::setFloat("volume", 0.25f);
    Prefs::setString("name", "勇者");
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        Prefs::setFloat("volume", bad);
        EXPECT_FLOAT_EQ(Prefs::getFloat("volume"), 0.25f);
    }
    EXPECT_TRUE(Log::contains("NaN and infinity cannot be stored"));
    // Invalid UTF-8: a lone continuation byte, an overlong slash, a surrogate, a cut sequence.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE5\x8B"}) {
        Prefs::setString("name", bad);
        Prefs::setInt(std::string("key") + bad, 1);
        Prefs::setString(std::string("key") + bad, "x");
    }
    EXPECT_EQ(Prefs::getString("name"), "勇者");
    EXPECT_TRUE(Log::contains("cannot be stored"));
    // Valid texts of every width go through, keys included.
    const std::string key = "Monster_モンスター_怪物_🐉";
    Prefs::setInt(key, 7);
    // A value this small would come back as 0 if it were written with a fixed number of decimals:
    // "%f" turns 1e-30 into 0.000000.
    Prefs::setFloat("tiny", 1e-30f);
    ASSERT_TRUE(Prefs::flush());
    restart(world);
    EXPECT_EQ(Prefs::getInt(key), 7);
    EXPECT_FLOAT_EQ(Prefs::getFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("tiny"), 1e-30f);
    EXPECT_EQ(Prefs::getString("name"), "勇者");
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE5\x8B"}) {
        EXPECT_FALSE(Prefs::hasKey(std::string("key") + bad));
    }
}

TEST(PrefsValues, EntriesOfTheWrongTypeOrRangeAreLeftOutWithALogLine) {
    testkit::TestWorld world;
    // The file is in place before the test reads a preference, so the reads below see this
    // content. big and neg lie one step outside the 32-bit int range, max is its upper end, and
    // 1e300 is beyond the largest float.
    ASSERT_TRUE(Files::writeAtomic(
        Prefs::path(),
        R"({"ints":{"ok":5,"big":2147483648,"neg":-2147483649,"text":"5","frac":1.5,"max":2147483647},)"
        R"("floats":{"f":2.5,"huge":1e300,"s":"x"},"strings":{"s":"v","n":1}})"));
    EXPECT_EQ(Prefs::getInt("ok"), 5);
    EXPECT_EQ(Prefs::getInt("max"), 2147483647);
    // The float "s" is dropped too but is not listed, because a valid string has the same key and
    // hasKey would find that one.
    for (const char* gone : {"big", "neg", "text", "frac", "huge", "n"}) {
        EXPECT_FALSE(Prefs::hasKey(gone)) << gone;
    }
    EXPECT_FLOAT_EQ(Prefs::getFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::getString("s"), "v");
    // The seven are big, neg, text and frac from the ints, huge and s from the floats, and n from
    // the strings.
    EXPECT_TRUE(Log::contains("7 entries of the wrong type or out of range are ignored"));
}

TEST(PrefsFile, ADamagedFileIsKeptAsideAndThePreviousGenerationTakesItsPlace) {
    // The cases are cut-off JSON, an empty file, a wrong top-level type, missing sections and a
    // section of the wrong type. "dir" is not file content but a marker for the branch that puts a
    // directory where the file should be.
    for (const std::string bad : {"{\"ints\":{\"coins\":", "", "[]", "{}", "{\"ints\":{}}",
                                  "{\"ints\":[],\"floats\":{},\"strings\":{}}", "dir"}) {
        testkit::TestWorld world;
        Prefs::setInt("coins", 10);
        ASSERT_TRUE(Prefs::flush());
        Prefs::setInt("coins", 20);
        ASSERT_TRUE(Prefs::flush());  // prefs.json holds 20, its previous generation 10
        ASSERT_TRUE(Files::exists(Commit::previousPath(Prefs::path())));
        if (bad == "dir") {
            // The file has to go first, since a directory cannot be created under a name that a
            // regular file holds.
            std::filesystem::remove(Prefs::path());
            std::filesystem::create_directories(Prefs::path());
        } else {
            ASSERT_TRUE(Files::writeAtomic(Prefs::path(), bad));
        }
        restart(world);
        // The result is 10 and not 20: the latest flush is lost with the damaged file, and only
        // the one before it can be recovered.
        EXPECT_EQ(Prefs::getInt("coins"), 10) << bad;
        EXPECT_TRUE(Log::contains("kept aside")) << bad;
        EXPECT_TRUE(Log::contains("loaded the previous generation")) << bad;
        EXPECT_TRUE(std::filesystem::exists(Prefs::path() + ".corrupt")) << bad;
        // Put back as the file at once: a kill now still finds it.
        restart(world);
        EXPECT_EQ(Prefs::getInt("coins"), 10) << bad;
    }
}

TEST(PrefsFile, RestoringThePreviousGenerationOnRequest) {
    testkit::TestWorld world;
    EXPECT_FALSE(Prefs::restorePreviousGeneration("no reason"));  // there is none
    Prefs::setInt("version", 100);
    ASSERT_TRUE(Prefs::flush());
    Prefs::setInt("version", 3);
    ASSERT_TRUE(Prefs::flush());
    // This file is readable, so loading alone would not reject it. The caller judges the content,
    // and its reason text opens the log line.
    EXPECT_TRUE(Prefs::restorePreviousGeneration("the version is not sound"));
    EXPECT_EQ(Prefs::getInt("version"), 100);
    EXPECT_TRUE(Log::contains("the version is not sound; kept aside"));
    // There is no flush before this restart, so reading 100 again shows that the restore itself
    // reached the disk.
    restart(world);
    EXPECT_EQ(Prefs::getInt("version"), 100);
}

TEST(PrefsFile, ManyKeysRoundTrip) {
    testkit::TestWorld world;
    for (int i = 0; i < 20000; ++i) {
        Prefs::setInt("Monster" + std::to_string(i) + "_BookOpen", i);
    }
    ASSERT_TRUE(Prefs::flush());
    restart(world);
    // The fallback of -1 tells a lost key from the stored value 0.
    EXPECT_EQ(Prefs::getInt("Monster0_BookOpen", -1), 0);
    EXPECT_EQ(Prefs::getInt("Monster19999_BookOpen"), 19999);
}

// Several files committed as one unit, the roll-forward journal and the previous generation.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {

std::string at(const testkit::TestWorld& w, const std::string& name) {
    return Files::join(w.dataDir(), name);
}

// A missing file reads as "(none)", so a failed comparison shows a plain text and no empty
// optional is dereferenced.
std::string read(const std::string& path) {
    return Files::readText(path).value_or("(none)");
}

// A new process on the same folder.
void restart(const testkit::TestWorld& w) {
    // Forgets the preferences held in memory. Setting the same folder again makes the next access
    // load from disk, which is also when a leftover journal is dealt with.
    Prefs::reset();
    Files::setDataDir(w.dataDir());
}

}  // namespace

TEST(Commit, AGroupWritesItsFilesAndThePreferencesOnlyAtItsEndAndKeepsTheOldOnesAsPrev) {
    testkit::TestWorld world;
    // Written directly and not through Commit, to give A.json a first generation before the count
    // is taken.
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "a1"));
    const int before = Commit::commitCount();
    {
        // The group commits when it goes out of scope, so the braces around it decide when the
        // files change.
        Commit::Group deal("purchase");
        Commit::stage(at(world, "A.json"), "a2");
        {
            Commit::Group inner;  // joins the outer group
            Commit::stage(at(world, "B.json"), "b1");
        }
        Prefs::setInt("coins", 40);
        EXPECT_TRUE(Prefs::flush());  // waits for the group
        // The inner group has ended by now, and still the folder shows the old state: only the end
        // of the outer one commits.
        EXPECT_EQ(read(at(world, "A.json")), "a1");
        EXPECT_FALSE(Files::exists(at(world, "B.json")));
        EXPECT_FALSE(Files::exists(Prefs::path()));
        EXPECT_EQ(Commit::commitCount(), before);
    }
    // Two files and the preferences together count as one commit.
    EXPECT_EQ(Commit::commitCount(), before + 1);
    EXPECT_EQ(read(at(world, "A.json")), "a2");
    EXPECT_EQ(read(at(world, "B.json")), "b1");
    EXPECT_EQ(read(at(world, "A.json.prev")), "a1");
    EXPECT_FALSE(Files::exists(at(world, "B.json.prev")));  // it had no earlier generation
    // The journal is needed only while files are being replaced, so a completed commit leaves none
    // behind.
    EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir())));
    EXPECT_FALSE(Prefs::dirty());
    // Without this the value could come from memory and would prove nothing about the disk.
    restart(world);
    EXPECT_EQ(Prefs::getInt("coins"), 40);

    // Outside a group a staged file is committed at once with the changed preferences.
    Prefs::setInt("coins", 41);
    ASSERT_TRUE(Commit::stage(at(world, "A.json"), "a3"));
    // The previous generation moves on by one: a3 is current, a2 is kept, and a1 is gone.
    EXPECT_EQ(read(at(world, "A.json")), "a3");
    EXPECT_EQ(read(at(world, "A.json.prev")), "a2");
    EXPECT_FALSE(Prefs::dirty());
}

// Sets up the folder as a kill halfway would leave it: a whole journal, B.json already replaced,
// A.json and the preferences still old.
TEST(Commit, AJournalLeftByAKillIsFinishedBeforeAnythingReadsTheFolder) {
    testkit::TestWorld world;
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "a1"));
    ASSERT_TRUE(Files::writeAtomic(at(world, "B.json"), "b-new"));  // replaced before the kill
    ASSERT_TRUE(
        Files::writeAtomic(Prefs::path(), R"({"ints":{"coins":1},"floats":{},"strings":{}})"));
    // Names in a journal are relative to the data folder, unlike the full paths given to stage().
    const std::string journal =
        Commit::formatJournal({{"A.json", "a2"},
                               {"B.json", "b-new"},
                               {"prefs.json", R"({"ints":{"coins":2},"floats":{},"strings":{}})"}});
    ASSERT_TRUE(Files::writeAtomic(Commit::journalPath(world.dataDir()), journal));
    // Temporary files of writes the kill cut short.
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json.tmp4242"), "half"));
    restart(world);

    EXPECT_EQ(Prefs::getInt("coins"), 2);  // the first read finishes the commit
    EXPECT_EQ(read(at(world, "A.json")), "a2");
    // A replayed file keeps its old text as .prev, just as in an undisturbed commit.
    EXPECT_EQ(read(at(world, "A.json.prev")), "a1");
    EXPECT_EQ(read(at(world, "B.json")), "b-new");
    EXPECT_FALSE(Files::exists(at(world, "B.json.prev")));  // already done: left alone
    EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir())));
    EXPECT_FALSE(Files::exists(at(world, "A.json.tmp4242")));
    EXPECT_TRUE(Log::contains("An interrupted save was finished"));
}

TEST(Commit, AKillAfterThePreviousGenerationWasLinkedLeavesNoTemporaryFileAfterTheRestart) {
    testkit::TestWorld world;
    // The kill came after A.json was linked as its previous generation and before its new text
    // was renamed in: A.json and A.json.prev are one file, and the journal holds the new text.
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "a1"));
    ASSERT_EQ(::link(at(world, "A.json").c_str(), at(world, "A.json.prev").c_str()), 0);
    ASSERT_TRUE(Files::writeAtomic(
        Commit::journalPath(world.dataDir()),
        Commit::formatJournal(
            {{"A.json", "a2"},
             {"prefs.json", R"({"ints":{"coins":2},"floats":{},"strings":{}})"}})));
    restart(world);

    EXPECT_EQ(Prefs::getInt("coins"), 2);
    EXPECT_EQ(read(at(world, "A.json")), "a2");
    EXPECT_EQ(read(at(world, "A.json.prev")), "a1");
    EXPECT_TRUE(Files::list(world.dataDir(), "*.tmp*").empty());
}

TEST(Commit, AJournalThatIsNotWholeIsKeptAsideAndNothingIsReplayed) {
    const std::string whole =
        Commit::formatJournal({{"A.json", "new {\"x\":1}\n"}, {"prefs.json", "{}"}});
    ASSERT_TRUE(Commit::parseJournal(whole).has_value());
    // Starts with an empty journal, one that has nothing after its first line, and one with a byte
    // too many at the end.
    std::vector<std::string> bad = {"", "brightkeep-commit 1\n", whole + "x"};
    // Cuts the journal after 1, 4, 7 and so on bytes, so it breaks off in many different places.
    for (size_t cut = 1; cut < whole.size(); cut += 3) {
        bad.push_back(whole.substr(0, cut));
    }
    std::string flipped = whole;
    // Changes one bit and keeps the length, so a check of sizes alone would not notice it.
    flipped[flipped.size() / 2] ^= 0x20;
    bad.push_back(flipped);
    // Whole journals whose names leave the data folder are refused too.
    bad.push_back(Commit::formatJournal({{"../outside.json", "x"}}));
    // One bad name rejects the whole journal: A.json must stay "old" although its own entry is
    // fine.
    bad.push_back(Commit::formatJournal({{"/etc/x", "x"}, {"A.json", "y"}}));
    for (const auto& text : bad) {
        // A new world for each text, so that a .corrupt file from one round cannot satisfy the
        // check of the next.
        testkit::TestWorld world;
        ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "old"));
        ASSERT_TRUE(Files::writeAtomic(Commit::journalPath(world.dataDir()), text));
        restart(world);
        // The value is of no interest; the read is there to make the journal be looked at.
        Prefs::getInt("anything");
        EXPECT_EQ(read(at(world, "A.json")), "old") << text.size();
        EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir()))) << text.size();
        EXPECT_TRUE(Files::exists(Commit::journalPath(world.dataDir()) + ".corrupt"))
            << text.size();
        EXPECT_TRUE(Log::contains("is not a whole journal")) << text.size();
    }
}

TEST(Commit, JournalKeepsAnyBytesExactly) {
    std::string binary;
    // The counter is an int because an 8-bit one could not reach 256, and the loop would not end.
    for (int c = 0; c < 256; ++c) {
        binary.push_back(static_cast<char>(c));
    }
    // Covers zero bytes, an empty text and bare line breaks: none of them may be taken for the end
    // of an entry.
    const std::vector<Commit::File> files = {{"a", binary}, {"b", ""}, {"c", "\n\n"}};
    auto back = Commit::parseJournal(Commit::formatJournal(files));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3u);
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ((*back)[i].path, files[i].path);
        EXPECT_EQ((*back)[i].content, files[i].content);
    }
}

TEST(Commit, ACommitThatCannotBeWrittenChangesNothingAndStaysWholeForTheNextOne) {
    testkit::TestWorld world;
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "a1"));
    // A folder where B should be: the commit fails before anything is replaced.
    std::filesystem::create_directories(at(world, "B.json"));
    {
        // The commit fails as this scope closes, where no result can be returned, so the test
        // judges it by the files and by Prefs::dirty().
        Commit::Group deal;
        Commit::stage(at(world, "A.json"), "a2");
        Commit::stage(at(world, "B.json"), "b2");
        Prefs::setInt("coins", 5);
    }
    EXPECT_EQ(read(at(world, "A.json")), "a1");
    EXPECT_FALSE(Files::exists(Prefs::path()));
    EXPECT_TRUE(Prefs::dirty());
    // A later flush of the preferences alone would split the deal: it carries the deal along.
    EXPECT_FALSE(Prefs::flush());
    EXPECT_FALSE(Files::exists(Prefs::path()));
    std::filesystem::remove(at(world, "B.json"));
    // With the folder gone, this one call writes the preferences and both files staged earlier.
    EXPECT_TRUE(Prefs::flush());
    EXPECT_EQ(read(at(world, "A.json")), "a2");
    EXPECT_EQ(read(at(world, "B.json")), "b2");
    restart(world);
    EXPECT_EQ(Prefs::getInt("coins"), 5);
}

TEST(Commit, AJournalThatCannotBeFinishedYetIsKeptAndJoinsTheNextCommit) {
    testkit::TestWorld world;
    // Blocks A.json only, so the replay gets through one of its two entries.
    std::filesystem::create_directories(at(world, "A.json"));  // in the way of the replay
    ASSERT_TRUE(Files::writeAtomic(Commit::journalPath(world.dataDir()),
                                   Commit::formatJournal({{"A.json", "a2"}, {"B.json", "b2"}})));
    restart(world);
    Prefs::setInt("coins", 3);
    // B.json is finished even though A.json could not be. The journal stays, because it still
    // holds the only copy of a2.
    EXPECT_EQ(read(at(world, "B.json")), "b2");
    EXPECT_TRUE(Files::exists(Commit::journalPath(world.dataDir())));
    EXPECT_TRUE(Log::contains("could not be finished"));
    EXPECT_FALSE(Prefs::flush());  // still in the way: nothing half-done
    std::filesystem::remove(at(world, "A.json"));
    EXPECT_TRUE(Prefs::flush());
    // The flush has written the journal's leftover entry along with the coins, and only then is
    // the journal dropped.
    EXPECT_EQ(read(at(world, "A.json")), "a2");
    EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir())));
    restart(world);
    EXPECT_EQ(Prefs::getInt("coins"), 3);
}

// The data wipe's step: save files gone with their previous generations, in the same commit as
// the preferences, so no later load falls back to the wiped game.
TEST(Commit, ARemovalDeletesTheFileAndItsPreviousGenerationInTheSameCommit) {
    testkit::TestWorld world;
    for (const char* name : {"A.json", "B.json"}) {
        ASSERT_TRUE(Commit::stage(at(world, name), "1"));
        ASSERT_TRUE(Commit::stage(at(world, name), "2"));  // now with a previous generation
    }
    ASSERT_TRUE(Files::writeAtomic(at(world, "A.json.corrupt"), "kept aside"));
    const int before = Commit::commitCount();
    {
        Commit::Group wipe("wipe");
        Commit::stageRemoval(at(world, "A.json"));
        Commit::stageRemoval(at(world, "B.json"));
        Commit::stage(at(world, "B.json"), "b-new");  // a later text replaces the removal
        Commit::stageRemoval(at(world, "C.json"));    // never written: nothing to do
        Prefs::setInt("version", 100);
        // Staged removals wait like staged texts: nothing is deleted before the group ends.
        EXPECT_TRUE(Files::exists(at(world, "A.json.prev")));
    }
    // The removals, the new text and the preferences are one commit, and the removal of a file
    // that is not there does not make it fail.
    EXPECT_EQ(Commit::commitCount(), before + 1);
    EXPECT_FALSE(Files::exists(at(world, "A.json")));
    EXPECT_FALSE(Files::exists(at(world, "A.json.prev")));
    EXPECT_EQ(read(at(world, "A.json.corrupt")), "kept aside");  // never loaded: left alone
    EXPECT_EQ(read(at(world, "B.json")), "b-new");
    // The replaced removal leaves no trace: B.json is an ordinary write, so its last text "2"
    // becomes the previous generation.
    EXPECT_EQ(read(at(world, "B.json.prev")), "2");
    EXPECT_FALSE(Files::exists(at(world, "C.json")));
    EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir())));
    restart(world);
    EXPECT_EQ(Prefs::getInt("version"), 100);
}

TEST(Commit, ARemovalInAJournalIsFinishedAfterAKillWhereverItStopped) {
    // Killed before anything was deleted, after the previous generation went, after both.
    struct Case {
        const char* what;
        // Whether A.json, and below it A.json.prev, is still there when the kill comes.
        bool file;
        bool prev;
    };
    // The previous generation goes first, so there is no case in which it is the only one left.
    const Case cases[] = {{"nothing deleted", true, true},
                          {"the previous generation deleted", true, false},
                          {"both deleted", false, false}};
    for (const Case& c : cases) {
        testkit::TestWorld world;
        if (c.file) {
            ASSERT_TRUE(Files::writeAtomic(at(world, "A.json"), "a"));
        }
        if (c.prev) {
            ASSERT_TRUE(Files::writeAtomic(at(world, "A.json.prev"), "a-old"));
        }
        ASSERT_TRUE(Files::writeAtomic(at(world, "prefs.json"),
                                       R"({"ints":{"version":1},"floats":{},"strings":{}})"));
        // The last member marks a removal, which is why the content can stay empty. The
        // preferences entry below leaves it out and must come back as false.
        Commit::File removal{"A.json", {}, true};
        const std::string journal = Commit::formatJournal(
            {removal, {"prefs.json", R"({"ints":{"version":100},"floats":{},"strings":{}})"}});
        const auto parsed = Commit::parseJournal(journal);
        ASSERT_TRUE(parsed.has_value()) << c.what;
        ASSERT_EQ(parsed->size(), 2u);
        EXPECT_TRUE((*parsed)[0].remove);
        EXPECT_FALSE((*parsed)[1].remove);
        ASSERT_TRUE(Files::writeAtomic(Commit::journalPath(world.dataDir()), journal));
        restart(world);
        EXPECT_EQ(Prefs::getInt("version"), 100) << c.what;
        // In the last case both files are already gone, and the replay has to take that as done,
        // not as an error.
        EXPECT_FALSE(Files::exists(at(world, "A.json"))) << c.what;
        EXPECT_FALSE(Files::exists(at(world, "A.json.prev"))) << c.what;
        EXPECT_FALSE(Files::exists(Commit::journalPath(world.dataDir()))) << c.what;
    }
}

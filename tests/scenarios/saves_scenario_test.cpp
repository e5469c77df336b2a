// The saved game across whole runs: whichever scene starts first, content that does not load,
// and a start on damaged save and preference files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "tests/source_dir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for the comparisons. A file that cannot be opened gives an
// empty string, just as an empty file does.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory is listed
    // in. Subfolders count by name only; their contents are not compared.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        out[e.path().filename().string()] = e.is_regular_file() ? slurp(e.path()) : "(folder)";
    }
    return out;
}

// Names must differ between runs alive at the same time, because the constructor deletes any
// folder already there. Do not copy a SaveRun: the copy's destructor would remove the folder under
// the original.
struct SaveRun {
    fs::path data;
    explicit SaveRun(const std::string& name) {
        data = fs::temp_directory_path() / ("brightkeep-saves-" + name);
        fs::remove_all(data);
        fs::create_directories(data);
    }
    ~SaveRun() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // play() starts.
        std::ofstream(data / name, std::ios::binary) << text;
    }
    // A whole game in a fresh world, as a new process: the script's lines, then quit.
    int play(const std::string& scene, const std::string& lines) const {
        bk::Engine::reset();
        bk::Prefs::reset();
        // The script lies beside the data folder, not in it, so a snapshot holds no file of the
        // test's own. "quit" is appended directly, so `lines` has to end with a newline.
        const fs::path script = data.parent_path() / (data.filename().string() + ".txt");
        std::ofstream(script) << lines << "quit\n";
        app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.scene = scene;
        o.script = script.string();
        o.seed = 3;
        const int rc = app::run(o);
        fs::remove(script);
        bk::Prefs::reset();
        bk::Files::reset();
        return rc;
    }
};

TEST(SavesScenario, WhicheverSceneStartsFirstTheDataVersionRuleRunsFirst) {
    for (const char* scene : {"MansionScene", "ShopTestScene"}) {
        SCOPED_TRACE(scene);
        SaveRun run(std::string("first-") + scene);
        EXPECT_EQ(run.play(scene,
                           "frames 3\n"
                           "expect-text PlayerStats/StatusDisplay/RankText 1\n"
                           "expect-text PlayerStats/StatusDisplay/CoinText 100\n"),
                  0);
        const std::string prefs = slurp(run.data / "prefs.json");
        // The match is on raw text, so the single space after the colon is part of what is
        // checked.
        EXPECT_NE(prefs.find("\"TovaniDatakeyIntGameVersion\": 100"), std::string::npos);
    }
}

TEST(SavesScenario, ContentThatDoesNotLoadStopsTheGameBeforeAnySaveIsRead) {
    SaveRun run("content");
    // A sibling of the data folder, so breaking and removing this copy cannot alter the snapshots.
    const fs::path content = run.data.parent_path() / "brightkeep-saves-broken-content";
    fs::remove_all(content);
    fs::create_directories(content);
    fs::copy(fs::path(sourceDir()) / "content", content, fs::copy_options::recursive);
    // Cuts the JSON off inside an open array. The saves written next are complete, so the content
    // is the only broken input.
    std::ofstream(content / "items.json", std::ios::trunc) << "{\"_weaponList\": [";
    run.write("EquipmentSaveData.json",
              R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0}]})");
    run.write("ToolItemSaveData.json", R"({"_toolList":[{"_index":1,"_num":3,"_kind":1}]})");
    run.write("prefs.json",
              R"({"ints":{"TovaniDatakeyIntGameVersion":100},"floats":{},"strings":{}})");
    const auto before = snapshot(run.data);
    ::setenv("BK_CONTENT_DIR", content.c_str(), 1);
    const int rc = run.play("ShopTestScene", "frames 3\n");
    ::unsetenv("BK_CONTENT_DIR");
    fs::remove_all(content);
    EXPECT_EQ(rc, 1);
    // Equal snapshots mean no file was changed, added, renamed or removed, backups included.
    EXPECT_EQ(snapshot(run.data), before);
}

// A sample of the damage the corrupt-file script tries on every file: the game starts, keeps
// the bad file aside, says so, and takes the previous generation where there is one.
TEST(SavesScenario, DamagedFilesAreKeptAsideAndThePreviousGenerationTakesOver) {
    struct Case {
        const char* file;
        const char* damage;
        bool hasPrevious;
    };
    // Three kinds of damage: a record cut off midway, brackets that are never closed, and a file
    // with no bytes at all.
    const Case cases[] = {
        {"EquipmentSaveData.json", "{\"_equipmentList\":[{\"_index\":0,", true},
        {"ToolItemSaveData.json", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", false},
        {"prefs.json", "", true},
    };
    // Two sessions: a new game, then worn gear and coins from the coin button, so that the
    // gear and the preferences have a previous generation.
    SaveRun played("played");
    ASSERT_EQ(played.play("ShopTestScene", "frames 3\n"), 0);
    ASSERT_EQ(played.play("ShopTestScene",
                          "frames 2\ntap MenuCanvas/ShopMenu/Wear\n"
                          "tap MenuCanvas/ShopMenu/AddCoins\ntap MenuCanvas/ShopMenu/AddCoins\n"),
              0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.damage);
        SaveRun run("damaged");
        // Each case starts from its own copy of the played folder, so one case's damage and
        // recovery do not reach the next.
        fs::copy(played.data, run.data,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        // Checks the setup first: hasPrevious decides which log lines are expected below.
        ASSERT_EQ(fs::exists(run.data / (std::string(c.file) + ".prev")), c.hasPrevious);
        run.write(c.file, c.damage);
        bk::Log::startCapture(true);
        const int rc = run.play("ShopTestScene", "frames 3\n");
        // The log is searched before stopCapture() ends the capture.
        const bool keptAside = bk::Log::contains("kept aside");
        const bool usedPrev = bk::Log::contains("loaded the previous generation");
        const bool empty = bk::Log::contains("no sound previous generation");
        bk::Log::stopCapture();
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(keptAside);
        EXPECT_EQ(usedPrev, c.hasPrevious);
        EXPECT_EQ(empty, !c.hasPrevious);
        EXPECT_EQ(slurp(run.data / (std::string(c.file) + ".corrupt")), c.damage);
        // Neither the coins nor the gear went back to a new game's.
        const std::string prefs = slurp(run.data / "prefs.json");
        EXPECT_NE(prefs.find("\"TovaniDatakeyIntPlayerCoin\""), std::string::npos);
        // The trailing comma ends the number, so a balance such as 1000 is not mistaken for 100.
        EXPECT_EQ(prefs.find("\"TovaniDatakeyIntPlayerCoin\": 100,"), std::string::npos);
        const std::string gear = slurp(run.data / "EquipmentSaveData.json");
        size_t pieces = 0;
        // Counts one "_index" per saved piece; starting again at `at + 1` moves past the match
        // just found.
        for (size_t at = gear.find("_index"); at != std::string::npos;
             at = gear.find("_index", at + 1)) {
            ++pieces;
        }
        EXPECT_EQ(pieces, 2u) << gear;
    }
}

}  // namespace

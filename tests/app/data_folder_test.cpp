// The start-up check of the data folder: a folder the game cannot write stops it before anything
// is loaded, with one line that says why.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/data_folder.h"
#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the bytes compare exactly as stored. A file that cannot be opened gives
// an empty string, which the checks against known contents would catch.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DataFolder, AWritableFolderIsMadeWhenMissingAndLeftAsItWas) {
    bk::testkit::TestWorld world;
    // Two levels deep, so the check has to create the parent folder as well.
    const fs::path dir = fs::path(world.dataDir()) / "new" / "saves";
    EXPECT_EQ(app::dataFolderProblem(dir.string()), "");
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir)) << "the probe is removed";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check runs again, this time on a folder that exists and is not empty.
    std::ofstream(dir / "prefs.json") << "{}";
    EXPECT_EQ(app::dataFolderProblem(dir.string()), "");
    EXPECT_EQ(contents(dir / "prefs.json"), "{}");
}

TEST(DataFolder, APathThatNamesAFileOrLiesUnderOneIsRefused) {
    bk::testkit::TestWorld world;
    const fs::path file = fs::path(world.dataDir()) / "saves.txt";
    std::ofstream(file) << "not a folder";
    // The second path can never become a folder, because its parent is a regular file.
    for (const fs::path& p : {file, file / "inside"}) {
        EXPECT_NE(app::dataFolderProblem(p.string()), "") << p;
    }
    EXPECT_EQ(contents(file), "not a folder");
}

TEST(DataFolder, TheGameStopsWithStatusOneBeforeLoadingAnything) {
    bk::testkit::TestWorld world;
    const fs::path file = fs::path(world.dataDir()) / "saves.txt";
    std::ofstream(file) << "not a folder";
    app::Options o;
    o.headless = true;
    o.frames = 5;
    // A regular file as data folder makes the start-up check fail.
    o.dataDir = file.string();
    testing::internal::CaptureStderr();
    const int status = app::run(o);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("cannot write to the data folder " + file.string()), std::string::npos)
        << said;
    // Exactly one line break: the reason is printed once, with nothing else on stderr.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // No scene was built, no content or store read, nothing written.
    EXPECT_TRUE(bk::Log::captured().empty());
    // The file that stood in the way must not be replaced or truncated.
    EXPECT_EQ(contents(file), "not a folder");
}

}  // namespace

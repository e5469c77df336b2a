// SIGTERM and SIGINT end the game cleanly: between two frames, or at once after a load that a
// signal came in during; the preferences reach the disk and no temporary file is left.

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "app/host.h"
#include "app/options.h"
#include "app/termination.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"

namespace {

int storedInt(const std::string& dir, const std::string& key) {
    auto j = bk::parseJson(bk::Files::readText(dir + "/prefs.json").value_or(""));
    if (!j || !(*j)["ints"].contains(key)) {
        return -1;
    }
    return (*j)["ints"][key].get<int>();
}

class Termination : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    app::Options options;

    void SetUp() override {
        app::installTerminationHandlers();
        app::clearTerminationRequest();
        options.headless = true;
        options.frames = 600;
        options.dataDir = world.dataDir();
    }
    void TearDown() override { app::clearTerminationRequest(); }
};

TEST_F(Termination, ASignalBetweenFramesEndsTheRunWithThePreferencesOnDisk) {
    for (int sig : {SIGTERM, SIGINT}) {
        app::clearTerminationRequest();
        bk::Log::clearCaptured();
        int frame = 0;
        const int status = app::run(options, [&](int&) {
            if (++frame == 5) {
                bk::Prefs::setInt("TerminationTestKey", sig);  // changed, not yet flushed
                ::raise(sig);
            }
            return false;
        });
        EXPECT_EQ(status, 128 + sig);
        EXPECT_EQ(frame, 5) << "the frame under way ends, no further one starts";
        EXPECT_EQ(storedInt(world.dataDir(), "TerminationTestKey"), sig);
        EXPECT_TRUE(bk::Log::contains(std::string(sig == SIGINT ? "SIGINT" : "SIGTERM") +
                                      ": the game ends; the preferences are saved"));
        EXPECT_TRUE(bk::Files::list(world.dataDir(), "*.tmp*").empty());
    }
}

TEST_F(Termination, ASignalDuringTheLoadEndsTheGameBeforeItsFirstFrame) {
    // The signal is there before the saves are loaded, as when it comes in during a long load:
    // the load finishes, no scene is built and not one frame runs after it.
    ::raise(SIGTERM);
    int frames = 0;
    const int status = app::run(options, [&](int&) {
        ++frames;
        return false;
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(frames, 0);
    // The start's own preferences (the data version of a new game) are on disk.
    EXPECT_EQ(storedInt(world.dataDir(), "TovaniDatakeyIntGameVersion"), 100);
    EXPECT_TRUE(bk::Files::list(world.dataDir(), "*.tmp*").empty());
}

}  // namespace

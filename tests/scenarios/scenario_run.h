#pragma once
// A whole game run headless from a script beside this file, in a fresh data folder of its own:
// write saved files before the run, play the script, then read what reached the disk.
// Screenshots go to BK_SCREENSHOT_DIR when it is set (to look at them), else into the folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/testing/test_world.h"

struct ScenarioRun {
    bk::testkit::TestWorld world;
    std::filesystem::path data;
    std::filesystem::path shots;

    ScenarioRun() {
        data = std::filesystem::path(world.dataDir()) / "game";
        std::filesystem::create_directories(data);
        const char* keep = std::getenv("BK_SCREENSHOT_DIR");
        shots = keep != nullptr ? std::filesystem::path(keep)
                                : std::filesystem::path(world.dataDir()) / "shots";
    }
    // Plays tests/scenarios/<script>, starting in `scene` ("" for the splash), with the random
    // source seeded by `seed`; the exit status.
    int play(const std::string& script, const std::string& scene, int seed = 7) {
        const char* source = std::getenv("BK_SOURCE_DIR");
        app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.scene = scene;
        o.lang = "zh-CN";
        o.script = std::string(source != nullptr ? source : ".") + "/tests/scenarios/" + script;
        o.screenshotDir = shots.string();
        o.seed = seed;
        return app::run(o);
    }
    std::string read(const std::string& file) const {
        return bk::Files::readText((data / file).string()).value_or("");
    }
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(data / file) << text;
    }
    // The stored integers of the preferences.
    bk::Json prefs() const {
        auto p = bk::parseJson(read("prefs.json"));
        return p.has_value() ? (*p)["ints"] : bk::Json();
    }
};

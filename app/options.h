#pragma once
// The command line of the brightkeep program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;  // headless: run this many frames then exit (-1: until quit)
    std::string dataDir;
    std::string lang;  // "zh-CN", "zh-TW", "ja" or empty (device language)
    std::optional<uint64_t> seed;
    std::string script;
    std::string screenshotDir;
    std::string font;
    bool debug = false;
    bool checkContent = false;
    bool benchStartup = false;
    std::string scene;  // start in this scene instead of the splash (debugging)
    // Headless only, set by in-process drivers (not a command-line option): false runs the
    // game's frames without a renderer, for drivers that need its rules and input, not pixels.
    bool render = true;
    bool help = false;
};

// Parses argv. On a bad command line returns nullopt and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace app

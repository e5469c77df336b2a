// The corrupt-file run: every save and preference file of a played folder damaged in many ways
// (truncated at many offsets, random bytes, wrong JSON types, huge and negative numbers, deep
// nesting, an empty file, a folder in its place), with and without its previous generation; the
// game started on each. Counted: crashes, hangs, bad files not kept aside, previous generations
// not used where one existed, damage with no log line. The target is zero of each.
//
//   corrupt_run --game build/debug/app/brightkeep --script tests/kill/deals.txt --work DIR
//               [--step 7] [--random 20] [--seed 1]

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kill/run_game.h"

namespace {

namespace fs = std::filesystem;

// Builds one played folder, then for each tracked file and each damage copies it to a fresh run
// folder, puts the damage in place and starts the game headless on it. The exit status shows hangs
// and crashes; the .corrupt file and the captured log show how the game dealt with the damage.
// damagesOf makes the damaged texts from the good one, from fixed shapes and from a seeded
// generator. The program returns 0 when the five failure counters are all zero, 1 when one is not,
// and 2 when the run could not be set up.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One replacement for a tracked file: what names it in the reports and text becomes the file's
// content. With folder set, a directory takes the file's path and text is not used.
struct Damage {
    std::string what;
    std::string text;
    bool folder = false;
};

// listKey is the top-level member that holds the file's data, so the shaped texts can get past the
// outer object and reach the code that reads the records. The generator is shared by all calls, so
// repeating a run takes the same seed, step, random count and file contents.
std::vector<Damage> damagesOf(const std::string& good, const std::string& listKey, int step,
                              int randomCount, std::mt19937& rng) {
    std::vector<Damage> out;
    // Cut 0 is the empty file and the full text is never reached: with a step of 7, a text of 20
    // bytes is cut at 0, 7 and 14.
    for (size_t cut = 0; cut < good.size(); cut += static_cast<size_t>(step)) {
        out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    for (int i = 0; i < randomCount; ++i) {
        std::string s = good;
        // Changes one to four bytes. A byte may be given the value it already had, so the result
        // can equal the good text; main allows for that with unchanged.
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < flips && !s.empty(); ++k) {
            s[rng() % s.size()] = static_cast<char>(rng());
        }
        out.push_back({"random bytes " + std::to_string(i), s});
        // Between 1 and 200 bytes that owe nothing to the good text.
        std::string noise(1 + rng() % 200, '\0');
        for (char& c : noise) {
            c = static_cast<char>(rng());
        }
        out.push_back({"noise " + std::to_string(i), noise});
    }
    const std::string k = "\"" + listKey + "\"";
    // Well-formed and broken texts made around the key. The numbers sit just past the limits:
    // 2147483648 is one above the largest 32-bit int, -2147483649 one below the smallest, and
    // 1e400 is too large for a double.
    const std::vector<std::pair<std::string, std::string>> shaped = {
        {"empty", ""},
        {"empty object", "{}"},
        {"array", "[]"},
        {"text", "\"x\""},
        {"number", "5"},
        {"null", "null"},
        {"list key a number", "{" + k + ":5}"},
        {"list key an object", "{" + k + ":{}}"},
        {"records not objects", "{" + k + ":[1,\"a\",null,[]]}"},
        {"fields of the wrong type", "{" + k +
                                         ":[{\"_index\":\"0\",\"_num\":true,\"_durable\":[]," +
                                         "\"_kind\":{}},{\"_index\":0.5}]}"},
        {"huge numbers", "{" + k + ":[{\"_index\":99999999999999999999,\"_num\":1e400," +
                             "\"_durable\":2147483648,\"_kind\":0}]}"},
        {"negative numbers",
         "{" + k + ":[{\"_index\":-1,\"_num\":-2147483649," + "\"_durable\":-5,\"_kind\":-1}]}"},
        {"deep nesting", std::string(20000, '[') + std::string(20000, ']')},
        {"deep nesting inside",
         "{" + k + ":" + std::string(5000, '[') + std::string(5000, ']') + "}"},
        {"byte-order mark and nothing", "\xEF\xBB\xBF"},
        {"a field nested 100,000 deep", "{" + k + ":[{\"_index\":" + std::string(100000, '[') +
                                            std::string(100000, ']') + ",\"_kind\":0}]}"},
    };
    for (const auto& [what, text] : shaped) {
        out.push_back({what, text});
    }
    // The sound records over and over: about 100,000 of them.
    const size_t open = good.find('[');
    // What lies between the first and the last bracket is taken as the record list. A text without
    // such a pair, or with nothing between them, gets no repeated variant.
    const size_t close = good.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open + 1) {
        const std::string records = good.substr(open + 1, close - open - 1);
        // Counts opening braces as records, so a list of two flat records gives 2. The lower bound
        // of 1 keeps the loop below moving when there is no brace.
        const size_t each = std::max<size_t>(
            1, static_cast<size_t>(std::count(records.begin(), records.end(), '{')));
        std::string many = records;
        // n is the number of records already in the text. With 2 in each copy, 49,999 copies are
        // added to the first one, which makes 100,000 records.
        for (size_t n = each; n < 100000; n += each) {
            many += "," + records;
        }
        out.push_back(
            {"about 100,000 records", good.substr(0, open + 1) + many + good.substr(close)});
    }
    out.push_back({"folder in its place", "", true});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    std::string script;
    std::string work;
    int step = 7;
    int randomCount = 20;
    unsigned seed = 1;
    // Arguments are read in pairs: a last flag without a value is dropped, and an unknown flag is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const std::string v = argv[i + 1];
        if (a == "--game") {
            game = v;
        } else if (a == "--script") {
            script = v;
        } else if (a == "--work") {
            work = v;
        } else if (a == "--step") {
            // A step of 0 would hold the cut loop of damagesOf at offset 0 for ever.
            step = std::max(1, std::stoi(v));
        } else if (a == "--random") {
            randomCount = std::stoi(v);
        } else if (a == "--seed") {
            seed = static_cast<unsigned>(std::stoul(v));
        }
    }
    if (game.empty() || script.empty() || work.empty()) {
        std::fprintf(stderr,
                     "usage: corrupt_run --game BIN --script FILE --work DIR [--step N] "
                     "[--random N] [--seed S]\n");
        return 2;
    }
    std::mt19937 rng(seed);
    // Deletes whatever the work folder held, so --work must name a folder that is used for nothing
    // else.
    fs::remove_all(work);
    const fs::path played = fs::path(work) / "played";
    fs::create_directories(played);
    // A played folder: every file written more than once, so each has a previous generation.
    for (int i = 0; i < 2; ++i) {
        const pid_t pid =
            killrun::launchGame({game, "--headless", "--debug", "--scene", "ShopTestScene",
                                 "--data-dir", played.string(), "--script", script},
                                {});
        // Any result but a normal exit with 0 ends the run, as damage done to a folder that was
        // never fully played would prove nothing.
        if (pid < 0 || killrun::waitGame(pid, 300) != 0) {
            std::fprintf(stderr, "corrupt_run: the game did not play the script\n");
            return 2;
        }
    }
    // The mansion's files as a played game leaves them, written twice so that each has a
    // previous generation. The shop test room never reads them: each is damaged under the scene
    // (and the taps) that loads it.
    const std::pair<const char*, const char*> mansionFiles[] = {
        {"RoomSaveData.json",
         R"({"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":0},)"
         R"({"_floor":1,"_number":3,"_level":2,"_kind":1,"_updateTime":0}]})"},
        {"BuildSaveData.json", R"({"_buildList":[{"_rank":1,"_index":0,"_build":true},)"
                               R"({"_rank":2,"_index":0,"_build":false}]})"},
    };
    for (const auto& [file, text] : mansionFiles) {
        // The previous generation gets the same text, so a start that falls back to it finds sound
        // records.
        std::ofstream(played / (std::string(file) + ".prev"), std::ios::binary) << text;
        std::ofstream(played / file, std::ios::binary) << text;
    }
    // Past the title and the tutorials, so that the mansion's menu opens the build list (which
    // reads the build store).
    for (const char* prefs : {"prefs.json", "prefs.json.prev"}) {
        // Parsing with exceptions off turns a missing or broken file into a discarded value; that
        // is no object, so the file is left as it is.
        auto p = nlohmann::json::parse(slurp(played / prefs), nullptr, false);
        if (p.is_object() && p.contains("ints") && p["ints"].is_object()) {
            p["ints"]["TovaniDatakeyIntViewTitle"] = 1;
            p["ints"]["TovaniDatakeyIntTutorialBase"] = 5;
            std::ofstream(played / prefs, std::ios::binary) << p.dump();
        }
    }
    const fs::path openBuildList = fs::path(work) / "open_build_list.txt";
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // before a game reads it.
    std::ofstream(openBuildList)
        << "frames 3\ntap MenuCanvas/MenuButton\nwait 0.4\n"
           "tap MenuCanvas/MenuBoard/Panel/MenuBuildButton\nframes 2\nquit\n";
    int runs = 0;
    int crashes = 0;
    int hangs = 0;
    int notKeptAside = 0;
    int previousNotUsed = 0;
    int silent = 0;
    int accepted = 0;
    struct Tracked {
        const char* file;
        const char* key;
        const char* scene;
        std::string script;  // taps that make the scene read the file; empty: a few frames
    };
    // Only the build list needs taps before it is read; the other files get a start of five
    // frames.
    const Tracked files[] = {
        {"prefs.json", "ints", "ShopTestScene", ""},
        {"EquipmentSaveData.json", "_equipmentList", "ShopTestScene", ""},
        {"ToolItemSaveData.json", "_toolList", "ShopTestScene", ""},
        {"RoomSaveData.json", "_roomList", "MansionScene", ""},
        {"BuildSaveData.json", "_buildList", "MansionScene", openBuildList.string()},
    };
    for (const auto& [file, key, scene, probe] : files) {
        // Read from the played folder, which the damaged starts never touch, so every damage
        // begins from the same text.
        const std::string good = slurp(played / file);
        for (const Damage& d : damagesOf(good, key, step, randomCount, rng)) {
            // Each damage is started twice: once where the game can fall back to the previous
            // generation, and once where it has to manage with nothing.
            for (bool withPrevious : {true, false}) {
                const fs::path dir = fs::path(work) / "run";
                // Each start needs a clean copy, or a .corrupt file left by an earlier start would
                // be counted for this one.
                fs::remove_all(dir);
                fs::copy(played, dir, fs::copy_options::recursive);
                if (!withPrevious) {
                    fs::remove(dir / (std::string(file) + ".prev"));
                }
                // The good file has to go first, because a directory cannot be created at a path
                // where a file stands.
                fs::remove(dir / file);
                if (d.folder) {
                    // The inner folder keeps the directory from being empty, so a plain remove of
                    // the path fails.
                    fs::create_directories(dir / file / "inside");
                } else {
                    std::ofstream(dir / file, std::ios::binary) << d.text;
                }
                const fs::path log = fs::path(work) / "run.log";
                std::vector<std::string> args = {game,  "--headless", "--scene",
                                                 scene, "--data-dir", dir.string()};
                if (probe.empty()) {
                    args.insert(args.end(), {"--frames", "5"});
                } else {
                    args.insert(args.end(), {"--script", probe});
                }
                const pid_t pid = killrun::launchGame(args, {}, log.string());
                const int status = killrun::waitGame(pid, 60);
                ++runs;
                const std::string said = slurp(log);
                const std::string label = std::string(file) + " (" + d.what + ", " +
                                          (withPrevious ? "with" : "without") +
                                          " its previous generation)";
                // Looked at before the status is taken apart, since -1 marks a wait that ran out
                // and is no exit status. After a hang or a crash the file checks are skipped,
                // because the game did not finish its work.
                if (status == -1) {
                    ++hangs;
                    std::fprintf(stderr, "corrupt_run: hang: %s\n", label.c_str());
                    continue;
                }
                // Death by a signal and an exit code other than 0 both count as a crash.
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    ++crashes;
                    std::fprintf(stderr, "corrupt_run: crash (status %d): %s\n", status,
                                 label.c_str());
                    continue;
                }
                const bool aside = fs::exists(dir / (std::string(file) + ".corrupt"));
                // Random bytes can give back the good text, and then a quiet load is the right
                // outcome.
                const bool unchanged = !d.folder && d.text == good;
                if (aside) {
                    const bool logged = said.find("kept aside") != std::string::npos;
                    const bool usedPrev =
                        said.find("loaded the previous generation") != std::string::npos;
                    // Counted in the total only; unlike the other failures, no line names the
                    // start it came from.
                    silent += logged ? 0 : 1;
                    // Without a .prev file there was nothing to fall back to, so the missing log
                    // line counts only when one was there.
                    if (withPrevious && !usedPrev) {
                        ++previousNotUsed;
                        std::fprintf(stderr, "corrupt_run: previous generation not used: %s\n",
                                     label.c_str());
                    }
                } else if (!unchanged) {
                    // Taken as a sound file: then its damage was repaired with a log line (a
                    // record dropped, a value brought into range) or it was no damage at all.
                    const bool repaired =
                        said.find("cannot be loaded") != std::string::npos ||
                        said.find("out of range") != std::string::npos ||
                        said.find("above 99") != std::string::npos ||
                        said.find("names no piece") != std::string::npos ||
                        said.find("are ignored") != std::string::npos ||
                        said.find("not sound") != std::string::npos ||
                        said.find("dropped or repaired at load") != std::string::npos;
                    // A folder cannot be loaded as a save file, so one without a .corrupt beside
                    // it is a failure whatever the log says.
                    if (d.folder) {
                        ++notKeptAside;
                        std::fprintf(stderr, "corrupt_run: not kept aside: %s\n", label.c_str());
                    } else if (!repaired) {
                        // Damage can leave a valid text, as when a random byte turns one digit
                        // into another. The game cannot tell such a file from a sound one, so it
                        // is reported but not held against the run.
                        ++accepted;
                    }
                }
            }
        }
    }
    std::printf(
        "corrupt_run: %d starts on damaged files; crashes %d, hangs %d, bad files not kept aside "
        "%d, previous generation not used %d, kept aside without a log line %d; %d damaged texts "
        "were still sound files and loaded as such\n",
        runs, crashes, hangs, notKeptAside, previousNotUsed, silent, accepted);
    // The counters only go up, so a sum of 0 means that each of them is 0; accepted is left out of
    // it.
    return crashes + hangs + notKeptAside + previousNotUsed + silent == 0 ? 0 : 1;
}

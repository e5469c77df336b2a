// The kill test: runs the game on a data folder, kills it (SIGKILL) at a random instant or just
// as it starts writing a commit, and checks the folder the kill left behind:
//  - after the interrupted commit is finished (as the next start would), every save and
//    preference file loads and nothing was kept aside;
//  - the files hold exactly a state that existed between two deals: the state before the run,
//    or the state after one of the commits the game announced in its ledger (BK_COMMIT_LEDGER:
//    one line per commit, written before any of its files);
//  - the starting gear is there at most once;
//  - the restart left no temporary file ("*.tmp*") in the folder.
// Then the game starts again on the same folder, and now and then on a fresh one (a new game's
// first seconds).
//
//   kill_run --game build/debug/app/brightkeep --script tests/kill/deals.txt --work DIR
//            [--scene ShopTestScene] [--kills 30] [--lanes 3] [--max-ms 3500] [--fresh-every 4]
//            [--seed 1]

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "tests/kill/run_game.h"

namespace {

namespace fs = std::filesystem;
using State = std::map<std::string, std::string>;  // file name -> digest ("-" when absent)

// Each tracked file with the key its records are listed under ("ints" for the preferences).
const std::pair<const char*, const char*> kTracked[] = {
    {"prefs.json", "ints"},
    {"EquipmentSaveData.json", "_equipmentList"},
    {"ToolItemSaveData.json", "_toolList"},
    {"RoomSaveData.json", "_roomList"},
    {"BuildSaveData.json", "_buildList"},
    {"MissionSaveData.json", "_missionList"},
    {"AchievementSaveData.json", "_achieveList"}};

struct Options {
    std::string game;
    std::string script;
    std::string scene = "ShopTestScene";
    std::string work;
    int kills = 30;
    int lanes = 3;
    int maxMs = 3500;
    int freshEvery = 4;
    unsigned seed = 1;
};

struct Totals {
    std::atomic<int> kills{0};
    std::atomic<int> finished{0};
    std::atomic<int> torn{0};
    std::atomic<int> duplicatedGear{0};
    std::atomic<int> unreadable{0};
    std::atomic<int> keptAside{0};
    std::atomic<int> leftovers{0};
    std::atomic<int> journals{0};
    std::atomic<int> duringWrite{0};
};

std::mutex checkMutex;  // the commit layer's recovery is process-wide state

std::string slurp(const fs::path& p, bool* ok = nullptr) {
    std::ifstream in(p, std::ios::binary);
    if (ok != nullptr) {
        *ok = static_cast<bool>(in);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string digest(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

State diskState(const fs::path& dir) {
    State s;
    for (const auto& [name, key] : kTracked) {
        bool ok = false;
        const std::string text = slurp(dir / name, &ok);
        s[name] = ok && fs::is_regular_file(dir / name) ? digest(text) : "-";
    }
    return s;
}

// The states the ledger allows: the state before the run, and the state after each commit made
// outside a deal or by a deal as it commits. A commit inside a deal before that point would be
// half a deal: the state after it never counts. A line without its newline was cut by the kill.
std::vector<State> ledgerStates(const State& start, const fs::path& ledger) {
    std::vector<State> states{start};
    State current = start;
    std::istringstream in(slurp(ledger));
    std::string line;
    bool inDeal = false;
    bool committing = false;
    while (std::getline(in, line)) {
        if (in.eof()) {
            break;
        }
        std::istringstream words(line);
        std::string id;
        std::string kind;
        std::string what;
        words >> id >> kind >> what;
        if (kind == "note") {
            if (what.rfind("deal-begin", 0) == 0) {
                inDeal = true;
                committing = false;
            } else if (what.rfind("deal-commit", 0) == 0) {
                committing = true;
            } else if (what.rfind("deal-end", 0) == 0) {
                inDeal = false;
                committing = false;
            }
            continue;
        }
        std::string entry;
        while (words >> entry) {
            const auto eq = entry.find('=');
            if (eq != std::string::npos && current.count(entry.substr(0, eq)) != 0) {
                current[entry.substr(0, eq)] = entry.substr(eq + 1);
            }
        }
        if (!inDeal || committing) {
            states.push_back(current);
        }
    }
    return states;
}

// Whether the file loads as the game would load it: an object whose list key holds an array
// (the preferences: an object of integers).
bool loads(const fs::path& dir, const std::string& name, const std::string& key) {
    if (!fs::exists(dir / name)) {
        return true;  // not written yet
    }
    auto j = nlohmann::json::parse(slurp(dir / name), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return false;
    }
    if (name == "prefs.json") {
        return j.contains(key) && j[key].is_object();
    }
    return j.contains(key) && j[key].is_array();
}

// Pieces of the starting gear (the first weapon and the first armour of the master lists; the
// deals never buy either).
int startingGearPieces(const fs::path& dir, int kind) {
    auto j = nlohmann::json::parse(slurp(dir / "EquipmentSaveData.json"), nullptr, false);
    int n = 0;
    if (j.is_object() && j.contains("_equipmentList") && j["_equipmentList"].is_array()) {
        for (const auto& r : j["_equipmentList"]) {
            if (r.is_object() && r.value("_index", -1) == 0 && r.value("_kind", -1) == kind) {
                ++n;
            }
        }
    }
    return n;
}

pid_t launch(const Options& o, const fs::path& data, const fs::path& ledger) {
    return killrun::launchGame({o.game, "--headless", "--debug", "--scene", o.scene, "--data-dir",
                                data.string(), "--script", o.script},
                               {"BK_COMMIT_LEDGER=" + ledger.string()});
}

void report(const std::string& lane, const std::string& what) {
    std::lock_guard<std::mutex> lock(checkMutex);
    std::fprintf(stderr, "kill_run %s: %s\n", lane.c_str(), what.c_str());
}

void lane(const Options& o, int index, Totals& totals, std::atomic<int>& killsLeft) {
    std::mt19937 rng(o.seed * 7919u + static_cast<unsigned>(index));
    const fs::path data = fs::path(o.work) / ("lane" + std::to_string(index));
    const fs::path ledger = fs::path(o.work) / ("lane" + std::to_string(index) + ".ledger");
    const std::string name = "lane " + std::to_string(index);
    fs::remove_all(data);
    fs::create_directories(data);
    int cycle = 0;
    while (killsLeft.fetch_sub(1) > 0) {
        ++cycle;
        if (o.freshEvery > 0 && cycle % o.freshEvery == 0) {
            fs::remove_all(data);
            fs::create_directories(data);
        }
        const State before = diskState(data);
        fs::remove(ledger);
        const pid_t pid = launch(o, data, ledger);
        if (pid < 0) {
            report(name, "cannot start " + o.game);
            std::exit(2);
        }
        // Half the kills at a random instant, half just as a commit begins.
        const bool atWrite = rng() % 2 == 0;
        const int delayMs = static_cast<int>(rng() % static_cast<unsigned>(o.maxMs));
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        uintmax_t seen = fs::exists(ledger) ? fs::file_size(ledger) : 0;
        bool exited = false;
        int status = 0;
        while (true) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            const auto now = std::chrono::steady_clock::now();
            std::error_code ec;
            const uintmax_t size = fs::file_size(ledger, ec);
            const bool grew = !ec && size > seen;
            if (!ec) {
                seen = size;
            }
            if (now >= until && (!atWrite || grew)) {
                if (grew) {
                    // Somewhere inside the commit: its journal, a replacement, the clean-up.
                    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 6000));
                }
                break;
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(atWrite && now >= until ? 50 : 500));
        }
        if (!exited) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ++totals.kills;
            if (atWrite) {
                ++totals.duringWrite;
            }
        } else {
            ++totals.finished;
            ++killsLeft;  // it ended by itself: no kill spent
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                report(name, "the game ended with status " + std::to_string(status));
            }
        }

        std::lock_guard<std::mutex> lock(checkMutex);
        if (fs::exists(bk::Commit::journalPath(data.string()))) {
            ++totals.journals;
        }
        // What the next start does first: finish the interrupted commit.
        bk::Commit::reset();
        bk::Files::setDataDir(data.string());
        bk::Commit::recover(data.string());
        const State after = diskState(data);
        const auto states = ledgerStates(before, ledger);
        bool known = false;
        for (const auto& s : states) {
            known = known || s == after;
        }
        if (!known) {
            ++totals.torn;
            // The nearest allowed state names the files that tore.
            const State* nearest = &states.front();
            size_t fewest = SIZE_MAX;
            for (const auto& s : states) {
                size_t differ = 0;
                for (const auto& [f, d] : s) {
                    differ += after.at(f) != d ? 1 : 0;
                }
                if (differ < fewest) {
                    fewest = differ;
                    nearest = &s;
                }
            }
            std::string files;
            for (const auto& [f, d] : *nearest) {
                if (after.at(f) != d) {
                    files += " " + f + " (" + after.at(f) + ", nearest " + d + ")";
                }
            }
            std::fprintf(stderr,
                         "kill_run %s: cycle %d: the files hold no state between two deals:%s\n",
                         name.c_str(), cycle, files.c_str());
        }
        for (const auto& [f, key] : kTracked) {
            if (!loads(data, f, key)) {
                ++totals.unreadable;
                std::fprintf(stderr, "kill_run %s: cycle %d: %s does not load\n", name.c_str(),
                             cycle, f);
            }
        }
        for (const auto& e : fs::directory_iterator(data)) {
            if (e.path().filename().string().find(".corrupt") != std::string::npos) {
                ++totals.keptAside;
                std::fprintf(stderr, "kill_run %s: cycle %d: %s was kept aside\n", name.c_str(),
                             cycle, e.path().filename().c_str());
            }
        }
        for (const auto& e : fs::directory_iterator(data)) {
            if (e.path().filename().string().find(".tmp") != std::string::npos) {
                ++totals.leftovers;
                std::fprintf(stderr, "kill_run %s: cycle %d: %s was left after the restart\n",
                             name.c_str(), cycle, e.path().filename().c_str());
            }
        }
        if (startingGearPieces(data, 0) > 1 || startingGearPieces(data, 1) > 1) {
            ++totals.duplicatedGear;
            std::fprintf(stderr, "kill_run %s: cycle %d: the starting gear is there twice\n",
                         name.c_str(), cycle);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const std::string v = argv[i + 1];
        if (a == "--game") {
            o.game = v;
        } else if (a == "--script") {
            o.script = v;
        } else if (a == "--scene") {
            o.scene = v;
        } else if (a == "--work") {
            o.work = v;
        } else if (a == "--kills") {
            o.kills = std::stoi(v);
        } else if (a == "--lanes") {
            o.lanes = std::stoi(v);
        } else if (a == "--max-ms") {
            o.maxMs = std::max(1, std::stoi(v));
        } else if (a == "--fresh-every") {
            o.freshEvery = std::stoi(v);
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(std::stoul(v));
        } else {
            std::fprintf(stderr, "kill_run: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (o.game.empty() || o.script.empty() || o.work.empty()) {
        std::fprintf(stderr,
                     "usage: kill_run --game BIN --script FILE --work DIR [--scene NAME] "
                     "[--kills N] [--lanes L] [--max-ms M] [--fresh-every K] [--seed S]\n");
        return 2;
    }
    bk::Log::setPrintLevel(bk::LogLevel::Error);
    fs::create_directories(o.work);
    Totals totals;
    std::atomic<int> killsLeft{o.kills};
    killrun::runLanes(o.lanes, [&](int i) { lane(o, i, totals, killsLeft); });
    std::printf(
        "kill_run: %d kills (%d as a commit began), %d runs that ended by themselves, %d "
        "journals finished at restart; torn deals %d, duplicated gear %d, unreadable files %d, "
        "files kept aside %d, temporary files left %d\n",
        totals.kills.load(), totals.duringWrite.load(), totals.finished.load(),
        totals.journals.load(), totals.torn.load(), totals.duplicatedGear.load(),
        totals.unreadable.load(), totals.keptAside.load(), totals.leftovers.load());
    const bool clean = totals.torn == 0 && totals.duplicatedGear == 0 && totals.unreadable == 0 &&
                       totals.keptAside == 0 && totals.leftovers == 0;
    return clean ? 0 : 1;
}

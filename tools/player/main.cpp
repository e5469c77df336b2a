// brightkeep_player: plays the game headless with a seed in a data folder of its own and writes
// what happened as a CSV time series.
//
//   brightkeep_player --data-dir D [--seed N] [--csv F] [--goal-rank R] [--prefix RANK RUNS]
//                     [--trial DUNGEON RANK [--trial-from AREA]] [--max-frames N]
//                     [--max-wait S] [--shots D]
//
// --prefix stops once the rank and the number of dungeon runs are reached (the short run CI
// plays). --trial prepares a hero of that rank for one run to a dungeon's goal from its last
// start point, dressed from the shops a hero of that rank has, and plays that run only, from
// the mansion through the select screen; the files are written before the game starts, as a
// player's old saves would be. --trial-from starts it at area 1, 4 or 7 instead (7 unless told),
// to see how far a hero of that rank gets in the dungeon's first areas.
//
// At home, besides building, levelling rooms and shopping, it has the worn weapon and armour
// repaired at the smith and crafts at the composition room the weapon and armour whose element
// suits the dungeon it goes to next ("repair" and "craft" lines in the CSV);
// tools/player/workshop_run.sh shows both from a save made by hand.
//
// BK_PLAYER_TRACE prints every tap, BK_PLAYER_LOG the game's own info lines (both to stderr).
//
// Exit status: 0 at the goal (or the prefix, or the trial's end), 3 when the player got stuck
// (the reason is printed and is the CSV's last line), 2 on a bad command line.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tools/player/player.h"

namespace {

// A fixed moment in 2027: the same seed and the same clock moves give the same run.
constexpr int64_t kStartClock = 1'800'000'000;

// --help: what each option does, on standard output.
int help() {
    std::fputs(
        "usage: brightkeep_player --data-dir D [options]\n"
        "Plays Brightkeep headless from a new game (or the saves in D) as a player would.\n"
        "  --data-dir D           the saves and preferences to play (required)\n"
        "  --seed N               seed of the random source (default 1)\n"
        "  --csv F                write the game's time series to F\n"
        "  --goal-rank R          play until rank R and every dungeon's goal (default 30)\n"
        "  --prefix RANK RUNS     stop after rank RANK and RUNS dungeon runs\n"
        "  --trial DUNGEON RANK   one goal run: dungeon 1-4 with the kit of a rank 1-99 hero\n"
        "  --trial-from AREA      start the goal run at area 1, 4 or 7 (default 7)\n"
        "  --max-frames N         give up after N frames of play (default ten hours)\n"
        "  --max-wait S           give up after S seconds of waiting in all (default sixty days)\n"
        "  --shots D              draw the screens; a screenshot of a stuck screen goes to D\n"
        "  --help                 show this text\n",
        stdout);
    return 0;
}

int usage(const char* why) {
    std::fprintf(
        stderr,
        "brightkeep_player: %s\nusage: brightkeep_player --data-dir D [--seed N] [--csv "
        "F] [--goal-rank R] [--prefix RANK RUNS] [--trial DUNGEON RANK] [--trial-from AREA] "
        "[--max-frames N] "
        "[--max-wait S] [--shots D]\n",
        why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    player::Config config;
    app::Options o;
    o.headless = true;
    o.lang = "zh-CN";
    o.seed = 1;
    o.render = false;  // the rules and the input need no pixels; --shots draws them
    int trialRank = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        auto need = [&](size_t n) { return i + n < a.size(); };
        const std::string& k = a[i];
        try {
            if (k == "--help" || k == "-h") {
                return help();
            }
            if (k == "--data-dir" && need(1)) {
                o.dataDir = a[++i];
            } else if (k == "--seed" && need(1)) {
                o.seed = std::stoull(a[++i]);
            } else if (k == "--csv" && need(1)) {
                config.csvPath = a[++i];
            } else if (k == "--goal-rank" && need(1)) {
                config.goalRank = std::stoi(a[++i]);
            } else if (k == "--prefix" && need(2)) {
                config.stopAfterRank = std::stoi(a[++i]);
                config.stopAfterRuns = std::stoi(a[++i]);
            } else if (k == "--trial" && need(2)) {
                config.trialDungeon = std::stoi(a[++i]);
                trialRank = std::stoi(a[++i]);
            } else if (k == "--trial-from" && need(1)) {
                const int area = std::stoi(a[++i]);
                if (area != 1 && area != 4 && area != 7) {
                    return usage("--trial-from takes area 1, 4 or 7");
                }
                config.trialStart = (area - 1) / 3;
            } else if (k == "--max-frames" && need(1)) {
                config.maxFrames = std::stoll(a[++i]);
            } else if (k == "--max-wait" && need(1)) {
                config.maxWaitSeconds = std::stoll(a[++i]);
            } else if (k == "--shots" && need(1)) {
                config.shotDir = a[++i];
                o.render = true;
            } else {
                return usage(("unknown or incomplete option " + k).c_str());
            }
        } catch (const std::exception&) {
            return usage(("not a number after " + k).c_str());
        }
    }
    if (o.dataDir.empty()) {
        return usage("--data-dir is required");
    }
    if (config.trialDungeon < 0 || config.trialDungeon > 4 ||
        (config.trialDungeon != 0 && (trialRank < 1 || trialRank > 99))) {
        return usage("--trial takes a dungeon 1-4 and a rank 1-99");
    }
    if (config.trialDungeon != 0) {
        if (!player::writeTrialSaves(o.dataDir, config.trialDungeon, trialRank)) {
            return usage("cannot write the trial's saves");
        }
    }
    bk::Log::setPrintLevel(std::getenv("BK_PLAYER_LOG") ? bk::LogLevel::Info
                                                        : bk::LogLevel::Warning);
    bk::DeviceClock::setSource([] { return kStartClock; });

    player::Player p(config);
    const int code = app::run(o, [&](int& exitCode) { return p.beforeFrame(exitCode); });
    const auto& out = p.outcome();
    std::printf("player: %s after %.0f s acting and %lld s waiting (%zu dungeon runs)\n",
                out.reason.empty() ? "the game ended" : out.reason.c_str(), p.actingSeconds(),
                static_cast<long long>(p.waitedSeconds()), p.runs().size());
    for (const auto& r : p.runs()) {
        std::printf("run: %s\n", r.c_str());
    }
    if (code != 0 && out.reason.empty()) {
        return code;
    }
    return out.exitCode;
}

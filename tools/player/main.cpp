// brightkeep_player: plays the game headless with a seed in a data folder of its own and writes
// what happened as a CSV time series.
//
//   brightkeep_player --data-dir D [--seed N] [--csv F] [--goal-rank R] [--prefix RANK RUNS]
//                     [--trial DUNGEON RANK] [--max-frames N] [--max-wait S] [--shots D]
//
// --prefix stops once the rank and the number of dungeon runs are reached (the short run CI
// plays). --trial prepares a hero of that rank for one run to a dungeon's goal from its last
// start point, dressed from the shops of the dungeon's period, and plays that run only, from
// the mansion through the select screen; the files are written before the game starts, as a
// player's old saves would be.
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
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "tools/player/player.h"

namespace {

// A fixed moment in 2027: the same seed and the same clock moves give the same run.
constexpr int64_t kStartClock = 1'800'000'000;

// What a hero of each period carries to a goal run: the best pieces the weapon and armour shops
// of the period sell and the element-matched weapon crafted for the dungeon's monsters, plus heal
// bottles and an escape bomb from the tool shop. Positions in the master lists.
struct Kit {
    int weapon;
    int weaponDurable;  // new, as the shop or the composition room hands it over
    int armor;
    int armorDurable;
};
constexpr Kit kKits[4] = {
    {12, 26, 5, 36},   // Nuts (wood): the magma knife and the bronze armour
    {15, 42, 8, 45},   // Marga: the pirate's sword and the steel armour
    {18, 46, 12, 52},  // Gararia (water): the wood sword and the silver armour
    {25, 56, 14, 60},  // Abra (fire): the clear-water sword and the fossil armour
};

bool writeTrialSaves(const std::filesystem::path& data, int dungeon, int rank) {
    std::filesystem::create_directories(data);
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 25 + 5 * rank);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 1000);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    const std::string key = "Dungeon" + std::to_string(dungeon);
    for (const char* gate : {"_1", "_2"}) {
        bk::Prefs::setInt(key + gate, 1);
        bk::Prefs::setInt(key + gate + "_Clear", 1);
    }
    for (const char* seen : {"FirstEnterDungeon", "isFirstBattleStart", "isFirstBattleFinish",
                             "isAreaClearTutorialDone"}) {
        bk::Prefs::setInt(seen, 1);
    }
    if (!bk::Prefs::flush()) {
        return false;
    }
    bk::Prefs::reset();
    const Kit kit = kKits[dungeon - 1];
    std::ofstream(data / "EquipmentSaveData.json")
        << R"({"_equipmentList":[{"_index":)" << kit.weapon << R"(,"_durable":)"
        << kit.weaponDurable << R"(,"_kind":0},{"_index":)" << kit.armor << R"(,"_durable":)"
        << kit.armorDurable << R"(,"_kind":1}]})";
    std::ofstream(data / "ToolItemSaveData.json")
        << R"({"_toolList":[{"_index":0,"_num":5,"_kind":0},{"_index":1,"_num":1,"_kind":0}]})";
    return true;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "brightkeep_player: %s\nusage: brightkeep_player --data-dir D [--seed N] [--csv "
                 "F] [--goal-rank R] [--prefix RANK RUNS] [--trial DUNGEON RANK] [--max-frames N] "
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
        if (!writeTrialSaves(o.dataDir, config.trialDungeon, trialRank)) {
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

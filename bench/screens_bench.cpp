// The game's real screens, built by the game's own scene builders and drawn headless on the
// software renderer at 640 x 1136, beside a bare frame that only clears and presents.
//
// Each screen reports the median of its frame times and its ratio to the bare frame measured
// in the same run, twice: as it stands (the renderer draws only what changed) and drawn whole
// every frame (what a fade or a scroll costs). The table at the end lists them all and names
// the heaviest. The machine may be busy with other work, so read the ratios rather than the
// milliseconds.
//
// Adding a screen is one line in kScreens: a name and a function that builds the screen the way
// the game does (load its scene, tap what a player would tap). Filter with
// --benchmark_filter="bare|shop" to run some of them (keep the bare frame in the filter: the
// ratios need it).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/frame_stats.h"
#include "bench/mansion_fixture.h"
#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/scenes/registry.h"

namespace {

using bk::testkit::TestWorld;
using Build = std::function<void(TestWorld&)>;

struct ScreenCase {
    const char* name;
    Build build;
};

// Loads a scene by name and lets it settle (start, layout, first rows built).
void showScene(TestWorld& world, const std::string& scene) {
    if (!bk::SceneManager::loadSceneNow(scene)) {
        std::fprintf(stderr, "screens_bench: no scene %s\n", scene.c_str());
    }
    world.step(3);
}

// Taps the objects at these paths in turn, a frame apart, as a player would.
void tapThrough(TestWorld& world, const std::vector<std::string>& paths) {
    for (const auto& p : paths) {
        if (!bk::testkit::tap(world, p)) {
            std::fprintf(stderr, "screens_bench: nothing to tap at %s\n", p.c_str());
        }
        world.step(2);
    }
}

Build mansionTenFloors(std::vector<std::string> then = {}) {
    return [then](TestWorld& world) {
        bench::writeFullBuilding(world.clock());
        showScene(world, "MansionScene");
        tapThrough(world, then);
    };
}

// The shop test room with one window opened from its menu ("Weapon", "Bag", ...).
Build shopWindow(const std::string& kind, std::vector<std::string> then = {}) {
    return [kind, then](TestWorld& world) {
        showScene(world, "ShopTestScene");
        std::vector<std::string> taps = {"MenuCanvas/ShopMenu/Open" + kind};
        taps.insert(taps.end(), then.begin(), then.end());
        tapThrough(world, taps);
    };
}

// The dungeon select screen or the monster book of a rank-12 hero who has met every monster of
// Nuts and found their first drops, after the taps given.
Build expedition(const std::string& scene, std::vector<std::string> then = {}) {
    return [scene, then](TestWorld& world) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 12);
        bk::Prefs::setInt("Dungeon2_1", 1);
        for (const char* m : {"Yowamushi", "Koronuts", "SoySoyBeans", "EvilVegetable", "Papanuts",
                              "KickerBird", "SaruDMonkey", "ObakeCobra", "Raffllergie"}) {
            bk::Prefs::setInt(m, 1);
            bk::Prefs::setInt(std::string(m) + "_Drop0", 1);
        }
        showScene(world, scene);
        tapThrough(world, then);
    };
}

// The screens measured, in the order of the table.
const ScreenCase kScreens[] = {
    {"hub", [](TestWorld& w) { showScene(w, "MansionScene"); }},
    {"mansion_10_floors", mansionTenFloors()},
    {"mansion_10_popup",
     mansionTenFloors({"MansionCanvas/MansionStage/Building/MansionFloor4/Room2"})},
    {"shop_room", [](TestWorld& w) { showScene(w, "ShopTestScene"); }},
    {"shop_weapon", shopWindow("Weapon")},
    {"shop_weapon_dialog",
     shopWindow("Weapon", {"ShopCanvas/WeaponShopWindow/Frame/List/Content/Row0",
                           "ShopCanvas/WeaponShopWindow/Frame/OkButton"})},
    {"shop_armor", shopWindow("Armor")},
    {"shop_tool", shopWindow("Tool")},
    {"shop_composition", shopWindow("Composition")},
    {"shop_pawn", shopWindow("Pawn")},
    {"shop_smith", shopWindow("Smith")},
    {"shop_bag", shopWindow("Bag")},
    {"shop_free", shopWindow("Free")},
    {"dungeon_select_notice", expedition("DungeonSelect")},
    {"dungeon_select_panel",
     expedition("DungeonSelect", {"NoticeCanvas/Notice/CloseButton", "SelectCanvas/Dungeon2"})},
    {"monster_book_page", expedition("MonsterBook_SelectDungeon", {"BookCanvas/Tabs/Book1"})},
    {"monster_book_info",
     expedition("MonsterBook_SelectDungeon",
                {"BookCanvas/Tabs/Book1", "Canvas_Monsters_Dungeon1/Grid/Koronuts"})},
};

constexpr int kFramesPerRepetition = 200;
constexpr const char* kWhole = "/whole";
constexpr int kRepetitions = 5;

// BK_BENCH_FRAMES=N measures N frames once per screen: for a profiler (callgrind), where the
// full run would take too long.
int framesFromEnvironment() {
    const char* v = std::getenv("BK_BENCH_FRAMES");
    return v != nullptr ? std::max(1, std::atoi(v)) : 0;
}

using bench::medianOf;

// Every frame's time of every screen, in milliseconds, over all repetitions.
std::map<std::string, std::vector<double>>& frameTimes() {
    static std::map<std::string, std::vector<double>> times;
    return times;
}
std::vector<std::string>& order() {
    static std::vector<std::string> names;
    return names;
}

void runScreen(benchmark::State& state, const std::string& name, const Build& build,
               bool redrawAll) {
    bk::Backend::useDummyDrivers();
    TestWorld world;
    bk::BackendConfig config;
    config.headless = true;
    if (!bk::Backend::open(config)) {
        state.SkipWithError("no SDL video");
        return;
    }
    scenes::registerGameScenes({.debug = true});
    if (build) {
        build(world);
    }
    world.step(5);  // window fades and first text renders happen outside the measured frames
    bk::Backend::setRedrawEverything(redrawAll);
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bk::Engine::frame(TestWorld::kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    state.counters["median_ms"] = medianOf(times);
    // How much of the screen the last frame drew again (1 is all of it).
    state.counters["redrawn"] =
        static_cast<double>(bk::Backend::renderStats().redrawnPixels) / (640.0 * 1136.0);
    auto& all = frameTimes()[name];
    all.insert(all.end(), times.begin(), times.end());
    bk::Backend::close();
}

void registerAll() {
    const int quick = framesFromEnvironment();
    // Each screen twice: as it stands (only what changes is drawn) and drawn whole every frame
    // (what a fade or a scroll costs).
    auto add = [quick](const std::string& name, Build build) {
        order().push_back(name);
        for (bool whole : {false, true}) {
            const std::string key = whole ? name + kWhole : name;
            benchmark::RegisterBenchmark(
                ((whole ? "BM_ScreenDrawnWhole/" : "BM_Screen/") + name).c_str(),
                [key, build, whole](benchmark::State& s) { runScreen(s, key, build, whole); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(quick > 0 ? quick : kFramesPerRepetition)
                ->Repetitions(quick > 0 ? 1 : kRepetitions)
                ->ReportAggregatesOnly(true);
        }
    };
    add("bare", nullptr);  // an empty world: one clear and a present
    for (const ScreenCase& c : kScreens) {
        add(c.name, c.build);
    }
}

void printTable() {
    const auto& times = frameTimes();
    auto medianFor = [&](const std::string& key) {
        auto it = times.find(key);
        return it == times.end() || it->second.empty() ? -1.0 : medianOf(it->second);
    };
    const double bare = medianFor("bare");
    auto ratio = [&](double m) { return bare > 0.0 && m >= 0.0 ? m / bare : 0.0; };
    std::printf("\n%-22s %10s %8s   %10s %8s\n", "screen", "still ms", "x bare", "whole ms",
                "x bare");
    std::string heaviest;
    double worst = -1.0;
    for (const auto& name : order()) {
        const double still = medianFor(name);
        const double whole = medianFor(name + kWhole);
        if (still < 0.0 && whole < 0.0) {
            continue;
        }
        std::printf("%-22s %10.3f %8.1f   %10.3f %8.1f\n", name.c_str(), still, ratio(still), whole,
                    ratio(whole));
        if (name != "bare" && still > worst) {
            worst = still;
            heaviest = name;
        }
    }
    if (!heaviest.empty()) {
        std::printf("heaviest: %s (%.3f ms, %.1fx bare; drawn whole %.3f ms, %.1fx)\n",
                    heaviest.c_str(), worst, ratio(worst), medianFor(heaviest + kWhole),
                    ratio(medianFor(heaviest + kWhole)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    return 0;
}

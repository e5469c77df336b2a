// A dungeon walk on the software renderer at 640 x 1136: the scene the game builds for "Nuts",
// the hero walking from wave to wave while the ground, the decorations and the far background
// scroll and chain their tiles. Waves are kept empty so that every frame is a walking frame.
//
// A battle frame: the first monster of a new game on stage with its bar, the hero with his
// gauge and the battle buttons, and a hit effect always playing over the monster.
//
// A panel frame: the same battle with the tool window open over it (five stacks listed), or
// the equipment window (six weapons listed), the rows masked by their scroll view.
//
// Reported: the median frame time of the walk (or the battle) and of a bare frame (clear and
// present, nothing drawn) measured in the same run, and their ratio. The machine may be shared, so
// only the ratio is comparable across runs. Targets: a median of at most 2 ms, at most 15x the bare
// one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/registry.h"

namespace {

double medianOf(std::vector<double> v) {
    if (v.empty()) {
        return 0.0;
    }
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double timeFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    bk::Engine::frame(1.0f / 60.0f);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// One measured run: the headless backend open, the bare frames timed in an empty world, then
// "Nuts" loaded (after `beforeLoad`). `ctrl` stays null, and the run is skipped, when a step
// fails; the backend is closed at the end.
struct DungeonBench {
    bk::testkit::TestWorld world;
    std::vector<double> bare;
    DungeonCtrl* ctrl = nullptr;
    bool opened = false;

    DungeonBench(benchmark::State& state, const std::function<void()>& beforeLoad = {}) {
        bk::Backend::useDummyDrivers();
        bk::BackendConfig config;
        config.headless = true;
        if (!bk::Backend::open(config)) {
            state.SkipWithError("no SDL video");
            return;
        }
        opened = true;
        for (int i = 0; i < 300; ++i) {
            bare.push_back(timeFrame());
        }
        if (beforeLoad) {
            beforeLoad();
        }
        scenes::registerGameScenes({});
        bk::SceneManager::loadSceneNow("DungeonScene1");
        ctrl = bk::findObjectOfType<DungeonCtrl>();
        if (ctrl == nullptr || !ctrl->_myInventory) {
            state.SkipWithError("no dungeon");
            ctrl = nullptr;
        }
    }
    ~DungeonBench() {
        if (opened) {
            bk::Backend::close();
        }
    }
    DungeonBench(const DungeonBench&) = delete;
    DungeonBench& operator=(const DungeonBench&) = delete;

    // Steps through the area entry; false (and the run skipped) unless a battle then stands.
    bool reachBattle(benchmark::State& state) {
        world.step(300);  // the area entry and the meeting
        if (ctrl->state() != DungeonCtrl::RunState::Battle || ctrl->battleMonster() == nullptr) {
            state.SkipWithError("no battle");
            return false;
        }
        return true;
    }
    void report(benchmark::State& state, const std::vector<double>& frames) const {
        const double median = medianOf(frames);
        const double bareMedian = medianOf(bare);
        state.counters["median_ms"] = median;
        state.counters["bare_median_ms"] = bareMedian;
        state.counters["ratio_to_bare"] = bareMedian > 0.0 ? median / bareMedian : 0.0;
    }
};

void BM_DungeonWalk(benchmark::State& state) {
    // A hero who has met his first monster, so the tables decide; every wave drawn empty.
    DungeonBench bench(state, [] { bk::Prefs::setInt("isFirstBattleStart", 1); });
    DungeonCtrl* ctrl = bench.ctrl;
    if (ctrl == nullptr) {
        return;
    }
    ctrl->_area_WaveSetting.fill(100000);
    for (auto& w : ctrl->_encountSelecter.SelectWeight) {
        w = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    }
    bench.world.step(300);  // the area entry

    std::vector<double> walk;
    for (auto _ : state) {
        if (ctrl->state() == DungeonCtrl::RunState::Choice) {
            ctrl->GoToNextWave_Button();
        }
        walk.push_back(timeFrame());
    }
    bench.report(state, walk);
}
BENCHMARK(BM_DungeonWalk)->Unit(benchmark::kMillisecond)->Iterations(1200);

void BM_DungeonBattle(benchmark::State& state) {
    // A new game: the first encounter is always a monster.
    DungeonBench bench(state);
    DungeonCtrl* ctrl = bench.ctrl;
    if (ctrl == nullptr || !bench.reachBattle(state)) {
        return;
    }
    const bk::GameObject* hit = ctrl->battleEffect("HitEffect_Fire");
    bk::Ref<bk::GameObject> playing;

    std::vector<double> battle;
    for (auto _ : state) {
        if (!playing && hit != nullptr) {
            playing = bk::GameObject::instantiate(*hit, nullptr);
            playing->transform().setPosition(ctrl->battleMonster()->transform().position());
        }
        battle.push_back(timeFrame());
    }
    bench.report(state, battle);
}
BENCHMARK(BM_DungeonBattle)->Unit(benchmark::kMillisecond)->Iterations(1200);

// Arg 0: the tool window; arg 1: the equipment window.
void BM_DungeonPanel(benchmark::State& state) {
    DungeonBench bench(state);
    DungeonCtrl* ctrl = bench.ctrl;
    if (ctrl == nullptr || !bench.reachBattle(state)) {
        return;
    }
    InventoryAssets& assets = InventoryAssets::Instance();
    BagHandler& bags = *ctrl->_myInventory->_bagHandler;
    for (size_t i = 0; i < 5 && i < assets._itemList._toolList.size(); ++i) {
        bags.addItem(assets._itemList._toolList[i].get(), ConstData::ITEM_KIND::TOOL, 3);
    }
    for (size_t i = 0; i < 5 && i < assets._itemList._weaponList.size(); ++i) {
        bags.addItem(assets._itemList._weaponList[i].get(), ConstData::ITEM_KIND::WEAPON, 1);
    }
    if (state.range(0) == 0) {
        ctrl->SetToolWindow(true);
    } else {
        ctrl->SetEquipUI();
    }
    bench.world.step(3);

    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(timeFrame());
    }
    bench.report(state, frames);
}
BENCHMARK(BM_DungeonPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();

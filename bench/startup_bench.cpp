// Start-up to the first splash frame: the scenes registered, the splash built (its title card
// drawn), one frame run and turned into draw commands. Each iteration starts from a fresh
// world, so the card is drawn again every time, as on a real start.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "engine/ui/ui_frame.h"
#include "engine/world/render.h"
#include "game/scenes/registry.h"

static void BM_StartupToFirstSplashFrame(benchmark::State& state) {
    for (auto _ : state) {
        bk::testkit::TestWorld world;
        scenes::registerGameScenes({});
        bk::SceneManager::loadSceneNow(scenes::firstSceneName());
        world.step();
        bk::DrawList list;
        bk::Ui::layout();
        bk::Ui::buildFrame(list);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_StartupToFirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();

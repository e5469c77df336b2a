// Loading and saving the preference file as the number of keys grows (the monster book and the
// dungeon gates add keys as the game goes on). Both should grow as n log n, not n squared.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"

namespace {

void fill(int n) {
    for (int i = 0; i < n; ++i) {
        bk::Prefs::setInt("Monster" + std::to_string(i) + "_BookOpen", i);
    }
}

void BM_PrefsSave(benchmark::State& state) {
    bk::testkit::TestWorld world;
    fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(state.iterations()));
        benchmark::DoNotOptimize(bk::Prefs::pendingText());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrefsSave)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void BM_PrefsLoad(benchmark::State& state) {
    bk::testkit::TestWorld world;
    fill(static_cast<int>(state.range(0)));
    const std::string text = *bk::Prefs::pendingText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bk::Prefs::loadText(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrefsLoad)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace

BENCHMARK_MAIN();

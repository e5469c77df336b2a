// Building a text table and its first lookup (which merges its groups), and a lookup after that.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/text/loc_text_jp.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"
#include "game/text/localizer.h"

namespace {

template <class Table>
void BM_BuildAndFirstLookup(benchmark::State& state) {
    for (auto _ : state) {
        // A new table per iteration is essential: the first lookup merges the groups, so a reused
        // table would measure only later lookups. The table and the string are also destroyed
        // inside the loop, so their teardown is part of the reported time.
        auto table = std::make_unique<Table>();
        std::string text = table->GetString("ENEMY_DUNG4_MaisonDragon_name", "");
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(table.get());
    }
}
BENCHMARK(BM_BuildAndFirstLookup<LocTextZhCN>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndFirstLookup<LocTextZhTW>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndFirstLookup<LocTextJp>)->Unit(benchmark::kMicrosecond);

void BM_TranslateAfterMerge(benchmark::State& state) {
    Localizer::Init(Localizer::GameLanguage::ChineseSimplified);
    // Pays for the merge before timing starts; without this call the first timed iteration would
    // include it.
    Localizer::Translate("ITEM_NUMS", "");
    for (auto _ : state) {
        std::string text = Localizer::Translate("W08_TetsuNoTsurugi_info", "");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TranslateAfterMerge);

}  // namespace

BENCHMARK_MAIN();

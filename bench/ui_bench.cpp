// A user-interface frame at 640 x 1136 on the software renderer: 300 elements, 100 of them
// texts, 10 of which change every frame. Only the changed texts may be rendered again.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite.h"

using namespace bk;

namespace {

void BM_UiFrame300Elements(benchmark::State& state) {
    Backend::useDummyDrivers();
    testkit::TestWorld world;
    BackendConfig config;
    config.headless = true;
    if (!Backend::open(config)) {
        state.SkipWithError("no SDL video");
        return;
    }
    SpritePtr icon = Sprites::addSolid("icon", 32, 32, Color::rgb8(200, 120, 60));
    auto* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    std::vector<Text*> texts;
    // 100 rows: a background, an icon and a text each (300 elements).
    for (int i = 0; i < 100; ++i) {
        auto* row = GameObject::create("Row" + std::to_string(i), &canvas->transform());
        rectOf(*row).setSizeDelta({300.0f, 20.0f});
        // Even rows go to the left column and odd rows to the right. Integer division gives each
        // pair the same height: rows 0 and 1 sit at y 540, rows 98 and 99 at 540 - 22 * 49 = -538.
        float x = (i % 2 == 0) ? -160.0f : 160.0f;
        float y = 540.0f - 22.0f * static_cast<float>(i / 2);
        rectOf(*row).setAnchoredPosition({x, y});
        row->addComponent<Image>()->color = Color::rgb8(40, 40, 80, 200);
        auto* ic = GameObject::create("Icon", &row->transform());
        rectOf(*ic).setSizeDelta({18.0f, 18.0f});
        rectOf(*ic).setAnchoredPosition({-140.0f, 0.0f});
        ic->addComponent<Image>()->sprite = icon;
        auto* tx = GameObject::create("Text", &row->transform());
        rectOf(*tx).setSizeDelta({260.0f, 20.0f});
        rectOf(*tx).setAnchoredPosition({15.0f, 0.0f});
        auto* t = tx->addComponent<Text>();
        t->fontSize = 16;
        t->color = Color::white();
        t->setText("铁之剑 ×" + std::to_string(i));
        texts.push_back(t);
    }
    // Lets the initial texts settle before the render count is read, so their first rendering is
    // not charged to the measured frames.
    world.step(2);
    int rendersBefore = Backend::textRenderCount();
    int64_t frames = 0;
    int next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            // Picks one text from each block of ten: when next is 3, texts 3, 13 and so on up to
            // 93 change. Each text therefore changes once in ten frames.
            Text* t = texts[static_cast<size_t>((next + k * 10) % 100)];
            // The number never repeats within a run (frame 2 writes 20 to 29), so each string set
            // here is new.
            t->setText("金币 " + std::to_string(frames * 10 + k));
        }
        next = (next + 1) % 10;
        Engine::frame(1.0f / 60.0f);
        ++frames;
    }
    int renders = Backend::textRenderCount() - rendersBefore;
    state.counters["text_renders_per_frame"] =
        frames > 0 ? static_cast<double>(renders) / static_cast<double>(frames) : 0.0;
    // Ten renders per frame is the limit, so 50 frames allow 500. With no font path the check is
    // skipped.
    if (!Backend::fontPath().empty() && renders > frames * 10) {
        state.SkipWithError("unchanged texts were rendered again");
    }
    // Closes the backend while world still exists, since world is destroyed only when the function
    // returns.
    Backend::close();
}
BENCHMARK(BM_UiFrame300Elements)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

// A frame of the engine core with many active objects and running routines.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

namespace {
class Spinner : public bk::ComponentT<Spinner> {
  public:
    float angle = 0.0f;
    void update() override { angle += bk::Time::deltaTime(); }
};

class Waiter : public bk::ComponentT<Waiter> {
  public:
    int ticks = 0;
    // The loop has no exit, so a started routine stays active for the whole run. Each pass waits
    // one frame and then 0.05 s, which is three frames' worth of time at the benchmark's 1/60 s
    // step.
    bk::Routine loop() {
        while (true) {
            co_await bk::nextFrame();
            ++ticks;
            co_await bk::seconds(0.05f);
        }
    }
};

void BM_FrameWith2000ObjectsAnd500Routines(benchmark::State& state) {
    bk::testkit::TestWorld world;
    for (int i = 0; i < 2000; ++i) {
        auto* g = bk::GameObject::create("Obj" + std::to_string(i));
        g->addComponent<Spinner>();
        // Every object gets a Spinner, but only the first 500 also carry a Waiter.
        if (i < 500) {
            auto* w = g->addComponent<Waiter>();
            w->startRoutine(w->loop());
        }
    }
    // Runs once before timing, keeping the objects' first step out of the measured frames.
    world.step();
    for (auto _ : state) {
        bk::Engine::frame(1.0f / 60.0f);
    }
    state.counters["routines"] = bk::RoutineScheduler::activeCount();
}
BENCHMARK(BM_FrameWith2000ObjectsAnd500Routines)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

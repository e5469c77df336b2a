// Every change of screen a player makes, measured frame by frame on the software renderer at
// 640 x 1136, headless, beside a bare frame (a clear and a present in an empty world) measured
// in the same run: the splash into the mansion of a player far into the game (ten storeys), the
// mansion to the dungeon select screen, the select screen into each of the four dungeons (each
// a first visit) and back home, a shop window opened and closed, and the select screen to the
// monster book.
//
// For each change it prints the median frame of its fade (the frames the fader is drawing),
// its longest single frame, and the ratio of each to the bare frame; then the steady screen it
// lands on (the median of a second of frames once the fade is over). The targets: a median
// fade frame of at most 10x bare, no single frame over 16.7 ms, a steady screen at most 8x bare.
// The machine may be busy with other work: pin it to a core (taskset -c N) and repeat.
//
// BK_BENCH_TRACE=1 lists every frame over 16.7 ms as it comes, with the sprites it uploaded as
// textures, the copies it resampled and the texts it rendered.
//
// BK_BENCH_SPRITE_HASHES=1 prints, after the tour, a hash of every sprite's pixels by name: two
// builds that print the same lines painted the same art (a check for a faster painter).
//
// BK_BENCH_SESSION_SECONDS=300 plays the tour over and over for that many seconds of game time
// instead, and prints after each tour the resident memory (now and at its peak) and the sizes of
// the renderer's caches: they must level off, not grow with time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/frame_stats.h"
#include "bench/mansion_fixture.h"
#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/foundation/fade_manager.h"
#include "game/scenes/registry.h"

namespace {

using bk::testkit::TestWorld;

using bench::medianOf;

// One change of screen: every frame from the tap to the end of the fade-in, and the fade's own
// frames among them; then the steady frames of the screen it lands on.
struct Change {
    std::string name;
    std::vector<double> frames;
    std::vector<double> fade;
    std::vector<double> steady;
    std::vector<double> cpu;  // the thread's CPU time of each of `frames`
};

// BK_BENCH_TRACE=1 lists every frame over 16.7 ms as it happens.
bool trace() {
    static const bool on = std::getenv("BK_BENCH_TRACE") != nullptr;
    return on;
}

struct Tour {
    TestWorld& world;
    std::vector<Change> changes;
    bool ok = true;

    double lastCpu = 0.0;  // the last frame's CPU time, ms

    // The CPU time this thread has used, ms: on a busy machine it leaves out the time the frame
    // waited for a core, which the wall clock counts.
    static double cpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    }
    double frame() {
        const double c0 = cpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        bk::Engine::frame(TestWorld::kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        lastCpu = cpuMs() - c0;
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    static bool fading() {
        FadeManager* f = FadeManager::Instance();
        return f != nullptr && f->isFading;
    }
    // A measured frame of the current change.
    void step() {
        const bool wasFading = fading();
        const bk::RenderStats before = bk::Backend::renderStats();
        const int textsBefore = bk::Backend::textRenderCount();
        const double ms = frame();
        changes.back().frames.push_back(ms);
        changes.back().cpu.push_back(lastCpu);
        if (trace() && (ms > 16.7 || lastCpu > 16.7)) {
            const bk::RenderStats after = bk::Backend::renderStats();
            std::fprintf(stderr,
                         "%s: frame %zu took %.1f ms, %.1f ms of CPU (in %s; %d uploads, %d "
                         "resamples, %d texts)\n",
                         changes.back().name.c_str(), changes.back().frames.size(), ms, lastCpu,
                         bk::SceneManager::activeSceneName().c_str(),
                         after.spriteUploads - before.spriteUploads,
                         after.resamples - before.resamples,
                         bk::Backend::textRenderCount() - textsBefore);
        }
        if (wasFading || fading()) {
            changes.back().fade.push_back(ms);
        }
    }
    void begin(const std::string& name) { changes.push_back({name, {}, {}, {}, {}}); }
    void tap(const std::string& path) {
        if (!bk::testkit::queueTap(path)) {
            std::fprintf(stderr, "transitions_bench: nothing to tap at %s\n", path.c_str());
            ok = false;
        }
        step();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step();
        }
    }
    // Frames until the fade that has begun (or begins within a few frames) is over, and the
    // scene is `scene`.
    void untilArrived(const std::string& scene) {
        for (int i = 0; i < 6 && !fading(); ++i) {
            step();
        }
        for (int i = 0; i < 1200 && (fading() || bk::SceneManager::activeSceneName() != scene);
             ++i) {
            step();
        }
        if (bk::SceneManager::activeSceneName() != scene) {
            std::fprintf(stderr, "transitions_bench: %s: not in %s\n", changes.back().name.c_str(),
                         scene.c_str());
            ok = false;
        }
    }
    // A second of the screen as it stands.
    void settle() {
        frames(10);
        for (int i = 0; i < 60; ++i) {
            changes.back().steady.push_back(frame());
        }
    }
    void closeNotice() {
        if (bk::GameObject::find("NoticeCanvas/Notice") != nullptr) {
            tap("NoticeCanvas/Notice/CloseButton");
            frames(2);
        }
    }

    void toSelect() {
        begin("mansion -> select");
        tap("MenuCanvas/MenuButton");
        frames(24);
        tap("MenuCanvas/MenuBoard/Panel/MenuDungeonButton");
        untilArrived("DungeonSelect");
        closeNotice();
        settle();
    }
    void play() {
        begin("splash -> mansion");
        if (!bk::SceneManager::loadSceneNow(scenes::firstSceneName())) {
            ok = false;
            return;
        }
        for (int i = 0; i < 1200 && bk::SceneManager::activeSceneName() != "MansionScene"; ++i) {
            step();
        }
        frames(30);  // the splash's fade has no fader: its frames are the longest ones only
        settle();
        for (int d = 1; d <= 4 && ok; ++d) {
            toSelect();
            const std::string dungeon = "DungeonScene" + std::to_string(d);
            begin("select -> dungeon " + std::to_string(d));
            tap("SelectCanvas/Dungeon" + std::to_string(d));
            frames(2);
            tap("SelectCanvas/AreaSelecter/Panel/StartButton0");
            untilArrived(dungeon);
            settle();
            begin("dungeon " + std::to_string(d) + " -> mansion");
            if (auto* fader = bk::findObjectOfType<SceneFader>()) {
                fader->FadeScene();
            } else {
                std::fprintf(stderr, "transitions_bench: no way home from %s\n", dungeon.c_str());
                ok = false;
            }
            untilArrived("MansionScene");
            settle();
        }
        begin("shop window open");
        tap("MansionCanvas/MansionStage/Building/MansionFloor2/Room1");
        frames(2);
        tap("EnterCanvas/EnterManager/EnterWindow/EnterButton");
        frames(30);
        settle();
        begin("shop window close");
        tap("ShopCanvas/WeaponShopWindow/Frame/CloseButton");
        frames(30);
        settle();
        toSelect();
        begin("select -> monster book");
        tap("SelectCanvas/BookButton");
        untilArrived("MonsterBook_SelectDungeon");
        settle();
        begin("monster book -> select");
        tap("BookCanvas/BackButton");
        untilArrived("DungeonSelect");
        closeNotice();
        settle();
    }
};

void writeSaves(TestWorld& world) {
    bench::writeFullBuilding(world.clock());
    // Every dungeon open from its first area, and a hero at full strength.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 175);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);  // the tutorials are behind him
    bk::Prefs::setInt(DataKey::DATAKEY_INT_REVIEW_COUNT, 1);   // and the review prompt
    for (const char* seen : {"FirstEnterDungeon", "isFirstBattleStart", "isFirstBattleFinish",
                             "isAreaClearTutorialDone"}) {
        bk::Prefs::setInt(seen, 1);
    }
    bk::Prefs::flush();
}

std::vector<double> bareFrames(TestWorld& world, int n) {
    std::vector<double> bare;
    Tour t{world, {}, true};
    for (int i = 0; i < n; ++i) {
        bare.push_back(t.frame());
    }
    return bare;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void printTable(const std::vector<Change>& changes, double bare) {
    auto x = [bare](double ms) { return bare > 0.0 ? ms / bare : 0.0; };
    std::printf("\nbare frame: %.3f ms (median)\n", bare);
    std::printf("%-26s %6s %9s %7s %9s %7s %9s %9s %7s\n", "change", "frames", "fade ms", "x bare",
                "longest", "x bare", "cpu top", "steady", "x bare");
    double worstFade = 0.0;
    double longest = 0.0;
    double worstSteady = 0.0;
    double longestCpu = 0.0;
    std::vector<double> allFade;
    for (const Change& c : changes) {
        const double fade = medianOf(c.fade);
        const double top =
            c.frames.empty() ? 0.0 : *std::max_element(c.frames.begin(), c.frames.end());
        const double topCpu = c.cpu.empty() ? 0.0 : *std::max_element(c.cpu.begin(), c.cpu.end());
        const double steady = medianOf(c.steady);
        std::printf("%-26s %6zu %9.3f %7.1f %9.3f %7.1f %9.3f %9.3f %7.1f\n", c.name.c_str(),
                    c.frames.size(), fade, x(fade), top, x(top), topCpu, steady, x(steady));
        longestCpu = std::max(longestCpu, topCpu);
        worstFade = std::max(worstFade, fade);
        longest = std::max(longest, top);
        worstSteady = std::max(worstSteady, steady);
        allFade.insert(allFade.end(), c.fade.begin(), c.fade.end());
    }
    std::printf("median fade frame %.3f ms (%.1fx bare), worst change's median %.3f ms (%.1fx)\n",
                medianOf(allFade), x(medianOf(allFade)), worstFade, x(worstFade));
    std::printf(
        "longest single frame %.3f ms (%.1fx bare); heaviest steady screen %.3f ms "
        "(%.1fx bare)\n",
        longest, x(longest), worstSteady, x(worstSteady));
    std::printf("longest single frame by the thread's CPU time %.3f ms\n", longestCpu);
}

void BM_Transitions(benchmark::State& state) {
    for (auto _ : state) {
        bk::Backend::useDummyDrivers();
        TestWorld world;
        bk::BackendConfig config;
        config.headless = true;
        if (!bk::Backend::open(config)) {
            state.SkipWithError("no SDL video");
            return;
        }
        const double bare = medianOf(bareFrames(world, 300));
        writeSaves(world);
        scenes::registerGameScenes({});
        Tour tour{world, {}, true};
        tour.play();
        if (!tour.ok) {
            state.SkipWithError("the tour did not get through");
        }
        printTable(tour.changes, bare);
        if (std::getenv("BK_BENCH_SPRITE_HASHES") != nullptr) {
            auto names = bk::Sprites::names();
            std::sort(names.begin(), names.end());
            for (const auto& n : names) {
                uint64_t h = 1469598103934665603ull;
                for (uint8_t b : bk::Sprites::get(n)->pixels) {
                    h = (h ^ b) * 1099511628211ull;
                }
                std::fprintf(stderr, "hash %s %016llx\n", n.c_str(),
                             static_cast<unsigned long long>(h));
            }
        }
        bk::Backend::close();
    }
}

// The tour again and again for `seconds` of game time, the memory after each.
void session(double seconds) {
    bk::Backend::useDummyDrivers();
    TestWorld world;
    bk::BackendConfig config;
    config.headless = true;
    if (!bk::Backend::open(config)) {
        std::fprintf(stderr, "transitions_bench: no SDL video\n");
        return;
    }
    writeSaves(world);
    scenes::registerGameScenes({});
    std::printf("%6s %8s %10s %10s %9s %9s %7s\n", "tour", "game s", "rss MB", "peak MB",
                "textures", "resampled", "texts");
    int frames = 0;
    for (int n = 1; frames < static_cast<int>(seconds * 60.0); ++n) {
        Tour tour{world, {}, true};
        tour.play();
        for (const Change& c : tour.changes) {
            frames += static_cast<int>(c.frames.size() + c.steady.size());
        }
        const bk::RenderStats r = bk::Backend::renderStats();
        std::printf("%6d %8.0f %10.1f %10.1f %9d %9d %7d\n", n, frames / 60.0,
                    static_cast<double>(residentKb()) / 1024.0,
                    static_cast<double>(peakKb()) / 1024.0, r.textures, r.resampledKept,
                    bk::Backend::textCacheSize());
        std::fflush(stdout);
        if (!tour.ok) {
            break;
        }
    }
    bk::Backend::close();
}

}  // namespace

BENCHMARK(BM_Transitions)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (const char* s = std::getenv("BK_BENCH_SESSION_SECONDS")) {
        session(std::max(1.0, std::atof(s)));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

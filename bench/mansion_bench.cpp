// The mansion as the player sees it with ten full storeys: every slot built (a mix of houses and
// shops of every kind and level), a house's coin label showing, the room popup open. The
// scene is built by the game's own builder and drawn headless by the software renderer at
// 640 x 1136, each frame timed from the engine's update to the present. A bare frame (a camera
// clearing the screen, then the present) is timed in the same run, so the ratio holds on a
// shared machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/world/camera.h"
#include "game/foundation/data_key.h"
#include "game/scenes/registry.h"

namespace {

constexpr int kFloors = 10;
constexpr int kFrames = 200;

// Each storey filled to its six slots: (slot, width, kind), kinds as stored.
struct Slot {
    int number, width, kind;
};
const std::vector<std::vector<Slot>> kPatterns = {
    {{1, 3, 8}, {4, 2, 7}, {6, 1, 0}},
    {{1, 2, 1}, {3, 2, 2}, {5, 1, 3}, {6, 1, 5}},
    {{1, 2, 4}, {3, 1, 6}, {4, 1, 0}, {5, 2, 7}},
    {{1, 1, 0}, {2, 1, 3}, {3, 1, 5}, {4, 1, 6}, {5, 1, 0}, {6, 1, 0}},
};

void writeFullBuilding(int64_t now) {
    std::string rooms = R"({"_roomList":[)";
    bool first = true;
    for (int f = 1; f <= kFloors; ++f) {
        for (const Slot& s : kPatterns[static_cast<size_t>(f - 1) % kPatterns.size()]) {
            const bool house = s.kind == 0 || s.kind == 7 || s.kind == 8;
            const int level = 1 + (f + s.number) % (house ? 3 : 5);
            rooms += std::string(first ? "" : ",") + R"({"_floor":)" + std::to_string(f) +
                     R"(,"_number":)" + std::to_string(s.number) + R"(,"_level":)" +
                     std::to_string(level) + R"(,"_kind":)" + std::to_string(s.kind) +
                     R"(,"_updateTime":)" + std::to_string(f == 1 ? now : now + 3600) + "}";
            first = false;
        }
    }
    rooms += "]}";
    std::ofstream(bk::Files::dataDir() + "/RoomSaveData.json") << rooms;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 30);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 12345);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 175);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 0);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, kFloors);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, static_cast<int32_t>(now + 100'000));
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(now));
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Milliseconds of each of `frames` frames, update to present.
std::vector<double> timeFrames(int frames) {
    std::vector<double> out;
    out.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        bk::Engine::frame(1.0f / 60.0f);
        const auto t1 = std::chrono::steady_clock::now();
        out.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return out;
}

void BM_MansionTenFullStoreysWithThePopupOpen(benchmark::State& state) {
    bk::Backend::useDummyDrivers();
    bk::testkit::TestWorld world;
    bk::BackendConfig config;
    config.headless = true;
    if (!bk::Backend::open(config)) {
        state.SkipWithError("no SDL video");
        return;
    }
    // The bare frame: a camera clearing the screen, then the present.
    bk::SceneManager::registerScene("BenchBare", 98, [](bk::Scene&) {
        bk::GameObject::create("Main Camera")->addComponent<bk::Camera>();
    });
    bk::SceneManager::loadSceneNow("BenchBare");
    world.step(3);
    const double bare = medianOf(timeFrames(kFrames));

    scenes::registerGameScenes({});
    writeFullBuilding(world.clock());
    bk::SceneManager::loadSceneNow("MansionScene");
    world.step(3);
    // The popup over a shop in the middle of the building.
    if (!bk::testkit::tap(world, "MansionCanvas/MansionStage/Building/MansionFloor4/Room2") ||
        bk::GameObject::find("EnterCanvas/EnterManager") == nullptr) {
        state.SkipWithError("the popup did not open");
        bk::Backend::close();
        return;
    }
    world.step(3);

    std::vector<double> times;
    for (auto _ : state) {
        for (double t : timeFrames(kFrames)) {
            times.push_back(t);
        }
    }
    const double median = medianOf(times);
    state.counters["median_ms"] = median;
    state.counters["bare_median_ms"] = bare;
    state.counters["ratio_to_bare"] = bare > 0.0 ? median / bare : 0.0;
    bk::Backend::close();
}
BENCHMARK(BM_MansionTenFullStoreysWithThePopupOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// Internal registries of the engine core (not for game code).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace bk::detail {

struct Invocation {
    Component* target;
    std::shared_ptr<LifeToken> life;
    std::string name;
    double due;
    float repeat;  // < 0: once
    bool cancelled = false;
};

// A destroy asked for this frame. The object may be freed another way before the queue is
// flushed (an ancestor destroyed at once, a scene torn down): the token says whether it still is.
struct QueuedDestroy {
    Object* object;
    std::shared_ptr<LifeToken> life;
};

struct DelayedDestroy {
    Object* object;
    std::shared_ptr<LifeToken> life;
    double due;
};

struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct WorldState {
    uint64_t nextComponentOrder = 1;
    std::vector<Component*> components;  // creation order; null where destroyed
    size_t liveComponents = 0;
    std::vector<Component*> pendingStart;
    std::vector<QueuedDestroy> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Invocation> invocations;
    std::map<int, std::pair<int, std::function<void()>>> hooks;  // id -> (phase, fn)
    int nextHookId = 1;
    std::vector<std::pair<int, bool>> appEvents;  // 0 pause, 1 focus, 2 quit
    bool quitRequested = false;
    std::vector<std::function<void()>> resetHooks;

    // Scenes.
    std::vector<SceneEntry> sceneEntries;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    std::unique_ptr<Scene> templates;
    Scene* building = nullptr;
    std::string pendingLoad;
    std::shared_ptr<AsyncOperation> asyncLoad;
    int loadFrames = 4;
    std::function<bool(const std::string&)> buildGate;
    std::map<int, SceneManager::SceneChanged> sceneChanged;
    int nextSceneChangedId = 1;
};

WorldState& world();

}  // namespace bk::detail

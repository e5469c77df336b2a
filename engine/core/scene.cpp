#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world_state.h"

namespace bk {

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) {
        if (!r->destroyed()) {
            out.push_back(r.get());
        }
    }
    return out;
}

void Scene::goLive() {
    live_ = true;
    for (const auto& r : roots_) {
        r->refreshActive();
    }
}

std::uint64_t Scene::nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

namespace {
using detail::world;

const detail::SceneEntry* entryByName(const std::string& name) {
    for (const auto& e : world().sceneEntries) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}
}  // namespace

void SceneManager::registerScene(const std::string& name, int buildIndex, Builder builder) {
    auto& entries = world().sceneEntries;
    for (auto& e : entries) {
        if (e.name == name) {
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    }
    entries.push_back({name, buildIndex, std::move(builder)});
}

bool SceneManager::hasScene(const std::string& name) {
    return entryByName(name) != nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(world().sceneEntries.size());
}

std::string SceneManager::sceneNameAt(int buildIndex) {
    for (const auto& e : world().sceneEntries) {
        if (e.buildIndex == buildIndex) {
            return e.name;
        }
    }
    return {};
}

Scene& SceneManager::keptScene() {
    auto& w = world();
    if (!w.kept) {
        w.kept = std::make_unique<Scene>();
        w.kept->name_ = "DontDestroyOnLoad";
        w.kept->kind_ = Scene::Kind::Kept;
        w.kept->live_ = true;
    }
    return *w.kept;
}

Scene& SceneManager::templateScene() {
    auto& w = world();
    if (!w.templates) {
        w.templates = std::make_unique<Scene>();
        w.templates->name_ = "Templates";
        w.templates->kind_ = Scene::Kind::Templates;
        w.templates->live_ = false;
    }
    return *w.templates;
}

Scene* SceneManager::activeScene() {
    return world().active.get();
}

std::string SceneManager::activeSceneName() {
    return world().active ? world().active->name() : std::string();
}

Scene* SceneManager::targetScene() {
    auto& w = world();
    if (w.building != nullptr) {
        return w.building;
    }
    if (!w.active) {
        w.active = std::make_unique<Scene>();
        w.active->name_ = "Untitled";
        w.active->live_ = true;
    }
    return w.active.get();
}

namespace {
// The scene must still be the one new objects go into (the active one), so that objects made
// in an onDisable or onDestroy here join it, wake, and are torn down with it.
void teardown(Scene& s) {
    // Roots go last-first so that objects created while tearing down are torn down too.
    while (!s.roots().empty()) {
        GameObject* g = s.roots().back().get();
        Engine::destroyImmediate(g);
    }
    // Its templates go after its objects, which may still clone one while torn down.
    Engine::destroySceneTemplates(s);
}

void activate(std::unique_ptr<Scene> next) {
    auto& w = world();
    std::string previous = w.active ? w.active->name() : std::string();
    if (w.active) {
        teardown(*w.active);
    }
    w.active = std::move(next);
    Scene& s = *w.active;
    // Awake and onEnable for the new scene's objects, in hierarchy order. The roots are taken
    // first: an object that keeps itself across scenes in its awake leaves this scene's list,
    // and the root after it must still wake.
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : s.roots()) {
        roots.emplace_back(r.get());
    }
    for (const auto& r : roots) {
        GameObject* g = r.get();
        if (g != nullptr && g->activeInHierarchy()) {
            Engine::activateTree(*g);
        }
    }
    auto listeners = w.sceneChanged;
    for (auto& [id, fn] : listeners) {
        if (w.sceneChanged.count(id) != 0) {
            fn(previous, s.name());
        }
    }
}
}  // namespace

std::unique_ptr<Scene> SceneManager::buildStaged(const std::string& name) {
    // Copy the entry: a builder may register scenes.
    detail::SceneEntry entry = *entryByName(name);
    auto s = std::make_unique<Scene>();
    s->name_ = entry.name;
    s->buildIndex_ = entry.buildIndex;
    auto& w = world();
    Scene* outer = w.building;
    w.building = s.get();
    if (entry.builder) {
        entry.builder(*s);
    }
    w.building = outer;
    return s;
}

void SceneManager::buildLater(std::function<void()> step) {
    Scene* s = world().building;
    if (s == nullptr) {
        step();  // not inside a build: nothing to leave it to
        return;
    }
    s->laterSteps_.push_back(std::move(step));
}

bool SceneManager::runLaterStep(Scene& s) {
    if (s.laterSteps_.empty()) {
        return false;
    }
    std::function<void()> step = std::move(s.laterSteps_.front());
    s.laterSteps_.erase(s.laterSteps_.begin());
    auto& w = world();
    Scene* outer = w.building;
    w.building = &s;
    step();
    w.building = outer;
    return true;
}

bool SceneManager::loadScene(const std::string& name) {
    if (entryByName(name) == nullptr) {
        Log::error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    world().pendingLoad = name;
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    std::string name = sceneNameAt(buildIndex);
    if (name.empty()) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    return loadScene(name);
}

bool SceneManager::loadSceneNow(const std::string& name) {
    const auto* e = entryByName(name);
    if (e == nullptr) {
        Log::error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    auto s = buildStaged(e->name);
    while (runLaterStep(*s)) {
    }
    s->goLive();
    activate(std::move(s));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (entryByName(name) == nullptr) {
        Log::error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    // One background load at a time: the one in progress keeps its place and its waiters, and
    // the caller of the later one is told at once (a wait on nullptr ends at once).
    if (const auto& current = world().asyncLoad) {
        Log::error("Scene '" + name + "' couldn't be loaded because the background load of '" +
                   current->sceneName() + "' has not finished");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    world().asyncLoad = op;
    return op;
}

void SceneManager::processLoads() {
    auto& w = world();
    if (auto op = w.asyncLoad) {
        if (!op->built_) {
            ++op->framesLoaded_;
            int frames = std::max(1, w.loadFrames);
            op->progress_ = std::min(
                0.9f, 0.9f * static_cast<float>(op->framesLoaded_) / static_cast<float>(frames));
            // A frame's work is the build or one of its later steps, when the gate lets it.
            if (!w.buildGate || w.buildGate(op->scene_)) {
                if (!op->staged_) {
                    op->staged_ = buildStaged(op->scene_);
                } else {
                    runLaterStep(*op->staged_);
                }
            }
            if (op->staged_ && op->staged_->laterSteps_.empty() && op->framesLoaded_ >= frames) {
                op->built_ = true;
                op->progress_ = 0.9f;
            } else if (op->framesLoaded_ >= frames) {
                op->progress_ = std::min(op->progress_, 0.89f);
            }
        } else if (op->allowSceneActivation) {
            w.asyncLoad.reset();
            op->staged_->goLive();
            activate(std::move(op->staged_));
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    if (!w.pendingLoad.empty()) {
        std::string name = std::move(w.pendingLoad);
        w.pendingLoad.clear();
        loadSceneNow(name);
    }
}

int SceneManager::addActiveSceneChanged(SceneChanged fn) {
    int id = world().nextSceneChangedId++;
    world().sceneChanged[id] = std::move(fn);
    return id;
}

void SceneManager::removeActiveSceneChanged(int id) {
    world().sceneChanged.erase(id);
}

void SceneManager::setLoadFrames(int frames) {
    world().loadFrames = frames;
}

void SceneManager::setBuildGate(std::function<bool(const std::string& scene)> ready) {
    world().buildGate = std::move(ready);
}

void SceneManager::reset() {
    auto& w = world();
    w.asyncLoad.reset();
    w.pendingLoad.clear();
    w.building = nullptr;
    // Tearing down the kept objects may make new ones in a fresh active scene: go round again.
    while (w.active || w.kept) {
        if (w.active) {
            teardown(*w.active);
            w.active.reset();
        }
        if (w.kept) {
            teardown(*w.kept);
            w.kept.reset();
        }
    }
    if (w.templates) {
        while (!w.templates->roots_.empty()) {
            w.templates->roots_.pop_back();
        }
        w.templates.reset();
    }
    w.sceneChanged.clear();
    w.loadFrames = 4;
    w.buildGate = nullptr;
}

}  // namespace bk

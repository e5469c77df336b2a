/*
 * Drives the engine's frame and owns the life and death of objects and components, with all shared
 * state held in one WorldState. Activating a tree wakes its components and queues them for start;
 * the script step then starts, updates and late-updates them from the registry. Destruction is
 * normally requested first and carried out at the flush points of the frame, while the immediate
 * form tears down on the spot. Queues that point at objects also hold a life token, which is
 * checked before the pointer is used. Callbacks may create or destroy things at nearly any point,
 * so loops here work on snapshots, copies or indices.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world_state.h"

namespace bk {

namespace detail {
// A function-local static is built on first use, so static initialisers in other source files can
// already call this.
WorldState& world() {
    static WorldState w;
    return w;
}
}  // namespace detail

using detail::world;

namespace {
void runHooks(FramePhase phase) {
    auto& hooks = world().hooks;
    std::vector<int> ids;
    for (auto& [id, h] : hooks) {
        if (h.first == static_cast<int>(phase)) {
            ids.push_back(id);
        }
    }
    // Ids are collected first because a hook may add or remove hooks while it runs. Each id is
    // looked up again, so a hook removed by an earlier one in the same phase is skipped.
    for (int id : ids) {
        auto it = hooks.find(id);
        if (it != hooks.end()) {
            // Called through a copy, so a hook that removes itself does not destroy the function
            // being executed.
            auto fn = it->second.second;
            fn();
        }
    }
}

// Holds Refs rather than raw pointers and tests each component again just before the call: one
// that an earlier callback destroyed or deactivated is passed over, and one created meanwhile is
// not visited.
template <class Fn>
void forEachActiveComponentSnapshot(Fn&& fn) {
    std::vector<Ref<Component>> list;
    for (Component* c : world().components) {
        if (c != nullptr && c->isActiveAndEnabled()) {
            list.emplace_back(c);
        }
    }
    for (auto& r : list) {
        if (Component* c = r.get()) {
            if (c->isActiveAndEnabled()) {
                fn(c);
            }
        }
    }
}

void deliverAppEvents() {
    // The queue is taken whole, so an event posted by a handler waits for the next frame instead
    // of extending this loop.
    auto events = std::move(world().appEvents);
    world().appEvents.clear();
    for (auto [kind, value] : events) {
        forEachActiveComponentSnapshot([&, k = kind, v = value](Component* c) {
            if (k == 0) {
                c->onApplicationPause(v);
            } else if (k == 1) {
                c->onApplicationFocus(v);
            } else {
                c->onApplicationQuit();
            }
        });
        // The flag is raised only after the components have had onApplicationQuit.
        if (kind == 2) {
            world().quitRequested = true;
        }
    }
}

}  // namespace

void Engine::destroyObjectNow(GameObject& g) {
    if (!g.lifeToken()->alive) {
        return;
    }
    if (g.activeInHierarchy()) {
        // onDisable for everything that is enabled, as on deactivation.
        g.activeSelf_ = false;
        g.refreshActive();
        Engine::deactivateTree(g);
    }
    // onDestroy for every component whose awake ran, children after parents.
    std::vector<GameObject*> order;
    // Children are pushed last to first so that they pop first to last. For g with children A and
    // B the order is g, A, everything under A, then B.
    std::vector<GameObject*> stack{&g};
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        order.push_back(cur);
        for (int i = cur->transform().childCount() - 1; i >= 0; --i) {
            stack.push_back(&cur->transform().child(i)->gameObject());
        }
    }
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            if (c && c->lifeToken()->alive) {
                c->stopAllRoutines();
                c->cancelInvoke();
                // A component that never woke gets no onDestroy. The flag is cleared before the
                // callback so that it cannot run twice.
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->onDestroy();
                }
            }
        }
    }
    // A separate pass: every onDestroy in the tree has returned before anything is unregistered or
    // marked dead.
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            if (c) {
                Engine::unregisterComponent(c.get());
                c->markDead();
            }
        }
        o->markDead();
    }
    // Detach and free.
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (Transform* p = g.transform().parent()) {
        list = &p->children_;
    } else if (g.scene_ != nullptr) {
        list = &g.scene_->roots_;
    }
    if (list != nullptr) {
        auto it =
            std::find_if(list->begin(), list->end(), [&](const auto& u) { return u.get() == &g; });
        if (it != list->end()) {
            // Ownership leaves the list before the object is freed, so destructors see a list
            // without it. Freeing g also frees its descendants, which are held through children_.
            auto owned = std::move(*it);
            list->erase(it);
            owned.reset();
        }
    }
}

void Engine::destroyComponentNow(Component& c) {
    if (!c.lifeToken()->alive) {
        return;
    }
    GameObject& g = c.gameObject();
    // enableCalled_, not enabled_, decides this, so onDisable runs only to match an earlier
    // onEnable.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    c.stopAllRoutines();
    c.cancelInvoke();
    if (c.awoken_) {
        c.awoken_ = false;
        c.onDestroy();
    }
    Engine::unregisterComponent(&c);
    c.markDead();
    auto& comps = g.components_;
    auto it =
        std::find_if(comps.begin(), comps.end(), [&](const auto& u) { return u.get() == &c; });
    if (it != comps.end()) {
        auto owned = std::move(*it);
        comps.erase(it);
    }
}

// Marks the whole subtree at once, although destroy() queues only its top object; destroyObjectNow
// later takes the descendants down with it.
void Engine::markSubtreeDestroyRequested(GameObject& g) {
    g.markDestroyRequested();
    for (auto& c : g.components_) {
        if (c) {
            c->markDestroyRequested();
        }
    }
    for (int i = 0; i < g.transform().childCount(); ++i) {
        markSubtreeDestroyRequested(g.transform().child(i)->gameObject());
    }
}

void Engine::frame(float realSeconds) {
    Time::advance(realSeconds);
    // 1. Platform messages and application events.
    runHooks(FramePhase::Platform);
    deliverAppEvents();
    // 2. Input.
    runHooks(FramePhase::Input);
    // 3. Scripts.
    runScripts();
    // 4. Deferred destruction, scene activation.
    flushDestroyed();
    SceneManager::processLoads();
    // Objects destroyed while scenes were being switched must be gone before the render hooks run.
    flushDestroyed();
    // 5. Render, end of frame, present.
    runHooks(FramePhase::Render);
    RoutineScheduler::runEndOfFrame();
    flushDestroyed();
    runHooks(FramePhase::Present);
}

void Engine::runScripts() {
    auto& w = world();
    // start, once, before the first update, in creation order.
    for (size_t i = 0; i < w.pendingStart.size(); ++i) {
        // The size is read again on each pass, so a component woken inside another's start() is
        // started in this same loop. Null entries are left by unregisterComponent.
        Component* c = w.pendingStart[i];
        if (c != nullptr && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    // Components that are still inactive stay queued and start in the first frame that finds them
    // active.
    w.pendingStart.erase(std::remove_if(w.pendingStart.begin(), w.pendingStart.end(),
                                        [](Component* c) { return c == nullptr || c->started_; }),
                         w.pendingStart.end());
    // update
    const size_t n = w.components.size();
    // The count is fixed up front, so components registered during update wait. Indices stay valid
    // because unregistering only nulls a slot; compaction is left to flushDestroyed.
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c != nullptr && c->started_ && c->isActiveAndEnabled()) {
            c->update();
        }
    }
    // routines
    RoutineScheduler::runFrame();
    // delayed calls
    const size_t m = w.invocations.size();
    for (size_t i = 0; i < m && i < w.invocations.size(); ++i) {
        // A copy, since the handler may add invocations and reallocate the list. The life token is
        // tested before target is touched.
        auto inv = w.invocations[i];
        if (inv.cancelled || !inv.life->alive) {
            w.invocations[i].cancelled = true;
            continue;
        }
        if (Time::time() < inv.due) {
            continue;
        }
        if (inv.repeat >= 0.0f) {
            // Advances from the due time, not from now, so the rhythm does not drift, with at most
            // one call per frame. With due 1.0, repeat 0.5 and a long frame ending at 2.2, it
            // fires now and becomes due at 1.5, then catches up over the next frames. The minimum
            // step keeps a zero interval moving.
            w.invocations[i].due += std::max(inv.repeat, 0.0001f);
        } else {
            w.invocations[i].cancelled = true;
        }
        // Only the object's activity counts, so a disabled component still gets the call. A
        // one-shot call that falls due while the object is inactive is dropped, not postponed.
        if (inv.target->gameObject().activeInHierarchy()) {
            inv.target->receiveMessage(inv.name);
        }
    }
    w.invocations.erase(std::remove_if(w.invocations.begin(), w.invocations.end(),
                                       [](const detail::Invocation& v) { return v.cancelled; }),
                        w.invocations.end());
    // delayed destroys
    for (size_t i = 0; i < w.delayedDestroys.size();) {
        auto d = w.delayedDestroys[i];
        if (!d.life->alive) {
            w.delayedDestroys.erase(w.delayedDestroys.begin() + static_cast<long>(i));
        } else if (Time::time() >= d.due) {
            w.delayedDestroys.erase(w.delayedDestroys.begin() + static_cast<long>(i));
            // This only queues the object; it is freed at the flush that follows the scripts. The
            // entry is erased first, which is why d is a copy.
            destroy(d.object);
        } else {
            ++i;
        }
    }
    // lateUpdate
    const size_t k = w.components.size();
    for (size_t i = 0; i < k; ++i) {
        Component* c = w.components[i];
        if (c != nullptr && c->started_ && c->isActiveAndEnabled()) {
            c->lateUpdate();
        }
    }
    runHooks(FramePhase::LateScript);
}

int Engine::addFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = world().nextHookId++;
    world().hooks[id] = {static_cast<int>(phase), std::move(hook)};
    return id;
}

void Engine::removeFrameHook(int id) {
    world().hooks.erase(id);
}

void Engine::postApplicationPause(bool paused) {
    world().appEvents.push_back({0, paused});
}
void Engine::postApplicationFocus(bool focused) {
    world().appEvents.push_back({1, focused});
}
void Engine::requestQuit() {
    // Components are told of a pause before the quit, so state saved on pause is also saved on
    // exit. quitRequested() turns true only once these events are delivered.
    world().appEvents.push_back({0, true});
    world().appEvents.push_back({2, true});
}
bool Engine::quitRequested() {
    return world().quitRequested;
}

void Engine::destroy(Object* object) {
    if (object == nullptr || !object->lifeToken()->alive || object->destroyed()) {
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        markSubtreeDestroyRequested(*g);
    } else {
        object->markDestroyRequested();
    }
    world().destroyQueue.push_back({object, object->lifeToken()});
}

void Engine::destroy(Object* object, float delaySeconds) {
    if (object == nullptr) {
        return;
    }
    if (delaySeconds <= 0.0f) {
        destroy(object);
        return;
    }
    // At time 10.0 a delay of 2.5 gives 12.5, and the first script step at or after that queues
    // the object.
    world().delayedDestroys.push_back(
        {object, object->lifeToken(), Time::time() + static_cast<double>(delaySeconds)});
}

void Engine::destroyImmediate(Object* object) {
    // Tests only the life token, not destroyed(), because objects arriving from flushDestroyed are
    // already marked.
    if (object == nullptr || !object->lifeToken()->alive) {
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (g->isTemplate()) {
            // Templates never woke: just free them.
            markSubtreeDestroyRequested(*g);
        }
        destroyObjectNow(*g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        destroyComponentNow(*c);
    }
}

void Engine::flushDestroyed() {
    auto& q = world().destroyQueue;
    // Repeats until empty because onDestroy may request further destruction. An entry freed along
    // with its parent has a dead token and is skipped.
    while (!q.empty()) {
        auto batch = std::move(q);
        q.clear();
        for (const auto& [o, life] : batch) {
            if (life->alive) {
                destroyImmediate(o);
            }
        }
    }
    // Compact the registry now that no one iterates it.
    auto& comps = world().components;
    // Compacts only above 64 slots with fewer than half in use: 100 slots shrink at 49 live
    // components but not at 50. Order is preserved, and slots are renumbered because
    // unregisterComponent finds its entry by slot.
    if (comps.size() > 64 && world().liveComponents * 2 < comps.size()) {
        comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
        for (size_t i = 0; i < comps.size(); ++i) {
            comps[i]->registrySlot_ = i;
        }
    }
}

void Engine::keepAcrossScenes(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (object->transform().parent() != nullptr) {
        Log::warning("DontDestroyOnLoad only works for root GameObjects");
        object = &object->transform().root()->gameObject();
    }
    Scene& kept = SceneManager::keptScene();
    if (object->scene_ == &kept) {
        return;
    }
    auto& roots = object->scene_->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& u) { return u.get() == object; });
    if (it == roots.end()) {
        return;
    }
    bool was = object->activeInHierarchy();
    auto owned = std::move(*it);
    roots.erase(it);
    object->scene_ = &kept;
    kept.roots_.push_back(std::move(owned));
    object->refreshActive();
    if (!was && object->activeInHierarchy()) {
        activateTree(*object);
    }
}

void Engine::destroySceneTemplates(const Scene& scene) {
    // Gathered first, since destroying a template erases it from the list being walked.
    std::vector<GameObject*> doomed;
    for (const auto& t : SceneManager::templateScene().roots_) {
        if (t->ownerScene_ == scene.serial_ && !t->destroyed()) {
            doomed.push_back(t.get());
        }
    }
    for (GameObject* t : doomed) {
        destroyImmediate(t);
    }
}

// May contain null slots, which callers have to skip.
const std::vector<Component*>& Engine::registry() {
    return world().components;
}

// fn must not register components: growing the vector would invalidate this iteration.
void Engine::forEachLiveComponent(const std::function<void(Component*)>& fn) {
    for (Component* c : world().components) {
        if (c != nullptr && isLive(*c)) {
            fn(c);
        }
    }
}

std::vector<GameObject*> Engine::liveRoots() {
    std::vector<GameObject*> out;
    auto& w = world();
    if (w.active) {
        for (auto& r : w.active->roots_) {
            out.push_back(r.get());
        }
    }
    if (w.kept) {
        for (auto& r : w.kept->roots_) {
            out.push_back(r.get());
        }
    }
    return out;
}

void Engine::addResetHook(std::function<void()> hook) {
    world().resetHooks.push_back(std::move(hook));
}

// Frame hooks, reset hooks and the id and order counters are not cleared here. Reset hooks run
// last, against the emptied world.
void Engine::reset() {
    auto& w = world();
    SceneManager::reset();
    RoutineScheduler::reset();
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.invocations.clear();
    w.pendingStart.clear();
    w.components.clear();
    w.liveComponents = 0;
    w.appEvents.clear();
    w.quitRequested = false;
    w.sceneEntries.clear();
    Time::reset();
    DeviceClock::reset();
    Random::reset();
    for (auto& h : w.resetHooks) {
        h();
    }
}

int Engine::componentCount() {
    return static_cast<int>(world().liveComponents);
}

void Engine::registerComponent(Component* c) {
    auto& w = world();
    c->creationOrder_ = w.nextComponentOrder++;
    c->registrySlot_ = w.components.size();
    w.components.push_back(c);
    ++w.liveComponents;
}

void Engine::unregisterComponent(Component* c) {
    auto& w = world();
    size_t slot = c->registrySlot_;
    // The slot must still hold c, so a repeated call does not lower the live count twice.
    if (slot < w.components.size() && w.components[slot] == c) {
        w.components[slot] = nullptr;
        --w.liveComponents;
        c->registrySlot_ = SIZE_MAX;
    }
    if (!c->started_) {
        for (auto& p : w.pendingStart) {
            if (p == c) {
                p = nullptr;
            }
        }
    }
}

void Engine::activateTree(GameObject& g) {
    if (!g.activeInHierarchy()) {
        return;
    }
    // Any callback may destroy or deactivate g, so both are checked after each one before members
    // are touched again.
    Ref<GameObject> self(&g);
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c == nullptr || c->destroyed()) {
            continue;
        }
        if (!c->awoken_) {
            c->awoken_ = true;
            // Queued before awake() runs, so components woken from inside it start after this one.
            // Disabled components are woken and queued as well.
            world().pendingStart.push_back(c);
            c->awake();
            if (!self || !g.activeInHierarchy()) {
                return;
            }
        }
        if (c->enabled_ && !c->enableCalled_ && !c->destroyed()) {
            c->enableCalled_ = true;
            c->onEnable();
            if (!self || !g.activeInHierarchy()) {
                return;
            }
        }
    }
    for (size_t i = 0; i < g.transform_.children_.size(); ++i) {
        GameObject* ch = g.transform_.children_[i].get();
        if (ch->activeSelf_) {
            activateTree(*ch);
        }
        if (!self) {
            return;
        }
    }
}

// Callers clear the active state first. awoken_ and started_ are kept, so a later activation
// brings onEnable but no second awake or start. Delayed calls also remain queued, unlike routines.
void Engine::deactivateTree(GameObject& g) {
    Ref<GameObject> self(&g);
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c == nullptr) {
            continue;
        }
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
        c->stopAllRoutines();
        if (!self) {
            return;
        }
    }
    for (size_t i = 0; i < g.transform_.children_.size(); ++i) {
        GameObject* ch = g.transform_.children_[i].get();
        if (ch->activeSelf_) {
            deactivateTree(*ch);
        }
    }
}

}  // namespace bk

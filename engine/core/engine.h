#pragma once
// The engine's frame loop and world registry.
//
// Frame order:
//  1. platform messages and application events (pause/focus/quit)
//  2. input
//  3. start for new components, update, routines and delayed calls, lateUpdate
//  4. deferred destruction, scene activation
//  5. render, end-of-frame routines, present

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace bk {

enum class FramePhase { Platform, Input, LateScript, Render, Present };

class Engine {
  public:
    // Runs one frame that lasted `realSeconds`.
    static void frame(float realSeconds);

    // Hooks belong to the module that adds them and survive reset(); remove them explicitly.
    static int addFrameHook(FramePhase phase, std::function<void()> hook);
    static void removeFrameHook(int id);

    // Application events, delivered at the start of the next frame in the order posted.
    static void postApplicationPause(bool paused);
    static void postApplicationFocus(bool focused);
    // Closing the window: pause(true) then quit, so preferences are flushed.
    static void requestQuit();
    static bool quitRequested();

    static void destroy(Object* object);
    static void destroy(Object* object, float delaySeconds);
    static void destroyImmediate(Object* object);
    // The templates made with createSceneTemplate for `scene`.
    static void destroySceneTemplates(const Scene& scene);
    static void keepAcrossScenes(GameObject* object);

    // The first component of type T (creation order) on an active object of a loaded scene.
    // The type is tested first: most components are not a T, and the search stops at the first.
    template <class T>
    static T* findObjectOfType() {
        for (Component* c : registry()) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && isLive(*c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findObjectsOfType() {
        std::vector<T*> out;
        for (Component* c : registry()) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && isLive(*c)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Every component on an active object of a loaded scene, in creation order.
    static void forEachLiveComponent(const std::function<void(Component*)>& fn);
    // Every root of every live scene (kept objects last), in order.
    static std::vector<GameObject*> liveRoots();

    // Class-wide state of other modules registers a reset here; the test harness calls reset().
    static void addResetHook(std::function<void()> hook);
    // Destroys every object and clears every registry (a fresh world).
    static void reset();

    static int componentCount();

    // Internal, used by GameObject/Component.
    static void registerComponent(Component* c);
    static void unregisterComponent(Component* c);
    static void activateTree(GameObject& root);
    static void deactivateTree(GameObject& root);
    static void flushDestroyed();

  private:
    // Every registered component in creation order; null where one has gone.
    static const std::vector<Component*>& registry();
    static bool isLive(const Component& c) {
        return !c.destroyed() && c.owner_ != nullptr && c.owner_->activeInHierarchy();
    }
    static void runScripts();
    static void destroyObjectNow(GameObject& g);
    static void destroyComponentNow(Component& c);
    static void markSubtreeDestroyRequested(GameObject& g);
};

// Shorthands the game code reads naturally.
inline void destroy(Object* o) {
    Engine::destroy(o);
}
inline void destroyImmediate(Object* o) {
    Engine::destroyImmediate(o);
}
inline GameObject* instantiate(const GameObject& original, Transform* parent = nullptr) {
    return GameObject::instantiate(original, parent);
}
template <class T>
T* findObjectOfType() {
    return Engine::findObjectOfType<T>();
}

}  // namespace bk

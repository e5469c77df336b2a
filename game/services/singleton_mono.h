#pragma once
// The publisher layer's component singleton: one T component, found in the loaded scenes or,
// when there is none, made on an object of its own that survives scene loads.
//
//   class GameAdManager : public bk::ComponentT<GameAdManager,
//   pellorks::SingletonMono<GameAdManager>> {
//     ...
//   };
//   GameAdManager* ads = GameAdManager::Instance();   // never null
//
// Instance:
//  - the cached component while it lives;
//  - else the first live T of the loaded scenes, returned as it is (not renamed, not kept:
//    it ends with its scene);
//  - else a new object "[Singleton]" + the class name (no namespace), kept across scene loads,
//    with a T component whose OnSingletonInit has run.
// The cache is a weak handle: once the instance's object is destroyed the next Instance finds
// or makes another. A derived class that overrides onDestroy calls this base's too.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/services/singleton.h"

namespace pellorks {

// The class name of T without its namespace ("GameAdManager" for pellorks::GameAdManager).
template <class T>
std::string shortClassName() {
    const char* mangled = typeid(T).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
    // Only the last "::" outside template arguments counts.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

// Base of a component singleton: derive through bk::ComponentT<X, SingletonMono<X>>.
template <class T>
class SingletonMono : public bk::Component, public ISingleton {
  public:
    // The one T (see the rules above): cached, found in the scenes, or made and kept. Never null.
    static T* Instance() {
        T* current = mInstance.get();
        if (current == nullptr || current->destroyed() || current->gameObject().destroyed()) {
            mInstance = SingletonCreator::CreateSingletonMono<T>();
        }
        return mInstance.get();
    }

    void OnSingletonInit() override {}

    // Whichever T goes, the cache is dropped; the next Instance looks again.
    void onDestroy() override { mInstance.reset(); }

  protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono&) = default;

  private:
    static inline bk::Ref<T> mInstance;
};

// The first live T of the loaded scenes, else a new kept object "[Singleton]" + class name.
template <class T>
T* SingletonCreator::CreateSingletonMono() {
    for (T* t : bk::Engine::findObjectsOfType<T>()) {
        if (!t->destroyed() && !t->gameObject().destroyed()) {
            return t;
        }
    }
    bk::GameObject* host = bk::GameObject::create("[Singleton]" + shortClassName<T>());
    bk::Engine::keepAcrossScenes(host);
    T* made = host->addComponent<T>();
    made->OnSingletonInit();
    return made;
}

}  // namespace pellorks

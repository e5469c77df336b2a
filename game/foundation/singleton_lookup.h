#pragma once
// The lookup the game's single managers share: a cached weak handle, refreshed by a search by
// type when the cached one is gone, with the error line "<Type>is nothing" when none exists.

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace foundation {

// The live instance of T (the cached one while it lives); null, with the error line, when none.
template <class T>
T* findInstance(bk::Ref<T>& cache, const char* typeName) {
    if (T* t = cache.get(); t != nullptr && !t->destroyed()) {
        return t;
    }
    for (T* t : bk::Engine::findObjectsOfType<T>()) {
        if (!t->destroyed() && !t->gameObject().destroyed()) {
            cache = t;
            return t;
        }
    }
    cache.reset();
    bk::Log::error(std::string(typeName) + "is nothing");
    return nullptr;
}

// For a component that must be the only one: true when another live copy is already the
// instance (the caller then destroys its own object). Silent: it is not an error to be first.
template <class T>
bool anotherInstanceExists(bk::Ref<T>& cache, T* self) {
    if (T* t = cache.get(); t != nullptr && t != self && !t->destroyed()) {
        return true;
    }
    for (T* t : bk::Engine::findObjectsOfType<T>()) {
        if (t != self && !t->destroyed() && !t->gameObject().destroyed()) {
            cache = t;
            return true;
        }
    }
    cache = self;
    return false;
}

}  // namespace foundation

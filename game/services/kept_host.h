#pragma once
// The one live object of T, named T::kObjectName and kept across scenes: the object the Java
// side answers by that name. Instance() finds it or makes it; a second copy that wakes while
// one lives destroys itself. T derives from KeptHost<T> and calls hostAwake, hostEnabled and
// hostDestroyed from its awake, onEnable and onDestroy.

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace pellorks {

// Base of a host object the Java side calls by name; at most one lives at a time.
template <class T>
class KeptHost {
  public:
    // The live host, made on an object named T::kObjectName when there is none. Never null.
    static T* Instance() {
        if (T* live = instance_.get(); live != nullptr && !live->destroyed()) {
            return live;
        }
        instance_.reset();
        T* made = bk::GameObject::create(T::kObjectName)->template addComponent<T>();
        if (!instance_) {
            instance_ = made;  // an object made inactive wakes later
        }
        return instance_.get();
    }
    // Whether the live object has woken.
    static bool Initialized() { return Instance()->initialized_; }

  protected:
    // False when this copy gave way to the one already there (and is being destroyed).
    bool hostAwake(T* self) {
        if (T* other = instance_.get(); other != nullptr && other != self && !other->destroyed()) {
            bk::destroy(&self->gameObject());
            return false;
        }
        instance_ = self;
        bk::Engine::keepAcrossScenes(&self->gameObject());
        initialized_ = true;
        return true;
    }
    void hostEnabled(T* self) {
        if (!instance_) {
            instance_ = self;
        }
    }
    void hostDestroyed(T* self) {
        if (instance_.get() == self) {
            instance_.reset();
        }
    }

  private:
    bool initialized_ = false;
    static inline bk::Ref<T> instance_;
};

}  // namespace pellorks

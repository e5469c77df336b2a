#pragma once
// The publisher layer's plain singleton: one instance per class, made on first use under a lock.
//
//   class GameEventMgr : public pellorks::Singleton<GameEventMgr> {
//       friend class pellorks::SingletonCreator;   // the creator may use the private ctor
//       GameEventMgr() = default;
//   };
//   GameEventMgr::Instance().Send(...);
//
// The class must keep its parameterless constructor non-public, so that nothing but the
// creator makes a second instance; a class that does not is refused when it is compiled.

#include <mutex>
#include <type_traits>

namespace pellorks {

// What every singleton offers its creator.
class ISingleton {
  public:
    virtual ~ISingleton() = default;
    // Runs once, right after the creator has made the instance.
    virtual void OnSingletonInit() = 0;
};

// The only maker of singleton instances (befriend it to allow the private constructor).
class SingletonCreator {
  public:
    // A new T with OnSingletonInit run; refused at compile time if T's constructor is public.
    template <class T>
    static T* CreateSingleton() {
        static_assert(!std::is_default_constructible_v<T>,
                      "Non-public ctor() not found! in this singleton class: its parameterless "
                      "constructor is public; make it private and befriend SingletonCreator");
        static_assert(
            requires { new T(); },
            "Non-public ctor() not found! in this singleton class: declare a private "
            "parameterless constructor and befriend SingletonCreator");
        T* made = new T();
        made->OnSingletonInit();
        return made;
    }

    // The component form lives in singleton_mono.h.
    template <class T>
    static T* CreateSingletonMono();
};

// Base of a plain singleton: derive as `class X : public Singleton<X>`.
template <class T>
class Singleton : public ISingleton {
  public:
    // The one T, made on first use. The reference stays valid until Dispose.
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (mInstance == nullptr) {
            mInstance = SingletonCreator::CreateSingleton<T>();
        }
        return *mInstance;
    }

    // Forgets the instance; the next Instance makes a new one. References taken before
    // are dangling afterwards.
    static void Dispose() {
        std::lock_guard lock(mLock);
        delete mInstance;
        mInstance = nullptr;
    }

    void OnSingletonInit() override {}

  protected:
    Singleton() = default;

  private:
    static inline T* mInstance = nullptr;
    static inline std::mutex mLock;
};

}  // namespace pellorks

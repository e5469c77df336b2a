#pragma once
// Weak handle to a game object or component. Reads null once its target is destroyed.
// Any reference kept across frames must be a Ref, never a raw pointer.

#include <memory>

#include "engine/core/object.h"

namespace bk {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: null handle
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like assigning a pointer
        if (target != nullptr) {
            life_ = static_cast<const Object*>(target)->lifeToken();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace bk

#pragma once
// A callback that may belong to an engine object (a window). The publisher's managers live for
// the process and keep what they are given until an answer comes; one made with an owner does
// nothing (and counts as absent) once that owner is destroyed, so a late answer after a scene
// change reaches no window that has gone.

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pellorks {

// A callback that may belong to an engine object (a window): once the owner is destroyed it
// is absent, and calling it does nothing.
template <class... Args>
class WeakCallback {
  public:
    // The function kept and called.
    using Fn = std::function<void(Args...)>;

    WeakCallback() = default;
    // A callback of no object (static code, tests): present while set.
    WeakCallback(Fn fn) : fn_(std::move(fn)) {}  // NOLINT: a function is a callback
    WeakCallback(std::nullptr_t) {}              // NOLINT: no callback
    // A callback of `owner`: present while the owner lives.
    WeakCallback(const bk::Object* owner, Fn fn)
        : fn_(std::move(fn)), owner_(const_cast<bk::Object*>(owner)), owned_(owner != nullptr) {}

    // True while a function is set and its owner, if it had one, still lives.
    bool present() const { return fn_ && (!owned_ || owner_.alive()); }
    // Same as present().
    explicit operator bool() const { return present(); }
    // Calls the function when present; otherwise does nothing.
    void operator()(Args... args) const {
        if (present()) {
            Fn fn = fn_;  // the call may replace this callback
            fn(std::forward<Args>(args)...);
        }
    }

  private:
    Fn fn_;
    bk::Ref<bk::Object> owner_;
    bool owned_ = false;
};

// An action without arguments (an advert's success or failure).
using Action = WeakCallback<>;

}  // namespace pellorks

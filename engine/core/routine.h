#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine across frames.
//
//   bk::Routine Door::open() {
//       co_await bk::seconds(0.5f);
//       co_await bk::until([this] { return ready_; });
//       co_await startRoutine(child());   // resumes in the frame the child ends
//   }
//   startRoutine(open());                 // runs synchronously up to the first wait

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace bk {

class Component;
class AsyncOperation;
struct RoutineState;

enum class WaitKind {
    None,         // runnable now (used only while starting)
    NextFrame,    // resume in the next frame's routine step
    Seconds,      // scaled time
    RealSeconds,  // unscaled time
    EndOfFrame,   // after rendering, before present
    Predicate,    // until a predicate holds (checked each frame, from the next frame on)
    Routine,      // another routine ends
};

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> ready;  // Predicate: resume when it returns true
    std::shared_ptr<RoutineState> child;
};

class Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    Handle handle_;
};

// Shared by the scheduler and every RoutineHandle.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    std::string name;
    WaitSpec wait;
    int64_t suspendedFrame = -1;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool failed = false;
    std::shared_ptr<RoutineState> waiter;  // a parent waiting for this one to end
};

// A handle to a started routine: query, stop, or co_await it from another routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(state_); }
    bool finished() const { return !state_ || state_->finished; }
    bool running() const { return state_ && !state_->finished; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.state_ == b.state_;
    }

    // co_await handle: resume when that routine ends.
    bool await_ready() const noexcept { return finished(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<RoutineState> state_;
};

// A custom wait: waits while keepWaiting() is true (checked each frame, from the next on).
class CustomYield {
  public:
    virtual ~CustomYield() = default;
    virtual bool keepWaiting() = 0;
};

namespace detail {
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter nextFrame();
detail::WaitAwaiter seconds(float s);
detail::WaitAwaiter realSeconds(float s);
detail::WaitAwaiter endOfFrame();
namespace detail {
WaitAwaiter predicateWait(std::function<bool()> predicate);
}  // namespace detail

// GCC 12 destroys a lambda temporary inside a co_await expression twice when the lambda owns
// something (a captured shared_ptr, string or std::function), which frees memory still in use.
// So a predicate written in place may capture only `this`, pointers, references or plain
// values; anything else must be a named variable declared before the co_await.
template <class F>
detail::WaitAwaiter until(F&& predicate) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "co_await until(...): capture only this, pointers or plain values in place; "
        "declare an owning predicate as a named variable first");
    return detail::predicateWait(std::function<bool()>(std::forward<F>(predicate)));
}
// The same wait under its older name, with the same rule (wrapping an in-place lambda in a
// std::function does not help: the lambda is still a temporary of the co_await).
template <class F>
detail::WaitAwaiter untilPredicate(F&& predicate) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "co_await untilPredicate(...): capture only this, pointers or plain values in place; "
        "declare an owning predicate as a named variable first");
    return detail::predicateWait(std::function<bool()>(std::forward<F>(predicate)));
}
template <class F>
detail::WaitAwaiter whileTrue(F&& predicate) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "co_await whileTrue(...): capture only this, pointers or plain values in "
        "place; declare an owning predicate as a named variable first");
    std::function<bool()> p(std::forward<F>(predicate));
    return detail::predicateWait([p = std::move(p)] { return !p(); });
}
// Waits on a custom wait object. The object must outlive the wait (keep it in the routine frame).
detail::WaitAwaiter wait(CustomYield& y);
detail::WaitAwaiter wait(std::shared_ptr<CustomYield> y);
// Waits until a background scene load is done.
detail::WaitAwaiter wait(const std::shared_ptr<AsyncOperation>& op);

// The scheduler, driven by the engine's frame loop.
class RoutineScheduler {
  public:
    static std::shared_ptr<RoutineState> start(Component* owner, Routine routine,
                                               std::string name = {});
    static void stop(const std::shared_ptr<RoutineState>& s);
    static void stopAllOf(const Component* owner);
    static void stopAllNamed(const Component* owner, const std::string& name);
    // Resumes every routine whose wait is over (all kinds except end-of-frame).
    static void runFrame();
    // Resumes routines waiting for the end of the frame.
    static void runEndOfFrame();
    static int activeCount();
    static void reset();
};

}  // namespace bk

/*
 * Runs coroutines across frames. start() ties a coroutine to a shared state, lists it and runs it
 * to its first wait. A co_await that suspends records its wait in that state, and runFrame or
 * runEndOfFrame resumes the coroutine once the wait is over. A child that ends by itself resumes
 * its waiting parent at once through finish(). Stopped and ended entries are only marked finished
 * and stay listed until runFrame sweeps them or reset() clears the list.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace bk {
namespace {
struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> list;
    bool inEndOfFrame = false;
};
SchedulerState& sched() {
    static SchedulerState s;
    return s;
}

// Frees the coroutine but not the state, which handles may still query. The handle is cleared
// before destroy() because that runs the destructors of the coroutine's locals, and code reached
// from there must not find a handle to a dying frame.
void destroyFrame(RoutineState& s) {
    if (s.handle) {
        auto h = s.handle;
        s.handle = nullptr;
        h.destroy();
    }
    s.finished = true;
    // A parent waiting on a child holds the child and the child holds its waiter: drop both
    // links, or a parent and child stopped together keep each other alive for good.
    s.wait.child.reset();
    s.waiter.reset();
}

void resume(const std::shared_ptr<RoutineState>& s);

void finish(const std::shared_ptr<RoutineState>& s) {
    // Copied first, since destroyFrame drops the link.
    auto w = s->waiter;
    destroyFrame(*s);
    if (w) {
        // The parent may have been stopped or moved on to another wait since it registered, so it
        // is resumed only if it still waits on this very routine and its owner lives.
        if (!w->finished && w->wait.kind == WaitKind::Routine && w->wait.child == s &&
            w->ownerLife && w->ownerLife->alive) {
            resume(w);
        }
    }
}

void resume(const std::shared_ptr<RoutineState>& s) {
    // Resuming a coroutine that is already running is undefined, so a nested call for the same
    // routine returns here.
    if (s->finished || !s->handle || s->running) {
        return;
    }
    // The old wait is cleared before resuming because the next co_await writes its own wait during
    // the call; clearing afterwards would erase it.
    s->wait = WaitSpec{};
    s->running = true;
    s->handle.resume();
    s->running = false;
    // Reaching the end wins over a stop request, so the parent is still resumed at once. A stopped
    // routine only gets marked finished, and its parent notices that through waitOver in runFrame.
    if (s->handle && s->handle.done()) {
        finish(s);
    } else if (s->stopRequested) {
        destroyFrame(*s);
    }
}

bool waitOver(const RoutineState& s) {
    const int64_t frame = Time::frameCount();
    switch (s.wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            // Suspended in frame 10, a routine is not resumed before frame 11. The timed waits
            // share this test, so even seconds(0) costs a frame.
            return frame > s.suspendedFrame;
        case WaitKind::Seconds:
            return frame > s.suspendedFrame && Time::time() >= s.wait.until;
        case WaitKind::RealSeconds:
            return frame > s.suspendedFrame && Time::realtimeSinceStartup() >= s.wait.until;
        case WaitKind::Predicate:
            return !s.wait.ready || s.wait.ready();
        case WaitKind::Routine:
            return !s.wait.child || s.wait.child->finished;
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}
}  // namespace

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled so that its type can be matched. As this method
        // then returns normally, the coroutine goes on to its final suspend, and the scheduler
        // ends it like one that returned.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string name = state && !state->name.empty() ? state->name : std::string("routine");
    Log::error("Exception in " + name + ": " + what);
    if (state) {
        state->failed = true;
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

// A routine that was never started still owns its suspended frame. After release() the handle is
// null and there is nothing to free.
Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& self = h.promise().state;
    self->wait.kind = WaitKind::Routine;
    self->wait.child = state_;
    self->suspendedFrame = Time::frameCount();
    // There is one waiter slot, so a later waiter replaces an earlier one. The earlier one still
    // resumes, because runFrame sees that its child has finished.
    state_->waiter = self;
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& s = h.promise().state;
    s->wait = std::move(spec);
    s->suspendedFrame = Time::frameCount();
    if (s->wait.kind == WaitKind::EndOfFrame) {
        // A routine that asks for the end of the frame while already in it waits for the next.
        s->wait.until = sched().inEndOfFrame ? 1.0 : 0.0;
    }
}
}  // namespace detail

detail::WaitAwaiter nextFrame() {
    return {WaitSpec{WaitKind::NextFrame, 0.0, nullptr, nullptr}};
}
detail::WaitAwaiter seconds(float s) {
    // The deadline is fixed when seconds() is called: at time 12.0, seconds(0.5f) ends at 12.5.
    return {WaitSpec{WaitKind::Seconds, Time::time() + static_cast<double>(s), nullptr, nullptr}};
}
detail::WaitAwaiter realSeconds(float s) {
    return {WaitSpec{WaitKind::RealSeconds, Time::realtimeSinceStartup() + static_cast<double>(s),
                     nullptr, nullptr}};
}
detail::WaitAwaiter endOfFrame() {
    return {WaitSpec{WaitKind::EndOfFrame, 0.0, nullptr, nullptr}};
}
detail::WaitAwaiter detail::predicateWait(std::function<bool()> predicate) {
    return {WaitSpec{WaitKind::Predicate, 0.0, std::move(predicate), nullptr}};
}
detail::WaitAwaiter wait(CustomYield& y) {
    return {WaitSpec{WaitKind::Predicate, 0.0, [&y] { return !y.keepWaiting(); }, nullptr}};
}
detail::WaitAwaiter wait(std::shared_ptr<CustomYield> y) {
    return {WaitSpec{WaitKind::Predicate, 0.0, [y] { return !y->keepWaiting(); }, nullptr}};
}
detail::WaitAwaiter wait(const std::shared_ptr<AsyncOperation>& op) {
    // The predicate shares ownership of the operation, and a null operation counts as done.
    return {WaitSpec{WaitKind::Predicate, 0.0, [op] { return !op || op->isDone(); }, nullptr}};
}

std::shared_ptr<RoutineState> RoutineScheduler::start(Component* owner, Routine routine,
                                                      std::string name) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    // The promise needs its state before the first resume, since await_suspend writes the wait
    // through it.
    s->handle.promise().state = s;
    s->owner = owner;
    s->ownerLife = owner->lifeToken();
    s->name = std::move(name);
    // Listed before it runs, so that a stop by owner or name made during its first step finds it.
    sched().list.push_back(s);
    resume(s);
    // A predicate that already holds does not cost a frame.
    while (!s->finished && !s->running && s->wait.kind == WaitKind::Predicate && waitOver(*s)) {
        resume(s);
    }
    return s;
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished) {
        return;
    }
    if (s->running) {
        // A coroutine cannot be destroyed while it executes, so resume() does it once control
        // comes back.
        s->stopRequested = true;
        return;
    }
    destroyFrame(*s);
}

void RoutineScheduler::stopAllOf(const Component* owner) {
    for (auto& s : sched().list) {
        if (s->owner == owner && !s->finished) {
            stop(s);
        }
    }
}

void RoutineScheduler::stopAllNamed(const Component* owner, const std::string& name) {
    for (auto& s : sched().list) {
        if (s->owner == owner && s->name == name && !s->finished) {
            stop(s);
        }
    }
}

void RoutineScheduler::runFrame() {
    auto& list = sched().list;
    // Routines started during this pass are appended past n and wait for the next pass. The second
    // bound covers a list that shrinks meanwhile, and the copied pointer keeps the state alive if
    // the list reallocates.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        auto s = list[i];
        if (s->finished || s->running) {
            continue;
        }
        if (!s->ownerLife->alive) {
            destroyFrame(*s);
            continue;
        }
        // Keep resuming while a predicate wait already holds (it costs no frame).
        bool first = true;
        while (!s->finished && s->wait.kind != WaitKind::EndOfFrame && waitOver(*s)) {
            // After the first resume, only a predicate or child wait that is already over may
            // carry on within this frame.
            if (!first && s->wait.kind != WaitKind::Predicate &&
                s->wait.kind != WaitKind::Routine) {
                break;
            }
            first = false;
            resume(s);
        }
    }
    // Erasing waits until the loop is done, so that the indices above stay valid.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return s->finished; }),
               list.end());
}

void RoutineScheduler::runEndOfFrame() {
    auto& st = sched();
    st.inEndOfFrame = true;
    const size_t n = st.list.size();
    for (size_t i = 0; i < n && i < st.list.size(); ++i) {
        auto s = st.list[i];
        if (s->finished || s->running || s->wait.kind != WaitKind::EndOfFrame) {
            continue;
        }
        if (!s->ownerLife->alive) {
            destroyFrame(*s);
            continue;
        }
        // For this kind of wait, until is the 1.0 or 0.0 flag from await_suspend, not a time.
        if (s->wait.until > 0.5 && Time::frameCount() == s->suspendedFrame) {
            continue;  // asked during this end-of-frame step: next frame
        }
        resume(s);
    }
    st.inEndOfFrame = false;
}

int RoutineScheduler::activeCount() {
    int n = 0;
    for (const auto& s : sched().list) {
        if (!s->finished) {
            ++n;
        }
    }
    return n;
}

void RoutineScheduler::reset() {
    auto& list = sched().list;
    // Clearing the list alone would not free the coroutines, because the state's handle does not
    // own its frame.
    for (auto& s : list) {
        destroyFrame(*s);
    }
    list.clear();
    sched().inEndOfFrame = false;
}

}  // namespace bk

/*
 * Runs the by-name and timed behaviour of a component: message handlers, platform replies,
 * routines and delayed calls. Handlers sit in maps filled by the register methods, and a call
 * looks its name up there. Routines are handed to RoutineScheduler with this component as owner,
 * while delayed calls are appended to the world's invocation list, which Engine::runScripts works
 * through once a frame. Enable changes share the enableCalled_ flag with Engine, so that onEnable
 * and onDisable alternate whichever side triggers them.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world_state.h"

namespace bk {

Component::Component() = default;

// Handlers are member-function adaptors, so copying them is safe; life-cycle state is not
// copied: the copy is a new component that has not woken yet.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      messages_(other.messages_),
      routines_(other.routines_),
      replies_(other.replies_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

// A component without an owner counts as inactive, so this can be asked before it is attached.
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

// The flag is stored even while the object is inactive or the component has not woken;
// Engine::activateTree reads it later and calls onEnable then.
void Component::setEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    if (owner_ == nullptr || !owner_->activeInHierarchy() || !awoken_) {
        return;
    }
    // enableCalled_ changes before the callback, so a nested setEnabled or activation cannot run
    // the same callback twice.
    if (on && !enableCalled_) {
        enableCalled_ = true;
        onEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::hasMessageHandler(const std::string& name) const {
    return messages_.count(name) != 0;
}

// The enabled flag is not checked here, so a disabled component still handles messages.
bool Component::receiveMessage(const std::string& name, const MessageArg& arg) {
    auto it = messages_.find(name);
    if (it == messages_.end()) {
        return false;
    }
    auto fn = it->second;  // the handler may register or clear handlers
    fn(*this, arg);
    return true;
}

bool Component::hasPlatformReply(const std::string& name) const {
    return replies_.count(name) != 0;
}

bool Component::receivePlatformReply(const std::string& name, const std::string& arg) {
    auto it = replies_.find(name);
    if (it == replies_.end()) {
        return false;
    }
    // Copied for the same reason as in receiveMessage: the reply may change the map while it runs.
    auto fn = it->second;
    fn(*this, arg);
    return true;
}

// Registering a name again replaces its handler.
void Component::registerMessage(std::string name, MessageFn fn) {
    messages_[std::move(name)] = std::move(fn);
}
void Component::registerRoutine(std::string name, RoutineFn fn) {
    routines_[std::move(name)] = std::move(fn);
}
void Component::registerPlatformReply(std::string name, ReplyFn fn) {
    replies_[std::move(name)] = std::move(fn);
}

// An invalid routine gives an empty handle without a warning. Only the object has to be active: a
// disabled component on an active object can still start routines.
RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    if (owner_ == nullptr || !owner_->activeInHierarchy() || destroyed()) {
        Log::warning("Coroutine couldn't be started because the game object '" +
                     (owner_ ? owner_->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    return RoutineHandle(RoutineScheduler::start(this, std::move(routine)));
}

RoutineHandle Component::startRoutine(const std::string& name, const MessageArg& arg) {
    auto it = routines_.find(name);
    if (it == routines_.end()) {
        Log::error("Coroutine '" + name + "' couldn't be started!");
        return {};
    }
    if (owner_ == nullptr || !owner_->activeInHierarchy() || destroyed()) {
        Log::warning("Coroutine couldn't be started because the game object '" +
                     (owner_ ? owner_->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    // The routine is created only after the checks, so a refused start runs none of its code.
    auto fn = it->second;
    return RoutineHandle(RoutineScheduler::start(this, fn(*this, arg), name));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one whose routine belongs to another component, is ignored.
    if (handle.state() && handle.state()->owner == this) {
        RoutineScheduler::stop(handle.state());
    }
}

void Component::stopRoutine(const std::string& name) {
    RoutineScheduler::stopAllNamed(this, name);
}

void Component::stopAllRoutines() {
    RoutineScheduler::stopAllOf(this);
}

void Component::invoke(const std::string& name, float delaySeconds) {
    // A negative repeat marks a single call; runScripts repeats for zero and above.
    invokeRepeating(name, delaySeconds, -1.0f);
}

// The name is not checked here; without a handler the call simply does nothing when due. With time
// 10, delay 2 and repeat 0.5, the first call is due at 12 and the next at 12.5. The life token
// lets runScripts notice a dead target before it touches the pointer.
void Component::invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
    detail::world().invocations.push_back(
        {this, lifeToken(), name, Time::time() + delaySeconds, repeatSeconds});
}

void Component::cancelInvoke() {
    for (auto& inv : detail::world().invocations) {
        if (inv.target == this) {
            // Only marked, because runScripts may be walking this list by index; it erases marked
            // entries after its loop.
            inv.cancelled = true;
        }
    }
}

void Component::cancelInvoke(const std::string& name) {
    for (auto& inv : detail::world().invocations) {
        if (inv.target == this && inv.name == name) {
            inv.cancelled = true;
        }
    }
}

// A single call is marked cancelled before its handler runs, so inside that handler it no longer
// counts as pending.
bool Component::isInvoking() const {
    for (const auto& inv : detail::world().invocations) {
        if (inv.target == this && !inv.cancelled && inv.life->alive) {
            return true;
        }
    }
    return false;
}

bool Component::isInvoking(const std::string& name) const {
    for (const auto& inv : detail::world().invocations) {
        if (inv.target == this && inv.name == name && !inv.cancelled && inv.life->alive) {
            return true;
        }
    }
    return false;
}

}  // namespace bk

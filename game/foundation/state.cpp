#include "game/foundation/state.h"

#include "engine/core/engine.h"

State::STATE_KIND State::_state = State::STATE_KIND::NONE;

namespace {
// A fresh world starts from NONE again, as a new process would.
const bool kResetRegistered = [] {
    bk::Engine::addResetHook([] { State::changeState(State::STATE_KIND::NONE); });
    return true;
}();
}  // namespace

State::State() {
    (void)kResetRegistered;
}

State::STATE_KIND State::getState() {
    return _state;
}

void State::changeState(STATE_KIND state) {
    _state = state;
}

void State::update() {
    if (!updatedOnce_) {
        updatedOnce_ = true;
        _state = STATE_KIND::READY;
    }
}

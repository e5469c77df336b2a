#pragma once
// The base of the mansion's menu buttons: a click action supplied by each button, and the list
// of global UI states in which the button counts as available.

#include <vector>

#include "engine/core/component.h"
#include "game/foundation/state.h"

// Derived buttons supply the click; the state list is there for them to ask (the click itself
// is not held back by it).
class BaseButton : public bk::Component {
  public:
    // The global states in which the button is available; set by the button or the scene builder.
    std::vector<State::STATE_KIND> _stateList;

    // The click action (bound to the button's click as the message "handleButton").
    virtual void handleButton() = 0;

    // Adds a state (a repeat is kept); removes its first occurrence; whether the current global
    // state is in the list.
    void addEnableState(State::STATE_KIND state) { _stateList.push_back(state); }
    void removeEnableState(State::STATE_KIND state);
    bool isEnableState() const;

  protected:
    BaseButton();
    BaseButton(const BaseButton&) = default;
};

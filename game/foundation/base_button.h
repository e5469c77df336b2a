#pragma once
// The base of the mansion's menu buttons: a click action supplied by each button, and the list
// of global UI states in which the button counts as available.

#include <vector>

#include "engine/core/component.h"
#include "game/foundation/state.h"

class BaseButton : public bk::Component {
  public:
    std::vector<State::STATE_KIND> _stateList;

    // The click action (bound to the button's click as the message "handleButton").
    virtual void handleButton() = 0;

    void addEnableState(State::STATE_KIND state) { _stateList.push_back(state); }
    void removeEnableState(State::STATE_KIND state);
    bool isEnableState() const;

  protected:
    BaseButton();
    BaseButton(const BaseButton&) = default;
};

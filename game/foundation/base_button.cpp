/*
 * Forwards the click message to the derived button's handler and checks the global state against a
 * list.
 */
#include "game/foundation/base_button.h"

#include <algorithm>

BaseButton::BaseButton() {
    registerMessage("handleButton", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<BaseButton&>(c).handleButton();
    });
}

void BaseButton::removeEnableState(State::STATE_KIND state) {
    auto it = std::find(_stateList.begin(), _stateList.end(), state);
    // Removes one occurrence; a state added twice stays enabled.
    if (it != _stateList.end()) {
        _stateList.erase(it);
    }
}

bool BaseButton::isEnableState() const {
    return std::find(_stateList.begin(), _stateList.end(), State::getState()) != _stateList.end();
}

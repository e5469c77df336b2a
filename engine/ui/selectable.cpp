/*
 * Implements click handling for buttons and on/off state for toggles, including groups where
 * turning one on turns the others off. A toggle belongs to its group's list only while enabled,
 * and keeps its group reference while disabled so that it can rejoin. State changes go through
 * Toggle::set, which asks the group to switch off the other members; those calls come back into
 * set for each member. The group repairs its own state when it starts or is enabled.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace bk {

void Button::click() {
    if (isInteractable()) {
        onClick.invoke();
    }
}

void Toggle::awake() {
    showGraphic();
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(this);
        registered_ = true;
    }
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) {
        g->unregisterToggle(this);
    }
    registered_ = false;
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) {
        g->unregisterToggle(this);
    }
}

void Toggle::remapRefs(const RefRemap& remap) {
    onValueChanged.remapRefs(remap);
    remap(graphic);
    remap(group_);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) {
        old->unregisterToggle(this);
    }
    group_ = g;
    registered_ = false;
    // An inactive toggle only stores the group here; onEnable registers it later.
    if (g != nullptr && isActiveAndEnabled()) {
        g->registerToggle(this);
        registered_ = true;
        if (isOn_ && g->isActiveAndEnabled()) {
            g->notifyToggleOn(this, true);
        }
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    // The new state must be stored before the group is consulted: anyTogglesOn() then counts only
    // the other toggles when this one goes off, and members being switched off see this one on, so
    // they do not turn themselves back on.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Turning off the last toggle of a strict group lands here too, and the state is put back
        // to on.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->notifyToggleOn(this, notify);
        }
    }
    showGraphic();
    if (notify) {
        onValueChanged.invoke(isOn_);
    }
}

void Toggle::showGraphic() {
    if (Graphic* gr = graphic.get()) {
        gr->setEnabled(isOn_);
    }
}

void Toggle::pointerClick() {
    if (isInteractable()) {
        setIsOn(!isOn_);
    }
}

void ToggleGroup::registerToggle(Toggle* t) {
    for (auto& r : toggles_) {
        if (r.get() == t) {
            return;
        }
    }
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Also drops references whose toggle is gone.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool notify) {
    // Works on a copy, because listeners run by setIsOn may add or remove members and invalidate
    // the iteration.
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* other = r.get();
        if (other == nullptr || other == t) {
            continue;
        }
        if (notify) {
            other->setIsOn(false);
        } else {
            other->setIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::anyTogglesOn() const {
    for (auto& r : toggles_) {
        if (r && r->isOn()) {
            return true;
        }
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_) {
        if (r && r->isOn()) {
            out.push_back(r.get());
        }
    }
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without lifting the rule for the duration, the last toggle still on would switch itself back
    // on in Toggle::set.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list) {
        if (Toggle* t = r.get()) {
            if (notify) {
                t->setIsOn(false);
            } else {
                t->setIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::ensureValidState() {
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return !r; }),
        toggles_.end());
    // Registering does not enforce the group's rule, so it is enforced here: if none is on, the
    // first registered toggle is turned on.
    if (!allowSwitchOff && !anyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->setIsOn(true);
    }
    auto on = activeToggles();
    // Of several toggles that are on, the earliest registered stays on. With A, B and C on, B and
    // C are turned off.
    for (size_t i = 1; i < on.size(); ++i) {
        on[i]->setIsOn(false);
    }
}

void ToggleGroup::start() {
    ensureValidState();
}

void ToggleGroup::onEnable() {
    ensureValidState();
}

}  // namespace bk

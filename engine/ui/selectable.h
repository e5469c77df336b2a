#pragma once
// Controls that take the click: Button, Toggle (with ToggleGroup).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"
#include "engine/world/sprite.h"

namespace bk {

class Selectable : public Component {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled and on an active object.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
    // Tint of the object's image while not interactable (unless a disabled sprite replaces it).
    Color disabledTint = {0.78f, 0.78f, 0.78f, 0.5f};

    // The event system calls this for a click that this control took.
    virtual void pointerClick() = 0;

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

  private:
    bool interactable_ = true;
};

class Button : public ComponentT<Button, Selectable> {
  public:
    UiEvent<> onClick;

    // Shown instead of the image's sprite while the button is not interactable.
    void setDisabledSprite(SpritePtr sprite) { disabledSprite_ = std::move(sprite); }
    void clearDisabledSprite() { disabledSprite_.reset(); }
    const SpritePtr& disabledSprite() const { return disabledSprite_; }
    bool hasDisabledSprite() const { return static_cast<bool>(disabledSprite_); }

    // Runs the click listeners when interactable.
    void click();
    void pointerClick() override { click(); }
    void remapRefs(const RefRemap& remap) override { onClick.remapRefs(remap); }

  private:
    SpritePtr disabledSprite_;
};

class ToggleGroup;

class Toggle : public ComponentT<Toggle, Selectable> {
  public:
    UiEvent<bool> onValueChanged;
    // Shown while on: its enabled flag follows the state (set again each frame's late step, so
    // a graphic wired after the toggle was created follows too).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the state and runs the listeners when it changed. In a group that allows no
    // all-off, turning off the only toggle that is on keeps it on (and reports on again).
    // Turning one on turns the group's previous one off first.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void pointerClick() override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override { showGraphic(); }
    void remapRefs(const RefRemap& remap) override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    bool registered_ = false;
};

class ToggleGroup : public ComponentT<ToggleGroup> {
  public:
    ToggleGroup() = default;
    // A copy starts with no members: its toggles join it as they are enabled.
    ToggleGroup(const ToggleGroup& other)
        : ComponentT(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    void start() override;
    void onEnable() override;

  private:
    friend class Toggle;
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    void notifyToggleOn(Toggle* t, bool notify);
    void ensureValidState();
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace bk

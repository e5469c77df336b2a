#pragma once
// Click and press sounds of a button or toggle, played through the scene's sound hub.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

// On a button or toggle: its sounds, by the moment they play at.
class SoundPlayer : public bk::ComponentT<SoundPlayer> {
  public:
    // A sound for the click, or for the finger coming down.
    enum class MOVE_KIND { CLICK = 0, POINT_DOWN = 1 };
    // One sound: when it plays, and the effect's name.
    struct SoundPlayInfo {
        MOVE_KIND _moveKind = MOVE_KIND::CLICK;
        std::string _soundName;
    };

    SoundPlayer();

    // Set by the scene builder: the sounds, and the control they follow; then whether the start-up
    // frame has passed (toggle sounds wait for it).
    std::vector<SoundPlayInfo> _soundInfoList;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<bk::Button> _button;
    bool _init = false;

    // The first CLICK sound, when the button is interactable.
    void clickPlaySound();
    // The sound of the entry at `index`, when the button is interactable.
    void clickPlaySound(int index);
    // The first POINT_DOWN sound, when the button is interactable.
    void pointDownPlaySound();
    // The first CLICK sound when the toggle turns on, but not while the component starts up.
    void clickPlaySoundOnToggle(bool value);

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bool buttonInteractable() const;
    void playFirst(MOVE_KIND kind);
    static void play(const std::string& name);
    bk::Routine markInitialised();
};

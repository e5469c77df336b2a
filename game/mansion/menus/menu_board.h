#pragma once
// The mansion's menu board: the menu button opens it, a tap beside it closes it. The board's
// own animations ("OpenMenu", "CloseMenu") slide it in and out; the close animation's events
// end the close ("closeEnd") and hide the close area ("closeMenuBoard" of the back stage).
//
// Paths: MenuCanvas/MenuButton, MenuCanvas/MenuBoard (and its children), MenuCanvas/MenuBoard/
// CloseArea.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "game/foundation/base_button.h"
#include "game/foundation/sound_player.h"

// The menu button.
class MansionMenuButton : public bk::ComponentT<MansionMenuButton, BaseButton> {
  public:
    // The board's animator.
    bk::Ref<bk::Animator> _windowAnime;

    void awake() override;
    // Opens the board; the global state becomes MANSION_MENU.
    void handleButton() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_windowAnime); }
};

// The tap beside the board.
class MansionMenuCloseArea : public bk::ComponentT<MansionMenuCloseArea, BaseButton> {
  public:
    MansionMenuCloseArea();
    // The board's animator and the close sound.
    bk::Ref<bk::Animator> _stgMenuAnime;
    bk::Ref<SoundPlayer> _soundPlayer;
    bool _open = false;  // a close is under way

    void awake() override;
    // Closes the board, once: a second tap during the close is ignored.
    void handleButton() override;
    // Bound to the close animation's event "closeEnd": the next tap may close again.
    void closeEnd() { _open = false; }
    void remapRefs(const bk::RefRemap& remap) override;
};

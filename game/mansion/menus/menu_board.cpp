#include "game/mansion/menus/menu_board.h"

void MansionMenuButton::awake() {
    addEnableState(State::STATE_KIND::MANSION_START);
}

void MansionMenuButton::handleButton() {
    if (bk::Animator* a = _windowAnime.get()) {
        a->gameObject().setActive(true);
        // The button lies over the close area: a tap during the close slide cuts that slide
        // short, and its end event ("closeEnd") never comes. The open ends the close here, so
        // the close area takes the next tap.
        a->gameObject().sendMessage("closeEnd");
        a->play("OpenMenu");
    }
    State::changeState(State::STATE_KIND::MANSION_MENU);
}

MansionMenuCloseArea::MansionMenuCloseArea() {
    onMessage("closeEnd", &MansionMenuCloseArea::closeEnd);
}

void MansionMenuCloseArea::awake() {
    addEnableState(State::STATE_KIND::MANSION_MENU);
}

void MansionMenuCloseArea::handleButton() {
    if (_open) {
        return;
    }
    // Cleared only by the closeEnd message; until that arrives, further taps do nothing.
    _open = true;
    if (bk::Animator* a = _stgMenuAnime.get()) {
        a->play("CloseMenu");
    }
    if (SoundPlayer* s = _soundPlayer.get()) {
        s->clickPlaySound();
    }
    State::changeState(State::STATE_KIND::MANSION_START);
}

void MansionMenuCloseArea::remapRefs(const bk::RefRemap& remap) {
    remap(_stgMenuAnime);
    remap(_soundPlayer);
}

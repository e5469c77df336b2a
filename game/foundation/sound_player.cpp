/*
 * Turns button and toggle messages into effect names and plays them through the current sound hub.
 * Button sounds depend on the button being interactable when the message arrives. Toggle sounds
 * depend on _init, which a routine begun in start() sets one frame later.
 */
#include "game/foundation/sound_player.h"

#include "game/foundation/sound_manager.h"

SoundPlayer::SoundPlayer() {
    registerMessage("clickPlaySound", [](bk::Component& c, const bk::MessageArg& a) {
        auto& self = static_cast<SoundPlayer&>(c);
        if (a.empty()) {
            self.clickPlaySound();
        } else {
            // The argument is a position in _soundInfoList, not a MOVE_KIND.
            self.clickPlaySound(a.asInt());
        }
    });
    onMessage("pointDownPlaySound", &SoundPlayer::pointDownPlaySound);
    registerMessage("clickPlaySoundOnToggle", [](bk::Component& c, const bk::MessageArg& a) {
        static_cast<SoundPlayer&>(c).clickPlaySoundOnToggle(a.asBool());
    });
}

void SoundPlayer::remapRefs(const bk::RefRemap& remap) {
    remap(_toggle);
    remap(_button);
}

void SoundPlayer::start() {
    if (!_toggle) {
        _toggle = getComponent<bk::Toggle>();
    }
    if (!_button) {
        _button = getComponent<bk::Button>();
    }
    startRoutine(markInitialised());
}

bk::Routine SoundPlayer::markInitialised() {
    // Toggle changes made while the scene sets itself up arrive before the flag is set and so stay
    // silent.
    co_await bk::nextFrame();
    _init = true;
}

bool SoundPlayer::buttonInteractable() const {
    const bk::Button* b = _button.get();
    return b != nullptr && b->isInteractable();
}

void SoundPlayer::play(const std::string& name) {
    if (SoundManager* hub = SoundManager::Instance()) {
        if (SEManager* se = hub->ManagerSE()) {
            se->playSoundEffect(name);
        }
    }
}

void SoundPlayer::playFirst(MOVE_KIND kind) {
    for (const auto& info : _soundInfoList) {
        if (info._moveKind == kind) {
            play(info._soundName);
            return;
        }
    }
}

void SoundPlayer::clickPlaySound() {
    if (buttonInteractable()) {
        playFirst(MOVE_KIND::CLICK);
    }
}

void SoundPlayer::clickPlaySound(int index) {
    // With three entries, 0 to 2 play and -1 or 3 does nothing; the entry's _moveKind is not
    // consulted.
    if (buttonInteractable() && index >= 0 && static_cast<size_t>(index) < _soundInfoList.size()) {
        play(_soundInfoList[static_cast<size_t>(index)]._soundName);
    }
}

void SoundPlayer::pointDownPlaySound() {
    if (buttonInteractable()) {
        playFirst(MOVE_KIND::POINT_DOWN);
    }
}

void SoundPlayer::clickPlaySoundOnToggle(bool /*value*/) {
    const bk::Toggle* t = _toggle.get();
    // The toggle's own state decides, not the value in the message.
    if (_init && t != nullptr && t->isOn()) {
        playFirst(MOVE_KIND::CLICK);
    }
}

/*
 * The option panel's actions and its two stored switches. The plain buttons pass straight on to
 * the service seam or the fader. Each switch loads its stored value in awake, brings its image and
 * toggle in line through setUp, and from then on writes every accepted change back to the
 * preferences. The sound switch also drives the music, and so ignores toggle events until its
 * start-up routine has run.
 */
#include "game/mansion/menus/option_menu.h"

#include "engine/io/prefs.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/mansion_service_seam.h"
#include "game/mansion/popup.h"

OptionButtonManager::OptionButtonManager() {
    onMessage("clickGameInfoButton", &OptionButtonManager::clickGameInfoButton);
    onMessage("clickTovaniAppsButton", &OptionButtonManager::clickTovaniAppsButton);
    onMessage("clickTovaniCloseButton", &OptionButtonManager::clickTovaniCloseButton);
    onMessage("clickTweetButton", &OptionButtonManager::clickTweetButton);
    onMessage("clickAdvertiseButton", &OptionButtonManager::clickAdvertiseButton);
    onMessage("clickCreditButton", &OptionButtonManager::clickCreditButton);
}

void OptionButtonManager::clickGameInfoButton() {
    MansionServiceSeam::Instance().openGameInfo();
}

void OptionButtonManager::clickTweetButton() {
    MansionServiceSeam::Instance().shareScreenshot();
}

void OptionButtonManager::clickAdvertiseButton() {
    MansionServiceSeam& ads = MansionServiceSeam::Instance();
    // Asked at the tap itself, since a video that was ready when the control appeared may no
    // longer be.
    if (!ads.getRewardOK()) {
        return;
    }
    ads.PlayMovieReward();
    gameObject().setActive(false);
}

void OptionButtonManager::clickCreditButton() {
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadLevel("CreditScene", 0.5f, 0.5f);
    }
}

namespace {

void setUp(int value, bk::Graphic* off, bk::Toggle* toggle) {
    // Only a stored 1 means on, so a missing preference, read as 0, leaves the panel untouched.
    if (value != 1) {
        return;  // the panel's own state: off, with the off image
    }
    if (off != nullptr) {
        off->setEnabled(false);
    }
    if (toggle != nullptr) {
        toggle->setIsOn(true);
    }
}

}  // namespace

OptionNoticeButton::OptionNoticeButton() {
    // Registered through a lambda because the handler needs the switch's new state, which arrives
    // as the message's argument.
    registerMessage("clickNoticeButton", [](bk::Component& c, const bk::MessageArg& a) {
        static_cast<OptionNoticeButton&>(c).clickNoticeButton(a.asBool());
    });
}

void OptionNoticeButton::awake() {
    // A toggle wired beforehand is kept; otherwise the one on this object is used.
    if (!_toggle) {
        _toggle = gameObject().getComponent<bk::Toggle>();
    }
    _notice = bk::Prefs::getInt(DataKey::DATAKEY_INT_NOTICE, 0);
    setUp(_notice, _offImage.get(), _toggle.get());
}

// There is no start-up guard here: an event raised by setUp turning the toggle on would only store
// the same 1 again.
void OptionNoticeButton::clickNoticeButton(bool on) {
    if (bk::Graphic* off = _offImage.get()) {
        off->setEnabled(!on);
    }
    _notice = on ? 1 : 0;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, _notice);
}

void OptionNoticeButton::remapRefs(const bk::RefRemap& remap) {
    remap(_offImage);
    remap(_toggle);
}

OptionSoundButton::OptionSoundButton() {
    registerMessage("clickSoundButton", [](bk::Component& c, const bk::MessageArg& a) {
        static_cast<OptionSoundButton&>(c).clickSoundButton(a.asBool());
    });
    onRoutine("initWait", &OptionSoundButton::initWait);
}

void OptionSoundButton::awake() {
    if (!_toggle) {
        _toggle = gameObject().getComponent<bk::Toggle>();
    }
    _sound = bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, 0);
    setUp(_sound, _offImage.get(), _toggle.get());
}

void OptionSoundButton::start() {
    startRoutine("initWait");
}

bk::Routine OptionSoundButton::initWait() {
    // The frame's wait lets toggle events from setting up the panel pass before _init opens the
    // handler.
    co_await bk::nextFrame();
    _init = true;
}

void OptionSoundButton::clickSoundButton(bool on) {
    // Without this, such an early event would write the preference and start the mansion's music
    // again.
    if (!_init) {
        return;
    }
    if (bk::Graphic* off = _offImage.get()) {
        off->setEnabled(!on);
    }
    _sound = on ? 1 : 0;
    // Must be written before changeBGM below, which reads this preference. With the old 0 still
    // stored, switching the sound on would mute the music again and play nothing.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, _sound);
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->SetMasterVolume(_sound == 1 ? 0.0f : -80.0f);
    }
    if (MansionBGMFader* fader = _fader.get()) {
        fader->changeBGM("mansion");
    }
}

void OptionSoundButton::remapRefs(const bk::RefRemap& remap) {
    remap(_offImage);
    remap(_fader);
    remap(_toggle);
}

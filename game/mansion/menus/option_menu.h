#pragma once
// The option panel: the information page, the screenshot share, the rewarded heal, the
// credits, and the notification and sound switches.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

class MansionBGMFader;

// On each option control that uses it.
class OptionButtonManager : public bk::ComponentT<OptionButtonManager> {
  public:
    OptionButtonManager();
    // Each bound to the message of its name: the information page, the publisher's apps panel and
    // its close (nothing here), the screenshot share.
    void clickGameInfoButton();
    void clickTovaniAppsButton() {}
    void clickTovaniCloseButton() {}
    void clickTweetButton();
    // Only with a video ready: plays it and hides this control.
    void clickAdvertiseButton();
    // A fade to "CreditScene", 0.5 s each way.
    void clickCreditButton();
};

// The notification switch, kept in the preferences (1 on).
class OptionNoticeButton : public bk::ComponentT<OptionNoticeButton> {
  public:
    OptionNoticeButton();
    // Set by the scene builder: the off picture and the switch; the stored value, read on awake.
    bk::Ref<bk::Graphic> _offImage;
    bk::Ref<bk::Toggle> _toggle;
    int _notice = 0;

    void awake() override;
    // Bound to the switch: the picture follows and the value is stored.
    void clickNoticeButton(bool on);
    void remapRefs(const bk::RefRemap& remap) override;
};

// The sound switch, kept in the preferences (1 on).
class OptionSoundButton : public bk::ComponentT<OptionSoundButton> {
  public:
    OptionSoundButton();
    // Set by the scene builder: the off picture, the music, the switch; the stored value, read on
    // awake.
    bk::Ref<bk::Graphic> _offImage;
    bk::Ref<MansionBGMFader> _fader;
    bk::Ref<bk::Toggle> _toggle;
    int _sound = 0;
    bool _init = false;  // toggle events are ignored until a frame after the first update

    void awake() override;
    void start() override;
    // Sound on: 0 dB and the mansion's music from the start; off: -80 dB.
    void clickSoundButton(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::Routine initWait();
};

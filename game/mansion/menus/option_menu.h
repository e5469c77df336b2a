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
    void clickGameInfoButton();
    void clickTovaniAppsButton() {}
    void clickTovaniCloseButton() {}
    void clickTweetButton();
    // Only with a video ready: plays it and hides this control.
    void clickAdvertiseButton();
    void clickCreditButton();
};

class OptionNoticeButton : public bk::ComponentT<OptionNoticeButton> {
  public:
    OptionNoticeButton();
    bk::Ref<bk::Graphic> _offImage;
    bk::Ref<bk::Toggle> _toggle;
    int _notice = 0;

    void awake() override;
    void clickNoticeButton(bool on);
    void remapRefs(const bk::RefRemap& remap) override;
};

class OptionSoundButton : public bk::ComponentT<OptionSoundButton> {
  public:
    OptionSoundButton();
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

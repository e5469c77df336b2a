#pragma once
// A house's idle animation: it starts after a random delay of up to `_startMaxTime` seconds, so
// that the houses of a building do not all move together, and starts again at once when the
// game comes back to the foreground.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// On a house: plays its idle animation once the delay drawn at start has passed.
class MansionHouseAnimation : public bk::ComponentT<MansionHouseAnimation> {
  public:
    MansionHouseAnimation();
    // Set by the scene builder: the house's animator and the state it plays.
    bk::Ref<bk::Animator> _animation;
    std::string _animeName;
    // The longest delay; the time waited so far and the delay drawn at start.
    float _startMaxTime = 3.0f;
    float _spendTime = 0.0f;
    float _startTime = 0.0f;
    // Only logged on pause and focus changes.
    bool isPause = false;
    bool isFocus = false;

    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_animation); }

  private:
    bk::Routine StartAnimation();
};

#pragma once
// A house's idle animation: it starts after a random delay of up to `_startMaxTime` seconds, so
// that the houses of a building do not all move together, and starts again at once when the
// game comes back to the foreground.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class MansionHouseAnimation : public bk::ComponentT<MansionHouseAnimation> {
  public:
    MansionHouseAnimation();
    bk::Ref<bk::Animator> _animation;
    std::string _animeName;
    float _startMaxTime = 3.0f;
    float _spendTime = 0.0f;
    float _startTime = 0.0f;
    bool isPause = false;
    bool isFocus = false;

    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_animation); }

  private:
    bk::Routine StartAnimation();
};

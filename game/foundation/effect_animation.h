#pragma once
// Effect players: an animation played when its object is enabled (once or every time), and
// components that remove an effect's object when its animation or its particles are done.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Plays `_animeName` when enabled, or when told "startEffectAnimation"; the clip's end event
// ("endEffectAnimation") removes the object when `_destoryOK`.
class EffectAnimation : public bk::ComponentT<EffectAnimation> {
  public:
    EffectAnimation();

    // Set on the template: the animator and its state, whether enabling starts it, whether its end
    // removes the object, and the delay before it starts (0: at once).
    bk::Ref<bk::Animator> _animator;
    std::string _animeName;
    bool _enableStart = true;
    bool _destoryOK = true;
    float _startSpaceTime = 0.0f;
    float _randomTime = 0.0f;  // set in the templates, not used
    // Play only once until the object is disabled; then whether it has started, whether it has
    // ended, and whether the once has been used.
    bool _onceAnimation = false;
    bool _startAnimation = false;
    bool _endAnimation = false;
    bool _once = false;

    // Plays the animation now, unless the once is used.
    void startEffectAnimation();
    // Animation event at the end of the clip.
    void endEffectAnimation();
    // Sets the once; whether the animation has started and whether it has ended.
    void OnceAnimation(bool value) { _onceAnimation = value; }
    bool isStartAnimation() const { return _startAnimation; }
    bool isEndAnimation() const { return _endAnimation; }

    void onEnable() override;
    void onDisable() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_animator); }

  private:
    bk::Routine startEffectCoroutine();
    void playAnimation();
};

// Removes the effect's whole hierarchy once the animation playing at its first update has
// played through (at once when the animator is gone).
class AnimEffectDestroy : public bk::ComponentT<AnimEffectDestroy> {
  public:
    // The object's own animator, taken at start.
    bk::Ref<bk::Animator> _myAnimator;
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_myAnimator); }

  private:
    bk::Routine waitAndDestroy();
};

// Removes its object once its particles are all gone.
class ParticleDestroy : public bk::ComponentT<ParticleDestroy> {
  public:
    // The object's emitter (taken at start when not set).
    bk::Ref<bk::ParticleEmitter> _myPS;
    void start() override;
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_myPS); }
};

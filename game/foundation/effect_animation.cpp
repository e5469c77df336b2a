/*
 * Plays an effect's animation on enabling, after an optional delay, or on a message, and removes
 * effects that have finished. In EffectAnimation, _once blocks further plays until onDisable
 * clears it, while the start and end flags hold the progress for outside readers. The two smaller
 * components watch an animator or an emitter and then destroy the object.
 */
#include "game/foundation/effect_animation.h"

#include "engine/core/engine.h"

EffectAnimation::EffectAnimation() {
    onMessage("startEffectAnimation", &EffectAnimation::startEffectAnimation);
    onMessage("endEffectAnimation", &EffectAnimation::endEffectAnimation);
    onRoutine("startEffectCoroutine", &EffectAnimation::startEffectCoroutine);
}

void EffectAnimation::playAnimation() {
    if (bk::Animator* a = _animator.get()) {
        a->play(_animeName, 0, 0.0f);
    }
}

void EffectAnimation::startEffectAnimation() {
    if (!_once) {
        playAnimation();
        _startAnimation = true;
    }
    if (_onceAnimation) {
        _once = true;
    }
}

void EffectAnimation::endEffectAnimation() {
    if (_destoryOK) {
        bk::destroy(&gameObject());
    }
    _startAnimation = false;
    _endAnimation = true;
}

void EffectAnimation::onEnable() {
    if (!_enableStart || _once) {
        return;
    }
    if (_startSpaceTime != 0.0f) {
        startRoutine("startEffectCoroutine");
    } else {
        playAnimation();
        _startAnimation = true;
    }
    if (_onceAnimation) {
        _once = true;
    }
}

// Sets _once whatever _onceAnimation says, so after a delayed start further start messages play
// nothing until the object is disabled.
bk::Routine EffectAnimation::startEffectCoroutine() {
    co_await bk::seconds(_startSpaceTime);
    playAnimation();
    _once = true;
    _startAnimation = true;
}

void EffectAnimation::onDisable() {
    _startAnimation = false;
    _endAnimation = false;
    _once = false;
}

void AnimEffectDestroy::start() {
    _myAnimator = getComponent<bk::Animator>();
    startRoutine(waitAndDestroy());
}

bk::Routine AnimEffectDestroy::waitAndDestroy() {
    bk::StatePlayedOnce played(_myAnimator.get(), 0);
    co_await bk::wait(played);
    bk::destroy(&transform().root()->gameObject());
}

void ParticleDestroy::start() {
    if (!_myPS) {
        _myPS = getComponent<bk::ParticleEmitter>();
    }
}

void ParticleDestroy::update() {
    bk::ParticleEmitter* ps = _myPS.get();
    // A missing emitter counts as finished, so the object goes at the first update instead of
    // staying for good.
    if (ps == nullptr || !ps->isAlive()) {
        bk::destroy(&gameObject());
    }
}

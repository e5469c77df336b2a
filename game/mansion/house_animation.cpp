/*
 * Plays a named animation after waiting out a random delay frame by frame. start() zeroes the
 * elapsed time and draws the delay, and the routine counts up to it. A return of focus runs the
 * same routine on the same two fields.
 */
#include "game/mansion/house_animation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

std::string flag(bool b) {
    return b ? "true" : "false";
}

}  // namespace

MansionHouseAnimation::MansionHouseAnimation() {
    onRoutine("StartAnimation", &MansionHouseAnimation::StartAnimation);
}

void MansionHouseAnimation::start() {
    _spendTime = 0.0f;
    _startTime = bk::Random::range(0.0f, _startMaxTime);
    startRoutine("StartAnimation");
}

bk::Routine MansionHouseAnimation::StartAnimation() {
    while (_spendTime < _startTime) {
        _spendTime += bk::Time::deltaTime();
        co_await bk::nextFrame();
    }
    if (bk::Animator* a = _animation.get()) {
        a->play(_animeName);
    }
}

void MansionHouseAnimation::onApplicationPause(bool paused) {
    (void)paused;
    bk::Log::warning("OnApplicationPause isPause:" + flag(isPause) + " isFocus:" + flag(isFocus));
}

void MansionHouseAnimation::onApplicationFocus(bool focused) {
    bk::Log::warning("OnApplicationFocus isPause:" + flag(isPause) + " isFocus:" + flag(isFocus));
    if (focused) {
        // _spendTime is not reset here, so once the first delay has passed the wait loop is
        // skipped.
        startRoutine("StartAnimation");
    }
}

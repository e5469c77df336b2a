/*
 * Starts the service layer's parts in a fixed order and switches the game between paused and
 * running. The pause state is static: a flag, and the time scale to put back on resume. Each
 * change is also sent over the event bus on the AUDIO_EVT layer, where SoundPauseComponents
 * objects listen and set the pitch of their audio sources. The tracker's calls come in through
 * setTrackerStartup, which has to run before InitAllSystem for them to be used.
 */
#include "game/services/pellorks_system.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/startup_services.h"
#include "game/services/payments/payment_mgr.h"

namespace pellorks {

namespace {
// A function-local static is built on first use, so the calls can be installed even from another
// file's static initializer.
PellorksSystem::TrackerStartup& tracker() {
    static PellorksSystem::TrackerStartup t;
    return t;
}

// The pause must take effect whatever a listener does: its error is logged, not passed on.
void tell(TGlobalEvents key) {
    try {
        GameEventMgr::Instance().Send(key, LayerEnum::AUDIO_EVT, {});
    } catch (const std::exception& e) {
        bk::Log::error("PellorksSystem: a listener of " + toString(key) + " failed: " + e.what());
    }
}

// The initializer runs for its side effect, hooking reset into the engine's world reset; the bool
// only gives it a variable to hang on.
const bool resetWithWorld = [] {
    bk::Engine::addResetHook([] { PellorksSystem::reset(); });
    return true;
}();
}  // namespace

void PellorksSystem::setTrackerStartup(TrackerStartup t) {
    tracker() = std::move(t);
}

void PellorksSystem::InitAllSystem() {
    (void)resetWithWorld;
    // Calling an empty std::function would throw std::bad_function_call, so an unset call is
    // skipped here instead of being logged as a failure.
    if (tracker().init) {
        StartupServices::guarded("PellorksTrackerMgr.Init", tracker().init);
    }
    StartupServices::guarded("PellorkPaymentMgr.Init",
                             [] { PellorkPaymentMgr::Instance()->Init(); });
    if (tracker().setChargeRecordEnabled) {
        StartupServices::guarded("PellorksTrackerMgr.SetChargeRecordEnabled",
                                 [] { tracker().setChargeRecordEnabled(false); });
    }
}

void PellorksSystem::SetGamePauseActive(bool pause) {
    if (pause == isGamePause) {
        // A second pause would save the frozen time scale and never come back from it.
        return;
    }
    if (pause) {
        // Set before the listeners run, so a listener that asks for a pause again returns at the
        // check above.
        isGamePause = true;
        tell(TGlobalEvents::PAUSE_GAME);
        // Read after the listeners have run, so a scale one of them sets is the one that returns.
        // With a scale of 0.5 here, the game freezes at 0 and resumes at 0.5.
        timeScale = bk::Time::timeScale();
        bk::Time::setTimeScale(0.0f);
    } else {
        isGamePause = false;
        // Restored before LIVE_GAME goes out, so listeners already see the running time scale.
        bk::Time::setTimeScale(timeScale);
        tell(TGlobalEvents::LIVE_GAME);
    }
}

void PellorksSystem::reset() {
    isGamePause = false;
    timeScale = 1.0f;
}

// ---- sound pause ----

void SoundPauseComponents::awake() {
    RegisterEvents();
}

void SoundPauseComponents::onDestroy() {
    UnRegisterEvents();
}

void SoundPauseComponents::RegisterEvents() {
    auto& bus = GameEventMgr::Instance();
    bus.Subscribe(TGlobalEvents::PAUSE_GAME,
                  OnEvent::of(this, &SoundPauseComponents::SEND_GAME_PAUSE), LayerEnum::AUDIO_EVT);
    bus.Subscribe(TGlobalEvents::LIVE_GAME,
                  OnEvent::of(this, &SoundPauseComponents::SEND_GAME_LIVE), LayerEnum::AUDIO_EVT);
    registered_ = true;
}

void SoundPauseComponents::UnRegisterEvents() {
    if (!registered_) {
        return;
    }
    registered_ = false;
    auto& bus = GameEventMgr::Instance();
    // Key, method and layer must match those in RegisterEvents; change both places together.
    bus.Unsubscribe(TGlobalEvents::PAUSE_GAME,
                    OnEvent::of(this, &SoundPauseComponents::SEND_GAME_PAUSE),
                    LayerEnum::AUDIO_EVT);
    bus.Unsubscribe(TGlobalEvents::LIVE_GAME,
                    OnEvent::of(this, &SoundPauseComponents::SEND_GAME_LIVE), LayerEnum::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int32_t /*mapKey*/, const EventParams& /*params*/) {
    bk::Log::warning("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int32_t /*mapKey*/, const EventParams& /*params*/) {
    bk::Log::warning("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::PauseSound() {
    setPitch(0.0f);
}

void SoundPauseComponents::RevertSound() {
    // No earlier pitch is saved: a source that played at 1.2 before the pause continues at 1.
    setPitch(1.0f);
}

void SoundPauseComponents::setPitch(float pitch) {
    for (auto& source : CAudiosources) {
        // A source may have been destroyed since the scene was set up, so each handle is checked.
        if (bk::AudioSource* s = source.get()) {
            s->setPitch(pitch);
        }
    }
}

}  // namespace pellorks

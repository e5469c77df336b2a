#pragma once
// The entry of the publisher's service layer: starts the analytics tracker and the payment
// manager once at start-up, and pauses and resumes the whole game when the advert side asks
// (while a full-screen advert covers it). A pause freezes game time and tells the event bus;
// SoundPauseComponents, placed on scene objects, silences its audio sources meanwhile.

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/event_bus.h"

namespace pellorks {

// The service layer's start-up and the game-wide pause.
class PellorksSystem {
  public:
    // Start-up, once, after the localization service: the tracker's Init, the payment
    // manager's Init, then charge recording off. Each step is guarded: one that fails is
    // logged and the next still runs.
    static void InitAllSystem();

    // Pause (true) or resume (false) the game. A pause while paused and a resume while
    // running do nothing, so the time scale in force before the first pause always returns.
    static void SetGamePauseActive(bool pause);
    static bool IsGamePause() { return isGamePause; }

    // The analytics tracker's two start-up calls; the tracker installs them when it is built.
    // Unset calls are skipped.
    struct TrackerStartup {
        std::function<void()> init;
        std::function<void(bool)> setChargeRecordEnabled;
    };
    // Installs the tracker's calls, replacing any installed before.
    static void setTrackerStartup(TrackerStartup tracker);

    // Back to a freshly started process (a world reset does this too).
    static void reset();

  private:
    static inline bool isGamePause = false;
    static inline float timeScale = 1.0f;
};

// Silences the listed audio sources (pitch 0) for the length of a game pause. Subscribed to
// the bus for exactly the life of its object.
class SoundPauseComponents : public bk::ComponentT<SoundPauseComponents>,
                             public IGameEventReceiver {
  public:
    // Set in the scene; may be empty, and entries may be gone.
    std::vector<bk::Ref<bk::AudioSource>> CAudiosources;

    void awake() override;
    void onDestroy() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(CAudiosources); }

    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // The bus's pause: the sources fall silent.
    void SEND_GAME_PAUSE(int32_t mapKey, const EventParams& params);
    // The bus's resume: the sources play on.
    void SEND_GAME_LIVE(int32_t mapKey, const EventParams& params);
    // Sets every listed source that still lives to pitch 0.
    void PauseSound();
    // Sets them back to pitch 1.
    void RevertSound();

  private:
    bool registered_ = false;
    void setPitch(float pitch);
};

}  // namespace pellorks

#pragma once
// The publisher's rating prompt. In this build its set-up and its prompt only log: the review
// window's button opens the store page itself.

#include "engine/core/component.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

// The rating prompt's host object, one for the process.
class PellorksAppRate : public bk::ComponentT<PellorksAppRate, SingletonMono<PellorksAppRate>> {
  public:
    // When the phones' prompt would first show, and how soon it would remind again.
    static constexpr int DaysUntilPrompt = 0;
    static constexpr int UsesUntilPrompt = 4;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;  // the phones' prompt would show at once
    // The store's numeric application id (release configuration; not passed anywhere).
    static std::string AppStoreId();  // services.json: app_store_app_id

    // Set by Init off the phones (the editor, desktop players).
    static inline bool isPCEditor = false;

    // Notes whether the game runs off the phones; the phones' set-up has nothing to do here.
    static void Init();
    // Logs the prompt (the review window opens the store page itself).
    static void ShowRateApp();
    // Logs the game going to or coming back from the background.
    static void AppGoesToBackground(bool background);

    bool isPause = false;  // the last pause seen
    bool isFocus = false;  // the last focus seen
    // Follows the pauses and focus changes, as the phones' prompt counts uses.
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
};

}  // namespace pellorks

#pragma once
// The publisher's rating prompt. In this build its set-up and its prompt only log: the review
// window's button opens the store page itself.

#include "engine/core/component.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

class PellorksAppRate : public bk::ComponentT<PellorksAppRate, SingletonMono<PellorksAppRate>> {
  public:
    static constexpr int DaysUntilPrompt = 0;
    static constexpr int UsesUntilPrompt = 4;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;
    // The store's numeric application id (release configuration; not passed anywhere).
    static std::string AppStoreId();  // services.json: app_store_app_id

    // Set by Init off the phones (the editor, desktop players).
    static inline bool isPCEditor = false;

    static void Init();
    static void ShowRateApp();
    static void AppGoesToBackground(bool background);

    bool isPause = false;
    bool isFocus = false;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
};

}  // namespace pellorks

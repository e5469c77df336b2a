#pragma once
// The hit-points-full notification: scheduled when the player leaves the game while the hero
// is still healing (not during a dungeon run, only with the notification option on), and
// cancelled when the player comes back. One PushCtrl lives for the process; a later copy
// removes itself.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

// Schedules and cancels the hit-points-full notification as the game leaves and returns.
class PushCtrl : public bk::ComponentT<PushCtrl> {
  public:
    // The notification's title.
    static constexpr const char* kTitle = "Brightkeep";

    // The one instance ("PushCtrlis nothing" when there is none).
    static PushCtrl* InstancePushCtrl();

    // The last pause and focus states the device reported.
    bool isPause = false;
    bool isFocus = false;

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    // Paused: schedule the notification when it is due; back: cancel every notification.
    void OnPause(bool paused);
    void registerNotifications() {}
    void SetNotification(const std::string& /*message*/, int /*delay*/, int /*badge*/) {}

    // The message for the device's language.
    static std::string message();

  private:
    static inline bk::Ref<PushCtrl> _instancePushCtrl;
};

// Lets a scene look up the process's PushCtrl by message.
class PushManager : public bk::ComponentT<PushManager> {
  public:
    PushManager();
    PushManager(const PushManager&) = default;
    // Looks the PushCtrl up; logs "PushCtrlis nothing" when there is none.
    void registerPushCtrl();
};

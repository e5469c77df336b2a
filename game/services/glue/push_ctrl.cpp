/*
 * Turns the application's pause and focus events into one scheduled notification or its
 * cancellation. Losing the foreground schedules through OnPause(true), and regaining focus cancels
 * through OnPause(false). The opposite edges, resuming from pause and losing focus, only update
 * the flags and the log.
 */
#include "game/services/glue/push_ctrl.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/platform/device_services.h"
#include "engine/platform/system_language.h"
#include "game/foundation/data_key.h"
#include "game/foundation/dungeon_run_presence.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/singleton_lookup.h"

namespace {
std::string flags(bool pause, bool focus) {
    return std::string(" isPause:") + (pause ? "true" : "false") +
           " isFocus:" + (focus ? "true" : "false");
}
}  // namespace

PushCtrl* PushCtrl::InstancePushCtrl() {
    return foundation::findInstance(_instancePushCtrl, "PushCtrl");
}

void PushCtrl::awake() {
    // A later copy must leave before the two calls below, so it is neither kept across scenes nor
    // initializes the notifications again.
    if (foundation::anotherInstanceExists(_instancePushCtrl, this)) {
        bk::destroy(&gameObject());
        return;
    }
    bk::Engine::keepAcrossScenes(&gameObject());
    bk::LocalNotifications::initialize();
}

void PushCtrl::onApplicationPause(bool paused) {
    isPause = paused;
    bk::Log::warning(std::string("PushCtrl OnApplicationPause:") + (paused ? "true" : "false") +
                     flags(isPause, isFocus));
    if (paused) {
        OnPause(true);
    }
}

void PushCtrl::onApplicationFocus(bool focused) {
    isFocus = focused;
    bk::Log::warning(std::string("PushCtrl OnApplicationFocus:") + (focused ? "true" : "false") +
                     flags(isPause, isFocus));
    if (focused) {
        OnPause(false);
    }
}

// Simplified Chinese is the default case, so a device set to English, for example, gets that text
// too.
std::string PushCtrl::message() {
    switch (bk::systemLanguage()) {
        case bk::SystemLanguage::Japanese:
            return "たいりょく が ぜんかいふく した!";
        case bk::SystemLanguage::ChineseTraditional:
            return "體力完全恢復啦!";
        default:
            return "体力完全恢复啦!";
    }
}

void PushCtrl::OnPause(bool paused) {
    if (!paused) {
        bk::LocalNotifications::cancelAll();
        return;
    }
    // Any one of these stops the notification: a dungeon run in progress, a heal time below 1 (0
    // schedules nothing, 1 does), or a notice option other than 1. An option never saved reads as
    // 0, so it counts as off.
    if (IDungeonRunPresence::exists() || PlayerStats::HEAL_COMPLETE_TIME < 1 ||
        bk::Prefs::getInt(DataKey::DATAKEY_INT_NOTICE, 0) != 1) {
        return;
    }
    bk::LocalNotifications::schedule(PlayerStats::HEAL_COMPLETE_TIME, message(), kTitle);
}

PushManager::PushManager() {
    onMessage("registerPushCtrl", &PushManager::registerPushCtrl);
}

void PushManager::registerPushCtrl() {
    (void)PushCtrl::InstancePushCtrl();
}

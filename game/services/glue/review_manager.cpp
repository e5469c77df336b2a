/*
 * Decides after a short wait whether to open the review window, and serves that window's button.
 * start launches check, which reads rank and count from the preferences; the count is written only
 * once the window has been activated, and from then on it stops later runs.
 */
#include "game/services/glue/review_manager.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "game/foundation/data_key.h"
#include "game/services/app_rate.h"
#include "game/services/service_settings.h"

ReviewManager::ReviewManager() {
    onMessage("reviewRequest", &ReviewManager::reviewRequest);
}

void ReviewManager::start() {
    if (gameObject().activeInHierarchy()) {
        startRoutine(check());
    }
}

bk::Routine ReviewManager::check() {
    co_await bk::seconds(kDelay);
    const int rank = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    const int count = bk::Prefs::getInt(DataKey::DATAKEY_INT_REVIEW_COUNT, 0);
    // Rank 3 with count 0 goes on; rank 2 leaves here with the count still 0, so a later start
    // tries again.
    if (count != 0 || rank < kRank) {
        co_return;
    }
    bk::GameObject* canvas = bk::GameObject::find("Canvas");
    bk::Transform* window = canvas != nullptr ? canvas->transform().find("ReviewWindow") : nullptr;
    if (window == nullptr) {
        // Not shown, so not counted: the next mansion that has the window shows it.
        bk::Log::error("ReviewWindow is nothing");
        co_return;
    }
    window->gameObject().setActive(true);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_REVIEW_COUNT, 1);
    // Flushed at once so that a kill right afterwards does not bring the window back.
    bk::Prefs::flush();
}

void ReviewManager::reviewRequest() {
    pellorks::PellorksAppRate::ShowRateApp();
    bk::Application::openURL(kStorePage() + bk::Application::identifier());
}

std::string ReviewManager::kStorePage() {
    return pellorks::ServiceSettings::current().android_store_page;
}

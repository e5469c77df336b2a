/*
 * Logs the rating prompt and the game's pauses and focus changes, and shows nothing itself. Init
 * sets a flag shared by the whole process, which the prompt and background logging consult
 * together with the platform. The pause and focus handlers share two flags on the component.
 */
#include "game/services/app_rate.h"

#include "game/services/service_settings.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace pellorks {

namespace {
// The flag is static and would outlive a reset of the engine, so a hook registered at program
// start clears it; Init has to run again afterwards.
const bool resetWithWorld = [] {
    bk::Engine::addResetHook([] { PellorksAppRate::isPCEditor = false; });
    return true;
}();

bool onPhone(bk::RuntimePlatform p) {
    return p == bk::RuntimePlatform::Android || p == bk::RuntimePlatform::IPhonePlayer;
}

std::string flags(bool pause, bool focus) {
    return std::string(" isPause:") + (pause ? "true" : "false") +
           " isFocus:" + (focus ? "true" : "false");
}
}  // namespace

void PellorksAppRate::Init() {
    (void)resetWithWorld;
    // The phones' native set-ups have nothing to do in this build.
    if (bk::Application::isEditor() || !onPhone(bk::Application::platform())) {
        isPCEditor = true;
    }
}

void PellorksAppRate::ShowRateApp() {
    if (isPCEditor) {
        bk::Log::info("PellorksAppRate::ShowRateApp");
    } else if (bk::Application::platform() == bk::RuntimePlatform::Android) {
        bk::Log::warning("Show RateApp");
    }
}

// Both directions log the same line, as the argument is not read. On an iPhone outside the editor
// nothing is logged.
void PellorksAppRate::AppGoesToBackground(bool /*background*/) {
    if (isPCEditor || bk::Application::platform() == bk::RuntimePlatform::Android) {
        bk::Log::info("AppGoesToBackground");
    }
}

void PellorksAppRate::onApplicationPause(bool paused) {
    isPause = paused;
    // Logged before the flags change further: from false and false, a pause logs isPause:true
    // isFocus:false, then leaves both true.
    bk::Log::warning("PellorksAppRate OnApplicationPause:" + flags(isPause, isFocus));
    if (isPause) {
        isFocus = true;
    } else {
        AppGoesToBackground(true);
    }
    isPause = true;
}

void PellorksAppRate::onApplicationFocus(bool focused) {
    isFocus = focused;
    bk::Log::warning("PellorksAppRate OnApplicationFocus:" + flags(isPause, isFocus));
    if (isFocus) {
        AppGoesToBackground(false);
        // Gaining focus clears both flags, so a following loss of focus without a pause leaves
        // them false.
        isPause = false;
        isFocus = false;
    } else if (isPause) {
        isFocus = true;
    }
}

std::string PellorksAppRate::AppStoreId() {
    return ServiceSettings::current().app_store_app_id;
}

}  // namespace pellorks

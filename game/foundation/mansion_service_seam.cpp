/*
 * Supplies default answers for the publisher services and holds the implementation that replaces
 * them. Instance returns the installed object when there is one and otherwise a static fallback,
 * so callers need no null check.
 */
#include "game/foundation/mansion_service_seam.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
std::shared_ptr<MansionServiceSeam>& installed() {
    static std::shared_ptr<MansionServiceSeam> s;
    return s;
}

struct SeamReset {
    SeamReset() {
        bk::Engine::addResetHook([] { installed().reset(); });
    }
};
const SeamReset seamReset;

}  // namespace

bool MansionServiceSeam::IsAdRemoved() {
    return bk::Prefs::getInt("px_ad_remove", 0) == 1;
}

bool MansionServiceSeam::getRewardOK() {
    bk::Log::warning("GameAdManager is nothing: no rewarded video");
    return false;
}

bool MansionServiceSeam::PlayMovieReward() {
    bk::Log::warning("GameAdManager is nothing: the rewarded video is not played");
    return false;
}

bool MansionServiceSeam::openGameInfo() {
    bk::Log::warning("GameConsts is nothing: the information page is not opened");
    return false;
}

bool MansionServiceSeam::shareScreenshot() {
    bk::Log::warning("CaptureAndShareImage is nothing: no screenshot is shared");
    return false;
}

MansionServiceSeam& MansionServiceSeam::Instance() {
    static MansionServiceSeam fallback;
    if (const auto& s = installed()) {
        return *s;
    }
    return fallback;
}

// References obtained earlier from Instance may dangle after this call, because the previous
// implementation can be released here.
void MansionServiceSeam::Install(std::shared_ptr<MansionServiceSeam> services) {
    installed() = std::move(services);
}

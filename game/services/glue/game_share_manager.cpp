/*
 * Takes one screenshot per request and passes its path to the native share sheet. A "Shoot"
 * message reaches CaptureAndShareImage, which calls the manager, and the manager starts a routine
 * that runs over several frames. isShoot is raised before the routine starts and lowered at its
 * end, so two requests cannot overlap.
 */
#include "game/services/glue/game_share_manager.h"

#include "game/services/service_settings.h"

#include <ctime>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/platform/device_services.h"
#include "game/services/directory_utils.h"
#include "game/services/pxcore_utils.h"

std::string GameShareManager::GetImgPath() {
    return bk::Files::dataDir() + "/" + SCREENSHOTS;
}

std::string GameShareManager::captureName(const std::tm& localTime) {
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &localTime);
    return std::string("ScreenShot ") + stamp + EXTENSION;
}

// The folder is emptied before any capture is written, so no capture of this process is ever
// removed before it has been shared.
void GameShareManager::awake() {
    try {
        pellorks::DirectoryUtils::SafeCreateDirectory(GetImgPath());
        // The pattern has to match EXTENSION; captures with another ending would pile up from run
        // to run.
        pellorks::DirectoryUtils::DeleteDirectoryFiles(GetImgPath(), "*.png");
    } catch (const std::exception& e) {
        bk::Log::error(std::string("GameShareManager: screenshots folder: ") + e.what());
    }
}

void GameShareManager::Shoot() {
    if (isShoot) {
        return;
    }
    isShoot = true;
    startRoutine(shootRoutine());
}

bk::Routine GameShareManager::shootRoutine() {
    co_await bk::endOfFrame();
    // The path is built once and kept, since calling captureName again after the wait would give a
    // later time and so the name of a file that does not exist.
    const std::string path = GetImgPath() + captureName(bk::DeviceClock::localNow());
    bk::ScreenCapture::capture(path);
    co_await bk::endOfFrame();
    co_await bk::seconds(1.0f);
    try {
        pellorks::PellorksNativeShare::Instance()->Share(TITLE, MESSAGE, URL(), path);
    } catch (const std::exception& e) {
        bk::Log::error(std::string("GameShareManager: share failed: ") + e.what());
    }
    // Also reached after a failed share, because the catch above ends the exception; otherwise one
    // failure would block later requests.
    isShoot = false;
}

CaptureAndShareImage::CaptureAndShareImage() {
    onMessage("Shoot", &CaptureAndShareImage::Shoot);
}

void CaptureAndShareImage::Shoot() {
    GameShareManager::Instance()->Shoot();
}

std::string GameShareManager::URL() {
    return pellorks::ServiceSettings::current().share_url;
}

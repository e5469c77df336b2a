/*
 * Passes the mansion menus' requests on to the advert manager, the share manager and the
 * platform's URL opener, keeping no state of its own. The menus reach it once
 * installMansionServices has handed an instance to the seam.
 */
#include "game/services/glue/mansion_services.h"

#include <memory>

#include "engine/platform/application.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/glue/game_share_manager.h"

namespace pellorks {

bool GameMansionServices::IsAdRemoved() {
    return GameAdManager::Instance()->IsAdRemoved();
}

bool GameMansionServices::getRewardOK() {
    return GameAdManager::Instance()->getRewardOK();
}

bool GameMansionServices::PlayMovieReward() {
    // Nothing is reported as started when no video can be shown.
    if (!GameAdManager::Instance()->getRewardOK()) {
        return false;
    }
    GameAdManager::Instance()->PlayMovieReward();
    return true;
}

bool GameMansionServices::openGameInfo() {
    bk::Application::openURL(GameConsts::GAME_INFO_URL());
    return true;
}

bool GameMansionServices::shareScreenshot() {
    GameShareManager::Instance()->Shoot();
    // Shoot returns nothing, so true means only that the request was passed on, even if a running
    // share makes Shoot ignore it.
    return true;
}

void installMansionServices() {
    MansionServiceSeam::Install(std::make_shared<GameMansionServices>());
}

}  // namespace pellorks

/*
 * Applies the game's advert rules: start-up, interstitials, the rewarded heal, and the links
 * behind the menu buttons. Two flags steer GameAdManager: isInit, set when Init starts the
 * adverts, and isAdRemoved, a cached copy of a stored preference. A rewarded video passes from
 * PlayMovieReward, which wraps the outcome in two callbacks, to ShowVideo, which picks the one to
 * run or hands both to the reward plugin. The link classes choose their address by platform from
 * the service settings.
 */
#include "game/services/glue/game_ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/player_stats.h"
#include "game/services/adverts/pellorks_ad_mgr.h"
#include "game/services/glue/game_share_manager.h"
#include "game/services/pxcore_utils.h"
#include "game/services/service_settings.h"

namespace {
constexpr const char* kNotInit = "GameAdManager is not init, return";
}

void GameAdManager::Init() {
    // Only the value 1 counts as removed; a missing preference reads as 0 and leaves adverts on.
    isAdRemoved = bk::Prefs::getInt(kAdRemoveKey, 0) == 1;
    if (isAdRemoved) {
        return;  // adverts stay off for the whole process
    }
    // Set before RequestAds, which returns early with an error while this is false.
    isInit = true;
    pellorks::PellorksAdMgr::Instance()->Init();
    RequestAds();
}

bool GameAdManager::IsAdRemoved() {
    // Reads the preference afresh and refreshes the cached flag that the other methods test, so a
    // value stored elsewhere is picked up here.
    isAdRemoved = bk::Prefs::getInt(kAdRemoveKey, 0) == 1;
    return isAdRemoved;
}

void GameAdManager::SetAdRemove(bool removed) {
    bk::Prefs::setInt(kAdRemoveKey, removed ? 1 : 0);
    bk::Prefs::flush();
    // Updating the cached flag as well makes the next ShowInterstitial or ShowVideo obey the
    // change without rereading the preference.
    isAdRemoved = removed;
}

void GameAdManager::RequestAds() {
    if (!isInit) {
        bk::Log::error(kNotInit);
        return;
    }
    if (isAdRemoved) {
        return;
    }
    auto* ads = pellorks::PellorksAdMgr::Instance();
    ads->GetInstPlugin()->RequestInterstitial();
    ads->GetRewardPlugin()->RequestReward();
}

void GameAdManager::ShowInterstitial() {
    // Tested before isInit because Init leaves isInit false when adverts are removed; in this
    // order such a player returns quietly instead of logging an error at each exit.
    if (isAdRemoved) {
        return;
    }
    if (!isInit) {
        bk::Log::error(kNotInit);
        return;
    }
    pellorks::PellorksAdMgr::Instance()->GetInstPlugin()->ShowInterstitial(pellorks::Action([] {}),
                                                                           pellorks::Action([] {}));
}

void GameAdManager::ShowInterstitial(const pellorks::Action& done) {
    ShowInterstitial();
    // Runs even when no advert was requested, so a caller may hang its next step on it whatever
    // the flags say.
    done();
}

bool GameAdManager::getRewardOK() {
    return pellorks::PellorksAdMgr::Instance()->GetRewardPlugin()->IsVideoAdAvaliable();
}

void GameAdManager::PlayMovieReward() {
    PlayMovieReward(nullptr);
}

void GameAdManager::PlayMovieReward(pellorks::Action onHealed) {
    // The heal comes first, so onHealed already sees full hit points. Both callbacks carry this
    // manager as their owner.
    pellorks::Action success(this, [this, onHealed] {
        rewardSuccess();
        onHealed();
    });
    pellorks::Action fail(this, [this] { rewardFailure(); });
    // isAdRemoved is accepted alone because isInit stays false after a start with adverts removed;
    // ShowVideo then reports success without touching a plugin. With neither flag set the failure
    // path runs at once.
    if (isInit || isAdRemoved) {
        ShowVideo(std::move(success), std::move(fail));
        return;
    }
    bk::Log::error(kNotInit);
    fail();
}

void GameAdManager::ShowVideo(pellorks::Action success, pellorks::Action fail) {
    if (isAdRemoved) {
        success();
        return;
    }
    pellorks::PellorksAdTemplate* reward = pellorks::PellorksAdMgr::Instance()->GetRewardPlugin();
    // With no video ready the player gets a dialog and fail runs immediately; otherwise the plugin
    // takes over both callbacks.
    if (reward->IsVideoAdAvaliable()) {
        reward->ShowRewardAd(std::move(success), std::move(fail));
        return;
    }
    pellorks::PXCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    fail();
}

void GameAdManager::rewardSuccess() {
    // Static, and filled before any lookup, so the heal holds even when the scene has no
    // PlayerStats object to refresh.
    PlayerStats::PLAYER_CURRENT_HP = PlayerStats::PLAYER_MAX_HP;
    if (PlayerStats* stats = PlayerStats::InstancePlayerStats()) {
        const std::string scene = bk::SceneManager::activeSceneName();
        stats->UpdateStats(scene, scene);
    }
    // A missing canvas or window is only logged: the heal stands and onHealed still follows.
    if (bk::GameObject* canvas = bk::GameObject::find("Canvas")) {
        if (bk::Transform* window = canvas->transform().find("FullHealWindow")) {
            window->gameObject().setActive(true);
        } else {
            bk::Log::error("FullHealWindow is nothing");
        }
    } else {
        bk::Log::error("Canvas is nothing");
    }
    bk::Log::info("動画 再生完了");
}

void GameAdManager::rewardFailure() {
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PauseBGM(false);
    }
    // The window is portrait for good: there is no orientation to set back.
    bk::Log::info("動画 再生失敗");
}

// ---- links ----

std::string GameConsts::IOS_APPSTORE_APP_ID() {
    return pellorks::ServiceSettings::current().app_store_app_id;
}

std::string GameConsts::GAME_INFO_URL() {
    const pellorks::ServiceSettings& s = pellorks::ServiceSettings::current();
    switch (bk::Application::platform()) {
        case bk::RuntimePlatform::Android:
            return AdvertiseButtonManager::URL();
        case bk::RuntimePlatform::IPhonePlayer:
            return s.withAppId(s.ios_app_page_url);
        // Any platform other than Android and iPhone gets the desktop page, so a newly added one
        // falls through to here.
        default:
            return s.desktop_info_url;
    }
}

// Differs from GAME_INFO_URL only on iPhone, where the review link is used; the other platforms
// get the same page from both.
std::string GameConsts::GAME_REVIEW_URL() {
    const pellorks::ServiceSettings& s = pellorks::ServiceSettings::current();
    switch (bk::Application::platform()) {
        case bk::RuntimePlatform::Android:
            return AdvertiseButtonManager::URL();
        case bk::RuntimePlatform::IPhonePlayer:
            return s.withAppId(s.ios_review_url);
        default:
            return s.desktop_info_url;
    }
}

std::string AdvertiseButtonManager::URL() {
    return pellorks::ServiceSettings::current().game_info_url;
}

AdvertiseButtonManager::AdvertiseButtonManager() {
    // These texts are the names the scene's buttons send, so renaming a handler must leave its
    // text unchanged or the button loses its target.
    onMessage("clickFacebookButton", &AdvertiseButtonManager::clickFacebookButton);
    onMessage("clickTwitterButton", &AdvertiseButtonManager::clickTwitterButton);
    onMessage("clickRankingButton", &AdvertiseButtonManager::clickRankingButton);
    onMessage("clickTovaniButton", &AdvertiseButtonManager::clickTovaniButton);
    onMessage("clickTovaniCloseButton", &AdvertiseButtonManager::clickTovaniCloseButton);
    onMessage("clickDataDeleteButton", &AdvertiseButtonManager::clickDataDeleteButton);
}

void AdvertiseButtonManager::clickFacebookButton() {
    bk::Application::openURL(URL());
}

void AdvertiseButtonManager::clickTwitterButton() {
    startRoutine(shareRoutine());
}

bk::Routine AdvertiseButtonManager::shareRoutine() {
    GameShareManager::Instance()->Shoot();
    // Makes this function a coroutine, as its Routine return type requires; the routine ends
    // without waiting after Shoot returns.
    co_return;
}

/*
 * Answers the same advert requests in two ways: the desktop stub runs the success action inside
 * the call, while the Android template hands both actions to PXADSDK, which runs them when the
 * Java side answers. The pause and live replies switch the game's pause through PellorksSystem.
 */
#include "game/services/adverts/ad_templates.h"

#include "engine/core/log.h"
#include "game/services/adverts/pxadsdk.h"
#include "game/services/pellorks_system.h"

namespace pellorks {

void PellorksAdPCStub::Init() {
    bk::Log::warning("[PellorksAdPCStub::Init] Init PellorksAdPCStub");
}

void PellorksAdPCStub::ShowRewardAd(Action success, Action /*fail*/) {
    // Runs before ShowRewardAd returns, so the caller's state must be ready before it asks.
    success();
}

void PellorksAdPCStub::ShowInterstitial(Action success, Action /*fail*/) {
    success();
}

PellorksPXADSDKAndroid::PellorksPXADSDKAndroid() {
    onPlatformReply("SEND_GAME_PAUSE", &PellorksPXADSDKAndroid::SEND_GAME_PAUSE);
    onPlatformReply("SEND_GAME_LIVE", &PellorksPXADSDKAndroid::SEND_GAME_LIVE);
}

void PellorksPXADSDKAndroid::InitAndroid() {
    // PellorksAdMgr starts this component once for each advert kind; the flag lets the second Init
    // pass without another bridge call.
    if (m_bInitialized) {
        return;
    }
    m_bInitialized = true;
    PXADSDK::Instance()->Initialize();
}

void PellorksPXADSDKAndroid::ShowRewardAd(Action success, Action fail) {
    PXADSDK::Instance()->ShowVideoAd(std::move(success), std::move(fail));
}

void PellorksPXADSDKAndroid::ShowInterstitial(Action success, Action fail) {
    PXADSDK::Instance()->ShowInterstitialAd(std::move(success), std::move(fail));
}

void PellorksPXADSDKAndroid::SEND_GAME_PAUSE() {
    PellorksSystem::SetGamePauseActive(true);
}

void PellorksPXADSDKAndroid::SEND_GAME_LIVE() {
    PellorksSystem::SetGamePauseActive(false);
}

}  // namespace pellorks

#pragma once
// The advert templates the advert manager (PellorksAdMgr) chooses from by platform: the
// desktop stub, whose adverts succeed at once, and the Android template over the publisher's
// advert bridge (PXADSDK). The base does nothing and reports a rewarded video as available.

#include "engine/core/component.h"
#include "game/services/weak_callback.h"

namespace pellorks {

class PellorksAdTemplate : public bk::ComponentT<PellorksAdTemplate> {
  public:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;

    void SetBannerAvaliable(bool on) { couldShowBanner = on; }
    void SetInterstitialAvaliable(bool on) { couldShowInterstitial = on; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

    virtual void Init() {}
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestReward() {}
    virtual bool IsVideoAdAvaliable() { return true; }
    virtual void ShowRewardAd(Action /*success*/, Action /*fail*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial(Action /*success*/, Action /*fail*/) {}
};

// The editor's adverts: nothing is shown and every advert counts as watched at once.
class PellorksAdPCStub : public bk::ComponentT<PellorksAdPCStub, PellorksAdTemplate> {
  public:
    void Init() override;
    void ShowRewardAd(Action success, Action fail) override;
    void ShowInterstitial(Action success, Action fail) override;
};

// The phone's adverts, shown by the publisher's Java advert bridge. The Android side may
// freeze and resume the whole game while a full-screen advert covers it, by the replies
// SEND_GAME_PAUSE and SEND_GAME_LIVE to this object ("PellorksAdMgr").
class PellorksPXADSDKAndroid : public bk::ComponentT<PellorksPXADSDKAndroid, PellorksAdTemplate> {
  public:
    PellorksPXADSDKAndroid();
    PellorksPXADSDKAndroid(const PellorksPXADSDKAndroid&) = default;

    bool m_bInitialized = false;

    void Init() override { InitAndroid(); }
    // Once per component: the bridge's initialize goes out the first time only.
    void InitAndroid();
    void ShowRewardAd(Action success, Action fail) override;
    void ShowInterstitial(Action success, Action fail) override;

    void SEND_GAME_PAUSE();
    void SEND_GAME_LIVE();
};

}  // namespace pellorks

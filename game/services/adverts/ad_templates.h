#pragma once
// The advert templates the advert manager (PellorksAdMgr) chooses from by platform: the
// desktop stub, whose adverts succeed at once, and the Android template over the publisher's
// advert bridge (PXADSDK). The base does nothing and reports a rewarded video as available.

#include "engine/core/component.h"
#include "game/services/weak_callback.h"

namespace pellorks {

// The adverts of one platform; the base shows nothing and never answers a show.
class PellorksAdTemplate : public bk::ComponentT<PellorksAdTemplate> {
  public:
    // Whether banners and interstitials may be shown; both start allowed.
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;

    // Allows or forbids banners.
    void SetBannerAvaliable(bool on) { couldShowBanner = on; }
    // Allows or forbids interstitials.
    void SetInterstitialAvaliable(bool on) { couldShowInterstitial = on; }
    // Whether banners may be shown.
    bool CouldShowBanner() const { return couldShowBanner; }
    // Whether interstitials may be shown.
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

    // Starts the platform's adverts.
    virtual void Init() {}
    // Asks for an advert to be loaded ahead; no template of ours needs it.
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestReward() {}
    // Whether a rewarded video can be shown now; the base always says yes.
    virtual bool IsVideoAdAvaliable() { return true; }
    // Shows a rewarded video; `success` when it was watched, `fail` when not.
    virtual void ShowRewardAd(Action /*success*/, Action /*fail*/) {}
    // Shows the banner.
    virtual void ShowBanner() {}
    // Hides the banner.
    virtual void HideBanner() {}
    // Shows an interstitial; `success` when it closed, `fail` when it could not be shown.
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

    // Whether InitAndroid has run.
    bool m_bInitialized = false;

    void Init() override { InitAndroid(); }
    // Once per component: the bridge's initialize goes out the first time only.
    void InitAndroid();
    void ShowRewardAd(Action success, Action fail) override;
    void ShowInterstitial(Action success, Action fail) override;

    // The Java side covers the game with an advert: the game pauses.
    void SEND_GAME_PAUSE();
    // The advert has gone: the game runs again.
    void SEND_GAME_LIVE();
};

}  // namespace pellorks

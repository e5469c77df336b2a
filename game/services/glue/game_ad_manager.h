#pragma once
// The game's advert rules over the publisher's advert manager: an interstitial after each
// return from a dungeon, a rewarded video that refills the hero's hit points, and no adverts
// at all once a tip has been bought (the preference "px_ad_remove" = 1).
//
// What the rest of the game calls (all on GameAdManager::Instance(), never null):
//   ShowInterstitial()            every dungeon exit, after the preference flush and before
//                                 the fade; it never waits for the advert
//   ShowInterstitial(done)        the same, then `done` at once, before it returns
//   getRewardOK()                 whether the rewarded-video button may be shown
//   PlayMovieReward()             the rewarded-video button: on success the hit points are
//                                 full, the status display refreshed and "Canvas/FullHealWindow"
//                                 shown; with adverts removed that happens at once
//   PlayMovieReward(onHealed)     the same, then `onHealed` after the heal (a callback made
//                                 with an owner does nothing once its owner is gone)
//   IsAdRemoved()                 the tip button hides itself when true
//   SetAdRemove(true)             the tip panel, after a purchase or restore (flushes)

#include <string>

#include "engine/core/component.h"
#include "game/foundation/interstitial_advert.h"
#include "game/services/singleton_mono.h"
#include "game/services/weak_callback.h"

// Also the dungeon exits' interstitial advert (found by type through IInterstitialAdvert).
class GameAdManager : public bk::ComponentT<GameAdManager, pellorks::SingletonMono<GameAdManager>>,
                      public IInterstitialAdvert {
  public:
    // The integer preference that is 1 once adverts are removed.
    static inline const std::string kAdRemoveKey = "px_ad_remove";

    // Whether Init started the adverts; whether adverts are removed (as last read or set).
    bool isInit = false;
    bool isAdRemoved = false;

    // Start-up, once: with adverts not removed, starts the publisher's advert manager.
    void Init();
    bool IsAdRemoved();
    void SetAdRemove(bool removed);
    void RequestAds();
    void ShowInterstitial() override;
    // ShowInterstitial(), then `done` at once, before it returns.
    void ShowInterstitial(const pellorks::Action& done);
    // Whether the rewarded-video button may be shown.
    bool getRewardOK();
    // The rewarded video; on success the hero's hit points are full (at once without adverts).
    void PlayMovieReward();
    // The same, then `onHealed` after the heal.
    void PlayMovieReward(pellorks::Action onHealed);
    // Shows a rewarded video: `success` once watched (at once without adverts), else `fail`.
    void ShowVideo(pellorks::Action success, pellorks::Action fail);

  private:
    void rewardSuccess();
    void rewardFailure();
};

// The platform's information and review links (the release's setting file, services.json).
class GameConsts {
  public:
    // The App Store id of the game.
    static std::string IOS_APPSTORE_APP_ID();
    // The game's information page for this platform.
    static std::string GAME_INFO_URL();
    // The page where the player reviews the game, for this platform.
    static std::string GAME_REVIEW_URL();
};

// The option menu's link and share buttons; the scene binds its buttons to these handlers by
// message name.
class AdvertiseButtonManager : public bk::ComponentT<AdvertiseButtonManager> {
  public:
    // The game's page on a game-information site (services.json: game_info_url).
    static std::string URL();

    AdvertiseButtonManager();
    AdvertiseButtonManager(const AdvertiseButtonManager&) = default;

    // Unused: the share text is GameShareManager's.
    std::string _twitterWord;

    // Opens the game's information page.
    void clickFacebookButton();
    // Shares a screenshot of the game.
    void clickTwitterButton();
    // Not in this build: these buttons do nothing.
    void clickRankingButton() {}
    void clickTovaniButton() {}
    void clickTovaniCloseButton() {}
    void clickDataDeleteButton() {}

  private:
    bk::Routine shareRoutine();
};

// The studio's web view: nothing to show in this build.
class TOVANIAppsWebView : public bk::ComponentT<TOVANIAppsWebView> {
  public:
    void setVisible(bool /*visible*/) {}
};

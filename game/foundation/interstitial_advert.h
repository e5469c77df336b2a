#pragma once
// The interstitial advert shown on every return from a dungeon, asked for without knowing the
// advert services: the game's advert manager implements IInterstitialAdvert on a live
// component, and ShowInterstitial finds it by type. The request never holds the caller.

// What the advert manager implements.
class IInterstitialAdvert {
  public:
    virtual ~IInterstitialAdvert() = default;
    // Shows an interstitial advert, or nothing when adverts are removed.
    virtual void ShowInterstitial() = 0;
};

namespace InterstitialAdvert {
// Asks the live advert manager for an interstitial. Without one (the desktop build before the
// advert services exist) nothing is shown and the log says so, as a desktop stub would.
void ShowInterstitial();
}  // namespace InterstitialAdvert

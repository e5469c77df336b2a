/*
 * Finds the first live component that implements the advert interface and passes the request to
 * it; once one is found, the remaining components are visited but ignored.
 */
#include "game/foundation/interstitial_advert.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace InterstitialAdvert {

void ShowInterstitial() {
    IInterstitialAdvert* advert = nullptr;
    bk::Engine::forEachLiveComponent([&](bk::Component* c) {
        if (advert == nullptr && !c->destroyed()) {
            advert = dynamic_cast<IInterstitialAdvert*>(c);
        }
    });
    if (advert == nullptr) {
        bk::Log::info("ShowInterstitial: no advert manager, the desktop shows no advert");
        return;
    }
    advert->ShowInterstitial();
}

}  // namespace InterstitialAdvert

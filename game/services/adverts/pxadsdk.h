#pragma once
// The publisher's Java advert bridge and its answers. Every call makes the bridge class,
// takes its instance (static GetInstance) and calls the method without arguments. The
// answers come back by method name, one text each (not read), to this component's object
// "PXADHostMgr"; only the five answers below are reachable from the Java side.
//
// An advert counts as watched when it is closed: onADCloseCallback runs the shown advert's
// success action, onShowFailedCallback its fail action. A show is answered once: whichever of
// the two comes first runs its action and forgets both, so a repeated or stray close (or a
// close after a failure) runs nothing. A show that the Java side refuses outright runs its
// fail action at once.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/kept_host.h"
#include "game/services/weak_callback.h"

namespace pellorks {

// The five answers the Java advert bridge sends, by method name.
class IPXADSDKCallback {
  public:
    virtual ~IPXADSDKCallback() = default;
    // The advert is on screen; nothing to do.
    virtual void onShowSuccessCallback(const std::string& text) = 0;
    // The advert could not be shown: the open show's fail action runs, once.
    virtual void onShowFailedCallback(const std::string& text) = 0;
    // The advert played to its end; logged only (the close answers the show).
    virtual void onADCompleteCallback(const std::string& text) = 0;
    // The player tapped the advert; logged only.
    virtual void onADClickCallback(const std::string& text) = 0;
    // The advert was closed: the open show's success action runs, once.
    virtual void onADCloseCallback(const std::string& text) = 0;
};

// The game's side of the Java advert bridge; at most one open show, answered once.
class PXADSDK : public bk::ComponentT<PXADSDK>, public IPXADSDKCallback, public KeptHost<PXADSDK> {
  public:
    // The Java class of the bridge.
    static constexpr const char* MGR_CLASS_NAME =
        "com.varnel.pellorks_adsdk.pxadsdkhostbridge.HostBridge";
    // The name the Java side answers.
    static constexpr const char* kObjectName = "PXADHostMgr";

    PXADSDK();
    PXADSDK(const PXADSDK&) = default;

    // The one bridge component; made on an object "PXADHostMgr" when there is none.

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    // Starts the bridge's adverts.
    void Initialize();
    // Shows an interstitial; its close runs `success`, a failure `fail` (at once if refused).
    void ShowInterstitialAd(Action success, Action fail);
    // Shows a rewarded video; its close runs `success`, a failure `fail` (at once if refused).
    void ShowVideoAd(Action success, Action fail);
    // Turns on the bridge's debug log.
    void EnableDebugOutput();
    // Opens the bridge's test panel.
    void ShowTestPanel();

    void onShowSuccessCallback(const std::string& text) override;
    void onShowFailedCallback(const std::string& text) override;
    void onADCompleteCallback(const std::string& text) override;
    void onADClickCallback(const std::string& text) override;
    void onADCloseCallback(const std::string& text) override;

    // The open show's actions; both cleared by its first answer.
    Action successAction;
    Action failAction;

  private:
    // Calls `method` on the bridge's instance; false (logged) when the Java side failed.
    static bool callBridge(const char* method);
    void show(const char* method, Action success, Action fail);
    void clearActions();
};

}  // namespace pellorks

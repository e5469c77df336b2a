/*
 * Picks the advert template for the platform, keeps it on this object and starts it. Interstitials
 * and rewarded videos have a reference each, but both point to the same component, because
 * platformTemplate looks for an existing one before adding it.
 */
#include "game/services/adverts/pellorks_ad_mgr.h"

#include "engine/platform/application.h"

namespace pellorks {

void PellorksAdMgr::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    // Comes before the templates start, since the Android replies are addressed to this name.
    gameObject().setName(kObjectName);
    if (!instAdTemplateTemplate) {
        GetInstPlugin()->Init();
    }
    if (!rewardAdTemplate) {
        GetRewardPlugin()->Init();
    }
}

PellorksAdTemplate* PellorksAdMgr::platformTemplate() {
    bk::GameObject& host = gameObject();
    if (bk::Application::isEditor()) {
        if (auto* stub = host.getComponent<PellorksAdPCStub>()) {
            return stub;
        }
        return host.addComponent<PellorksAdPCStub>();
    }
    if (auto* android = host.getComponent<PellorksPXADSDKAndroid>()) {
        return android;
    }
    return host.addComponent<PellorksPXADSDKAndroid>();
}

PellorksAdTemplate* PellorksAdMgr::GetInstPlugin() {
    PellorksAdTemplate* t = platformTemplate();
    instAdTemplateTemplate = t;
    return t;
}

PellorksAdTemplate* PellorksAdMgr::GetRewardPlugin() {
    PellorksAdTemplate* t = platformTemplate();
    rewardAdTemplate = t;
    return t;
}

}  // namespace pellorks

#include "game/services/adverts/pxadsdk.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/java_bridge.h"

namespace pellorks {

PXADSDK::PXADSDK() {
    onPlatformReply("onShowSuccessCallback", &PXADSDK::onShowSuccessCallback);
    onPlatformReply("onShowFailedCallback", &PXADSDK::onShowFailedCallback);
    onPlatformReply("onADCompleteCallback", &PXADSDK::onADCompleteCallback);
    onPlatformReply("onADClickCallback", &PXADSDK::onADClickCallback);
    onPlatformReply("onADCloseCallback", &PXADSDK::onADCloseCallback);
}

PXADSDK* PXADSDK::Instance() {
    if (PXADSDK* p = s_instance.get(); p != nullptr && !p->destroyed()) {
        return p;
    }
    s_instance.reset();
    auto* made = bk::GameObject::create(kObjectName)->addComponent<PXADSDK>();
    if (!s_instance) {
        s_instance = made;
    }
    return s_instance.get();
}

bool PXADSDK::Initialized() {
    return Instance()->m_bInitialized;
}

void PXADSDK::awake() {
    if (PXADSDK* other = s_instance.get();
        other != nullptr && other != this && !other->destroyed()) {
        bk::destroy(&gameObject());
        return;
    }
    s_instance = this;
    bk::Engine::keepAcrossScenes(&gameObject());
    m_bInitialized = true;
}

void PXADSDK::onEnable() {
    if (!s_instance) {
        s_instance = this;
    }
}

void PXADSDK::onDestroy() {
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

bool PXADSDK::callBridge(const char* method) {
    try {
        bk::JavaObject cls(MGR_CLASS_NAME);
        cls.callStatic<bk::JavaObject>("GetInstance").call(method);
        return true;
    } catch (const std::exception& e) {
        bk::Log::error(std::string("PXADSDK::") + method + " failed: " + e.what());
    }
    return false;
}

void PXADSDK::Initialize() {
    callBridge("initialize");
}

void PXADSDK::show(const char* method, Action success, Action fail) {
    successAction = std::move(success);
    failAction = std::move(fail);
    if (!callBridge(method)) {
        // No answer will come for an advert the Java side refused: it failed now.
        Action failed = failAction;
        failed();
    }
}

void PXADSDK::ShowInterstitialAd(Action success, Action fail) {
    show("showInterstitialAd", std::move(success), std::move(fail));
}

void PXADSDK::ShowVideoAd(Action success, Action fail) {
    show("showVideoAd", std::move(success), std::move(fail));
}

void PXADSDK::EnableDebugOutput() {
    callBridge("enableDebugOutput");
}

void PXADSDK::ShowTestPanel() {
    callBridge("showTestPanel");
}

void PXADSDK::onShowSuccessCallback(const std::string& /*text*/) {}

void PXADSDK::onShowFailedCallback(const std::string& /*text*/) {
    bk::Log::info("onShowFailedCallback");
    if (!failAction) {
        bk::Log::info("onShowFailedCallback - failAction is null");
        return;
    }
    Action fail = failAction;  // stays stored
    fail();
}

void PXADSDK::onADCompleteCallback(const std::string& /*text*/) {
    bk::Log::info("onADCompleteCallback");
}

void PXADSDK::onADClickCallback(const std::string& /*text*/) {
    bk::Log::info("onADClickCallback");
}

void PXADSDK::onADCloseCallback(const std::string& /*text*/) {
    bk::Log::info("onADCloseCallback");
    if (!successAction) {
        bk::Log::info("onADCloseCallback - successAction is null");
        return;
    }
    Action success = successAction;  // stays stored
    success();
}

}  // namespace pellorks

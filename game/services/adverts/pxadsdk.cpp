/*
 * Passes advert requests to the Java bridge and turns its later replies into the caller's actions.
 * A show stores its pair of actions and then calls the bridge; the close or failure reply, found
 * by its registered name, takes the matching action out of that pair. The other replies leave the
 * pair alone.
 */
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

void PXADSDK::awake() {
    hostAwake(this);
}

void PXADSDK::onEnable() {
    hostEnabled(this);
}

void PXADSDK::onDestroy() {
    hostDestroyed(this);
}

// True means only that the Java call returned without throwing, not that an advert appeared; that
// news comes later as a reply. Initialize and the debug calls ignore the result, so for them a
// failure ends in the log.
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

void PXADSDK::clearActions() {
    successAction = nullptr;
    failAction = nullptr;
}

void PXADSDK::Initialize() {
    callBridge("initialize");
}

void PXADSDK::show(const char* method, Action success, Action fail) {
    // Stored before the bridge is called, so a reply that arrives during the call already finds
    // its actions.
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
    // The copy keeps the action alive while clearActions empties both members. Clearing before the
    // call matters as well: if the action starts another show, that show's new pair is not wiped
    // afterwards.
    Action fail = failAction;
    clearActions();  // one answer per show: a later close or failure finds nothing to run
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
    // Same order as in the failure reply: copy, clear, then run, so the success action may itself
    // start the next show.
    Action success = successAction;
    clearActions();  // one answer per show: a second close heals nothing
    success();
}

}  // namespace pellorks

#include "game/services/pxcore_utils.h"

#include <exception>
#include <functional>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_services.h"
#include "engine/platform/java_bridge.h"

namespace pellorks {

namespace {
const bk::JavaClass& proxy() {
    static const bk::JavaClass c(PXCoreUtils::JAVA_CLASS);
    return c;
}
const bk::JavaClass& hostClass() {
    static const bk::JavaClass c(PXCoreUtils::PLAYER_CLASS);
    return c;
}
bk::JavaObject activity() {
    return hostClass().getStatic<bk::JavaObject>("currentActivity");
}

// A query that falls back to `fallback` on any error of the Java side.
template <class R>
R query(const char* what, R fallback, const std::function<R()>& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        bk::Log::warning(std::string("PXCoreUtils::") + what + " failed: " + e.what());
    }
    return fallback;
}
}  // namespace

void PXCoreUtils::ShowAlertDialog(const std::string& title, const std::string& description) {
    if (bk::Application::isEditor()) {
        bk::Log::warning("[" + title + "]" + description);
        return;
    }
    query<bool>("ShowAlertDialog", false, [&] {
        proxy().callStatic("showAlertDialog", activity(), title, description);
        return true;
    });
}

std::string PXCoreUtils::ShareText(const std::string& title, const std::string& description,
                                   const std::string& link) {
    if (title.empty()) {
        return description + " " + link;
    }
    return "【" + title + "】\n" + description + " " + link;
}

void PXCoreUtils::SocialShare(const std::string& title, const std::string& description,
                              const std::string& link, const std::string& imagePath) {
    proxy().callStatic("openShareDialog", activity(), ShareText(title, description, link),
                       imagePath);
}

std::string PXCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    return query<std::string>("ReadTextFileFromAssets", "", [&] {
        return proxy().callStatic<std::string>("readTextFileFromAssets", activity(), fileName);
    });
}

std::string PXCoreUtils::GetDeviceCRC() {
    return query<std::string>("GetDeviceCRC", "unknown",
                              [] { return proxy().callStatic<std::string>("getDeviceCRC"); });
}

std::string PXCoreUtils::GetAppVersion() {
    return query<std::string>("GetAppVersion", "unknown", [] {
        return proxy().callStatic<std::string>("getAppVersion", activity());
    });
}

std::string PXCoreUtils::GetAppName() {
    return query<std::string>("GetAppName", "unknown", [] {
        return proxy().callStatic<std::string>("getAppName", activity());
    });
}

bool PXCoreUtils::IsDebugVersion() {
    return query<bool>("IsDebugVersion", false,
                       [] { return proxy().callStatic<bool>("isDebugVersion", activity()); });
}

std::string PXCoreUtils::EncodeBase64(const std::string& text) {
    return query<std::string>(
        "EncodeBase64", "", [&] { return proxy().callStatic<std::string>("encodeBase64", text); });
}

std::string PXCoreUtils::DecodeBase64(const std::string& text) {
    return query<std::string>(
        "DecodeBase64", "", [&] { return proxy().callStatic<std::string>("decodeBase64", text); });
}

void PellorksNativeShare::Share(const std::string& title, const std::string& description,
                                const std::string& link, const std::string& imagePath) {
    if (bk::Application::isEditor()) {
        bk::ShareSheet::open(PXCoreUtils::ShareText(title, description, link), imagePath);
        return;
    }
    PXCoreUtils::SocialShare(title, description, link, imagePath);
}

}  // namespace pellorks

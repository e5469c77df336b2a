#pragma once
// The publisher's Java utility class (system alert, share sheet, files in the Android package,
// device id, app name and version, debug flag, Base64), and the share built on it.
//
// The queries and the alert never fail: an error of the Java side gives the default
// ("unknown", "" or false) and is logged. The share passes the Java side's error on; its
// caller decides. Most calls hand the current activity first, read from the engine's Android
// player class.

#include <string>

#include "engine/core/component.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

// The Java utility class's calls, each a static function.
class PXCoreUtils {
  public:
    // The Java utility class.
    static constexpr const char* JAVA_CLASS = "com.varnel.pxjniutils.pxcoreutils.PXCoreUtils";
    // The engine's Android player class, whose static "currentActivity" is the activity.
    static constexpr const char* PLAYER_CLASS = "com.brightkeep.player.GamePlayerActivity";

    // In the editor only the warning "[title]description" is logged.
    static void ShowAlertDialog(const std::string& title, const std::string& description);
    // Opens the share sheet with ShareText(...) and the image; errors reach the caller.
    static void SocialShare(const std::string& title, const std::string& description,
                            const std::string& link, const std::string& imagePath);
    static std::string ReadTextFileFromAssets(const std::string& fileName);  // "" on error
    static std::string GetDeviceCRC();                                       // "unknown"
    static std::string GetAppVersion();                                      // "unknown"
    static std::string GetAppName();                                         // "unknown"
    static bool IsDebugVersion();                                            // false
    static std::string EncodeBase64(const std::string& text);                // ""
    static std::string DecodeBase64(const std::string& text);                // ""
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits; worked
    // out here, without the Java side.
    static std::string GetMD5Hash(const std::string& text);

    // "description link" without a title; "【title】\ndescription link" with one.
    static std::string ShareText(const std::string& title, const std::string& description,
                                 const std::string& link);
};

// Shares a text and an image. On a phone through the utility class; in the editor the request
// goes to the desktop's share stand-in, which only logs and records it.
class PellorksNativeShare
    : public bk::ComponentT<PellorksNativeShare, SingletonMono<PellorksNativeShare>> {
  public:
    // Shares the text and image; an error of the Java side reaches the caller.
    void Share(const std::string& title, const std::string& description, const std::string& link,
               const std::string& imagePath);
};

}  // namespace pellorks

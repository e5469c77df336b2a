#pragma once
// What the game asks of the device it runs on: the platform kind, the network, the package
// identifier and opening a link. The desktop build stands in for a phone; the window backend
// installs the real link opener through a hook, so this module needs no SDL.

#include <functional>
#include <string>
#include <vector>

namespace bk {

enum class RuntimePlatform {
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    DesktopPlayer,
    Android,
    IPhonePlayer,
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Application {
  public:
    // The desktop build reports itself as the editor of the machine it runs on, so the game
    // takes its off-device paths (stub adverts, logged alerts and shares).
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isEditor(RuntimePlatform platform);

    // Configuration; the desktop defaults to a local network.
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);
    static const std::string& identifier();
    static void setIdentifier(std::string identifier);

    // Opens a link in the system browser: logged, recorded, then handed to the hook when one
    // is installed (the window backend's opener). Without a hook nothing else happens.
    static void openURL(const std::string& url);
    static void setOpenUrlHook(std::function<bool(const std::string&)> hook);
    static const std::vector<std::string>& openedUrls();

    // Back to the defaults (platform, configuration, records); hooks stay installed.
    static void resetServices();
};

}  // namespace bk

/*
 * Holds the platform, network state, identifier and opened links that the rest of the program asks
 * for, as settable values in one shared state instead of queries to the system. Setters overwrite
 * those values and getters read them back. A hook registered with the engine during static
 * initialisation returns them to the desktop defaults on a reset.
 */
#include "engine/platform/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace bk {
namespace {
// The desktop systems map to the editor kinds, so isEditor() is true until setPlatform selects
// another kind.
constexpr RuntimePlatform kDesktopKind =
#if defined(_WIN32)
    RuntimePlatform::WindowsEditor;
#elif defined(__APPLE__)
    RuntimePlatform::OSXEditor;
#else
    RuntimePlatform::LinuxEditor;
#endif

constexpr const char* kDefaultIdentifier = "com.brightkeep.game";

struct State {
    RuntimePlatform platform = kDesktopKind;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string identifier = kDefaultIdentifier;
    std::function<bool(const std::string&)> openUrlHook;
    std::vector<std::string> openedUrls;
};
State& state() {
    // Built on first use, so it is ready even when called during the static initialisation of
    // another source file.
    static State s;
    return s;
}

// A fresh world starts from the desktop defaults again; installed hooks stay.
const bool resetWithWorld = [] {
    // The constant exists for its initialiser, which registers the hook once at program start.
    Engine::addResetHook([] { Application::resetServices(); });
    return true;
}();
}  // namespace

RuntimePlatform Application::platform() {
    return state().platform;
}
void Application::setPlatform(RuntimePlatform platform) {
    state().platform = platform;
}

bool Application::isEditor(RuntimePlatform platform) {
    return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
           platform == RuntimePlatform::LinuxEditor;
}
bool Application::isEditor() {
    return isEditor(platform());
}

NetworkReachability Application::internetReachability() {
    return state().reachability;
}
void Application::setInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

const std::string& Application::identifier() {
    return state().identifier;
}
void Application::setIdentifier(std::string identifier) {
    state().identifier = std::move(identifier);
}

void Application::openURL(const std::string& url) {
    auto& s = state();
    Log::info("Open URL: " + url);
    // Recorded before the hook runs, so links that fail to open are listed too. Without a hook the
    // link is only logged and recorded, with no warning.
    s.openedUrls.push_back(url);
    if (s.openUrlHook && !s.openUrlHook(url)) {
        Log::warning("Open URL failed: " + url);
    }
}

void Application::setOpenUrlHook(std::function<bool(const std::string&)> hook) {
    state().openUrlHook = std::move(hook);
}

const std::vector<std::string>& Application::openedUrls() {
    // A reference to the live list: later openURL calls add to it and resetServices empties it, so
    // copy it to keep a snapshot.
    return state().openedUrls;
}

void Application::resetServices() {
    // Fields are reset one by one because assigning a new State would also drop openUrlHook.
    auto& s = state();
    s.platform = kDesktopKind;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.identifier = kDefaultIdentifier;
    s.openedUrls.clear();
}

}  // namespace bk

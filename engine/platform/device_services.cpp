/*
 * Records notification, share and capture requests in process-wide state and writes them to the
 * log. Scheduling computes a fire time but starts no timer, so an entry leaves the pending list
 * only through a cancel or a reset. Capturing is the one request that goes further, to an
 * installed hook. The state has no lock, so calls must not overlap between threads.
 */
#include "engine/platform/device_services.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bk {
namespace {
struct NotificationState {
    bool initialized = false;
    int nextId = 1;
    int scheduled = 0;
    int cancels = 0;
    std::vector<LocalNotification> pending;
};
NotificationState& notifications() {
    static NotificationState s;
    return s;
}

std::vector<ShareRequest>& shares() {
    static std::vector<ShareRequest> s;
    return s;
}

struct CaptureState {
    std::function<bool(const std::string&)> hook;
    std::vector<std::string> requests;
};
CaptureState& captures() {
    static CaptureState s;
    return s;
}

// A fresh world forgets every request; the capture hook stays installed.
const bool resetWithWorld = [] {
    Engine::addResetHook([] {
        LocalNotifications::reset();
        ShareSheet::reset();
        ScreenCapture::reset();
    });
    return true;
}();
}  // namespace

void LocalNotifications::initialize() {
    auto& s = notifications();
    if (!s.initialized) {
        s.initialized = true;
        Log::info("Local notifications ready");
    }
}

bool LocalNotifications::initialized() {
    return notifications().initialized;
}

int LocalNotifications::schedule(int64_t delaySeconds, std::string message, std::string title) {
    auto& s = notifications();
    LocalNotification n;
    // Ids start at 1 and are not reused after cancelAll: schedule, cancelAll, schedule gives 1 and
    // then 2. Only reset starts over.
    n.id = s.nextId++;
    n.delaySeconds = std::max<int64_t>(delaySeconds, 0);
    // Uses the clamped delay, so -5 counts as 0 and the fire time is the clock's present value.
    n.fireAtUtc = DeviceClock::saturatingAdd(DeviceClock::utcNow(), n.delaySeconds);
    n.message = std::move(message);
    n.title = std::move(title);
    Log::info("Local notification in " + std::to_string(n.delaySeconds) + " s: [" + n.title + "] " +
              n.message);
    // The log line above reads `n` first because this move empties its strings.
    s.pending.push_back(std::move(n));
    ++s.scheduled;
    return s.pending.back().id;
}

void LocalNotifications::cancelAll() {
    auto& s = notifications();
    // Counts the call even when nothing is pending; only the log line depends on that.
    ++s.cancels;
    if (!s.pending.empty()) {
        Log::info("Local notifications cancelled: " + std::to_string(s.pending.size()));
    }
    s.pending.clear();
}

const std::vector<LocalNotification>& LocalNotifications::pending() {
    return notifications().pending;
}
int LocalNotifications::scheduledCount() {
    return notifications().scheduled;
}
int LocalNotifications::cancelCount() {
    return notifications().cancels;
}
void LocalNotifications::reset() {
    // Also clears `initialized` and the id counter, so initialize() logs again and the next id is
    // 1.
    notifications() = NotificationState{};
}

void ShareSheet::open(std::string text, std::string imagePath) {
    // Must come before the moves below, which empty both strings.
    Log::info("Share: " + text + (imagePath.empty() ? "" : " [" + imagePath + "]"));
    shares().push_back({std::move(text), std::move(imagePath)});
}
const std::vector<ShareRequest>& ShareSheet::requests() {
    return shares();
}
void ShareSheet::reset() {
    shares().clear();
}

void ScreenCapture::setHook(std::function<bool(const std::string&)> hook) {
    captures().hook = std::move(hook);
}
bool ScreenCapture::hasHook() {
    return static_cast<bool>(captures().hook);
}

bool ScreenCapture::capture(const std::string& path) {
    auto& s = captures();
    // Recorded before the hook is tried, so failed captures are listed too.
    s.requests.push_back(path);
    if (!s.hook) {
        Log::warning("Screen capture unavailable: " + path);
        return false;
    }
    if (!s.hook(path)) {
        Log::error("Screen capture failed: " + path);
        return false;
    }
    return true;
}

const std::vector<std::string>& ScreenCapture::requests() {
    return captures().requests;
}
void ScreenCapture::reset() {
    // Clears only the list; assigning a new CaptureState would drop the hook.
    captures().requests.clear();
}

}  // namespace bk

#pragma once
// Phone facilities with desktop stand-ins: local notifications, the share sheet and screen
// capture. The desktop logs and keeps a record of every request so tests can read them back.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bk {

struct LocalNotification {
    int id = 0;
    int64_t delaySeconds = 0;
    std::string message;
    std::string title;
    int64_t fireAtUtc = 0;  // device clock when scheduled + delay
};

class LocalNotifications {
  public:
    // Prepares the service once; later calls do nothing.
    static void initialize();
    static bool initialized();
    // Schedules one notification `delaySeconds` from now (negative counts as now).
    static int schedule(int64_t delaySeconds, std::string message, std::string title);
    static void cancelAll();
    // Scheduled and not cancelled, oldest first.
    static const std::vector<LocalNotification>& pending();
    static int scheduledCount();  // schedule calls since the last reset
    static int cancelCount();     // cancelAll calls since the last reset
    static void reset();
};

struct ShareRequest {
    std::string text;
    std::string imagePath;
};

class ShareSheet {
  public:
    // Opens the system share sheet with a text and an image; the desktop logs it.
    static void open(std::string text, std::string imagePath);
    static const std::vector<ShareRequest>& requests();
    static void reset();
};

class ScreenCapture {
  public:
    // The window backend installs the function that writes the current screen as PNG.
    static void setHook(std::function<bool(const std::string& path)> hook);
    static bool hasHook();
    // Writes the screen to `path`; false (logged) without a hook or when the write fails.
    static bool capture(const std::string& path);
    static const std::vector<std::string>& requests();  // every path asked for
    static void reset();                                // forgets the requests; the hook stays
};

}  // namespace bk

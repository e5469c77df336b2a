/*
 * On the desktop the device services do no real device work: they record each request, log it and
 * let an installed hook decide whether opening a URL or capturing the screen succeeded. Their
 * state is global, so the fixture resets it before each test and removes hooks and clock changes
 * afterwards. The tests read back the records and the captured log. The last test checks which of
 * this state an engine reset clears and which it keeps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device_services.h"
#include "engine/platform/java_bridge.h"

namespace bk {
namespace {

class PlatformServices : public testing::Test {
  protected:
    void SetUp() override {
        Application::resetServices();
        LocalNotifications::reset();
        ShareSheet::reset();
        ScreenCapture::reset();
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        // The hooks set by the tests capture local variables by reference, so they must be gone
        // before another test could call them. The capture hook needs its own line because an
        // engine reset leaves it in place.
        Application::setOpenUrlHook(nullptr);
        ScreenCapture::setHook(nullptr);
        DeviceClock::reset();
    }
};

TEST_F(PlatformServices, DesktopReportsTheEditor) {
    EXPECT_TRUE(Application::isEditor());
    // Which editor value is reported may depend on the machine running the test, so only Android
    // is ruled out.
    EXPECT_NE(Application::platform(), RuntimePlatform::Android);
    struct Case {
        RuntimePlatform kind;
        bool editor;
    };
    for (Case c :
         {Case{RuntimePlatform::WindowsEditor, true}, Case{RuntimePlatform::OSXEditor, true},
          Case{RuntimePlatform::LinuxEditor, true}, Case{RuntimePlatform::DesktopPlayer, false},
          Case{RuntimePlatform::Android, false}, Case{RuntimePlatform::IPhonePlayer, false}}) {
        Application::setPlatform(c.kind);
        EXPECT_EQ(Application::platform(), c.kind);
        EXPECT_EQ(Application::isEditor(), c.editor);
    }
    // The loop ends on IPhonePlayer, which is not an editor, so the next check shows that the
    // reset really brings the default back.
    Application::resetServices();
    EXPECT_TRUE(Application::isEditor());
}

TEST_F(PlatformServices, ConfigurationIsSettable) {
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::identifier().empty());
    Application::setInternetReachability(NetworkReachability::NotReachable);
    Application::setIdentifier("com.example.keep");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::identifier(), "com.example.keep");
}

TEST_F(PlatformServices, OpenUrlIsRecordedAndHandedToTheHook) {
    Application::openURL("https://example.org/a");  // no hook: recorded and logged only
    std::vector<std::string> seen;
    Application::setOpenUrlHook([&](const std::string& url) {
        seen.push_back(url);
        // Returning false means the URL could not be opened. Such a URL still counts as opened in
        // the record, and the failure shows only in the log.
        return url.find("bad") == std::string::npos;
    });
    Application::openURL("https://example.org/b");
    Application::openURL("bad://x");
    EXPECT_EQ(
        Application::openedUrls(),
        (std::vector<std::string>{"https://example.org/a", "https://example.org/b", "bad://x"}));
    // The first URL is missing here because it was opened before the hook was installed; nothing
    // is replayed to a hook set later.
    EXPECT_EQ(seen, (std::vector<std::string>{"https://example.org/b", "bad://x"}));
    EXPECT_EQ(Log::countContaining("Open URL failed: bad://x"), 1);
}

TEST_F(PlatformServices, NotificationsScheduleAndCancelAll) {
    // A fixed clock makes the fire time exact: 1,800,000,000 plus a delay of 100 gives
    // 1,800,000,100.
    DeviceClock::setSource([] { return int64_t{1'800'000'000}; });
    LocalNotifications::initialize();
    // The second call changes nothing, which the single "ready" line in the log confirms.
    LocalNotifications::initialize();
    EXPECT_TRUE(LocalNotifications::initialized());
    EXPECT_EQ(Log::countContaining("Local notifications ready"), 1);

    const int id = LocalNotifications::schedule(100, "体力完全恢复啦!", "Brightkeep");
    ASSERT_EQ(LocalNotifications::pending().size(), 1u);
    // This is a reference into the pending list, so read everything needed from it before the next
    // schedule call changes that list.
    const auto& n = LocalNotifications::pending()[0];
    EXPECT_EQ(n.id, id);
    EXPECT_EQ(n.delaySeconds, 100);
    EXPECT_EQ(n.fireAtUtc, 1'800'000'100);
    EXPECT_EQ(n.message, "体力完全恢复啦!");
    EXPECT_EQ(n.title, "Brightkeep");
    EXPECT_TRUE(Log::contains("体力完全恢复啦!"));

    // A negative delay is raised to 0, so a time already past does not give a fire time before
    // now.
    LocalNotifications::schedule(-5, "m", "t");
    EXPECT_EQ(LocalNotifications::pending()[1].delaySeconds, 0);
    LocalNotifications::cancelAll();
    LocalNotifications::cancelAll();
    EXPECT_TRUE(LocalNotifications::pending().empty());
    // Both counters are running totals. Cancelling does not lower the scheduled count, and the
    // second cancelAll counts although nothing was pending.
    EXPECT_EQ(LocalNotifications::scheduledCount(), 2);
    EXPECT_EQ(LocalNotifications::cancelCount(), 2);
}

TEST_F(PlatformServices, NotificationTimeSaturatesOnAClockSetFarAhead) {
    DeviceClock::setSource([] { return int64_t{1'800'000'000}; });
    // With this offset the clock reads 10 seconds below the int64 maximum. Adding the delay of 100
    // would overflow by 90, which is undefined for signed integers, so the fire time has to stop
    // at the maximum.
    DeviceClock::setOffset(std::numeric_limits<int64_t>::max() - 1'800'000'000 - 10);
    LocalNotifications::schedule(100, "m", "t");
    ASSERT_EQ(LocalNotifications::pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::pending()[0].fireAtUtc, std::numeric_limits<int64_t>::max());
}

TEST_F(PlatformServices, ShareSheetLogsAndRecords) {
    ShareSheet::open("【Brightkeep】\nhello https://x", "/data/ScreenShot 1.png");
    ASSERT_EQ(ShareSheet::requests().size(), 1u);
    EXPECT_EQ(ShareSheet::requests()[0].imagePath, "/data/ScreenShot 1.png");
    EXPECT_TRUE(Log::contains("hello https://x"));
}

TEST_F(PlatformServices, ScreenCaptureGoesThroughTheInstalledHook) {
    EXPECT_FALSE(ScreenCapture::capture("/tmp/a.png"));  // no backend: refused, logged
    EXPECT_TRUE(Log::contains("/tmp/a.png"));
    std::vector<std::string> written;
    ScreenCapture::setHook([&](const std::string& path) {
        written.push_back(path);
        return path != "/readonly/b.png";
    });
    EXPECT_TRUE(ScreenCapture::hasHook());
    EXPECT_TRUE(ScreenCapture::capture("/tmp/c.png"));
    EXPECT_FALSE(ScreenCapture::capture("/readonly/b.png"));
    EXPECT_EQ(written, (std::vector<std::string>{"/tmp/c.png", "/readonly/b.png"}));
    // Three requests against two written paths: the capture refused for want of a hook is recorded
    // as well.
    EXPECT_EQ(ScreenCapture::requests().size(), 3u);
    EXPECT_EQ(Log::countContaining("Screen capture failed: /readonly/b.png"), 1);
}

TEST_F(PlatformServices, AFreshWorldStartsFromTheDesktopDefaults) {
    bool hooked = false;
    // The lambda sets the flag and returns true in one expression, so the capture at the end also
    // reports success.
    ScreenCapture::setHook([&](const std::string&) { return hooked = true; });
    Application::setPlatform(RuntimePlatform::Android);
    Application::openURL("https://example.org");
    LocalNotifications::schedule(10, "m", "t");
    ShareSheet::open("x", "");
    auto java = ScriptedJava::create();
    java->attach("com.example.Utils").returns("isDebugVersion", true);

    Engine::reset();
    EXPECT_TRUE(Application::isEditor());
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_TRUE(LocalNotifications::pending().empty());
    EXPECT_TRUE(ShareSheet::requests().empty());
    // The script would have answered true, so false shows that the reset detached the class and
    // the desktop default is back.
    EXPECT_FALSE(JavaClass("com.example.Utils").callStatic<bool>("isDebugVersion"));
    EXPECT_TRUE(ScreenCapture::capture("/tmp/x.png"));  // the backend's hook survives
    EXPECT_TRUE(hooked);
}

}  // namespace
}  // namespace bk

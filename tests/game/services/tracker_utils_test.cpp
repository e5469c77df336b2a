// The analytics tracker over a scripted utility bridge, the utility bridge's defaults, the
// share text, the folder utilities and the rating prompt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/testing/test_world.h"
#include "game/foundation/startup_services.h"
#include "game/services/analytics_plugin.h"
#include "game/services/app_rate.h"
#include "game/services/directory_utils.h"
#include "game/services/payments/payment_mgr.h"
#include "game/services/pellorks_system.h"
#include "game/services/pxcore_utils.h"
#include "game/services/service_startup.h"
#include "game/services/tracker.h"

namespace pellorks {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Gives the tracker tests a scripted Java utility class. onAndroid must run before start-up, which
// reads the configuration, device id and version from it; a test that skips it stays in the
// editor.
class Tracker : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    std::shared_ptr<bk::ScriptedJava> utils = bk::ScriptedJava::create();

    void onAndroid(const std::string& config) {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        utils->attach(PXCoreUtils::JAVA_CLASS);
        utils->returns("readTextFileFromAssets", config);
        utils->returns("getDeviceCRC", std::string("5f3a9c"));
        utils->returns("getAppVersion", std::string("1.2.0"));
    }
};

TEST_F(Tracker, StartedOnceOnAndroidWithTheConfigurationTheDeviceAndTheChannel) {
    // The text opens with the three bytes of a UTF-8 byte order mark, which must not stop the JSON
    // from being read. GameVersion_ID is 9, yet start gets 1.2.0, the version Java reports.
    onAndroid(
        "\xEF\xBB\xBF{\"TapDB_Tracker_AppID\":\"app-7\",\"TapDB_Tracker_ChannelID\":\"taptap\","
        "\"GameVersion_ID\":\"9\"}");
    installStartupServices();
    EXPECT_TRUE(StartupServices::call(StartupServices::kPellorksSystem));
    PellorksTrackerMgr* mgr = PellorksTrackerMgr::Instance();
    EXPECT_EQ(mgr->gameObject().name(), "PellorksTrackerMgr");
    world.step(2);  // the tracker's own first update reaches the same start
    // The list is compared whole and in order, so a second start from the component's update would
    // fail it. The user id is "android" plus the device CRC, and the channel is also sent as the
    // server.
    EXPECT_EQ(AnalyticsPlugin::calls(),
              (Calls{"start(app-7, taptap, 1.2.0, true)",
                     "setUser(android5f3a9c, 1, 0, 0, android5f3a9c)", "setServer(taptap)"}));
    EXPECT_EQ(utils->count("readTextFileFromAssets"), 1);
    EXPECT_FALSE(bk::Log::contains("5f3a9c")) << "the device's id is not written to the log";
    EXPECT_FALSE(bk::Log::contains("app-7"));

    // Start-up turned charge recording off: no report, not even the warning.
    auto* tracker = dynamic_cast<PellorksTrackerTapDB*>(mgr->GetPlugin());
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->enableChargeRecord);
    tracker->OnRecordPurchaseRequest("o-1", "brightkeep_donate_type_0", 3.0f, "alipay");
    EXPECT_EQ(AnalyticsPlugin::calls().size(), 3u);
    EXPECT_FALSE(bk::Log::contains("PellorksTrackerTapDB::OnRecordPurchaseRequest"));
    tracker->SetChargeRecordEnabled(true);
    // With recording on, the request lands at index 3, behind the three start-up calls. 0.999 yuan
    // is 99.9 fen and is reported as 99, not rounded to 100.
    tracker->OnRecordPurchaseRequest("o-1", "brightkeep_donate_type_0", 0.999f, "alipay");
    tracker->OnRecordPurchaseFail("o-1", "brightkeep_donate_type_0");
    EXPECT_EQ(AnalyticsPlugin::calls().back(), "chargeFail(o-1, Fail)");
    EXPECT_EQ(AnalyticsPlugin::calls().at(3),
              "chargeRequest(o-1, brightkeep_donate_type_0, 99, CNY, 1, alipay)");
    // The registry is reached through static calls, not through the fixture, so the test empties
    // it before it ends.
    StartupServices::clear();
}

// The four contents fail in different ways: JSON that breaks off, an empty text, no JSON at all,
// and an application id that is a number instead of a text. Each must leave analytics unstarted
// while the start-up call still returns true.
TEST_F(Tracker, AConfigurationThatCannotBeReadStartsNothingAndStopsNoStartUp) {
    // The well-formed id comes before the broken part, so a log line quoting the input would
    // reveal it.
    const std::string secret = "{\"TapDB_Tracker_AppID\": \"sekrit-app\", oops";
    for (const std::string& config : {secret, std::string(""), std::string("not json at all"),
                                      std::string("{\"TapDB_Tracker_AppID\": 7}")}) {
        SCOPED_TRACE(config);
        // One TestWorld serves all four passes, so the engine is reset and the captured log
        // emptied before each; onAndroid then sets the platform and the answers for the new pass.
        bk::Engine::reset();
        bk::Log::clearCaptured();
        onAndroid(config);
        installStartupServices();
        EXPECT_TRUE(StartupServices::call(StartupServices::kPellorksSystem));
        world.step();
        EXPECT_TRUE(AnalyticsPlugin::calls().empty()) << "no session without an application id";
        EXPECT_FALSE(bk::Log::contains("sekrit")) << "the file's content stays out of the log";
        EXPECT_TRUE(PellorkPaymentMgr::Instance()->isInitialized()) << "payments still started";
        StartupServices::clear();
    }
}

TEST_F(Tracker, InTheEditorNothingStartsAndTheConfigurationIsNotRead) {
    // Attached although nothing should use it, so that a call reaching Java would show up in
    // utils->calls().
    utils->attach(PXCoreUtils::JAVA_CLASS);
    // Init is called directly, not through the start-up service that turns charge recording off,
    // so the report below gets as far as the warning.
    PellorksTrackerMgr::Instance()->Init();
    world.step();
    EXPECT_TRUE(AnalyticsPlugin::calls().empty());
    EXPECT_TRUE(utils->calls().empty());
    auto* tracker = PellorksTrackerMgr::Instance()->GetPlugin();
    tracker->OnRecordPurchaseSuccess("o-1", "p");
    EXPECT_TRUE(bk::Log::contains("PellorksTrackerTapDB::OnRecordPurchaseSuccess"))
        << "charge recording on: the editor only warns";
    EXPECT_TRUE(AnalyticsPlugin::calls().empty());
}

// Negative amounts give 0 and one beyond int32_t gives INT32_MAX; converting such a float without
// a limit would be undefined behaviour.
TEST(TrackerPrice, YuanAreReportedAsWholeFenTruncated) {
    struct Case {
        float yuan;
        int32_t fen;
    };
    for (Case c : {Case{3.0f, 300}, Case{0.999f, 99}, Case{68.0f, 6800}, Case{0.0f, 0},
                   Case{-2.0f, 0}, Case{1e30f, INT32_MAX}}) {
        EXPECT_EQ(PellorksTrackerTapDB::priceInFen(c.yuan), c.fen) << c.yuan;
    }
}

// Each wrapper must turn the Java failure into a plain value: an empty text for the file and
// Base64 queries, "unknown" for the device, version and name, false for the debug flag.
TEST(UtilityBridge, EveryQueryFallsBackToItsDefaultWhenTheJavaSideFails) {
    bk::testkit::TestWorld world;
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    auto java = bk::ScriptedJava::create();
    java->attach(PXCoreUtils::JAVA_CLASS);
    for (const char* m : {"readTextFileFromAssets", "getDeviceCRC", "getAppVersion", "getAppName",
                          "isDebugVersion", "encodeBase64", "decodeBase64", "showAlertDialog"}) {
        java->fails(m, "no activity");
    }
    EXPECT_EQ(PXCoreUtils::ReadTextFileFromAssets("TapdbConf.json"), "");
    EXPECT_EQ(PXCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_EQ(PXCoreUtils::GetAppVersion(), "unknown");
    EXPECT_EQ(PXCoreUtils::GetAppName(), "unknown");
    EXPECT_FALSE(PXCoreUtils::IsDebugVersion());
    EXPECT_EQ(PXCoreUtils::EncodeBase64("abc"), "");
    EXPECT_EQ(PXCoreUtils::DecodeBase64("YWJj"), "");
    EXPECT_NO_THROW(PXCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试"));
    // The alert did reach Java once; its failure was swallowed.
    EXPECT_EQ(java->count("showAlertDialog"), 1);

    java->fails("openShareDialog", "no share sheet");
    EXPECT_THROW(PXCoreUtils::SocialShare("t", "d", "l", "/x.png"), bk::JavaException)
        << "the share's error is the caller's";
}

TEST(UtilityBridge, TheShareTextAndTheEditorsAlert) {
    bk::testkit::TestWorld world;
    // A title is put in 【】 on a line of its own; an empty one drops the brackets and the line
    // break with it.
    EXPECT_EQ(PXCoreUtils::ShareText("", "message", "https://x.example"),
              "message https://x.example");
    EXPECT_EQ(PXCoreUtils::ShareText("Brightkeep", "message", "https://x.example"),
              "【Brightkeep】\nmessage https://x.example");
    // No platform is set here, so the alert goes to the log as [title]text.
    PXCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    EXPECT_TRUE(bk::Log::contains("[网络错误]暂时无法显示广告，请稍后重试"));
}

TEST(UtilityBridge, TheMd5DigestOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The row of digits is 80 bytes, more than one 64-byte block, so the state must carry over
    // from block to block.
    for (Case c :
         {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
          Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
          Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
               "57edf4a22be3c955ac49da2e2107b67a"},
          Case{"The quick brown fox jumps over the lazy dog",
               "9e107d9d372bb6826bd81d3542a419d6"}}) {
        EXPECT_EQ(PXCoreUtils::GetMD5Hash(c.text), c.digest) << c.text;
    }
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(PXCoreUtils::GetMD5Hash(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
}

TEST(Folders, CreateListAndDeleteByPattern) {
    bk::testkit::TestWorld world;
    const std::string root = bk::Files::dataDir() + "/shots";
    // The path comes back when the folder is made, parents included; a folder already there gives
    // nullopt. So shots/a/b must not exist beforehand.
    ASSERT_EQ(DirectoryUtils::SafeCreateDirectory(root + "/a/b"), root + "/a/b");
    EXPECT_EQ(DirectoryUtils::SafeCreateDirectory(root + "/a/b"), std::nullopt);
    for (const char* f : {"/x.png", "/y.txt", "/a/z.png", "/a/b/w.png"}) {
        std::ofstream(root + f) << "1";
    }
    std::vector<std::string> found;
    DirectoryUtils::GetDirectoryFiles(root, "*.png", found);
    EXPECT_EQ(found, (std::vector<std::string>{root + "/x.png"}));
    // Emptied so that the count below owes nothing to the first listing: x.png, a/z.png and
    // a/b/w.png make the 3.
    found.clear();
    DirectoryUtils::GetAllFiles(root, "*.png", found);
    EXPECT_EQ(found.size(), 3u);

    // This affects the top folder alone; a/z.png must last until DeleteAllFiles goes through the
    // subfolders.
    DirectoryUtils::DeleteDirectoryFiles(root, "*.png");
    EXPECT_FALSE(fs::exists(root + "/x.png"));
    EXPECT_TRUE(fs::exists(root + "/y.txt"));
    EXPECT_TRUE(fs::exists(root + "/a/z.png"));
    DirectoryUtils::DeleteAllFiles(root, "*.png");
    EXPECT_FALSE(fs::exists(root + "/a/b/w.png"));
    EXPECT_TRUE(fs::is_directory(root + "/a/b")) << "folders stay";
    EXPECT_THROW(DirectoryUtils::DeleteDirectoryFiles(root + "/missing", "*.png"),
                 fs::filesystem_error);
}

TEST(AppRate, OffThePhonesTheEditorFlagIsSetAndThePromptOnlyLogs) {
    bk::testkit::TestWorld world;
    PellorksAppRate::Init();
    EXPECT_TRUE(PellorksAppRate::isPCEditor);
    EXPECT_NO_THROW(PellorksAppRate::ShowRateApp());
    bk::Engine::reset();
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    // Init runs again after the switch to Android, and the flag must turn from true to false.
    PellorksAppRate::Init();
    EXPECT_FALSE(PellorksAppRate::isPCEditor);
    PellorksAppRate::ShowRateApp();
    EXPECT_TRUE(bk::Log::contains("Show RateApp"));
}

}  // namespace
}  // namespace pellorks

// The hit-points-full notification, the review prompt and the screenshot share.

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/platform/device_services.h"
#include "engine/platform/system_language.h"
#include "engine/testing/tap.h"
#include "game/foundation/dungeon_run_presence.h"
#include "game/services/glue/game_share_manager.h"
#include "game/services/glue/push_ctrl.h"
#include "game/services/glue/review_manager.h"
#include "game/services/pxcore_utils.h"
#include "game/services/service_settings.h"
#include "tests/game/services/glue_fixture.h"

namespace {

// The content folder the game ships, whose services.json holds the links.
std::string shippedContent() {
    // Without the variable the path becomes "./content", so the test then has to be run from the
    // source folder.
    const char* source = std::getenv("BK_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/content";
}

namespace fs = std::filesystem;

// Has no behaviour of its own: being a component that carries the interface is enough to count as
// a dungeon run in progress.
class FakeRun : public bk::ComponentT<FakeRun>, public IDungeonRunPresence {};

class Notice : public glue_testing::Hub {
  protected:
    // The hub comes first because it turns the notice option on and builds the status display. The
    // frame afterwards lets the new PushCtrl start before a test fetches it.
    void SetUp() override {
        Hub::SetUp();
        bk::GameObject::create("PushCtrl")->addComponent<PushCtrl>();
        world.step();
    }
    // The language override is global and outlives the fixture, so it is cleared to keep the last
    // language out of the next test.
    void TearDown() override { bk::setSystemLanguageOverride(std::nullopt); }
    // Sets the time until full and pauses directly. No frame runs between the two, so nothing can
    // recalculate the value before OnPause() reads it.
    void leave(int32_t secondsUntilFull) {
        PlayerStats::HEAL_COMPLETE_TIME = secondsUntilFull;
        PushCtrl::InstancePushCtrl()->OnPause(true);
    }
};

TEST_F(Notice, LeavingWhileHealingSchedulesOneNotificationInTheDevicesLanguage) {
    struct Case {
        bk::SystemLanguage language;
        const char* message;
    };
    // The English row expects the same text as Simplified Chinese, so a language without its own
    // message gets that one.
    for (Case c : {Case{bk::SystemLanguage::Japanese, "たいりょく が ぜんかいふく した!"},
                   Case{bk::SystemLanguage::ChineseTraditional, "體力完全恢復啦!"},
                   Case{bk::SystemLanguage::ChineseSimplified, "体力完全恢复啦!"},
                   Case{bk::SystemLanguage::English, "体力完全恢复啦!"}}) {
        bk::setSystemLanguageOverride(c.language);
        leave(100);
        ASSERT_EQ(bk::LocalNotifications::pending().size(), 1u);
        // This refers into the pending list, so it must be read before OnPause(false) empties that
        // list.
        const bk::LocalNotification& n = bk::LocalNotifications::pending().front();
        EXPECT_EQ(n.delaySeconds, 100);
        EXPECT_EQ(n.message, c.message);
        EXPECT_EQ(n.title, "Brightkeep");
        // Coming back cancels the notification, which also gives the next language an empty list;
        // otherwise the size could be 2.
        PushCtrl::InstancePushCtrl()->OnPause(false);
        EXPECT_TRUE(bk::LocalNotifications::pending().empty());
    }
}

TEST_F(Notice, TheApplicationsOwnPauseAndFocusScheduleAndCancel) {
    PlayerStats::HEAL_COMPLETE_TIME = 100;
    // Leaving the application sends both a focus and a pause message. Together they must still
    // leave one notification, not two.
    bk::Engine::postApplicationFocus(false);
    bk::Engine::postApplicationPause(true);
    world.step();
    ASSERT_EQ(bk::LocalNotifications::pending().size(), 1u);
    bk::Engine::postApplicationPause(false);
    world.step();
    EXPECT_EQ(bk::LocalNotifications::pending().size(), 1u) << "unpausing alone cancels nothing";
    bk::Engine::postApplicationFocus(true);
    world.step();
    EXPECT_TRUE(bk::LocalNotifications::pending().empty());
}

TEST_F(Notice, NothingIsScheduledFullDuringARunOrWithTheOptionOff) {
    // Zero seconds means that the hit points are already full, so there is nothing to announce.
    leave(0);
    EXPECT_TRUE(bk::LocalNotifications::pending().empty()) << "already full";

    bk::Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, 0);
    leave(100);
    EXPECT_TRUE(bk::LocalNotifications::pending().empty()) << "notification option off";

    bk::Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, 1);
    auto* run = bk::GameObject::create("DungeonCtrl");
    run->addComponent<FakeRun>();
    leave(100);
    EXPECT_TRUE(bk::LocalNotifications::pending().empty()) << "during a dungeon run";
    bk::destroy(run);
    // The run's object has to be gone before the next check, and this frame completes its removal.
    // The same leave(100) then schedules, so it was the run that had blocked it.
    world.step();
    leave(100);
    EXPECT_EQ(bk::LocalNotifications::pending().size(), 1u);
}

TEST_F(Notice, ASecondPushCtrlStepsAside) {
    PushCtrl* first = PushCtrl::InstancePushCtrl();
    // A plain pointer would dangle once the copy destroys its object. The reference turns false
    // instead, which the test can check.
    bk::Ref<bk::GameObject> second(bk::GameObject::create("PushCtrl"));
    second->addComponent<PushCtrl>();
    world.step();
    EXPECT_FALSE(second) << "the later copy removed itself";
    EXPECT_EQ(bk::Engine::findObjectsOfType<PushCtrl>().size(), 1u);
    EXPECT_EQ(PushCtrl::InstancePushCtrl(), first);
}

class Review : public glue_testing::Hub {
  protected:
    // Imitates a new visit to the mansion: it removes the earlier ReviewManager, hides the window
    // and adds a new manager, so the wait begins again from zero.
    void loadMansion() {
        bk::GameObject* old = bk::GameObject::find("ReviewManager");
        if (old != nullptr) {
            bk::destroy(old);
        }
        // The lookup finds the window only while it is shown, so a null result means there is
        // nothing to hide.
        if (bk::GameObject* w = bk::GameObject::find("Canvas/ReviewWindow")) {
            w->setActive(false);
        }
        bk::GameObject::create("ReviewManager")->addComponent<ReviewManager>();
        world.step();
    }
};

TEST_F(Review, TheWindowComesTwoSecondsAfterTheMansionAtRankThreeAndNeverAgain) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 2);
    world.advance(2.5);
    EXPECT_FALSE(shown("Canvas/ReviewWindow")) << "rank 2";

    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 3);
    loadMansion();
    // 1.9 seconds and then 0.2 more make 2.1, so the two checks lie on either side of the
    // two-second mark.
    world.advance(1.9);
    EXPECT_FALSE(shown("Canvas/ReviewWindow"));
    world.advance(0.2);
    EXPECT_TRUE(shown("Canvas/ReviewWindow"));
    EXPECT_EQ(onDisk(DataKey::DATAKEY_INT_REVIEW_COUNT), 1) << "flushed at once";

    loadMansion();
    world.advance(2.5);
    EXPECT_FALSE(shown("Canvas/ReviewWindow")) << "at most once per installation";
}

TEST_F(Review, TheButtonOpensTheStorePageOfThisPackage) {
    ASSERT_TRUE(pellorks::ServiceSettings::loadFrom(shippedContent()).empty());
    // The identifier comes from the settings, so they have to be loaded first. The expected store
    // address ends with this package name.
    bk::Application::setIdentifier(pellorks::ServiceSettings::current().package_name);
    // The rank is raised after the hub has been built with rank 1 and still counts, so the prompt
    // looks at the stored rank later than that.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 5);
    world.advance(2.5);
    ASSERT_TRUE(bk::testkit::tap(world, "Canvas/ReviewWindow/Panel/ReviewButton"));
    ASSERT_FALSE(bk::Application::openedUrls().empty());
    EXPECT_EQ(bk::Application::openedUrls().back(), "market://details?id=com.brightkeep.game");
    EXPECT_FALSE(shown("Canvas/ReviewWindow"));
}

class Share : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    // The path already ends with a separator: the tests append file names to it directly.
    std::string folder() const { return GameShareManager::GetImgPath(); }
};

TEST_F(Share, TwoClicksGiveOneCaptureInTheCleanedFolderAndOneShareASecondLater) {
    fs::create_directories(folder());
    std::ofstream(folder() + "old.png") << "old";
    std::ofstream(folder() + "notes.txt") << "keep";
    fs::create_directories(folder() + "nested");
    std::ofstream(folder() + "nested/deep.png") << "keep";

    ASSERT_TRUE(pellorks::ServiceSettings::loadFrom(shippedContent()).empty());
    auto* button = bk::GameObject::create("ShareButton")->addComponent<CaptureAndShareImage>();
    button->Shoot();
    // The second click comes before any frame has run, and it has to be swallowed: one capture
    // request is expected below.
    button->Shoot();
    EXPECT_FALSE(fs::exists(folder() + "old.png")) << "old captures cleared first";
    EXPECT_TRUE(fs::exists(folder() + "notes.txt"));
    EXPECT_TRUE(fs::exists(folder() + "nested/deep.png")) << "subfolders are left alone";

    world.step(2);
    ASSERT_EQ(bk::ScreenCapture::requests().size(), 1u);
    const std::string path = bk::ScreenCapture::requests().front();
    // rfind with position 0 matches only at the start, so this checks the folder and the name's
    // prefix and leaves out the time, which changes from run to run.
    EXPECT_EQ(path.rfind(folder() + "ScreenShot ", 0), 0u) << path;
    EXPECT_TRUE(bk::ShareSheet::requests().empty()) << "the share waits a second";
    // A click during the one-second wait is ignored as well. Both the share count and the capture
    // count are still 1 afterwards.
    button->Shoot();
    world.advance(1.1);
    ASSERT_EQ(bk::ShareSheet::requests().size(), 1u);
    EXPECT_EQ(bk::ShareSheet::requests().front().imagePath, path);
    EXPECT_EQ(bk::ShareSheet::requests().front().text, std::string("【Brightkeep】\n") +
                                                           GameShareManager::MESSAGE +
                                                           " https://brightkeep.example/share");
    EXPECT_EQ(bk::ScreenCapture::requests().size(), 1u);

    // The share has gone out, so this click starts a new round and brings the capture count to 2.
    button->Shoot();
    world.step(2);
    EXPECT_EQ(bk::ScreenCapture::requests().size(), 2u) << "free again after the share";
}

TEST_F(Share, TheCaptureIsNamedByTheLocalTimeOnA24HourClock) {
    // The fields count as std::tm does: years from 1900 and months from 0, so 11 is December and
    // the date reads 2026-12-17.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = 15;
    t.tm_min = 30;
    t.tm_sec = 45;
    EXPECT_EQ(GameShareManager::captureName(t), "ScreenShot 2026-12-17 15.30.45.png");
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5;
    // One-digit parts are padded to two, so 3, 4 and 5 become 03.04.05. In the afternoon case the
    // hour 15 stays 15.
    EXPECT_EQ(GameShareManager::captureName(t), "ScreenShot 2026-12-17 03.04.05.png");
}

TEST_F(Share, AShareTheJavaSideRefusesFreesTheButtonAgain) {
    // On Android the share goes through the Java class, where the scripted failure can reach it.
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    auto java = bk::ScriptedJava::create();
    java->attach(pellorks::PXCoreUtils::JAVA_CLASS);
    java->fails("openShareDialog", "no share sheet");
    GameShareManager* share = GameShareManager::Instance();
    share->Shoot();
    // Goes past the one-second wait, so the share has been tried and refused by the time of the
    // checks.
    world.advance(1.2);
    EXPECT_EQ(java->count("openShareDialog"), 1);
    // The flag has to drop after a failure too. If it stayed set, later clicks would be ignored as
    // repeats of a share that had already ended.
    EXPECT_FALSE(share->isShoot);
    EXPECT_TRUE(bk::Log::contains("no share sheet"));
}

}  // namespace

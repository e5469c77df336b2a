// A paid tip is never lost, an unasked one never given: the store's replies arriving late,
// twice, for another product or never, against the order held on disk. Each row plays one
// order of replies over the tip panel and a scripted Java store, then reads what reached the
// disk: the coins, the advert-removal flag and the open order.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/testing/tap.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/glue/game_iap_manager.h"
#include "game/services/glue/tip_orders.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_mgr.h"
#include "tests/game/services/glue_fixture.h"

namespace {

using pellorks::PellorkPaymentAndroidMgr;
// Replays store answers against the tip panel and compares what ends up in the preferences. Each
// row's play function taps tips, posts replies through the fixture and may close, destroy or pause
// things on the way; ReplyOrder then reads the coins, the advert flag and the open orders from
// disk. Open orders are held under TipOrders::kKey as product ids with commas between them, and a
// grant takes out the id it pays for. The two tests at the end follow one order from tap to grant,
// and a tip tapped during a restore.
constexpr const char* kStore = PellorkPaymentAndroidMgr::kObjectName;
constexpr const char* kTip0 = "brightkeep_donate_type_0";
constexpr const char* kTip1 = "brightkeep_donate_type_1";

class TipOrdersTest : public glue_testing::Hub {
  public:
    // The rows below play on the fixture.
    using Hub::text;
    using Hub::world;
    std::shared_ptr<bk::ScriptedJava> java = bk::ScriptedJava::create();
    GameIAPManager* iap = nullptr;

    // The platform, the bridge and TipOrders are in place before the hub and the panel are built,
    // so the panel opens on a store that can already answer.
    void SetUp() override {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        java->attach(PellorkPaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME);
        java->returns("GetNetworkAndIMEI", true);
        TipOrders::install();
        Hub::SetUp();
        iap = scenes::buildTipPanel()->getComponent<GameIAPManager>();
        world.step();
        iap->gameObject().sendMessage("OpenUI");
        world.step();
        ASSERT_TRUE(bk::Prefs::flush());  // the game so far is on disk
    }
    // unclaimedPurchase is static and outlives this test's world, so it is cleared to keep a
    // handler from reaching the next test.
    void TearDown() override { pellorks::PellorkPaymentMgr::unclaimedPurchase = nullptr; }

    void tapTip(int index) {
        ASSERT_TRUE(bk::testkit::tap(
            world, "IAPCanvas/Panel/DonatePanel/PurchaseButton-" + std::to_string(index)));
        // The front sends a purchase a little after the tap; this lets it go out before the test
        // goes on.
        world.advance(0.6);
    }
    void store(const std::string& method, const std::string& text) { reply(kStore, method, text); }
    static std::string message() { return text("IAPCanvas/MessagePanel/MessageBoxText"); }
    static std::string orderOnDisk() {
        // Drops the values held in memory, so that the string read next is the one that was
        // flushed.
        bk::Prefs::reset();
        return bk::Prefs::getString(TipOrders::kKey, "");
    }
};

// One scenario and the state it must leave on disk. The player starts with 100 coins and the first
// paid tip adds 2000, so a row ends at 2100 when a tip was granted and at 100 when none was.
struct Row {
    const char* name;  // the test's name
    std::function<void(TipOrdersTest&)> play;
    int coins;
    int adRemoved;  // px_ad_remove on disk, -1 when never written
    // The ids still open at the end, in the order they were tapped: tip 0 and then tip 1 give both
    // ids with a comma between.
    std::string order;
};

const Row kRows[] = {
    {"SuccessAfterThePanelClosed",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         ASSERT_TRUE(bk::testkit::tap(t.world, "IAPCanvas/Panel/CloseButton"));
         // A reply holds the product, a result code and the order id. In these rows 9000 is a
         // success and 6001 a refusal.
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     2100, 1, ""},
    {"SuccessAfterThePanelsSceneIsGone",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         // The manager and its canvas both go, so nothing of the panel is left to take the reply
         // and the grant has to come from elsewhere.
         bk::destroy(&t.iap->gameObject());
         bk::destroy(bk::GameObject::find("IAPCanvas"));
         t.world.step();
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     2100, 1, ""},
    {"RefusalThenSuccess",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",6001,order-1");
         // The refusal has already closed the order, so this success finds nothing to pay for.
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     100, -1, ""},
    {"FailureThenSuccess",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         // This callback names no product, yet it has to close the order that is waiting.
         t.store("OnPurchaseFailedCallback", "cancelled");
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     100, -1, ""},
    {"SuccessForAnotherProduct",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         // The reply names tip 1 while tip 0 is on order: neither is paid, and tip 0 stays open.
         t.store("OnProcessPurchaseCallback", std::string(kTip1) + ",9000,order-9");
         EXPECT_TRUE(PellorkPaymentAndroidMgr::Instance()->isPurchasing) << "still waiting";
     },
     100, -1, kTip0},
    {"TwoSuccesses",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
         bk::Prefs::setInt(GameIAPManager::IS_RESTORE_REC, 0);  // would pay again if granted
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     2100, 1, ""},
    {"NoAnswerThenResume",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         bk::Engine::postApplicationPause(true);
         t.world.advance(30.0);
         bk::Engine::postApplicationPause(false);
         // After a resume the store has kResumeGraceSeconds left to answer; one second past that
         // the purchase ends with the No Answer message.
         t.world.advance(PellorkPaymentAndroidMgr::kResumeGraceSeconds + 1.0);
         EXPECT_FALSE(PellorkPaymentAndroidMgr::Instance()->isPurchasing);
         EXPECT_EQ(TipOrdersTest::text("IAPCanvas/MessagePanel/MessageBoxText"),
                   "您暂时无法购买这件商品\n请稍后重试。\nNo Answer");
         ASSERT_TRUE(bk::testkit::tap(t.world, "IAPCanvas/MessagePanel/CloseMessageButton"));
         // Silence is no refusal, so tip 0 keeps its order and tip 1 is added behind it.
         t.tapTip(1);
         EXPECT_EQ(t.java->count("PurchaseItem"), 2) << "a later tip is sent again";
     },
     100, -1, std::string(kTip0) + "," + kTip1},
    {"NoAnswerInTimeThenLateSuccess",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         // Giving up the wait frees the front but leaves the order on disk, which is why the late
         // success still pays.
         t.world.advance(PellorkPaymentAndroidMgr::kNoAnswerSeconds + 1.0);
         EXPECT_FALSE(PellorkPaymentAndroidMgr::Instance()->isPurchasing);
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     2100, 1, ""},
    {"SecondTipWhileTheFirstIsWithTheStore",
     [](TipOrdersTest& t) {
         t.tapTip(0);
         ASSERT_TRUE(bk::testkit::tap(t.world, "IAPCanvas/Panel/CloseButton"));
         t.iap->gameObject().sendMessage("OpenUI");
         t.world.step();
         t.tapTip(1);  // not sent: the first is still with the store
         EXPECT_EQ(t.java->count("PurchaseItem"), 1);
         // Pays tip 0 alone. The order for tip 1 was written at its tap and stays, though its
         // purchase was never sent.
         t.store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
     },
     2100, 1, kTip1},
    {"SuccessNobodyOrdered",
     [](TipOrdersTest& t) {
         // No order is held for this product, so a success by itself brings neither coins nor
         // advert removal.
         t.store("OnProcessPurchaseCallback", std::string(kTip1) + ",9000,order-7");
     },
     100, -1, ""},
};

class ReplyOrder : public TipOrdersTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ReplyOrder, PaysExactlyWhatThePlayerPaidFor) {
    const Row& row = GetParam();
    row.play(*this);
    // An ASSERT inside a row's lambda leaves only that lambda, so a fatal failure has to be looked
    // for here before the disk is read.
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(onDisk(DataKey::DATAKEY_INT_PLAYER_COIN), row.coins);
    EXPECT_EQ(onDisk("px_ad_remove"), row.adRemoved);
    EXPECT_EQ(orderOnDisk(), row.order);
}

INSTANTIATE_TEST_SUITE_P(Tips, ReplyOrder, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             // gtest needs these names to be unique and free of spaces and
                             // punctuation, so each Row::name is a single word.
                             return std::string(param.param.name);
                         });

TEST_F(TipOrdersTest, TheOrderIsOnDiskBeforeThePurchaseGoesOutAndGoneWithTheGrant) {
    tapTip(0);
    EXPECT_EQ(java->count("PurchaseItem"), 1);
    // No reply has come yet: a game stopped at this point would still find the order at its next
    // start.
    EXPECT_EQ(orderOnDisk(), kTip0);
    store("OnProcessPurchaseCallback", std::string(kTip0) + ",9000,order-1");
    EXPECT_EQ(orderOnDisk(), "");
    EXPECT_EQ(message(), "应用内购成功，感谢您的支持");
}

TEST_F(TipOrdersTest,
       ATipTappedWhileARestoreRunsSaysItIsBeingPaidForAndARestoreWithoutNetworkStaysBusy) {
    bk::Application::setInternetReachability(bk::NetworkReachability::NotReachable);
    ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/Panel/RestoreButton"));
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在恢复……");
    world.advance(5.0);
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在恢复……") << "until closed";
    // The busy panel covers the tips; their handler still hears a click that gets through.
    bk::GameObject::find("IAPCanvas/Panel/DonatePanel/PurchaseButton-2")
        ->getComponent<bk::Button>()
        ->onClick.invoke();
    world.advance(0.6);
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在支付……");
    EXPECT_EQ(java->count("PurchaseItem"), 0) << "the restore is still open";
    // Closing ends the busy state that the unanswered restore had kept, so tip 2 can go out once
    // the network is back.
    ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/Panel/CloseButton"));
    iap->gameObject().sendMessage("OpenUI");
    world.step();
    bk::Application::setInternetReachability(bk::NetworkReachability::ReachableViaLocalAreaNetwork);
    tapTip(2);
    EXPECT_EQ(java->count("PurchaseItem"), 1);
}

}  // namespace

// The tip panel over a scripted Java payment bridge: the first tip's coins, advert removal,
// restores, failures, the busy panel and the prices the store answers.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/testing/tap.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/glue/game_iap_manager.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_mgr.h"
#include "tests/game/services/glue_fixture.h"

namespace {

using pellorks::PellorkPaymentAndroidMgr;
// Drives the tip panel with taps and scripted store replies, and checks what the player sees, what
// the bridge was asked and what was saved. A tap makes the panel busy and sends a purchase or a
// restore; the reply posted to the store object ends the busy state, shows a message and, for a
// known tip that was paid, removes the adverts and gives the coins if they were not given before.
// Closing the panel also ends the busy state, without any reply.
constexpr const char* kStore = PellorkPaymentAndroidMgr::kObjectName;

class TipPanel : public glue_testing::Hub {
  protected:
    std::shared_ptr<bk::ScriptedJava> java = bk::ScriptedJava::create();
    GameIAPManager* iap = nullptr;

    // Each test starts with the panel open on an Android store whose network check answers true; a
    // test that needs another answer changes it itself.
    void SetUp() override {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        java->attach(PellorkPaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME);
        java->returns("GetNetworkAndIMEI", true);
        Hub::SetUp();
        iap = scenes::buildTipPanel()->getComponent<GameIAPManager>();
        world.step();
        open();
    }
    void open() {
        iap->gameObject().sendMessage("OpenUI");
        world.step();
    }
    // Taps a tip and lets the front send it.
    void tapTip(int index) {
        ASSERT_TRUE(bk::testkit::tap(
            world, "IAPCanvas/Panel/DonatePanel/PurchaseButton-" + std::to_string(index)));
        world.advance(0.6);
    }
    void closeMessage() {
        ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/MessagePanel/CloseMessageButton"));
    }
    void restore() { ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/Panel/RestoreButton")); }
    static std::string message() { return text("IAPCanvas/MessagePanel/MessageBoxText"); }
    static std::string tipLabel(int index) {
        return text("IAPCanvas/Panel/DonatePanel/PurchaseButton-" + std::to_string(index) +
                    "/Text");
    }
};

TEST_F(TipPanel, TheFirstTipGivesTwoThousandCoinsOnceAndEveryTipRemovesTheAdverts) {
    EXPECT_EQ(tipLabel(0), "打赏￥3");
    EXPECT_EQ(tipLabel(5), "打赏￥68");
    tapTip(1);
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在支付……");
    // The purchase travels as one text with commas between its parts, beginning with the id, the
    // title and the description, so the whole of it is matched.
    EXPECT_NE(
        java->described().back().find(
            "PurchaseItem(\"brightkeep_donate_type_1,打赏6元,打赏后可以去除游戏中的广告,false,\")"),
        std::string::npos);
    reply(kStore, "OnProcessPurchaseCallback", "brightkeep_donate_type_1,9000,order-1");
    // The 100 coins of the start plus the 2000 of a first tip.
    EXPECT_EQ(coins(), "2100");
    EXPECT_EQ(message(), "应用内购成功，感谢您的支持");
    EXPECT_FALSE(shown("IAPCanvas/Panel/ProgressPanel"));
    EXPECT_TRUE(shown("IAPCanvas/Panel/PurchasedPanel"));
    EXPECT_FALSE(shown("IAPCanvas/Panel/DonatePanel"));
    // The deal is on disk whole: coins, the bonus flag and the removal in one flush.
    EXPECT_EQ(onDisk(DataKey::DATAKEY_INT_PLAYER_COIN), 2100);
    // Marks the coins as given: the second tip below finds it at 1 and leaves the total at 2100.
    EXPECT_EQ(onDisk("IS_RESTORE_REC"), 1);
    EXPECT_EQ(onDisk("px_ad_remove"), 1);

    // A second tip (the panel reopened after a removal in another window) gives no coins.
    bk::Prefs::setInt("px_ad_remove", 0);
    closeMessage();
    open();
    tapTip(2);
    reply(kStore, "OnProcessPurchaseCallback", "brightkeep_donate_type_2,9000,order-2");
    EXPECT_EQ(coins(), "2100");
    EXPECT_TRUE(GameAdManager::Instance()->IsAdRemoved());
}

TEST_F(TipPanel, ARestoreWithTwoKnownTipsRunsTheSuccessOnce) {
    restore();
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在恢复……");
    // Two known tips come back with a foreign product between them, yet the coins go up once, from
    // 100 to 2100.
    reply(kStore, "OnRestoreCallback",
          R"({"brightkeep_donate_type_4":"true","other_game_item":"true",)"
          R"("brightkeep_donate_type_0":"true"})");
    EXPECT_EQ(coins(), "2100");
    EXPECT_EQ(message(), "应用内购已恢复") << "the restored message replaces the success";
    EXPECT_FALSE(shown("IAPCanvas/Panel/ProgressPanel"));
    EXPECT_TRUE(GameAdManager::Instance()->IsAdRemoved());

    // A later restore removes the adverts again but pays nothing more.
    closeMessage();
    restore();
    reply(kStore, "OnRestoreCallback", R"({"brightkeep_donate_type_0":"true"})");
    EXPECT_EQ(coins(), "2100");
}

TEST_F(TipPanel, ARestoreWithoutAKnownTipLeavesTheAdvertsAndWithoutNetworkStaysBusyUntilClosed) {
    restore();
    // Being listed is not enough: the value is a text, and "false" has to count as not owned.
    reply(kStore, "OnRestoreCallback", R"({"brightkeep_donate_type_3":"false"})");
    EXPECT_EQ(message(), "应用内购已恢复");
    EXPECT_FALSE(GameAdManager::Instance()->IsAdRemoved());
    EXPECT_EQ(coins(), "100");

    closeMessage();
    bk::Application::setInternetReachability(bk::NetworkReachability::NotReachable);
    restore();
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在恢复……") << "no answer will come";
    EXPECT_TRUE(iap->_showingIap);
    // With no answer on its way, closing is the player's way out of the busy state.
    ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/Panel/CloseButton")) << "free while busy";
    EXPECT_FALSE(iap->_showingIap);
    open();
    // The reachability set above holds back a restore, but the purchase still goes out: it depends
    // on the bridge's GetNetworkAndIMEI, which still answers true.
    tapTip(0);
    EXPECT_EQ(java->count("PurchaseItem"), 1) << "a tip can still be asked for";
}

TEST_F(TipPanel, AFailureShowsTheStoresTextAndAClickWhileBusyStartsNothing) {
    tapTip(0);
    tapTip(3);
    EXPECT_EQ(java->count("PurchaseItem"), 1);
    // The tap on the button succeeds, but the handler has to drop it while the purchase is open.
    restore();
    EXPECT_EQ(text("IAPCanvas/Panel/ProgressPanel/Text"), "正在支付……") << "still the purchase";
    EXPECT_EQ(java->count("RestorePurchase"), 0);

    reply(kStore, "OnProcessPurchaseCallback", "brightkeep_donate_type_0,6001,order-3");
    // The store's reply is added to the message as it came, with the product, the code and the
    // order id.
    EXPECT_EQ(message(),
              "您暂时无法购买这件商品\n请稍后重试。\nbrightkeep_donate_type_0,6001,order-3");
    EXPECT_FALSE(shown("IAPCanvas/Panel/ProgressPanel"));
    EXPECT_EQ(coins(), "100");
    EXPECT_FALSE(GameAdManager::Instance()->IsAdRemoved());
    // A value of -1 means the key was never written, so after a refusal the coins are still there
    // for a later tip.
    EXPECT_EQ(onDisk("IS_RESTORE_REC"), -1);

    closeMessage();
    // With no network reported by the bridge the failure comes without any reply being posted.
    java->returns("GetNetworkAndIMEI", false);
    tapTip(0);
    EXPECT_EQ(message(), "您暂时无法购买这件商品\n请稍后重试。\nNetwork Error");
    EXPECT_FALSE(iap->_showingIap);
}

TEST_F(TipPanel, PricesAnsweredByTheStoreShowFromTheNextOpening) {
    // The prices were asked for once, during SetUp.
    EXPECT_EQ(java->count("GetPriceTable"), 1);
    reply(kStore, "OnPriceGetCallback",
          R"({"brightkeep_donate_type_0":"3.00","brightkeep_donate_type_5":"68元"})");
    EXPECT_EQ(tipLabel(0), "打赏￥3") << "not before the panel is rebuilt";
    open();
    // A further frame gives the old buttons time to go before the children are counted: six tips,
    // not twelve.
    world.step();
    // The store's text is put in unchanged, so 3.00 keeps its decimals and 68元 its unit. Tip 1 is
    // not in the reply and keeps its built-in price.
    EXPECT_EQ(tipLabel(0), "打赏￥3.00");
    EXPECT_EQ(tipLabel(1), "打赏￥6");
    EXPECT_EQ(tipLabel(5), "打赏￥68元");
    EXPECT_EQ(bk::GameObject::find("IAPCanvas/Panel/DonatePanel")->transform().childCount(), 6)
        << "the old buttons went with the rebuild";
}

TEST_F(TipPanel, WithAdvertsRemovedTheThanksShowInPlaceOfTheTipsAndClosingEndsTheBusyState) {
    tapTip(0);
    ASSERT_TRUE(bk::testkit::tap(world, "IAPCanvas/Panel/CloseButton")) << "free while busy";
    EXPECT_FALSE(shown("IAPCanvas"));
    EXPECT_FALSE(iap->_showingIap);
    // Set directly rather than by a paid tip, so what shows at the next opening depends on the
    // flag alone.
    GameAdManager::Instance()->SetAdRemove(true);
    open();
    EXPECT_FALSE(shown("IAPCanvas/Panel/ProgressPanel"));
    EXPECT_TRUE(shown("IAPCanvas/Panel/PurchasedPanel"));
    EXPECT_FALSE(shown("IAPCanvas/Panel/DonatePanel"));
}

}  // namespace

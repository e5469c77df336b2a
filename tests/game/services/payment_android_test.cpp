// Purchases, restores and prices over the scripted Java payment bridge: the order sent, the
// answers read, the callbacks told, the records on the bus.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "game/services/payments/store_replies.h"
#include "tests/game/services/store_fixture.h"

namespace pellorks {
namespace {

using namespace testing_store;
using Heard = std::vector<std::string>;

// Plays both ends of a store conversation: a test buys through `android`, which sends at once, or
// through `front`, which waits 0.5 s after the click, then uses `reply` to deliver Java's answer
// by callback name and text. What the buyer was told gathers in `answers.heard` as an outcome, a
// colon and the text; what was sent is counted in `java`. `PriceDict` and `unclaimedPurchase` are
// static members of the payment manager, so tests that depend on them set them first.
class AndroidPurchase : public AndroidStore {};

TEST_F(AndroidPurchase, ASuccessAnswerTellsTheCallbackOfTheProductsKindWithTheWholeText) {
    android->BuyConsumable(answers.options(kTip));
    // The order is one string argument with its fields joined by commas: id, title, description,
    // the consumable flag and an empty last field. The flag follows the product, not the method
    // called: BuyConsumable sends "false" for the tip, and its success is then heard as
    // "nonconsumable".
    EXPECT_EQ(java->described().back(),
              std::string("<") + kBridge + "#" + std::to_string(java->calls().back().target.id()) +
                  ">.PurchaseItem(\"" + kTip + ",打赏6元,打赏后可以去除游戏中的广告,false,\")");
    EXPECT_TRUE(android->isPurchasing);

    // A success has three fields: the product id, the code 9000 and the order id. The callback
    // gets the text unsplit, so the order id stays available to it.
    const std::string ok = std::string(kTip) + ",9000,order-1";
    reply("OnProcessPurchaseCallback", ok);
    EXPECT_EQ(answers.heard, (Heard{"nonconsumable:" + ok}));
    EXPECT_FALSE(android->isPurchasing);

    // The callbacks went with the success: a repeated answer tells nobody.
    reply("OnProcessPurchaseCallback", ok);
    EXPECT_EQ(answers.heard.size(), 1u);

    // A consumable's order carries "true", made from the id alone.
    android->BuyConsumable(answers.options(kPotion));
    EXPECT_NE(java->described().back().find(
                  "PurchaseItem(\"potion_pack,potion_pack,potion_pack,true,\")"),
              std::string::npos);
    reply("OnProcessPurchaseCallback", "potion_pack,9000,order-2");
    EXPECT_EQ(answers.heard.back(), "consumable:potion_pack,9000,order-2");
}

TEST_F(AndroidPurchase, TheSuccessRecordGoesOnTheBusOnlyForAPricedProduct) {
    std::vector<EventParams> records;
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS,
        OnEvent([&](int32_t, const EventParams& p) { records.push_back(p); }),
        LayerEnum::PELLORKS_INTERNAL);
    // A broken listener of the records costs the player nothing.
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS,
        OnEvent([](int32_t, const EventParams&) { throw std::runtime_error("tracker broke"); }),
        LayerEnum::PELLORKS_INTERNAL);
    // The same tip is bought in both rounds and only its entry in the price table differs: no
    // entry gives no record, "6" gives one. The buyer is told of the success in both, so a missing
    // price costs the record and not the purchase.
    for (bool priced : {false, true}) {
        records.clear();
        PellorkPaymentMgr::PriceDict = StringTable();
        if (priced) {
            PellorkPaymentMgr::PriceDict.set(kTip, "6");
        }
        android->BuyConsumable(answers.options(kTip));
        reply("OnProcessPurchaseCallback", std::string(kTip) + ",9000,order-7");
        ASSERT_EQ(records.size(), priced ? 1u : 0u);
        EXPECT_EQ(answers.heard.back(), "nonconsumable:" + std::string(kTip) + ",9000,order-7");
        if (priced) {
            // The record puts the order id first and the product second, the reverse of their
            // order in the answer.
            EXPECT_EQ(std::get<std::string>(records[0][0]), "order-7");
            EXPECT_EQ(std::get<std::string>(records[0][1]), kTip);
        }
    }
}

TEST_F(AndroidPurchase, AnythingButASuccessOfTheProductSentEndsThePurchaseWithTheWholeText) {
    const std::string tip = kTip;
    std::vector<std::string> handedOver;
    // The hook receives answers that match no open purchase. It writes to a local vector by
    // reference, so it has to be taken down before the test returns.
    PellorkPaymentMgr::unclaimedPurchase = [&](const std::string& id, bool success,
                                               const std::string& text) {
        handedOver.push_back(id + (success ? " paid: " : " refused: ") + text);
    };
    const std::string answersThatFail[] = {
        tip + ",6001,order-1",   // cancelled
        tip + ",9000",           // short: no order id
        tip + "9000order",       // no comma at all
        tip + ",9000 ,order-1",  // not exactly the success code
    };
    // None of these texts may reach the hook, though the third has no separate product field to
    // match. An answer that cannot be read as a success is charged to the open purchase; otherwise
    // the buyer would be left waiting.
    for (const std::string& text : answersThatFail) {
        answers.heard.clear();
        android->BuyConsumable(answers.options(kTip));
        reply("OnProcessPurchaseCallback", text);
        EXPECT_EQ(answers.heard, (Heard{"fail:" + text})) << text;
        EXPECT_FALSE(android->isPurchasing) << text;
    }
    // The refusal ended the purchase: a success after it is not this purchase's answer, and
    // goes to whoever holds the orders.
    answers.heard.clear();
    reply("OnProcessPurchaseCallback", tip + ",9000,order-9");
    EXPECT_TRUE(answers.heard.empty());
    // Exactly one entry also shows that the four refusals above were not handed over.
    EXPECT_EQ(handedOver, (std::vector<std::string>{tip + " paid: " + tip + ",9000,order-9"}));

    // A result for another product than the one sent is not its answer either: the purchase
    // waits on for its own.
    handedOver.clear();
    android->BuyConsumable(answers.options(kTip));
    reply("OnProcessPurchaseCallback", "unknown_product,9000,order-1");
    // Empty fields still count, so this splits into three with the code 9000 in the middle. It is
    // therefore a success for a product with an empty id, goes to the hook like the line before
    // it, and leaves the tip's purchase open.
    reply("OnProcessPurchaseCallback", ",9000,");
    EXPECT_TRUE(answers.heard.empty());
    EXPECT_TRUE(android->isPurchasing);
    EXPECT_EQ(handedOver.size(), 2u);
    reply("OnProcessPurchaseCallback", tip + ",9000,order-2");
    EXPECT_EQ(answers.heard, (Heard{"nonconsumable:" + tip + ",9000,order-2"}));
    PellorkPaymentMgr::unclaimedPurchase = nullptr;

    answers.heard.clear();
    android->BuyConsumable(answers.options(kTip));
    // This callback carries no product id, so its text ends whichever purchase is open.
    reply("OnPurchaseFailedCallback", "user left");
    EXPECT_EQ(answers.heard, (Heard{"fail:user left"}));
    EXPECT_FALSE(android->isPurchasing);
}

TEST_F(AndroidPurchase, AJavaErrorEndsThePurchaseWithAFailureAndTheNextOneGoesOut) {
    // The order depends on three Java calls, and an exception from any of them must end the same
    // way: the buyer hears a fixed text, while the Java message goes to the log.
    for (const char* failing : {"GetNetworkAndIMEI", "PurchaseItem", "GetInstance"}) {
        answers.heard.clear();
        java->queueFailure(failing, "java.lang.IllegalStateException");
        android->BuyConsumable(answers.options(kTip));
        EXPECT_EQ(answers.heard, (Heard{"fail:Purchase Error"})) << failing;
        EXPECT_FALSE(android->isPurchasing) << failing;
        EXPECT_TRUE(bk::Log::contains("java.lang.IllegalStateException")) << failing;

        // A queued failure is used up by one call, so the retry succeeds. Clearing the calls first
        // makes the count cover the retry alone.
        java->clearCalls();
        android->BuyConsumable(answers.options(kTip));
        EXPECT_EQ(java->count("PurchaseItem"), 1) << "after " << failing;
        // Closes the retry. A purchase left open would stop the next round's order from being
        // sent, and that round would test nothing.
        reply("OnPurchaseFailedCallback", "closed");
    }
}

TEST_F(AndroidPurchase, NoNetworkOrAnUnknownProductAlertsAndFailsBeforeAnythingIsSent) {
    struct Case {
        bool online;
        const char* product;
        const char* alert;
        const char* fail;
    };
    // Each case breaks one condition: the first asks for a product that is sold but has no
    // network, the second has a network but an unknown product. The alert and the failure text can
    // thus be traced to one cause.
    const Case cases[] = {
        {false, kTip, "当前网络不可用。\n请确认已开启网络或已获取网络权限", "fail:Network Error"},
        {true, "no_such_tip", "暂时无法购买指定的商品", "fail:Item not avaliable."},
    };
    for (const Case& c : cases) {
        answers.heard.clear();
        java->clearCalls();
        java->returns("GetNetworkAndIMEI", c.online);
        android->BuyConsumable(answers.options(c.product));
        EXPECT_EQ(answers.heard, (Heard{c.fail}));
        EXPECT_EQ(java->count("PurchaseItem"), 0);
        ASSERT_EQ(java->count("ShowAlartDialog"), 1);
        // Other bridge calls, such as the network check, are recorded too, so the dialog is found
        // by name. Its arguments are the title and then the message.
        for (const auto& call : java->calls()) {
            if (call.member == "ShowAlartDialog") {
                EXPECT_EQ(std::get<std::string>(call.args[0]), "错误");
                EXPECT_EQ(std::get<std::string>(call.args[1]), c.alert);
            }
        }
        EXPECT_FALSE(android->isPurchasing);
    }
}

TEST_F(AndroidPurchase, ASecondRequestWithinTheWaitSendsNothingButHearsTheFirstOnesAnswer) {
    Answers first;
    Answers second;
    front->BuyProduct(first.options(kTip));
    // The first order is due at 0.5 s and the second, clicked at 0.2 s, at 0.7 s. The clock then
    // reads 0.55 s, when the first has gone out, and 0.85 s, when the second has come due and been
    // dropped.
    world.advance(0.2);
    EXPECT_EQ(java->count("PurchaseItem"), 0) << "sent 0.5 s after the click";
    front->BuyProduct(second.options(kTip));
    world.advance(0.35);
    EXPECT_EQ(java->count("PurchaseItem"), 1);
    world.advance(0.3);
    EXPECT_EQ(java->count("PurchaseItem"), 1) << "the second found a purchase open";

    reply("OnProcessPurchaseCallback", std::string(kTip) + ",9000,order-1");
    // The later request's callbacks replaced the earlier ones, so a single answer is told once, to
    // the latest buyer.
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard, (Heard{"nonconsumable:" + std::string(kTip) + ",9000,order-1"}));
}

TEST_F(AndroidPurchase, ALateAnswerAfterTheWindowHasGoneTellsNobody) {
    auto* window = bk::GameObject::create("TipWindow");
    android->BuyConsumable(answers.options(kTip, window));
    bk::destroy(window);
    world.step();
    // The success must still close the purchase although its listener is gone; a flag left set
    // would block later purchases. The failure after it finds nothing open.
    reply("OnProcessPurchaseCallback", std::string(kTip) + ",9000,order-1");
    reply("OnPurchaseFailedCallback", "late");
    EXPECT_TRUE(answers.heard.empty());
    EXPECT_FALSE(android->isPurchasing);
}

TEST_F(AndroidPurchase, OffAndroidNothingIsGrantedWithoutAStoresAnswer) {
    for (const auto platform :
         {bk::RuntimePlatform::IPhonePlayer, bk::RuntimePlatform::LinuxEditor}) {
        answers.heard.clear();
        bk::Application::setPlatform(platform);
        android->BuyConsumable(answers.options(kTip));
        // A product that is sold and one that is not get the same refusal here, so the platform
        // alone decides it, before the bridge is touched.
        android->BuyConsumable(answers.options("no_such_tip"));
        EXPECT_EQ(answers.heard, (Heard{"fail:Item not avaliable.", "fail:Item not avaliable."}));
        EXPECT_TRUE(java->calls().empty());
        EXPECT_FALSE(android->isPurchasing);
    }
}

TEST_F(AndroidPurchase, APurchaseNeverAnsweredEndsAfterTheTimeLimitOrSoonAfterTheGameResumes) {
    android->BuyConsumable(answers.options(kTip));
    // Stops 5 s short of the limit, then moves 6 s on, which is 1 s past it.
    world.advance(PellorkPaymentAndroidMgr::kNoAnswerSeconds - 5.0);
    EXPECT_TRUE(android->isPurchasing);
    world.advance(6.0);
    EXPECT_EQ(answers.heard, (Heard{"fail:No Answer"}));
    EXPECT_FALSE(android->isPurchasing);

    // The store's screen sent the game to the background; back, the answer gets a grace.
    answers.heard.clear();
    android->BuyConsumable(answers.options(kTip));
    // The calls were not cleared, so 2 is the timed-out order plus this one.
    EXPECT_EQ(java->count("PurchaseItem"), 2) << "the next purchase goes out";
    bk::Engine::postApplicationPause(true);
    world.advance(1.0);
    bk::Engine::postApplicationPause(false);
    // Counted from the resume, this stops 1 s short of the grace and the next advance ends 1 s
    // beyond it.
    world.advance(PellorkPaymentAndroidMgr::kResumeGraceSeconds - 1.0);
    EXPECT_TRUE(answers.heard.empty());
    world.advance(2.0);
    EXPECT_EQ(answers.heard, (Heard{"fail:No Answer"}));
}

TEST_F(AndroidPurchase, OnlyTheFiveAnswersAreReachableFromTheJavaSide) {
    android->BuyConsumable(answers.options(kTip));
    for (const char* method : {"BuyConsumable", "Init", "ShowSystemAlert", "awake", ""}) {
        reply(method, std::string(kTip) + ",9000,order-1");
    }
    EXPECT_TRUE(answers.heard.empty());
    EXPECT_TRUE(android->isPurchasing);
    // The 5 here counts the rejected names in the loop, not the permitted answers; the two numbers
    // merely agree. Adding a name to the loop changes this one.
    EXPECT_EQ(bk::Log::countContaining("has no reply handler"), 5);
}

// ---- restore ----

class AndroidRestore : public AndroidStore {
  protected:
    // One entry per call of the callback. An empty inner list means "told that nothing is owned",
    // while an empty outer list means "never told".
    std::vector<std::vector<std::string>> restored;
    RestoreCallback callback() {
        return RestoreCallback(
            [this](const std::vector<std::string>& ids) { restored.push_back(ids); });
    }
};

TEST_F(AndroidRestore, OwnedProductsComeInTheAnswersOrderAndTheInventoryIsSaved) {
    EXPECT_TRUE(front->RestorePurchases(callback()));
    EXPECT_EQ(java->count("RestorePurchase"), 1);
    reply("OnRestoreCallback",
          "{\"brightkeep_donate_type_4\":\"true\",\"brightkeep_donate_type_2\":\"false\","
          "\"brightkeep_donate_type_1\":\"true\",\"brightkeep_donate_type_0\":true}");
    ASSERT_EQ(restored.size(), 1u);
    // A boolean true is not the text "true": that answer is not a table of texts at all.
    EXPECT_TRUE(restored[0].empty());

    // A leading byte order mark is accepted. Products marked "false" are dropped, and the rest
    // keep the order of the text, 4 before 1, without sorting.
    reply(
        "OnRestoreCallback",
        "\xEF\xBB\xBF{\"brightkeep_donate_type_4\":\"true\",\"brightkeep_donate_type_2\":\"false\","
        "\"brightkeep_donate_type_1\":\"true\"}");
    ASSERT_EQ(restored.size(), 2u) << "the callback stays for later answers";
    EXPECT_EQ(restored[1],
              (std::vector<std::string>{"brightkeep_donate_type_4", "brightkeep_donate_type_1"}));
    // One save per answer, including the first, which could not be read.
    EXPECT_EQ(java->count("SaveInventory"), 2);
}

TEST_F(AndroidRestore, AnUnreadableAnswerOwnsNothing) {
    front->RestorePurchases(callback());
    // Some of these are valid JSON of the wrong shape, others are broken. "}{" has both braces but
    // in the wrong order, and the array has an object inside it. The caller is answered each time,
    // so it is not left waiting.
    for (const char* text : {"", "true", "{broken", "[{\"a\":\"true\"}]", "{\"a\":\"true\"", "}{",
                             "{\"a\":[\"true\"]}"}) {
        restored.clear();
        reply("OnRestoreCallback", text);
        ASSERT_EQ(restored.size(), 1u) << text;
        EXPECT_TRUE(restored[0].empty()) << text;
    }
}

TEST_F(AndroidRestore, WithoutANetworkOrABridgeNoAnswerWillComeAndTheCallerIsToldSo) {
    bk::Application::setInternetReachability(bk::NetworkReachability::NotReachable);
    EXPECT_FALSE(front->RestorePurchases(callback()));
    EXPECT_EQ(java->count("RestorePurchase"), 0);
    reply("OnRestoreCallback", "{\"brightkeep_donate_type_1\":\"true\"}");
    EXPECT_TRUE(restored.empty()) << "the stored callback was cleared";
    EXPECT_TRUE(bk::Log::contains("OnRestoreCallback delegate is null"));

    // The network is back, so the second refusal can only come from the bridge's exception. That
    // exception must not escape: it turns into false, and the stored callback is dropped as
    // before.
    bk::Application::setInternetReachability(bk::NetworkReachability::ReachableViaLocalAreaNetwork);
    java->queueFailure("RestorePurchase", "bridge gone");
    EXPECT_FALSE(front->RestorePurchases(callback()));
    reply("OnRestoreCallback", "{\"brightkeep_donate_type_1\":\"true\"}");
    EXPECT_TRUE(restored.empty());
}

// ---- prices and records ----

class AndroidPrices : public AndroidStore {
  protected:
    std::vector<std::string> priceAnswers;
    // The base fixture goes first because `front` and the bridge come from it. Tests then start
    // with one known price and one request already sent, which is why they can count or answer it
    // without asking.
    void SetUp() override {
        AndroidStore::SetUp();
        PellorkPaymentMgr::PriceDict.set(kTip, "6");
        front->GetPriceTable(
            PriceCallback([this](const std::string& t) { priceAnswers.push_back(t); }));
    }
};

TEST_F(AndroidPrices, ATableOfTextsReplacesThePricesWhole) {
    EXPECT_EQ(java->count("GetPriceTable"), 1);
    reply("OnPriceGetCallback", "{\"brightkeep_donate_type_0\":\"3.00\"}");
    EXPECT_EQ(front->GetLocalPrice("brightkeep_donate_type_0"), "3.00");
    // The new table is not merged with the old one, so the tip loses its "6", and a product
    // without a price reads as "0".
    EXPECT_EQ(front->GetLocalPrice(kTip), "0") << "replaced whole";
    EXPECT_EQ(priceAnswers, (std::vector<std::string>{"{\"brightkeep_donate_type_0\":\"3.00\"}"}));
}

TEST_F(AndroidPrices, AnAnswerThatIsNotATableOfTextsKeepsThePricesAndStillAnswersTheCaller) {
    // One value that is not a text, as in {"a":1}, rejects the whole table; nothing is taken over
    // in part.
    const char* texts[] = {"6 yuan",     "[{\"a\":\"1\"}]", "{\"a\":1}",
                           "{not json}", "{\"a\":\"1\"",    "{\"a\":null}"};
    for (const char* text : texts) {
        priceAnswers.clear();
        reply("OnPriceGetCallback", text);
        EXPECT_EQ(front->GetLocalPrice(kTip), "6") << text;
        EXPECT_EQ(priceAnswers, (std::vector<std::string>{text})) << "raw text to the caller";
    }
    EXPECT_GE(bk::Log::countContaining("OnPriceGetCallback"), 6);
}

TEST_F(AndroidPrices, APriceRequestTheBridgeRefusesKeepsTheLocalPrices) {
    java->queueFailure("GetPriceTable", "bridge gone");
    priceAnswers.clear();
    EXPECT_NO_THROW(front->GetPriceTable(
        PriceCallback([this](const std::string& t) { priceAnswers.push_back(t); })));
    EXPECT_EQ(front->GetLocalPrice(kTip), "6");
    // A refused request does not call back, so a caller has to rely on the local price.
    EXPECT_TRUE(priceAnswers.empty());
}

TEST_F(AndroidStore, AnOrderPlacedBecomesARequestRecordWithItsPriceReadSafely) {
    std::vector<EventParams> records;
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::RECORD_PURCHASE_REQUEST,
        OnEvent([&](int32_t, const EventParams& p) { records.push_back(p); }),
        LayerEnum::PELLORKS_INTERNAL);
    struct Case {
        const char* text;
        bool recorded;
        float price;
    };
    // A record needs at least four fields. Order-5 has three and is dropped; order-2 has five and
    // the extra one is ignored. An unreadable or too large price does not drop the order: it is
    // recorded at 0.
    const Case cases[] = {
        {"order-1,brightkeep_donate_type_0,3.0,alipay", true, 3.0f},
        {"order-2,brightkeep_donate_type_5,68,wxpay,extra", true, 68.0f},
        {"order-3,brightkeep_donate_type_0,三元,alipay", true, 0.0f},
        {"order-4,brightkeep_donate_type_0,1e99,alipay", true, 0.0f},
        {"order-5,brightkeep_donate_type_0,3.0", false, 0.0f},
        {"order-6", false, 0.0f},
    };
    for (const Case& c : cases) {
        records.clear();
        reply("OnRequestPurchaseCallback", c.text);
        ASSERT_EQ(records.size(), c.recorded ? 1u : 0u) << c.text;
        if (c.recorded) {
            EXPECT_EQ(std::get<float>(records[0][2]), c.price) << c.text;
            EXPECT_EQ(records[0].size(), 4u);
        }
    }
}

TEST(StoreReplies, PricesAreReadWhateverTheLocaleAndNeverThrow) {
    struct Case {
        const char* text;
        float price;
    };
    // The whole text has to be a number, apart from blanks around it and one plus sign: "3,5"
    // gives 0, not 3, and "6元" gives 0, not 6. "1e39" is beyond the range of a float, about
    // 3.4e38. A result of 0 can therefore mean either a price of zero or an unreadable one, while
    // "-1" passes through as negative.
    const Case cases[] = {{"3", 3.0f},    {"0.999", 0.999f}, {" 12 ", 12.0f}, {"+6", 6.0f},
                          {"3,5", 0.0f},  {"abc", 0.0f},     {"", 0.0f},      {"nan", 0.0f},
                          {"inf", 0.0f},  {"1e39", 0.0f},    {"+-3", 0.0f},   {"-1", -1.0f},
                          {"0x10", 0.0f}, {"6元", 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(store_replies::parsePrice(c.text), c.price) << c.text;
    }
    // Empty fields are kept, even after a trailing comma, so field counts and positions stay
    // reliable.
    EXPECT_EQ(store_replies::split("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(AndroidConfigTest, AConfigurationWithoutBracesOrUnreadableGivesTheDefaults) {
    bk::testkit::TestWorld world;
    using Config = PellorkPaymentAndroidMgr::AndroidConfig;
    // Fields are read one by one, unlike the price table: the text "yes" spoils only its own
    // switch, while the id and the Alipay switch beside it are still taken. The absent WeChat
    // switch keeps its default, which is on.
    QAndroidConfigFile c = Config::Load(
        "\xEF\xBB\xBF{\"WXPAY_APP_ID\":\"wx1\",\"ACTIVE_ALIPAY\":false,\"USE_DEBUG_MODE\":"
        "\"yes\"}");
    EXPECT_EQ(c.WXPAY_APP_ID, "wx1");
    EXPECT_FALSE(c.ACTIVE_ALIPAY);
    EXPECT_TRUE(c.ACTIVE_WXPAY);
    EXPECT_FALSE(c.USE_DEBUG_MODE) << "a mistyped field keeps its default";
    EXPECT_TRUE(bk::Log::contains("Load QAndroidConfigFile... ok"));
    // The second text does name an id, but without braces it is not read at all, so the id stays
    // empty and both payment methods stay on.
    for (const char* bad : {"", "WXPAY_APP_ID=wx1", "{oops}"}) {
        QAndroidConfigFile d = Config::Load(bad);
        EXPECT_TRUE(d.WXPAY_APP_ID.empty()) << bad;
        EXPECT_TRUE(d.ACTIVE_ALIPAY && d.ACTIVE_WXPAY) << bad;
    }
    EXPECT_TRUE(bk::Log::contains("Load QAndroidConfigFile... failed"));
}

}  // namespace
}  // namespace pellorks

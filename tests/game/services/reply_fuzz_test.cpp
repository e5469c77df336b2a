// Thousands of malformed answers from the Java side, made from a fixed seed, go through the
// platform reply router to the payment manager: none may crash or upset the sanitizers, and
// every one ends as a failure or is ignored. No answer here is well formed, so none may
// count as a success, own a product or replace a price.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/services/payments/store_replies.h"
#include "tests/game/services/store_fixture.h"

namespace pellorks {
namespace {

using namespace testing_store;

class Garbage {
  public:
    explicit Garbage(uint32_t seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool coin() { return below(2) == 0; }

    // Any bytes, without braces when asked (so the JSON test turns them away).
    std::string bytes(bool braces) {
        std::string s;
        const int n = below(48);
        for (int i = 0; i < n; ++i) {
            char c = static_cast<char>(below(256));
            if (!braces && (c == '{' || c == '}')) {
                c = '?';
            }
            s.push_back(c);
        }
        return s;
    }

    // A purchase answer that is not a success: too few fields, another code, or a product
    // that is not sold here.
    std::string purchase() {
        static const char* codes[] = {"6001",  "4000",     "8000",   "",     "9000 ", " 9000",
                                      "90000", "９０００", "9000\n", "0000", "-9000"};
        static const char* products[] = {"",
                                         "brightkeep_donate_type_",
                                         "BRIGHTKEEP_DONATE_TYPE_1",
                                         "brightkeep_donate_type_1 ",
                                         "potion_pack\xff",
                                         ","};
        switch (below(6)) {
            case 0:  // one comma at most
                return std::string(kTip) + (coin() ? ",9000" : "9000,order");
            case 1:
                return std::string(kTip) + "," + codes[below(11)] + "," + bytes(true);
            case 2:
                return std::string(products[below(6)]) + ",9000," + bytes(true);
            case 3: {
                std::string s = bytes(true);
                for (char& c : s) {
                    if (c == ',') {
                        c = ';';  // no field separators at all
                    }
                }
                return s;
            }
            case 4:
                return std::string(",,") + bytes(true);
            default:
                return std::string(below(5000), ',');
        }
    }

    // A JSON answer that is not an object of texts.
    std::string json() {
        static const char* wrongShapes[] = {"[]",
                                            "[{\"a\":\"true\"}]",
                                            "\"true\"",
                                            "true",
                                            "null",
                                            "3.5",
                                            "{\"a\":true}",
                                            "{\"a\":1}",
                                            "{\"a\":null}",
                                            "{\"a\":[\"true\"]}",
                                            "{\"a\":{\"b\":\"true\"}}",
                                            "{\"a\":\"\xff\"}",
                                            "\xEF\xBB{\"a\":\"true\"}",
                                            "{\"a\":\"true\"}}",
                                            "{{\"a\":\"true\"}"};
        const std::string good = std::string("{\"") + kTip + "\":\"true\",\"b\":\"6\"}";
        switch (below(6)) {
            case 0:
                return wrongShapes[below(15)];
            case 1:  // a strict prefix of an object is never one
                return good.substr(0, static_cast<size_t>(below(static_cast<int>(good.size()))));
            case 2: {  // the closing brace replaced by anything but a brace
                std::string s = good.substr(0, good.size() - 1) + bytes(false);
                return s;
            }
            case 3:
                return bytes(coin());
            case 4: {  // deep and unclosed
                const int depth = 1 + below(20000);
                std::string s;
                for (int i = 0; i < depth; ++i) {
                    s += coin() ? "[" : "{\"a\":";
                }
                return s;
            }
            default:
                return std::string("{") + bytes(false) + "}" + bytes(false) + "{";
        }
    }

    // An order-placed answer: too few fields, or a price that is no number.
    std::string request() {
        if (coin()) {
            return "order," + std::string(kTip) + (coin() ? ",3" : "");
        }
        static const char* prices[] = {"",   "nan", "inf",   "-inf", "1e99",
                                       "三", "3;0", "0x1p3", "..",   "+-1"};
        return "order," + std::string(kTip) + "," + prices[below(10)] + "," + bytes(true);
    }

  private:
    std::mt19937 rng_;
};

class ReplyFuzz : public AndroidStore {};

TEST_F(ReplyFuzz, MalformedAnswersThroughTheRouterAreFailuresOrIgnored) {
    const std::string before = "6";
    PellorkPaymentMgr::PriceDict.set(kTip, before);

    int purchaseReplies = 0;
    int restoreReplies = 0;
    int priceReplies = 0;
    std::vector<std::vector<std::string>> restored;
    std::vector<std::string> prices;
    std::vector<EventParams> records;
    GameEventMgr::Instance().Subscribe(
        TGlobalEvents::RECORD_PURCHASE_REQUEST,
        OnEvent([&](int32_t, const EventParams& p) { records.push_back(p); }),
        LayerEnum::PELLORKS_INTERNAL);
    std::vector<std::string> unclaimedSuccesses;
    PellorkPaymentMgr::unclaimedPurchase = [&](const std::string& id, bool success,
                                               const std::string&) {
        if (success) {
            unclaimedSuccesses.push_back(id);
        }
    };
    android->BuyConsumable(answers.options(kTip));
    front->RestorePurchases(
        RestoreCallback([&](const std::vector<std::string>& ids) { restored.push_back(ids); }));
    front->GetPriceTable(PriceCallback([&](const std::string& t) { prices.push_back(t); }));

    Garbage g(20261227);
    const int kReplies = 4000;
    const int kPerFrame = 50;
    for (int i = 0; i < kReplies; ++i) {
        std::string method;
        std::string text;
        switch (g.below(7)) {
            case 0:
                method = "OnProcessPurchaseCallback";
                text = g.purchase();
                ++purchaseReplies;
                break;
            case 1:
                method = "OnPurchaseFailedCallback";
                text = g.coin() ? g.purchase() : g.bytes(true);
                ++purchaseReplies;
                break;
            case 2:
                method = "OnRestoreCallback";
                text = g.json();
                ++restoreReplies;
                break;
            case 3:
                method = "OnPriceGetCallback";
                text = g.json();
                ++priceReplies;
                break;
            case 4:
                method = "OnRequestPurchaseCallback";
                text = g.request();
                break;
            case 5:
                method = g.bytes(true);  // no such answer
                text = g.purchase();
                break;
            default:
                method = "OnProcessPurchaseCallback";
                text = std::string(kTip) + ",9000,order";  // a success, to the wrong object
                bk::PlatformMessages::post(g.coin() ? "PellorkPaymentAndroidMgr " : "PXADHostMgr",
                                           method, text);
                continue;
        }
        bk::PlatformMessages::post(PellorkPaymentAndroidMgr::kObjectName, method, text);
        if (i % kPerFrame == kPerFrame - 1) {
            world.step();
            bk::Log::clearCaptured();
        }
    }
    world.step();

    // The purchase was answered once, by a failure; later answers found no purchase open, and
    // none was a success of the tip that was asked for.
    PellorkPaymentMgr::unclaimedPurchase = nullptr;
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_EQ(answers.heard[0].rfind("fail:", 0), 0u) << answers.heard[0];
    EXPECT_FALSE(android->isPurchasing);
    for (const std::string& id : unclaimedSuccesses) {
        ASSERT_NE(id, kTip);
    }
    // Every restore answer was heard and owned nothing.
    ASSERT_EQ(static_cast<int>(restored.size()), restoreReplies);
    for (const auto& ids : restored) {
        ASSERT_TRUE(ids.empty()) << ids.front();
    }
    // No price answer replaced the prices; each still reached the caller.
    EXPECT_EQ(front->GetLocalPrice(kTip), before);
    EXPECT_EQ(PellorkPaymentMgr::PriceDict.size(), 1u);
    EXPECT_EQ(static_cast<int>(prices.size()), priceReplies);
    // An order with a price that is no number is recorded at 0, never at NaN or infinity.
    for (const EventParams& r : records) {
        ASSERT_EQ(r.size(), 4u);
        ASSERT_EQ(std::get<float>(r[2]), 0.0f);
    }
    EXPECT_GT(purchaseReplies, 500);
    EXPECT_GT(restoreReplies, 400);
    EXPECT_GT(priceReplies, 400);
}

TEST(ReplyParsersFuzz, RandomBytesNeverThrowAndPricesAreAlwaysFinite) {
    Garbage g(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string s = g.coin() ? g.bytes(true) : g.json();
        EXPECT_NO_THROW({
            store_replies::parsePurchaseResult(s);
            store_replies::parsePurchaseRequest(s);
            store_replies::ownedProducts(s);
            store_replies::readStringTable(s);
        });
        ASSERT_TRUE(std::isfinite(store_replies::parsePrice(s)));
    }
}

}  // namespace
}  // namespace pellorks

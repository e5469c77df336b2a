#pragma once
// A store on a scripted Java bridge: the platform set to Android, the payment front started
// over the Android manager, two products (a non-consumable tip and a consumable), and a
// journal of every answer the game's callbacks heard.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform_messages.h"
#include "engine/testing/test_world.h"
#include "game/services/event_bus.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_mgr.h"

namespace pellorks::testing_store {

constexpr const char* kTip = "brightkeep_donate_type_1";
constexpr const char* kPotion = "potion_pack";
constexpr const char* kBridge = PellorkPaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME;

// What the callbacks heard, in order: "consumable:<msg>", "nonconsumable:<msg>", "fail:<msg>".
struct Answers {
    std::vector<std::string> heard;
    GameStorePurchaserOptions options(const std::string& product,
                                      const bk::Object* owner = nullptr) {
        GameStorePurchaserOptions o;
        o.product = product;
        o.consumableDelegate = {owner, [this](const IPaymentCallbackMsg& m) {
                                    heard.push_back("consumable:" + m.GetMsg());
                                }};
        o.nonconsumableDelegate = {owner, [this](const IPaymentCallbackMsg& m) {
                                       heard.push_back("nonconsumable:" + m.GetMsg());
                                   }};
        o.failDelegate = {
            owner, [this](const IPaymentCallbackMsg& m) { heard.push_back("fail:" + m.GetMsg()); }};
        return o;
    }
};

class AndroidStore : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    std::shared_ptr<bk::ScriptedJava> java = bk::ScriptedJava::create();
    Answers answers;
    PellorkPaymentMgr* front = nullptr;
    PellorkPaymentAndroidMgr* android = nullptr;

    void SetUp() override {
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        java->attach(kBridge);
        java->returns("GetNetworkAndIMEI", true);
        front = PellorkPaymentMgr::Instance();
        front->Init();
        front->AddProducts(GameStoreProduct(kTip, "打赏6元", "打赏后可以去除游戏中的广告",
                                            E_GameStoreConsumable::NonConsumable));
        front->AddProducts(GameStoreProduct(kPotion, E_GameStoreConsumable::Consumable));
        android = PellorkPaymentAndroidMgr::Instance();
        java->clearCalls();
    }

    // A reply from the Java side, delivered at the start of the next frame.
    void reply(const std::string& method, const std::string& text) {
        bk::PlatformMessages::post(PellorkPaymentAndroidMgr::kObjectName, method, text);
        world.step();
    }
};

}  // namespace pellorks::testing_store

#pragma once
// The payment manager over the publisher's Java payment bridge, and the answers the bridge
// sends back to its object "PellorkPaymentAndroidMgr" (one text each, by method name; only
// these five are reachable from the Java side).
//
// A purchase on Android: the network is checked, the product looked up, then the order text
// "id,name,description,true|false," goes to the bridge's PurchaseItem and the manager waits,
// purchasing, for OnProcessPurchaseCallback or OnPurchaseFailedCallback. A second purchase
// while one is open sends nothing, but its callbacks replace the open one's. Off Android a
// known product succeeds at once, without the bridge.
//
// A failing call into the Java side never escapes: a purchase ends with its fail callback and
// the purchasing flag cleared; a price or restore request that cannot go out sends no answer.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/java_bridge.h"
#include "game/services/framework_utils.h"
#include "game/services/kept_host.h"
#include "game/services/payments/game_store.h"

namespace pellorks {

// The bridge's configuration record (read by nobody in the game but kept for its format).
struct QAndroidConfigFile {
    std::string WXPAY_APP_ID;
    std::string ALIPAY_APP_ID;
    std::string SUB_CHANNEL_ID;
    std::string PRUCHASE_BASE_UR;
    bool ACTIVE_ALIPAY = true;
    bool ACTIVE_WXPAY = true;
    bool USE_DEBUG_MODE = false;
};

template <>
struct JsonReader<QAndroidConfigFile> {
    static std::optional<QAndroidConfigFile> read(const bk::Json& j);
};

class PellorkPaymentAndroidMgr : public bk::ComponentT<PellorkPaymentAndroidMgr>,
                                 public KeptHost<PellorkPaymentAndroidMgr>,
                                 public IPaymentMgr,
                                 public IStoreCallback {
  public:
    struct AndroidConfig {
        static constexpr const char* MGR_CLASS_NAME = "com.varnel.hostbridge.HostBridge";
        QAndroidConfigFile Config;
        // The record in a text; a text without braces, or one that cannot be read, gives
        // the defaults.
        static QAndroidConfigFile Load(const std::string& text);
        void ReadConfig(const std::string& text) { Config = Load(text); }
    };

    static constexpr const char* kObjectName = "PellorkPaymentAndroidMgr";

    PellorkPaymentAndroidMgr();
    PellorkPaymentAndroidMgr(const PellorkPaymentAndroidMgr&) = default;

    // The one manager; made on an object of its own when there is none.

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    // IPaymentMgr
    void Init() override;
    void AddProducts(const GameStoreProduct& product) override;
    void SetEnvironment() override;
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    bool RestorePurchases(RestoreCallback callback) override;
    void GetPriceTable(PriceCallback callback) override;
    ProductMap& GetProductDictionary() override;

    // IStoreCallback: the bridge's answers.
    void OnProcessPurchaseCallback(const std::string& text) override;
    void OnPurchaseFailedCallback(const std::string& text) override;
    void OnRestoreCallback(const std::string& text) override;
    void OnRequestPurchaseCallback(const std::string& text) override;
    void OnPriceGetCallback(const std::string& text) override;

    void ShowSystemAlert(const std::string& title, const std::string& description);
    void SavePaymentState();

    // The purchase records on the bus's layer PELLORKS_INTERNAL.
    void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                 const std::string& price, const std::string& payMethod);
    void OnRecordPurchaseSuccsee(const std::string& orderId, const std::string& productId);
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId);
    void OnRecordPurchaseSuccessOnly(const std::string& tradeNo, const std::string& productId,
                                     const std::string& price, const std::string& tradeType);

    // The order text of a product.
    static std::string orderText(const GameStoreProduct& product);

    bool isPurchasing = false;

  private:
    void BuyProduct(const std::string& productId);
    // Ends a purchase before or without an answer: flag and callbacks cleared, then the
    // fail callback (when present) hears `message`.
    void endWithFailure(const std::string& message);
    void clearPurchaseCallbacks();
    // A fresh handle on the bridge: the class constructed, then its static GetInstance.
    static bk::JavaObject bridge();
    // Runs a bridge call; false (logged) when the Java side failed.
    static bool javaCall(const char* what, const std::function<void()>& call);

    PriceCallback onPriceTableGet;
    PaymentCallback consumableDelegate;
    PaymentCallback nonconsumableDelegate;
    PaymentCallback failDelegate;
    RestoreCallback restoreDelegate;
    bk::JavaObject mPellorksInstance;
};

}  // namespace pellorks

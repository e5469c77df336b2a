#pragma once
// The payment manager over the publisher's Java payment bridge, and the answers the bridge
// sends back to its object "PellorkPaymentAndroidMgr" (one text each, by method name; only
// these five are reachable from the Java side).
//
// A purchase on Android: the network is checked, the product looked up, then the order text
// "id,name,description,true|false," goes to the bridge's PurchaseItem and the manager waits,
// purchasing, for OnProcessPurchaseCallback or OnPurchaseFailedCallback. A second purchase
// while one is open sends nothing, but its callbacks replace the open one's.
//
// Answers follow the order that was sent, not whatever callbacks are stored:
//  - a success ("9000") of the product sent is the open purchase's success; any other code,
//    a short answer or OnPurchaseFailedCallback is its failure; either ends it (flag and
//    callbacks cleared);
//  - a result naming another product, or one that comes while nothing is open (a late
//    answer, or one the store delivers again at the next start), is not the open purchase's:
//    it goes to PaymentShared::unclaimedPurchase, whose owner knows the orders the player
//    made and held on disk, and the open purchase waits on;
//  - a purchase left unanswered ends with kNoAnswer kNoAnswerSeconds after it was sent, or
//    kResumeGraceSeconds after the game comes back from the background, whichever is first
//    (the store's own screen sends the game to the background; its answer follows the
//    return at once). A success that comes later still reaches unclaimedPurchase.
//
// No platform grants without a store's answer: off Android there is no store behind this
// manager, so a purchase is refused with the alert and "Item not avaliable.".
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

// Reads the bridge's configuration; missing fields keep their defaults.
template <>
struct JsonReader<QAndroidConfigFile> {
    // The record, or nullopt when the JSON is not an object.
    static std::optional<QAndroidConfigFile> read(const bk::Json& j);
};

// The Android store: one purchase open at a time, and a success counts only for the product
// sent; a purchase the store never answers ends as a failure after kNoAnswerSeconds.
class PellorkPaymentAndroidMgr : public bk::ComponentT<PellorkPaymentAndroidMgr>,
                                 public KeptHost<PellorkPaymentAndroidMgr>,
                                 public IPaymentMgr,
                                 public IStoreCallback {
  public:
    // The bridge's configuration and the Java class the store is reached through.
    struct AndroidConfig {
        // The Java class the store is reached through.
        static constexpr const char* MGR_CLASS_NAME = "com.varnel.hostbridge.HostBridge";
        // The record last read; the defaults until ReadConfig.
        QAndroidConfigFile Config;
        // The record in a text; a text without braces, or one that cannot be read, gives
        // the defaults.
        static QAndroidConfigFile Load(const std::string& text);
        void ReadConfig(const std::string& text) { Config = Load(text); }
    };

    // The name the Java side answers.
    static constexpr const char* kObjectName = "PellorkPaymentAndroidMgr";
    // What the fail callback hears when the store never answered.
    static constexpr const char* kNoAnswer = "No Answer";
    static constexpr double kNoAnswerSeconds = 180.0;
    static constexpr double kResumeGraceSeconds = 10.0;

    PellorkPaymentAndroidMgr();
    PellorkPaymentAndroidMgr(const PellorkPaymentAndroidMgr&) = default;

    // The one manager; made on an object of its own when there is none.

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void update() override;
    void onApplicationPause(bool paused) override;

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

    // Shows a native alert on the device (and logs it).
    void ShowSystemAlert(const std::string& title, const std::string& description);
    // Asks the bridge to save the store's inventory.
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

    // True from a purchase sent until its answer, its failure or the time limit.
    bool isPurchasing = false;
    // The product of the purchase sent (empty when none is open).
    const std::string& openProduct() const { return openProduct_; }

  private:
    void BuyProduct(const std::string& productId);
    // Ends a purchase before or without an answer: flag and callbacks cleared, then the
    // fail callback (when present) hears `message`.
    void endWithFailure(const std::string& message);
    void clearPurchaseCallbacks();
    // The open purchase is over (answered, refused, or given up).
    void endPurchase();
    // A result that is not the open purchase's, for whoever holds the orders.
    static void handOver(const std::string& productId, bool success, const std::string& text);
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
    std::string openProduct_;
    double answerDeadline_ = 0.0;  // real seconds since start
};

}  // namespace pellorks

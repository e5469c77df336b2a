/*
 * Runs purchases, restores and price requests through a Java object and turns its text replies
 * into callbacks. Requests go out inside javaCall, which turns exceptions into false; replies come
 * back by method name on this kept object. One purchase is open at a time, described by
 * isPurchasing, openProduct_, answerDeadline_ and the three delegates, and endPurchase closes it
 * after a reply, a failed request or a passed deadline. Purchase results that name a product other
 * than the open one go to PaymentShared::unclaimedPurchase.
 */
#include "game/services/payments/payment_android_mgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/services/event_bus.h"
#include "game/services/payments/payment_shared.h"
#include "game/services/payments/store_replies.h"

namespace pellorks {

namespace {
// Shown to the player's fail callback when the Java side failed during a purchase; the
// error itself goes to the log.
constexpr const char* kJavaFailure = "Purchase Error";

bool onAndroid() {
    return bk::Application::platform() == bk::RuntimePlatform::Android;
}

// Records are for analytics only: a failing listener must not cost the player a purchase.
void record(TGlobalEvents key, EventParams params) {
    try {
        GameEventMgr::Instance().Send(key, LayerEnum::PELLORKS_INTERNAL, params);
    } catch (const std::exception& e) {
        bk::Log::error("a listener of " + toString(key) + " failed: " + e.what());
    }
}
}  // namespace

// ---- configuration ----

std::optional<QAndroidConfigFile> JsonReader<QAndroidConfigFile>::read(const bk::Json& j) {
    // An array, number or plain text gives no value, which makes Load fall back to the defaults.
    // The key strings below must match the configuration text letter by letter, odd spellings
    // included.
    if (!j.is_object()) {
        return std::nullopt;
    }
    QAndroidConfigFile c;
    bk::readField(j, "WXPAY_APP_ID", c.WXPAY_APP_ID);
    bk::readField(j, "ALIPAY_APP_ID", c.ALIPAY_APP_ID);
    bk::readField(j, "SUB_CHANNEL_ID", c.SUB_CHANNEL_ID);
    bk::readField(j, "PRUCHASE_BASE_UR", c.PRUCHASE_BASE_UR);
    bk::readField(j, "ACTIVE_ALIPAY", c.ACTIVE_ALIPAY);
    bk::readField(j, "ACTIVE_WXPAY", c.ACTIVE_WXPAY);
    bk::readField(j, "USE_DEBUG_MODE", c.USE_DEBUG_MODE);
    return c;
}

QAndroidConfigFile PellorkPaymentAndroidMgr::AndroidConfig::Load(const std::string& text) {
    // Byte order marks go first, as they would stand before the opening brace and could keep the
    // text from being taken for JSON.
    const std::string clean = FrameworkUtils::stripByteOrderMarks(text);
    if (store_replies::looksLikeJson(clean)) {
        bk::Log::info("Load QAndroidConfigFile... ok");
        if (auto c = FrameworkUtils::JsonDeserialize<QAndroidConfigFile>(clean).value) {
            return *c;
        }
        bk::Log::error("QAndroidConfigFile cannot be read; defaults used");
        return {};
    }
    bk::Log::info("Load QAndroidConfigFile... failed");
    return {};
}

// ---- the one manager ----

PellorkPaymentAndroidMgr::PellorkPaymentAndroidMgr() {
    // The strings are the names the Java side sends its replies to; a method can be renamed here,
    // its string cannot.
    onPlatformReply("OnProcessPurchaseCallback",
                    &PellorkPaymentAndroidMgr::OnProcessPurchaseCallback);
    onPlatformReply("OnPurchaseFailedCallback",
                    &PellorkPaymentAndroidMgr::OnPurchaseFailedCallback);
    onPlatformReply("OnRestoreCallback", &PellorkPaymentAndroidMgr::OnRestoreCallback);
    onPlatformReply("OnRequestPurchaseCallback",
                    &PellorkPaymentAndroidMgr::OnRequestPurchaseCallback);
    onPlatformReply("OnPriceGetCallback", &PellorkPaymentAndroidMgr::OnPriceGetCallback);
}

void PellorkPaymentAndroidMgr::awake() {
    // A second copy is destroyed inside hostAwake. Its later onDestroy leaves the live instance
    // registered, because hostDestroyed compares the pointers first.
    hostAwake(this);
}

void PellorkPaymentAndroidMgr::onEnable() {
    hostEnabled(this);
}

void PellorkPaymentAndroidMgr::onDestroy() {
    hostDestroyed(this);
}

void PellorkPaymentAndroidMgr::update() {
    // openProduct_ is filled only when a request is about to go out, so a purchase still being
    // checked cannot time out. After a timeout, a late reply finds no open purchase and goes to
    // handOver, which lets a late payment still count.
    if (isPurchasing && !openProduct_.empty() &&
        bk::Time::realtimeSinceStartup() >= answerDeadline_) {
        bk::Log::warning("PellorkPaymentAndroidMgr: no answer for " + openProduct_ +
                         "; the purchase ends unanswered");
        endWithFailure(kNoAnswer);
    }
}

void PellorkPaymentAndroidMgr::onApplicationPause(bool paused) {
    if (!paused && isPurchasing && !openProduct_.empty()) {
        // Coming back to the game can only bring the deadline nearer. With an assumed grace of 20
        // s and a deadline at 300, a return at 100 moves it to 120, while a return at 290 leaves
        // it at 300.
        answerDeadline_ =
            std::min(answerDeadline_, bk::Time::realtimeSinceStartup() + kResumeGraceSeconds);
    }
}

// ---- the bridge ----

bk::JavaObject PellorkPaymentAndroidMgr::bridge() {
    bk::JavaObject cls(AndroidConfig::MGR_CLASS_NAME);
    return cls.callStatic<bk::JavaObject>("GetInstance");
}

// Runs one Java call and reports whether it returned without throwing. The exception is logged
// under `what` and stops here, so callers can close their purchase or restore properly.
bool PellorkPaymentAndroidMgr::javaCall(const char* what, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        bk::Log::error(std::string("PellorkPaymentAndroidMgr::") + what + " failed: " + e.what());
    }
    return false;
}

void PellorkPaymentAndroidMgr::Init() {
    javaCall("Init", [this] {
        bk::JavaObject instance = bridge();
        instance.call("InitPlugin");
        // Stored only after InitPlugin has returned; a throw leaves the member as it was.
        mPellorksInstance = instance;
    });
}

void PellorkPaymentAndroidMgr::AddProducts(const GameStoreProduct& product) {
    ProductMap& products = GetProductDictionary();
    if (products.find(product.ProductID) == products.end()) {
        bk::Log::info("[PellorksPaymentAndroidMgr]add product " + product.ProductID);
        products[product.ProductID] = product;
    }
}

ProductMap& PellorkPaymentAndroidMgr::GetProductDictionary() {
    return PaymentShared::frontProducts();
}

void PellorkPaymentAndroidMgr::SetEnvironment() {
    javaCall("SetEnvironment", [this] { mPellorksInstance.call("SetEnvironment"); });
}

void PellorkPaymentAndroidMgr::ShowSystemAlert(const std::string& title,
                                               const std::string& description) {
    bk::Log::warning(title + ":" + description);
    javaCall("ShowSystemAlert",
             [&] { mPellorksInstance.call("ShowAlartDialog", title, description); });
}

void PellorkPaymentAndroidMgr::SavePaymentState() {
    javaCall("SavePaymentState", [] { bridge().call("SaveInventory"); });
}

// Joins four fields with a comma after each, the last included: id "a", name "b", description "c",
// consumable gives "a,b,c,true,".
std::string PellorkPaymentAndroidMgr::orderText(const GameStoreProduct& p) {
    return p.ProductID + "," + p.ProductName + "," + p.ProductDesc + "," +
           (p.Consumable ? "true" : "false") + ",";
}

// ---- purchase ----

void PellorkPaymentAndroidMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    // The delegates are replaced before BuyProduct looks at isPurchasing, so a second request
    // takes over the answer of the open purchase even when it names another product, and its own
    // product is not sent.
    consumableDelegate = options.consumableDelegate;
    nonconsumableDelegate = options.nonconsumableDelegate;
    failDelegate = options.failDelegate;
    BuyProduct(options.product);
}

void PellorkPaymentAndroidMgr::clearPurchaseCallbacks() {
    consumableDelegate = nullptr;
    nonconsumableDelegate = nullptr;
    failDelegate = nullptr;
}

void PellorkPaymentAndroidMgr::endPurchase() {
    clearPurchaseCallbacks();
    isPurchasing = false;
    openProduct_.clear();
}

void PellorkPaymentAndroidMgr::endWithFailure(const std::string& message) {
    // Copied out first because endPurchase clears the delegate. The purchase is closed before the
    // call, so the callback can start a new one without being turned away by isPurchasing.
    PaymentCallback fail = failDelegate;
    endPurchase();
    fail(PaymentCallbackMsg(message));
}

// Passes on a result that no listener of an open purchase takes; with no holder installed it is
// only logged.
void PellorkPaymentAndroidMgr::handOver(const std::string& productId, bool success,
                                        const std::string& text) {
    if (PaymentShared::unclaimedPurchase) {
        PaymentShared::unclaimedPurchase(productId, success, text);
    } else {
        bk::Log::warning("PellorkPaymentAndroidMgr: nobody holds the order of " + productId);
    }
}

void PellorkPaymentAndroidMgr::BuyProduct(const std::string& productId) {
    if (isPurchasing) {
        return;  // the open purchase's answer goes to the callbacks just stored
    }
    // Raised before the checks, so each early exit below has to go through endWithFailure. A plain
    // return would block later purchases for good, as the deadline does not apply while
    // openProduct_ is empty.
    isPurchasing = true;
    ProductMap& products = GetProductDictionary();
    auto found = products.find(productId);

    if (!onAndroid()) {
        // No store answers here: nothing is granted that nobody paid for.
        bk::Log::error("not product found :" + productId + " (no store on this platform)");
        bk::Log::warning("错误:暂时无法购买指定的商品");  // no Java side to show it
        endWithFailure("Item not avaliable.");
        return;
    }

    bool online = false;
    if (!javaCall("GetNetworkAndIMEI",
                  [&] { online = bridge().call<bool>("GetNetworkAndIMEI"); })) {
        endWithFailure(kJavaFailure);
        return;
    }
    if (!online) {
        ShowSystemAlert("错误", "当前网络不可用。\n请确认已开启网络或已获取网络权限");
        endWithFailure("Network Error");
        return;
    }
    if (found == products.end()) {
        ShowSystemAlert("错误", "暂时无法购买指定的商品");
        endWithFailure("Item not avaliable.");
        return;
    }
    const GameStoreProduct product = found->second;
    bk::Log::info("product=" + product.ProductID);
    bk::Log::info(std::string("product.isConsumable=") + (product.Consumable ? "true" : "false"));
    // Both are set before the request, since replies are matched against openProduct_ and an early
    // one would otherwise count as another product's.
    openProduct_ = product.ProductID;
    answerDeadline_ = bk::Time::realtimeSinceStartup() + kNoAnswerSeconds;
    if (!javaCall("PurchaseItem", [&] { bridge().call("PurchaseItem", orderText(product)); })) {
        endWithFailure(kJavaFailure);
    }
    // Sent: purchasing until the bridge answers; the callbacks stay stored.
}

// Sorts a result by whether it belongs to the open purchase. With product "a" open, "a,9000,77"
// calls its success delegate, "a,4000,77" ends it as a failure, and "b,9000,77" goes to handOver
// while "a" stays open.
void PellorkPaymentAndroidMgr::OnProcessPurchaseCallback(const std::string& text) {
    bk::Log::warning("OnProcessPurchaseCallback" + text);
    const auto r = store_replies::parsePurchaseResult(text);
    // An unreadable text leaves r empty and counts as no success; it then ends the open purchase,
    // or is dropped when none is open.
    const bool success = r && r->code == GamepayConst::RESULT_CODE_SUCCESS;
    if (r && (!isPurchasing || r->productId != openProduct_)) {
        // Not the open purchase's answer: a late one, a repeat, or another product's.
        bk::Log::warning("OnProcessPurchaseCallback: no open purchase of " + r->productId);
        handOver(r->productId, success, text);
        return;
    }
    if (!isPurchasing) {
        bk::Log::warning("OnProcessPurchaseCallback: no purchase is open");
        return;
    }
    if (success) {
        ProductMap& products = GetProductDictionary();
        if (auto p = products.find(r->productId); p != products.end()) {
            const bool consumable = p->second.Consumable;
            // Success is recorded only for products in the stored price table; the player's
            // callback does not depend on it.
            if (PaymentShared::PriceDict.contains(r->productId)) {
                OnRecordPurchaseSuccsee(r->orderId, r->productId);
            }
            bk::Log::warning((consumable ? "consumableDelegate" : "nonconsumableDelegate") + text);
            PaymentCallback paid = consumable ? consumableDelegate : nonconsumableDelegate;
            if (paid) {
                endPurchase();
                paid(PaymentCallbackMsg(text));
                return;
            }
            // Nobody of this purchase is left to hear the success: its orders' holder is.
            endPurchase();
            handOver(r->productId, true, text);
            return;
        }
    }
    // A refusal, a failure, a short answer or an unknown product: the purchase ends with it.
    endWithFailure(text);
}

void PellorkPaymentAndroidMgr::OnPurchaseFailedCallback(const std::string& text) {
    bk::Log::warning("OnPurchaseFailedCallback");
    if (!isPurchasing) {
        return;  // no purchase to end
    }
    endWithFailure(text);
}

// ---- restore ----

bool PellorkPaymentAndroidMgr::RestorePurchases(RestoreCallback callback) {
    // Dropped first, so after a false return no callback is waiting, not even one from an earlier
    // request.
    restoreDelegate = nullptr;
    if (bk::Application::internetReachability() == bk::NetworkReachability::NotReachable) {
        return false;
    }
    bk::Log::warning("RestorePurchases ");
    // Stored before the call so that a quick answer finds it, and taken back when the call fails.
    restoreDelegate = std::move(callback);
    if (!javaCall("RestorePurchases", [] { bridge().call("RestorePurchase"); })) {
        restoreDelegate = nullptr;
        return false;
    }
    return true;
}

void PellorkPaymentAndroidMgr::OnRestoreCallback(const std::string& text) {
    const std::vector<std::string> owned = store_replies::ownedProducts(text);
    if (!restoreDelegate) {
        bk::Log::warning("OnRestoreCallback delegate is null");
        return;
    }
    bk::Log::warning("OnRestoreCallback:" + text);
    // The copy keeps the running callback intact if it starts another restore, which overwrites
    // restoreDelegate. As the stored one is not cleared, a repeated answer is delivered again.
    RestoreCallback done = restoreDelegate;  // stays stored
    done(owned);
    SavePaymentState();
}

// ---- prices ----

void PellorkPaymentAndroidMgr::GetPriceTable(PriceCallback callback) {
    onPriceTableGet = std::move(callback);
    // When the request cannot go out no answer comes, and the local prices stay.
    javaCall("GetPriceTable", [] { bridge().call("GetPriceTable"); });
}

void PellorkPaymentAndroidMgr::OnPriceGetCallback(const std::string& text) {
    bk::Log::warning("OnPriceGetCallback :" + text);
    if (store_replies::looksLikeJson(text)) {
        std::string error;
        if (auto table = store_replies::readStringTable(text, &error)) {
            // Replaced whole, not merged: a product missing from the new table loses its old
            // price. This comes before the callback, which can then read the new prices.
            PaymentShared::PriceDict = std::move(*table);
        } else if (!error.empty()) {
            bk::Log::error(error);
        } else {
            bk::Log::error("OnPriceGetCallback: not a table of price texts; prices kept");
        }
    }
    PriceCallback done = onPriceTableGet;
    // Passes the raw text even when it could not be read as a table, so the listener has to check
    // it itself.
    done(text);
}

// ---- records ----

void PellorkPaymentAndroidMgr::OnRequestPurchaseCallback(const std::string& text) {
    bk::Log::warning("OnRequestPurchaseCallback :" + text);
    // A text that does not parse adds no record; either way the purchase state stays untouched.
    if (auto r = store_replies::parsePurchaseRequest(text)) {
        OnRecordPurchaseRequest(r->orderId, r->productId, r->price, r->payMethod);
    }
}

void PellorkPaymentAndroidMgr::OnRecordPurchaseRequest(const std::string& orderId,
                                                       const std::string& productId,
                                                       const std::string& price,
                                                       const std::string& payMethod) {
    record(TGlobalEvents::RECORD_PURCHASE_REQUEST,
           {orderId, productId, store_replies::parsePrice(price), payMethod});
}

void PellorkPaymentAndroidMgr::OnRecordPurchaseSuccsee(const std::string& orderId,
                                                       const std::string& productId) {
    record(TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS, {orderId, productId});
}

void PellorkPaymentAndroidMgr::OnRecordPurchaseFail(const std::string& orderId,
                                                    const std::string& productId) {
    record(TGlobalEvents::RECORD_PURCHASE_PURCHASE_FAIL, {orderId, productId});
}

void PellorkPaymentAndroidMgr::OnRecordPurchaseSuccessOnly(const std::string& tradeNo,
                                                           const std::string& productId,
                                                           const std::string& price,
                                                           const std::string& tradeType) {
    record(TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESSONLY,
           {tradeNo, productId, store_replies::parsePrice(price), tradeType});
}

}  // namespace pellorks

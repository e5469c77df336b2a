#pragma once
// The payment vocabulary shared by the payment front, its platform managers and their
// callers: products, purchase requests, callback messages and the two interfaces.
//
// Callbacks held by the long-lived managers are weak (weak_callback.h): a late answer after a
// scene change reaches no window that has gone.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/services/weak_callback.h"

namespace pellorks {

// Whether a product can be bought again (coins) or once for good.
enum class E_GameStoreConsumable { Consumable = 0, NonConsumable = 1 };

// A product offered in the store.
struct GameStoreProduct {
    // The store's id, its name and description, and whether it can be bought again.
    std::string ProductID;
    std::string ProductName;
    std::string ProductDesc;
    bool Consumable = false;

    GameStoreProduct() = default;
    // Name and description are the id.
    GameStoreProduct(std::string id, E_GameStoreConsumable kind)
        : ProductID(id),
          ProductName(id),
          ProductDesc(id),
          Consumable(kind == E_GameStoreConsumable::Consumable) {}
    GameStoreProduct(std::string id, std::string name, std::string desc, E_GameStoreConsumable kind)
        : ProductID(std::move(id)),
          ProductName(std::move(name)),
          ProductDesc(std::move(desc)),
          Consumable(kind == E_GameStoreConsumable::Consumable) {}
};

// What a purchase callback hears: the store's answer, or why the purchase ended.
class IPaymentCallbackMsg {
  public:
    virtual ~IPaymentCallbackMsg() = default;
    // The answer's text.
    virtual std::string GetMsg() const = 0;
};

// A callback message holding a fixed text.
class PaymentCallbackMsg final : public IPaymentCallbackMsg {
  public:
    PaymentCallbackMsg() = default;
    // A message of `msg`.
    explicit PaymentCallbackMsg(std::string msg) : tMsg(std::move(msg)) {}
    std::string GetMsg() const override { return tMsg; }
    // The text returned by GetMsg.
    std::string tMsg;
};

// Hears a purchase's answer; made with an owner (a window), it goes quiet once that owner goes.
using PaymentCallback = WeakCallback<const IPaymentCallbackMsg&>;
// Hears the ids of the products a restore found.
using RestoreCallback = WeakCallback<const std::vector<std::string>&>;
// Hears the store's price table as a JSON text.
using PriceCallback = WeakCallback<const std::string&>;

// One purchase request: the product id and the three answers.
struct GameStorePurchaserOptions {
    std::string product;
    PaymentCallback consumableDelegate;
    PaymentCallback nonconsumableDelegate;
    PaymentCallback failDelegate;
};

// The products offered, by id.
using ProductMap = std::map<std::string, GameStoreProduct>;

// A platform's store: the front hands every request to one of these.
class IPaymentMgr {
  public:
    virtual ~IPaymentMgr() = default;
    // Starts the platform's store.
    virtual void Init() = 0;
    // Offers a product; an id already offered is kept as it was.
    virtual void AddProducts(const GameStoreProduct& product) = 0;
    // Sets up the store's environment (nothing on the desktop).
    virtual void SetEnvironment() = 0;
    // Sends one purchase; one callback hears how it ends (an open one passes to the new callbacks).
    virtual void BuyConsumable(const GameStorePurchaserOptions& options) = 0;
    // True when the request went out and an answer will follow; false when none will (no
    // network, or the store could not be asked), so the caller must not wait for one.
    virtual bool RestorePurchases(RestoreCallback callback) = 0;
    // Asks the store for its prices; the callback hears the table as a JSON text.
    virtual void GetPriceTable(PriceCallback callback) = 0;
    // The products offered, by id.
    virtual ProductMap& GetProductDictionary() = 0;
};

// The store's answers, as the Java side sends them (one text each).
class IStoreCallback {
  public:
    virtual ~IStoreCallback() = default;
    // A purchase result "product id,result code,order id".
    virtual void OnProcessPurchaseCallback(const std::string& text) = 0;
    // The store's refusal of the open purchase.
    virtual void OnPurchaseFailedCallback(const std::string& text) = 0;
    // The restore answer: a JSON object of product ids, "true" for each one owned.
    virtual void OnRestoreCallback(const std::string& text) = 0;
    // An order placed: "order id,product id,price,pay method", for the records.
    virtual void OnRequestPurchaseCallback(const std::string& text) = 0;
    // The price table as a JSON object of texts.
    virtual void OnPriceGetCallback(const std::string& text) = 0;
};

namespace GamepayConst {
// The store's pay methods, result codes, request states and method names.
constexpr int REQUEST_TYPE_ALIPAY = 0;
constexpr int REQUEST_TYPE_WXPAY = 1;
constexpr const char* RESULT_CODE_SUCCESS = "9000";
constexpr const char* RESULT_CODE_PAYING = "8000";
constexpr const char* RESULT_CODE_FAIL = "4000";
constexpr const char* RESULT_CODE_CANCEL = "6001";
constexpr const char* RESULT_CODE_NETWORK_ERR = "6002";
constexpr const char* RESULT_CODE_UNKNOWN = "6004";
constexpr const char* RESULT_CODE_ALLUNKNOWN = "0000";
constexpr const char* UNKNOWN = "unknown";
constexpr const char* REQUEST_STATE_PURCHASE = "dopurchase";
constexpr const char* REQUEST_STATE_RESTORE = "restorepurchase";
constexpr const char* REQUEST_PAYMETHOD_ALIPAY = "alipay";
constexpr const char* REQUEST_PAYMETHOD_WXPAY = "wxpay";
}  // namespace GamepayConst

}  // namespace pellorks

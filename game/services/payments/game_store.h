#pragma once
// The payment vocabulary shared by the payment front, its platform managers and their
// callers: products, purchase requests, callback messages and the two interfaces.
//
// Callbacks held by the long-lived managers are weak: one made with an owner does nothing
// (and counts as absent) once that owner is destroyed, so a late answer after a scene change
// reaches no window that has gone.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pellorks {

enum class E_GameStoreConsumable { Consumable = 0, NonConsumable = 1 };

struct GameStoreProduct {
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

class IPaymentCallbackMsg {
  public:
    virtual ~IPaymentCallbackMsg() = default;
    virtual std::string GetMsg() const = 0;
};

class PaymentCallbackMsg final : public IPaymentCallbackMsg {
  public:
    PaymentCallbackMsg() = default;
    explicit PaymentCallbackMsg(std::string msg) : tMsg(std::move(msg)) {}
    std::string GetMsg() const override { return tMsg; }
    std::string tMsg;
};

// A callback that may belong to an engine object (a window): once the owner is destroyed it
// is absent, and calling it does nothing.
template <class... Args>
class WeakCallback {
  public:
    using Fn = std::function<void(Args...)>;

    WeakCallback() = default;
    // A callback of no object (static code, tests): present while set.
    WeakCallback(Fn fn) : fn_(std::move(fn)) {}  // NOLINT: a function is a callback
    WeakCallback(std::nullptr_t) {}              // NOLINT: no callback
    // A callback of `owner`: present while the owner lives.
    WeakCallback(const bk::Object* owner, Fn fn)
        : fn_(std::move(fn)), owner_(const_cast<bk::Object*>(owner)), owned_(owner != nullptr) {}

    bool present() const { return fn_ && (!owned_ || owner_.alive()); }
    explicit operator bool() const { return present(); }
    void operator()(Args... args) const {
        if (present()) {
            Fn fn = fn_;  // the call may replace this callback
            fn(std::forward<Args>(args)...);
        }
    }

  private:
    Fn fn_;
    bk::Ref<bk::Object> owner_;
    bool owned_ = false;
};

using PaymentCallback = WeakCallback<const IPaymentCallbackMsg&>;
using RestoreCallback = WeakCallback<const std::vector<std::string>&>;
using PriceCallback = WeakCallback<const std::string&>;

// One purchase request: the product id and the three answers.
struct GameStorePurchaserOptions {
    std::string product;
    PaymentCallback consumableDelegate;
    PaymentCallback nonconsumableDelegate;
    PaymentCallback failDelegate;
};

using ProductMap = std::map<std::string, GameStoreProduct>;

class IPaymentMgr {
  public:
    virtual ~IPaymentMgr() = default;
    virtual void Init() = 0;
    virtual void AddProducts(const GameStoreProduct& product) = 0;
    virtual void SetEnvironment() = 0;
    virtual void BuyConsumable(const GameStorePurchaserOptions& options) = 0;
    // True when the request went out and an answer will follow; false when none will (no
    // network, or the store could not be asked), so the caller must not wait for one.
    virtual bool RestorePurchases(RestoreCallback callback) = 0;
    virtual void GetPriceTable(PriceCallback callback) = 0;
    virtual ProductMap& GetProductDictionary() = 0;
};

// The store's answers, as the Java side sends them (one text each).
class IStoreCallback {
  public:
    virtual ~IStoreCallback() = default;
    virtual void OnProcessPurchaseCallback(const std::string& text) = 0;
    virtual void OnPurchaseFailedCallback(const std::string& text) = 0;
    virtual void OnRestoreCallback(const std::string& text) = 0;
    virtual void OnRequestPurchaseCallback(const std::string& text) = 0;
    virtual void OnPriceGetCallback(const std::string& text) = 0;
};

namespace GamepayConst {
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

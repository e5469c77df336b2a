#pragma once
// The payment front the game talks to (the tip panel): it forwards every request to the
// platform's payment manager, chosen once at Init:
//  - on Android (and an iPhone) the manager over the publisher's Java payment bridge;
//  - on the desktop the stub store, whose confirmation dialog the player answers.
// A purchase is sent 0.5 s of game time after it is asked for.
// An iPhone has no store of its own here: it goes to the Java manager, which refuses off
// Android.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/framework_utils.h"
#include "game/services/payments/game_store.h"
#include "game/services/payments/payment_shared.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

// The payment front the game calls: it picks the platform's store and hands every request on.
class PellorkPaymentMgr
    : public bk::ComponentT<PellorkPaymentMgr, SingletonMono<PellorkPaymentMgr>> {
  public:
    // Seconds of game time between a purchase asked for and its sending.
    static constexpr float kPurchaseDelay = 0.5f;

    // The price table and the holder of unclaimed results, shared with the platforms.
    static inline StringTable& PriceDict = PaymentShared::PriceDict;
    using UnclaimedPurchase = PaymentShared::UnclaimedPurchase;
    static inline UnclaimedPurchase& unclaimedPurchase = PaymentShared::unclaimedPurchase;
    ProductMap ProductDictionary;

    // Once: picks and starts the platform manager.
    void Init();
    bool isInitialized() const { return isInit; }
    void AddProducts(const GameStoreProduct& product);
    void SetEnvironment();
    void GetPriceTable(PriceCallback callback);
    // Waits 0.5 s of game time, then BuyConsumable.
    void BuyProduct(GameStorePurchaserOptions options);
    void BuyConsumable(const GameStorePurchaserOptions& options);
    // False when no answer will come (see IPaymentMgr).
    bool RestorePurchases(RestoreCallback callback);
    // The platform manager's products, or an empty map without one.
    ProductMap& GetProductDictionary();
    // The price text of a product, "0" when the table has none.
    std::string GetLocalPrice(const std::string& productId) const;

    // The chosen platform manager; null before Init or once it is gone.
    IPaymentMgr* platform() const;

  private:
    bk::Routine buyAfterDelay(GameStorePurchaserOptions options);
    bk::Ref<bk::Component> platformPayMgr;
    bool isInit = false;
    ProductMap none_;
};

}  // namespace pellorks

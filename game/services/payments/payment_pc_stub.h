#pragma once
// The desktop's store: the same interfaces as the Android payment manager, without a bridge.
// A purchase of a known product opens the confirmation dialog (FakeStoreDialog) that the
// player answers: OK is the purchase's success, Cancel its failure. Prices answer "{}" and a
// restore answers at once with no owned product.
//
// The stub never talks to a store: the store's answers are refused with an error, and none of
// them is reachable as a reply from outside.

#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/kept_host.h"
#include "game/services/payments/game_store.h"

namespace pellorks {

// The desktop store: a purchase of an offered product asks the player in a FakeStoreDialog.
class PellorkPaymentPCStubMgr : public bk::ComponentT<PellorkPaymentPCStubMgr>,
                                public KeptHost<PellorkPaymentPCStubMgr>,
                                public IPaymentMgr,
                                public IStoreCallback {
  public:
    // The object keeps the Android manager's name, so scenes and scripts find the store alike.
    static constexpr const char* kObjectName = "PellorkPaymentAndroidMgr";

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    // IPaymentMgr
    void Init() override;
    void AddProducts(const GameStoreProduct& product) override;
    void SetEnvironment() override {}
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    bool RestorePurchases(RestoreCallback callback) override;
    void GetPriceTable(PriceCallback callback) override;
    ProductMap& GetProductDictionary() override;

    // IStoreCallback: not implemented, each raises std::logic_error.
    void OnProcessPurchaseCallback(const std::string& text) override;
    void OnPurchaseFailedCallback(const std::string& text) override;
    void OnRestoreCallback(const std::string& text) override;
    void OnRequestPurchaseCallback(const std::string& text) override;
    void OnPriceGetCallback(const std::string& text) override;

    // Logs the alert; the desktop has no native one.
    void ShowSystemAlert(const std::string& title, const std::string& description);

  private:
    void BuyProduct(const std::string& productId);

    PriceCallback onPriceTableGet;
    PaymentCallback consumableDelegate;
    PaymentCallback nonconsumableDelegate;
    PaymentCallback failDelegate;
    RestoreCallback restoreDelegate;
};

}  // namespace pellorks

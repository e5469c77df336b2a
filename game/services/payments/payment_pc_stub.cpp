/*
 * Stands in for a store on the desktop by turning a purchase into a dialog and answering
 * everything else on the spot. BuyConsumable stores the callbacks, then BuyProduct takes them,
 * looks the product up and passes the fitting pair to the dialog. Products live in the front's
 * map, so they must be added before they can be bought.
 */
#include "game/services/payments/payment_pc_stub.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/services/payments/fake_store_dialog.h"
#include "game/services/payments/payment_shared.h"
#include "game/services/service_resources.h"

namespace pellorks {

namespace {
// Throws with the answer's name in the text, for example
// "PellorkPaymentPCStubMgr::OnRestoreCallback is not implemented: ...".
[[noreturn]] void notImplemented(const char* answer) {
    throw std::logic_error(std::string("PellorkPaymentPCStubMgr::") + answer +
                           " is not implemented: the desktop store has no store to answer it");
}
}  // namespace

void PellorkPaymentPCStubMgr::awake() {
    hostAwake(this);
}

void PellorkPaymentPCStubMgr::onEnable() {
    hostEnabled(this);
}

void PellorkPaymentPCStubMgr::onDestroy() {
    hostDestroyed(this);
}

void PellorkPaymentPCStubMgr::Init() {
    bk::Log::warning("PellorkPaymentPCStubMgr::Init()");
}

void PellorkPaymentPCStubMgr::AddProducts(const GameStoreProduct& product) {
    ProductMap& products = GetProductDictionary();
    if (products.find(product.ProductID) == products.end()) {
        bk::Log::info("[PellorkPaymentPCStubMgr]add product " + product.ProductID);
        products[product.ProductID] = product;
    }
}

// The front's own map, so products added there before this store was chosen can be bought here
// too.
ProductMap& PellorkPaymentPCStubMgr::GetProductDictionary() {
    return PaymentShared::frontProducts();
}

void PellorkPaymentPCStubMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    consumableDelegate = options.consumableDelegate;
    nonconsumableDelegate = options.nonconsumableDelegate;
    failDelegate = options.failDelegate;
    BuyProduct(options.product);
}

void PellorkPaymentPCStubMgr::BuyProduct(const std::string& productId) {
    // The dialog keeps its own copies; the stored ones are cleared in every case.
    PaymentCallback consumable = consumableDelegate;
    PaymentCallback nonconsumable = nonconsumableDelegate;
    PaymentCallback fail = failDelegate;
    // Cleared before any callback runs: a callback that starts another purchase stores new ones,
    // and clearing afterwards would wipe them.
    consumableDelegate = nullptr;
    nonconsumableDelegate = nullptr;
    failDelegate = nullptr;

    ProductMap& products = GetProductDictionary();
    auto found = products.find(productId);
    if (found == products.end()) {
        ShowSystemAlert("错误", "暂时无法购买指定的商品");
        fail(PaymentCallbackMsg("product not found"));
        return;
    }
    bk::Log::info("product found :" + productId);
    const bool isConsumable = found->second.Consumable;
    // The product's Consumable flag decides, not which callback the caller filled in. With
    // Consumable false and only consumableDelegate set, success is empty and the purchase ends
    // below without calling fail.
    PaymentCallback success = isConsumable ? consumable : nonconsumable;
    if (!success) {
        return;  // nobody to tell of a success: no dialog
    }
    bk::Log::info(
        std::string(isConsumable ? "consumableDelegate found :" : "nonconsumableDelegate found :") +
        productId);
    bk::GameObject* dialogTemplate = ServiceResources::load(FakeStoreDialog::kResourcePath);
    FakeStoreDialog* dialog = nullptr;
    if (dialogTemplate != nullptr) {
        // A copy is placed under this manager's object and activated, leaving the loaded template
        // as it is. A copy without a FakeStoreDialog component leaves dialog null and takes the
        // failure path below.
        bk::GameObject* made = bk::instantiate(*dialogTemplate, &gameObject().transform());
        made->setActive(true);
        dialog = made->getComponent<FakeStoreDialog>();
    }
    if (dialog == nullptr) {
        // Without its dialog the player could never answer: the purchase fails instead.
        bk::Log::error("PellorkPaymentPCStubMgr: no store dialog to ask with");
        fail(PaymentCallbackMsg("store dialog not found"));
        return;
    }
    // From here the dialog holds the outcome. No open purchase is recorded in this class, so a
    // second request opens another dialog with its own callbacks.
    dialog->ButItem(productId, success, fail);
}

bool PellorkPaymentPCStubMgr::RestorePurchases(RestoreCallback callback) {
    bk::Log::warning("RestorePurchasesore ");
    restoreDelegate = std::move(callback);
    // The call goes through a local copy, because the callback may ask for another restore and so
    // replace the stored one while it is still running.
    RestoreCallback done = restoreDelegate;
    // Runs before this method returns, so the caller must be ready for the answer during its own
    // call; true then means that the answer was given.
    done(std::vector<std::string>{});
    return true;
}

void PellorkPaymentPCStubMgr::GetPriceTable(PriceCallback callback) {
    onPriceTableGet = std::move(callback);
    PriceCallback done = onPriceTableGet;
    // Also answered within the call and through a copy. The text is an empty JSON object, and the
    // shared price table is not touched here.
    done(std::string("{}"));
}

void PellorkPaymentPCStubMgr::ShowSystemAlert(const std::string& title,
                                              const std::string& description) {
    bk::Log::info(title + ":" + description);
}

void PellorkPaymentPCStubMgr::OnProcessPurchaseCallback(const std::string&) {
    notImplemented("OnProcessPurchaseCallback");
}
void PellorkPaymentPCStubMgr::OnPurchaseFailedCallback(const std::string&) {
    notImplemented("OnPurchaseFailedCallback");
}
void PellorkPaymentPCStubMgr::OnRestoreCallback(const std::string&) {
    notImplemented("OnRestoreCallback");
}
void PellorkPaymentPCStubMgr::OnRequestPurchaseCallback(const std::string&) {
    notImplemented("OnRequestPurchaseCallback");
}
void PellorkPaymentPCStubMgr::OnPriceGetCallback(const std::string&) {
    notImplemented("OnPriceGetCallback");
}

}  // namespace pellorks

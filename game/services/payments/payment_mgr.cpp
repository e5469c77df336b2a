/*
 * Picks one store at Init and passes each later request to it through platform(), which is looked
 * up anew on every call. While no store is held, purchases, price requests and environment calls
 * are dropped without a callback, a restore returns false, and added products go into the front's
 * own map.
 */
#include "game/services/payments/payment_mgr.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_pc_stub.h"

namespace pellorks {

namespace {
// Initialising this constant registers the hook, so a world reset empties the shared price table
// and GetLocalPrice answers "0" until it is filled again.
const bool resetWithWorld = [] {
    bk::Engine::addResetHook([] { PellorkPaymentMgr::PriceDict = StringTable(); });
    return true;
}();

bool usesJavaStore() {
    const bk::RuntimePlatform p = bk::Application::platform();
    return p == bk::RuntimePlatform::Android || p == bk::RuntimePlatform::IPhonePlayer;
}
}  // namespace

void PellorkPaymentMgr::Init() {
    (void)resetWithWorld;
    if (isInit) {
        return;
    }
    // Set before the store is made and not cleared here, so a later Init returns at once even if
    // the store is gone.
    isInit = true;
    if (usesJavaStore()) {
        PellorkPaymentAndroidMgr* android = PellorkPaymentAndroidMgr::Instance();
        android->Init();
        platformPayMgr = android;
    } else {
        // A desktop run asks the player in the stub store's dialog instead of settling silently.
        PellorkPaymentPCStubMgr* stub = PellorkPaymentPCStubMgr::Instance();
        stub->Init();
        platformPayMgr = stub;
    }
}

// The reference is held as a component, so the cast is needed to reach the interface; a null
// reference gives null.
IPaymentMgr* PellorkPaymentMgr::platform() const {
    return dynamic_cast<IPaymentMgr*>(platformPayMgr.get());
}

void PellorkPaymentMgr::AddProducts(const GameStoreProduct& product) {
    if (IPaymentMgr* p = platform()) {
        p->AddProducts(product);
        return;
    }
    // The first product under an ID stays; a later one with the same ID is ignored.
    if (ProductDictionary.find(product.ProductID) == ProductDictionary.end()) {
        ProductDictionary[product.ProductID] = product;
    }
}

void PellorkPaymentMgr::SetEnvironment() {
    if (IPaymentMgr* p = platform()) {
        p->SetEnvironment();
    }
}

void PellorkPaymentMgr::GetPriceTable(PriceCallback callback) {
    if (IPaymentMgr* p = platform()) {
        p->GetPriceTable(std::move(callback));
    }
}

void PellorkPaymentMgr::BuyProduct(GameStorePurchaserOptions options) {
    startRoutine(buyAfterDelay(std::move(options)));
}

// The options are taken by value so that the routine owns them, callbacks included, across the
// wait.
bk::Routine PellorkPaymentMgr::buyAfterDelay(GameStorePurchaserOptions options) {
    co_await bk::seconds(kPurchaseDelay);
    BuyConsumable(options);
}

void PellorkPaymentMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    if (IPaymentMgr* p = platform()) {
        p->BuyConsumable(options);
    }
}

bool PellorkPaymentMgr::RestorePurchases(RestoreCallback callback) {
    if (IPaymentMgr* p = platform()) {
        return p->RestorePurchases(std::move(callback));
    }
    return false;
}

ProductMap& PellorkPaymentMgr::GetProductDictionary() {
    if (IPaymentMgr* p = platform()) {
        return p->GetProductDictionary();
    }
    none_.clear();
    return none_;
}

std::string PellorkPaymentMgr::GetLocalPrice(const std::string& productId) const {
    const std::string* price = PriceDict.find(productId);
    return price != nullptr ? *price : "0";
}

ProductMap& PaymentShared::frontProducts() {
    return PellorkPaymentMgr::Instance()->ProductDictionary;
}

}  // namespace pellorks

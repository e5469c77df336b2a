/*
 * Runs the tip panel: it offers products to the payment front, builds one button for each tip, and
 * turns store answers into grants, messages and panel changes. A tap goes from the button's name
 * to a table entry, then to an order held by TipOrders, and only then to the store. Purchase
 * answers settle the order first and look for the panel second, so they work without it.
 * _showingIap keeps a second purchase or restore from starting while one is busy, and closing the
 * panel clears it. Which panel is visible follows the stored advert-removal mark.
 */
#include "game/services/glue/game_iap_manager.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/payments/payment_android_mgr.h"
#include "game/services/payments/payment_mgr.h"
#include "game/services/payments/store_replies.h"
#include "game/text/scene_labels.h"

namespace {
using pellorks::PellorkPaymentMgr;

// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void setActive(const bk::Ref<bk::GameObject>& object, bool on) {
    if (bk::GameObject* o = object.get()) {
        o->setActive(on);
    }
}

// The product a store's answer names ("id,code,order"), else the one this panel asked for (the
// desktop store's dialog answers without a text). A second tip tapped while the first is still
// with the store takes over its callbacks; the answer still ends the order it names.
std::string answeredProduct(const pellorks::IPaymentCallbackMsg& m, const std::string& asked) {
    const auto r = pellorks::store_replies::parsePurchaseResult(m.GetMsg());
    // If the panel asked for tip A and the answer names tip B, B is returned; an answer that
    // cannot be parsed, or names something that is no tip, falls back to A.
    return r && IAPProductstTable::isTip(r->productId) ? r->productId : asked;
}

void setChildText(bk::GameObject& object, const std::string& text) {
    if (bk::Transform* t = object.transform().find("Text")) {
        if (auto* label = t->gameObject().getComponent<bk::Text>()) {
            label->setText(text);
        }
    }
}
}  // namespace

// ---- the panel ----

GameIAPManager::GameIAPManager() {
    onMessage("OpenUI", &GameIAPManager::OpenUI);
    onMessage("CloseUI", &GameIAPManager::CloseUI);
    // The hook is a static function and holds no panel, so it stays callable after this one is
    // destroyed.
    TipOrders::lateGrantShown = &GameIAPManager::onLateGrant;
}

// Lists each Ref field the header declares; a new Ref field belongs here too.
void GameIAPManager::remapRefs(const bk::RefRemap& remap) {
    remap(IAPCanvas);
    remap(CloseButton);
    remap(RestoreButton);
    remap(CloseMessageButton);
    remap(DonatePanel);
    remap(PurchasedPanel);
    remap(ProgressPanel);
    remap(MessagePanel);
    remap(MessageBoxText);
    remap(donateButtonSample);
    remap(TitleText);
    remap(MessageText);
}

// InitComponents hides the panels, binds the fixed buttons and builds the tips from the table as
// it stands; Init then contacts the payment front.
void GameIAPManager::start() {
    InitComponents();
    Init();
}

void GameIAPManager::InitComponents() {
    setActive(IAPCanvas, false);
    setActive(MessagePanel, false);
    setActive(PurchasedPanel, false);
    setActive(ProgressPanel, false);
    // The listeners capture this reference instead of a raw pointer, so a click that arrives after
    // the panel is gone finds null and does nothing.
    const bk::Ref<GameIAPManager> self(this);
    if (bk::Button* b = CloseButton.get()) {
        b->onClick.addListener([self] {
            if (GameIAPManager* m = self.get()) {
                m->CloseUI();
            }
        });
    }
    if (bk::Button* b = RestoreButton.get()) {
        b->onClick.addListener([self] {
            if (GameIAPManager* m = self.get()) {
                m->onClickRestore();
            }
        });
    }
    if (bk::Button* b = CloseMessageButton.get()) {
        b->onClick.addListener([self] {
            if (GameIAPManager* m = self.get()) {
                setActive(m->MessagePanel, false);
            }
        });
    }
    rebuild();
}

void GameIAPManager::Init() {
    PellorkPaymentMgr* front = PellorkPaymentMgr::Instance();
    front->Init();
    for (const IAPProdcutItem& item : IAPProductstTable::Data()) {
        front->AddProducts(pellorks::GameStoreProduct(
            item.PurchaseID, item.ItemName, item.ItemDesc,
            item.IsConsumable ? pellorks::E_GameStoreConsumable::Consumable
                              : pellorks::E_GameStoreConsumable::NonConsumable));
    }
    front->SetEnvironment();
    for (const IAPProdcutItem& item : IAPProductstTable::Data()) {
        // Seeds the shared dictionary with the table's own prices before the request below, whose
        // answer makes UpdatePrice read that dictionary.
        PellorkPaymentMgr::PriceDict.set(item.PurchaseID, item.Price);
    }
    // Nothing is redrawn when the answer comes: button labels take the new prices at the next
    // rebuild, which OpenUI runs.
    RequestNetworkPrice([] {});
    isInit = true;
}

void GameIAPManager::RequestNetworkPrice(std::function<void()> done) {
    // The text passed to the callback is ignored, as the prices are read from PriceDict. The
    // callback is tied to this panel as its owner.
    PellorkPaymentMgr::Instance()->GetPriceTable({this, [done](const std::string&) {
                                                      IAPProductstTable::UpdatePrice(
                                                          PellorkPaymentMgr::PriceDict);
                                                      if (done) {
                                                          done();
                                                      }
                                                  }});
}

void GameIAPManager::OpenUI() {
    // A panel that is already open skips this step but still gets its buttons rebuilt below.
    if (UIState == E_IAP_UISTATE::Idle || UIState == E_IAP_UISTATE::Close) {
        UIState = E_IAP_UISTATE::Open;
        setActive(IAPCanvas, true);
    }
    rebuild();
}

void GameIAPManager::CloseUI() {
    // Cleared whatever the state, so a purchase can start after reopening even while an earlier
    // answer is still due; that answer finds its order through TipOrders.
    _showingIap = false;
    hideProgress();
    if (UIState == E_IAP_UISTATE::Open) {
        UIState = E_IAP_UISTATE::Close;
        setActive(IAPCanvas, false);
    }
}

void GameIAPManager::ShowMessageBox(const std::string& text) {
    setActive(MessagePanel, true);
    if (bk::Text* t = MessageBoxText.get()) {
        t->setText(text);
    }
}

void GameIAPManager::DestoryChilds(bk::GameObject& parent) {
    bk::Transform& t = parent.transform();
    // Runs from the last child to the first, so the indices still to be visited stay valid even if
    // a destroyed child leaves the list at once.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        bk::destroy(&t.child(i)->gameObject());
    }
}

void GameIAPManager::setPanels() {
    // IsAdRemoved reads the stored preference, so the choice follows a grant made outside this
    // panel. Exactly one of the two panels is asked to show.
    const bool removed = GameAdManager::Instance()->IsAdRemoved();
    setActive(DonatePanel, !removed);
    setActive(PurchasedPanel, removed);
}

void GameIAPManager::rebuild() {
    // Comes before the early return, so the right panel is shown even when there is no container
    // or template to fill.
    setPanels();
    bk::GameObject* panel = DonatePanel.get();
    bk::GameObject* sample = donateButtonSample.get();
    if (panel == nullptr || sample == nullptr) {
        bk::Log::error("GameIAPManager: no tip panel to fill");
        return;
    }
    DestoryChilds(*panel);
    const std::vector<IAPProdcutItem>& items = IAPProductstTable::Data();
    const bk::Ref<GameIAPManager> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        bk::GameObject* button = bk::instantiate(*sample, &panel->transform());
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        button->setActive(true);
        // The number is the tip's index in the product table; onTipClicked reads it back, so the
        // two must keep the same name format.
        button->setName("PurchaseButton-" + std::to_string(i));
        setChildText(*button, sceneLabel("打赏￥") + items[i].Price + "");
        if (auto* b = button->getComponent<bk::Button>()) {
            // Rebuilding destroys these buttons, so the listener holds a reference that can turn
            // null, not a pointer that could dangle.
            const bk::Ref<bk::GameObject> which(button);
            b->onClick.addListener([self, which] {
                if (GameIAPManager* m = self.get()) {
                    m->onTipClicked(which.get());
                }
            });
        }
    }
    setPanels();
}

// Finds the tip from the button's name: in "PurchaseButton-3" the last dash is at position 14, the
// digits after it are "3", and the tip is Data()[3].
void GameIAPManager::onTipClicked(const bk::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    const std::string& name = button->name();
    const size_t dash = name.rfind('-');
    size_t index = 0;
    // Without a dash the range is empty and from_chars reports an error, so no part of the name is
    // read as a number.
    const char* first = name.data() + (dash == std::string::npos ? name.size() : dash + 1);
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, index);
    // Testing end against last refuses trailing characters such as "3x", and the size test refuses
    // an index beyond the table.
    if (dash == std::string::npos || ec != std::errc() || end != last ||
        index >= IAPProductstTable::Data().size()) {
        bk::Log::error("GameIAPManager: no tip for the button " + name);
        return;
    }
    OnClickPurchase(IAPProductstTable::Data()[index]);
}

void GameIAPManager::OnClickPurchase(const IAPProdcutItem& item) {
    // A tap sends an order only after Init and while no purchase or restore is busy; otherwise it
    // changes nothing but the progress text.
    if (isInit && !_showingIap) {
        startPurchase(item);
    }
    // In every case, also over a restore's busy text: a tip is being paid for.
    showProgress(sceneLabel("正在支付……"));
}

void GameIAPManager::startPurchase(const IAPProdcutItem& item) {
    _showingIap = true;
    const std::string id = item.PurchaseID;
    // Placed before the store is called, so that even an immediate answer finds an order to grant
    // or end.
    if (!TipOrders::place(id)) {
        // An order that cannot be held on disk is not sent: a payment could be lost with it.
        onPurchaseFailure(pellorks::PaymentCallbackMsg("Save Error"));
        return;
    }
    bk::Log::info("GameIAPManager::BuyItem()," + id);
    // The answers belong to the order, not to this panel: a success after the panel has gone
    // is granted all the same; the panel hears of it when it is still there.
    const bk::Ref<GameIAPManager> self(this);
    // Both callbacks copy the product id and a panel reference, so neither depends on item or on
    // this object still existing when the answer comes.
    BuyItem(item, pellorks::PaymentCallback([self, id](const pellorks::IPaymentCallbackMsg& m) {
                // Granting runs before the panel is looked up, so the result does not depend on
                // it. A false result is shown as a failure with the text "No Order".
                const bool granted = TipOrders::grant(answeredProduct(m, id));
                if (GameIAPManager* panel = self.get()) {
                    if (granted) {
                        panel->onPurchaseSuccess();
                    } else {
                        panel->onPurchaseFailure(pellorks::PaymentCallbackMsg("No Order"));
                    }
                }
            }),
            pellorks::PaymentCallback([self, id](const pellorks::IPaymentCallbackMsg& m) {
                // A store that never answered may still take the payment: that order stays.
                if (m.GetMsg() != pellorks::PellorkPaymentAndroidMgr::kNoAnswer) {
                    TipOrders::end(answeredProduct(m, id));
                }
                if (GameIAPManager* panel = self.get()) {
                    panel->onPurchaseFailure(m);
                }
            }));
}

void GameIAPManager::onLateGrant() {
    for (GameIAPManager* panel : bk::Engine::findObjectsOfType<GameIAPManager>()) {
        // Opened first because the message box lies under the canvas that OpenUI shows.
        panel->OpenUI();
        panel->onPurchaseSuccess();
    }
}

void GameIAPManager::BuyItem(const IAPProdcutItem& item, pellorks::PaymentCallback success,
                             pellorks::PaymentCallback fail) {
    pellorks::GameStorePurchaserOptions o;
    o.product = item.PurchaseID;
    // Fills just one of the two success delegates, matching the kind under which Init registered
    // the product.
    if (item.IsConsumable) {
        o.consumableDelegate = std::move(success);
    } else {
        o.nonconsumableDelegate = std::move(success);
    }
    o.failDelegate = std::move(fail);
    PellorkPaymentMgr::Instance()->BuyProduct(std::move(o));
}

void GameIAPManager::showProgress(const std::string& text) {
    setActive(ProgressPanel, true);
    if (bk::GameObject* p = ProgressPanel.get()) {
        setChildText(*p, text);
    }
}

void GameIAPManager::hideProgress() {
    setActive(ProgressPanel, false);
}

void GameIAPManager::onPurchaseSuccess() {
    _showingIap = false;
    hideProgress();
    ShowMessageBox(sceneLabel("应用内购成功，感谢您的支持"));
    // Shows the thank-you panel in place of the tips once the grant has stored the removal mark.
    setPanels();
}

void GameIAPManager::onPurchaseFailure(const pellorks::IPaymentCallbackMsg& message) {
    hideProgress();
    // The answer's own text goes last, such as "Save Error" from startPurchase.
    ShowMessageBox(sceneLabel("您暂时无法购买这件商品\n请稍后重试。\n") + message.GetMsg());
    setPanels();
    _showingIap = false;
}

void GameIAPManager::onClickRestore() {
    bk::Log::warning("OnClickRestore");
    if (_showingIap) {
        return;
    }
    // Set before the request, so a tip tapped during the restore is not sent; CloseUI can release
    // it if no answer comes.
    _showingIap = true;
    showProgress(sceneLabel("正在恢复……"));
    RestorePurchase({this, [this](const std::vector<std::string>& owned) { onRestored(owned); }});
}

void GameIAPManager::RestorePurchase(pellorks::RestoreCallback done) {
    bk::Log::warning("RestorePurchase");
    // Without the network no answer comes: the panel stays busy ("正在恢复……") until it is
    // closed, as the player can see.
    PellorkPaymentMgr::Instance()->RestorePurchases(std::move(done));
}

void GameIAPManager::onRestored(const std::vector<std::string>& owned) {
    for (const std::string& id : owned) {
        if (IAPProductstTable::isTip(id)) {
            // A restore has no order waiting on disk, so the reward is given directly instead of
            // through grant.
            TipOrders::reward();
            onPurchaseSuccess();
            // One owned tip is enough: a player who owns three of them is still rewarded once per
            // restore.
            break;
        }
    }
    // Runs for an empty list too, so the busy state ends either way. After a reward its text
    // replaces the thank-you message set just before.
    OnRestoreSuccess();
}

void GameIAPManager::OnRestoreSuccess() {
    hideProgress();
    ShowMessageBox(sceneLabel("应用内购已恢复"));
    setPanels();
    _showingIap = false;
}

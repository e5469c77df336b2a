#pragma once
// The tip panel: six tips of 3 to 68 yuan, sold as non-consumable store products through the
// payment front. Buying any tip, or restoring an earlier one, removes the adverts for good;
// the very first success on the device also gives the hero 2000 coins ("IS_RESTORE_REC").
//
// Panel paths under the canvas "IAPCanvas/" (as the scene builds it):
//   Panel/DonatePanel/PurchaseButton-0 .. -5   the tips, labelled "打赏￥" + price
//   Panel/PurchasedPanel                       shown instead once adverts are removed
//   Panel/ProgressPanel/Text                   "正在支付……" or "正在恢复……" while busy
//   Panel/RestoreButton, Panel/CloseButton     the close button stays free while busy
//   MessagePanel/MessageBoxText, MessagePanel/CloseMessageButton
// OpenUI is bound to the tip button of the scene that hosts the panel.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/services/framework_utils.h"
#include "game/services/glue/iap_products.h"
#include "game/services/glue/tip_orders.h"
#include "game/services/payments/game_store.h"

// The tip panel's controller, one per scene that hosts the panel.
class GameIAPManager : public bk::ComponentT<GameIAPManager> {
  public:
    // The panel's state: Idle before the first opening, then Open or Close.
    enum class E_IAP_UISTATE { Idle = 0, Open = 1, Purchasing = 2, Close = 3 };
    // The first tip's mark and coins (kept in TipOrders).
    static inline const std::string& IS_RESTORE_REC = TipOrders::IS_RESTORE_REC;
    static constexpr int kFirstTipCoins = TipOrders::kFirstTipCoins;

    GameIAPManager();
    GameIAPManager(const GameIAPManager&) = default;

    // Set by the scene.
    bk::Ref<bk::GameObject> IAPCanvas;
    bk::Ref<bk::Button> CloseButton;
    bk::Ref<bk::Button> RestoreButton;
    bk::Ref<bk::Button> CloseMessageButton;
    bk::Ref<bk::GameObject> DonatePanel;
    bk::Ref<bk::GameObject> PurchasedPanel;
    bk::Ref<bk::GameObject> ProgressPanel;
    bk::Ref<bk::GameObject> MessagePanel;
    bk::Ref<bk::Text> MessageBoxText;
    bk::Ref<bk::GameObject> donateButtonSample;  // a template with a child text "Text"
    bk::Ref<bk::Text> TitleText;
    bk::Ref<bk::Text> MessageText;

    // The panel's state; whether Init has run; whether a purchase or restore is busy.
    E_IAP_UISTATE UIState = E_IAP_UISTATE::Idle;
    bool isInit = false;
    bool _showingIap = false;

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // Opens the panel and rebuilds its tip buttons.
    void OpenUI();
    // Closes the panel and drops its busy state; an answer still due is granted all the same.
    void CloseUI();
    // Shows `text` in the message box.
    void ShowMessageBox(const std::string& text);
    // Offers the tips to the payment front with their default prices, then asks for the real ones.
    void Init();
    // Asks the store for its prices; the table takes them, then `done` runs.
    void RequestNetworkPrice(std::function<void()> done);
    // Sends the purchase of `item` through the payment front.
    void BuyItem(const IAPProdcutItem& item, pellorks::PaymentCallback success,
                 pellorks::PaymentCallback fail);
    // Asks the store which products the player owns; `done` hears them.
    void RestorePurchase(pellorks::RestoreCallback done);
    // Tells the player the restore is over and shows the panels as they now are.
    void OnRestoreSuccess();
    // Destroys every child of `parent`.
    static void DestoryChilds(bk::GameObject& parent);
    // A tip granted on a store answer no panel waited for: a panel in the scene opens and
    // thanks the player.
    static void onLateGrant();

  private:
    void InitComponents();
    void rebuild();
    void setPanels();
    void onTipClicked(const bk::GameObject* button);
    void OnClickPurchase(const IAPProdcutItem& item);
    void onClickRestore();
    void showProgress(const std::string& text);
    void hideProgress();
    // Holds the order on disk, then sends the purchase (see tip_orders.h).
    void startPurchase(const IAPProdcutItem& item);
    void onPurchaseSuccess();
    void onPurchaseFailure(const pellorks::IPaymentCallbackMsg& message);
    void onRestored(const std::vector<std::string>& owned);
};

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

class GameIAPManager : public bk::ComponentT<GameIAPManager> {
  public:
    enum class E_IAP_UISTATE { Idle = 0, Open = 1, Purchasing = 2, Close = 3 };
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

    E_IAP_UISTATE UIState = E_IAP_UISTATE::Idle;
    bool isInit = false;
    bool _showingIap = false;

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

    void OpenUI();
    void CloseUI();
    void ShowMessageBox(const std::string& text);
    void Init();
    void RequestNetworkPrice(std::function<void()> done);
    void BuyItem(const IAPProdcutItem& item, pellorks::PaymentCallback success,
                 pellorks::PaymentCallback fail);
    void RestorePurchase(pellorks::RestoreCallback done);
    void OnRestoreSuccess();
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

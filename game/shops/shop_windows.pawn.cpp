/*
 * Builds the pawn shop window and returns its root. Both confirm dialogs work on the same w.temp:
 * one sells a single piece, the other a counted stack, and the window's OK button holds both of
 * them.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* pawnShop(GameObject& canvas, const Sources& s) {
    DurableProductTempData* durable = nullptr;
    // durable is null until this call, the one place that can set it before the sell button stores
    // it.
    Window w = bagShopFrame<PawnProductWindowCreator>(Kind::Pawn, ConstData::SHOP_KIND::PAWN,
                                                      "PawnShopRow", canvas, s, durable);
    const auto tabs = tabRefs(w);

    // One piece: the halved price, no counter.
    GameObject* panel = nullptr;
    auto* single = dialogShell(w, "SellDialog", 520.0f, &panel);
    auto* sum = totalPlate(*panel, w.temp, 10.0f);
    auto* confirm = dialogButtons(w, *single, *panel, -170.0f, w.spec.okLabel);
    auto* sell = confirm->gameObject().addComponent<ShopConfirmSingleSellButton>();
    sell->_paymentText = sum->_sumText;
    sell->_tempData = w.temp;
    sell->_bagHandler = s.bagHandler;
    sell->_tabList = tabs;
    sell->_pawnTemp = durable;
    sell->_windowInfo = w.info;
    // Plate and button point at each other, so both must exist first.
    sum->_okButton = sell;
    confirm->onClick.bindMessage(sell, "clickSellButton");

    // Stacks: counted.
    GameObject* counted = nullptr;
    auto* multi = countedDialog<ShopConfirmMultiSellButton>(
        w, s, "CountDialog", ConstData::SHOP_KIND::PAWN, "clickSellButton", &counted);
    multi->_tabList = tabs;

    auto* ok = w.okButton->gameObject().addComponent<PawnSellButton>();
    ok->_tempData = w.temp;
    // counted is null before countedDialog runs, so this comes after it.
    ok->_visibleList = {single, counted};
    w.okButton->onClick.bindMessage(ok, "clickPawnSellButton");
    return w.root;
}

}  // namespace shop_windows::parts

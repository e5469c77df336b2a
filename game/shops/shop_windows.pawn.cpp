#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* pawnShop(GameObject& canvas, const Sources& s) {
    DurableProductTempData* durable = nullptr;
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
    sum->_okButton = sell;
    confirm->onClick.bindMessage(sell, "clickSellButton");

    // Stacks: counted.
    GameObject* cpanel = nullptr;
    auto* counted = dialogShell(w, "CountDialog", 640.0f, &cpanel);
    auto* csum = totalPlate(*cpanel, w.temp, -120.0f);
    auto* over = counter(*cpanel, w.temp, s.bagHandler, ConstData::SHOP_KIND::PAWN, csum, 70.0f);
    ownedCount(*cpanel, w.temp, s.bagHandler, 70.0f);
    auto* cconfirm = dialogButtons(w, *counted, *cpanel, -240.0f, w.spec.okLabel);
    auto* multi = cconfirm->gameObject().addComponent<ShopConfirmMultiSellButton>();
    multi->_paymentText = csum->_sumText;
    multi->_tempData = w.temp;
    multi->_bagHandler = s.bagHandler;
    multi->_shopKind = ConstData::SHOP_KIND::PAWN;
    multi->_counterOver = over;
    multi->_tabList = tabs;
    csum->_okButton = multi;
    cconfirm->onClick.bindMessage(multi, "clickSellButton");

    auto* ok = w.okButton->gameObject().addComponent<PawnSellButton>();
    ok->_tempData = w.temp;
    ok->_visibleList = {single, counted};
    w.okButton->onClick.bindMessage(ok, "clickPawnSellButton");
    return w.root;
}

}  // namespace shop_windows::parts

/*
 * Assembles the debugging shop from the shared parts: a tabbed list over the master items, whose
 * rows report to FreeSaleProductToggleButton, and the common buy dialog.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* freeShop(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Free), canvas, false);
    w.info->_itemLists = {s.items};
    RowParts row = rowTemplate("FreeShopRow");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* free = row.row->addComponent<FreeSaleProductToggleButton>();
    row.toggle->onValueChanged.bindMessage(free, "changeFreeProduct");
    w.info->_product = row.row;
    // No durability record is passed, unlike in the bag window, which hands over its own.
    multiOwner(w, nullptr);
    auto* creator = creatorOf<FreeProductWindowCreator>(w);
    addTabs(w, creator, nullptr, false);
    buyDialog(w, s);
    return w.root;
}

}  // namespace shop_windows::parts

/*
 * Builds the weapon, armour or tool shop on the frame from frameOf. Stock and row template go to
 * ProductWindowInfo, the kind picks the owner panel and the row creator, and buyDialog wires the
 * OK button last. The root is returned still hidden.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* itemShop(Kind kind, GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(kind), canvas, false);
    w.info->_itemLists = {s.items};
    RowParts row = rowTemplate(windowName(kind) + "Row");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    row.toggle->onValueChanged.bindMessage(sale, "changeSaleProduct");
    w.info->_product = row.row;
    if (kind == Kind::Weapon) {
        equipmentOwner<WeaponOwnerSerif>(w, tr("UI_ATTACK_TEXT", "攻击力"));
        creatorOf<WeaponProductWindowCreator>(w);
    } else if (kind == Kind::Armor) {
        equipmentOwner<ArmorOwnerSerif>(w, tr("UI_EQUIPMENT_DEFENCE_TEXT", "防御力"));
        creatorOf<ArmorProductWindowCreator>(w);
    } else {
        // Any kind other than Weapon and Armor ends up here.
        toolOwner(w);
        creatorOf<ToolProductWindowCreator>(w);
    }
    buyDialog(w, s);
    return w.root;
}

}  // namespace shop_windows::parts

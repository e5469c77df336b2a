/*
 * Assembles the bag window: a tabbed list over the hero's four bags, and a dialog that compares
 * the worn piece with the chosen one before equipping. The pieces are joined by shared records
 * placed on one object, so these are created first and then handed to the row list, the comparison
 * texts and the buttons. A click on the OK button leads towards the dialog, and the dialog's
 * confirm button does the equipping.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* bagWindow(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Bag), canvas, false);
    // The order is weapon, armour, tool, material, as in Sources.
    w.info->_itemLists = {s.bags[0], s.bags[1], s.bags[2], s.bags[3]};
    auto* durable = w.record->addComponent<DurableProductTempData>();
    auto* compare = w.record->addComponent<BagTempData>();
    RowParts row = rowTemplate("BagRow");
    auto* pawn = row.row->addComponent<PawnSaleProductToggleButton>();
    auto* item = row.row->addComponent<BagItemToggleButton>();
    item->_equipmentMark = row.mark;
    // The row's toggle reports to the pawn-sale component by method name, so renaming that method
    // means changing this string too. The bag component beside it holds the equipment mark.
    row.toggle->onValueChanged.bindMessage(pawn, "changePawnProduct");
    w.info->_product = row.row;
    multiOwner(w, durable);
    auto* creator = creatorOf<BagProductWindowCreator>(w);
    // The list creator and the confirm button further down receive this same BagTempData, so what
    // one stores there the other can read.
    creator->_bagTempData = compare;
    addTabs(w, creator, &w.okButton->gameObject(), true);

    // The comparison: the piece worn now beside the chosen one.
    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 600.0f, &panel);
    text(*panel, "Old", sceneLabel("现在"), 26, pal::woodDark, TextAnchor::MiddleCenter,
         {40.0f, 140.0f}, {120.0f, 40.0f});
    text(*panel, "New", sceneLabel("更换"), 26, pal::woodDark, TextAnchor::MiddleCenter,
         {180.0f, 140.0f}, {120.0f, 40.0f});
    // The attack and defence labels lie on the same spot and would overlap if both showed;
    // BagConfirmElementText is given both objects.
    auto* attackLabel = text(*panel, "AttackLabel", tr("UI_ATTACK_TEXT", "攻击力"), 28, pal::ink,
                             TextAnchor::MiddleLeft, {-150.0f, 90.0f}, {180.0f, 44.0f});
    auto* defenceLabel = text(*panel, "DefenceLabel", tr("UI_EQUIPMENT_DEFENCE_TEXT", "防御力"), 28,
                              pal::ink, TextAnchor::MiddleLeft, {-150.0f, 90.0f}, {180.0f, 44.0f});
    text(*panel, "DurableLabel", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 28, pal::ink,
         TextAnchor::MiddleLeft, {-150.0f, 40.0f}, {180.0f, 44.0f});
    text(*panel, "ElementLabel", tr("UI_BAG_ELEMENT_TEXT", "属性"), 28, pal::ink,
         TextAnchor::MiddleLeft, {-150.0f, -10.0f}, {180.0f, 44.0f});
    auto* labels = panel->addComponent<BagConfirmElementText>();
    labels->_tempData = w.record;
    labels->_attackElement = &attackLabel->gameObject();
    labels->_defenceElement = &defenceLabel->gameObject();
    const char* timeNames[2] = {"Old", "New"};
    const char* elementNames[3] = {"Attack", "Durable", "Element"};
    // Builds a grid of two columns and three rows that lines up with the headings and labels
    // above. For t = 1 and e = 2 the text is "NewElement" at x = 40 + 140 = 180 and y = 90 - 100 =
    // -10, under "New" and beside the element label.
    for (int t = 0; t < 2; ++t) {
        for (int e = 0; e < 3; ++e) {
            auto* figureText = text(
                *panel, std::string(timeNames[t]) + elementNames[e], "0", 30, pal::ink,
                TextAnchor::MiddleCenter,
                {40.0f + 140.0f * static_cast<float>(t), 90.0f - 50.0f * static_cast<float>(e)},
                {120.0f, 44.0f});
            auto* c = figureText->gameObject().addComponent<BagConfirmText>();
            c->_tempData = w.record;
            // The counters are cast straight to the enums, so the two name arrays must keep the
            // order of the enum values.
            c->_time = static_cast<BagConfirmText::KIND_TIME>(t);
            c->_element = static_cast<BagConfirmText::KIND_ELEMENT>(e);
            c->_text = figureText;
        }
    }
    auto* confirm = dialogButtons(w, *dialog, *panel, -200.0f, w.spec.okLabel);
    auto* equip = confirm->gameObject().addComponent<BagConfirmOKButton>();
    equip->_tempData = w.temp;
    equip->_tabList = tabRefs(w);
    equip->_bagTemp = compare;
    confirm->onClick.bindMessage(equip, "clickEquipmentButton");

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton->gameObject(), {dialog}, {});
    auto* element = w.okButton->gameObject().addComponent<BagElementButton>();
    element->_tempData = w.temp;
    element->_okButton = ok;
    // The click is bound to BagElementButton, not to ShopOKButton. The latter, which holds the
    // switcher for the dialog, is reached through _okButton.
    w.okButton->onClick.bindMessage(element, "clickEquipmentButton");
    return w.root;
}

}  // namespace shop_windows::parts

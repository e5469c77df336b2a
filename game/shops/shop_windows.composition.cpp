/*
 * Assembles the composition room's window: a tabbed recipe list with a summary under it, a notice
 * for a full bag and a dialog that shows the materials and crafts the item. Choosing a row,
 * checking the bag and crafting are done by separate components that share the window's temp data
 * and one CompositionProductTempData. The helpers build the summary, the notice and the dialog;
 * the main function runs them in an order that has each object ready before another component
 * needs a pointer to it.
 */
#include "game/shops/shop_windows.parts.h"

#include <utility>

namespace shop_windows::parts {

namespace {

// The summary under the list: the chosen recipe's yield and price, row by row.
std::pair<CompositionMaterialWindowCreator*, GameObject*> recipeSummary(Window& w) {
    auto* summaryBox = image(*w.frame, "Summary", "shop_plate", {0.0f, -280.0f}, {548.0f, 120.0f});
    auto* summaryRows = rect(summaryBox->gameObject(), "Rows", {0.0f, 0.0f}, {528.0f, 108.0f});
    // The template has no parent in the window; the creator below receives it as the prefab, with
    // the rows object as the place to put its rows.
    auto* summaryTemplate = GameObject::createSceneTemplate("CompositionSummaryRow");
    bk::rectOf(*summaryTemplate).setSizeDelta({400.0f, 27.0f});
    text(*summaryTemplate, "Name", "", 21, Color::white(), TextAnchor::MiddleLeft, {-60.0f, 0.0f},
         {280.0f, 27.0f});
    text(*summaryTemplate, "Value", "", 21, pal::gold, TextAnchor::MiddleRight, {140.0f, 0.0f},
         {120.0f, 27.0f});
    auto* summary = w.root->addComponent<CompositionMaterialWindowCreator>();
    summary->_tempData = w.record;
    summary->_parent = summaryRows;
    summary->_prefab = summaryTemplate;
    summaryRows->addComponent<WindowContentDelete>();
    auto* grid = summaryRows->addComponent<bk::VerticalLayoutGroup>();
    // With no spacing, rows 27 high fill the 108 high area exactly at four rows; a taller row or a
    // fifth one would run over the plate.
    grid->spacing = 0.0f;
    (void)grid;
    // Both are needed by the caller: the component goes to the recipe list's creator, the rows
    // object to the tabs.
    return {summary, summaryRows};
}

// The notice that the yield does not fit in the bag.
GameObject* fullBagNotice(Window& w) {
    // Placed directly under the root and stretched over it, so the shade covers the whole window
    // and not just the frame.
    auto* full = GameObject::create("FullWindow", &w.root->transform());
    bk::rectOf(*full).stretchToParent();
    shade(*full, "Shade", 0.35f);
    auto* fullPanel = image(*full, "Panel", "shop_dialog", {0.0f, 0.0f}, {500.0f, 320.0f}, true);
    text(fullPanel->gameObject(), "Message", tr("UI_FULLBAG_MESSAGE_TEXT", "背包已经满了！"), 30,
         pal::ink, TextAnchor::MiddleCenter, {0.0f, 50.0f}, {440.0f, 150.0f}, true);
    auto* fullOk = button(fullPanel->gameObject(), "OkButton", sceneLabel("确定"), {0.0f, -90.0f},
                          {220.0f, 84.0f});
    // The notice's own button closes it: the object stands in the switcher's second list, while
    // the buttons that open a dialog name it in the first.
    switcher(fullOk, {}, {full});
    // The notice starts hidden and is handed to CompositionBuyButton as its _fullWindow.
    full->setActive(false);
    return full;
}

// The craft dialog: the material panel, the total and the craft button.
GameObject* craftDialog(Window& w, const Sources& s, CompositionProductTempData* comp) {
    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 660.0f, &panel);
    text(*panel, "NeedLabel", sceneLabel("需要"), 24, pal::woodDark, TextAnchor::MiddleCenter,
         {120.0f, 170.0f}, {90.0f, 34.0f});
    text(*panel, "HaveLabel", sceneLabel("持有"), 24, pal::woodDark, TextAnchor::MiddleCenter,
         {200.0f, 170.0f}, {90.0f, 34.0f});
    auto* materialRows = rect(*panel, "Materials", {0.0f, 130.0f}, {480.0f, 40.0f});
    materialRows->addComponent<WindowContentDelete>();
    auto* materialTemplate = GameObject::createSceneTemplate("MaterialRow");
    bk::rectOf(*materialTemplate).setSizeDelta({480.0f, 38.0f});
    text(*materialTemplate, "NameText", "", 26, pal::ink, TextAnchor::MiddleLeft, {-80.0f, 0.0f},
         {300.0f, 38.0f});
    // The amounts needed and held sit at x = 120 and x = 200, the same as the two headings above.
    // The rows area is centred in the panel, so both use the same origin; move a heading and its
    // column together.
    text(*materialTemplate, "UseText", "", 26, pal::ink, TextAnchor::MiddleCenter, {120.0f, 0.0f},
         {80.0f, 38.0f});
    text(*materialTemplate, "HaveText", "", 26, pal::ink, TextAnchor::MiddleCenter, {200.0f, 0.0f},
         {80.0f, 38.0f});
    // The plate is used for its text field: the material panel and the craft button both take
    // _sumText as their payment text.
    auto* sum = totalPlate(*panel, w.temp, -130.0f);
    auto* materialPanel = panel->addComponent<CompositionMaterialDataCreator>();
    materialPanel->_materialPrefab = materialTemplate;
    materialPanel->_materialParent = materialRows;
    materialPanel->_paymentText = sum->_sumText;
    // Looked up by name and used at once, so the steps above must already have put a child called
    // "Gold" with a Text component on the panel.
    materialPanel->_goldText = panel->transform().find("Gold")->gameObject().getComponent<Text>();
    materialPanel->_bagHandler = s.bagHandler;
    materialPanel->_tempData = w.temp;
    // The total here is the panel's price line; the plate's own total stays idle.
    sum->setEnabled(false);
    auto* confirm = dialogButtons(w, *dialog, *panel, -250.0f, w.spec.okLabel);
    // The confirm button carries two components in a chain: the craft button asks through
    // _materialCheck, and that check reads the material panel. Both must point at this dialog's
    // own panel.
    auto* check = confirm->gameObject().addComponent<MaterialCheckButton>();
    check->_materialCreator = materialPanel;
    check->_visibleExecute = true;
    auto* craft = confirm->gameObject().addComponent<CompositionShopConfirmBuyButton>();
    craft->_paymentText = sum->_sumText;
    craft->_tempData = w.temp;
    craft->_bagHandler = s.bagHandler;
    craft->_materialCheck = check;
    craft->_compTempData = comp;
    confirm->onClick.bindMessage(craft, "clickBuyButton");
    return dialog;
}

}  // namespace

// The order matters here. The summary comes before the creator that points to it, the tabs exist
// only after addTabs, and the notice and dialog must be there before the OK button is wired to
// them.
GameObject* compositionShop(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Composition), canvas, true);
    w.info->_itemLists = {s.recipes};
    w.info->_shopKind = ConstData::SHOP_KIND::COMPOSITION;
    // One record for the whole window: the craft button in the dialog and the OK button under the
    // list both receive this same object.
    auto* comp = w.record->addComponent<CompositionProductTempData>();
    RowParts row = rowTemplate("CompositionShopRow");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* crow = row.row->addComponent<CompositionSaleProductToggleButton>();
    // The row has two sale components, but only the composition one is bound to the toggle here;
    // the other is given the selection arrow.
    row.toggle->onValueChanged.bindMessage(crow, "changeCompositionSaleProduct");
    // The recipe rows show no price of their own: the summary shows it.
    row.row->transform().find("PriceText")->gameObject().getComponent<Text>()->setText("");
    w.info->_product = row.row;
    toolOwner(w);

    // The recipe summary under the list.
    const auto [summary, summaryRows] = recipeSummary(w);

    auto* creator = creatorOf<CompositionProductWindowCreator>(w);
    // Ties the list to the summary, so the recipe list's creator can reach the component that
    // fills the rows below it.
    creator->_materialCreator = summary;
    addTabs(w, creator, nullptr, false);
    // A tab change drops the choice, so the summary of the recipe chosen before goes with it.
    for (ShopProductKindTabButton* tab : w.tabs) {
        tab->_prefabParentList.push_back(summaryRows);
    }

    // The bag-full notice.
    GameObject* full = fullBagNotice(w);

    // The craft dialog with its material panel.
    GameObject* dialog = craftDialog(w, s, comp);

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton->gameObject(), {dialog}, {});
    // Stands between the click and the dialog. It holds the bag handler, the full-bag notice and
    // the ShopOKButton that opens the dialog, so the click is bound to it and not to ShopOKButton
    // directly.
    auto* buy = w.okButton->gameObject().addComponent<CompositionBuyButton>();
    buy->_bagHandler = s.bagHandler;
    buy->_tempData = w.temp;
    buy->_fullWindow = full;
    buy->_okButton = ok;
    buy->_compTempData = comp;
    w.okButton->onClick.bindMessage(buy, "clickCompositionBuyButton");
    return w.root;
}

}  // namespace shop_windows::parts

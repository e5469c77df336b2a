/*
 * Builds the smith shop window and returns its root. One dialog shows a current and a maximum
 * figure from the shared durable object, with a total below, and its confirm button sends
 * clickSmithButton. The window's OK button gets a switcher over that dialog.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* smithShop(GameObject& canvas, const Sources& s) {
    DurableProductTempData* durable = nullptr;
    Window w = bagShopFrame<SmithProductWindowCreator>(Kind::Smith, ConstData::SHOP_KIND::SMITH,
                                                       "SmithShopRow", canvas, s, durable);

    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 560.0f, &panel);
    text(*panel, "DurableLabel", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 28, pal::woodDark,
         TextAnchor::MiddleRight, {-70.0f, 60.0f}, {160.0f, 44.0f});
    // Pass 0 makes the right-aligned Durable at x 20, pass 1 the left-aligned MaxDurable at x 130.
    // The slash at x 75 is 55 from each.
    for (int i = 0; i < 2; ++i) {
        auto* t = text(*panel, i == 0 ? "Durable" : "MaxDurable", "0", 32, pal::ink,
                       i == 0 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                       {i == 0 ? 20.0f : 130.0f, 60.0f}, {80.0f, 44.0f});
        auto* d = t->gameObject().addComponent<SmithProductDurableText>();
        // Both texts share this pointer, so bagShopFrame must have run first.
        d->_tempData = durable;
        d->_durableKind = i == 0 ? SmithProductDurableText::DURABLE_KIND::Durable
                                 : SmithProductDurableText::DURABLE_KIND::MaxDurable;
        d->_text = t;
    }
    text(*panel, "Slash", "/", 32, pal::ink, TextAnchor::MiddleCenter, {75.0f, 60.0f},
         {30.0f, 44.0f});
    auto* sum = totalPlate(*panel, w.temp, -30.0f);
    auto* confirm = dialogButtons(w, *dialog, *panel, -190.0f, w.spec.okLabel);
    auto* smith = confirm->gameObject().addComponent<ShopConfirmSmithButton>();
    smith->_paymentText = sum->_sumText;
    smith->_tempData = w.temp;
    smith->_bagHandler = s.bagHandler;
    smith->_tabList = tabRefs(w);
    smith->_durableTemp = durable;
    // This closes a two-way link: smith already took the plate's text, so both objects must exist
    // by now.
    sum->_okButton = smith;
    confirm->onClick.bindMessage(smith, "clickSmithButton");

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton->gameObject(), {dialog}, {});
    w.okButton->onClick.bindMessage(ok, "clickOKButton");
    return w.root;
}

}  // namespace shop_windows::parts

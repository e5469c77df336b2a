#pragma once
// The pieces the shop windows share (frame, rows, tabs, owner panels, dialogs), for the files
// that build one window each (shop_windows.<window>.cpp). Positions are reference units from
// the parent's centre. Not for use outside the shop windows.

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/foundation/ui_build.h"
#include "game/foundation/ui_components.h"
#include "game/shops/bag_window.h"
#include "game/shops/composition_shop.h"
#include "game/shops/free_shop.h"
#include "game/shops/item_shops.h"
#include "game/shops/pawn_smith.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"
#include "game/shops/shop_windows.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace shop_windows::parts {

namespace pal = art::palette;
// Short names for the window builders.
using bk::Color;
using bk::GameObject;
using bk::Text;
using bk::TextAnchor;
using bk::Vec2;
using Item = ConstData::ITEM_KIND;

// The anchor of every part (the parent's centre), the text of a key in the player's language and
// the show/hide switch: the layout helpers' own (game/foundation/ui_build.h).
using ui_build::kCentre;
using ui_build::switcher;
using ui_build::tr;

// ---- layout helpers (reference units, positions from the parent's centre) ----

// An empty part of `size` at `pos`.
GameObject* rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size);

// An image part (no sprite when `sprite` is empty); it takes taps only with `hits`.
bk::Image* image(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                 Vec2 size, bool hits = false);

// A text part that never takes taps.
Text* text(GameObject& parent, const std::string& name, const std::string& value, int fontSize,
           Color color, TextAnchor align, Vec2 pos, Vec2 size, bool wrap = false);

// A button on `sprite`, with its label in white when `label` is not empty.
bk::Button* button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
                   Vec2 size, const std::string& sprite = "ui_button");

// A full-screen shade that also keeps taps from reaching what lies below.
GameObject* shade(GameObject& parent, const std::string& name, float alpha);

// A kind's tab label in the player's language (anything else is material).
std::string kindLabel(Item k);

// A kind's name in object names ("Weapon", "Armor", "Tool", "Material").
std::string kindName(Item k);

// What differs between the windows.
struct Spec {
    // The window, the shopkeeper's portrait, the title, greeting, confirm question and after-state
    // notice (text key and fallback each), the OK button's label, the tab kinds and the first kind.
    Kind kind;
    std::string owner;  // portrait
    std::string titleKey, titleFallback;
    std::string greetingKey, greetingFallback;
    std::string confirmKey, confirmFallback;
    std::string completeKey, completeFallback;
    std::string okLabel;
    std::vector<Item> tabs;  // empty: one kind only
    Item kind0;
};

// The settings of one window.
Spec specOf(Kind kind);

// The row template: highlight, plate, icon, name, price, chosen arrow and equipped mark.
// `handler` is the message its toggle calls on `target`'s type (bound on the template, so each
// copy calls its own component).
struct RowParts {
    // The template, its toggle, the arrow shown while chosen and the equipped mark.
    GameObject* row;
    bk::Toggle* toggle;
    GameObject* arrow;
    GameObject* mark;
};

// A new row template named `name`, off the scene, arrow and mark hidden.
RowParts rowTemplate(const std::string& name);

// The parts every window shares.
struct Window {
    // The window's settings and the parts its builder fills: root (hidden at first), frame, the
    // records and the window's settings, the row container, the owner's bubble with its greeting,
    // the OK button, the after-state notice (null without one) and the kind tabs.
    Spec spec;
    GameObject* root = nullptr;
    GameObject* frame = nullptr;
    GameObject* record = nullptr;  // the selection records' object
    ProductTempData* temp = nullptr;
    ProductWindowInfo* info = nullptr;
    GameObject* content = nullptr;
    GameObject* bubble = nullptr;
    GameObject* startText = nullptr;
    bk::Button* okButton = nullptr;
    GameObject* complete = nullptr;
    std::vector<ShopProductKindTabButton*> tabs;
};

// The shared frame of a window, hidden: shade, title, shopkeeper and greeting, the list (made
// shorter when `summary` leaves room for a recipe summary), OK and leave, and the notice.
Window frameOf(const Spec& spec, GameObject& canvas, bool summary);

// Tabs across the top of the list, one per kind; the first is on.
void addTabs(Window& w, BaseProductWindowCreator* creator, bk::GameObject* equipButton,
             bool bagTabs);

// The window's tabs indexed by item kind (null where the window has no tab).
std::vector<bk::Ref<ShopProductKindTabButton>> tabRefs(const Window& w);

// A description line in the bubble: a label and its value.
Text* figure(GameObject& parent, const std::string& name, const std::string& label, float y);

// Owner panel of one equipment kind (weapon or armour shop).
template <class Panel>
void equipmentOwner(Window& w, const std::string& firstLabel) {
    auto* desc = rect(*w.bubble, "Desc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* panel = w.bubble->addComponent<Panel>();
    panel->_tempData = w.temp;
    panel->_textList = {figure(*desc, "Power", firstLabel, 44.0f),
                        figure(*desc, "Durable", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 0.0f),
                        figure(*desc, "Element", tr("UI_BAG_ELEMENT_TEXT", "属性"), -44.0f)};
    panel->_serifList = {desc};
    panel->_startText = w.startText;
    desc->setActive(false);
    w.info->_ownerSerif = panel;
}

// The tool shop's owner panel: the chosen tool's description in the bubble.
void toolOwner(Window& w);

// The panel of the windows over every kind; with `durable`, the chosen entry's durability.
void multiOwner(Window& w, DurableProductTempData* durable);

// A dialog shell: shade, panel, product title and question.
GameObject* dialogShell(Window& w, const std::string& name, float height, GameObject** panelOut);

// The total on a dark plate with the currency mark.
ShopConfirmPaymentSum* totalPlate(GameObject& panel, ProductTempData* temp, float y);

// The two-digit counter: "Counter/Tens" and "Counter/Units", each with Up and Down.
ShopConfirmCounterOver* counter(GameObject& panel, ProductTempData* temp, BagHandler* bags,
                                ConstData::SHOP_KIND kind, ShopConfirmPaymentSum* sum, float y);

// The "持有" line of a dialog: how many of the chosen product the hero owns.
void ownedCount(GameObject& panel, ProductTempData* temp, BagHandler* bags, float y);

// Confirm and cancel at the foot of a dialog; the confirm switches to the notice.
bk::Button* dialogButtons(Window& w, GameObject& dialog, GameObject& panel, float y,
                          const std::string& confirmLabel);

// A counted dialog named `name` (the item shops' and the free shop's purchase, the pawnshop's
// stacks): the total, the counter of `kind` and the owned line over confirm and cancel; the
// confirm button carries a `Confirm` paying through them, told `click`. Gives the `Confirm`,
// and the dialog in `dialogOut`.
template <class Confirm>
Confirm* countedDialog(Window& w, const Sources& s, const std::string& name,
                       ConstData::SHOP_KIND kind, const char* click, GameObject** dialogOut) {
    GameObject* panel = nullptr;
    GameObject* dialog = dialogShell(w, name, 640.0f, &panel);
    ShopConfirmPaymentSum* sum = totalPlate(*panel, w.temp, -120.0f);
    ShopConfirmCounterOver* over = counter(*panel, w.temp, s.bagHandler, kind, sum, 70.0f);
    ownedCount(*panel, w.temp, s.bagHandler, 70.0f);
    bk::Button* confirm = dialogButtons(w, *dialog, *panel, -240.0f, w.spec.okLabel);
    auto* pay = confirm->gameObject().addComponent<Confirm>();
    pay->_paymentText = sum->_sumText;
    pay->_tempData = w.temp;
    pay->_bagHandler = s.bagHandler;
    pay->_shopKind = kind;
    pay->_counterOver = over;
    sum->_okButton = pay;
    confirm->onClick.bindMessage(pay, click);
    *dialogOut = dialog;
    return pay;
}

// The counted purchase dialog of the item shops and the free shop.
void buyDialog(Window& w, const Sources& s);

// Adds the window's row builder to its root.
template <class Creator>
Creator* creatorOf(Window& w) {
    return w.root->addComponent<Creator>();
}

// The pawnshop and the smith list the hero's own bags and remember the chosen piece's
// durability; they differ in their creator and dialogs.
template <class Creator>
Window bagShopFrame(Kind kind, ConstData::SHOP_KIND shopKind, const char* rowName,
                    GameObject& canvas, const Sources& s, DurableProductTempData*& durable) {
    Window w = frameOf(specOf(kind), canvas, false);
    w.info->_itemLists = {s.bags[0], s.bags[1], s.bags[2], s.bags[3]};
    w.info->_shopKind = shopKind;
    durable = w.record->addComponent<DurableProductTempData>();
    RowParts row = rowTemplate(rowName);
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* pawn = row.row->addComponent<PawnSaleProductToggleButton>();
    row.toggle->onValueChanged.bindMessage(pawn, "changePawnProduct");
    w.info->_product = row.row;
    multiOwner(w, durable);
    addTabs(w, creatorOf<Creator>(w), nullptr, false);
    return w;
}

// The windows, one file each.
// The weapon, armour and tool shops.
GameObject* itemShop(Kind kind, GameObject& canvas, const Sources& s);
// The free shop (debugging).
GameObject* freeShop(GameObject& canvas, const Sources& s);
// The pawnshop.
GameObject* pawnShop(GameObject& canvas, const Sources& s);
// The smith.
GameObject* smithShop(GameObject& canvas, const Sources& s);
// The composition room.
GameObject* compositionShop(GameObject& canvas, const Sources& s);
// The bag window.
GameObject* bagWindow(GameObject& canvas, const Sources& s);

}  // namespace shop_windows::parts

/*
 * Builds the shop and bag windows as trees of UI objects under a canvas and wires their handlers
 * together; the buying, selling and repairing is left to the components attached here. A table of
 * texts and kinds describes what differs between windows, and a shared frame supplies the list,
 * speech bubble and buttons. The row template, owner panel, creator, tabs and dialogs are then
 * added on top. These parts meet in the selection records on the "Record" object: rows, titles,
 * totals and confirm buttons are handed pointers to the same records. Order matters while
 * building, because tabs copy the owner panel's list and dialogs refer to the completion notice. A
 * window is built hidden; opening it sets the level, resets the product record and then shows it.
 */
#include "game/shops/shop_windows.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/foundation/ui_components.h"
#include "game/shops/bag_window.h"
#include "game/shops/composition_shop.h"
#include "game/shops/free_shop.h"
#include "game/shops/item_shops.h"
#include "game/shops/pawn_smith.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace shop_windows {

namespace {

namespace pal = art::palette;
using bk::Color;
using bk::GameObject;
using bk::Text;
using bk::TextAnchor;
using bk::Vec2;
using Item = ConstData::ITEM_KIND;

// Both anchors sit on this one point, so a size delta is the full size and an anchored position is
// an offset from the parent's middle. The worked coordinates in this file rely on that.
constexpr Vec2 kCentre = {0.5f, 0.5f};

// ---- layout helpers (reference units, positions from the parent's centre) ----

GameObject* rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    // The object is parented on creation and then pinned by its centre. Widgets that need a fixed
    // box go through here; full-screen layers use stretchToParent instead.
    auto* g = GameObject::create(name, &parent.transform());
    bk::RectTransform& r = bk::rectOf(*g);
    r.setAnchors(kCentre, kCentre);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return g;
}

// Hits are off by default so that decoration does not swallow taps meant for the control beneath
// it. Pass true for surfaces that must receive or block a tap, such as plates, panels and button
// faces.
bk::Image* image(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                 Vec2 size, bool hits = false) {
    auto* img = rect(parent, name, pos, size)->addComponent<bk::Image>();
    // An empty sprite name leaves the image without a sprite. The row template's "Icon" is made
    // this way because its picture depends on the product.
    if (!sprite.empty()) {
        img->setSprite(sprite);
    }
    img->raycastTarget = hits;
    return img;
}

Text* text(GameObject& parent, const std::string& name, const std::string& value, int fontSize,
           Color color, TextAnchor align, Vec2 pos, Vec2 size, bool wrap = false) {
    auto* t = rect(parent, name, pos, size)->addComponent<Text>();
    t->setText(value);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    t->wrap = wrap;
    // Labels lie on top of buttons, tabs and rows, so they must let taps through to the image that
    // carries the control.
    t->raycastTarget = false;
    return t;
}

// The background image is the hit area and the Button sits on the same object. The click is left
// unbound: the caller has to bind onClick, or the button does nothing.
bk::Button* button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
                   Vec2 size, const std::string& sprite = "ui_button") {
    auto* img = image(parent, name, sprite, pos, size, true);
    auto* b = img->gameObject().addComponent<bk::Button>();
    // An empty label creates no child, which the counter's arrow buttons use. Otherwise the text
    // is raised 4 units from the middle of the face.
    if (!label.empty()) {
        text(img->gameObject(), "Label", label, 32, Color::white(), TextAnchor::MiddleCenter,
             {0.0f, 4.0f}, size);
    }
    return b;
}

// A full-screen shade that also keeps taps from reaching what lies below.
GameObject* shade(GameObject& parent, const std::string& name, float alpha) {
    // Stretching instead of using a fixed size makes the shade cover its parent at whatever size
    // that has. Create it before its sibling panel, as the callers do, so that the panel lies in
    // front of it.
    auto* g = GameObject::create(name, &parent.transform());
    bk::rectOf(*g).stretchToParent();
    auto* img = g->addComponent<bk::Image>();
    img->color = Color{0.0f, 0.0f, 0.0f, alpha};
    img->raycastTarget = true;
    return g;
}

// A button whose click shows and hides objects.
VisibleGameObject* switcher(bk::Button* b, std::vector<GameObject*> show,
                            std::vector<GameObject*> hide) {
    // This only attaches and fills the component. The caller must either bind "changeVisible" to
    // the click or hand the returned pointer to another handler that decides when to switch.
    auto* v = b->gameObject().addComponent<VisibleGameObject>();
    for (auto* g : show) {
        v->addVisibleObject(g);
    }
    for (auto* g : hide) {
        v->addDisableObject(g);
    }
    return v;
}

std::string tr(std::string_view key, std::string_view fallback) {
    return Localizer::Translate(key, fallback);
}

// MATERIAL leaves the switch and shares the final return, so a value outside the enumerators would
// also be labelled as material.
std::string kindLabel(Item k) {
    switch (k) {
        case Item::WEAPON:
            return tr("UI_EQUIPWINDOW_BUTTON_WEAPON_TEXT", "武器");
        case Item::ARMOR:
            return tr("UI_EQUIPWINDOW_BUTTON_ARMOR_TEXT", "防具");
        case Item::TOOL:
            return tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "道具");
        case Item::MATERIAL:
            break;
    }
    return tr("UI_TOOLWINDOW_BUTTON_MATERIAL_TEXT", "材料");
}

// Gives fixed, untranslated words for object names such as "TabWeapon", so the names do not change
// with the language as kindLabel's texts may.
std::string kindName(Item k) {
    switch (k) {
        case Item::WEAPON:
            return "Weapon";
        case Item::ARMOR:
            return "Armor";
        case Item::TOOL:
            return "Tool";
        case Item::MATERIAL:
            break;
    }
    return "Material";
}

// What differs between the windows.
struct Spec {
    // specOf fills this struct by position. Most neighbouring fields are strings, so a swapped or
    // inserted field would still compile and put the wrong text on screen; change the order here
    // and in each list of specOf together.
    Kind kind;
    // Passed to art::shopOwnerName to obtain the sprite name, so it is a lookup word and not a
    // text to show.
    std::string owner;  // portrait
    // With an empty key, frameOf takes the fallback through sceneLabel instead of tr. The free
    // shop is built that way.
    std::string titleKey, titleFallback;
    std::string greetingKey, greetingFallback;
    std::string confirmKey, confirmFallback;
    // An empty key means the window has no completion notice at all: frameOf then leaves
    // Window::complete null.
    std::string completeKey, completeFallback;
    // Used twice: on the button under the list and, through dialogButtons, on the confirm button
    // of the dialogs. It goes through sceneLabel in both places.
    std::string okLabel;
    std::vector<Item> tabs;  // empty: one kind only
    // The kind the records start with. Where there are tabs it has to equal the first one, because
    // addTabs switches on index 0 without notifying anyone.
    Item kind0;
};

// Each case lists the fields in the order Spec declares them. Free breaks out of the switch to the
// last return, which also serves as the result for an unlisted value.
Spec specOf(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return {kind,
                    "weapon",
                    "MASION_WEAPON_HOUSE_NAME",
                    "武器店",
                    "UI_WEAPONSHOP_STARTTEXT",
                    "欢迎光临武器店！",
                    "UI_WEAPONSHOP_CONFIRM_TEXT",
                    "要买这把武器吗？",
                    "UI_WEAPONSHOP_COMPLETE_TEXT",
                    "买好了！",
                    "购买",
                    {},
                    Item::WEAPON};
        case Kind::Armor:
            return {kind,
                    "armor",
                    "MASION_ARMOR_HOUSE_NAME",
                    "防具店",
                    "UI_ARMORSHOP_STARTTEXT",
                    "欢迎光临防具店！",
                    "UI_ARMORSHOP_CONFIRM_TEXT",
                    "要买这件防具吗？",
                    "UI_ARMORSHOP_COMPLETE_TEXT",
                    "买好了！",
                    "购买",
                    {},
                    Item::ARMOR};
        case Kind::Tool:
            return {kind,
                    "tool",
                    "MASION_TOOL_HOUSE_NAME",
                    "道具店",
                    "UI_TOOLSHOP_STARTTEXT",
                    "欢迎光临道具店！",
                    "UI_TOOLSHOP_CONFIRM_TEXT",
                    "要买这个道具吗？",
                    "UI_TOOLSHOP_COMPLETE_TEXT",
                    "买好了！",
                    "购买",
                    {},
                    Item::TOOL};
        case Kind::Composition:
            // The confirm text here is not a question but the heading "required materials", since
            // dialogShell's question line stands above the material table in this window.
            return {kind,
                    "composition",
                    "MASION_COMPOSITION_HOUSE_NAME",
                    "合成屋",
                    "UI_COMPOSITIONSHOP_STARTTEXT",
                    "欢迎光临合成屋！",
                    "UI_BUILDMATERIALWINDOW_TITLE_TEXT",
                    "所需材料",
                    "UI_COMPOSITIONSHOP_COMPLETE_TEXT",
                    "合成成功！",
                    "合成",
                    {Item::WEAPON, Item::ARMOR, Item::TOOL},
                    Item::WEAPON};
        case Kind::Pawn:
            return {kind,
                    "pawn",
                    "MASION_PAWNSHOP_HOUSE_NAME",
                    "当铺",
                    "UI_PAWNSHOP_STARTTEXT",
                    "欢迎光临当铺！",
                    "UI_PAWNSHOP_CONFIRM_TEXT",
                    "要卖掉这个吗？",
                    "UI_PAWNSHOP_COMPLETE_TEXT",
                    "成交！",
                    "卖出",
                    {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
                    Item::WEAPON};
        case Kind::Smith:
            return {kind,
                    "smith",
                    "MASION_SMITH_HOUSE_NAME",
                    "铁匠铺",
                    "UI_SMITHSHOP_STARTTEXT",
                    "欢迎光临铁匠铺！",
                    "UI_SMITHSHOP_CONFIRM_TEXT",
                    "要修理这个吗？",
                    "UI_SMITHSHOP_COMPLETE_TEXT",
                    "修好了！",
                    "修理",
                    {Item::WEAPON, Item::ARMOR},
                    Item::WEAPON};
        case Kind::Bag:
            // Both completion strings are empty on purpose of layout: the bag gets no notice, and
            // confirming simply has nothing further to show.
            return {kind,
                    "bag",
                    "UI_EQUIPWINDOW_TEXT",
                    "背包",
                    "UI_BAGWINDOW_STARTTEXT",
                    "这是你的背包",
                    "UI_BAGWINDOW_COMFIRM_TITLE_TEXT",
                    "确认",
                    "",
                    "",
                    "装备",
                    {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
                    Item::WEAPON};
        case Kind::Free:
            break;
    }
    return {Kind::Free,
            "free",
            "",
            "免费商店",
            "UI_DEBUG_BAGWINDOW_STARTTEXT",
            "这是调试用的商店",
            "UI_FREESHIO_CONFIRM_TEXT",
            "要领取这个吗？",
            "UI_FREESHOP_COMPLETE_TEXT",
            "领取成功！",
            "领取",
            {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
            Item::WEAPON};
}

// The row template: highlight, plate, icon, name, price, chosen arrow and equipped mark.
// `handler` is the message its toggle calls on `target`'s type (bound on the template, so each
// copy calls its own component).
struct RowParts {
    // The template itself, not a row in the list. Callers add their toggle components to it and
    // then store it in ProductWindowInfo::_product.
    GameObject* row;
    // Its onValueChanged is still unbound when rowTemplate returns; each window binds the handler
    // that suits its records.
    bk::Toggle* toggle;
    // Starts inactive. The shops hand it to SaleProductToggleButton; the bag window does not wire
    // it, so there it stays hidden.
    GameObject* arrow;
    // Starts inactive and is used by the bag window alone, through BagItemToggleButton.
    GameObject* mark;
};

// Child names matter here: compositionShop looks up "PriceText" by name. The icon, name and price
// start blank because they belong to the product a copy of the row stands for.
RowParts rowTemplate(const std::string& name) {
    auto* row = GameObject::createSceneTemplate(name);
    bk::rectOf(*row).setSizeDelta({520.0f, 92.0f});
    // The highlight is larger than the plate and is created before it, so it shows as a rim around
    // it. It spans -54 to 50 vertically against the plate's -46 to 46, which leaves 8 units below
    // and 4 above.
    auto* highlight = image(*row, "Highlight", "shop_row_on", {0.0f, -2.0f}, {536.0f, 104.0f});
    // The plate is the one child that takes hits, so a tap on the row reaches the toggle on the
    // parent through it.
    image(*row, "Back", "shop_row", {0.0f, 0.0f}, {520.0f, 92.0f}, true);
    image(*row, "Icon", "", {-214.0f, 2.0f}, {64.0f, 64.0f});
    text(*row, "NameText", "", 28, pal::ink, TextAnchor::MiddleLeft, {-28.0f, 2.0f},
         {280.0f, 60.0f});
    text(*row, "PriceText", "", 28, pal::goldDark, TextAnchor::MiddleRight, {178.0f, 2.0f},
         {150.0f, 60.0f});
    auto* arrow = image(*row, "Arrow", "shop_arrow", {-252.0f, 2.0f}, {28.0f, 34.0f});
    arrow->gameObject().setActive(false);
    auto* mark = image(*row, "EquipMark", "shop_equip_mark", {-236.0f, 28.0f}, {38.0f, 38.0f});
    mark->gameObject().setActive(false);
    auto* toggle = row->addComponent<bk::Toggle>();
    toggle->graphic = highlight;
    return {row, toggle, &arrow->gameObject(), &mark->gameObject()};
}

// The parts every window shares.
struct Window {
    // A Window is only a bundle of pointers used while building. The objects belong to the canvas
    // hierarchy and stay alive after the struct goes out of scope, so nothing here has to be
    // freed.
    Spec spec;
    GameObject* root = nullptr;
    GameObject* frame = nullptr;
    GameObject* record = nullptr;  // the selection records' object
    // The product record shared by the rows, titles, totals and confirm buttons. They must all be
    // given this same pointer, or a choice made in the list would not reach the dialog.
    ProductTempData* temp = nullptr;
    ProductWindowInfo* info = nullptr;
    // The scroll list's inner object, which receives the rows. It is also handed to the tabs.
    GameObject* content = nullptr;
    GameObject* bubble = nullptr;
    // The greeting. The owner panel and the tabs both hold it, since it shares the bubble with the
    // product description.
    GameObject* startText = nullptr;
    // frameOf creates it without a click handler; each window attaches its own chain to it.
    bk::Button* okButton = nullptr;
    // Null for a window whose spec has no completion text, so check it before use as dialogButtons
    // does.
    GameObject* complete = nullptr;
    // Stays empty until addTabs has run, and for good in the shops of a single kind.
    std::vector<ShopProductKindTabButton*> tabs;
};

// Builds what the windows have in common and leaves four things to the caller: the row template,
// the owner panel, the creator and the OK button's click. `summary` shortens the list to leave
// room for the recipe box beneath it.
Window frameOf(const Spec& spec, GameObject& canvas, bool summary) {
    Window w;
    w.spec = spec;
    w.root = GameObject::create(windowName(spec.kind), &canvas.transform());
    // Hidden from the start, so that nothing shows while the window is half wired. open()
    // activates it.
    w.root->setActive(false);
    bk::rectOf(*w.root).stretchToParent();
    shade(*w.root, "Shade", 0.45f);

    // The records have an object of their own. Windows that need more than the product record add
    // further components to it, and some handlers receive this object instead of a single record.
    w.record = GameObject::create("Record", &w.root->transform());
    w.temp = w.record->addComponent<ProductTempData>();
    // The kind is written to both the record and the info a few lines below; the two have to agree
    // from the start.
    w.temp->setProductKind(spec.kind0);

    w.info = w.root->addComponent<ProductWindowInfo>();
    w.info->_itemKind = spec.kind0;
    w.info->_tempData = w.temp;

    w.frame = &image(*w.root, "Frame", "shop_window", {0.0f, -84.0f}, {600.0f, 900.0f}, true)
                   ->gameObject();
    GameObject& f = *w.frame;
    // The title key decides the source of the text: translated by key where there is one,
    // otherwise the fallback run through sceneLabel.
    const std::string title = spec.titleKey.empty() ? sceneLabel(spec.titleFallback)
                                                    : tr(spec.titleKey, spec.titleFallback);
    image(f, "TitlePlate", "shop_plate", {0.0f, 414.0f}, {300.0f, 64.0f});
    text(f, "Title", title, 34, Color::white(), TextAnchor::MiddleCenter, {0.0f, 416.0f},
         {300.0f, 60.0f});

    // The shopkeeper and the speech bubble.
    image(f, "Portrait", art::shopOwnerName(spec.owner), {-196.0f, 290.0f}, {168.0f, 168.0f});
    w.bubble = &image(f, "Bubble", "shop_bubble", {90.0f, 290.0f}, {380.0f, 176.0f})->gameObject();
    w.startText = &text(*w.bubble, "StartText", tr(spec.greetingKey, spec.greetingFallback), 28,
                        pal::ink, TextAnchor::MiddleCenter, {12.0f, 0.0f}, {320.0f, 150.0f}, true)
                       ->gameObject();

    // The list.
    const float top = spec.tabs.empty() ? 196.0f : 140.0f;
    // The tab bar covers 144 to 208, so a list under tabs starts at 140 instead of 196. Three
    // heights result: without tabs 196 to -326 gives 522 centred on -65; with tabs 466 centred on
    // -93; with tabs and summary 140 to -212 gives 352 centred on -36. The buttons begin at -342,
    // below either bottom edge.
    const float bottom = summary ? -212.0f : -326.0f;
    auto* list = rect(f, "List", {0.0f, (top + bottom) / 2.0f}, {548.0f, top - bottom});
    w.content = &bk::makeScrollList(*list);
    auto* layout = w.content->addComponent<bk::VerticalLayoutGroup>();
    layout->fitHeightToRows = true;
    layout->padding = {0.0f, 0.0f, 8.0f, 8.0f};
    layout->spacing = 10.0f;
    // The group may have no toggle on, because a list can be shown without a chosen product. The
    // tab bar uses the opposite setting.
    w.content->addComponent<bk::ToggleGroup>()->allowSwitchOff = true;
    // The containers that are filled with generated rows carry this component: this list, the
    // recipe summary and the material table.
    w.content->addComponent<WindowContentDelete>();
    // The info needs both this parent and the template in _product, which the caller supplies
    // later.
    w.info->_parent = w.content;

    // Buttons under the list.
    w.okButton =
        button(f, "OkButton", sceneLabel(spec.okLabel), {-136.0f, -384.0f}, {240.0f, 84.0f});
    // Leaving is just a switch that hides the root. No record is cleared at this point; open()
    // resets the product record next time.
    auto* closeButton =
        button(f, "CloseButton", sceneLabel("离开"), {136.0f, -384.0f}, {240.0f, 84.0f});
    closeButton->onClick.bindMessage(switcher(closeButton, {}, {w.root}), "changeVisible");

    // The after-state notice.
    if (!spec.completeKey.empty()) {
        // The notice is a child of the root and not of the frame, so its shade covers the whole
        // window. It must exist before dialogButtons runs, which puts it on the confirm button's
        // show list.
        w.complete = GameObject::create("Complete", &w.root->transform());
        bk::rectOf(*w.complete).stretchToParent();
        shade(*w.complete, "Shade", 0.35f);
        auto* panel =
            image(*w.complete, "Panel", "shop_dialog", {0.0f, 0.0f}, {500.0f, 320.0f}, true);
        text(panel->gameObject(), "Message", tr(spec.completeKey, spec.completeFallback), 32,
             pal::ink, TextAnchor::MiddleCenter, {0.0f, 50.0f}, {440.0f, 150.0f}, true);
        auto* ok = button(panel->gameObject(), "OkButton", sceneLabel("确定"), {0.0f, -90.0f},
                          {220.0f, 84.0f});
        ok->onClick.bindMessage(switcher(ok, {}, {w.complete}), "changeVisible");
        w.complete->setActive(false);
    }
    return w;
}

// Tabs across the top of the list, one per kind; the first is on.
void addTabs(Window& w, BaseProductWindowCreator* creator, bk::GameObject* equipButton,
             bool bagTabs) {
    // Call this after the owner panel has been installed and the creator added, because both are
    // read here. The early return also protects the layout below: with no tabs, size() - 1 would
    // wrap around to a huge unsigned number.
    if (w.spec.tabs.empty()) {
        return;
    }
    auto* bar = rect(*w.frame, "Tabs", {0.0f, 176.0f}, {548.0f, 64.0f});
    // One tab has to stay on, since the list needs a kind to show.
    bar->addComponent<bk::ToggleGroup>()->allowSwitchOff = false;
    const float step = 136.0f;
    // Centres the row of tabs on the bar. Four tabs start at -136 * 3 / 2 = -204 and stand at
    // -204, -68, 68 and 204; three stand at -136, 0 and 136. Each is 130 wide, so a step of 136
    // leaves a gap of 6.
    const float x0 = -step * static_cast<float>(w.spec.tabs.size() - 1) / 2.0f;
    for (size_t i = 0; i < w.spec.tabs.size(); ++i) {
        const Item k = w.spec.tabs[i];
        auto* img = image(*bar, "Tab" + kindName(k), "shop_tab",
                          {x0 + step * static_cast<float>(i), 0.0f}, {130.0f, 64.0f}, true);
        GameObject& g = img->gameObject();
        auto* on = image(g, "On", "shop_tab_on", {0.0f, 0.0f}, {130.0f, 64.0f});
        text(g, "Label", kindLabel(k), 28, Color::white(), TextAnchor::MiddleCenter, {0.0f, 2.0f},
             {124.0f, 60.0f});
        auto* toggle = g.addComponent<bk::Toggle>();
        toggle->graphic = on;
        auto* tab = g.addComponent<ShopProductKindTabButton>();
        tab->_productInfo = w.info;
        tab->_productKind = k;
        // Starts with the product list alone. compositionShop appends its summary rows afterwards,
        // which is why the tabs are kept in w.tabs.
        tab->_prefabParentList = {w.content};
        tab->_creator = creator;
        tab->_startSerif = w.startText;
        // The owner's list is copied, not referenced. A panel installed or extended after this
        // point would leave the tabs with an empty or outdated list.
        if (BaseOwnerSerif* owner = w.info->OwnerSerif()) {
            tab->_serifList = owner->_serifList;
        }
        tab->_tempData = w.temp;
        // Has to match the toggle's initial state set further down, so both use the test for index
        // 0.
        tab->_select = i == 0;
        // A bag tab carries both components, but the toggle calls BagTabButton and not the plain
        // tab. It is also given the equip button of the window.
        if (bagTabs) {
            auto* bagTab = g.addComponent<BagTabButton>();
            bagTab->_itemKind = k;
            bagTab->_equipmentButton = equipButton;
            toggle->onValueChanged.bindMessage(bagTab, "clickBagTabButton");
        } else {
            toggle->onValueChanged.bindMessage(tab, "changeProductKindTab");
        }
        // The handler is already bound, so a normal assignment could run it in the middle of
        // building. Setting the state silently puts the first tab on without that.
        toggle->setIsOnWithoutNotify(i == 0);
        toggle->setGroup(bar->getComponent<bk::ToggleGroup>());
        w.tabs.push_back(tab);
    }
}

// Places each tab at its kind's index, not in creation order, so the confirm handlers can look
// tabs up by kind. Call it after addTabs. Kinds without a tab leave a null reference: the smith
// fills two of the four slots.
std::vector<bk::Ref<ShopProductKindTabButton>> tabRefs(const Window& w) {
    std::vector<bk::Ref<ShopProductKindTabButton>> out(4);
    for (auto* t : w.tabs) {
        out[static_cast<size_t>(ConstData::itemKindIndex(t->_productKind))] = t;
    }
    return out;
}

// A description line in the bubble: a label and its value.
Text* figure(GameObject& parent, const std::string& name, const std::string& label, float y) {
    // Only the value text is returned, because the label stays as built. The label takes the same
    // name with "Label" added, so the two can be told apart under one parent.
    text(parent, name + "Label", label, 26, pal::woodDark, TextAnchor::MiddleLeft, {-60.0f, y},
         {160.0f, 40.0f});
    return text(parent, name, "", 28, pal::ink, TextAnchor::MiddleLeft, {90.0f, y},
                {150.0f, 40.0f});
}

// Owner panel of one equipment kind (weapon or armour shop).
template <class Panel>
void equipmentOwner(Window& w, const std::string& firstLabel) {
    // Works for a panel type that has the same four fields as the weapon and armour panels. Only
    // the first label differs between the two shops: attack or defence.
    auto* desc = rect(*w.bubble, "Desc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* panel = w.bubble->addComponent<Panel>();
    panel->_tempData = w.temp;
    // The order is part of the contract with the panel: power, durability, element. The lines
    // stand 44 units apart inside a box 150 high.
    panel->_textList = {figure(*desc, "Power", firstLabel, 44.0f),
                        figure(*desc, "Durable", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 0.0f),
                        figure(*desc, "Element", tr("UI_BAG_ELEMENT_TEXT", "属性"), -44.0f)};
    panel->_serifList = {desc};
    panel->_startText = w.startText;
    // The description occupies the same bubble as the greeting, so it starts hidden and the
    // greeting is what a new window shows.
    desc->setActive(false);
    w.info->_ownerSerif = panel;
}

// A tool is described by one wrapped text instead of three figures. The composition shop uses this
// panel too, for recipes of every kind.
void toolOwner(Window& w) {
    auto* desc = rect(*w.bubble, "Desc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* panel = w.bubble->addComponent<ToolOwnerSerif>();
    panel->_tempData = w.temp;
    panel->_textList = {text(*desc, "Info", "", 24, pal::ink, TextAnchor::MiddleCenter,
                             {0.0f, 0.0f}, {320.0f, 150.0f}, true)};
    panel->_serifList = {desc};
    panel->_startText = w.startText;
    desc->setActive(false);
    w.info->_ownerSerif = panel;
}

// The panel of the windows over every kind; with `durable`, the chosen entry's durability.
void multiOwner(Window& w, DurableProductTempData* durable) {
    // The equipment and item descriptions cover the same area of the bubble, so at most one of
    // them should be visible at a time. Both are built because the tabs can switch between the two
    // sorts of product.
    auto* equip = rect(*w.bubble, "EquipDesc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* item = rect(*w.bubble, "ItemDesc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* nameplate = rect(*w.bubble, "Nameplate", {12.0f, 66.0f}, {320.0f, 30.0f});
    auto* panel = w.bubble->addComponent<MultiProductOwnerSerif>();
    // The free shop passes null, as its goods come from the item list and not from a bag;
    // _pawnSerif is then left unset.
    if (durable != nullptr) {
        w.bubble->addComponent<PawnProductOwnerSerif>()->_tempData = durable;
        panel->_pawnSerif = w.bubble->getComponent<PawnProductOwnerSerif>();
    }
    panel->_productInfo = w.info;
    panel->_tempData = w.temp;
    // The attack and defence labels are placed on exactly the same spot and share the one power
    // figure. They go into _equipmentStatusList, attack first, so that one can be shown without
    // the other.
    auto* attackLabel =
        text(*equip, "AttackLabel", tr("UI_ATTACK_TEXT", "攻击力"), 26, pal::woodDark,
             TextAnchor::MiddleLeft, {-60.0f, 44.0f}, {160.0f, 40.0f});
    auto* defenceLabel =
        text(*equip, "DefenceLabel", tr("UI_EQUIPMENT_DEFENCE_TEXT", "防御力"), 26, pal::woodDark,
             TextAnchor::MiddleLeft, {-60.0f, 44.0f}, {160.0f, 40.0f});
    auto* power = text(*equip, "Power", "", 28, pal::ink, TextAnchor::MiddleLeft, {90.0f, 44.0f},
                       {150.0f, 40.0f});
    auto* dur = figure(*equip, "Durable", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 0.0f);
    auto* element = figure(*equip, "Element", tr("UI_BAG_ELEMENT_TEXT", "属性"), -44.0f);
    auto* info = text(*item, "Info", "", 24, pal::ink, TextAnchor::MiddleCenter, {0.0f, 0.0f},
                      {320.0f, 150.0f}, true);
    // Read by position: power, durability, element, then the item text. The first three lie under
    // the equipment box and the last under the item box.
    panel->_textList = {power, dur, element, info};
    panel->_equipmentStatusList = {attackLabel, defenceLabel};
    panel->_thisProductText = {text(*nameplate, "ThisProduct0", "", 20, pal::woodDark,
                                    TextAnchor::MiddleLeft, {-80.0f, 0.0f}, {150.0f, 30.0f}),
                               text(*nameplate, "ThisProduct1", "", 20, pal::woodDark,
                                    TextAnchor::MiddleRight, {80.0f, 0.0f}, {150.0f, 30.0f})};
    // All three blocks are listed, but only the first two are hidden below. The nameplate stays
    // active and shows nothing at first because its two texts are empty.
    panel->_serifList = {equip, item, nameplate};
    panel->_startText = w.startText;
    equip->setActive(false);
    item->setActive(false);
    w.info->_ownerSerif = panel;
}

// A dialog shell: shade, panel, product title and question.
GameObject* dialogShell(Window& w, const std::string& name, float height, GameObject** panelOut) {
    // The dialog hangs from the root so that its shade also covers the frame and its buttons. The
    // shell holds only title and question; the caller adds the rest to the panel returned through
    // panelOut.
    auto* dialog = GameObject::create(name, &w.root->transform());
    bk::rectOf(*dialog).stretchToParent();
    shade(*dialog, "Shade", 0.4f);
    auto* panel = &image(*dialog, "Panel", "shop_dialog", {0.0f, -40.0f}, {540.0f, height}, true)
                       ->gameObject();
    // Title and question are measured from the upper edge, so they keep their place at any height.
    // A dialog 640 high has top 320, which puts the title at 258 and the question at 208.
    const float top = height / 2.0f;
    auto* title = text(*panel, "Title", "", 34, pal::ink, TextAnchor::MiddleCenter,
                       {0.0f, top - 62.0f}, {480.0f, 50.0f});
    // The title text is empty and carries a component that holds the product record, so one dialog
    // serves whichever product is chosen.
    auto* titleText = title->gameObject().addComponent<ProductTitleText>();
    titleText->_tempData = w.temp;
    titleText->_productNameText = title;
    text(*panel, "Question", tr(w.spec.confirmKey, w.spec.confirmFallback), 28, pal::woodDark,
         TextAnchor::MiddleCenter, {0.0f, top - 112.0f}, {480.0f, 44.0f});
    *panelOut = panel;
    // Hidden until the window's OK chain shows it.
    dialog->setActive(false);
    return dialog;
}

// The total on a dark plate with the currency mark.
ShopConfirmPaymentSum* totalPlate(GameObject& panel, ProductTempData* temp, float y) {
    // The children's names are used elsewhere: compositionShop finds "Gold" by name to reuse it
    // for its own price line.
    image(panel, "SumPlate", "shop_plate", {40.0f, y}, {300.0f, 72.0f});
    image(panel, "Coin", "icon_coin", {-150.0f, y}, {52.0f, 52.0f});
    auto* sumText = text(panel, "Sum", "0", 36, Color::white(), TextAnchor::MiddleRight, {40.0f, y},
                         {200.0f, 60.0f});
    auto* gold = text(panel, "Gold", "G", 32, Color::white(), TextAnchor::MiddleLeft, {164.0f, y},
                      {40.0f, 60.0f});
    // The component is incomplete on return. Callers set _okButton to their confirm handler, and
    // counter() sets _counterOver when the dialog counts a quantity.
    auto* sum = sumText->gameObject().addComponent<ShopConfirmPaymentSum>();
    sum->_tempData = temp;
    sum->_goldText = gold;
    sum->_sumText = sumText;
    return sum;
}

// The two-digit counter: "Counter/Tens" and "Counter/Units", each with Up and Down.
ShopConfirmCounterOver* counter(GameObject& panel, ProductTempData* temp, BagHandler* bags,
                                ConstData::SHOP_KIND kind, ShopConfirmPaymentSum* sum, float y) {
    // buyDialog finds this object by the name "Counter", so renaming it means changing the lookup
    // as well.
    auto* root = rect(panel, "Counter", {0.0f, y}, {300.0f, 200.0f});
    auto* over = root->addComponent<ShopConfirmCounterOver>();
    over->_tempData = temp;
    over->_bagHandler = bags;
    // Give the counter and the dialog's confirm button the same shop kind. The purchase dialogs
    // use DEFAULT for both and the pawnshop's counted dialog uses PAWN for both.
    over->_shopKind = kind;
    std::vector<bk::Ref<Text>> digits;
    // Index 0 is the units digit although it stands on the right, at x 46. The list built from
    // this loop is therefore units first, which fits the rule that digit i counts 10 to the power
    // i: texts 3 and 2 mean 23.
    const char* names[2] = {"Units", "Tens"};
    const float xs[2] = {46.0f, -46.0f};
    for (int i = 0; i < 2; ++i) {
        auto* col = rect(*root, names[i], {xs[i], 0.0f}, {80.0f, 200.0f});
        image(*col, "Box", "shop_digit_box", {0.0f, 0.0f}, {72.0f, 88.0f});
        auto* digitText = text(*col, "Digit", "0", 52, Color::white(), TextAnchor::MiddleCenter,
                               {0.0f, 2.0f}, {72.0f, 80.0f});
        auto* digit = digitText->gameObject().addComponent<ShopConfirmCounterDigit>();
        // Units start at 1 and tens at 0, so a fresh counter reads 01, a quantity of one. The
        // digit text is set to the same value just below.
        digit->_initNumber = i == 0 ? 1 : 0;
        digit->_digitText = digitText;
        digitText->setText(std::to_string(digit->_initNumber));
        // Both arrows of a column share one component type and differ only in the bound message.
        // They stand at 74 above and below the middle; being 52 high, they leave 4 units to the
        // 88-high box.
        for (int up = 0; up < 2; ++up) {
            auto* b = button(*col, up == 1 ? "Up" : "Down", "", {0.0f, up == 1 ? 74.0f : -74.0f},
                             {72.0f, 52.0f}, up == 1 ? "shop_digit_up" : "shop_digit_down");
            auto* cb = b->gameObject().addComponent<ShopConfirmCounterButton>();
            cb->_digitText = digitText;
            cb->_sumText = sum;
            cb->_counterOver = over;
            cb->_tempData = temp;
            b->onClick.bindMessage(cb, up == 1 ? "clickCounterUpButton" : "clickCounterDownButton");
        }
        digits.emplace_back(digitText);
    }
    // The order must stay units before tens. Reversing it would turn a shown 12 into a quantity of
    // 21.
    over->_counterTextList = digits;
    // Links the total and the counter in both directions: the arrow buttons hold the sum, and the
    // sum holds the counter.
    if (sum != nullptr) {
        sum->_counterOver = over;
    }
    return over;
}

// Placed by the callers at the counter's own height, to its right. The component gets the bag
// handler and the product record, so the number can follow the chosen product.
void ownedCount(GameObject& panel, ProductTempData* temp, BagHandler* bags, float y) {
    text(panel, "OwnedLabel", sceneLabel("持有"), 26, pal::woodDark, TextAnchor::MiddleRight,
         {120.0f, y}, {100.0f, 40.0f});
    auto* num = text(panel, "Owned", "0", 28, pal::ink, TextAnchor::MiddleLeft, {215.0f, y},
                     {60.0f, 40.0f});
    auto* has = num->gameObject().addComponent<ShopHasItemNumText>();
    has->_bagHandler = bags;
    has->_tempData = temp;
    has->_text = num;
}

// Confirm and cancel at the foot of a dialog; the confirm switches to the notice.
bk::Button* dialogButtons(Window& w, GameObject& dialog, GameObject& panel, float y,
                          const std::string& confirmLabel) {
    // The confirm button comes back without a bound click, because each dialog attaches its own
    // action. The cancel button is complete: it hides the dialog and touches no record.
    auto* confirm =
        button(panel, "ConfirmButton", sceneLabel(confirmLabel), {-120.0f, y}, {220.0f, 84.0f});
    std::vector<GameObject*> show;
    // Without a notice, as in the bag window, the show list stays empty and the switch only has
    // the dialog to hide.
    if (w.complete != nullptr) {
        show.push_back(w.complete);
    }
    // The switcher is deliberately not bound to the click. It stays on the confirm object beside
    // the action that the caller adds, so a press does not by itself show the notice.
    switcher(confirm, show, {&dialog});
    auto* cancel = button(panel, "CancelButton", sceneLabel("取消"), {120.0f, y}, {220.0f, 84.0f},
                          "ui_button_disabled");
    cancel->onClick.bindMessage(switcher(cancel, {}, {&dialog}), "changeVisible");
    return confirm;
}

// The counted purchase dialog of the item shops and the free shop.
void buyDialog(Window& w, const Sources& s) {
    // Completes a window that already has its frame: builds the counted dialog and attaches the OK
    // chain. The path is OK button, ShopOKButton, dialog, counter, and finally the confirm
    // handler.
    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 640.0f, &panel);
    auto* sum = totalPlate(*panel, w.temp, -120.0f);
    counter(*panel, w.temp, s.bagHandler, ConstData::SHOP_KIND::DEFAULT, sum, 70.0f);
    ownedCount(*panel, w.temp, s.bagHandler, 70.0f);
    auto* confirm = dialogButtons(w, *dialog, *panel, -240.0f, w.spec.okLabel);
    auto* buy = confirm->gameObject().addComponent<ShopConfirmMultiBuyButton>();
    // The confirm handler gets the very text that shows the total, so the amount on screen and the
    // payment text are one object.
    buy->_paymentText = sum->_sumText;
    buy->_tempData = w.temp;
    buy->_bagHandler = s.bagHandler;
    buy->_shopKind = ConstData::SHOP_KIND::DEFAULT;
    // Fetched from the panel by child name, since the pointer returned by counter() was not kept.
    // "Counter" has to be a direct child of the panel for this path.
    buy->_counterOver =
        panel->transform().find("Counter")->gameObject().getComponent<ShopConfirmCounterOver>();
    // The total and its confirm handler point at each other. Both links are needed wherever a
    // total plate is in use.
    sum->_okButton = buy;
    confirm->onClick.bindMessage(buy, "clickBuyButton");

    // The click goes to ShopOKButton and not straight to the switcher, so the product record can
    // be consulted before the dialog opens.
    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton, {dialog}, {});
    w.okButton->onClick.bindMessage(ok, "clickOKButton");
}

// The creator is put on the root, the same object that holds ProductWindowInfo.
template <class Creator>
Creator* creatorOf(Window& w) {
    return w.root->addComponent<Creator>();
}

// Builds the three shops that sell a single kind from the item list. There are no tabs, so the
// creator is added without keeping its pointer. A kind other than weapon or armour takes the tool
// branch; build() sends only the three intended kinds here.
GameObject* itemShop(Kind kind, GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(kind), canvas, false);
    w.info->_itemLists = {s.items};
    RowParts row = rowTemplate(windowName(kind) + "Row");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    row.toggle->onValueChanged.bindMessage(sale, "changeSaleProduct");
    // Handed over after its components and click have been wired, so a row copied from it has
    // everything it needs.
    w.info->_product = row.row;
    if (kind == Kind::Weapon) {
        equipmentOwner<WeaponOwnerSerif>(w, tr("UI_ATTACK_TEXT", "攻击力"));
        creatorOf<WeaponProductWindowCreator>(w);
    } else if (kind == Kind::Armor) {
        equipmentOwner<ArmorOwnerSerif>(w, tr("UI_EQUIPMENT_DEFENCE_TEXT", "防御力"));
        creatorOf<ArmorProductWindowCreator>(w);
    } else {
        toolOwner(w);
        creatorOf<ToolProductWindowCreator>(w);
    }
    buyDialog(w, s);
    return w.root;
}

// Sells from the same item list as the item shops, but over all four kinds, so it combines tabs
// and the multi-kind panel with the purchase dialog.
GameObject* freeShop(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Free), canvas, false);
    w.info->_itemLists = {s.items};
    RowParts row = rowTemplate("FreeShopRow");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* free = row.row->addComponent<FreeSaleProductToggleButton>();
    // Both sale components sit on the row, yet the toggle calls the free one. The plain component
    // is still needed, as it holds the arrow.
    row.toggle->onValueChanged.bindMessage(free, "changeFreeProduct");
    w.info->_product = row.row;
    multiOwner(w, nullptr);
    auto* creator = creatorOf<FreeProductWindowCreator>(w);
    addTabs(w, creator, nullptr, false);
    buyDialog(w, s);
    return w.root;
}

// The pawnshop and the smith list the hero's own bags and remember the chosen piece's
// durability; they differ in their creator and dialogs.
template <class Creator>
Window bagShopFrame(Kind kind, ConstData::SHOP_KIND shopKind, const char* rowName,
                    GameObject& canvas, const Sources& s, DurableProductTempData*& durable) {
    // The caller still has to add its dialogs and bind the OK button. `durable` is an output: it
    // is set to a second record on the same object as the product record.
    Window w = frameOf(specOf(kind), canvas, false);
    // The four bags go in as separate lists in the order of Sources::bags. That order is a
    // contract with the code that picks a list by kind.
    w.info->_itemLists = {s.bags[0], s.bags[1], s.bags[2], s.bags[3]};
    w.info->_shopKind = shopKind;
    durable = w.record->addComponent<DurableProductTempData>();
    RowParts row = rowTemplate(rowName);
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* pawn = row.row->addComponent<PawnSaleProductToggleButton>();
    // PawnSaleProductToggleButton handles the change, while SaleProductToggleButton beside it
    // holds the arrow. The bag window binds the same message.
    row.toggle->onValueChanged.bindMessage(pawn, "changePawnProduct");
    w.info->_product = row.row;
    multiOwner(w, durable);
    // Runs after multiOwner because addTabs copies the panel's list. The creator is added to the
    // root while the arguments are evaluated.
    addTabs(w, creatorOf<Creator>(w), nullptr, false);
    return w;
}

// Builds two dialogs, one for a single piece of equipment and one for a counted stack. Both
// confirm handlers get the same tab references, and the OK button chooses between the dialogs.
GameObject* pawnShop(GameObject& canvas, const Sources& s) {
    DurableProductTempData* durable = nullptr;
    Window w = bagShopFrame<PawnProductWindowCreator>(Kind::Pawn, ConstData::SHOP_KIND::PAWN,
                                                      "PawnShopRow", canvas, s, durable);
    const auto tabs = tabRefs(w);

    // One piece: the halved price, no counter.
    GameObject* panel = nullptr;
    auto* single = dialogShell(w, "SellDialog", 520.0f, &panel);
    // No counter is created for this plate, so its _counterOver stays unset. The counted dialog
    // below links one.
    auto* sum = totalPlate(*panel, w.temp, 10.0f);
    auto* confirm = dialogButtons(w, *single, *panel, -170.0f, w.spec.okLabel);
    auto* sell = confirm->gameObject().addComponent<ShopConfirmSingleSellButton>();
    sell->_paymentText = sum->_sumText;
    sell->_tempData = w.temp;
    sell->_bagHandler = s.bagHandler;
    sell->_tabList = tabs;
    // A single piece is identified with the help of the durability record, which the counted
    // dialog does not need because stacks have no wear of their own.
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
    // Uses the pointer returned by counter() directly, where buyDialog looks it up by name.
    multi->_counterOver = over;
    multi->_tabList = tabs;
    csum->_okButton = multi;
    cconfirm->onClick.bindMessage(multi, "clickSellButton");

    auto* ok = w.okButton->gameObject().addComponent<PawnSellButton>();
    ok->_tempData = w.temp;
    // The order matters: the single-piece dialog is entry 0 and the counted one entry 1. This
    // window has no ShopOKButton or switcher; PawnSellButton holds the dialogs itself.
    ok->_visibleList = {single, counted};
    w.okButton->onClick.bindMessage(ok, "clickPawnSellButton");
    return w.root;
}

// Shares its frame with the pawnshop but has one dialog, which shows current and maximum
// durability above the repair price.
GameObject* smithShop(GameObject& canvas, const Sources& s) {
    DurableProductTempData* durable = nullptr;
    Window w = bagShopFrame<SmithProductWindowCreator>(Kind::Smith, ConstData::SHOP_KIND::SMITH,
                                                       "SmithShopRow", canvas, s, durable);

    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 560.0f, &panel);
    text(*panel, "DurableLabel", tr("UI_SMITHSHOP_DURABLE_TEXT", "耐久度"), 28, pal::woodDark,
         TextAnchor::MiddleRight, {-70.0f, 60.0f}, {160.0f, 44.0f});
    // The current value is right-aligned and ends at 60, the maximum is left-aligned and starts at
    // 90, with the slash at 75 between them. A piece at 12 of 40 thus reads as "12 / 40" whatever
    // the number of digits.
    for (int i = 0; i < 2; ++i) {
        auto* t = text(*panel, i == 0 ? "Durable" : "MaxDurable", "0", 32, pal::ink,
                       i == 0 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                       {i == 0 ? 20.0f : 130.0f, 60.0f}, {80.0f, 44.0f});
        auto* d = t->gameObject().addComponent<SmithProductDurableText>();
        // These texts read the durability record, whereas the title and the total of the same
        // dialog use the product record.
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
    // Slots for tools and materials are null here, because the smith has tabs for weapons and
    // armour only.
    smith->_tabList = tabRefs(w);
    smith->_durableTemp = durable;
    sum->_okButton = smith;
    confirm->onClick.bindMessage(smith, "clickSmithButton");

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton, {dialog}, {});
    w.okButton->onClick.bindMessage(ok, "clickOKButton");
    return w.root;
}

// The most heavily wired window: besides list and dialog it has a recipe summary, a material table
// and a bag-full notice. Two records sit on the record object, the product record and the
// composition record, and the handlers that check and craft get both.
GameObject* compositionShop(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Composition), canvas, true);
    w.info->_itemLists = {s.recipes};
    w.info->_shopKind = ConstData::SHOP_KIND::COMPOSITION;
    auto* comp = w.record->addComponent<CompositionProductTempData>();
    RowParts row = rowTemplate("CompositionShopRow");
    auto* sale = row.row->addComponent<SaleProductToggleButton>();
    sale->_selectArrow = row.arrow;
    auto* crow = row.row->addComponent<CompositionSaleProductToggleButton>();
    // The composition component receives the change, so that the recipe can be recorded and not
    // just the product.
    row.toggle->onValueChanged.bindMessage(crow, "changeCompositionSaleProduct");
    // The recipe rows show no price of their own: the summary shows it.
    row.row->transform().find("PriceText")->gameObject().getComponent<Text>()->setText("");
    w.info->_product = row.row;
    toolOwner(w);

    // The recipe summary under the list.
    auto* summaryBox = image(*w.frame, "Summary", "shop_plate", {0.0f, -280.0f}, {548.0f, 120.0f});
    // Room for four summary lines: the box is 108 high and the template row 27, with no spacing
    // between rows. Taller rows or more lines would not fit.
    auto* summaryRows = rect(summaryBox->gameObject(), "Rows", {0.0f, 0.0f}, {528.0f, 108.0f});
    auto* summaryTemplate = GameObject::createSceneTemplate("CompositionSummaryRow");
    bk::rectOf(*summaryTemplate).setSizeDelta({400.0f, 27.0f});
    text(*summaryTemplate, "Name", "", 21, Color::white(), TextAnchor::MiddleLeft, {-60.0f, 0.0f},
         {280.0f, 27.0f});
    text(*summaryTemplate, "Value", "", 21, pal::gold, TextAnchor::MiddleRight, {140.0f, 0.0f},
         {120.0f, 27.0f});
    auto* summary = w.root->addComponent<CompositionMaterialWindowCreator>();
    // This takes the whole record object, not one component, so the summary can reach both records
    // on it.
    summary->_tempData = w.record;
    summary->_parent = summaryRows;
    summary->_prefab = summaryTemplate;
    summaryRows->addComponent<WindowContentDelete>();
    auto* grid = summaryRows->addComponent<bk::VerticalLayoutGroup>();
    grid->spacing = 0.0f;
    (void)grid;

    auto* creator = creatorOf<CompositionProductWindowCreator>(w);
    // Needed before the window is opened: the recipe list's creator is what links to the summary's
    // creator.
    creator->_materialCreator = summary;
    addTabs(w, creator, nullptr, false);
    // A tab change drops the choice, so the summary of the recipe chosen before goes with it.
    for (ShopProductKindTabButton* tab : w.tabs) {
        tab->_prefabParentList.push_back(summaryRows);
    }

    // The bag-full notice.
    auto* full = GameObject::create("FullWindow", &w.root->transform());
    // Built like the completion notice, as a hidden layer under the root with its own shade, and
    // dismissed by its own button without any action.
    bk::rectOf(*full).stretchToParent();
    shade(*full, "Shade", 0.35f);
    auto* fullPanel = image(*full, "Panel", "shop_dialog", {0.0f, 0.0f}, {500.0f, 320.0f}, true);
    text(fullPanel->gameObject(), "Message", tr("UI_FULLBAG_MESSAGE_TEXT", "背包已经满了！"), 30,
         pal::ink, TextAnchor::MiddleCenter, {0.0f, 50.0f}, {440.0f, 150.0f}, true);
    auto* fullOk = button(fullPanel->gameObject(), "OkButton", sceneLabel("确定"), {0.0f, -90.0f},
                          {220.0f, 84.0f});
    fullOk->onClick.bindMessage(switcher(fullOk, {}, {full}), "changeVisible");
    full->setActive(false);

    // The craft dialog with its material panel.
    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 660.0f, &panel);
    text(*panel, "NeedLabel", sceneLabel("需要"), 24, pal::woodDark, TextAnchor::MiddleCenter,
         {120.0f, 170.0f}, {90.0f, 34.0f});
    text(*panel, "HaveLabel", sceneLabel("持有"), 24, pal::woodDark, TextAnchor::MiddleCenter,
         {200.0f, 170.0f}, {90.0f, 34.0f});
    // The headings above stand at x 120 and 200, the same positions as "UseText" and "HaveText" in
    // the row template. Move a heading and its column together.
    auto* materialRows = rect(*panel, "Materials", {0.0f, 130.0f}, {480.0f, 40.0f});
    materialRows->addComponent<WindowContentDelete>();
    // One row per material: name, amount needed, amount held. The child names identify the texts
    // in each copy, so keep them in step with the component that fills the rows.
    auto* materialTemplate = GameObject::createSceneTemplate("MaterialRow");
    bk::rectOf(*materialTemplate).setSizeDelta({480.0f, 38.0f});
    text(*materialTemplate, "NameText", "", 26, pal::ink, TextAnchor::MiddleLeft, {-80.0f, 0.0f},
         {300.0f, 38.0f});
    text(*materialTemplate, "UseText", "", 26, pal::ink, TextAnchor::MiddleCenter, {120.0f, 0.0f},
         {80.0f, 38.0f});
    text(*materialTemplate, "HaveText", "", 26, pal::ink, TextAnchor::MiddleCenter, {200.0f, 0.0f},
         {80.0f, 38.0f});
    auto* sum = totalPlate(*panel, w.temp, -130.0f);
    auto* materialPanel = panel->addComponent<CompositionMaterialDataCreator>();
    materialPanel->_materialPrefab = materialTemplate;
    materialPanel->_materialParent = materialRows;
    // The material panel takes over both texts of the total plate, amount and currency mark. The
    // confirm handler reads that same amount text.
    materialPanel->_paymentText = sum->_sumText;
    materialPanel->_goldText = panel->transform().find("Gold")->gameObject().getComponent<Text>();
    materialPanel->_bagHandler = s.bagHandler;
    materialPanel->_tempData = w.temp;
    // The total here is the panel's price line; the plate's own total stays idle.
    sum->setEnabled(false);
    auto* confirm = dialogButtons(w, *dialog, *panel, -250.0f, w.spec.okLabel);
    // Sits on the confirm button and links the material panel to the craft handler, which holds it
    // as _materialCheck.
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

    // Here ShopOKButton is not bound to the click. CompositionBuyButton is, and it holds both ways
    // on: the full notice, and this component, which leads to the dialog.
    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton, {dialog}, {});
    auto* buy = w.okButton->gameObject().addComponent<CompositionBuyButton>();
    buy->_bagHandler = s.bagHandler;
    buy->_tempData = w.temp;
    buy->_fullWindow = full;
    buy->_okButton = ok;
    buy->_compTempData = comp;
    w.okButton->onClick.bindMessage(buy, "clickCompositionBuyButton");
    return w.root;
}

// Lists the hero's four bags and lets a piece be equipped after a comparison. It needs three
// records on one object: the product, its durability, and the values compared in the dialog.
GameObject* bagWindow(GameObject& canvas, const Sources& s) {
    Window w = frameOf(specOf(Kind::Bag), canvas, false);
    w.info->_itemLists = {s.bags[0], s.bags[1], s.bags[2], s.bags[3]};
    auto* durable = w.record->addComponent<DurableProductTempData>();
    auto* compare = w.record->addComponent<BagTempData>();
    RowParts row = rowTemplate("BagRow");
    // No SaleProductToggleButton is added here, so rows of the bag show the equipped mark in place
    // of the choice arrow.
    auto* pawn = row.row->addComponent<PawnSaleProductToggleButton>();
    auto* item = row.row->addComponent<BagItemToggleButton>();
    item->_equipmentMark = row.mark;
    row.toggle->onValueChanged.bindMessage(pawn, "changePawnProduct");
    w.info->_product = row.row;
    multiOwner(w, durable);
    auto* creator = creatorOf<BagProductWindowCreator>(w);
    // The creator and the confirm handler share this comparison record, so it has to be set on
    // both.
    creator->_bagTempData = compare;
    // The OK button itself is passed along, which lets the tab handler act on it; the last
    // argument selects BagTabButton as that handler.
    addTabs(w, creator, &w.okButton->gameObject(), true);

    // The comparison: the piece worn now beside the chosen one.
    GameObject* panel = nullptr;
    auto* dialog = dialogShell(w, "Dialog", 600.0f, &panel);
    text(*panel, "Old", sceneLabel("现在"), 26, pal::woodDark, TextAnchor::MiddleCenter,
         {40.0f, 140.0f}, {120.0f, 40.0f});
    text(*panel, "New", sceneLabel("更换"), 26, pal::woodDark, TextAnchor::MiddleCenter,
         {180.0f, 140.0f}, {120.0f, 40.0f});
    // Attack and defence labels overlap exactly, as in the speech bubble. BagConfirmElementText
    // gets both objects so that the one fitting the chosen kind can be shown.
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
    // Fills a table of two columns and three rows. Column t stands at 40 + 140t and row e at 90 -
    // 50e, so t = 1 and e = 2 give "NewElement" at 180, -10, under the "New" heading and level
    // with the element label.
    for (int t = 0; t < 2; ++t) {
        for (int e = 0; e < 3; ++e) {
            auto* figureText = text(
                *panel, std::string(timeNames[t]) + elementNames[e], "0", 30, pal::ink,
                TextAnchor::MiddleCenter,
                {40.0f + 140.0f * static_cast<float>(t), 90.0f - 50.0f * static_cast<float>(e)},
                {120.0f, 44.0f});
            auto* c = figureText->gameObject().addComponent<BagConfirmText>();
            c->_tempData = w.record;
            // The loop indices are cast straight to the enums, so the order of timeNames and
            // elementNames must match the enumerators' values. Reordering either one would show
            // figures in the wrong cells.
            c->_time = static_cast<BagConfirmText::KIND_TIME>(t);
            c->_element = static_cast<BagConfirmText::KIND_ELEMENT>(e);
            c->_text = figureText;
        }
    }
    // This window has no completion notice, so the switch on the confirm button only lists the
    // dialog to hide.
    auto* confirm = dialogButtons(w, *dialog, *panel, -200.0f, w.spec.okLabel);
    auto* equip = confirm->gameObject().addComponent<BagConfirmOKButton>();
    equip->_tempData = w.temp;
    equip->_tabList = tabRefs(w);
    equip->_bagTemp = compare;
    confirm->onClick.bindMessage(equip, "clickEquipmentButton");

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    ok->_visible = switcher(w.okButton, {dialog}, {});
    // The click goes to BagElementButton first, which holds ShopOKButton as its next step; the
    // dialog is reached through that second component.
    auto* element = w.okButton->gameObject().addComponent<BagElementButton>();
    element->_tempData = w.temp;
    element->_okButton = ok;
    w.okButton->onClick.bindMessage(element, "clickEquipmentButton");
    return w.root;
}

}  // namespace

// The name is given to the window's root object, and itemShop adds "Row" to it for its template,
// as in "WeaponShopWindowRow". Code that finds a window by name depends on these strings.
std::string windowName(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return "WeaponShopWindow";
        case Kind::Armor:
            return "ArmorShopWindow";
        case Kind::Tool:
            return "ToolShopWindow";
        case Kind::Composition:
            return "CompositionShopWindow";
        case Kind::Pawn:
            return "PawnShopWindow";
        case Kind::Smith:
            return "SmithShopWindow";
        case Kind::Bag:
            return "BagWindow";
        case Kind::Free:
            break;
    }
    return "FreeShopWindow";
}

// Returns the root of a new, still hidden window on each call; the caller keeps it and passes it
// to open(). The sprites are registered first because the builders refer to them by name.
GameObject* build(Kind kind, GameObject& canvas, const Sources& sources) {
    art::registerUiSprites();
    art::registerShopSprites();
    switch (kind) {
        case Kind::Weapon:
        case Kind::Armor:
        case Kind::Tool:
            return itemShop(kind, canvas, sources);
        case Kind::Composition:
            return compositionShop(canvas, sources);
        case Kind::Pawn:
            return pawnShop(canvas, sources);
        case Kind::Smith:
            return smithShop(canvas, sources);
        case Kind::Bag:
            return bagWindow(canvas, sources);
        case Kind::Free:
            break;
    }
    return freeShop(canvas, sources);
}

// Prepares the window before showing it. An object without ProductWindowInfo is simply activated.
void open(GameObject& window, int level) {
    if (auto* info = window.getComponent<ProductWindowInfo>()) {
        info->setLevel(level);
        // The cast also covers a record of another type, for which the reset is skipped. Clearing
        // comes before setting the kind, so that the kind written from the info is what remains in
        // the record.
        if (auto* record = dynamic_cast<ProductTempData*>(info->TempData())) {
            record->removeTempData();
            record->setProductKind(info->ItemKind());
        }
    }
    // Activated last, so the window appears with the new level and a cleared choice and not with
    // those of the previous visit.
    window.setActive(true);
}

// Hides the window and keeps its objects and records, so the same window can be opened again
// without another build.
void close(GameObject& window) {
    window.setActive(false);
}

}  // namespace shop_windows

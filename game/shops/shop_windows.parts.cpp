/*
 * Builds the shared parts of the shop windows as trees of game objects and wires their components
 * together. specOf supplies the texts and kinds of one window, and frameOf turns them into a
 * hidden root whose parts are handed on in a Window. Owner panels, tabs and dialogs are then hung
 * on that Window and are given the same ProductTempData from its record object. The order matters:
 * the frame comes first, an owner panel before addTabs, and a dialog before the button that opens
 * it. Nothing here shows the root; the caller does that.
 */
#include "game/shops/shop_windows.parts.h"

namespace shop_windows::parts {

GameObject* rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    return ui_build::rect(parent, name, kCentre, pos, size);
}

bk::Image* image(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                 Vec2 size, bool hits) {
    auto* img = ui_build::image(parent, name, sprite, kCentre, pos, size);
    // Written on each call, so the layout helper's own default does not matter. Row plates, tabs,
    // the frame and the dialog panels ask for taps; icons, highlights and marks do not.
    img->raycastTarget = hits;
    return img;
}

Text* text(GameObject& parent, const std::string& name, const std::string& value, int fontSize,
           Color color, TextAnchor align, Vec2 pos, Vec2 size, bool wrap) {
    auto* t = ui_build::text(parent, name, value, fontSize, color, align, kCentre, pos, size);
    t->wrap = wrap;
    return t;
}

bk::Button* button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
                   Vec2 size, const std::string& sprite) {
    // The shops' captions sit a little higher and larger than the scenes' own.
    bk::Button* b = ui_build::button(parent, name, sprite, kCentre, pos, size);
    // With an empty label no text object is made at all, as for the counter's Up and Down buttons.
    // Otherwise the caption is a child named "Label" with the button's full size, so it centres on
    // the button apart from the 4 units upwards.
    if (!label.empty()) {
        text(b->gameObject(), "Label", label, 32, Color::white(), TextAnchor::MiddleCenter,
             {0.0f, 4.0f}, size);
    }
    return b;
}

GameObject* shade(GameObject& parent, const std::string& name, float alpha) {
    return ui_build::shade(parent, name, alpha);
}

// MATERIAL breaks out to the last return, which also catches a value outside the enum, so each
// path returns a text. There is no default case, which lets compiler warnings point out a newly
// added kind.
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

// These names are never translated: addTabs joins them to "Tab", giving for example "TabWeapon",
// so object names stay the same in each language.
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

// Designated initialisers must follow the order in which Spec declares its fields, so a field
// moved there has to be moved in each case here. Where `tabs` is not empty, `kind0` equals its
// first entry. Keep it so: frameOf starts the records on `kind0`, while addTabs switches on the
// tab at index 0.
Spec specOf(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return {.kind = kind,
                    .owner = "weapon",
                    .titleKey = "MASION_WEAPON_HOUSE_NAME",
                    .titleFallback = "武器店",
                    .greetingKey = "UI_WEAPONSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临武器店！",
                    .confirmKey = "UI_WEAPONSHOP_CONFIRM_TEXT",
                    .confirmFallback = "要买这把武器吗？",
                    .completeKey = "UI_WEAPONSHOP_COMPLETE_TEXT",
                    .completeFallback = "买好了！",
                    .okLabel = "购买",
                    .tabs = {},
                    .kind0 = Item::WEAPON};
        case Kind::Armor:
            return {.kind = kind,
                    .owner = "armor",
                    .titleKey = "MASION_ARMOR_HOUSE_NAME",
                    .titleFallback = "防具店",
                    .greetingKey = "UI_ARMORSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临防具店！",
                    .confirmKey = "UI_ARMORSHOP_CONFIRM_TEXT",
                    .confirmFallback = "要买这件防具吗？",
                    .completeKey = "UI_ARMORSHOP_COMPLETE_TEXT",
                    .completeFallback = "买好了！",
                    .okLabel = "购买",
                    .tabs = {},
                    .kind0 = Item::ARMOR};
        case Kind::Tool:
            return {.kind = kind,
                    .owner = "tool",
                    .titleKey = "MASION_TOOL_HOUSE_NAME",
                    .titleFallback = "道具店",
                    .greetingKey = "UI_TOOLSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临道具店！",
                    .confirmKey = "UI_TOOLSHOP_CONFIRM_TEXT",
                    .confirmFallback = "要买这个道具吗？",
                    .completeKey = "UI_TOOLSHOP_COMPLETE_TEXT",
                    .completeFallback = "买好了！",
                    .okLabel = "购买",
                    .tabs = {},
                    .kind0 = Item::TOOL};
        // The confirm text is a heading for the needed materials here, not a yes-or-no question.
        case Kind::Composition:
            return {.kind = kind,
                    .owner = "composition",
                    .titleKey = "MASION_COMPOSITION_HOUSE_NAME",
                    .titleFallback = "合成屋",
                    .greetingKey = "UI_COMPOSITIONSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临合成屋！",
                    .confirmKey = "UI_BUILDMATERIALWINDOW_TITLE_TEXT",
                    .confirmFallback = "所需材料",
                    .completeKey = "UI_COMPOSITIONSHOP_COMPLETE_TEXT",
                    .completeFallback = "合成成功！",
                    .okLabel = "合成",
                    .tabs = {Item::WEAPON, Item::ARMOR, Item::TOOL},
                    .kind0 = Item::WEAPON};
        case Kind::Pawn:
            return {.kind = kind,
                    .owner = "pawn",
                    .titleKey = "MASION_PAWNSHOP_HOUSE_NAME",
                    .titleFallback = "当铺",
                    .greetingKey = "UI_PAWNSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临当铺！",
                    .confirmKey = "UI_PAWNSHOP_CONFIRM_TEXT",
                    .confirmFallback = "要卖掉这个吗？",
                    .completeKey = "UI_PAWNSHOP_COMPLETE_TEXT",
                    .completeFallback = "成交！",
                    .okLabel = "卖出",
                    .tabs = {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
                    .kind0 = Item::WEAPON};
        case Kind::Smith:
            return {.kind = kind,
                    .owner = "smith",
                    .titleKey = "MASION_SMITH_HOUSE_NAME",
                    .titleFallback = "铁匠铺",
                    .greetingKey = "UI_SMITHSHOP_STARTTEXT",
                    .greetingFallback = "欢迎光临铁匠铺！",
                    .confirmKey = "UI_SMITHSHOP_CONFIRM_TEXT",
                    .confirmFallback = "要修理这个吗？",
                    .completeKey = "UI_SMITHSHOP_COMPLETE_TEXT",
                    .completeFallback = "修好了！",
                    .okLabel = "修理",
                    .tabs = {Item::WEAPON, Item::ARMOR},
                    .kind0 = Item::WEAPON};
        // The empty `completeKey` makes frameOf skip the notice, so `complete` stays null and a
        // confirm button from dialogButtons only closes its dialog.
        case Kind::Bag:
            return {.kind = kind,
                    .owner = "bag",
                    .titleKey = "UI_EQUIPWINDOW_TEXT",
                    .titleFallback = "背包",
                    .greetingKey = "UI_BAGWINDOW_STARTTEXT",
                    .greetingFallback = "这是你的背包",
                    .confirmKey = "UI_BAGWINDOW_COMFIRM_TITLE_TEXT",
                    .confirmFallback = "确认",
                    .completeKey = "",
                    .completeFallback = "",
                    .okLabel = "装备",
                    .tabs = {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
                    .kind0 = Item::WEAPON};
        // Free leaves the switch and takes the settings below, as would a value outside the enum.
        // The result then says Kind::Free, whatever was passed in.
        case Kind::Free:
            break;
    }
    // With no `titleKey`, frameOf looks the title up through sceneLabel instead of tr.
    return {.kind = Kind::Free,
            .owner = "free",
            .titleKey = "",
            .titleFallback = "免费商店",
            .greetingKey = "UI_DEBUG_BAGWINDOW_STARTTEXT",
            .greetingFallback = "这是调试用的商店",
            .confirmKey = "UI_FREESHIO_CONFIRM_TEXT",
            .confirmFallback = "要领取这个吗？",
            .completeKey = "UI_FREESHOP_COMPLETE_TEXT",
            .completeFallback = "领取成功！",
            .okLabel = "领取",
            .tabs = {Item::WEAPON, Item::ARMOR, Item::TOOL, Item::MATERIAL},
            .kind0 = Item::WEAPON};
}

// The template stands for no product yet, so its icon has no sprite and its name and price are
// empty. The caller still has to add the row's own components and bind the toggle's message before
// handing the row to ProductWindowInfo.
RowParts rowTemplate(const std::string& name) {
    auto* row = GameObject::createSceneTemplate(name);
    bk::rectOf(*row).setSizeDelta({520.0f, 92.0f});
    // Added before the plate and slightly larger, so it shows as a rim around it: 536 against 520
    // wide leaves 8 units on each side. Being 104 high and 2 units lower, it reaches from -54 to
    // 50 against the plate's -46 to 46, so 8 units show below and 4 above.
    auto* highlight = image(*row, "Highlight", "shop_row_on", {0.0f, -2.0f}, {536.0f, 104.0f});
    image(*row, "Back", "shop_row", {0.0f, 0.0f}, {520.0f, 92.0f}, true);
    image(*row, "Icon", "", {-214.0f, 2.0f}, {64.0f, 64.0f});
    text(*row, "NameText", "", 28, pal::ink, TextAnchor::MiddleLeft, {-28.0f, 2.0f},
         {280.0f, 60.0f});
    text(*row, "PriceText", "", 28, pal::goldDark, TextAnchor::MiddleRight, {178.0f, 2.0f},
         {150.0f, 60.0f});
    auto* arrow = image(*row, "Arrow", "shop_arrow", {-252.0f, 2.0f}, {28.0f, 34.0f});
    arrow->gameObject().setActive(false);
    // Stays hidden unless the caller passes `mark` on to a component that shows it; itemShop and
    // bagShopFrame do not.
    auto* mark = image(*row, "EquipMark", "shop_equip_mark", {-236.0f, 28.0f}, {38.0f, 38.0f});
    mark->gameObject().setActive(false);
    auto* toggle = row->addComponent<bk::Toggle>();
    toggle->graphic = highlight;
    return {row, toggle, &arrow->gameObject(), &mark->gameObject()};
}

// The returned Window holds plain pointers into one object tree, so a copy of it still refers to
// the same parts. The caller must fill in what differs between windows: the item lists, the row
// template, the owner panel, the row creator and what the OK button does.
Window frameOf(const Spec& spec, GameObject& canvas, bool summary) {
    Window w;
    w.spec = spec;
    w.root = GameObject::create(windowName(spec.kind), &canvas.transform());
    // Hidden before anything is added, so the window is put together out of sight.
    w.root->setActive(false);
    bk::rectOf(*w.root).stretchToParent();
    shade(*w.root, "Shade", 0.45f);

    w.record = GameObject::create("Record", &w.root->transform());
    w.temp = w.record->addComponent<ProductTempData>();
    // The first kind is written both here and to `_itemKind` below; the two must start out equal,
    // since the tabs and the panels work with both objects.
    w.temp->setProductKind(spec.kind0);

    w.info = w.root->addComponent<ProductWindowInfo>();
    w.info->_itemKind = spec.kind0;
    w.info->_tempData = w.temp;

    w.frame = &image(*w.root, "Frame", "shop_window", {0.0f, -84.0f}, {600.0f, 900.0f}, true)
                   ->gameObject();
    GameObject& f = *w.frame;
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
    const float bottom = summary ? -212.0f : -326.0f;
    auto* list = rect(f, "List", {0.0f, (top + bottom) / 2.0f}, {548.0f, top - bottom});
    w.content = &bk::makeScrollList(*list);
    auto* layout = w.content->addComponent<bk::VerticalLayoutGroup>();
    layout->fitHeightToRows = true;
    layout->padding = {0.0f, 0.0f, 8.0f, 8.0f};
    layout->spacing = 10.0f;
    // Lets the list stand with no row chosen, unlike the tab bar, where one tab has to stay on.
    w.content->addComponent<bk::ToggleGroup>()->allowSwitchOff = true;
    w.content->addComponent<WindowContentDelete>();
    // The row container is known to the window's settings from here on; the tabs get the same
    // object as their only list parent.
    w.info->_parent = w.content;

    // Buttons under the list.
    w.okButton =
        button(f, "OkButton", sceneLabel(spec.okLabel), {-136.0f, -384.0f}, {240.0f, 84.0f});
    auto* closeButton =
        button(f, "CloseButton", sceneLabel("离开"), {136.0f, -384.0f}, {240.0f, 84.0f});
    // The first list of a switcher is shown and the second hidden. Leaving hides the root and
    // destroys nothing, so the same window can be shown again.
    switcher(closeButton, {}, {w.root});

    // The after-state notice.
    if (!spec.completeKey.empty()) {
        // Hung on the root and not on the frame, so it stretches over the whole window and
        // disappears with it. Its OK button hides only the notice, which leaves the shop open for
        // another purchase.
        w.complete = GameObject::create("Complete", &w.root->transform());
        bk::rectOf(*w.complete).stretchToParent();
        shade(*w.complete, "Shade", 0.35f);
        auto* panel =
            image(*w.complete, "Panel", "shop_dialog", {0.0f, 0.0f}, {500.0f, 320.0f}, true);
        text(panel->gameObject(), "Message", tr(spec.completeKey, spec.completeFallback), 32,
             pal::ink, TextAnchor::MiddleCenter, {0.0f, 50.0f}, {440.0f, 150.0f}, true);
        auto* ok = button(panel->gameObject(), "OkButton", sceneLabel("确定"), {0.0f, -90.0f},
                          {220.0f, 84.0f});
        switcher(ok, {}, {w.complete});
        w.complete->setActive(false);
    }
    return w;
}

// Each tab carries a ShopProductKindTabButton that is given the shared records, the list
// container, the creator and the greeting. `equipButton` is used only with `bagTabs`, so other
// callers may pass null.
void addTabs(Window& w, BaseProductWindowCreator* creator, bk::GameObject* equipButton,
             bool bagTabs) {
    // Besides saving work, this keeps `size() - 1` below from wrapping round, since the size is
    // unsigned.
    if (w.spec.tabs.empty()) {
        return;
    }
    auto* bar = rect(*w.frame, "Tabs", {0.0f, 176.0f}, {548.0f, 64.0f});
    bar->addComponent<bk::ToggleGroup>()->allowSwitchOff = false;
    const float step = 136.0f;
    // Centres the row of tabs on the bar. Four tabs give x0 = -136 * 3 / 2 = -204, so they stand
    // at -204, -68, 68 and 204; two tabs stand at -68 and 68.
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
        tab->_prefabParentList = {w.content};
        tab->_creator = creator;
        tab->_startSerif = w.startText;
        // The owner panel must already be installed by toolOwner, multiOwner or equipmentOwner,
        // with its `_serifList` filled. If addTabs ran first, the tabs would be left without the
        // description blocks.
        if (BaseOwnerSerif* owner = w.info->OwnerSerif()) {
            tab->_serifList = owner->_serifList;
        }
        tab->_tempData = w.temp;
        tab->_select = i == 0;
        // A bag tab has both components, but its toggle calls only BagTabButton. Both messages
        // must not be bound, or one tap would be handled twice.
        if (bagTabs) {
            auto* bagTab = g.addComponent<BagTabButton>();
            bagTab->_itemKind = k;
            bagTab->_equipmentButton = equipButton;
            toggle->onValueChanged.bindMessage(bagTab, "clickBagTabButton");
        } else {
            toggle->onValueChanged.bindMessage(tab, "changeProductKindTab");
        }
        // Set without notifying, because the handler is already bound and would otherwise run
        // while the window is still being built. The tab joins the group only after its state is
        // set, so the group meets exactly one tab that is on.
        toggle->setIsOnWithoutNotify(i == 0);
        toggle->setGroup(bar->getComponent<bk::ToggleGroup>());
        w.tabs.push_back(tab);
    }
}

std::vector<bk::Ref<ShopProductKindTabButton>> tabRefs(const Window& w) {
    // One slot for each item kind, so itemKindIndex has to stay below 4. The smith's two tabs fill
    // two slots and leave the others null. If a kind were listed twice, the later tab would take
    // the slot.
    std::vector<bk::Ref<ShopProductKindTabButton>> out(4);
    for (auto* t : w.tabs) {
        out[static_cast<size_t>(ConstData::itemKindIndex(t->_productKind))] = t;
    }
    return out;
}

// Only the value text is returned, for the owner panel to fill. The label gets `name` plus
// "Label", so "Durable" gives the objects "DurableLabel" and "Durable".
Text* figure(GameObject& parent, const std::string& name, const std::string& label, float y) {
    text(parent, name + "Label", label, 26, pal::woodDark, TextAnchor::MiddleLeft, {-60.0f, y},
         {160.0f, 40.0f});
    return text(parent, name, "", 28, pal::ink, TextAnchor::MiddleLeft, {90.0f, y},
                {150.0f, 40.0f});
}

// The description has the same place and size as the greeting, so only one of them should show at
// a time. It starts hidden, and the panel is given both the block and the greeting to switch
// between them.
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

// Equipment and other items need different blocks: figures for the one, a wrapped text for the
// other. Both lie over the greeting and start hidden, while the nameplate stays active with empty
// texts. Call this before addTabs, which reads the panel's `_serifList`.
void multiOwner(Window& w, DurableProductTempData* durable) {
    auto* equip = rect(*w.bubble, "EquipDesc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* item = rect(*w.bubble, "ItemDesc", {12.0f, 0.0f}, {320.0f, 150.0f});
    auto* nameplate = rect(*w.bubble, "Nameplate", {12.0f, 66.0f}, {320.0f, 30.0f});
    auto* panel = w.bubble->addComponent<MultiProductOwnerSerif>();
    // The durability panel is optional. With a null `durable` no PawnProductOwnerSerif is added
    // and `_pawnSerif` is left as it was.
    if (durable != nullptr) {
        w.bubble->addComponent<PawnProductOwnerSerif>()->_tempData = durable;
        panel->_pawnSerif = w.bubble->getComponent<PawnProductOwnerSerif>();
    }
    panel->_productInfo = w.info;
    panel->_tempData = w.temp;
    // The attack and defence labels share one position and one value text, `power`. They go to the
    // panel together as `_equipmentStatusList`, attack first, since only one of them can be read
    // there at a time.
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
    // The order is part of the contract with the panel: the three equipment figures come first and
    // the item text last. The first three match the order equipmentOwner uses.
    panel->_textList = {power, dur, element, info};
    panel->_equipmentStatusList = {attackLabel, defenceLabel};
    panel->_thisProductText = {text(*nameplate, "ThisProduct0", "", 20, pal::woodDark,
                                    TextAnchor::MiddleLeft, {-80.0f, 0.0f}, {150.0f, 30.0f}),
                               text(*nameplate, "ThisProduct1", "", 20, pal::woodDark,
                                    TextAnchor::MiddleRight, {80.0f, 0.0f}, {150.0f, 30.0f})};
    panel->_serifList = {equip, item, nameplate};
    panel->_startText = w.startText;
    equip->setActive(false);
    item->setActive(false);
    w.info->_ownerSerif = panel;
}

// The dialog is hung on the root, as a sibling of the frame, and starts hidden. The caller gets
// the dialog for switching and, through `panelOut`, the panel to put its own parts on; `panelOut`
// must not be null.
GameObject* dialogShell(Window& w, const std::string& name, float height, GameObject** panelOut) {
    auto* dialog = GameObject::create(name, &w.root->transform());
    bk::rectOf(*dialog).stretchToParent();
    shade(*dialog, "Shade", 0.4f);
    auto* panel = &image(*dialog, "Panel", "shop_dialog", {0.0f, -40.0f}, {540.0f, height}, true)
                       ->gameObject();
    // Title and question hang from the upper edge, so they keep their distance when the height
    // changes. A height of 640 gives top 320, with the title at 258 and the question at 208.
    const float top = height / 2.0f;
    auto* title = text(*panel, "Title", "", 34, pal::ink, TextAnchor::MiddleCenter,
                       {0.0f, top - 62.0f}, {480.0f, 50.0f});
    // The title is left empty here because the product is not known at build time;
    // ProductTitleText gets the text and the shared record to fill it in.
    auto* titleText = title->gameObject().addComponent<ProductTitleText>();
    titleText->_tempData = w.temp;
    titleText->_productNameText = title;
    text(*panel, "Question", tr(w.spec.confirmKey, w.spec.confirmFallback), 28, pal::woodDark,
         TextAnchor::MiddleCenter, {0.0f, top - 112.0f}, {480.0f, 44.0f});
    *panelOut = panel;
    dialog->setActive(false);
    return dialog;
}

// The result is only partly wired: counter sets its `_counterOver`, and countedDialog sets
// `_okButton` once the confirm button exists.
ShopConfirmPaymentSum* totalPlate(GameObject& panel, ProductTempData* temp, float y) {
    image(panel, "SumPlate", "shop_plate", {40.0f, y}, {300.0f, 72.0f});
    image(panel, "Coin", "icon_coin", {-150.0f, y}, {52.0f, 52.0f});
    auto* sumText = text(panel, "Sum", "0", 36, Color::white(), TextAnchor::MiddleRight, {40.0f, y},
                         {200.0f, 60.0f});
    auto* gold = text(panel, "Gold", "G", 32, Color::white(), TextAnchor::MiddleLeft, {164.0f, y},
                      {40.0f, 60.0f});
    auto* sum = sumText->gameObject().addComponent<ShopConfirmPaymentSum>();
    sum->_tempData = temp;
    sum->_goldText = gold;
    sum->_sumText = sumText;
    return sum;
}

// The sum has to be made before the counter, since each button keeps a pointer to it. `sum` may be
// null for a counter without a total; the buttons then hold null as well.
ShopConfirmCounterOver* counter(GameObject& panel, ProductTempData* temp, BagHandler* bags,
                                ConstData::SHOP_KIND kind, ShopConfirmPaymentSum* sum, float y) {
    auto* root = rect(panel, "Counter", {0.0f, y}, {300.0f, 200.0f});
    auto* over = root->addComponent<ShopConfirmCounterOver>();
    over->_tempData = temp;
    over->_bagHandler = bags;
    over->_shopKind = kind;
    std::vector<bk::Ref<Text>> digits;
    const char* names[2] = {"Units", "Tens"};
    // Index 0 is the units column on the right and index 1 the tens on the left.
    // `_counterTextList` keeps that order, units first, so swapping the columns here would swap
    // the digits' meaning.
    const float xs[2] = {46.0f, -46.0f};
    for (int i = 0; i < 2; ++i) {
        auto* col = rect(*root, names[i], {xs[i], 0.0f}, {80.0f, 200.0f});
        image(*col, "Box", "shop_digit_box", {0.0f, 0.0f}, {72.0f, 88.0f});
        auto* digitText = text(*col, "Digit", "0", 52, Color::white(), TextAnchor::MiddleCenter,
                               {0.0f, 2.0f}, {72.0f, 80.0f});
        auto* digit = digitText->gameObject().addComponent<ShopConfirmCounterDigit>();
        // Units start at 1 and tens at 0, so the counter opens on 01 and not on zero pieces. The
        // text is set from the same number just below, replacing the "0" it was created with.
        digit->_initNumber = i == 0 ? 1 : 0;
        digit->_digitText = digitText;
        digitText->setText(std::to_string(digit->_initNumber));
        // Runs twice: 0 makes the Down button at -74 and 1 the Up button at 74. The digit box
        // reaches 44 units from the centre and a button starts at 74 - 26 = 48, which leaves a gap
        // of 4.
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
    over->_counterTextList = digits;
    // Closes the circle between the two: the counter's buttons know the sum, and the sum now knows
    // the counter.
    if (sum != nullptr) {
        sum->_counterOver = over;
    }
    return over;
}

void ownedCount(GameObject& panel, ProductTempData* temp, BagHandler* bags, float y) {
    text(panel, "OwnedLabel", sceneLabel("持有"), 26, pal::woodDark, TextAnchor::MiddleRight,
         {120.0f, y}, {100.0f, 40.0f});
    auto* num = text(panel, "Owned", "0", 28, pal::ink, TextAnchor::MiddleLeft, {215.0f, y},
                     {60.0f, 40.0f});
    // The "0" is only a starting text. ShopHasItemNumText gets the bag handler and the shared
    // record, so the number can follow the chosen product.
    auto* has = num->gameObject().addComponent<ShopHasItemNumText>();
    has->_bagHandler = bags;
    has->_tempData = temp;
    has->_text = num;
}

// Wires only the showing and hiding. What confirming actually does is up to the caller, which adds
// its component to the returned button and binds the click, as countedDialog does.
bk::Button* dialogButtons(Window& w, GameObject& dialog, GameObject& panel, float y,
                          const std::string& confirmLabel) {
    auto* confirm =
        button(panel, "ConfirmButton", sceneLabel(confirmLabel), {-120.0f, y}, {220.0f, 84.0f});
    // Stays empty in a window without a notice, so that no null object is handed to the switcher.
    std::vector<GameObject*> show;
    if (w.complete != nullptr) {
        show.push_back(w.complete);
    }
    switcher(confirm->gameObject(), show, {&dialog});
    auto* cancel = button(panel, "CancelButton", sceneLabel("取消"), {120.0f, y}, {220.0f, 84.0f},
                          "ui_button_disabled");
    switcher(cancel, {}, {&dialog});
    return confirm;
}

// Needs the OK button made by frameOf. The component countedDialog returns is not kept, because it
// is already wired and bound to "clickBuyButton"; only the dialog is needed here.
void buyDialog(Window& w, const Sources& s) {
    GameObject* dialog = nullptr;
    countedDialog<ShopConfirmMultiBuyButton>(w, s, "Dialog", ConstData::SHOP_KIND::DEFAULT,
                                             "clickBuyButton", &dialog);

    auto* ok = w.okButton->gameObject().addComponent<ShopOKButton>();
    ok->_tempData = w.temp;
    // The dialog must exist by now, as the switch is given its pointer. ShopOKButton holds the
    // switch next to the shared record, and its own "clickOKButton" is bound to the button as
    // well.
    ok->_visible = switcher(w.okButton->gameObject(), {dialog}, {});
    w.okButton->onClick.bindMessage(ok, "clickOKButton");
}

}  // namespace shop_windows::parts

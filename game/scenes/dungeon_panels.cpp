// The tool window, the use confirmation and the equipment window of a dungeon run. Each list
// window is a panel holding its tab pair, a scroll view "List" (with a masked "Viewport" whose
// "Content" stacks the rows) and a close button; a row's scroll view is its great-grandparent.

#include "game/scenes/dungeon_panels.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/dungeon/player_inventory.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::Vec2;
using build::kCentre;
using dungeon_texts::tr;
// A row: tall enough for one line of text, short enough for five rows in sight. The texts keep
// clear of the row's border on both sides.
constexpr Vec2 kRowSize = {520.0f, 54.0f};
constexpr float kRowInset = 22.0f;

// Binds the click at once, so the target must already exist. The returned button can take further
// messages, as the equipment tabs do for their captions.
bk::Button* panelButton(bk::GameObject& parent, const std::string& name, const std::string& label,
                        Vec2 pos, Vec2 size, bk::Component* target, const char* message) {
    auto* img = build::image(parent, name, "ui_button", kCentre, pos, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    build::text(img->gameObject(), "Label", label, 28, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 3.0f}, size);
    b->onClick.bindMessage(target, message);
    return b;
}

// The text starts empty; fixed captions are set through the returned pointer.
bk::Text* label(bk::GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, int font,
                bk::TextAnchor align, bk::Color color = art::palette::ink) {
    return build::text(parent, name, "", font, color, align, kCentre, pos, size);
}

// A window panel that takes the taps over the stage while it is open.
bk::GameObject& panel(bk::GameObject& ui, const char* name, Vec2 pos, Vec2 size) {
    auto* img = build::image(ui, name, "ui_panel", kCentre, pos, size);
    img->raycastTarget = true;
    // Hidden before its contents are added, so the window stays closed while it is built and its
    // parts come alive on opening.
    img->gameObject().setActive(false);
    return img->gameObject();
}

// The scroll view and its row container.
bk::GameObject& list(bk::GameObject& window, Vec2 pos, Vec2 size) {
    auto* view = build::rect(window, "List", kCentre, pos, size);
    view->addComponent<bk::HitGraphic>()->raycastTarget = true;
    auto* scroll = view->addComponent<bk::ScrollRect>();
    auto* viewport = build::stretched(*view, "Viewport");
    viewport->addComponent<bk::RectMask>();
    auto* content = bk::GameObject::create("Content", &viewport->transform());
    bk::RectTransform& crt = bk::rectOf(*content);
    crt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    crt.setPivot({0.5f, 1.0f});
    crt.setSizeDelta({0.0f, 0.0f});
    crt.setAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->addComponent<bk::VerticalLayoutGroup>();
    layout->fitHeightToRows = true;
    layout->padding = {0.0f, 0.0f, 4.0f, 4.0f};
    layout->spacing = 5.0f;
    scroll->content = &crt;
    scroll->viewport = &bk::rectOf(*viewport);
    return *content;
}

// The two tabs of a pair, each with the pair's highlighter, bound to the two builds.
void tabPair(bk::GameObject& window, const char* firstName, const std::string& firstLabel,
             const char* firstBuild, const char* secondName, const std::string& secondLabel,
             const char* secondBuild, PlayerInventory* inventory) {
    // The tab clicks go to the inventory, which has to understand both build messages.
    auto* first = panelButton(window, firstName, firstLabel, {-130.0f, 190.0f}, {240.0f, 70.0f},
                              inventory, firstBuild);
    auto* second = panelButton(window, secondName, secondLabel, {130.0f, 190.0f}, {240.0f, 70.0f},
                               inventory, secondBuild);
    for (bk::Button* b : {first, second}) {
        auto* tab = b->gameObject().addComponent<SelectTab>();
        // Both tabs get the same two images in the same order. The field names fit the equipment
        // window, but in the tool window "weapon" is the tool tab and "armor" the material tab.
        tab->_weaponButton = first->gameObject().getComponent<bk::Image>();
        tab->_armorButton = second->gameObject().getComponent<bk::Image>();
    }
}

// The captions over the equipment rows' figures: attack or defence, and durability. The
// window always opens on the weapons.
class EquipListHeader : public bk::ComponentT<EquipListHeader> {
  public:
    bk::Ref<bk::Text> _performance;

    EquipListHeader() {
        // Lambdas are used because show() needs a flag that the message itself does not carry. The
        // cast holds because the component passed in is the one that registered the message.
        registerMessage("ShowWeaponHead", [](bk::Component& c, const bk::MessageArg&) {
            static_cast<EquipListHeader&>(c).show(true);
        });
        registerMessage("ShowArmorHead", [](bk::Component& c, const bk::MessageArg&) {
            static_cast<EquipListHeader&>(c).show(false);
        });
    }
    // Puts the attack caption back on every opening, even if the window was last closed on the
    // armour tab.
    void onEnable() override { show(true); }
    void remapRefs(const bk::RefRemap& remap) override { remap(_performance); }

  private:
    void show(bool weapons) {
        if (bk::Text* t = _performance.get()) {
            t->setText(weapons ? tr("UI_ATTACK_TEXT", "こうげき力")
                               : tr("UI_EQUIPMENT_DEFENCE_TEXT", "ぼうぎょ力"));
        }
    }
};

bk::GameObject* rowBase(const char* name) {
    bk::GameObject* g = bk::GameObject::createTemplate(name);
    bk::rectOf(*g).setSizeDelta(kRowSize);
    auto* img = g->addComponent<bk::Image>();
    img->setSprite("ui_list_row");
    img->raycastTarget = true;
    return g;
}

// A text of a row whose left (or right) edge keeps `kRowInset` from the row's side.
bk::Text* rowText(bk::GameObject& row, const char* name, float left, float width, int font,
                  bk::TextAnchor align, bk::Color color = art::palette::ink) {
    const float x = -kRowSize.x / 2.0f + left + width / 2.0f;
    return label(row, name, {x, 1.0f}, {width, kRowSize.y - 8.0f}, font, align, color);
}

bk::GameObject* toolRow(const char* name) {
    bk::GameObject* g = rowBase(name);
    auto* row = g->addComponent<ToolItemButton>();
    g->addComponent<bk::Button>()->onClick.bindMessage(row, "SelectTool");
    rowText(*g, "ItemName", kRowInset, 340.0f, 26, bk::TextAnchor::MiddleLeft);
    rowText(*g, "ItemNum", kRowSize.x - kRowInset - 120.0f, 120.0f, 26,
            bk::TextAnchor::MiddleRight);
    return g;
}

// The columns of an equipment row and of the captions over them (x of the left edge, width).
constexpr float kElementLeft = 300.0f;
constexpr float kPerformanceLeft = 340.0f;
constexpr float kDurableLeft = kRowSize.x - kRowInset - 80.0f;

bk::GameObject* equipRow() {
    bk::GameObject* g = rowBase("EquipNode");
    auto* row = g->addComponent<EquipItemButton>();
    row->_clickSound = art::sound("click");
    g->addComponent<bk::Button>()->onClick.bindMessage(row, "EquipChange");
    rowText(*g, "EquipName", kRowInset, kElementLeft - kRowInset - 4.0f, 26,
            bk::TextAnchor::MiddleLeft);
    rowText(*g, "Element", kElementLeft, 36.0f, 26, bk::TextAnchor::MiddleCenter,
            art::palette::woodDark);
    rowText(*g, "PerformanceNum", kPerformanceLeft, 70.0f, 26, bk::TextAnchor::MiddleRight,
            art::palette::woodDark);
    rowText(*g, "DurableNum", kDurableLeft, 80.0f, 26, bk::TextAnchor::MiddleRight);
    return g;
}

// What an empty list says, over the list's middle; the lists show or hide it as they fill.
void emptyNote(bk::GameObject& window, Vec2 pos, const std::string& text) {
    label(window, "Empty", pos, {500.0f, 60.0f}, 28, bk::TextAnchor::MiddleCenter,
          art::palette::woodDark)
        ->setText(text);
    window.transform().find("Empty")->gameObject().setActive(false);
}

}  // namespace

void buildDungeonPanels(bk::GameObject& ui, DungeonCtrl* ctrl, PlayerInventory* inventory) {
    // The tool window: tools (usable) and materials (shown only).
    bk::GameObject& tools = panel(ui, "ToolWindow", {0.0f, 125.0f}, {600.0f, 480.0f});
    tabPair(tools, "Button_Tool", tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "どうぐ"), "SetToolBagNode",
            "Button_Material", tr("UI_TOOLWINDOW_BUTTON_MATERIAL_TEXT", "そざい"),
            "SetMaterialBagNode", inventory);
    bk::GameObject& toolContent = list(tools, {0.0f, -3.0f}, {540.0f, 306.0f});
    emptyNote(tools, {0.0f, 40.0f}, tr("UI_SHOPWINDOW_NONE_TEXT", "ここには なにもない"));
    panelButton(tools, "Close", sceneLabel("离开"), {0.0f, -193.0f}, {220.0f, 64.0f}, ctrl,
                "CloseToolWindow");

    // The use confirmation.
    bk::GameObject& confirm = panel(ui, "ToolConfirm", {0.0f, 125.0f}, {560.0f, 460.0f});
    label(confirm, "ItemName", {0.0f, 150.0f}, {500.0f, 48.0f}, 34, bk::TextAnchor::MiddleCenter);
    label(confirm, "ItemInfo", {0.0f, 70.0f}, {500.0f, 100.0f}, 24, bk::TextAnchor::MiddleCenter)
        ->wrap = true;
    auto* ask = build::rect(confirm, "MessageWindow", kCentre, {0.0f, -40.0f}, {500.0f, 60.0f});
    label(*ask, "Text", {0.0f, 0.0f}, {500.0f, 60.0f}, 28, bk::TextAnchor::MiddleCenter,
          art::palette::woodDark);
    panelButton(confirm, "Button_Yes", sceneLabel("使用"), {-120.0f, -140.0f}, {200.0f, 80.0f},
                ctrl, "UseItem");
    panelButton(confirm, "Button_No", sceneLabel("取消"), {120.0f, -140.0f}, {200.0f, 80.0f}, ctrl,
                "CloseConfirmWindow");

    // The equipment window: weapons and armour; a row equips or takes off its piece.
    bk::GameObject& equip = panel(ui, "EquipWindow", {0.0f, 125.0f}, {600.0f, 480.0f});
    tabPair(equip, "Button_Weapon", tr("UI_EQUIPWINDOW_BUTTON_WEAPON_TEXT", "ぶき"),
            "SetWeaponBagNode", "Button_Armor", tr("UI_EQUIPWINDOW_BUTTON_ARMOR_TEXT", "ぼうぐ"),
            "SetArmorBagNode", inventory);
    auto* head = build::rect(equip, "Header", kCentre, {0.0f, 133.0f}, {540.0f, 30.0f});
    auto* captions = head->addComponent<EquipListHeader>();
    // Each caption ends where its column's figures end.
    const float headLeft = -kRowSize.x / 2.0f;
    captions->_performance =
        label(*head, "Performance", {headLeft + kPerformanceLeft + 70.0f - 60.0f, 0.0f},
              {120.0f, 30.0f}, 20, bk::TextAnchor::MiddleRight, art::palette::woodDark);
    label(*head, "Durable", {headLeft + kDurableLeft + 80.0f - 50.0f, 0.0f}, {100.0f, 30.0f}, 20,
          bk::TextAnchor::MiddleRight)
        ->setText(tr("DUNGEONCTRL_WEAPON_STATS_1", "耐久度"));
    equip.transform()
        .find("Button_Weapon")
        ->gameObject()
        .getComponent<bk::Button>()
        ->onClick.bindMessage(captions, "ShowWeaponHead");
    equip.transform()
        .find("Button_Armor")
        ->gameObject()
        .getComponent<bk::Button>()
        ->onClick.bindMessage(captions, "ShowArmorHead");
    bk::GameObject& equipContent = list(equip, {0.0f, -18.0f}, {540.0f, 270.0f});
    emptyNote(equip, {0.0f, 40.0f}, tr("UI_BAG_EQUIPMENT_NONE", "そうびなし"));
    panelButton(equip, "Close", sceneLabel("离开"), {0.0f, -193.0f}, {220.0f, 64.0f}, ctrl,
                "SetBattleUI");

    // Row templates live for the process, like the scene's other templates; the containers
    // are this scene's.
    static bk::Ref<bk::GameObject> toolNode;
    static bk::Ref<bk::GameObject> materialNode;
    static bk::Ref<bk::GameObject> equipNode;
    if (!toolNode) {
        toolNode = toolRow("ToolNode");
    }
    if (!materialNode) {
        materialNode = toolRow("MaterialNode");
    }
    if (!equipNode) {
        equipNode = equipRow();
    }
    inventory->_toolContent = &toolContent;
    inventory->_toolNode = toolNode;
    inventory->_materialNode = materialNode;
    inventory->_equipContent = &equipContent;
    inventory->_equipNode = equipNode;
}

}  // namespace scenes

#pragma once
// The dungeon scene's access to the four bags, and the in-dungeon lists built from them: the
// tool window (tools and materials) and the equipment window (weapons and armour).
//
// The lists are the bags' own entry lists, so every change made through a bag (drops,
// purchases, wear, breaking, use) shows in them at once, and sorting the tool list reorders the
// tool bag itself: a row's position is the entry's position in its bag.
//
// Rows are rebuilt whenever their window opens or a tab is pressed; between two builds a row
// shows the counts and durabilities of its build. A row whose entry has gone since (a stack
// used up) uses nothing: the use checks the bag first (toolStillAt).
//
// Scene objects it drives: the tab pairs "Button_Tool" (under the great-grandparent of
// `_toolContent`), "Button_Weapon" and "Button_Armor" (under the great-grandparent of
// `_equipContent`); the scroll view of a list is its content's grandparent; row children
// "ItemName", "ItemNum" (tool rows) and "EquipName", "PerformanceNum", "DurableNum", "Element"
// (equipment rows).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/item_kind.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"

namespace inventory_rows {

// Where a list of `rows` rows of height `rowHeight`, in a view `viewHeight` tall, rests so
// that row `index` is in view: a vertical position, 1 the top, 0 the bottom. A list without
// rows, without height, or whose rows are as tall as the view rests at the top.
float scrollPositionForRow(int index, int rows, float rowHeight, float viewHeight);

// The element glyph of an equipment row: 0 an ideographic space, 1 "火", 2 "水", 3 "木";
// empty for any other number (the row keeps what it shows).
std::string elementGlyph(int element);

// Whether the tool may be used between encounters: heal and repair tools only.
bool usableInChoicePhase(const bk::GameObject* tool);

}  // namespace inventory_rows

// Highlights the chosen tab of a pair: white for the chosen one, black at half opacity for the
// other. For the tool window the pair is the tool tab and the material tab.
class SelectTab : public bk::ComponentT<SelectTab> {
  public:
    // The first and the second tab.
    bk::Ref<bk::Image> _weaponButton;
    bk::Ref<bk::Image> _armorButton;

    // Lights the first tab (`isWeapon`) or the second, the other dimmed.
    void SelectButton(bool isWeapon);
    // Re-points the two tabs a clone copied.
    void remapRefs(const bk::RefRemap& remap) override;
};

// One row of the tool or material list.
class ToolItemButton : public bk::ComponentT<ToolItemButton> {
  public:
    // Registers "SelectTool" and "DeleteSelef".
    ToolItemButton();

    bk::Ref<bk::Component> _myDungeonCtrl;  // the run controller (a DungeonInventoryHost)
    int32_t _indexNum = 0;                  // the entry's position in the (sorted) bag
    int32_t _itemNum = 0;                   // the stack's count when the row was built
    // The item template the row stands for, and whether it may be used between encounters.
    bk::Ref<bk::GameObject> _tool;
    bool _enableUseInChoisePhase = false;

    // First update: the name and "count + counter word".
    void start() override;
    // The row's button: the use confirmation of the run controller.
    void SelectTool();
    // Removes the row (the list is being rebuilt).
    void DeleteSelef();
};

// One row of the weapon or armour list.
class EquipItemButton : public bk::ComponentT<EquipItemButton> {
  public:
    // Registers "EquipChange", "CheckEquipNode_Weapon", "CheckEquipNode_Armor", "DeleteSelef".
    EquipItemButton();

    bk::Ref<bk::Component> _myDungeonCtrl;  // the run controller (a DungeonInventoryHost)
    int32_t _indexNum = 0;  // the entry's position in its bag: what the equip preference holds
    // The row's figures: power (weapon) or defence (armour), durability, element number.
    int32_t _performanceNum = 0;
    int32_t _durableNum = 0;
    // The piece's template and whether it is a weapon row (else armour).
    bk::Ref<bk::GameObject> _tool;
    bool _isWeapon = true;
    int32_t _elementNum = 0;
    // Played on the run controller's audio source when the row is pressed.
    bk::AudioClipPtr _clickSound;
    // The list's scroll view and the row's height, taken at the first update.
    bk::Ref<bk::ScrollRect> _parentScrollRect;
    float _myHeight = 0.0f;

    // First update: name (with "E:" when equipped), figures, element; brings the equipped row
    // into view, or the list to its top when nothing is equipped.
    void start() override;
    // The row's button: equips the row's piece, or takes it off when it is the equipped one.
    // No battle turn passes.
    void EquipChange();
    // A weapon row (an armour row) marks itself "E:" when it is the equipped one.
    void CheckEquipNode_Weapon();
    void CheckEquipNode_Armor();
    // Shows the element's glyph (none for no element).
    void ElementCheck();
    // At the end of the frame: scrolls the list so this row is in view.
    bk::Routine SetScroll();
    // At the end of the frame: the list back to its top.
    bk::Routine SetScrollTopPosition();
    // Removes the row (the list is being rebuilt).
    void DeleteSelef();

  private:
    void markIfEquipped();
    std::string equipKey() const;
};

// The in-dungeon inventory: builds the rows of the tool and equipment windows from the bags.
class PlayerInventory : public bk::ComponentT<PlayerInventory> {
  public:
    // The player's bags, set by the dungeon scene from the inventory assets (not owned).
    WeaponBagList* _weaponBag = nullptr;
    ArmorBagList* _armorBag = nullptr;
    ToolBagList* _toolBag = nullptr;
    MaterialBagList* _materialBag = nullptr;
    // The bags' own entry lists (taken at the first update and at each build).
    std::vector<MultipleItemBagList::MultipleItem>* _toolList = nullptr;
    std::vector<MultipleItemBagList::MultipleItem>* _materialList = nullptr;
    std::vector<EquipmentBagList::DurableItem>* _weaponList = nullptr;
    std::vector<EquipmentBagList::DurableItem>* _armorList = nullptr;
    // Containers of the rows and the row templates.
    bk::Ref<bk::GameObject> _toolContent;
    bk::Ref<bk::GameObject> _toolNode;
    bk::Ref<bk::GameObject> _materialNode;
    bk::Ref<bk::GameObject> _equipContent;
    bk::Ref<bk::GameObject> _equipNode;
    // The inventory facade: every addition goes through it and is saved at once.
    bk::Ref<BagHandler> _bagHandler;
    // The starter weapon template.
    bk::Ref<bk::GameObject> _serviceWeapon;

    // Registers "SetToolBagNode", "SetMaterialBagNode", "SetWeaponBagNode", "SetArmorBagNode".
    PlayerInventory();

    // A run opened straight from the command line on a new game: the starting gear is in the
    // bags before the first wave is drawn and before the hero takes up his equipment (this
    // starts before the run controller, whose start draws the first wave).
    void start() override;
    // Re-points the bag facade and the row containers a clone copied.
    void remapRefs(const bk::RefRemap& remap) override;

    // Takes `RemoveNum` from the tool stack at row position `IndexNum` (saved at once).
    void RemoveItem(int IndexNum, int RemoveNum);
    // Whether the tool bag still holds `tool` at `index` with at least one left: a row built
    // before its stack was used up must not use whatever took its place.
    bool toolStillAt(int index, const bk::GameObject* tool) const;

    // Rebuilds the rows of the tool window (tools or materials tab) or the equipment window
    // (weapons or armour tab) from the bag as it is now, the tab lit.
    void SetToolBagNode();
    void SetMaterialBagNode();
    void SetWeaponBagNode();
    void SetArmorBagNode();

  private:
    void takeLists();
    void clearRows(const bk::Ref<bk::GameObject>& content);
    // Lights the tab of `kind` in the tab pair `pair` (weapon and tool tabs come first).
    void selectTab(const bk::Ref<bk::GameObject>& content, const char* pair, ITEM_KIND kind);
    // The tool window's rows of `kind` (TOOL or MATERIAL; material rows take no press).
    void buildStackRows(std::vector<MultipleItemBagList::MultipleItem>& list,
                        const MultipleItemBagList& bag, const bk::Ref<bk::GameObject>& node,
                        ITEM_KIND kind);
    // The equipment window's rows of `kind` (WEAPON or ARMOR).
    void buildEquipRows(std::vector<EquipmentBagList::DurableItem>& list, ITEM_KIND kind);
    // The window's "Empty" note, shown exactly while its list has no row.
    void showEmptyNote(const bk::Ref<bk::GameObject>& content, bool empty);
    void scrollToTop(const bk::Ref<bk::GameObject>& content);
};

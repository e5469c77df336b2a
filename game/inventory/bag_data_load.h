#pragma once
// Rebuilds the four bags from the inventory stores whenever its object is enabled, and gives a
// new game its starting weapon and armour once.
//
// A record that cannot be loaded (a field missing or mistyped, no such template, bag full, a
// count of 0 or less, a second record for a stack already loaded) is logged and dropped, and
// the store is saved once, so bag positions and records stay aligned. Values are brought into
// their ranges with a log line: durability 0..the piece's maximum, a stack above 99 to 99, and
// a stored equip position that names no piece to 999 (nothing equipped). Without the item
// content nothing is loaded and the files are left untouched.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_list.h"

// On the mansion's scenes: the bags as the stores hold them, on every enabling.
class BagDataLoad : public bk::ComponentT<BagDataLoad> {
  public:
    // In ITEM_KIND order: weapon, armour, tool, material.
    using ITEM_KIND = ::ITEM_KIND;

    // Set by the scene builder: the process-wide bags in ITEM_KIND order, their master lists, and
    // the starting weapon and armour templates.
    std::array<BagList*, 4> _bags{};
    ItemList* _itemList = nullptr;
    bk::Ref<bk::GameObject> _firstWeapon;
    bk::Ref<bk::GameObject> _firstArmor;

    void onEnable() override;
    void update() override;

    // The loading step on its own (what onEnable runs).
    void loadBags();
    // The starting gear step on its own (what the first update runs).
    void giveStartEquipment();

    // Whether the master lists are there; without them nothing is loaded, dropped or saved.
    bool contentLoaded() const;

  private:
    void keepEquippedPositionsOnPieces(const EquipmentBagList* weapons,
                                       const EquipmentBagList* armours);
    void loadEquipment(EquipmentBagList* weapons, EquipmentBagList* armours);
    void loadStacks(MultipleItemBagList* tools, MultipleItemBagList* materials);
    bool updatedOnce_ = false;
};

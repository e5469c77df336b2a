#pragma once
// The inventory facade the mansion and shop windows use: requests by item template and kind,
// routed to the equipment half or the stack half, with the kind's file written after each.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/inventory/bag_list.h"

// The facade's equipment half: pieces found by the template's translated name.
class EquipmentBagHandler : public bk::ComponentT<EquipmentBagHandler> {
  public:
    // Adds n pieces at full durability, each checked for room on its own.
    void addEquipmentItem(EquipmentBagList& bag, bk::GameObject* item, int n,
                          ConstData::ITEM_KIND kind);
    // MaxDurable of the item's WeaponStats, else ArmorStats, else -1.
    int getDurable(const bk::GameObject* item) const;
    // Removes the first piece with the item's name and exactly that durability.
    void removeEquipmentItem(EquipmentBagList& bag, const bk::GameObject* item, int durable,
                             ConstData::ITEM_KIND kind);
    // The piece at `bagIndex` takes `newDurable`, in the bag and its record.
    void updateEquipmentItem(EquipmentBagList& bag, int bagIndex, int newDurable,
                             ConstData::ITEM_KIND kind);
    // Pieces of the item in the bag; 0 for an object that is no item.
    int getEquipmentItemNum(const EquipmentBagList& bag, const bk::GameObject* item) const;
    // The lowest durability among the item's pieces; -1 when the bag holds none.
    int getMinDurable(const EquipmentBagList& bag, const bk::GameObject* item) const;
};

// The facade's stack half.
class MultipleBagHandler : public bk::ComponentT<MultipleBagHandler> {
  public:
    // n more of the item (a new stack and record when there is none).
    void addMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                         ConstData::ITEM_KIND kind);
    // n fewer; an emptied stack goes with its record.
    void removeMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                            ConstData::ITEM_KIND kind);
    // The item's stack count; 0 without a stack.
    int getMultipleItemNum(const MultipleItemBagList& bag, const bk::GameObject* item) const;
    // The stack holds at least n (logged).
    bool isEnoughMultipleItem(const MultipleItemBagList& bag, const bk::GameObject* item,
                              int n) const;
};

// The one entry for changing the bags by template and kind; each change writes the kind's file.
class BagHandler : public bk::ComponentT<BagHandler> {
  public:
    // The four bags in ConstData::ITEM_KIND order.
    std::array<BagList*, 4> _bagList{};
    // The two halves on the same object, found on awake (or at first use).
    bk::Ref<EquipmentBagHandler> _hdlEqup;
    bk::Ref<MultipleBagHandler> _hdlMulti;

    void awake() override;

    // n more of the item: pieces at full durability, or stack count.
    void addItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n);
    // Stacks lose n; equipment loses the one piece with that durability (n unused).
    void removeItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n, int durable);
    // Whether n more would not fit (true for a kind without a bag).
    bool isOverBag(const bk::GameObject* item, ConstData::ITEM_KIND kind, int n);
    // Pieces or stack count of the item; 0 without a bag.
    int getBagItemNum(const bk::GameObject* item, ConstData::ITEM_KIND kind);
    // The lowest durability among the item's pieces; -1 when there is none.
    int getMinDurableEquipmentItem(const bk::GameObject* item, ConstData::ITEM_KIND kind);
    // The item's stack holds at least n; false for equipment.
    bool isEnoughMultipleItem(const bk::GameObject* item, ConstData::ITEM_KIND kind, int n);
    // Note the order: position, kind, old, new (the bag's own takes position, old, new, kind).
    void updateDurableItem(int bagIndex, ConstData::ITEM_KIND kind, int oldDurable, int newDurable);

  private:
    BagList* bagOf(ConstData::ITEM_KIND kind) const;
    EquipmentBagList* equipmentBag(ConstData::ITEM_KIND kind) const;
    MultipleItemBagList* stackBag(ConstData::ITEM_KIND kind) const;
    EquipmentBagHandler* equipmentHalf();
    MultipleBagHandler* stackHalf();
};

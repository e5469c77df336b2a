#pragma once
// The inventory facade the mansion and shop windows use: requests by item template and kind,
// routed to the equipment half or the stack half, with the kind's file written after each.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/inventory/bag_list.h"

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
    void updateEquipmentItem(EquipmentBagList& bag, int bagIndex, int newDurable,
                             ConstData::ITEM_KIND kind);
    int getEquipmentItemNum(const EquipmentBagList& bag, const bk::GameObject* item) const;
    int getMinDurable(const EquipmentBagList& bag, const bk::GameObject* item) const;
};

class MultipleBagHandler : public bk::ComponentT<MultipleBagHandler> {
  public:
    void addMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                         ConstData::ITEM_KIND kind);
    void removeMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                            ConstData::ITEM_KIND kind);
    int getMultipleItemNum(const MultipleItemBagList& bag, const bk::GameObject* item) const;
    bool isEnoughMultipleItem(const MultipleItemBagList& bag, const bk::GameObject* item,
                              int n) const;
};

class BagHandler : public bk::ComponentT<BagHandler> {
  public:
    // The four bags in ConstData::ITEM_KIND order.
    std::array<BagList*, 4> _bagList{};
    bk::Ref<EquipmentBagHandler> _hdlEqup;
    bk::Ref<MultipleBagHandler> _hdlMulti;

    void awake() override;

    void addItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n);
    // Stacks lose n; equipment loses the one piece with that durability (n unused).
    void removeItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n, int durable);
    bool isOverBag(const bk::GameObject* item, ConstData::ITEM_KIND kind, int n);
    int getBagItemNum(const bk::GameObject* item, ConstData::ITEM_KIND kind);
    int getMinDurableEquipmentItem(const bk::GameObject* item, ConstData::ITEM_KIND kind);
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

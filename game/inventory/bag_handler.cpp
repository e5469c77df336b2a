/*
 * Serves inventory requests made by item and kind. BagHandler uses the kind as an index into its
 * bags, casts the bag to its equipment or stack type and hands it to the matching half, a
 * component on the same object that does the work and keeps no state of its own. Adding, removing
 * and changing durability end with a save of that kind's store, while the queries write nothing. A
 * kind without a fitting bag makes changes do nothing and gives queries a fixed answer.
 */
#include "game/inventory/bag_handler.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_item_save_data.h"

namespace {
// Together with isStack this sorts the kinds into two groups that do not overlap, so at most one
// of equipmentBag and stackBag returns a bag for a given kind.
bool isEquipment(ConstData::ITEM_KIND kind) {
    return kind == ConstData::ITEM_KIND::WEAPON || kind == ConstData::ITEM_KIND::ARMOR;
}
bool isStack(ConstData::ITEM_KIND kind) {
    return kind == ConstData::ITEM_KIND::TOOL || kind == ConstData::ITEM_KIND::MATERIAL;
}
std::string objectName(const bk::GameObject* item) {
    return item != nullptr ? item->name() : std::string("null");
}
}  // namespace

// ---- equipment half ----

void EquipmentBagHandler::addEquipmentItem(EquipmentBagList& bag, bk::GameObject* item, int n,
                                           ConstData::ITEM_KIND kind) {
    const int durable = getDurable(item);
    // The durability lookup doubles as the test for equipment: an item with neither weapon nor
    // armour stats has none and is turned away before the bag is touched.
    if (durable == -1) {
        bk::Log::error("AddEquipmentBag;アイテムが装備でない!");
        return;
    }
    bk::Log::info("装備アイテムの追加 Item:" + objectName(item) + " :Num" + std::to_string(n));
    // The result of each add is not looked at, so with 2 free places and n = 3 two pieces go in
    // and the third does not. A caller that wants all or nothing asks isOverBag first.
    for (int i = 0; i < n; ++i) {
        bag.addDurableItem(item, durable, kind, true);
    }
}

int EquipmentBagHandler::getDurable(const bk::GameObject* item) const {
    return maxDurableOf(item).value_or(-1);
}

void EquipmentBagHandler::removeEquipmentItem(EquipmentBagList& bag, const bk::GameObject* item,
                                              int durable, ConstData::ITEM_KIND kind) {
    // The durability has to match a piece exactly; the value getMinDurable returns for the same
    // item does, and picks the most worn one.
    bag.removeDurableItem(bag.searchDurableItemIndex(item, durable), kind);
}

void EquipmentBagHandler::updateEquipmentItem(EquipmentBagList& bag, int bagIndex, int newDurable,
                                              ConstData::ITEM_KIND kind) {
    // The bag expects the old durability and then the new one. The old value is not handed down to
    // this method, so the new one fills both places and bagIndex alone says which piece is meant.
    bag.updateDurableItem(bagIndex, newDurable, newDurable, kind);
}

int EquipmentBagHandler::getEquipmentItemNum(const EquipmentBagList& bag,
                                             const bk::GameObject* item) const {
    if (item == nullptr || item->getComponent<BaseItemStats>() == nullptr) {
        return 0;
    }
    // Pieces are matched by name and not by pointer, so templates that share a name count as the
    // same item.
    const std::string name = itemNameOf(item);
    int count = 0;
    for (const auto& piece : bag.getBag()) {
        if (itemNameOf(piece.ItemObject()) == name) {
            ++count;
        }
    }
    return count;
}

int EquipmentBagHandler::getMinDurable(const EquipmentBagList& bag,
                                       const bk::GameObject* item) const {
    if (item == nullptr || item->getComponent<BaseItemStats>() == nullptr) {
        return -1;
    }
    const std::string name = itemNameOf(item);
    // INT_MAX stands for "none found yet". Pieces at 40, 12 and 30 give 12, and no match gives -1.
    // A result of 0 is a real piece that is used up, so callers must compare with -1.
    int best = INT_MAX;
    for (const auto& piece : bag.getBag()) {
        if (itemNameOf(piece.ItemObject()) == name && piece.Durable() < best) {
            best = piece.Durable();
        }
    }
    return best == INT_MAX ? -1 : best;
}

// ---- stack half ----

void MultipleBagHandler::addMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                                         ConstData::ITEM_KIND kind) {
    bag.addMultipleItem(item, n, kind, true);
}

void MultipleBagHandler::removeMultipleItem(MultipleItemBagList& bag, bk::GameObject* item, int n,
                                            ConstData::ITEM_KIND kind) {
    bag.removeMultipleItem(item, n, kind);
}

int MultipleBagHandler::getMultipleItemNum(const MultipleItemBagList& bag,
                                           const bk::GameObject* item) const {
    const int pos = bag.searchBagListIndex(item);
    return pos < 0 ? 0 : bag.getBag()[static_cast<size_t>(pos)].Num();
}

bool MultipleBagHandler::isEnoughMultipleItem(const MultipleItemBagList& bag,
                                              const bk::GameObject* item, int n) const {
    const int count = getMultipleItemNum(bag, item);
    bk::Log::info("itemNum:" + std::to_string(count) + " Num:" + std::to_string(n) +
                  " item:" + objectName(item));
    // Without a stack the count is 0, so asking for 1 fails but asking for 0 succeeds.
    return count >= n;
}

// ---- facade ----

void BagHandler::awake() {
    _hdlEqup = getComponent<EquipmentBagHandler>();
    _hdlMulti = getComponent<MultipleBagHandler>();
}

EquipmentBagHandler* BagHandler::equipmentHalf() {
    // Covers a request that comes before awake has run, or a half added after it. The result is
    // still null when the object has no such component, which is why callers test it.
    if (!_hdlEqup) {
        _hdlEqup = getComponent<EquipmentBagHandler>();
    }
    return _hdlEqup.get();
}

MultipleBagHandler* BagHandler::stackHalf() {
    if (!_hdlMulti) {
        _hdlMulti = getComponent<MultipleBagHandler>();
    }
    return _hdlMulti.get();
}

BagList* BagHandler::bagOf(ConstData::ITEM_KIND kind) const {
    const int i = static_cast<int>(kind);
    // The enum value is the array position, so reordering ITEM_KIND or _bagList would send items
    // to the wrong bag. Values outside the array give null.
    if (i < 0 || i >= static_cast<int>(_bagList.size())) {
        return nullptr;
    }
    return _bagList[static_cast<size_t>(i)];
}

EquipmentBagList* BagHandler::equipmentBag(ConstData::ITEM_KIND kind) const {
    // The kind is tested before the cast, so a stack kind gives null whatever its slot holds.
    return isEquipment(kind) ? dynamic_cast<EquipmentBagList*>(bagOf(kind)) : nullptr;
}

MultipleItemBagList* BagHandler::stackBag(ConstData::ITEM_KIND kind) const {
    return isStack(kind) ? dynamic_cast<MultipleItemBagList*>(bagOf(kind)) : nullptr;
}

void BagHandler::addItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n) {
    if (MultipleItemBagList* bag = stackBag(kind)) {
        if (MultipleBagHandler* half = stackHalf()) {
            half->addMultipleItem(*bag, item, n, kind);
        }
        // Runs even if the half is absent or nothing fitted; the store is then written as it
        // stands.
        ToolItemSaveData::Instance().Save();
    } else if (EquipmentBagList* ebag = equipmentBag(kind)) {
        if (EquipmentBagHandler* half = equipmentHalf()) {
            half->addEquipmentItem(*ebag, item, n, kind);
        }
        EquipmentSaveData::Instance().Save();
    }
}

void BagHandler::removeItem(bk::GameObject* item, ConstData::ITEM_KIND kind, int n, int durable) {
    if (MultipleItemBagList* bag = stackBag(kind)) {
        if (MultipleBagHandler* half = stackHalf()) {
            half->removeMultipleItem(*bag, item, n, kind);
        }
        ToolItemSaveData::Instance().Save();
    } else if (EquipmentBagList* ebag = equipmentBag(kind)) {
        if (EquipmentBagHandler* half = equipmentHalf()) {
            // Takes one piece per call: removing two needs two calls, each with the durability of
            // its own piece.
            half->removeEquipmentItem(*ebag, item, durable, kind);
        }
        EquipmentSaveData::Instance().Save();
    }
}

bool BagHandler::isOverBag(const bk::GameObject* item, ConstData::ITEM_KIND kind, int n) {
    BagList* bag = bagOf(kind);
    // A missing bag counts as full, so a caller that checks first is stopped before an add that
    // would do nothing. The room test belongs to the base class, so neither cast is needed.
    return bag == nullptr || !bag->isAddItem(item, n);
}

int BagHandler::getBagItemNum(const bk::GameObject* item, ConstData::ITEM_KIND kind) {
    if (isEquipment(kind)) {
        EquipmentBagList* bag = equipmentBag(kind);
        EquipmentBagHandler* half = equipmentHalf();
        return (bag != nullptr && half != nullptr) ? half->getEquipmentItemNum(*bag, item) : 0;
    }
    // Kinds that belong to neither group also arrive here; stackBag returns null for them and the
    // answer is 0.
    MultipleItemBagList* bag = stackBag(kind);
    MultipleBagHandler* half = stackHalf();
    return (bag != nullptr && half != nullptr) ? half->getMultipleItemNum(*bag, item) : 0;
}

int BagHandler::getMinDurableEquipmentItem(const bk::GameObject* item, ConstData::ITEM_KIND kind) {
    EquipmentBagList* bag = equipmentBag(kind);
    EquipmentBagHandler* half = equipmentHalf();
    // Stack kinds give -1 as well, since equipmentBag returns null for them.
    return (bag != nullptr && half != nullptr) ? half->getMinDurable(*bag, item) : -1;
}

bool BagHandler::isEnoughMultipleItem(const bk::GameObject* item, ConstData::ITEM_KIND kind,
                                      int n) {
    MultipleItemBagList* bag = stackBag(kind);
    MultipleBagHandler* half = stackHalf();
    return bag != nullptr && half != nullptr && half->isEnoughMultipleItem(*bag, item, n);
}

void BagHandler::updateDurableItem(int bagIndex, ConstData::ITEM_KIND kind, int /*oldDurable*/,
                                   int newDurable) {
    if (EquipmentBagList* bag = equipmentBag(kind)) {
        if (EquipmentBagHandler* half = equipmentHalf()) {
            half->updateEquipmentItem(*bag, bagIndex, newDurable, kind);
        }
        // One write per call, so a change to several pieces writes the store once for each.
        EquipmentSaveData::Instance().Save();
    }
}

#include "game/inventory/bag_data_load.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_item_save_data.h"

namespace {
template <class T>
T* bagAs(BagList* bag) {
    return dynamic_cast<T*>(bag);
}
}  // namespace

void BagDataLoad::onEnable() {
    loadBags();
}

void BagDataLoad::update() {
    if (updatedOnce_) {
        return;
    }
    updatedOnce_ = true;
    giveStartEquipment();
}

void BagDataLoad::loadBags() {
    for (BagList* bag : _bags) {
        if (bag != nullptr) {
            bag->initBagList();
        }
    }
    loadEquipment(bagAs<EquipmentBagList>(_bags[0]), bagAs<EquipmentBagList>(_bags[1]));
    loadStacks(bagAs<MultipleItemBagList>(_bags[2]), bagAs<MultipleItemBagList>(_bags[3]));
}

void BagDataLoad::loadEquipment(EquipmentBagList* weapons, EquipmentBagList* armours) {
    using Kind = EquipmentSaveData::EquipmentData::EQUIPMENT_KIND;
    EquipmentSaveData& store = EquipmentSaveData::Instance();
    std::vector<EquipmentSaveData::EquipmentData> kept;
    kept.reserve(store._equipmentList.size());
    bool dropped = false;
    for (size_t pos = 0; pos < store._equipmentList.size(); ++pos) {
        const auto& rec = store._equipmentList[pos];
        EquipmentBagList* bag = nullptr;
        ConstData::ITEM_KIND kind = ConstData::ITEM_KIND::WEAPON;
        if (rec._kind == Kind::KIND_WEAPON) {
            bag = weapons;
        } else if (rec._kind == Kind::KIND_ARMOR) {
            bag = armours;
            kind = ConstData::ITEM_KIND::ARMOR;
        }
        bk::GameObject* item = (bag != nullptr && _itemList != nullptr)
                                   ? _itemList->templateAt(kind, rec._index)
                                   : nullptr;
        if (item == nullptr || !bag->addDurableItem(item, rec._durable, kind, false)) {
            bk::Log::error("EquipmentSaveData: record " + std::to_string(pos) + " (index " +
                           std::to_string(rec._index) + ", kind " +
                           std::to_string(static_cast<int>(rec._kind)) +
                           ") cannot be loaded and is dropped");
            dropped = true;
            continue;
        }
        kept.push_back(rec);
    }
    if (dropped) {
        store._equipmentList = std::move(kept);
        store.Save();
    }
}

void BagDataLoad::loadStacks(MultipleItemBagList* tools, MultipleItemBagList* materials) {
    using Kind = ToolItemSaveData::ToolData::TOOL_KIND;
    ToolItemSaveData& store = ToolItemSaveData::Instance();
    std::vector<ToolItemSaveData::ToolData> kept;
    kept.reserve(store._toolList.size());
    bool changed = false;
    for (size_t pos = 0; pos < store._toolList.size(); ++pos) {
        ToolItemSaveData::ToolData rec = store._toolList[pos];
        MultipleItemBagList* bag = nullptr;
        ConstData::ITEM_KIND kind = ConstData::ITEM_KIND::TOOL;
        if (rec._kind == Kind::KIND_TOOL) {
            bag = tools;
        } else if (rec._kind == Kind::KIND_MATERIAL) {
            bag = materials;
            kind = ConstData::ITEM_KIND::MATERIAL;
        }
        bk::GameObject* item = (bag != nullptr && _itemList != nullptr)
                                   ? _itemList->templateAt(kind, rec._index)
                                   : nullptr;
        std::string why;
        const int index = item != nullptr ? bag->searchItemListIndex(item) : -1;
        if (item == nullptr || index < 0) {
            why = "no such item";
        } else if (rec._num <= 0) {
            why = "count " + std::to_string(rec._num);
        } else if (!bag->isAddItem(item, rec._num)) {
            why = "does not fit the bag";
        } else if (int stackPos = bag->isExistItem(index); stackPos >= 0) {
            // A second record for a stack already loaded: fold it into the first one.
            auto& stack = bag->getBag()[static_cast<size_t>(stackPos)];
            stack.setNum(stack.Num() + rec._num);
            for (auto& k : kept) {
                if (k._kind == rec._kind && k._index == index) {
                    k.setNum(stack.Num());
                    break;
                }
            }
            bk::Log::error("ToolItemSaveData: record " + std::to_string(pos) +
                           " repeats a stack and is merged into the first one");
            changed = true;
            continue;
        } else {
            bag->getBag().emplace_back(item, index, rec._num);
            if (rec._index != index) {
                rec._index = index;  // the stack answers to the first template of that name
                changed = true;
            }
            kept.push_back(rec);
            continue;
        }
        bk::Log::error("ToolItemSaveData: record " + std::to_string(pos) + " (index " +
                       std::to_string(rec._index) + ", kind " +
                       std::to_string(static_cast<int>(rec._kind)) + ") cannot be loaded (" + why +
                       ") and is dropped");
        changed = true;
    }
    if (changed) {
        store._toolList = std::move(kept);
        store.Save();
    }
}

void BagDataLoad::giveStartEquipment() {
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_START_EQUIPMENT) != 0) {
        return;
    }
    auto* weapons = bagAs<EquipmentBagList>(_bags[0]);
    auto* armours = bagAs<EquipmentBagList>(_bags[1]);
    bk::GameObject* weapon = _firstWeapon.get();
    bk::GameObject* armour = _firstArmor.get();
    if (weapons != nullptr && weapon != nullptr) {
        if (const WeaponStats* w = weapon->getComponent<WeaponStats>()) {
            weapons->addDurableItem(weapon, w->MaxDurable(), ConstData::ITEM_KIND::WEAPON, true);
        }
    }
    // Marked before the last write, which flushes the preferences with it: the gear and the
    // mark reach the disk together.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    if (armours != nullptr && armour != nullptr) {
        if (const ArmorStats* a = armour->getComponent<ArmorStats>()) {
            armours->addDurableItem(armour, a->MaxDurable(), ConstData::ITEM_KIND::ARMOR, true);
        }
    }
}

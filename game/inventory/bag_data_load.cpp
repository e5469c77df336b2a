/*
 * Turns the saved item records into bag contents on enabling and hands a new game its first gear
 * on the first update. Loading clears the bags, walks the equipment records and then the stack
 * records, and checks each against the master lists; what passes goes into a bag and into a list
 * of kept records. That list replaces the store's own when anything was dropped or altered, so
 * records and bag entries stay in the same order. The equipped positions come last, since they are
 * judged by the size of the filled bags.
 */
#include "game/inventory/bag_data_load.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_item_save_data.h"

namespace {
template <class T>
T* bagAs(BagList* bag) {
    // Null for an empty slot as well as for a bag of the other type, so _bags must be filled in
    // ITEM_KIND order before loading starts.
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
    // Set whatever the call below achieves, so missing content is reported once and not on every
    // frame. Enabling the object again reloads the bags but does not come back here.
    updatedOnce_ = true;
    giveStartEquipment();
}

bool BagDataLoad::contentLoaded() const {
    if (_itemList == nullptr) {
        return false;
    }
    // No master list at all: the content did not load (a missing folder). The start-up check
    // stops the game before that; a loader that finds it anyway must not take every record
    // for unknown.
    for (auto kind : {ConstData::ITEM_KIND::WEAPON, ConstData::ITEM_KIND::ARMOR,
                      ConstData::ITEM_KIND::TOOL, ConstData::ITEM_KIND::MATERIAL}) {
        // One filled list is enough to show that the content is there.
        if (!_itemList->listOf(kind).empty()) {
            return true;
        }
    }
    return false;
}

void BagDataLoad::loadBags() {
    // Clearing comes first because loading appends: without it, a second enabling would add every
    // piece again.
    for (BagList* bag : _bags) {
        if (bag != nullptr) {
            bag->initBagList();
        }
    }
    // Without the item content every record would look unknown: load nothing and leave the
    // records and their files exactly as they are.
    if (!contentLoaded()) {
        bk::Log::error(
            "BagDataLoad: the item content is not loaded; the bags stay empty and the "
            "save files are left as they are");
        return;
    }
    // Whatever the loading repairs (records dropped, values brought into range, equip positions
    // that name no piece) reaches the disk as one commit.
    SaveDeal deal("bag load");
    auto* weapons = bagAs<EquipmentBagList>(_bags[0]);
    auto* armours = bagAs<EquipmentBagList>(_bags[1]);
    loadEquipment(weapons, armours);
    loadStacks(bagAs<MultipleItemBagList>(_bags[2]), bagAs<MultipleItemBagList>(_bags[3]));
    keepEquippedPositionsOnPieces(weapons, armours);
}

void BagDataLoad::keepEquippedPositionsOnPieces(const EquipmentBagList* weapons,
                                                const EquipmentBagList* armours) {
    const std::pair<const std::string*, const EquipmentBagList*> keys[] = {
        {&PrefKey::EQUIP_WEAPON_INVENTORY_NUM, weapons},
        {&PrefKey::EQUIP_ARMOR_INVENTORY_NUM, armours}};
    for (const auto& [key, bag] : keys) {
        // An absent key means the first piece; only a stored position is checked.
        if (bag == nullptr || !bk::Prefs::hasKey(*key)) {
            continue;
        }
        const int e = bk::Prefs::getInt(*key, PrefKey::EQUIP_NONE);
        const int size = static_cast<int>(bag->getBag().size());
        // With 3 pieces in the bag, positions 0 to 2 pass, while 3 or -1 is replaced. EQUIP_NONE
        // is let through by name, since as a number it would fail the range test.
        if (e != PrefKey::EQUIP_NONE && (e < 0 || e >= size)) {
            bk::Log::error(*key + ": position " + std::to_string(e) +
                           " names no piece of the bag; nothing is equipped (999)");
            bk::Prefs::setInt(*key, PrefKey::EQUIP_NONE);
        }
    }
}

// Weapons and armours share one store list but go to two bags, so a piece's bag position is its
// rank among the records of its kind. Records weapon, armour, weapon give weapon positions 0 and 1
// and armour position 0. Skipping a record in the bag but not in the kept list would shift every
// later match.
void BagDataLoad::loadEquipment(EquipmentBagList* weapons, EquipmentBagList* armours) {
    using Kind = EquipmentSaveData::EquipmentData::EQUIPMENT_KIND;
    EquipmentSaveData& store = EquipmentSaveData::Instance();
    std::vector<EquipmentSaveData::EquipmentData> kept;
    kept.reserve(store._equipmentList.size());
    // A count above 0 is enough to force the save at the end, even if every record still in the
    // list loads cleanly.
    bool changed = EquipmentSaveData::takeDroppedAtLoad() > 0;
    SaveRepairLog log(EquipmentSaveData::FILE_NAME);
    for (size_t pos = 0; pos < store._equipmentList.size(); ++pos) {
        // A copy: repairs go into it and then into the kept list, while the store stays as it was
        // until the swap at the end.
        auto rec = store._equipmentList[pos];
        // Stays null for a kind that is neither weapon nor armour; the item is then null too, and
        // the record is dropped below.
        EquipmentBagList* bag = nullptr;
        ConstData::ITEM_KIND kind = ConstData::ITEM_KIND::WEAPON;
        if (rec._kind == Kind::KIND_WEAPON) {
            bag = weapons;
        } else if (rec._kind == Kind::KIND_ARMOR) {
            bag = armours;
            kind = ConstData::ITEM_KIND::ARMOR;
        }
        bk::GameObject* item = bag != nullptr ? _itemList->templateAt(kind, rec._index) : nullptr;
        if (item != nullptr) {
            const int max = maxDurableOf(item, kind).value_or(-1);
            // With a maximum of 50, a saved 70 becomes 50 and a saved -3 becomes 0. A template
            // without a maximum gives -1, which is raised to 0 because std::clamp needs its upper
            // bound to be no lower than its lower one.
            const int fixed = std::clamp(rec._durable, 0, max < 0 ? 0 : max);
            if (fixed != rec._durable) {
                log.repaired("record " + std::to_string(pos) + ": durability " +
                             std::to_string(rec._durable) + " is out of range; set to " +
                             std::to_string(fixed));
                rec._durable = fixed;
                changed = true;
            }
        }
        // The null test must stay first: a non-null item also proves that bag is non-null. The
        // last argument is false here and true for newly given gear, as this piece already has its
        // record.
        if (item == nullptr || !bag->addDurableItem(item, rec._durable, kind, false)) {
            log.repaired("record " + std::to_string(pos) + " (index " + std::to_string(rec._index) +
                         ", kind " + std::to_string(static_cast<int>(rec._kind)) +
                         ") cannot be loaded and is dropped");
            changed = true;
            continue;
        }
        kept.push_back(rec);
    }
    log.close();
    // A load that repaired nothing leaves the file unwritten.
    if (changed) {
        store._equipmentList = std::move(kept);
        store.Save();
    }
}

void BagDataLoad::loadStacks(MultipleItemBagList* tools, MultipleItemBagList* materials) {
    using Kind = ToolItemSaveData::ToolData::TOOL_KIND;
    ToolItemSaveData& store = ToolItemSaveData::Instance();
    std::vector<ToolItemSaveData::ToolData> kept;
    kept.reserve(store._toolList.size());
    bool changed = ToolItemSaveData::takeDroppedAtLoad() > 0;
    SaveRepairLog log(ToolItemSaveData::FILE_NAME);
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
        bk::GameObject* item = bag != nullptr ? _itemList->templateAt(kind, rec._index) : nullptr;
        // Capped before the room test, so a saved 150 is tried as 99 and not refused for its size.
        if (rec._num > ToolItemSaveData::ToolData::MAX_NUM) {
            log.repaired("record " + std::to_string(pos) + ": count " + std::to_string(rec._num) +
                         " is above 99; set to 99");
            rec._num = ToolItemSaveData::ToolData::MAX_NUM;
            changed = true;
        }
        std::string why;
        // The index by which the bag knows the item, which can differ from the record's when
        // templates share a name. Stack and record must both carry this one, or the search for
        // repeats below would miss.
        const int index = item != nullptr ? bag->searchItemListIndex(item) : -1;
        // The first test that fails names the reason, and later ones rely on it having passed.
        // Room is asked before repeats are looked for, so a repeated record that isAddItem refuses
        // is dropped, not merged.
        if (item == nullptr || index < 0) {
            why = "no such item";
        } else if (rec._num <= 0) {
            why = "count " + std::to_string(rec._num);
        } else if (!bag->isAddItem(item, rec._num)) {
            why = "does not fit the bag";
        } else if (int stackPos = bag->isExistItem(index); stackPos >= 0) {
            // A second record for a stack already loaded: fold it into the first one.
            auto& stack = bag->getBag()[static_cast<size_t>(stackPos)];
            // A first record of 30 and a repeat of 20 leave one stack of 50, and the kept record
            // is set to 50 as well.
            stack.setNum(stack.Num() + rec._num);
            for (auto& k : kept) {
                // Kind is compared too, because tools and materials share this list and may use
                // the same index.
                if (k._kind == rec._kind && k._index == index) {
                    k.setNum(stack.Num());
                    break;
                }
            }
            log.repaired("record " + std::to_string(pos) +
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
        // Reached only by the three refusals above; merged and accepted records have already moved
        // on.
        log.repaired("record " + std::to_string(pos) + " (index " + std::to_string(rec._index) +
                     ", kind " + std::to_string(static_cast<int>(rec._kind)) +
                     ") cannot be loaded (" + why + ") and is dropped");
        changed = true;
    }
    log.close();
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
    if (!contentLoaded() || weapons == nullptr || armours == nullptr || weapon == nullptr ||
        armour == nullptr) {
        // Leaves without setting the mark, so a later loader can still give the gear.
        bk::Log::error("BagDataLoad: no starting gear to give (the item content is not loaded)");
        return;
    }
    // The two pieces and the mark: one commit, so the gear is given exactly once whatever
    // instant the game is killed.
    SaveDeal deal("starting gear");
    // A bag that already holds pieces (the preferences were lost, the bag was not) gets nothing.
    if (!weapons->getBag().empty()) {
        bk::Log::warning("BagDataLoad: the weapon bag already holds pieces; no starting weapon");
    } else if (const WeaponStats* w = weapon->getComponent<WeaponStats>()) {
        weapons->addDurableItem(weapon, w->MaxDurable(), ConstData::ITEM_KIND::WEAPON, true);
    }
    // Judged apart from the weapon: a save with weapons but no armour still receives the armour.
    if (!armours->getBag().empty()) {
        bk::Log::warning("BagDataLoad: the armour bag already holds pieces; no starting armour");
    } else if (const ArmorStats* a = armour->getComponent<ArmorStats>()) {
        armours->addDurableItem(armour, a->MaxDurable(), ConstData::ITEM_KIND::ARMOR, true);
    }
    // Set even when a bag already held pieces, so a player who later empties it is not given new
    // gear.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
}

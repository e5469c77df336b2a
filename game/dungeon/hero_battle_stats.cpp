/*
 * Works out the hero's power, defence and defending element from the equipment positions saved in
 * the preferences. start finds the inventory, then loads weapon and armour by the same steps:
 * check the position against the bag, save it, take the bag's item or the default one, and read
 * its stats. The saved position, the member copy and the equipped object are set together in each
 * call and so stay in step.
 */
#include "game/dungeon/hero_battle_stats.h"

#include "engine/core/engine.h"
#include "engine/io/prefs.h"
#include "game/dungeon/player_inventory.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/item_stats.h"

namespace hero_rules {

int32_t equippedPosition(int32_t position, size_t bagSize) {
    // The sign is tested before the cast, as a negative number would become a huge size_t. In a
    // bag of 3, positions 0 to 2 pass and 3 does not; an empty bag accepts none.
    if (position < 0 || static_cast<size_t>(position) >= bagSize) {
        return HeroBattleStats::kNothingEquipped;
    }
    return position;
}

}  // namespace hero_rules

void HeroBattleStats::start() {
    // Must come before the two loads: without an inventory they treat the bag as empty and save
    // kNothingEquipped over the stored position.
    _myInventory = bk::findObjectOfType<PlayerInventory>();
    _MaxHP = PlayerStats::PLAYER_MAX_HP;
    // With nothing saved yet, position 0 is tried, the first item in the bag.
    GetWeaponStats(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0));
    GetArmorStats(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0));
    CheckCondition();
}

void HeroBattleStats::GetWeaponStats(int32_t ListNum) {
    const PlayerInventory* inv = _myInventory.get();
    const WeaponBagList* bag = inv != nullptr ? inv->_weaponBag : nullptr;
    const int32_t pos =
        hero_rules::equippedPosition(ListNum, bag != nullptr ? bag->getBag().size() : 0);
    // The checked position is written back, so one that no longer fits the bag does not survive in
    // the preferences.
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, pos);
    _equipWeaponInventoryNum = pos;
    if (pos != kNothingEquipped) {
        // bag needs no null test here, since a missing bag counts as size 0 and no position passes
        // the check.
        const auto& entry = bag->getBag()[static_cast<size_t>(pos)];
        _equipWeapon = entry.ItemObject();
        if (auto* w = entry.ItemObject() != nullptr
                          ? entry.ItemObject()->getComponent<WeaponStats>()
                          : nullptr) {
            // The bag entry holds the durability, so it is copied onto the item's own stats
            // whenever the item is equipped.
            w->setDurable(entry.Durable());
        }
    } else {
        _equipWeapon = InventoryAssets::Instance()._defaultWeapon;
    }
    const bk::GameObject* weapon = _equipWeapon.get();
    const WeaponStats* stats = weapon != nullptr ? weapon->getComponent<WeaponStats>() : nullptr;
    // An equipped object without WeaponStats, or no object at all, gives a power of 0.
    _power = stats != nullptr ? stats->_power : 0;
}

void HeroBattleStats::GetArmorStats(int32_t ListNum) {
    const PlayerInventory* inv = _myInventory.get();
    const ArmorBagList* bag = inv != nullptr ? inv->_armorBag : nullptr;
    const int32_t pos =
        hero_rules::equippedPosition(ListNum, bag != nullptr ? bag->getBag().size() : 0);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, pos);
    _equipArmorInventoryNum = pos;
    if (pos != kNothingEquipped) {
        const auto& entry = bag->getBag()[static_cast<size_t>(pos)];
        _equipArmor = entry.ItemObject();
        if (auto* a = entry.ItemObject() != nullptr ? entry.ItemObject()->getComponent<ArmorStats>()
                                                    : nullptr) {
            a->setDurable(entry.Durable());
        }
    } else {
        // The default armour takes the same path below, so its defence and element come from its
        // own ArmorStats.
        _equipArmor = InventoryAssets::Instance()._defaultArmor;
    }
    const bk::GameObject* armour = _equipArmor.get();
    const ArmorStats* stats = armour != nullptr ? armour->getComponent<ArmorStats>() : nullptr;
    _defence = stats != nullptr ? stats->_defence : 0;
    // Without stats the element falls back to Normal, so no value from earlier armour lingers.
    _elementType_Defence =
        stats != nullptr ? static_cast<ElementType>(stats->_elementType) : ElementType::Normal;
}

void HeroBattleStats::CheckCondition() {}

/*
 * Reads a piece's maximum durability from the stats component of its kind, and corrects the
 * equipped position held in the preferences when a piece leaves a bag.
 */
#include "game/inventory/equipment_rules.h"

#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/inventory/item_stats.h"

std::optional<int32_t> maxDurableOf(const bk::GameObject* item, ITEM_KIND kind) {
    if (item == nullptr) {
        return std::nullopt;
    }
    if (kind == ITEM_KIND::WEAPON) {
        if (const WeaponStats* w = item->getComponent<WeaponStats>()) {
            return w->MaxDurable();
        }
    } else if (kind == ITEM_KIND::ARMOR) {
        if (const ArmorStats* a = item->getComponent<ArmorStats>()) {
            return a->MaxDurable();
        }
    }
    return std::nullopt;
}

std::optional<int32_t> maxDurableOf(const bk::GameObject* item) {
    if (auto weapon = maxDurableOf(item, ITEM_KIND::WEAPON)) {
        return weapon;
    }
    return maxDurableOf(item, ITEM_KIND::ARMOR);
}

std::string equipKeyOf(ITEM_KIND kind) {
    if (kind == ITEM_KIND::WEAPON) {
        return PrefKey::EQUIP_WEAPON_INVENTORY_NUM;
    }
    if (kind == ITEM_KIND::ARMOR) {
        return PrefKey::EQUIP_ARMOR_INVENTORY_NUM;
    }
    return {};
}

int equippedAfterRemoval(int stored, int removed) {
    if (stored == removed) {
        return 999;
    }
    // Pieces behind the removed one move down: stored 5 with 2 removed gives 4, stored 2 with 5
    // removed stays 2. Without the 999 test each removal would turn "nothing equipped" into 998.
    if (removed < stored && stored != 999) {
        return stored - 1;
    }
    return stored;
}

void keepEquippedAcrossRemoval(ITEM_KIND kind, int removed) {
    const std::string key = equipKeyOf(kind);
    if (key.empty()) {
        return;
    }
    // An unset key reads as 0, the first piece, so removing position 0 then stores 999.
    const int stored = bk::Prefs::getInt(key, 0);
    const int next = equippedAfterRemoval(stored, removed);
    if (next != stored) {
        bk::Prefs::setInt(key, next);
    }
}

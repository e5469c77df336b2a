#pragma once
// The hero on stage: hit points, statuses and the equipment he carries, made anew at each area
// entry. The run carries `_HP`, `_isPoison` and `_isParalyzed` from one area to the next and
// writes them before the hero is first updated, when he takes his maximum from the status
// keeper and his equipment from the equipped positions. The battle adds the weapon and armour
// windows, the weapon in his hand, the status icons and the wear.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class PlayerInventory;

class HeroBattleStats : public bk::ComponentT<HeroBattleStats> {
  public:
    enum class ElementType { Normal = 0, Fire = 1, Water = 2, Wood = 3 };

    // The stored "nothing equipped" position.
    static constexpr int32_t kNothingEquipped = 999;

    bk::Ref<bk::GameObject> _equipWeapon;
    bk::Ref<bk::GameObject> _equipArmor;
    int32_t _MaxHP = 0;
    int32_t _HP = 0;
    int32_t _power = 0;
    int32_t _defence = 0;
    ElementType _elementType_Defence = ElementType::Normal;
    bool _isPoison = false;
    bool _isParalyzed = false;
    bool _isConfusion = false;
    bk::Ref<PlayerInventory> _myInventory;
    int32_t _equipWeaponInventoryNum = kNothingEquipped;
    int32_t _equipArmorInventoryNum = kNothingEquipped;

    void start() override;
    // Equips the weapon at bag position `ListNum`; a position that designates no bag entry
    // (below 0, past the end, 999) equips the bare fist "Weapon00" and stores 999.
    void GetWeaponStats(int32_t ListNum);
    // The same for the armour and the bare body "Armor00".
    void GetArmorStats(int32_t ListNum);
    // Lays out the status icons (the battle's icons; nothing to lay out until it brings them).
    void CheckCondition();
};

namespace hero_rules {
// The position to store for an equipped position over a bag of `bagSize` entries: the same
// when it designates an entry, else 999.
int32_t equippedPosition(int32_t position, size_t bagSize);
}  // namespace hero_rules

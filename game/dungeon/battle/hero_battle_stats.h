#pragma once
// The hero on stage, made anew at each area entry: hit points and statuses, the equipped weapon
// and armour with the numbers taken from them, the weapon and armour windows and the status
// icons. The run writes `_HP`, `_isPoison` and `_isParalyzed` before the first update, when the
// hero takes its maximum from the status keeper and equips what the preferences name.
//
// The equipped positions always equal the preferences "EquipWeaponInventoryNum" and
// "EquipArmorInventoryNum": every write goes to both. A position designates a bag entry only
// while it is below the bag's count; past the end the default item ("Weapon00", "Armor00") is
// equipped, and equipping keeps the position as given, so the piece the bag next gains there
// is worn by the next hero. 999 (nothing equipped) is what a break and taking a piece off
// store.
//
// Objects it drives: under the hero "ConditonFrame" with "Slot_Left", "Slot_Middle",
// "Slot_Right" and the icons "Poison", "Paralyze", "Confuse"; in each window "Text" (name),
// "Num" (durability), "NearBreak" (low-durability warning).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/element_type.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_stats.h"

// The hero's battle figures and equipment during a run.
class HeroBattleStats : public bk::ComponentT<HeroBattleStats> {
  public:
    // The game's elements.
    using ElementType = ::ElementType;

    bk::Ref<bk::GameObject> _equipWeapon;  // the equipped weapon's template
    bk::Ref<bk::GameObject> _equipArmor;   // the worn armour's template
    // Hit points (maximum and current); power from the weapon, defence from the armour.
    int32_t _MaxHP = 0;
    int32_t _HP = 0;
    int32_t _power = 0;
    int32_t _defence = 0;
    // The worn armour's element; a broken armour leaves it until the next armour is chosen.
    ElementType _elementType_Defence = ElementType::Normal;
    bool _isPoison = false;
    bool _isParalyzed = false;
    bool _isConfusion = false;  // never carried to the next area
    bk::Ref<bk::GameObject> _weaponEffect;
    bk::Ref<bk::GameObject> _handPosition;  // where the weapon's copy is held
    bk::Ref<bk::GameObject> _weaponObject;  // the copy in the hand
    int32_t _equipWeaponInventoryNum = 999;
    int32_t _equipArmorInventoryNum = 999;

    // Where the equipment comes from: the run's bags and the default items. Left unset, the
    // first update takes the inventory's bags and "Weapon00" / "Armor00".
    EquipmentBagList* _weaponBag = nullptr;
    EquipmentBagList* _armorBag = nullptr;
    bk::Ref<bk::GameObject> _defaultWeapon;
    bk::Ref<bk::GameObject> _defaultArmor;
    // The run controller's weapon and armour windows; left unset, taken from the battle host.
    bk::Ref<bk::GameObject> _weaponWindow;
    bk::Ref<bk::GameObject> _armorWindow;

    // First update: the maximum from the status keeper, the equipment the preferences name
    // (absent reads 0), the status icons.
    void start() override;
    // Re-points the hand and the weapon copy a clone copied.
    void remapRefs(const bk::RefRemap& remap) override;

    // Equips weapon-bag position `ListNum` (or the default weapon), shows it in the window and
    // puts a copy in the hand. No turn passes.
    void GetWeaponStats(int ListNum);
    // The same for the armour, without a copy; takes the armour's defence and element.
    void GetArmorStats(int ListNum);
    // Lays out the status icons: one in the middle, two left and right, three on all slots,
    // always in the order poison, paralysis, confusion.
    void CheckCondition();
    // One step of wear after a weapon attack (armour: after a monster's hit). True exactly when
    // the piece broke: it leaves the bag and the default item is equipped. Nothing equipped:
    // nothing changes, false.
    bool ConsumeWeapon();
    bool ConsumeArmor();

    // The weapon and armour components of what is equipped (null when nothing resolves).
    const WeaponStats* weaponStats() const;
    const ArmorStats* armorStats() const;

  private:
    void takeSources();
};

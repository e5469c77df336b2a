#pragma once
// The dungeon scene's access to the four bags: what the run puts found and bought items into,
// and the starter weapon a new player's box holds. The in-dungeon inventory panel grows here.

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"

class PlayerInventory : public bk::ComponentT<PlayerInventory> {
  public:
    WeaponBagList* _weaponBag = nullptr;
    ArmorBagList* _armorBag = nullptr;
    ToolBagList* _toolBag = nullptr;
    MaterialBagList* _materialBag = nullptr;
    // The inventory facade: every addition goes through it and is saved at once.
    bk::Ref<BagHandler> _bagHandler;
    // The starter weapon template.
    bk::Ref<bk::GameObject> _serviceWeapon;

    // A run opened straight from the command line on a new game: the starting gear is in the
    // bags before the first wave is drawn and before the hero takes up his equipment (this
    // starts before the run controller, whose start draws the first wave).
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_bagHandler); }
};

#include "game/dungeon/player_inventory.h"

#include "game/inventory/bag_data_load.h"

void PlayerInventory::start() {
    if (auto* load = getComponent<BagDataLoad>()) {
        load->giveStartEquipment();
    }
}

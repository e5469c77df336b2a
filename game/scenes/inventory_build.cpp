/*
 * Builds the single object that carries the bag components and returns its BagHandler for the
 * scene to pass on.
 */
#include "game/foundation/init_data.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/scene_builders.h"

namespace scenes {

BagHandler* buildInventory() {
    InventoryAssets& assets = InventoryAssets::Instance();
    auto* g = bk::GameObject::create("BagHandler");
    // Inactive while the fields are filled, so no component wakes before its bags, item list and
    // first weapon and armour are set.
    g->setActive(false);
    g->addComponent<EquipmentBagHandler>();
    g->addComponent<MultipleBagHandler>();
    auto* handler = g->addComponent<BagHandler>();
    handler->_bagList = assets.bags();
    auto* load = g->addComponent<BagDataLoad>();
    load->_bags = assets.bags();
    load->_itemList = &assets._itemList;
    load->_firstWeapon = assets._firstWeapon;
    load->_firstArmor = assets._firstArmor;
    g->setActive(true);
    return handler;
}

}  // namespace scenes

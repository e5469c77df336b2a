#include "game/foundation/init_data.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/scene_builders.h"

namespace scenes {

bk::GameObject* buildInventoryObject(const std::string& name) {
    InventoryAssets& assets = InventoryAssets::Instance();
    auto* g = bk::GameObject::create(name);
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
    return g;
}

BagHandler* buildInventory() {
    bk::GameObject* g = buildInventoryObject("BagHandler");
    g->setActive(true);
    return g->getComponent<BagHandler>();
}

}  // namespace scenes

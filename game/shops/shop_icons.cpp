#include "game/shops/shop_icons.h"

#include "game/art/shop_sprites.h"
#include "game/inventory/item_stats.h"

std::string shopIconSpriteFor(const bk::GameObject* item) {
    art::registerShopSprites();
    if (item == nullptr) {
        return art::shopIconName(art::ShopIcon::Material, 0);
    }
    // An attacking tool is a weapon by class: the tool test comes first.
    if (const ToolStats* tool = item->getComponent<ToolStats>()) {
        return art::shopIconName(art::ShopIcon::Tool, static_cast<int>(tool->ToolKind()));
    }
    if (item->getComponent<HealToolStats>() != nullptr ||
        item->getComponent<RepairItem>() != nullptr ||
        item->getComponent<EscapeTool>() != nullptr ||
        item->getComponent<AttackToolStats>() != nullptr) {
        return art::shopIconName(art::ShopIcon::Tool, 0);
    }
    if (const WeaponStats* w = item->getComponent<WeaponStats>()) {
        return art::shopIconName(art::ShopIcon::Weapon, static_cast<int>(w->_elementType));
    }
    if (const ArmorStats* a = item->getComponent<ArmorStats>()) {
        return art::shopIconName(art::ShopIcon::Armor, static_cast<int>(a->_elementType));
    }
    return art::shopIconName(art::ShopIcon::Material, 0);
}

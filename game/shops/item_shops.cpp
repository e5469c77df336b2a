/*
 * Turns the master list into shop rows. Each creator takes the window's list, lets shop_rules pick
 * the goods for the window's level, and hands every pick to createRow() with its name and price.
 * Without a master list no row is made.
 */
#include "game/shops/item_shops.h"

#include "engine/core/log.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"

namespace {

// Takes the window's first list and logs when it is missing. A non-null result also proves that
// `info` is set, so callers may read the level from it.
ItemList* masterList(ProductWindowInfo* info) {
    ItemList* list = info != nullptr ? info->itemListAt(0) : nullptr;
    if (list == nullptr) {
        bk::Log::error("アイテムリストがない!");
    }
    return list;
}

// The base price of a catalogue row.
std::string priceOf(const bk::GameObject* g) {
    // A template without item data is priced "0".
    const BaseItemStats* s = g->getComponent<BaseItemStats>();
    return std::to_string(s != nullptr ? s->Cost() : 0);
}

}  // namespace

void WeaponProductWindowCreator::createProducts() {
    if (ItemList* list = masterList(_productInfo.get())) {
        for (bk::GameObject* g :
             shop_rules::weaponShopGoods(list->WeaponList(), _productInfo->Level())) {
            createRow(g, displayNameOf(g), priceOf(g));
        }
    }
}

void ArmorProductWindowCreator::createProducts() {
    if (ItemList* list = masterList(_productInfo.get())) {
        for (bk::GameObject* g :
             shop_rules::armorShopGoods(list->ArmorList(), _productInfo->Level())) {
            createRow(g, displayNameOf(g), priceOf(g));
        }
    }
}

void ToolProductWindowCreator::createProducts() {
    if (ItemList* list = masterList(_productInfo.get())) {
        for (bk::GameObject* g :
             shop_rules::toolShopGoods(list->ToolList(), _productInfo->Level())) {
            createRow(g, displayNameOf(g), priceOf(g));
        }
    }
}

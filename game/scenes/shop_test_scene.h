#pragma once
// A scene for trying the shop windows on their own: the hero's status, the inventory, every shop
// window and a menu that opens each one at a chosen level. With the debugging tools on, the
// free shop is there too.
//
// Menu paths: ShopMenu/LevelUp, ShopMenu/LevelDown, ShopMenu/LevelText, ShopMenu/AddCoins,
// ShopMenu/Wear (halves the durability of every weapon and armour piece), and
// ShopMenu/Open<Weapon|Armor|Tool|Composition|Pawn|Smith|Bag|Free>.

#include "engine/core/scene.h"
#include "game/scenes/registry.h"

namespace scenes {

void buildShopTestScene(bk::Scene& scene, bool debug);
// Registers "ShopTestScene".
void registerShopTestScene(const SceneOptions& options);

}  // namespace scenes

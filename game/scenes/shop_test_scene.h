#pragma once
// A scene for trying the shop windows on their own: the hero's status, the inventory, every shop
// window and a menu that opens each one at a chosen level. With the debugging tools on, the
// free shop is there too.
//
// Menu paths (under "MenuCanvas/ShopMenu/"): LevelUp, LevelDown, LevelText, AddCoins (+1000),
// Wear (halves the durability of every weapon and armour piece) and
// Open<Weapon|Armor|Tool|Composition|Pawn|Smith|Bag|Free>. The windows lie under "ShopCanvas/",
// the coins at "PlayerStats/StatusDisplay/CoinText".

#include "engine/core/scene.h"
#include "game/scenes/scene_options.h"

namespace scenes {

// The shop test room; `debug` adds the free shop.
void buildShopTestScene(bk::Scene& scene, bool debug);
// Registers "ShopTestScene".
void registerShopTestScene(const SceneOptions& options);

}  // namespace scenes

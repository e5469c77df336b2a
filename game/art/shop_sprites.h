#pragma once
// The shops' sprites, drawn procedurally and registered by name (each only once):
//
//   "shop_owner_weapon", "_armor", "_tool", "_composition", "_pawn", "_smith", "_bag", "_free"
//                                 the shopkeepers' portraits (the bag: the hero's satchel)
//   "shop_bubble"                 the speech bubble of the greeting
//   "shop_window", "shop_dialog"  the window and dialog frames
//   "shop_plate"                  the dark plate under totals and digits
//   "shop_row", "shop_row_on"     a product row and its chosen frame
//   "shop_arrow"                  the chosen row's pointer
//   "shop_tab", "shop_tab_on"     a kind tab
//   "shop_digit_up", "shop_digit_down"   the counter's buttons
//   "shop_digit_box"              the counter's digit window
//   "shop_equip_mark"             the equipped piece's mark
//   item icons by shopIconName(kind, variant)

#include <string>

namespace art {

enum class ShopIcon { Weapon, Armor, Tool, Material };

void registerShopSprites();
// Weapon and armour variants are their element (0 normal .. 3 wood); tools their tool kind.
std::string shopIconName(ShopIcon kind, int variant);
// The portrait of a shop: "weapon", "armor", "tool", "composition", "pawn", "smith", "bag",
// "free".
std::string shopOwnerName(const std::string& shop);

}  // namespace art

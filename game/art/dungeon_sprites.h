#pragma once
// The dungeons' sprites, drawn procedurally and registered by name, each only once and only for
// the dungeon being shown (the scenery is large). Every sprite is painted at the size it is
// shown; backdrops and ground strips are opaque.
//
//   "dungeon_bg_<look>"        far background tile, 1284 x 520 (look: forest, cave, undersea,
//                              volcano); the three background sets tint it deeper
//   "dungeon_ground_<look>"    ground strip tile, 1284 x 220
//   "dungeon_deco_<look>_<n>"  decorations of the middle layer, n = 0..3
//   "dungeon_title_<n>"        the dungeon's title plate (shown at 3x)
//   "Area1" .. "Area9"         the area number of the title card
//   "hero_idle_0/1", "hero_walk_0..3", "hero_down"   the hero, 150 x 180
//   "dungeon_box", "dungeon_box_open", "dungeon_box_dx", "dungeon_box_dx_open"
//   "dungeon_priest", "dungeon_pedlar_0" (with armour), "dungeon_pedlar_1"
//   "dungeon_gate", "dungeon_gate_open", "dungeon_monolith", "dungeon_monolith_lit"
//   "dungeon_sign"             the area's end sign board
//   "dungeon_heal"             the priest's blessing sparkle
//   "Get_Coin", "Get_Armor", "Get_Tool"   what a box shows it held
//   "dungeon_message"          the message window's frame, 620 x 240

#include <string>

namespace art {

// Registers the sprites every dungeon shares and those of `look`.
void registerDungeonSprites(const std::string& look);
// The tint of background set 0..2 (deeper areas are darker).
struct Tint {
    float r, g, b;
};
Tint dungeonSetTint(int set);

}  // namespace art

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
//
// The dungeon select screen and the monster book (registerDungeonSelectSprites):
//   "dungeon_title_<n>", "Area1" .. "Area9"   as above
//   "dungeon_card_<n>"         a dungeon's button, 560 x 150, in the dungeon's colours
//   "select_start", "select_start_closed", "select_start_sealed"   a start point open, closed
//                              by rank, a warp point not yet activated, 420 x 110
//   "select_arrow"             the tutorial's pointer, 80 x 90
//   "book_cell", "book_drop_row"   a page's cell (180 x 150) and an info window's drop row

#include <functional>
#include <string>
#include <vector>

namespace art {

// Registers the sprites every dungeon shares and those of `look`.
void registerDungeonSprites(const std::string& look);
// The same, as the pieces registerDungeonSprites makes in turn (scenery, hero, stage, titles),
// each a few sprites: made one a frame, none stalls a frame.
std::vector<std::function<void()>> dungeonSpriteParts(const std::string& look);
// Its first pieces alone, those of `look` (the backdrop, the ground, the decorations)...
std::vector<std::function<void()>> dungeonSceneryParts(const std::string& look);
// ... and the rest, those every dungeon shares.
const std::vector<void (*)()>& dungeonSharedSpriteParts();
// The title plates and area numbers alone (registerDungeonSprites includes them).
void registerDungeonTitleSprites();
// What the dungeon select screen and the monster book show, without any scenery.
void registerDungeonSelectSprites();
// The same, as the pieces registerDungeonSelectSprites makes in turn (titles, each card, the
// buttons, the book's cells).
const std::vector<void (*)()>& dungeonSelectSpriteParts();
// The tint of background set 0..2 (deeper areas are darker).
struct Tint {
    float r, g, b;  // multipliers of the sprite's colours, 0..1
};
// The tint that background set `set` is drawn with.
Tint dungeonSetTint(int set);

}  // namespace art

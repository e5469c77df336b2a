#pragma once
// The mansion's sprites, drawn procedurally at the size they are shown and registered by name
// (each only once):
//
//   "bg_mansion_yard"                 the lower screen: the sky's horizon, hills and the yard
//   "mansion_sun"                     the morning sun over it
//   "mansion_floor_beam", "mansion_floor_slab", "mansion_floor_pilaster", "mansion_floor_vacant"
//                                     a storey in pieces: ceiling beam, slab, the pilasters
//                                     between the flats and a flat waiting for a tenant
//   "mansion_entrance_<1..4>"         the lobby under floor 1, by entrance level
//   "mansion_rooftop_<1..4>"          the roof over the top floor, by level
//   "mansion_flag"                    the pennant some storeys fly
//   "mansion_room_<kind>_<level>"     a room's facade (roomSpriteName); it grows richer with its
//                                     level, and a shop hangs the sign of its trade
//   "mansion_coin_label"              the coin bubble over a house whose rent is due
//   "mansion_coin_popup", "mansion_plus"   the plate of the coin pop-up and its golden "+"
//   "mansion_popup_house", "mansion_popup_shop"   the room popup's window by room kind
//   "mansion_plate_house", "mansion_plate_shop"   its name plate
//   "mansion_popup_arrow"             the arrow under it
//   "mansion_button_enter", "mansion_button_move", "mansion_button_levelup"
//   "mansion_max_level"               the top-level marker over the level-up button
//   "mansion_time_gauge"              the rent countdown's plate
//   "mansion_collect_all"             the collect-all control (a bag of coins)
//   "mansion_cloud_small", "mansion_cloud_normal", "mansion_cloud_big"   the drifting clouds
//   "mansion_effect_smoke", "mansion_effect_sparkle", "mansion_oldman"   building work

#include <string>
#include <vector>

#include "game/foundation/const_data.h"

namespace art {

// Paints the mansion's sprites listed above, once each.
void registerMansionSprites();
// The same registrations in the parts registerMansionSprites makes them in, for making them a
// frame apart (each part paints its sprites once, however often it is called).
const std::vector<void (*)()>& mansionSpriteParts();
// The facade of a room of that kind and level; width is in slots (1 to 3).
std::string roomSpriteName(ConstData::ROOM_KIND kind, int level);
// Draws (once) the facade of that kind, level and width and gives its name.
std::string roomSprite(ConstData::ROOM_KIND kind, int level, int width);
// Pixel size of a room's facade of `width` slots, as shown.
int roomPixelWidth(int width);
// Pixel height of every room's facade, as shown.
constexpr int kRoomPixelHeight = 96;

}  // namespace art

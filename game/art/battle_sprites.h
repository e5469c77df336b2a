#pragma once
// The battle's pictures, drawn once for the process:
//   "effect_hit_0" .. "effect_hit_3"   a weapon's or a monster's hit, by element (normal, fire,
//                                      water, wood), 200 x 200
//   "effect_poison", "effect_paralyze", "effect_confusion"   a status taking hold, 200 x 200
//   "effect_break"                     shards of a broken weapon or armour, 200 x 200
//   "effect_useitem"                   the sparkle of a tool in the hand, 120 x 120
//   "icon_status_poison", "icon_status_paralyze", "icon_status_confuse"   the hero's status
//                                      icons, 48 x 48
//   "ui_condition_frame"               the plate behind them, 170 x 60
//   "ui_battle_attack"                 the attack button, 200 x 96
//   "ui_equip_window"                  the face of the weapon and armour windows, dark
//   "ui_equip_frame"                   their white frame, tinted red at low hit points
//   "ui_near_break"                    the warning badge of a piece about to break, 48 x 48
//   "ui_list_row"                      a row of the tool and equipment lists
// The windows and the row are painted afresh at the size they are shown, so their borders
// stay one width and sharp whatever the window's size.

namespace art {

// Paints the sprites listed above, once each.
void registerBattleSprites();

}  // namespace art

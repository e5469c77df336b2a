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

namespace art {

void registerBattleSprites();

}  // namespace art

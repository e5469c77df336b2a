#pragma once
// The foundation's sprites, drawn procedurally and registered by name. Each call draws only
// what is not registered yet (the engine's reset forgets every sprite).
//
//   "splash"                 the title card: a little mansion under a morning sky
//   "bg_mansion"             the hub's backdrop (sky, hills, the mansion)
//   "bg_credit"              the credits' night sky
//   "ui_status_panel"        the hero's status plate
//   "ui_gauge_frame", "ui_gauge_fill"   the hit-point gauge (the fill is white, tinted)
//   "icon_heart", "icon_coin", "icon_rank", "icon_clock"
//   "ui_button", "ui_button_disabled", "ui_button_close", "ui_panel"
//   "number_0" .. "number_9"  golden digits

#include <string>

namespace art {

// Paints the splash's title card; like every register function, only what is not there yet.
void registerSplashSprites();
// Paints the icons, buttons, panels and digits every scene uses.
void registerUiSprites();
// Paints the hub's backdrop and the status pieces it shows.
void registerHubSprites();
// Paints the credits' backdrop.
void registerCreditSprites();

// Sprite name of a golden digit 0..9.
std::string numberSpriteName(int digit);

}  // namespace art

#pragma once
// The builders of the scenes this part of the game owns.

#include <string>

#include "engine/core/scene.h"
#include "game/inventory/bag_handler.h"

namespace scenes {

// The splash: the title screen the game opens on, with the art made behind it.
void buildSplashScene(bk::Scene& scene);
// The mansion hub: camera, backdrop, the building with its rooms, popup and shops, the hero's
// status, music, sounds and the fader.
void buildMansionScene(bk::Scene& scene);
// The credits: who made the game, and a button back to the mansion.
void buildCreditScene(bk::Scene& scene);
// Debugging: every shipped item icon on one screen ("IconSheetScene", with --debug only).
void buildIconSheetScene(bk::Scene& scene);
// The status keeper with its display, as the hub and the shop test room show it.
void buildStatusDisplay();
// The inventory of the hub and the shop test room: the bags, loaded from their save files.
// The bags' handler and loader on one inactive object named `name`, for a scene that adds its
// own components before the loader wakes.
bk::GameObject* buildInventoryObject(const std::string& name);
// The hub's inventory object, awake; gives its bags' handler.
BagHandler* buildInventory();

}  // namespace scenes

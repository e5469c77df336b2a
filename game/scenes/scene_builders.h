#pragma once
// The builders of the scenes this part of the game owns.

#include "engine/core/scene.h"
#include "game/inventory/bag_handler.h"

namespace scenes {

void buildSplashScene(bk::Scene& scene);
// The mansion hub: camera, backdrop, the building with its rooms, popup and shops, the hero's
// status, music, sounds and the fader.
void buildMansionScene(bk::Scene& scene);
void buildCreditScene(bk::Scene& scene);
// Debugging: every shipped item icon on one screen ("IconSheetScene", with --debug only).
void buildIconSheetScene(bk::Scene& scene);
// The status keeper with its display, as the hub and the shop test room show it.
void buildStatusDisplay();
// The inventory of the hub and the shop test room: the bags, loaded from their save files.
BagHandler* buildInventory();

}  // namespace scenes

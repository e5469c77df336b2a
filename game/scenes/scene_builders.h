#pragma once
// The builders of the scenes this part of the game owns.

#include "engine/core/scene.h"

namespace scenes {

void buildSplashScene(bk::Scene& scene);
// The mansion hub's shell: camera, backdrop, the hero's status, music, sounds and the fader.
// The mansion itself is built on top of it.
void buildMansionScene(bk::Scene& scene);
void buildCreditScene(bk::Scene& scene);
// Debugging: every shipped item icon on one screen ("IconSheetScene", with --debug only).
void buildIconSheetScene(bk::Scene& scene);
// The status keeper with its display, as the hub and the shop test room show it.
void buildStatusDisplay();

}  // namespace scenes

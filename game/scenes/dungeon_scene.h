#pragma once
// The dungeon scenes "DungeonScene1" .. "DungeonScene4", one builder for all four.
//
// Paths a script taps or reads: see game/dungeon/dungeon_ctrl.h.

#include "engine/core/scene.h"

namespace scenes {

// Builds dungeon `number` (1 to 4) from its content.
void buildDungeonScene(bk::Scene& scene, int number);
// Registers the four dungeon scenes.
void registerDungeonScenes();

}  // namespace scenes

#pragma once
// The dungeon select screen ("DungeonSelect") and the monster book ("MonsterBook_SelectDungeon").
//
// Paths a script taps: see game/dungeon/dungeon_select.h and game/dungeon/monster_book.h.

#include <array>

#include "engine/core/scene.h"

namespace scenes {

// The select screen: the four dungeons, their start points and the notice of a locked one.
void buildDungeonSelectScene(bk::Scene& scene);
// The monster book: a dungeon's monsters, the ones met drawn and the others as shadows.
void buildMonsterBookScene(bk::Scene& scene);
// Registers both scenes.
void registerDungeonSelectScenes();

// The rank each start point of dungeon `number` (1 to 4) needs: the first area's recommended
// rank, then the ranks of the two warp gates; what the select screen and its notice go by.
std::array<int, 3> startPointRanks(int number);

}  // namespace scenes

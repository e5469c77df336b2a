#pragma once
// Monster pictures, drawn on first use: a creature seeded by the monster's name (body, eyes,
// horns, ears, spikes or leaves) and coloured by its element. Every monster of the same name
// looks the same in every run. "monster_<name>", 220 x 220.

#include <string>

namespace art {

// Element numbers as the monsters store them: 0 normal, 1 fire, 2 water, 3 wood.
std::string monsterSprite(const std::string& name, int element);

}  // namespace art

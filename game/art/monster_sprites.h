#pragma once
// Monster pictures, drawn on first use. The kind of creature follows the monster's name (a
// beetle, a nut, a boar, a bird, a serpent, a fish, a crab, a jellyfish, a golem, a wizard or
// a spirit blob), the colour follows its element, and the details (eyes, spots, horns) are
// seeded by the name, so two monsters of a kind still differ and every monster of the same
// name looks the same in every run. "monster_<name>", 200 x 200 (the size it is shown at on the
// stage); a dungeon's master is drawn at 270 x 270, as it stands larger.

#include <string>

namespace art {

// The kind of creature a monster is drawn as.
enum class MonsterKind {
    Blob,
    Bug,
    Plant,
    Beast,
    Bird,
    Serpent,
    Fish,
    Shell,
    Tentacle,
    Golem,
    Caster,
    Count
};

// Element numbers as the monsters store them: 0 normal, 1 fire, 2 water, 3 wood.
std::string monsterSprite(const std::string& name, int element);
// The kind a monster is drawn as; Blob for a name the game does not know.
MonsterKind monsterKind(const std::string& name);
// The master at the end of each dungeon.
bool monsterIsBoss(const std::string& name);
// The pixel size the monster's picture is drawn at.
int monsterSpriteSize(const std::string& name);

}  // namespace art

#pragma once
// The element of weapons, armour, the hero, monsters and their attacks: one enumeration for all,
// numbered as the content and the saves number it. The classes that carry an element name it
// as their own (`WeaponStats::ElementType`, `MonsterStats::ElementType`, ...), all this one.
//
// The item and monster content spells the values in capitals ("NORMAL"), the battle in words
// (`Normal`); both spellings are the same four values.

// The element of a piece, the hero, a monster or an attack; stored as its integer.
enum class ElementType : int {
    Normal = 0,
    Fire = 1,
    Water = 2,
    Wood = 3,
    NORMAL = Normal,
    FIRE = Fire,
    WATER = Water,
    WOOD = Wood,
};

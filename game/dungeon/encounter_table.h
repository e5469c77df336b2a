#pragma once
// The weighted tables behind every wave: which kind of encounter, which monster, what a box
// holds (an item or coins) and what the pedlar offers. Each table has one entry per area,
// areas 0 to 8. The tables only choose; placing what they choose is the run controller's work.

#include <array>
#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace encounter {

// How many areas a dungeon has.
inline constexpr int kAreaCount = 9;

// The weighted choice shared by every table (and the battle's choice of an attack or a drop):
// r = sum of the weights x u; the first index i with r < weight i, subtracting each weight in
// turn; else the last index. `u` is a uniform draw in [0, 1]. An empty list gives 0.
// The result is a float, as callers round it half to even (it is always whole).
float Choose(std::span<const float> weights, float u);
// Choose with a fresh draw from the game's random source.
float Choose(std::span<const float> weights);
// Half-to-even rounding of a chosen index, clamped into [0, size - 1] (0 for an empty list).
int chosenIndex(float chosen, size_t size);

}  // namespace encounter

// What a wave holds.
enum class EncounterKind { Monster = 0, Treasure = 1, Pedlar = 2, Priest = 3, Nothing = 4 };

// Weights over the encounter kinds per area (index = kind).
class EncountSelecter {
  public:
    // By area 0 to 8: one weight per kind, drawn by encounter::Choose.
    std::array<std::vector<float>, encounter::kAreaCount> SelectWeight;

    // The drawn kind as a number; 0 for an area outside 0 to 8. A number of 5 or more places
    // nothing.
    int SelectEncounter(int area) const;
    // encounter::Choose with a fresh draw.
    float Choose(std::span<const float> weights) const { return encounter::Choose(weights); }
};

// Candidates (monster or item templates) and their weights per area.
class AreaEncountSetting {
  public:
    // By area 0 to 8: the candidates and one weight per candidate.
    std::array<std::vector<bk::Ref<bk::GameObject>>, encounter::kAreaCount> _encounterList;
    std::array<std::vector<float>, encounter::kAreaCount> SelectWeight;

    // The chosen candidate; null for an area outside 0 to 8 or an empty list.
    bk::GameObject* SelectEncounter(int area) const;
    // encounter::Choose with a fresh draw.
    float Choose(std::span<const float> weights) const { return encounter::Choose(weights); }
};

// Whether a box holds an item or coins, and how many coins, per area.
class TorCSetting {
  public:
    // Index 0 is an item, any other index coins.
    std::array<std::vector<float>, encounter::kAreaCount> SelectWeight;
    std::array<std::vector<int>, encounter::kAreaCount> Coins;

    // True when the draw gives index 0; true outside 0 to 8.
    bool IsTreasure(int area) const;
    // A uniformly drawn amount of the area's list; 0 outside 0 to 8 or for an empty list.
    int GetTreasureCoinValue(int area) const;
    // encounter::Choose with a fresh draw.
    float Choose(std::span<const float> weights) const { return encounter::Choose(weights); }
};

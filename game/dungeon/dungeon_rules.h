#pragma once
// The run's small rules, free of scenes: what a wave places, what the pedlar asks and whether he
// sells, what a defeat costs, where an area ends and which gate stands before an area.

#include <cstdint>
#include <optional>

#include "game/dungeon/encounter_table.h"

namespace dungeon_rules {

// The pedlar's price: 70 % of the item's cost, truncated (a cost of 15 asks 10).
int32_t pedlarPrice(int32_t cost);

// The coins a defeat takes: half, rounded down, so the hero keeps the larger half
// (5 coins leave 3, 1 coin stays 1).
int32_t defeatCoinLoss(int32_t coins);

// The drawn kind after the new-player rules: an empty weapon bag below rank 3 always draws a
// box; until the first battle has begun every draw is a monster (this wins).
int overrideEncounter(int drawn, bool weaponBagEmpty, int32_t rank, bool firstBattleStarted);

// A box of a new player (no weapon, rank 2 or less) holds the starter weapon.
bool boxHoldsServiceWeapon(bool weaponBagEmpty, int32_t rank);

// What a drawn kind places in a wave, and the pedlar flag after it. The pedlar never stands in
// two waves running, and the first pedlar draw of a run places nothing; a second priest in an
// area places nothing. Numbers outside the kinds place nothing and keep the flag.
struct WavePlacement {
    std::optional<EncounterKind> placed;
    bool isEncountedPedlar = false;
};
// Places drawn kind `drawn` by the rules above.
WavePlacement placeWave(int drawn, bool isEncountedPedlar, bool priestUsedInArea);

// How the pedlar answers "yes". The bag is asked first, so a full bag costs nothing.
enum class PedlarVerdict { Sold, NotEnoughCoins, BagFull };
PedlarVerdict pedlarVerdict(int32_t coins, int32_t price, bool fitsInBag);

// What the end of a walk shows, for area `area` (0 to 8) after wave `wave` of `waves`.
enum class AreaEnd { NotYet, Goal, GateAhead, DeeperArea };
AreaEnd areaEndAt(int area, int wave, int waves, bool gate1Cleared, bool gate2Cleared);

// The gate that stands before entering `area`: 1 before area 3, 2 before area 6, while it has
// not been passed; 0 otherwise.
int gateBefore(int area, bool gate1Cleared, bool gate2Cleared);

// The background set of an area: 0 for areas 0-2, 1 for 3-5, 2 for 6-8.
int backgroundSetOf(int area);

}  // namespace dungeon_rules

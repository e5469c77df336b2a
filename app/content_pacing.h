#pragma once
// The pacing rule of the content: every rank can be paid for with what the game has given the
// player by the time he holds it, so an edit to a price, a rent or a drop table cannot leave a
// rank out of reach.
//
// For each rank r of the mission list, the rank's bill is
//   - coins: the price of every build catalogue entry of rank r, the level-up price of every
//     room a level-up mission of rank r asks for (times its count), and a coin collect mission's
//     target;
//   - materials: the same entries' and level-ups' materials and a material collect mission's
//     target.
// The rule:
//   1. Every material of the bill drops from a monster, or lies in a treasure box, of a dungeon
//      area whose recommended rank is at most r + 1 (a hero goes one area above his rank, no
//      further).
//   2. The coins of the bill are at most the rent the houses standing when the rank begins pay
//      in kFirstHourRentMinutes minutes for ranks up to kFirstHourLastRank, kRentMinutes minutes
//      above it; rank 1 has the starting coins instead. The standing houses are the catalogue's
//      houses of the lower ranks, at the levels the lower ranks' level-up missions raised them to.
//      Dungeon coins are not counted: they are a bonus, the rent is what a player can count on.

#include <string>
#include <vector>

namespace app {

inline constexpr int kFirstHourLastRank = 10;
inline constexpr int kFirstHourRentMinutes = 10;
inline constexpr int kRentMinutes = 30;

// Checks the rule over the content of `dir` and lists each rank that breaks it, with what is
// missing. Empty when every rank is within reach. Faults of the files themselves are the other
// checks' to report; what cannot be loaded is left out here.
std::vector<std::string> checkRankAffordability(const std::string& dir);

}  // namespace app

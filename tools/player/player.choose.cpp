#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// Choosing the run: which dungeon, which start point, and when a goal run is due.

#include <algorithm>
#include <optional>
#include <set>

namespace player {

// The start points a dungeon's runs step back from its deepest, for the rank they were taken at.
int Player::stepBackAt(int dungeon) const {
    const auto d = static_cast<size_t>(std::clamp(dungeon, 1, 4) - 1);
    return stepBackRank_[d] == rank() ? stepBack_[d] : 0;
}

// A dungeon whose goal is still unreached and whose last area the rank has reached, with its
// last start point open: when the hero is ready for it, one run in three goes for it, and every
// run once a day's run has nothing more to look for (after rank 30 the goals are what is left,
// and the maison pieces' emblem is not looked for in the seventh area). A mission
// material only the last areas give sends every run that is ready there (see lastAreasDue).
int Player::goalDue() const {
    if (config_.trialDungeon != 0 || !readyForDeep() || coins() < goalPurse()) {
        return 0;
    }
    const int wall = lastAreasDue();
    std::optional<bool> nothingWanted;  // the bags are read once, when asked
    for (int d = 1; d <= 4; ++d) {
        const bool goal = goalOpen(d);
        if (goal && runsEnded_ % 3 != 0 && !nothingWanted) {
            nothingWanted = dayWants(rank()).empty();
        }
        if ((goal && (runsEnded_ % 3 == 0 || *nothingWanted)) || d == wall) {
            return d;
        }
    }
    return 0;
}

// The dungeon whose last two areas alone give a material the rank's missions wait on (the
// maison emblem: the volcano's dragon, or its goal), from one rank below its last area and with
// its last start point open; 0 for none. A day's run turns home by the seventh area and never
// finds it.
int Player::lastAreasDue() const {
    if (config_.trialDungeon != 0) {
        return 0;
    }
    std::optional<std::set<std::string>> missing;  // the bags are read once, when asked
    const int depth = reach();
    for (int d = 1; d <= 4; ++d) {
        const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(d - 1)];
        if (f.warpRank[1] > rank() || f.recommended[8] > depth + 1) {
            continue;
        }
        if (!missing) {
            missing = shortMaterials(rank(), false);
        }
        if (onlyLastAreasGive(d, *missing)) {
            return d;
        }
    }
    return 0;
}

// Ready to go past a knock-out or for a goal: bottles to spare, and not straight after a
// knock-out. Each one halves the coins, and a row of them left a hero who could pay for
// neither bottles nor repairs: after one he comes home whole from a start point he wins first.
bool Player::readyForDeep() const {
    return bottlesHeld() >= kBottlesForDeep && consecutiveLosses_ == 0;
}

// The coins a goal run sets out with: the price of the dearest weapon and armour in the bag, so
// that the half a knock-out leaves still pays the smith. Without it, goal runs in worn pieces
// lost the purse by halves until neither repairs nor bottles could be paid.
int Player::goalPurse() const {
    return dearestHeldCost(0) + dearestHeldCost(1);
}

// A goal the rank has opened (its last area and last start point) waits on the purse a goal
// run sets out with, and a day's run has nothing left to look for: the rent fills the purse,
// where day runs lost it by halves and the goal never came.
bool Player::goalWaitsOnPurse() const {
    if (config_.trialDungeon != 0 || coins() >= goalPurse()) {
        return false;
    }
    bool open = false;
    for (int d = 1; d <= 4; ++d) {
        open = open || goalOpen(d);
    }
    return open && dayWants(rank()).empty();
}

// The dungeon's goal is unreached, and the rank has reached its last area and opened its last
// start point.
bool Player::goalOpen(int dungeon) const {
    const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(dungeon - 1)];
    return !goalReached(dungeon) && f.recommended[8] <= reach() && f.warpRank[1] <= rank();
}

// The deepest recommended rank a run goes to: the hero's rank, or less when his weapon is of an
// earlier shop level. Rank-10 heroes with the first shop's spear went into the cave, were
// knocked out in its first area and sat out half an hour of hit points.
int Player::reach() const {
    return config_.trialDungeon != 0 ? rank() : std::min(rank(), gearReach());
}

int Player::chosenDungeon() const {
    if (const int goal = goalDue(); goal != 0) {
        return goal;
    }
    const int depth = reach();  // the bag is read once for all the start points below
    const int dungeon = deepestOpen(depth);
    // A material the rank's missions still need sends the hero to the dungeon whose start
    // point, among those the rank opens, most likely gives it (the deeper dungeon of two as
    // likely): the forest's stone is not sought in the cave.
    const auto missing = runWants(rank());
    if (missing.empty()) {
        return dungeon;
    }
    // First only the start points the select screen would take (one that knocked the hero out
    // is left for the one before it); when none of those gives the material, any of them.
    bool limited = true;
    auto chance = [&](int d) {
        const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(d - 1)];
        const int deepest = limited ? 2 - std::clamp(stepBackAt(d), 0, 2) : 2;
        double best = 0;
        for (int k = 0; k <= deepest; ++k) {
            // A later start point opens behind its warp gate, whose rank may be above the
            // area's recommended one (the volcano's fourth area: 24, its gate: 25).
            if (f.recommended[static_cast<size_t>(3 * k)] <= depth &&
                (k == 0 || f.warpRank[static_cast<size_t>(k - 1)] <= rank())) {
                best = std::max(best, areasGive(f, 3 * k, 3 * k + 2, missing));
            }
        }
        return best;
    };
    int pick = dungeon;
    // The second pass sends the hero past a start point that knocked it out: only when he is
    // ready for it.
    const int passes = readyForDeep() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        limited = pass == 0;
        pick = dungeon;
        double best = chance(dungeon);
        for (int d = dungeon - 1; d >= 1; --d) {
            if (const double c = chance(d); c > best * 1.001) {
                best = c;
                pick = d;
            }
        }
        if (best > 0) {
            break;
        }
    }
    return pick;
}

// The mansion's dungeon button: the board, then the gate to the select screen.
bool Player::stepDungeon() {
    if (taskStep_ == 0) {
        taskStep_ = 1;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 2;
        if (tap(std::string(kBoard) + "MenuDungeonButton", 30)) {
            return true;
        }
    }
    return false;
}

// The select screen: the dungeon that fits the rank, and its deepest start point that is open
// and whose area the rank reaches.
void Player::select() {
    const int dungeon = config_.trialDungeon != 0 ? config_.trialDungeon : chosenDungeon();
    const std::string panel = "SelectCanvas/AreaSelecter/Panel/";
    if (pressable("NoticeCanvas/Notice/CloseButton")) {
        tap("NoticeCanvas/Notice/CloseButton", 5);  // a start point the rank has opened
        return;
    }
    if (live(panel + "StartButton0") == nullptr) {
        if (!tap("SelectCanvas/Dungeon" + std::to_string(dungeon), 5)) {
            stop("a screen it cannot leave: no dungeon " + std::to_string(dungeon) +
                     " on the select screen",
                 false);
        }
        return;
    }
    const auto& f = dungeonFacts()[static_cast<size_t>(dungeon - 1)];
    // A start point that has just knocked the hero out is left for the one before it.
    const int back = stepBackAt(dungeon);
    // First the start point whose areas most likely give a material the missions still need
    // (the deeper one of two as likely), then the deepest the rank reaches.
    const auto missing = config_.trialDungeon != 0 ? std::set<std::string>{} : runWants(rank());
    const int depth = reach();
    auto open = [&](int k) {
        const int area = 3 * k;  // start points are areas 1, 4 and 7
        const bool wanted =
            config_.trialDungeon != 0 ? k == config_.trialStart : f.recommended[area] <= depth;
        const std::string start = panel + "StartButton" + std::to_string(k);
        return wanted && pressable(start) && live(start + "/RankShortage") == nullptr;
    };
    const bool goal = goalDue() == dungeon;  // reads the bags: once per choice
    int pick = goal && open(2) ? 2 : -1;
    double best = 0;
    // The same two passes as the dungeon's choice: the allowed start points, then any.
    const int passes = readyForDeep() ? 2 : 1;
    for (int pass = 0; pass < passes && pick < 0; ++pass) {
        for (int k = pass == 0 ? 2 - std::clamp(back, 0, 2) : 2; k >= 0 && !missing.empty(); --k) {
            if (const double chance = areasGive(f, 3 * k, 3 * k + 2, missing);
                open(k) && chance > 0 && chance > best * 1.001) {
                best = chance;
                pick = k;
            }
        }
    }
    for (int k = 2 - std::clamp(back, 0, 2); k >= 0 && pick < 0; --k) {
        if (open(k)) {
            pick = k;
        }
    }
    if (pick >= 0) {
        runDungeon_ = dungeon;
        runStart_ = 3 * pick + 1;
        goalRun_ = goal && pick == 2;
        tap(panel + "StartButton" + std::to_string(pick), 30);
        return;
    }
    stop(
        "a screen it cannot leave: no start point of dungeon " + std::to_string(dungeon) + " opens",
        false);
}

}  // namespace player

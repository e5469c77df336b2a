/*
 * Tests slot ranges for overlap, first turning the standing room's 1-based number into 0-based
 * slots.
 */
#include "game/progression/placement_rules.h"

#include <algorithm>

namespace placement_rules {

bool overlaps(int slot, int width, StandingRoom other) {
    // Number 3 with width 2 covers slots 2 and 3.
    const int first = other.number - 1;
    const int last = other.number + other.width - 2;
    return first <= slot + width - 1 && last >= slot;
}

bool layered(int slot, int width, const std::vector<StandingRoom>& rooms) {
    return std::any_of(rooms.begin(), rooms.end(),
                       [&](const StandingRoom& r) { return overlaps(slot, width, r); });
}

}  // namespace placement_rules

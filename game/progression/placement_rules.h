#pragma once
// Where a new room may stand: the overlap rule of the placement preview. A preview is placed by
// its 0-based leftmost slot (from the tap); the rooms already on the floor keep their 1-based
// leftmost slot (`_number`, as stored). Where the preview may go at all (pushed left so that it
// fits in six slots, never left of the first) is floor_rules::fitColumn.

#include <vector>

namespace placement_rules {

// A room standing on the floor: its 1-based leftmost slot and its width in slots.
struct StandingRoom {
    int number = 1;
    int width = 1;
};

// Whether a room of `width` with its 0-based leftmost slot at `slot` shares a slot with `other`
// (the other covers 0-based slots number - 1 .. number + width - 2). Rooms that only touch do not.
bool overlaps(int slot, int width, StandingRoom other);
// Whether it shares a slot with any of `rooms`.
bool layered(int slot, int width, const std::vector<StandingRoom>& rooms);

}  // namespace placement_rules

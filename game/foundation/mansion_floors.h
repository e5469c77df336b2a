#pragma once
// The number of floors the mansion has. It is stored as a preference that outside hands can
// change, and every reader (the building, the sky backdrop, the missions, the construction)
// takes it from here, brought into 1..maxFloors(): a damaged preference of two billion floors
// would otherwise ask for two billion storeys.
//
// The bound is what the build catalogue can reach: the first floor of a new game plus one per
// storey the catalogue offers (the shipped catalogue has nine, so ten floors). The progression
// sets it when its content loads; until then it is that same ten.

namespace mansion_floors {

// A new game's floors, and the fewest the stored count is ever brought to.
inline constexpr int kFirstFloors = 1;
// The shipped catalogue's reach: the first floor and its nine storeys.
inline constexpr int kDefaultMaxFloors = 10;

// The most floors the mansion may have: kFirstFloors plus the catalogue's storeys, else
// kDefaultMaxFloors (again so after an engine reset).
int maxFloors();
// The catalogue offers `storeys` storeys: a mansion reaches kFirstFloors + storeys floors.
void setCatalogueStoreys(int storeys);

// The floor count preference, within 1..maxFloors(). A stored value outside that range is
// logged once and written back as the value in range, so the next reader sees it as it is.
int savedFloorCount();

}  // namespace mansion_floors

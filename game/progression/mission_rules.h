#pragma once
// Whether an event counts for a mission, per kind. The mission evaluator calls these with the
// event's room kind and new level; level NO_LEVEL (-1) means a build, not a level-up.
//
//   build:    counts a build of the mission's kind (a storey is kind FLOOR);
//   level-up: counts a room of the mission's kind reaching the target level or more;
//   collect:  the count the player holds now: coins (capped at 99999) or the first stack of the
//             material in the bag (later stacks of the same material are not added).

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/const_data.h"
#include "game/progression/mission_data.h"

class MaterialBagList;

namespace mission_rules {

// The level an event of a build carries, and the most coins a collect mission counts.
inline constexpr int NO_LEVEL = -1;
inline constexpr int COLLECT_COIN_CAP = 99999;

// Logs "同じ種類:ミッション<detail> 建築:<kind>".
bool buildCounts(const BuildMissionData& mission, int kind, int level);
// Logs "同じ種類:ミッション<detail> レベルアップ:<kind>" and "TargetLevelUp<target>
// レベル:<level>".
bool levelUpCounts(const LevelUpMissionData& mission, int kind, int level);
// Coins as shown, capped at 99999, for a coin mission; else the count of the first stack whose
// item has the material's translated name (0 when there is none or no bag).
int collectCount(const CollectMissionData& mission, int coins, const MaterialBagList* bag);

// A room as the level-up missions see it.
struct MissionRoom {
    ConstData::ROOM_KIND kind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    int level = 0;
};
// The rooms standing on one storey (1-based), in room-store order.
using RoomsOnFloor = std::function<std::vector<MissionRoom>(int floor)>;

// Houses (normal, big, celebrity) are left to the level-up confirmation, which counts each
// house it raises, until as many houses as the goal stand at the level (roomsStandingAt); a
// shop already standing at a level completes a mission by itself.
bool countsStandingLevel(ConstData::ROOM_KIND kind);
// Over storeys 1..floorCount and their rooms in order: the level of the first room that is no
// house, is of `roomKind` and stands at `level` or higher; -1 when there is none.
int standingRoomLevel(const RoomsOnFloor& rooms, int floorCount, int roomKind, int level);
// Over storeys 1..floorCount: how many rooms of `roomKind` stand at `level` or higher.
int roomsStandingAt(const RoomsOnFloor& rooms, int floorCount, int roomKind, int level);

}  // namespace mission_rules

// The per-kind rules as the evaluator's object carries them.
class BuildMissionClear : public bk::ComponentT<BuildMissionClear> {
  public:
    // False for a mission of another kind.
    bool isMissionClear(const BaseMissionData* mission, int kind, int level) const;
};

// The level-up rule; false for a mission of another kind.
class LevelUpMissionClear : public bk::ComponentT<LevelUpMissionClear> {
  public:
    // Whether the event counts for the mission.
    bool isMissionClear(const BaseMissionData* mission, int kind, int level) const;
};

// The collect rule's count.
class CollectMissionClear : public bk::ComponentT<CollectMissionClear> {
  public:
    MaterialBagList* _materialBag = nullptr;  // the process-wide material bag

    // The count held now (coins from the status keeper); 0 for a mission of another kind.
    int getMaterialNum(const BaseMissionData* mission) const;
};

/*
 * Decides whether a build, a level-up or the player's holdings count towards a mission. The
 * functions in mission_rules work on the values passed in, while the component classes at the end
 * cast a mission to their own kind, fetch what is needed and forward to them. Two further
 * functions scan the standing rooms storey by storey for the level-up observer.
 */
#include "game/progression/mission_rules.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_list.h"

namespace mission_rules {

namespace {
int asInt(ConstData::ROOM_KIND kind) {
    return static_cast<int>(kind);
}
}  // namespace

bool buildCounts(const BuildMissionData& mission, int kind, int level) {
    bk::Log::info("同じ種類:ミッション" + std::to_string(asInt(mission._detailKind)) +
                  " 建築:" + std::to_string(kind));
    // The level test keeps a level-up of the same room kind from counting as a build.
    return level == NO_LEVEL && kind == asInt(mission._detailKind);
}

bool levelUpCounts(const LevelUpMissionData& mission, int kind, int level) {
    bk::Log::info("同じ種類:ミッション" + std::to_string(asInt(mission._detailKind)) +
                  " レベルアップ:" + std::to_string(kind));
    bk::Log::info("TargetLevelUp" + std::to_string(mission._targetLevel) +
                  " レベル:" + std::to_string(level));
    // A build (NO_LEVEL) is below every target, so it never counts.
    return kind == asInt(mission._detailKind) && level >= mission._targetLevel && level != NO_LEVEL;
}

int collectCount(const CollectMissionData& mission, int coins, const MaterialBagList* bag) {
    const bk::GameObject* material = mission.Material();
    if (material == nullptr) {
        // For example, 120000 coins count as 99999 and a negative amount as 0.
        return std::clamp(coins, 0, COLLECT_COIN_CAP);
    }
    if (bag == nullptr) {
        return 0;
    }
    // Stacks are matched by item name, not by object, so a different object with the same name
    // also matches.
    const std::string name = itemNameOf(material);
    for (const auto& stack : bag->getBag()) {
        if (itemNameOf(stack.ItemObject()) == name) {
            return stack.Num();
        }
    }
    return 0;
}

// Works by exclusion: a room kind added later counts as a shop unless it is listed here.
bool countsStandingLevel(ConstData::ROOM_KIND kind) {
    return kind != ConstData::ROOM_KIND::NORMAL_HOUSE && kind != ConstData::ROOM_KIND::BIG_HOUSE &&
           kind != ConstData::ROOM_KIND::CELEB_HOUSE;
}

int standingRoomLevel(const RoomsOnFloor& rooms, int floorCount, int roomKind, int level) {
    // Calling an empty std::function would throw, so a missing source is answered like an empty
    // mansion.
    if (!rooms) {
        return -1;
    }
    for (int floor = 1; floor <= floorCount; ++floor) {
        for (const MissionRoom& room : rooms(floor)) {
            if (countsStandingLevel(room.kind) && asInt(room.kind) == roomKind &&
                room.level >= level) {
                // Gives the room's own level, not the one asked for: a shop at level 4 answers a
                // request for 2 with 4. The lowest storey wins, even if a higher level stands
                // above it.
                return room.level;
            }
        }
    }
    return -1;
}

int roomsStandingAt(const RoomsOnFloor& rooms, int floorCount, int roomKind, int level) {
    int count = 0;
    for (int floor = 1; rooms && floor <= floorCount; ++floor) {
        for (const MissionRoom& room : rooms(floor)) {
            // Houses are not filtered out here, unlike in standingRoomLevel. Levels 3, 2 and 3 of
            // the right kind give 2 for level 3.
            count += asInt(room.kind) == roomKind && room.level >= level ? 1 : 0;
        }
    }
    return count;
}

}  // namespace mission_rules

// The cast also turns a null mission into null, so that answers false as well.
bool BuildMissionClear::isMissionClear(const BaseMissionData* mission, int kind, int level) const {
    const auto* build = dynamic_cast<const BuildMissionData*>(mission);
    return build != nullptr && mission_rules::buildCounts(*build, kind, level);
}

bool LevelUpMissionClear::isMissionClear(const BaseMissionData* mission, int kind,
                                         int level) const {
    const auto* levelUp = dynamic_cast<const LevelUpMissionData*>(mission);
    return levelUp != nullptr && mission_rules::levelUpCounts(*levelUp, kind, level);
}

int CollectMissionClear::getMaterialNum(const BaseMissionData* mission) const {
    const auto* collect = dynamic_cast<const CollectMissionData*>(mission);
    if (collect == nullptr) {
        return 0;
    }
    int coins = 0;
    // Coins are fetched only for a coin mission; without a status keeper they count as 0.
    if (collect->Material() == nullptr) {
        if (const PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            coins = keeper->getHasCoin();
        }
    }
    return mission_rules::collectCount(*collect, coins, _materialBag);
}

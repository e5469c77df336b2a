/*
 * Links mission rows to their saved records by key, and reports to the evaluator the level-up
 * goals that standing rooms already meet. Each frame the observer goes through the current rows,
 * finds each row's record in the save store and its mission in the rank list, and asks
 * mission_rules about the rooms that roomsInRoomStore supplies. A match goes out through
 * MissionEvaluator, which updates the records; the observer itself only reads them. Once a record
 * is cleared or pending, later passes skip it, so its goal is not reported again.
 */
#include "game/progression/mission_rows.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/mansion/room_save_data.h"

MissionSaveData::MissionData* MissionRealData::MissionData() const {
    // Rank 0 means no key was attached, so the store is not searched at all.
    if (!hasMissionData()) {
        return nullptr;
    }
    return MissionSaveData::Instance().searchMissionData(_rank, _index);
}

void MissionRealData::MissionData(const MissionSaveData::MissionData& record) {
    _rank = record.Rank();
    _index = record.Index();
}

void MissionTempData::clearMissionTemp() {
    // A handle may already resolve to nothing, so each is tested before its object is destroyed.
    for (auto& row : _tempDataList) {
        if (bk::GameObject* g = row.get()) {
            bk::destroy(g);
        }
    }
    _tempDataList.clear();
}

std::vector<mission_rules::MissionRoom> roomsInRoomStore(int floor) {
    std::vector<mission_rules::MissionRoom> rooms;
    for (const RoomSaveData::RoomData* r : RoomSaveData::Instance().getRoomDatas(floor)) {
        rooms.push_back({.kind = r->Kind(), .level = r->Level()});
    }
    return rooms;
}

BuildLevelUpMissionObserver::BuildLevelUpMissionObserver() : _roomsOnFloor(&roomsInRoomStore) {}

// _rankList is a plain pointer to a shared list, not a handle, so it is left out here.
void BuildLevelUpMissionObserver::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_missionClear);
    remap(_missionWindow);
}

int BuildLevelUpMissionObserver::isClearLevelMission(int roomKind, int level) const {
    const int floors = mansion_floors::savedFloorCount();
    return mission_rules::standingRoomLevel(_roomsOnFloor, floors, roomKind, level);
}

void BuildLevelUpMissionObserver::update() {
    BaseTempData* base = _tempData.get();
    MissionTempData* rows =
        base != nullptr ? base->gameObject().getComponent<MissionTempData>() : nullptr;
    if (rows == nullptr || rows->_tempDataList.empty() || _rankList == nullptr) {
        return;
    }
    // A copy: the evaluator's scan may change the list it shares with us.
    const std::vector<bk::Ref<bk::GameObject>> list = rows->_tempDataList;
    for (const auto& rowRef : list) {
        bk::GameObject* row = rowRef.get();
        if (row == nullptr) {
            continue;
        }
        const MissionRealData* real = row->getComponent<MissionRealData>();
        const MissionSaveData::MissionData* record =
            real != nullptr ? real->MissionData() : nullptr;
        if (record == nullptr || record->Clear() || record->TempClear()) {
            continue;
        }
        const auto* entry = _rankList->getMission(record->Rank());
        if (entry == nullptr || record->Index() < 0 ||
            record->Index() >= static_cast<int>(entry->_missionList.size())) {
            continue;
        }
        const auto* mission =
            dynamic_cast<const LevelUpMissionData*>(entry->_missionList[record->Index()].get());
        if (mission == nullptr) {
            continue;
        }
        const int kind = static_cast<int>(mission->DetailKind());
        // A house mission counts the houses its confirmations raise. But the mansion has only
        // so many houses and they stop at level 3: houses raised before the mission opened
        // could never be raised for it again, and the rank would be locked for good. So once
        // as many houses as the goal already stand at the level, the goal is reached.
        int steps = 1;
        int level = -1;
        if (mission_rules::countsStandingLevel(mission->DetailKind())) {
            // This gives the level the shop stands at, not the target: for target 2 and a shop at
            // level 3 the event carries 3.
            level = isClearLevelMission(kind, mission->TargetLevel());
        } else {
            const int floors = mansion_floors::savedFloorCount();
            if (mission_rules::roomsStandingAt(_roomsOnFloor, floors, kind,
                                               mission->TargetLevel()) >= record->MaxNum()) {
                level = mission->TargetLevel();
                // With a goal of 3, one house counted and three standing at the level, steps is 3
                // - 1 = 2, the events still needed. The lower bound of 1 sends one event even when
                // the count already meets the goal.
                steps = std::max(1, record->MaxNum() - record->Num());
            }
        }
        if (level == -1) {
            continue;
        }
        MissionEvaluator* evaluator = _missionClear.get();
        if (evaluator == nullptr) {
            bk::Log::error("BuildLevelUpMissionObserver: the mission evaluator is nothing");
            return;
        }
        evaluator->gameObject().setActive(true);
        bool completed = false;
        // The evaluator advances one mission by one per call, so a count that is short by two
        // needs two calls. The loop ends at the first true, which can also mean that a pending
        // stamp was shown.
        for (int i = 0; i < steps && !completed; ++i) {
            completed = evaluator->updateLevelUpClear(kind, level);
        }
        if (completed) {
            if (bk::GameObject* window = _missionWindow.get()) {
                window->setActive(true);
            }
        }
    }
}

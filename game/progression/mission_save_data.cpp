/*
 * Stores mission progress as a flat list of records, converts each record to and from JSON, and
 * checks the loaded list against the mission content. Reading rejects a record with unusable
 * fields, while repairAtLoad later removes those that fit no mission or repeat one. The check
 * depends on the mission content being loaded first. Lookups walk the list in order and hand out
 * pointers into it.
 */
#include "game/progression/mission_save_data.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/progression/progression_content.h"

void MissionSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_rank", _rank);
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_maxNum", _maxNum);
    bk::writeField(j, "_num", _num);
    bk::writeField(j, "_clear", _clear);
    bk::writeField(j, "_tempClear", _tempClear);
}

bool MissionSaveDataRecord::readJson(const bk::Json& j) {
    // The rank and the position name a mission: one out of range is refused, not brought to
    // the nearest mission. The counts saturate; a negative count comes back as 0.
    MissionSaveDataRecord r;
    // Fields are read into a local record, so a failed read leaves this one unchanged.
    if (!bk::readRequiredExact(j, "_rank", r._rank) ||
        !bk::readRequiredExact(j, "_index", r._index) ||
        !bk::readRequired(j, "_maxNum", r._maxNum) || !bk::readRequired(j, "_num", r._num) ||
        !bk::readRequired(j, "_clear", r._clear) ||
        !bk::readRequired(j, "_tempClear", r._tempClear)) {
        return false;
    }
    // Passing the count through its own setter turns a stored -4 into 0.
    r.Num(r._num);
    *this = r;
    return true;
}

MissionSaveData::MissionData* MissionSaveData::createMission(int rank, int index, int maxNum) {
    _missionList.emplace_back(rank, index, maxNum);
    return &_missionList.back();
}

MissionSaveData::MissionData* MissionSaveData::searchMissionData(int rank, int index) {
    for (auto& r : _missionList) {
        if (r._rank == rank && r._index == index) {
            return &r;
        }
    }
    return nullptr;
}

MissionSaveData::MissionData* MissionSaveData::getMissionData(int i) {
    if (i < 0 || i >= getMissionCount()) {
        bk::Log::error("MissionSaveData.jsonのIndex範囲外!");
        return nullptr;
    }
    return &_missionList[static_cast<size_t>(i)];
}

void MissionSaveData::reloadJson() {
    // The base reload comes first so that the logged count is that of the new list.
    SaveDataStore::reloadJson();
    bk::Log::info("MissionSave JSONTEXT:" + getJSONText() +
                  " 数:" + std::to_string(getMissionCount()));
}

void MissionSaveData::repairAtLoad(SaveRepairLog& log) {
    const auto& ranks = ProgressionAssets::Instance()._missionList._missionRankList;
    // With no ranks to compare against, every record would look unknown and be dropped, wiping the
    // player's progress.
    if (ranks.empty()) {
        bk::Log::error(
            "MissionSaveData: the mission content is not loaded; the records are not "
            "checked");
        return;
    }
    std::map<int, int> missions;  // rank -> missions of its first entry
    for (const auto& r : ranks) {
        // emplace does not overwrite, so if a rank is listed twice, the size of its first list
        // stays the limit.
        missions.emplace(r._rank, static_cast<int>(r._missionList.size()));
    }
    std::set<std::pair<int, int>> seen;
    std::vector<MissionData> kept;
    for (const MissionData& r : _missionList) {
        const std::string where =
            "the record of rank " + std::to_string(r._rank) + ", index " + std::to_string(r._index);
        const auto it = missions.find(r._rank);
        // A rank with 3 missions accepts indexes 0 to 2; index 3 is dropped.
        if (it == missions.end() || r._index < 0 || r._index >= it->second) {
            log.repaired(where + ": names no mission; dropped");
            continue;
        }
        // emplace reports false when the pair is already in the set, which marks a duplicate.
        // Records dropped above never enter the set.
        if (!seen.emplace(r._rank, r._index).second) {
            log.repaired(where + ": repeats an earlier record of that mission; dropped");
            continue;
        }
        kept.push_back(r);
    }
    _missionList = std::move(kept);
}

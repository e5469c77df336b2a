/*
 * Turns mission records into JSON and back, and creates and looks up the records in the store's
 * list. A mission is looked up by rank and index with searchMissionData, and createMission appends
 * one at the end of the list when a caller finds none. Neither writes the file, so saving is up to
 * the caller.
 */
#include "game/progression/mission_save_data.h"

#include "engine/core/log.h"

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
    // The fields land in the local r first, so a failed read leaves this record as it was.
    if (!bk::readRequiredExact(j, "_rank", r._rank) ||
        !bk::readRequiredExact(j, "_index", r._index) ||
        !bk::readRequired(j, "_maxNum", r._maxNum) || !bk::readRequired(j, "_num", r._num) ||
        !bk::readRequired(j, "_clear", r._clear) ||
        !bk::readRequired(j, "_tempClear", r._tempClear)) {
        return false;
    }
    // The read filled the field directly, past the setter; a stored -2 becomes 0 here.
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
    // The base reload comes first, so the count logged below is that of the freshly read list.
    SaveDataStore::reloadJson();
    bk::Log::info("MissionSave JSONTEXT:" + getJSONText() +
                  " 数:" + std::to_string(getMissionCount()));
}

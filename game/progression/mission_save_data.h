#pragma once
// The mission progress store: one record per mission of the ranks the mission window has
// shown, keyed by (rank, position in that rank's list).
//
// File: "MissionSaveData.json", e.g.
//   {"_missionList":[{"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,"_tempClear":false}]}
//
// A record goes open -> pending (_tempClear: goal reached, stamp not yet shown) -> cleared
// (_clear, _tempClear false). The store hands out its own records: a pointer stays good only
// until the next record is created, so rows keep the key (MissionRealData) rather than it.

#include <vector>

#include "game/foundation/base_save_data.h"

// One mission's progress, as the file stores it; reached as MissionSaveData::MissionData.
struct MissionSaveDataRecord {
    // The stored fields: the rank, the position in that rank's list, the goal count, the count
    // reached so far, cleared, and pending (goal reached, stamp not yet shown).
    int _rank = 0;
    int _index = 0;
    int _maxNum = 0;
    int _num = 0;
    bool _clear = false;
    bool _tempClear = false;

    MissionSaveDataRecord() = default;
    // An open record with no progress towards `maxNum`; nothing is checked.
    MissionSaveDataRecord(int rank, int index, int maxNum)
        : _rank(rank), _index(index), _maxNum(maxNum) {}

    // Read and write of the fields; the setters do not save.
    int Rank() const { return _rank; }
    int Index() const { return _index; }
    int MaxNum() const { return _maxNum; }
    int Num() const { return _num; }
    // Never below 0.
    void Num(int value) { _num = value < 0 ? 0 : value; }
    // Cleared (the stamp shown) and pending (goal reached, the stamp not yet shown).
    bool Clear() const { return _clear; }
    void Clear(bool value) { _clear = value; }
    bool TempClear() const { return _tempClear; }
    void TempClear(bool value) { _tempClear = value; }

    // Writes the fields under their own names, in declaration order.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or of the wrong type (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The mission progress store, reached through MissionSaveData::Instance().
class MissionSaveData : public SaveDataStore<MissionSaveData, MissionSaveDataRecord> {
  public:
    // The record's name inside the store.
    using MissionData = MissionSaveDataRecord;

    // The file's name (without ".json") and the key of its list.
    static constexpr const char* FILE_NAME = "MissionSaveData";
    static constexpr const char* LIST_KEY = "_missionList";

    // The records in file order; records() is the same list, for the store base.
    std::vector<MissionData> _missionList;
    std::vector<MissionData>& records() { return _missionList; }

    // Appends an open record with no progress and gives it; not saved.
    MissionData* createMission(int rank, int index, int maxNum);
    // The first record with that rank and index, or null.
    MissionData* searchMissionData(int rank, int index);
    // The record at position i; out of range: "MissionSaveData.jsonのIndex範囲外!" and null.
    MissionData* getMissionData(int i);
    // How many records the store holds.
    int getMissionCount() const { return static_cast<int>(_missionList.size()); }

    // Reloads from the cached text and logs the text and the count.
    void reloadJson() override;
    // At load: a record that names no mission (a rank without missions, a position past the
    // rank's list) is dropped, and of two records of one mission the first wins; each with a
    // log line, and the store base saves the file to match. Without the mission content
    // nothing is checked.
    void repairAtLoad(SaveRepairLog& log);
};

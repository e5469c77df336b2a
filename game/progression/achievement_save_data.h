#pragma once
// The achievement progress store: per achievement, whether it is cleared and whether its
// present was taken.
//
// File: "AchievementSaveData.json", e.g.
// {"_achieveList":[{"_index":0,"_clear":true,"_getPresent":false}]}
//
// Clears found by the per-frame rules are set in memory and reach the file with the next Save
// (the next claim). The store hands out its own records: a pointer stays good only until the
// next record is created.

#include <vector>

#include "game/foundation/base_save_data.h"

// One achievement's progress, as the file stores it; reached as
// AchievementSaveData::AchievementData.
struct AchievementSaveDataRecord {
    // The stored fields: the achievement's position in the list, cleared, and present taken.
    int _index = 0;
    bool _clear = false;
    bool _getPresent = false;

    AchievementSaveDataRecord() = default;
    // A record of that achievement, not cleared, present not taken.
    explicit AchievementSaveDataRecord(int index) : _index(index) {}

    // Read and write of the fields; the setters do not save.
    int Index() const { return _index; }
    bool Clear() const { return _clear; }
    void Clear(bool value) { _clear = value; }
    bool GetPresent() const { return _getPresent; }
    void GetPresent(bool value) { _getPresent = value; }

    // Writes the fields under their own names, in declaration order.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or of the wrong type (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The achievement progress store, reached through AchievementSaveData::Instance().
class AchievementSaveData : public SaveDataStore<AchievementSaveData, AchievementSaveDataRecord> {
  public:
    // The record's name inside the store.
    using AchievementData = AchievementSaveDataRecord;

    // The file's name (without ".json") and the key of its list.
    static constexpr const char* FILE_NAME = "AchievementSaveData";
    static constexpr const char* LIST_KEY = "_achieveList";

    // The records in file order; records() is the same list, for the store base.
    std::vector<AchievementData> _achieveList;
    std::vector<AchievementData>& records() { return _achieveList; }

    // The record with that index when there is one, else a new one (not cleared, not taken)
    // appended. Not saved.
    AchievementData* createAchievement(int index);
    // The first record whose index equals `index`; none: "Achievementの同じIndexがない!", null.
    AchievementData* getAchievementData(int index);
    // The same without the error line, for callers that expect a record may be missing.
    AchievementData* findAchievementData(int index);
    // How many records the store holds.
    int getAchievementCount() const { return static_cast<int>(_achieveList.size()); }

    // At load: a record whose index names no achievement of the list is dropped, and of two
    // records of one achievement the first wins; each with a log line, and the store base
    // saves the file to match. Without the achievement content nothing is checked.
    void repairAtLoad(SaveRepairLog& log);
};

#pragma once
// The build progress store: for every catalogue entry that has been offered, whether it has
// been built. A record names its entry by the rank of the rank entry that lists it and its
// position in that rank entry's list.
//
// File: "BuildSaveData.json", e.g.
//   {"_buildList":[{"_rank":1,"_index":0,"_build":true},{"_rank":1,"_index":1,"_build":false}]}
//
// Records offered by the catalogue window are created in memory only and reach the file with
// the next Save (the next build). The store hands out its own records: a pointer stays good
// only until the next record is created.

#include <vector>

#include "game/foundation/base_save_data.h"

// Not the catalogue entry of the same short name (game/progression/build_catalogue.h): this is
// the stored record, reached as BuildSaveData::BuildData.
struct BuildSaveDataRecord {
    // The stored fields: the rank entry's rank, the position in its list, and whether it is built.
    int _rank = 0;
    int _index = 0;
    bool _build = false;

    BuildSaveDataRecord() = default;
    // A record of those values as given; nothing is checked.
    BuildSaveDataRecord(int rank, int index, bool build)
        : _rank(rank), _index(index), _build(build) {}

    // Read access; only the built flag changes, and its setter does not save.
    int Rank() const { return _rank; }
    int Index() const { return _index; }
    bool Build() const { return _build; }
    void Build(bool value) { _build = value; }

    // Writes the fields under their own names, in declaration order.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or of the wrong type (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The build progress store, reached through BuildSaveData::Instance().
class BuildSaveData : public SaveDataStore<BuildSaveData, BuildSaveDataRecord> {
  public:
    // The record's name inside the store.
    using BuildData = BuildSaveDataRecord;

    // The file's name (without ".json") and the key of its list.
    static constexpr const char* FILE_NAME = "BuildSaveData";
    static constexpr const char* LIST_KEY = "_buildList";

    // The records in file order; records() is the same list, for the store base.
    std::vector<BuildData> _buildList;
    std::vector<BuildData>& records() { return _buildList; }

    // Appends an unbuilt record and gives it. No check for an existing one; not saved.
    BuildData* createBuildData(int rank, int index);
    // The first record with that rank and index, or null.
    BuildData* searchBuildData(int rank, int index);
    // The record at position i; out of range: "BuildSaveData.jsonのIndex範囲外!" and null.
    BuildData* getBuildData(int i);
    // How many records the store holds.
    int getBuildCount() const { return static_cast<int>(_buildList.size()); }

    // Reloads from the cached text and logs the text and the count.
    void reloadJson() override;
    // At load: a record that names no catalogue entry (a rank no rank entry has, a position
    // past its list) is dropped, and of two records of one entry the first wins; each with a
    // log line, and the store base saves the file to match. Without the catalogue content
    // nothing is checked.
    void repairAtLoad(SaveRepairLog& log);
};

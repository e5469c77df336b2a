/*
 * Stores build records keyed by rank and index and converts each one to and from JSON. Lookups
 * scan the list from the front, while creation appends without looking, so a caller searches first
 * to avoid a second record for the same key. The load repair filters the list against the
 * catalogue's entry counts.
 */
#include "game/progression/build_save_data.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/progression/build_catalogue_entries.h"

void BuildSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_rank", _rank);
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_build", _build);
}

bool BuildSaveDataRecord::readJson(const bk::Json& j) {
    // The rank and the position name a catalogue entry: one out of range is refused, not
    // brought to the nearest entry.
    BuildSaveDataRecord r;
    // Reading goes into a temporary, so a failed field leaves this record with its former values
    // instead of half of the new ones.
    if (!bk::readRequiredExact(j, "_rank", r._rank) ||
        !bk::readRequiredExact(j, "_index", r._index) || !bk::readRequired(j, "_build", r._build)) {
        return false;
    }
    *this = r;
    return true;
}

BuildSaveData::BuildData* BuildSaveData::createBuildData(int rank, int index) {
    _buildList.emplace_back(rank, index, false);
    return &_buildList.back();
}

BuildSaveData::BuildData* BuildSaveData::searchBuildData(int rank, int index) {
    for (auto& r : _buildList) {
        if (r._rank == rank && r._index == index) {
            return &r;
        }
    }
    return nullptr;
}

BuildSaveData::BuildData* BuildSaveData::getBuildData(int i) {
    if (i < 0 || i >= getBuildCount()) {
        bk::Log::error("BuildSaveData.jsonのIndex範囲外!");
        return nullptr;
    }
    return &_buildList[static_cast<size_t>(i)];
}

void BuildSaveData::reloadJson() {
    SaveDataStore::reloadJson();
    bk::Log::info("BuildSave JSONTEXT:" + getJSONText() + " 数:" + std::to_string(getBuildCount()));
}

void BuildSaveData::repairAtLoad(SaveRepairLog& log) {
    const std::map<int, int> entries = buildCatalogueEntryCounts();  // rank -> its entries
    // With an empty map the loop below would take every record for an unknown one and drop it, so
    // the list is left as it is.
    if (entries.empty()) {
        bk::Log::error(
            "BuildSaveData: the build catalogue is not loaded; the records are not "
            "checked");
        return;
    }
    std::set<std::pair<int, int>> seen;
    std::vector<BuildData> kept;
    for (const BuildData& r : _buildList) {
        const std::string where =
            "the record of rank " + std::to_string(r._rank) + ", index " + std::to_string(r._index);
        const auto it = entries.find(r._rank);
        // Valid positions run from 0 to the count minus one: with three entries at a rank, index 2
        // is kept and index 3 is dropped.
        if (it == entries.end() || r._index < 0 || r._index >= it->second) {
            log.repaired(where + ": names no entry of the build catalogue; dropped");
            continue;
        }
        if (!seen.emplace(r._rank, r._index).second) {
            log.repaired(where + ": repeats an earlier record of that entry; dropped");
            continue;
        }
        kept.push_back(r);
    }
    // The list is replaced after the loop because the loop holds references into the old one.
    _buildList = std::move(kept);
}

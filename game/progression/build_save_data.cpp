/*
 * Keeps the built flag of catalogue entries, found by rank and position, and converts each record
 * to and from JSON. Lookups scan the list from the front, so if a pair were stored twice the
 * earlier record would be the one used.
 */
#include "game/progression/build_save_data.h"

#include "engine/core/log.h"

void BuildSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_rank", _rank);
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_build", _build);
}

bool BuildSaveDataRecord::readJson(const bk::Json& j) {
    // The rank and the position name a catalogue entry: one out of range is refused, not
    // brought to the nearest entry.
    BuildSaveDataRecord r;
    if (!bk::readRequiredExact(j, "_rank", r._rank) ||
        !bk::readRequiredExact(j, "_index", r._index) || !bk::readRequired(j, "_build", r._build)) {
        // Fields are read into `r` first, so a refused record leaves this object unchanged.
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
    // Logged after the base class has reloaded, so the text and the count describe the new
    // contents.
    bk::Log::info("BuildSave JSONTEXT:" + getJSONText() + " 数:" + std::to_string(getBuildCount()));
}

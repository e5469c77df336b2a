/*
 * Works out which builds are on offer to the player and what text an entry shows. offerBuildData
 * takes the rank entries up to the player's rank from getBuildDataList, looks up a progress record
 * for each listed build by rank and position, creates a missing one, and passes on only the
 * unbuilt ones.
 */
#include "game/progression/build_catalogue.h"

#include "engine/core/log.h"
#include "game/progression/build_save_data.h"
#include "game/text/localizer.h"

std::string BuildData::Info() const {
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + _name + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag + "_info", _info);
}

std::string buildRoomObjectName(ConstData::ROOM_KIND kind) {
    if (kind == ConstData::ROOM_KIND::FLOOR) {
        return "MansionFloor";
    }
    return "Room_" + std::to_string(static_cast<int>(kind)) + "_1";
}

std::vector<const BuildDataListScript::BuildRankData*> BuildDataListScript::getBuildDataList(
    int rank) const {
    std::vector<const BuildRankData*> out;
    if (rank < 0) {
        bk::Log::error("建築データランクのIndex範囲外!");
        return out;
    }
    for (const BuildRankData& entry : _buildDataList) {
        if (entry._rank <= rank) {
            // The result points into `_buildDataList`, so it must not outlive the catalogue or a
            // change to that vector.
            out.push_back(&entry);
        }
    }
    return out;
}

std::vector<BuildOffer> offerBuildData(const BuildDataListScript& catalogue, int playerRank,
                                       BuildSaveData& store) {
    std::vector<BuildOffer> offers;
    for (const auto* entry : catalogue.getBuildDataList(playerRank)) {
        for (size_t i = 0; i < entry->_buildList.size(); ++i) {
            const int index = static_cast<int>(i);
            const BuildSaveData::BuildData* record = store.searchBuildData(entry->_rank, index);
            if (record == nullptr) {
                // Creating may move the store's records, so `record` is used at once and not kept
                // for the next pass.
                record = store.createBuildData(entry->_rank, index);
            }
            if (record->Build()) {
                continue;
            }
            offers.push_back(
                {._rank = entry->_rank, ._index = index, ._buildData = entry->_buildList[i]});
        }
    }
    return offers;
}

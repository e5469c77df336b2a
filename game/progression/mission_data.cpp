/*
 * Builds a mission's text and finds the mission list of a rank.
 */
#include "game/progression/mission_data.h"

#include "engine/core/log.h"
#include "game/text/localizer.h"

BaseMissionData::~BaseMissionData() = default;

// A missing tag is only logged; the lookup still runs, with "_info" as its key.
std::string BaseMissionData::Info() const {
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + _name + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag + "_info", _info);
}

// The pointer aims into _missionRankList, so appending a rank can invalidate it.
const MissionRankList::MissionListData* MissionRankList::getMission(int rank) const {
    for (const MissionListData& entry : _missionRankList) {
        if (entry._rank == rank) {
            return &entry;
        }
    }
    bk::Log::error("ミッションランクが同じものがない!");
    return nullptr;
}

/*
 * Reads and writes single achievement records as JSON and finds or appends them in the store's
 * list by their index.
 */
#include "game/progression/achievement_save_data.h"

#include "engine/core/log.h"

void AchievementSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_clear", _clear);
    bk::writeField(j, "_getPresent", _getPresent);
}

bool AchievementSaveDataRecord::readJson(const bk::Json& j) {
    // The index names an achievement: one out of range is refused, not brought to the nearest.
    AchievementSaveDataRecord r;
    // The fields are read into a temporary first, so a failed read leaves this record as it was.
    if (!bk::readRequiredExact(j, "_index", r._index) || !bk::readRequired(j, "_clear", r._clear) ||
        !bk::readRequired(j, "_getPresent", r._getPresent)) {
        return false;
    }
    *this = r;
    return true;
}

AchievementSaveData::AchievementData* AchievementSaveData::createAchievement(int index) {
    // Looking first keeps this method from adding a second record for an index; searches stop at
    // the first match, so a later one would not be seen.
    if (AchievementData* existing = findAchievementData(index)) {
        return existing;
    }
    _achieveList.emplace_back(index);
    return &_achieveList.back();
}

AchievementSaveData::AchievementData* AchievementSaveData::findAchievementData(int index) {
    for (auto& r : _achieveList) {
        // The index is compared with the stored field, not used as a position, so the records need
        // not lie in index order.
        if (r._index == index) {
            return &r;
        }
    }
    return nullptr;
}

AchievementSaveData::AchievementData* AchievementSaveData::getAchievementData(int index) {
    if (AchievementData* r = findAchievementData(index)) {
        return r;
    }
    bk::Log::error("Achievementの同じIndexがない!");
    return nullptr;
}

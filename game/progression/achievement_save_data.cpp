/*
 * Keeps one progress record per achievement, keyed by its position in the achievement list.
 * Creation goes through a lookup first, so asking twice for an index gives the same record, and
 * repairAtLoad restores that uniqueness for records read from the file.
 */
#include "game/progression/achievement_save_data.h"

#include <string>

#include "engine/core/log.h"
#include "game/progression/progression_content.h"

void AchievementSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_clear", _clear);
    bk::writeField(j, "_getPresent", _getPresent);
}

bool AchievementSaveDataRecord::readJson(const bk::Json& j) {
    // The index names an achievement: one out of range is refused, not brought to the nearest.
    AchievementSaveDataRecord r;
    // `*this` is assigned only after all three reads succeed, so a refused record changes nothing.
    if (!bk::readRequiredExact(j, "_index", r._index) || !bk::readRequired(j, "_clear", r._clear) ||
        !bk::readRequired(j, "_getPresent", r._getPresent)) {
        return false;
    }
    *this = r;
    return true;
}

AchievementSaveData::AchievementData* AchievementSaveData::createAchievement(int index) {
    // Uses the silent lookup, because a missing record is the normal case here and not an error.
    if (AchievementData* existing = findAchievementData(index)) {
        return existing;
    }
    _achieveList.emplace_back(index);
    return &_achieveList.back();
}

AchievementSaveData::AchievementData* AchievementSaveData::findAchievementData(int index) {
    for (auto& r : _achieveList) {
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

void AchievementSaveData::repairAtLoad(SaveRepairLog& log) {
    const int count = ProgressionAssets::Instance()._achievementList.getAchievementCount();
    // A count of 0 would make every index out of range and drop all progress, so the list is left
    // untouched.
    if (count <= 0) {
        bk::Log::error(
            "AchievementSaveData: the achievement content is not loaded; the records "
            "are not checked");
        return;
    }
    std::vector<bool> seen(static_cast<size_t>(count), false);
    std::vector<AchievementData> kept;
    for (const AchievementData& r : _achieveList) {
        const std::string where = "the record of index " + std::to_string(r._index);
        // Guards the index into `seen` below. With 10 achievements, index 9 stays and 10 is
        // dropped.
        if (r._index < 0 || r._index >= count) {
            log.repaired(where + ": names no achievement of the " + std::to_string(count) +
                         "; dropped");
            continue;
        }
        // Progress is not merged: if index 3 comes first uncleared and then cleared, the uncleared
        // record stays.
        if (seen[static_cast<size_t>(r._index)]) {
            log.repaired(where + ": repeats an earlier record of that achievement; dropped");
            continue;
        }
        seen[static_cast<size_t>(r._index)] = true;
        kept.push_back(r);
    }
    // Survivors keep their file order; pointers taken before this point are no longer valid.
    _achieveList = std::move(kept);
}

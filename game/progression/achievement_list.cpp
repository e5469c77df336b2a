/*
 * Looks up achievements by list position, puts their descriptions into the player's language and
 * turns a present kind into an item kind.
 */
#include "game/progression/achievement_list.h"

#include "engine/core/log.h"
#include "game/text/localizer.h"

std::string AchievementList::AchievementData::GetLocalizedDiscription() const {
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + _discription + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag, _discription);
}

const AchievementList::AchievementData* AchievementList::getAchievementData(int index) const {
    if (index < 0 || index >= getAchievementCount()) {
        return nullptr;
    }
    return &_achievementList[static_cast<size_t>(index)];
}

bool presentItemKind(AchievementList::PRESENT_KIND kind, ConstData::ITEM_KIND* out) {
    const int k = static_cast<int>(kind);
    // WEAPON to MATERIAL (1 to 4) become item kinds 0 to 3; for COIN `out` is left unwritten.
    if (k < 1 || k > 4) {
        return false;
    }
    *out = static_cast<ConstData::ITEM_KIND>(k - 1);
    return true;
}

/*
 * Hands the Traditional Chinese entries to the shared Chinese table classes, through four
 * constructors that pass the same source to their bases.
 */
#include "game/text/loc_text_zh_tw.h"

#include "game/text/text_sources.h"

namespace {
const ChineseTextSource& source() {
    // Static, so the reference given to the base constructors stays valid after the return. The
    // groups go in by position and must keep this order.
    static const ChineseTextSource s{
        "zh-TW",
        loctext::zhTWUitext(),
        loctext::zhTWDungeonCtrl(),
        loctext::zhTWItem(),
        loctext::zhTWMaterial(),
        loctext::zhTWTool(),
        loctext::zhTWWeapon(),
        loctext::zhTWBuild(),
        loctext::zhTWEnemy(),
        loctext::zhTWAttackAction(),
        loctext::zhTWAchievement(),
        loctext::zhTWUIData(),
    };
    return s;
}
}  // namespace

LocTextZhTWData::LocTextZhTWData() : ChineseTextData(source()) {}
LocTextZhTWAttackActionData::LocTextZhTWAttackActionData() : ChineseAttackActionData(source()) {}
LocTextZhTWAchievementData::LocTextZhTWAchievementData() : ChineseAchievementData(source()) {}
LocTextZhTWUIData::LocTextZhTWUIData() : ChineseUIData(source()) {}

/*
 * Hands the Simplified Chinese entries to the shared Chinese table classes. Each of the four data
 * classes only passes its base the one source, which is built on first use.
 */
#include "game/text/loc_text_zh_cn.h"

#include "game/text/text_sources.h"

namespace {
const ChineseTextSource& source() {
    // Filled by position: these functions all return TextEntries, so two swapped lines would go
    // unnoticed by the compiler.
    static const ChineseTextSource s{
        "zh-CN",
        loctext::zhCNUitext(),
        loctext::zhCNDungeonCtrl(),
        loctext::zhCNItem(),
        loctext::zhCNMaterial(),
        loctext::zhCNTool(),
        loctext::zhCNWeapon(),
        loctext::zhCNBuild(),
        loctext::zhCNEnemy(),
        loctext::zhCNAttackAction(),
        loctext::zhCNAchievement(),
        loctext::zhCNUIData(),
    };
    return s;
}
}  // namespace

LocTextZhCNData::LocTextZhCNData() : ChineseTextData(source()) {}
LocTextZhCNAttackActionData::LocTextZhCNAttackActionData() : ChineseAttackActionData(source()) {}
LocTextZhCNAchievementData::LocTextZhCNAchievementData() : ChineseAchievementData(source()) {}
LocTextZhCNUIData::LocTextZhCNUIData() : ChineseUIData(source()) {}

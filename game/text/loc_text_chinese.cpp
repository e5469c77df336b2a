/*
 * Copies the literal entries of one ChineseTextSource into the per-group maps of four holders,
 * which LocTextChinese later merges into its single lookup map.
 */
#include "game/text/loc_text_chinese.h"

#include <string>

namespace {
// Builds the label passed along with a group: "zh-CN" and "item" give "zh-CN item".
std::string groupName(const ChineseTextSource& source, std::string_view group) {
    return std::string(source.language) + " " + std::string(group);
}
}  // namespace

ChineseTextData::ChineseTextData(const ChineseTextSource& source) {
    // Each call fills a separate map, so this order does not settle shared keys; CombineAllDict
    // does, taking uitext first although it is filled last here.
    fillTextGroup(dungeonCtrlDictionary, source.dungeonCtrl, groupName(source, "dungeonCtrl"));
    fillTextGroup(itemDictionary, source.item, groupName(source, "item"));
    fillTextGroup(materialDictionary, source.material, groupName(source, "material"));
    fillTextGroup(toolDictionary, source.tool, groupName(source, "tool"));
    fillTextGroup(weaponDictionary, source.weapon, groupName(source, "weapon"));
    fillTextGroup(buildDictionary, source.build, groupName(source, "build"));
    fillTextGroup(enemyDictionary, source.enemy, groupName(source, "enemy"));
    fillTextGroup(uitextDictionary, source.uitext, groupName(source, "uitext"));
}

ChineseAttackActionData::ChineseAttackActionData(const ChineseTextSource& source) {
    fillTextGroup(attackActionDictionary, source.attackAction, groupName(source, "attackAction"));
}

ChineseAchievementData::ChineseAchievementData(const ChineseTextSource& source) {
    fillTextGroup(achievementDictionary, source.achievement, groupName(source, "achievement"));
}

ChineseUIData::ChineseUIData(const ChineseTextSource& source) {
    // Merged last, so a key also present in another group keeps that group's text.
    fillTextGroup(uiDataDictionary, source.uiData, groupName(source, "uiData"));
}

/*
 * Builds the Japanese text table in two stages. The constructor fills eleven group maps from their
 * literal entries, and the first call of GetDictionary merges them into mBaseDictionary. Merging
 * keeps the first text of a key, so the order of the groups in CombineAllDict decides which text
 * wins.
 */
#include "game/text/loc_text_jp.h"

#include "game/text/text_sources.h"

LocTextJp::LocTextJp() {
    fillTextGroup(uiDataDictionary, loctext::jpUIData(), "ja uiData");
    fillTextGroup(dungeonCtrlDictionary, loctext::jpDungeonCtrl(), "ja dungeonCtrl");
    fillTextGroup(itemDictionary, loctext::jpItem(), "ja item");
    fillTextGroup(materialDictionary, loctext::jpMaterial(), "ja material");
    fillTextGroup(toolDictionary, loctext::jpTool(), "ja tool");
    fillTextGroup(weaponDictionary, loctext::jpWeapon(), "ja weapon");
    fillTextGroup(buildDictionary, loctext::jpBuild(), "ja build");
    fillTextGroup(enemyDictionary, loctext::jpEnemy(), "ja enemy");
    fillTextGroup(uitextDictionary, loctext::jpUitext(), "ja uitext");
    fillTextGroup(attackActionDictionary, loctext::jpAttackAction(), "ja attackAction");
    fillTextGroup(achievementDictionary, loctext::jpAchievement(), "ja achievement");
}

const TextMap& LocTextJp::GetDictionary() {
    // Empty means not merged yet; were all groups empty, each call would merge again without
    // effect.
    if (mBaseDictionary.size() <= 0) {
        CombineAllDict();
    }
    return mBaseDictionary;
}

void LocTextJp::CombineAllDict() {
    // Unlike the Chinese tables, the counter word's group comes first here.
    doCombine(uiDataDictionary);
    // A key that uiData also holds already has its text by now, so the uitext one is dropped.
    doCombine(uitextDictionary);
    doCombine(dungeonCtrlDictionary);
    doCombine(itemDictionary);
    doCombine(materialDictionary);
    doCombine(toolDictionary);
    doCombine(weaponDictionary);
    doCombine(buildDictionary);
    doCombine(enemyDictionary);
    doCombine(attackActionDictionary);
    doCombine(achievementDictionary);
}

void LocTextJp::doCombine(const TextMap& mDic) {
    combineTextGroup(mBaseDictionary, mDic);
}

#pragma once
// The shape shared by the Simplified and the Traditional table: four holders that fill the
// eleven groups when the table is built, merged into one map at the first lookup and then
// released, so that one map is all that stays.

#include <memory>
#include <string_view>

#include "game/text/loc_text_base.h"
#include "game/text/text_map.h"

// Literal sources of one Chinese table, group by group.
struct ChineseTextSource {
    std::string_view language;  // for log lines: "zh-CN", "zh-TW"
    TextEntries uitext, dungeonCtrl, item, material, tool, weapon, build, enemy, attackAction,
        achievement, uiData;
};

// Holder of the eight main groups.
class ChineseTextData {
  public:
    // Fills the eight groups from `source`; a repeated key is logged and keeps its first text.
    explicit ChineseTextData(const ChineseTextSource& source);

    // Read access, for the merge.
    const TextMap& DungeonCtrlDictionary() const { return dungeonCtrlDictionary; }
    const TextMap& ItemDictionary() const { return itemDictionary; }
    const TextMap& MaterialDictionary() const { return materialDictionary; }
    const TextMap& ToolDictionary() const { return toolDictionary; }
    const TextMap& WeaponDictionary() const { return weaponDictionary; }
    const TextMap& BuildDictionary() const { return buildDictionary; }
    const TextMap& EnemyDictionary() const { return enemyDictionary; }
    const TextMap& UitextDictionary() const { return uitextDictionary; }

    // The groups, filled on construction.
    TextMap dungeonCtrlDictionary;
    TextMap itemDictionary;
    TextMap materialDictionary;
    TextMap toolDictionary;
    TextMap weaponDictionary;
    TextMap buildDictionary;
    TextMap enemyDictionary;
    TextMap uitextDictionary;
};

// Holder of the monster attack names.
class ChineseAttackActionData {
  public:
    // Filled from `source` on construction; read access for the merge.
    explicit ChineseAttackActionData(const ChineseTextSource& source);
    const TextMap& AttackActionDictionary() const { return attackActionDictionary; }
    TextMap attackActionDictionary;
};

// Holder of the achievement texts.
class ChineseAchievementData {
  public:
    // Filled from `source` on construction; read access for the merge.
    explicit ChineseAchievementData(const ChineseTextSource& source);
    const TextMap& AchievementDictionary() const { return achievementDictionary; }
    TextMap achievementDictionary;
};

// Holder of the counter word.
class ChineseUIData {
  public:
    // Filled from `source` on construction; read access for the merge.
    explicit ChineseUIData(const ChineseTextSource& source);
    const TextMap& UIDataDictionary() const { return uiDataDictionary; }
    TextMap uiDataDictionary;
};

// The table over its four holders; the language's tables name them.
template <class Data, class AttackData, class AchievementData, class UIData>
class LocTextChinese : public LocTextBase {
  public:
    const TextMap& GetDictionary() override {
        if (mBaseDictionary.size() <= 0) {
            CombineAllDict();
        }
        return mBaseDictionary;
    }

  protected:
    LocTextChinese()
        : textData(std::make_unique<Data>()),
          attackData(std::make_unique<AttackData>()),
          achievementData(std::make_unique<AchievementData>()),
          uiData(std::make_unique<UIData>()) {}

    void CombineAllDict() {
        if (!textData || !attackData || !achievementData || !uiData) {
            return;  // already merged and released
        }
        // The order decides which text a key in two groups keeps: the earlier group wins.
        doCombine(textData->UitextDictionary());
        doCombine(textData->DungeonCtrlDictionary());
        doCombine(textData->ItemDictionary());
        doCombine(textData->MaterialDictionary());
        doCombine(textData->ToolDictionary());
        doCombine(textData->WeaponDictionary());
        doCombine(textData->BuildDictionary());
        doCombine(textData->EnemyDictionary());
        doCombine(attackData->AttackActionDictionary());
        doCombine(achievementData->AchievementDictionary());
        doCombine(uiData->UIDataDictionary());
        textData.reset();
        attackData.reset();
        achievementData.reset();
        uiData.reset();
    }

    void doCombine(const TextMap& mDic) { combineTextGroup(mBaseDictionary, mDic); }

    std::unique_ptr<Data> textData;
    std::unique_ptr<AttackData> attackData;
    std::unique_ptr<AchievementData> achievementData;
    std::unique_ptr<UIData> uiData;
    TextMap mBaseDictionary;
};

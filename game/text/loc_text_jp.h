#pragma once
// The Japanese table. No language choice selects it; it holds the Japanese texts that item,
// monster and mission templates carry as their fallbacks, so those are read from here.

#include "game/text/loc_text_base.h"

// The Japanese texts, filled group by group when the table is made and merged at the first lookup.
class LocTextJp : public LocTextBase {
  public:
    LocTextJp();

    const TextMap& GetDictionary() override;

  protected:
    // Merges the groups, the counter word's first: a key in two groups keeps the earlier group's
    // text.
    void CombineAllDict();
    void doCombine(const TextMap& mDic);

    // Kept after the merge.
    TextMap uiDataDictionary;
    TextMap dungeonCtrlDictionary;
    TextMap itemDictionary;
    TextMap materialDictionary;
    TextMap toolDictionary;
    TextMap weaponDictionary;
    TextMap buildDictionary;
    TextMap enemyDictionary;
    TextMap uitextDictionary;
    TextMap attackActionDictionary;
    TextMap achievementDictionary;
    TextMap mBaseDictionary;
};

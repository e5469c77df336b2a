#pragma once
// The Simplified Chinese table.

#include "game/text/loc_text_chinese.h"

// The eight main groups, from this script's literals.
class LocTextZhCNData : public ChineseTextData {
  public:
    LocTextZhCNData();
};

// The monster attack names.
class LocTextZhCNAttackActionData : public ChineseAttackActionData {
  public:
    LocTextZhCNAttackActionData();
};

// The achievement texts.
class LocTextZhCNAchievementData : public ChineseAchievementData {
  public:
    LocTextZhCNAchievementData();
};

// The counter word.
class LocTextZhCNUIData : public ChineseUIData {
  public:
    LocTextZhCNUIData();
};

// The table the service builds for this script.
class LocTextZhCN : public LocTextChinese<LocTextZhCNData, LocTextZhCNAttackActionData,
                                          LocTextZhCNAchievementData, LocTextZhCNUIData> {
  public:
    LocTextZhCN() = default;
};

#pragma once
// The Traditional Chinese table.

#include "game/text/loc_text_chinese.h"

// The eight main groups, from this script's literals.
class LocTextZhTWData : public ChineseTextData {
  public:
    LocTextZhTWData();
};

// The monster attack names.
class LocTextZhTWAttackActionData : public ChineseAttackActionData {
  public:
    LocTextZhTWAttackActionData();
};

// The achievement texts.
class LocTextZhTWAchievementData : public ChineseAchievementData {
  public:
    LocTextZhTWAchievementData();
};

// The counter word.
class LocTextZhTWUIData : public ChineseUIData {
  public:
    LocTextZhTWUIData();
};

// The table the service builds for this script.
class LocTextZhTW : public LocTextChinese<LocTextZhTWData, LocTextZhTWAttackActionData,
                                          LocTextZhTWAchievementData, LocTextZhTWUIData> {
  public:
    LocTextZhTW() = default;
};

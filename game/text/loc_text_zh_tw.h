/*
 * Ties the Traditional Chinese entries to the shared Chinese table, with four data classes as the
 * parts of LocTextZhTW.
 */
#pragma once
// The Traditional Chinese table.

#include "game/text/loc_text_chinese.h"

class LocTextZhTWData : public ChineseTextData {
  public:
    LocTextZhTWData();
};

class LocTextZhTWAttackActionData : public ChineseAttackActionData {
  public:
    LocTextZhTWAttackActionData();
};

class LocTextZhTWAchievementData : public ChineseAchievementData {
  public:
    LocTextZhTWAchievementData();
};

class LocTextZhTWUIData : public ChineseUIData {
  public:
    LocTextZhTWUIData();
};

// Must stay a type of its own: Localizer::TableLanguage recognises the Traditional table by a
// dynamic_cast to it.
class LocTextZhTW : public LocTextChinese<LocTextZhTWData, LocTextZhTWAttackActionData,
                                          LocTextZhTWAchievementData, LocTextZhTWUIData> {
  public:
    LocTextZhTW() = default;
};

/*
 * Ties the Simplified Chinese entries to the shared Chinese table: four data classes supply them
 * through their constructors, and LocTextZhCN names those classes as the template's parts.
 */
#pragma once
// The Simplified Chinese table.

#include "game/text/loc_text_chinese.h"

class LocTextZhCNData : public ChineseTextData {
  public:
    LocTextZhCNData();
};

class LocTextZhCNAttackActionData : public ChineseAttackActionData {
  public:
    LocTextZhCNAttackActionData();
};

class LocTextZhCNAchievementData : public ChineseAchievementData {
  public:
    LocTextZhCNAchievementData();
};

class LocTextZhCNUIData : public ChineseUIData {
  public:
    LocTextZhCNUIData();
};

// The template takes its parts by position, so the order of these arguments matters.
class LocTextZhCN : public LocTextChinese<LocTextZhCNData, LocTextZhCNAttackActionData,
                                          LocTextZhCNAchievementData, LocTextZhCNUIData> {
  public:
    LocTextZhCN() = default;
};

#pragma once
// The literal pairs of each table, one function per table and group.

#include "game/text/text_map.h"

namespace loctext {

// Simplified Chinese.
TextEntries zhCNUitext();
TextEntries zhCNDungeonCtrl();
TextEntries zhCNItem();
TextEntries zhCNMaterial();
TextEntries zhCNTool();
TextEntries zhCNWeapon();
TextEntries zhCNBuild();
TextEntries zhCNEnemy();
TextEntries zhCNAttackAction();
TextEntries zhCNAchievement();
TextEntries zhCNUIData();

// Traditional Chinese.
TextEntries zhTWUitext();
TextEntries zhTWDungeonCtrl();
TextEntries zhTWItem();
TextEntries zhTWMaterial();
TextEntries zhTWTool();
TextEntries zhTWWeapon();
TextEntries zhTWBuild();
TextEntries zhTWEnemy();
TextEntries zhTWAttackAction();
TextEntries zhTWAchievement();
TextEntries zhTWUIData();

// Japanese (the templates' fallback texts).
TextEntries jpUitext();
TextEntries jpDungeonCtrl();
TextEntries jpItem();
TextEntries jpMaterial();
TextEntries jpTool();
TextEntries jpWeapon();
TextEntries jpBuild();
TextEntries jpEnemy();
TextEntries jpAttackAction();
TextEntries jpAchievement();
TextEntries jpUIData();

}  // namespace loctext

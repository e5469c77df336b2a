#pragma once
// What a tool calls when it is used in a dungeon. The dungeon run controller implements this
// beside its component base; the tools find it among the live components of the scene.

#include "engine/core/game_object.h"

class WeaponStats;
class HealToolStats;

// What the tools ask of the running dungeon; `indexNum` is the tool's row in the tool bag.
class ToolUseController {
  public:
    virtual ~ToolUseController() = default;

    // Starts the attack tool's routine against the current monster. The stats are the tool
    // template's own values, which outlive the temporary copy that received "UseTool".
    virtual void startAttackToolToMonster(const WeaponStats& toolStats, int indexNum,
                                          bool isMagicAttack) = 0;
    // The heal, repair and escape tools' effects, each run by the dungeon.
    virtual void ToolHeal(const HealToolStats& healStats, int indexNum) = 0;
    virtual void RepairTool(bool isWeaponRepair, bk::GameObject* effect, int indexNum) = 0;
    virtual void EscapeTool(int indexNum) = 0;

    // The controller of the running dungeon, or null when there is none.
    static ToolUseController* find();

  protected:
    ToolUseController() = default;
    ToolUseController(const ToolUseController&) = default;
    ToolUseController& operator=(const ToolUseController&) = default;
};

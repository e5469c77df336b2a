#pragma once
// What a tool calls when it is used in a dungeon. The dungeon's run controller holds one (its
// tool use part); the tools find it among the controllers whose component is live in a loaded
// scene, the first made first.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class WeaponStats;
class HealToolStats;

// Which worn piece a repair tool restores.
enum class RepairTarget { Weapon, Armour };

// What the tools ask of the running dungeon; `indexNum` is the tool's row in the tool bag.
class ToolUseController {
  public:
    // Leaves the list the tools search.
    virtual ~ToolUseController();

    // Starts the attack tool's routine against the current monster. The stats are the tool
    // template's own values, which outlive the temporary copy that received "UseTool".
    virtual void startAttackToolToMonster(const WeaponStats& toolStats, int indexNum,
                                          bool isMagicAttack) = 0;
    // The heal, repair and escape tools' effects, each run by the dungeon.
    virtual void ToolHeal(const HealToolStats& healStats, int indexNum) = 0;
    virtual void RepairTool(RepairTarget target, bk::GameObject* effect, int indexNum) = 0;
    virtual void EscapeTool(int indexNum) = 0;
    // The component this controller works for: it is found while that one is live.
    virtual const bk::Component& toolUser() const = 0;

    // The controller of the running dungeon, or null when there is none.
    static ToolUseController* find();

  protected:
    // Each one made, a copy too, joins the list the tools search, in the order made.
    ToolUseController();
    ToolUseController(const ToolUseController& other);
    ToolUseController& operator=(const ToolUseController&) = default;
};

#pragma once
// The run controller's tool use, a part the controller holds (as it holds the battle): the tool
// chosen in the confirmation, the use of it, and the four tool effects. The tools' "UseTool"
// handlers find it as their ToolUseController; its routines run as routines of the run
// controller's component, so they keep its timing and stop with it.
//
//   in battle         heal, repair and attack take the hero's turn (the monster phase follows);
//                     the escape ends the run
//   in the choice     only heal and repair, with no monster phase after them
//
// Each effect takes one tool off its row's stack; a use is one deal (the tool taken and what
// it changed reach the disk together).

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/dungeon/battle/battle_turn.h"
#include "game/inventory/tool_use_controller.h"

class DungeonCtrl;

// The tool use of one run controller.
class DungeonToolUse final : public ToolUseController {
  public:
    // The tool use of `ctrl`; its routines run as routines of ctrl.
    explicit DungeonToolUse(DungeonCtrl& ctrl) : ctrl_(&ctrl) {}
    // A copy keeps its controller until re-pointed: a cloned controller calls this from
    // remapRefs.
    void rebind(DungeonCtrl& ctrl) { ctrl_ = &ctrl; }

    // The tool of the last pressed row and its row position, kept until the next row.
    bk::Ref<bk::GameObject> WaitingItem;
    int WaitingItemIndex = 0;
    // The smoke of the escape tool.
    bk::Ref<bk::GameObject> _smokeEffectTemplate;  // "SmokeEffect"

    // Keeps the tool of a pressed row (the confirmation shows it).
    void choose(bk::GameObject* item, int index);
    // "Button_Yes" of the confirmation: the chosen tool's temporary copy receives "UseTool";
    // a tool no longer at its row uses nothing and the rows are rebuilt.
    void UseItem();

    // ToolUseController: the run controller's component.
    const bk::Component& toolUser() const override;
    // What the tools' "UseTool" handlers call, with the tool's row position; each starts the
    // routine below it.
    void startAttackToolToMonster(const WeaponStats& toolStats, int indexNum,
                                  bool isMagicAttack) override;
    // The attack tool: one taken from its row, its line, then the hero's action with it (always
    // a magic blow, whatever `IsMagicAttack` says).
    bk::Routine AttackToolToMonster(const WeaponStats* ToolStats, int IndexNum, bool IsMagicAttack);
    // The same, started.
    void ToolAttack(const WeaponStats& ToolStats, int IndexNum);
    // Starts HealHero with the tool's hit points, cures and effect.
    void ToolHeal(const HealToolStats& HealStats, int IndexNum) override;
    // The heal tool: the bottle taken and the hit points to full in one commit, the `cures`
    // (the statuses its vaccines cure), then (in battle) the monster phase.
    bk::Routine HealHero(int IndexNum, int HealPoint, BattleTurn::StatusSet cures,
                         bk::Ref<bk::GameObject> HealEffect);
    // Starts EquipmentRepair.
    void RepairTool(RepairTarget target, bk::GameObject* Effect, int IndexNum) override;
    // The repair tool: the tool taken and the worn weapon (or armour) restored in one commit,
    // then (in battle) the monster phase.
    bk::Routine EquipmentRepair(RepairTarget target, bk::Ref<bk::GameObject> Effect, int IndexNum);
    // Starts EscapeToolCol.
    void EscapeTool(int IndexNum) override;
    // The escape tool: the tool taken, the smoke, and home alive.
    bk::Routine EscapeToolCol(int IndexNum);

  private:
    DungeonCtrl* ctrl_;
    // A copy of `effect` on the stage at the hero's position (null without either).
    bk::GameObject* placeAtHero(const bk::GameObject* effect);
    // The "UseItem" effect in the hero's hand.
    void placeUseItemInHand();
    // A vaccine tool's cures and protections, with their lines.
    void applyVaccines(HeroBattleStats& h, const BattleTurn::StatusSet& vaccines);
    // The repair's one commit: the tool taken, the worn piece restored and shown.
    void repairWornPiece(RepairTarget target, int IndexNum);
};

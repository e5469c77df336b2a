#pragma once
// The dungeon's in-run panels: the tool window with its tool and material tabs, the use
// confirmation, and the equipment window with its weapon and armour tabs, together with the row
// templates the inventory fills them from. Paths: see game/dungeon/dungeon_ctrl.h.

#include "engine/core/game_object.h"

class DungeonCtrl;
class PlayerInventory;

namespace scenes {

// Builds "ToolWindow", "ToolConfirm" and "EquipWindow" under the interface canvas (hidden) and
// gives the inventory its containers and row templates.
void buildDungeonPanels(bk::GameObject& ui, DungeonCtrl* ctrl, PlayerInventory* inventory);

}  // namespace scenes

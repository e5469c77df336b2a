#pragma once
// The popup's two room tools as the hub holds them: the level-up dialog with its material panel,
// its completion window and the guard over the screen during the building work, and the move
// overlay with its frames; and the spawner of the building work's dust, sparkles and builders.
//
// Paths a script taps or reads:
//   EnterCanvas/EnterManager/EnterWindow/LevelUpButton, .../MoveButton   open the tools
//   DialogCanvas/LevelUpWindow/Panel/<Title|Materials/MaterialRow|Sum|ConfirmButton|CancelButton>
//   DialogCanvas/LevelUpGuard                                             while the work goes on
//   DialogCanvas/LevelUpCompleteWindow/Panel/<Message|OkButton>
//   MoveCanvas/MoveTouchArea/<OkButton|CancelButton>                     the move overlay

#include "game/inventory/bag_handler.h"
#include "game/scenes/mansion_building.h"

namespace scenes {

// Into `dialogs`, the canvas of the mansion's dialogs.
void buildRoomTools(const MansionBuilding& building, bk::GameObject& dialogs, BagHandler* bags);

}  // namespace scenes

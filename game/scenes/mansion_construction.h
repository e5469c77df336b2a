#pragma once

#include "engine/core/game_object.h"
// The mansion's build windows: the build list, the material window, the placement overlay with
// its decide and cancel controls, the guard over the menus while a build animates, and the
// completion window. Built into the hub after its building.
//
// Opening the build list: the message "openBuildList" to the object "BuildCanvas" (its
// BuildListOpener), e.g. a menu button's
//   `onClick.bindMessage(canvas->getComponent<BuildListOpener>(), "openBuildList")`.
//
// Paths a script taps or reads:
//   MenuCanvas/MenuBoard/Panel/MenuBuildButton       (the menu board's) opens the build list
//   BuildCanvas/BuildListWindow/Frame/List/Content/Row<n>    the rows, top first; "BuildText" the
//   name BuildCanvas/BuildListWindow/Frame/CloseButton BuildCanvas/MaterialWindow/Panel/Title the
//   chosen entry's name BuildCanvas/MaterialWindow/Panel/Materials/...   "NameText", "UseText",
//   "HaveText" per row BuildCanvas/MaterialWindow/Panel/Sum             the price (red when the
//   purse is short) BuildCanvas/MaterialWindow/Panel/PlaceButton     a room: on to placing it
//   BuildCanvas/MaterialWindow/Panel/StoreyButton    a storey: build it
//   BuildCanvas/MaterialWindow/Panel/BackButton      back to the list
//   BuildCanvas/BuildTouchArea                       the placement overlay (tap a floor under it)
//   BuildCanvas/PlacementControls/DecideButton, .../CancelButton
//   BuildCanvas/MenuGuard                            shown while a build animates
//   BuildCanvas/BuildComplete/Panel/Name, .../OkButton   the completion window

namespace scenes {

// Finds the building's builder ("MansionSystem") and the bags ("BagHandler") in the scene.
// `menuCanvas` holds the menu board whose build button opens the list.
void buildMansionConstruction(bk::GameObject* menuCanvas);

}  // namespace scenes

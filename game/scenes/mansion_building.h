#pragma once
// The mansion's building as the hub holds it: the builder with its room and storey templates,
// the room popup, the coin pop-ups, the rent sweep, the collect-all control and the shop windows
// the rooms open.
//
// Paths a script taps or reads (at the reference size; rooms are built at the first frame):
//   MansionCanvas/MansionStage/Building/MansionFloor<n>/<room>   the rooms of floor n, named
//       "Room<slot>" after their leftmost slot; a house's "CoinLabel" shows while rent is due
//   MansionCanvas/MansionStage/Building/entranceLv<l>, .../roofTopLv<l>
//   EnterCanvas/EnterManager/...                                 the popup (game/mansion/popup.h)
//   MenuCanvas/MenuBackStage/MoneyCollectButton                  collect every due rent
//   ShopCanvas/<Kind>ShopWindow/...                              the shops
//   (game/shops/shop_windows.h)

#include "engine/core/game_object.h"
#include "game/inventory/bag_handler.h"

namespace scenes {

// What the other mansion builders wire to.
struct MansionBuilding {
    bk::GameObject* system = nullptr;         // the builder, the rent sweep and the music switch
    bk::GameObject* menuCanvas = nullptr;     // "MenuCanvas"
    bk::GameObject* popupLayer = nullptr;     // the room popup
    bk::GameObject* levelUpButton = nullptr;  // the popup's level-up button
    bk::GameObject* moveButton = nullptr;     // the popup's move button
};

// Builds the building and its controls into the scene being built.
MansionBuilding buildMansionBuilding(BagHandler* bags);

}  // namespace scenes

#pragma once
// The shop windows as the scenes hold them: each window's objects, row templates, dialogs and
// wiring, built hidden under a canvas and opened at a shop level. The mansion's rooms and the
// shop test scene open them the same way.
//
// Paths inside a window (for the weapon shop; the other windows name their root likewise; a
// script adds the canvas in front, e.g. "ShopCanvas/WeaponShopWindow/Frame/OkButton"):
//   WeaponShopWindow/Frame/List/Content/Row0 ..   the product rows, top first
//   WeaponShopWindow/Frame/OkButton               opens the confirm dialog
//   WeaponShopWindow/Frame/CloseButton            closes the window
//   WeaponShopWindow/Frame/Tabs/Tab<Kind>         the kind tabs (Weapon, Armor, Tool, Material)
//   WeaponShopWindow/Dialog/Panel/...             the dialog (Counter/Units/Up, ConfirmButton)
//   WeaponShopWindow/Complete/Panel/OkButton      the after-purchase notice

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/item_list.h"

namespace shop_windows {

// The windows there are: the six room shops, the bag and the debugging free shop.
enum class Kind { Weapon, Armor, Tool, Composition, Pawn, Smith, Bag, Free };

// What the windows list and change: the content's items and recipes, and the hero's bags.
struct Sources {
    ItemList* items = nullptr;           // the master lists the shops sell from
    CompositionList* recipes = nullptr;  // the composition room's recipes
    std::array<BagList*, 4> bags{};      // weapon, armour, tool, material
    BagHandler* bagHandler = nullptr;    // the handler the deals change the bags through
};

// The root object's name: "WeaponShopWindow", "ArmorShopWindow", "ToolShopWindow",
// "CompositionShopWindow", "PawnShopWindow", "SmithShopWindow", "BagWindow", "FreeShopWindow".
std::string windowName(Kind kind);

// Builds the window, hidden, under `canvas`.
bk::GameObject* build(Kind kind, bk::GameObject& canvas, const Sources& sources);
// Sets the shop level, clears the last choice and shows the window (its rows are built then).
void open(bk::GameObject& window, int level);
// Hides the window.
void close(bk::GameObject& window);

}  // namespace shop_windows

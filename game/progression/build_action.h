#pragma once
// The build deal: what a confirmed build pays and records. Everything is checked first and
// nothing changes when a check fails; then the game changes in memory (coins, the catalogue
// entry marked built, the room record or the new storey with its entrance and floor count) and
// then it is saved (the material bag, the build store, the room store), so a save deal around
// `apply` takes the whole build to disk in one commit.
//
//   BuildAction action(parts);
//   if (action.check() != BuildAction::Refusal::None) return;  // nothing changed
//   bk::GameObject* piece = action.apply();

#include <string>

#include "engine/core/game_object.h"
#include "game/inventory/bag_handler.h"
#include "game/mansion/floor_creator.h"
#include "game/progression/build_temp_data.h"
#include "game/progression/placement.h"

// One confirmed build, checked and then applied.
class BuildAction {
  public:
    // What the deal works on; none of it is owned.
    struct Parts {
        // The catalogue entry chosen, and the bags that pay the materials.
        BuildTempData* selection = nullptr;
        BagHandler* bags = nullptr;
        MansionFloorCreator* floors = nullptr;  // a storey's builder
        BuildTouchArea* placement = nullptr;    // a room's preview
        bk::GameObject* backdrop = nullptr;     // gets "addBackground" after a new storey
    };

    // Why check() refuses a build; None when it may go ahead.
    enum class Refusal {
        None,
        NoSelection,       // no entry chosen, or its template is missing
        AlreadyBuilt,      // the catalogue entry is built already
        ShortOfCoins,      // the purse holds less than the price
        ShortOfMaterials,  // a material is missing from the bags or short
        NotPlaced,         // a room without a preview on a slot
        Overlapping,       // the preview shares a slot with another room
        NoFloorBuilder,    // a storey without the building's builder
    };
    // A short English reason for log lines.
    static std::string refusalText(Refusal r);

    // Borrows the parts for the length of the deal.
    explicit BuildAction(Parts parts) : parts_(parts) {}

    // Changes nothing.
    Refusal check() const;
    // Pays and records the build (call only after check() gave None): the materials leave the
    // bags, the coins the purse, the entry is marked built and saved, and the room's record
    // (floor, slot, level 1, kind, rent due one interval from now) is saved, or the new top
    // storey is made with its entrance, floor count and backdrop piece. Gives the new storey,
    // or the placed room.
    bk::GameObject* apply();

  private:
    bk::GameObject* applyStorey(const BuildData& entry);
    Parts parts_;
};

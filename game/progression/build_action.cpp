/*
 * Decides whether the chosen room or storey can be built, then pays for it and records it. check()
 * walks from the selection through price and materials to the placement and stops at the first
 * refusal; apply() relies on that answer and repeats none of the tests. The two paths part at
 * isFloor(): a room takes its piece from the placement preview and gets a room record, while a
 * storey is made by applyStorey.
 */
#include "game/progression/build_action.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/foundation/time_tool.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/build_list.h"
#include "game/progression/build_save_data.h"
#include "game/shops/shop_confirm.h"

std::string BuildAction::refusalText(Refusal r) {
    switch (r) {
        case Refusal::None:
            return "none";
        case Refusal::NoSelection:
            return "no entry chosen";
        case Refusal::AlreadyBuilt:
            return "the entry is built already";
        case Refusal::ShortOfCoins:
            return "short of coins";
        case Refusal::ShortOfMaterials:
            return "short of materials";
        case Refusal::NotPlaced:
            return "the room is not placed";
        case Refusal::Overlapping:
            return "the room overlaps another";
        case Refusal::NoFloorBuilder:
            return "no building to add the storey to";
    }
    return "unknown";
}

// The order matters: the first failing test names the reason, and the later tests dereference the
// entry found by the first.
BuildAction::Refusal BuildAction::check() const {
    const BuildTempData* temp = parts_.selection;
    const BuildData* entry = temp != nullptr ? temp->getBuildData() : nullptr;
    if (entry == nullptr || entry->RoomObject() == nullptr) {
        return Refusal::NoSelection;
    }
    const BuildSaveData::BuildData* record =
        BuildSaveData::Instance().searchBuildData(temp->Rank(), temp->Index());
    // A missing record counts as not built; apply() creates it.
    if (record != nullptr && record->Build()) {
        return Refusal::AlreadyBuilt;
    }
    // A purse equal to the price is enough: 500 coins buy an entry of 500, 499 do not.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0) < entry->Money()) {
        return Refusal::ShortOfCoins;
    }
    if (!buildMaterialsEnough(parts_.bags, entry->MaterialList())) {
        return Refusal::ShortOfMaterials;
    }
    // A storey has no slot to choose, so it leaves before the placement tests.
    if (entry->isFloor()) {
        return parts_.floors != nullptr ? Refusal::None : Refusal::NoFloorBuilder;
    }
    const BuildTouchArea* placement = parts_.placement;
    // Floor and number count from 0 in the selection, so 0 is a valid slot and a negative value
    // means none.
    if (placement == nullptr || !placement->hasRoomPrefab() || temp->Floor() < 0 ||
        temp->Number() < 0) {
        return Refusal::NotPlaced;
    }
    if (placement->Layered()) {
        return Refusal::Overlapping;
    }
    return Refusal::None;
}

// Dereferences the selection and its entry at once, then the placement or the floor builder, and
// the bags if there are materials, so the parts must be unchanged since check().
bk::GameObject* BuildAction::apply() {
    BuildTempData& temp = *parts_.selection;
    const BuildData& entry = *temp.getBuildData();

    // In memory first: the purse, the catalogue entry, the room or storey.
    shopAddCoin(-static_cast<int64_t>(entry.Money()));
    BuildSaveData& builds = BuildSaveData::Instance();
    BuildSaveData::BuildData* record = builds.searchBuildData(temp.Rank(), temp.Index());
    if (record == nullptr) {
        bk::Log::error("BuildSaveData: no record of rank " + std::to_string(temp.Rank()) +
                       " index " + std::to_string(temp.Index()) + "; it is made now");
        record = builds.createBuildData(temp.Rank(), temp.Index());
    }
    record->Build(true);

    bk::GameObject* piece = nullptr;
    const bool storey = entry.isFloor();
    if (storey) {
        piece = applyStorey(entry);
    } else {
        piece = parts_.placement->RoomPrefab();
        // The selection counts from 0 and the room store from 1: floor 0, number 2 is recorded as
        // floor 1, number 3, and the piece is named "Room3".
        const int number = temp.Number() + 1;
        const int due = floor_rules::nextDue(TimeTool::getNowUnixTime(), temp.TimeSpace());
        RoomSaveData::Instance().createRoomData(temp.Floor() + 1, number, 1, entry.DetailKind(),
                                                due);
        piece->setName("Room" + std::to_string(number));  // as the builder names it
    }

    // Then the saves: each bag removal writes the material bag, then the two stores.
    for (const auto& m : entry.MaterialList()) {
        parts_.bags->removeItem(m.Material(), ConstData::ITEM_KIND::MATERIAL, m.NeedNum(), -1);
    }
    builds.Save();
    // A storey adds no room record, so the room store has nothing new to write.
    if (!storey) {
        RoomSaveData::Instance().Save();
    }
    return piece;
}

// With 3 saved floors, n is 4: the builder is passed 5 and the name "MansionFloor4", while the
// entrance and the saved count both get 4.
bk::GameObject* BuildAction::applyStorey(const BuildData& entry) {
    MansionFloorCreator& floors = *parts_.floors;
    const int f = mansion_floors::savedFloorCount();
    const int n = f + 1;
    bk::Log::info("floorNum:" + std::to_string(n));
    bk::GameObject* storey =
        floors.createFloor(*entry.RoomObject(), f + 2, "MansionFloor" + std::to_string(n), true);
    storey->transform().setSiblingIndex(2);
    floors.changeEntrance(n);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, n);
    bk::GameObject* backdrop = parts_.backdrop;
    // Looks for a handler first so that a backdrop with no listener is logged. The storey stands
    // either way, since a missing backdrop does not undo the build.
    const bool heard =
        backdrop != nullptr &&
        std::any_of(backdrop->components().begin(), backdrop->components().end(),
                    [](const auto& c) { return c && c->hasMessageHandler("addBackground"); });
    if (heard) {
        backdrop->sendMessage("addBackground");
    } else {
        bk::Log::error("BuildAction: no backdrop to grow with the new storey");
    }
    return storey;
}

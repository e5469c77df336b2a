/*
 * Goes through the catalogue rank by rank and stores in each entry the floor creator's storey
 * object or the shop template its room creator selects.
 */
#include "game/progression/build_templates.h"

#include "engine/core/log.h"
#include "game/mansion/floor_creator.h"

int wireBuildTemplates(BuildDataListScript& catalogue, MansionFloorCreator& floors) {
    int wired = 0;
    MansionRoomCreator* rooms = floors._roomCreator.get();
    for (auto& rank : catalogue._buildDataList) {
        for (auto& entry : rank._buildList) {
            bk::GameObject* t = nullptr;
            if (entry->isFloor()) {
                t = floors._floorObj.get();
            } else if (rooms != nullptr) {
                t = rooms->selectShop(entry->_detailKind, 1);
            }
            // Assigned even when null, so a repeated run clears a template that is no longer
            // found.
            entry->_roomObject = t;
            if (t == nullptr) {
                bk::Log::error("BuildData " + entry->_name + ": no template " +
                               entry->_roomObjectName + " to build");
                continue;
            }
            ++wired;
        }
    }
    return wired;
}

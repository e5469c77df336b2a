/*
 * Holds the standing rooms' records in one list, looks them up, and brings a loaded list into line
 * with the building. readJson judges a record by itself, while repairAtLoad judges it against the
 * room catalogue and the records before it. Lookups hand out pointers into the list's own storage,
 * so they must not be kept across an append or a repair.
 */
#include "game/mansion/room_save_data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/foundation/mansion_floors.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/room_catalogue.h"

void RoomSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_floor", _floor);
    bk::writeField(j, "_number", _number);
    bk::writeField(j, "_level", _level);
    bk::writeField(j, "_kind", _kind);
    bk::writeField(j, "_updateTime", _updateTime);
}

bool RoomSaveDataRecord::readJson(const bk::Json& j) {
    // Floor and slot are the record's key: one out of range names no room and is refused. The
    // level and the due second saturate; a kind or level the building does not know is the
    // builder's to skip.
    RoomSaveDataRecord r;
    // The fields go into a local first, so a failure at any of them leaves this record as it was.
    if (!bk::readRequiredExact(j, "_floor", r._floor) ||
        !bk::readRequiredExact(j, "_number", r._number) ||
        !bk::readRequired(j, "_level", r._level) || !bk::readRequired(j, "_kind", r._kind) ||
        !bk::readRequired(j, "_updateTime", r._updateTime)) {
        return false;
    }
    *this = r;
    return true;
}

RoomSaveData::RoomData* RoomSaveData::createRoomData(int floor, int number, int level,
                                                     ConstData::ROOM_KIND kind, int time) {
    // Growing the list may move every record, so pointers fetched earlier must be fetched again. A
    // floor and slot already in use are not refused here.
    _roomList.emplace_back(floor, number, level, kind, time);
    return &_roomList.back();
}

std::vector<RoomSaveData::RoomData*> RoomSaveData::getRoomDatas(int floor) {
    std::vector<RoomData*> out;
    for (auto& r : _roomList) {
        if (r._floor == floor) {
            out.push_back(&r);
        }
    }
    return out;
}

RoomSaveData::RoomData* RoomSaveData::searchRoomData(int floor, int number) {
    for (auto& r : _roomList) {
        // Matches the leftmost slot alone: a room two slots wide at slot 3 is not found under slot
        // 4.
        if (r._floor == floor && r._number == number) {
            return &r;
        }
    }
    return nullptr;
}

void RoomSaveData::reloadJson() {
    SaveDataStore::reloadJson();
    bk::Log::info("RoomSave JSONTEXT:" + getJSONText() + " 数:" + std::to_string(getRoomCount()));
}

void RoomSaveData::repairAtLoad(SaveRepairLog& log) {
    const RoomCatalogue& catalogue = RoomCatalogue::Instance();
    // With an empty catalogue each kind would count as unknown and one slot wide, and overlaps
    // would be missed.
    if (catalogue.kinds().empty()) {
        bk::Log::error("RoomSaveData: the room content is not loaded; the records are not checked");
        return;
    }
    const int floors = mansion_floors::savedFloorCount();
    constexpr int kSlots = ConstData::NUM_FLOOR_ROOM;
    // taken[(floor - 1) * 6 + slot - 1]: a record already covers that slot.
    std::vector<bool> taken(static_cast<size_t>(floors * kSlots), false);
    std::vector<RoomData> kept;
    kept.reserve(std::min(_roomList.size(), taken.size()));
    for (RoomData r : _roomList) {
        const int kindNumber = static_cast<int>(r._kind);
        const std::string where = "the room of kind " + std::to_string(kindNumber) + " on floor " +
                                  std::to_string(r._floor) + ", slot " + std::to_string(r._number);
        const RoomKindInfo* info =
            floor_rules::isRoomKind(kindNumber) ? catalogue.kind(r._kind) : nullptr;
        // A kind the content does not hold stays in the file for the builder to skip; it keeps
        // its one slot all the same, so that it is checked and counted like any record.
        const int width = info != nullptr ? std::clamp(info->_width, 1, kSlots) : 1;
        // Must come before the grid index, which floor 0 would make negative. A room of width 2
        // fits up to slot 6 - 2 + 1 = 5.
        if (r._floor < 1 || r._floor > floors || r._number < 1 || r._number > kSlots - width + 1) {
            log.repaired(where + ": outside the building of " + std::to_string(floors) +
                         " floor(s) of 6 slots; dropped");
            continue;
        }
        // Floor 2, slot 3 gives 1 * 6 + 2 = 8; with width 2 the room covers cells 8 and 9.
        const auto first = static_cast<size_t>((r._floor - 1) * kSlots + (r._number - 1));
        bool free = true;
        for (size_t i = first; i < first + static_cast<size_t>(width); ++i) {
            free = free && !taken[i];
        }
        if (!free) {
            log.repaired(where + ": its slots hold an earlier record's room; dropped");
            continue;
        }
        // The inner max keeps the upper bound at 1 or more, since std::clamp needs low <= high. An
        // unknown kind keeps its level, so the branch below runs only with info set.
        const int level =
            info != nullptr ? std::clamp(r._level, 1, std::max(1, info->maxLevel())) : r._level;
        if (level != r._level) {
            log.repaired(where + ": level " + std::to_string(r._level) + " is outside 1.." +
                         std::to_string(info->maxLevel()) + "; set to " + std::to_string(level));
            r._level = level;
        }
        // Marked only once the record is sure to stay, so a dropped one never blocks a later room.
        for (size_t i = first; i < first + static_cast<size_t>(width); ++i) {
            taken[i] = true;
        }
        kept.push_back(r);
    }
    _roomList = std::move(kept);
}

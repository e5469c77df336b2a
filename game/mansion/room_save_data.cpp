#include "game/mansion/room_save_data.h"

#include "engine/core/log.h"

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

#include "game/mansion/room_save_data.h"

#include "engine/core/log.h"

void RoomSaveDataRecord::writeJson(bk::Json& j) const {
    if (!complete_) {
        j = asRead_;
        return;
    }
    bk::writeField(j, "_floor", _floor);
    bk::writeField(j, "_number", _number);
    bk::writeField(j, "_level", _level);
    bk::writeField(j, "_kind", _kind);
    bk::writeField(j, "_updateTime", _updateTime);
}

void RoomSaveDataRecord::readJson(const bk::Json& j) {
    auto isInt = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_number_integer();
    };
    complete_ = isInt("_floor") && isInt("_number") && isInt("_level") && isInt("_kind");
    bk::readField(j, "_floor", _floor);
    bk::readField(j, "_number", _number);
    bk::readField(j, "_level", _level);
    bk::readField(j, "_kind", _kind);
    bk::readField(j, "_updateTime", _updateTime);
    if (!complete_) {
        asRead_ = j;
    }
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

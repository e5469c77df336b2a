#pragma once
// The rooms that stand in the mansion: where each is (floor, leftmost slot), what it is, its
// level and, for houses, the game-clock second its rent is next due. The building is rebuilt
// from this store at every load of the mansion.
//
// File: "RoomSaveData.json", e.g.
//   {"_roomList":[{"_floor":1,"_number":1,"_level":2,"_kind":1,"_updateTime":0}]}
//
// Invariants kept by the store's users (not checked here): rooms of one floor share no slot,
// slots stay within 1..6, records are unique by (_floor, _number). The store hands out its own
// records; callers change them in place and then call Save() once.
//
// A record with a field missing or of the wrong type is dropped at load with a log line, never
// built as a guessed room (floor 0, a normal house); a floor or slot out of the int range is
// refused too.
//
// Then the load makes the records agree with the building, one rule for all, each repair with a
// log line, and saves the store back so the file holds what the mansion shows:
//  - a record outside the building is dropped: a floor outside 1..the floor count, or a room
//    that does not fit slots 1..6 from its leftmost slot with its width;
//  - the first record of a slot wins: a later record covering a slot an earlier one covers
//    (a duplicate, an overlap) is dropped; so no more records load than the building has slots;
//  - a level outside 1..the kind's top level is brought to the nearest of the two.
// A record of a kind the room content does not hold is kept as it is, on its one slot, and the
// builder skips it with a log line.
// The check is linear in the records (an occupancy grid of the building, not a search per
// record). Without the room content nothing is checked or saved.

#include <vector>

#include "game/foundation/base_save_data.h"
#include "game/foundation/const_data.h"

// One standing room, as the file stores it; reached as RoomSaveData::RoomData.
struct RoomSaveDataRecord {
    // The stored fields: the floor (1-based), the leftmost slot (1..6), the level, the kind, and
    // for houses the game-clock second the next rent is due.
    int _floor = 0;
    int _number = 0;
    int _level = 0;
    ConstData::ROOM_KIND _kind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    int _updateTime = 0;

    RoomSaveDataRecord() = default;
    // A record of those values as given; nothing is checked.
    RoomSaveDataRecord(int floor, int number, int level, ConstData::ROOM_KIND kind, int time)
        : _floor(floor), _number(number), _level(level), _kind(kind), _updateTime(time) {}

    // Plain read and write of the fields; the setters check nothing and do not save.
    int Floor() const { return _floor; }
    void Floor(int v) { _floor = v; }
    int Number() const { return _number; }
    void Number(int v) { _number = v; }
    int Level() const { return _level; }
    void Level(int v) { _level = v; }
    ConstData::ROOM_KIND Kind() const { return _kind; }
    void Kind(ConstData::ROOM_KIND v) { _kind = v; }
    int UpdateTime() const { return _updateTime; }
    void UpdateTime(int v) { _updateTime = v; }

    // Writes the fields under their own names, in declaration order.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or of the wrong type (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The room store, reached through RoomSaveData::Instance(); loads, repairs and saves as above.
class RoomSaveData : public SaveDataStore<RoomSaveData, RoomSaveDataRecord> {
  public:
    // The record's name inside the store.
    using RoomData = RoomSaveDataRecord;

    // The file's name (without ".json") and the key of its list.
    static constexpr const char* FILE_NAME = "RoomSaveData";
    static constexpr const char* LIST_KEY = "_roomList";

    // The rooms in file order; records() is the same list, for the store base.
    std::vector<RoomData> _roomList;
    std::vector<RoomData>& records() { return _roomList; }

    // Appends a record and gives it; the caller saves.
    RoomData* createRoomData(int floor, int number, int level, ConstData::ROOM_KIND kind, int time);
    // The records of that floor, in store order (the store's own records).
    std::vector<RoomData*> getRoomDatas(int floor);
    // The first record at that floor and slot, or null.
    RoomData* searchRoomData(int floor, int number);
    // How many records the store holds.
    int getRoomCount() const { return static_cast<int>(_roomList.size()); }

    // Reloads from the cached text and logs the text and the count.
    void reloadJson() override;
    // The load's repairs above (called by the store base as the file is read).
    void repairAtLoad(SaveRepairLog& log);
};

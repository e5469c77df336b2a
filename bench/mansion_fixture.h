#pragma once
// Saves written before a benchmark starts the game: the mansion as a player far into the game
// has it.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"

namespace bench {

// The mansion as a player far into the game sees it: ten storeys with every slot built (houses
// and shops of every kind and level), a house's coin label showing.
inline constexpr int kFloors = 10;

// Each storey filled to its six slots: (slot, width, kind), kinds as stored.
struct Slot {
    int number, width, kind;
};
inline const std::vector<std::vector<Slot>> kPatterns = {
    {{1, 3, 8}, {4, 2, 7}, {6, 1, 0}},
    {{1, 2, 1}, {3, 2, 2}, {5, 1, 3}, {6, 1, 5}},
    {{1, 2, 4}, {3, 1, 6}, {4, 1, 0}, {5, 2, 7}},
    {{1, 1, 0}, {2, 1, 3}, {3, 1, 5}, {4, 1, 6}, {5, 1, 0}, {6, 1, 0}},
};

inline void writeFullBuilding(int64_t now) {
    std::string rooms = R"({"_roomList":[)";
    bool first = true;
    for (int f = 1; f <= kFloors; ++f) {
        for (const Slot& s : kPatterns[static_cast<size_t>(f - 1) % kPatterns.size()]) {
            const bool house = s.kind == 0 || s.kind == 7 || s.kind == 8;
            const int level = 1 + (f + s.number) % (house ? 3 : 5);
            rooms += std::string(first ? "" : ",") + R"({"_floor":)" + std::to_string(f) +
                     R"(,"_number":)" + std::to_string(s.number) + R"(,"_level":)" +
                     std::to_string(level) + R"(,"_kind":)" + std::to_string(s.kind) +
                     R"(,"_updateTime":)" + std::to_string(f == 1 ? now : now + 3600) + "}";
            first = false;
        }
    }
    rooms += "]}";
    std::ofstream(bk::Files::dataDir() + "/RoomSaveData.json") << rooms;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 30);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 12345);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 175);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 0);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);  // the hub, not the title
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, kFloors);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, static_cast<int32_t>(now + 100'000));
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(now));
}

}  // namespace bench

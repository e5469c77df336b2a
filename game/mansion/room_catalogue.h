#pragma once
// The room templates' design-time values, loaded once for the process from content/rooms.json:
// per room kind its name, width and levels; per level the rent and rent interval (houses) and
// what raising the room to the next level costs (materials and coins; none at the top level).
//
// A kind's levels run 1, 2, ... without gaps; its template of level n is levels[n - 1].

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/const_data.h"

// What raising a room to its next level costs.
struct RoomLevelUpCost {
    // One material and how many of it.
    struct MaterialData {
        std::string _material;  // a material tag
        int _needNum = 0;
    };
    // The materials, in content order, and the coins.
    std::vector<MaterialData> _materialList;
    int _money = 0;
};

// One level of a room kind.
struct RoomLevelInfo {
    // 1-based, equal to its place in the kind's list.
    int _level = 0;
    int _rent = 0;             // houses: coins per collection
    int _updateTimeSpace = 0;  // houses: seconds from a collection to the next due second
    // The cost of the next level; none at the top level.
    std::optional<RoomLevelUpCost> _levelUp;
};

// One room kind and its levels.
struct RoomKindInfo {
    // Each kind appears once in the content.
    ConstData::ROOM_KIND _kind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    // The name's text key.
    std::string _languageNameTag;
    std::string _houseName;  // the name shown when the text table lacks the tag
    // Slots taken, 1 to 3; the levels in order.
    int _width = 1;
    std::vector<RoomLevelInfo> _levels;

    // The top level.
    int maxLevel() const { return static_cast<int>(_levels.size()); }
    // The level's values, or null outside 1..maxLevel().
    const RoomLevelInfo* level(int level) const;
};

// The rooms' design values, read once and shared.
class RoomCatalogue {
  public:
    // The process-wide catalogue, loaded from contentDir() at first use (problems are logged).
    static const RoomCatalogue& Instance();
    // Forgets the loaded catalogue, so the next Instance() reads the content again.
    static void resetInstance();

    // Reads `dir`/rooms.json; every inconsistency goes to `problems`. True when there was none.
    bool load(const std::string& dir, std::vector<std::string>& problems);

    // The kind's values, or null for a kind the content does not hold.
    const RoomKindInfo* kind(ConstData::ROOM_KIND kind) const;
    // Every kind the content holds.
    const std::vector<RoomKindInfo>& kinds() const { return _kinds; }

  private:
    std::vector<RoomKindInfo> _kinds;
};

// Loads content/rooms.json from `dir` and lists what is wrong: unknown or mistyped fields, a
// kind missing or given twice, widths outside 1..3, levels out of order or with gaps, houses
// without rent or interval, a level-up cost on the top level or missing below it, and costs
// naming anything but a known material. Empty when the rooms are sound.
std::vector<std::string> checkRoomContent(const std::string& dir);

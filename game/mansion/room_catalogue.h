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

struct RoomLevelUpCost {
    struct MaterialData {
        std::string _material;  // a material tag
        int _needNum = 0;
    };
    std::vector<MaterialData> _materialList;
    int _money = 0;
};

struct RoomLevelInfo {
    int _level = 0;
    int _rent = 0;             // houses: coins per collection
    int _updateTimeSpace = 0;  // houses: seconds from a collection to the next due second
    std::optional<RoomLevelUpCost> _levelUp;
};

struct RoomKindInfo {
    ConstData::ROOM_KIND _kind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    std::string _languageNameTag;
    std::string _houseName;  // the name shown when the text table lacks the tag
    int _width = 1;
    std::vector<RoomLevelInfo> _levels;

    int maxLevel() const { return static_cast<int>(_levels.size()); }
    // The level's values, or null outside 1..maxLevel().
    const RoomLevelInfo* level(int level) const;
};

class RoomCatalogue {
  public:
    // The process-wide catalogue, loaded from contentDir() at first use (problems are logged).
    static const RoomCatalogue& Instance();
    static void resetInstance();

    // Reads `dir`/rooms.json; every inconsistency goes to `problems`. True when there was none.
    bool load(const std::string& dir, std::vector<std::string>& problems);

    // The kind's values, or null for a kind the content does not hold.
    const RoomKindInfo* kind(ConstData::ROOM_KIND kind) const;
    const std::vector<RoomKindInfo>& kinds() const { return _kinds; }

  private:
    std::vector<RoomKindInfo> _kinds;
};

// Loads content/rooms.json from `dir` and lists what is wrong: unknown or mistyped fields, a
// kind missing or given twice, widths outside 1..3, levels out of order or with gaps, houses
// without rent or interval, a level-up cost on the top level or missing below it, and costs
// naming anything but a known material. Empty when the rooms are sound.
std::vector<std::string> checkRoomContent(const std::string& dir);

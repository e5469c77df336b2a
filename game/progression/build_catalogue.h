#pragma once
// The build catalogue: everything the player can build in the mansion, by rank entry. An entry
// is offered once the player's rank reaches its rank entry's rank and can be built once; its
// progress record in BuildSaveData is keyed by (rank entry's rank, position in its list).
//
// Rank entries stand in rank order, one for every rank from 1 without gaps (the rank-up badge
// and the rank-change panel read position p as rank p + 1), and are only ever appended.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"

class BuildSaveData;

// One buildable room or storey. (The stored progress record is BuildSaveData::BuildData.)
class BuildData {
  public:
    // One material of the price and how many of it.
    class BuildMaterialData {
      public:
        bk::Ref<bk::GameObject> _material;  // a material's item template
        // How many of it, and read access.
        int _needNum = 0;

        // Read access.
        bk::GameObject* Material() const { return _material.get(); }
        int NeedNum() const { return _needNum; }
    };

    std::string _name;  // the asset's own name, for log lines
    std::string _info;  // fallback display name
    // The display name's text key (tag + "_info"); the price in materials and coins.
    std::string _languageNameTag;
    std::vector<BuildMaterialData> _materialList;
    int _money = 0;
    // The template that is built: the level-1 room of the kind ("Room_<kind>_1") or, for a
    // storey, "MansionFloor". The content names it; the mansion scene wires the object.
    std::string _roomObjectName;
    bk::Ref<bk::GameObject> _roomObject;
    ConstData::ROOM_KIND _detailKind = ConstData::ROOM_KIND::NORMAL_HOUSE;

    // Read access.
    const std::vector<BuildMaterialData>& MaterialList() const { return _materialList; }
    int Money() const { return _money; }
    bk::GameObject* RoomObject() const { return _roomObject.get(); }
    ConstData::ROOM_KIND DetailKind() const { return _detailKind; }
    const std::string& LanguageNameTag() const { return _languageNameTag; }
    // The display text: key tag + "_info", falling back to `_info`. Without a tag it first logs
    // "error <asset name> has no languageNameTag".
    std::string Info() const;
    bool isFloor() const { return _detailKind == ConstData::ROOM_KIND::FLOOR; }
};

// The template name an entry of that kind builds.
std::string buildRoomObjectName(ConstData::ROOM_KIND kind);

// The whole catalogue, rank entry by rank entry; the game's comes with the progression content.
class BuildDataListScript {
  public:
    // The entries a rank opens.
    class BuildRankData {
      public:
        // The rank, and its entries in list order (the position is the record's key).
        int _rank = 0;
        std::vector<std::shared_ptr<BuildData>> _buildList;

        // Read access.
        int Rank() const { return _rank; }
        const std::vector<std::shared_ptr<BuildData>>& BuildList() const { return _buildList; }
    };

    // In rank order, appended only.
    std::vector<BuildRankData> _buildDataList;

    // The rank entries whose rank is at most `rank`, in catalogue order (the entries
    // themselves). A negative rank logs "建築データランクのIndex範囲外!" and gives nothing.
    std::vector<const BuildRankData*> getBuildDataList(int rank) const;
};

// One row the catalogue window shows: an entry not built yet, with the key of its record.
struct BuildOffer {
    int _rank = 0;   // the rank entry's rank
    int _index = 0;  // position in that rank entry's list
    // The entry, shared with the catalogue.
    std::shared_ptr<BuildData> _buildData;
};

// What the catalogue window lists for a player of `playerRank`: every entry of the rank
// entries up to that rank, in catalogue order, without those already built. A missing progress
// record is created unbuilt on the way, in memory only (it reaches the file with the next save).
std::vector<BuildOffer> offerBuildData(const BuildDataListScript& catalogue, int playerRank,
                                       BuildSaveData& store);

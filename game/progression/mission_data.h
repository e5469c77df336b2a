#pragma once
// The missions of each rank. A mission is one of three kinds: build a kind of room (or a
// storey), collect a material (or coins), level a kind of room up to a target level. It is
// identified by (rank, position in that rank's list); the lists are only ever appended.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"

// What every mission has: its kind, its text and its goal count.
class BaseMissionData {
  public:
    // The three kinds; NONE is no mission kind at all.
    enum class MISSION_KIND { NONE = 0, BUILD = 1, COLLECT = 2, LEVELUP = 3 };

    virtual ~BaseMissionData();

    std::string _name;  // the asset's own name, for log lines
    // The text's key (tag + "_info").
    std::string _languageNameTag;
    std::string _info;  // fallback text
    // Fixed by the kind's class.
    MISSION_KIND _missionKind = MISSION_KIND::NONE;
    int _maxNum = 0;  // goal count

    // Read access.
    const std::string& LanguageNameTag() const { return _languageNameTag; }
    // The mission text: key tag + "_info", falling back to `_info`. Without a tag it first logs
    // "error <asset name> has no languageNameTag".
    std::string Info() const;
    MISSION_KIND MissionKind() const { return _missionKind; }
    int MaxNum() const { return _maxNum; }

  protected:
    explicit BaseMissionData(MISSION_KIND kind) : _missionKind(kind) {}
};

// Build a room of this kind (FLOOR: a storey).
class BuildMissionData : public BaseMissionData {
  public:
    BuildMissionData() : BaseMissionData(MISSION_KIND::BUILD) {}
    // The kind to build, and read access.
    ConstData::ROOM_KIND _detailKind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    ConstData::ROOM_KIND DetailKind() const { return _detailKind; }
};

// Collect this many of a material, or coins.
class CollectMissionData : public BaseMissionData {
  public:
    CollectMissionData() : BaseMissionData(MISSION_KIND::COLLECT) {}
    // The material's item template; none means coins.
    bk::Ref<bk::GameObject> _material;
    bk::GameObject* Material() const { return _material.get(); }
};

// Raise a room of this kind to the target level.
class LevelUpMissionData : public BaseMissionData {
  public:
    LevelUpMissionData() : BaseMissionData(MISSION_KIND::LEVELUP) {}
    // The level to reach and the kind, and read access.
    int _targetLevel = 0;
    ConstData::ROOM_KIND _detailKind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    int TargetLevel() const { return _targetLevel; }
    ConstData::ROOM_KIND DetailKind() const { return _detailKind; }
};

// Every rank's missions; the game's list comes with the progression content.
class MissionRankList {
  public:
    // The missions of one rank.
    class MissionListData {
      public:
        // The rank, and its missions in list order (the position is the record's key).
        int _rank = 0;
        std::vector<std::shared_ptr<BaseMissionData>> _missionList;

        // Read access.
        int Rank() const { return _rank; }
        const std::vector<std::shared_ptr<BaseMissionData>>& MissionList() const {
            return _missionList;
        }
    };

    // In rank order, appended only.
    std::vector<MissionListData> _missionRankList;

    // The first entry of that rank; none: "ミッションランクが同じものがない!" and null.
    const MissionListData* getMission(int rank) const;
    // How many ranks have missions.
    int getMissionCount() const { return static_cast<int>(_missionRankList.size()); }
};

#pragma once
// What ties a mission row of the mission window to its saved record, the current rows as the
// evaluator, the all-clear check and the observer see them, and the observer that completes
// level-up missions of shops that already stand at the target level.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/ui_components.h"
#include "game/progression/mission_data.h"
#include "game/progression/mission_rules.h"
#include "game/progression/mission_save_data.h"

// On each mission row. The row keeps its record's key and finds the record in the store when
// asked: records are created while later rows are built, and a pointer into the store would
// not survive that.
class MissionRealData : public bk::ComponentT<MissionRealData> {
  public:
    int _rank = 0;  // 0: no record attached yet
    // The record's position in its rank's list.
    int _index = -1;

    // The row's record, or null when none is attached or the store no longer holds it.
    MissionSaveData::MissionData* MissionData() const;
    void MissionData(const MissionSaveData::MissionData& record);
    bool hasMissionData() const { return _rank > 0; }
};

// The mission rows of the current rank, in mission order.
class MissionTempData : public bk::ComponentT<MissionTempData, BaseTempData> {
  public:
    // The row objects, each with a MissionRealData.
    std::vector<bk::Ref<bk::GameObject>> _tempDataList;

    // Read access.
    const std::vector<bk::Ref<bk::GameObject>>& TempDataList() const { return _tempDataList; }
    // Destroys every row object, then empties the list.
    void clearMissionTemp();
    void createMissionTemp(bk::GameObject* row) { _tempDataList.emplace_back(row); }
    void remapRefs(const bk::RefRemap& remap) override { remap(_tempDataList); }
};

// The mission evaluator as the observer reaches it; the mission window's evaluator derives
// from it. True when a mission goal was reached or a pending stamp was shown.
class MissionEvaluator : public bk::Component {
  public:
    // A room of that kind reached `level`: true when it reached a mission goal or showed a pending
    // stamp.
    virtual bool updateLevelUpClear(int kind, int level) = 0;
    // A confirmed build of that room kind (FLOOR for a storey); true when it reached a mission
    // goal or showed a pending stamp. An evaluator that follows no build missions says false.
    virtual bool updateBuildClear(int /*kind*/) { return false; }

  protected:
    MissionEvaluator() = default;
    MissionEvaluator(const MissionEvaluator&) = default;
};

// The rooms of one storey as the room store holds them; records the building cannot read
// (a field missing or mistyped) are left out, as the building leaves them out.
std::vector<mission_rules::MissionRoom> roomsInRoomStore(int floor);

// Each frame, for every open level-up mission of the current rows: when a shop of the
// mission's kind already stands at the target level or higher, the evaluator is told (its
// object made active first) and, when that completes something, the mission window is shown.
class BuildLevelUpMissionObserver : public bk::ComponentT<BuildLevelUpMissionObserver> {
  public:
    // A component whose object also carries the MissionTempData holding the rows.
    bk::Ref<BaseTempData> _tempData;
    const MissionRankList* _rankList = nullptr;  // the process-wide mission list
    bk::Ref<MissionEvaluator> _missionClear;
    bk::Ref<bk::GameObject> _missionWindow;
    // The rooms standing on each storey: the room store's, unless a test puts others here.
    mission_rules::RoomsOnFloor _roomsOnFloor;

    BuildLevelUpMissionObserver();
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // The standing level that completes a level-up mission of (roomKind, level) now, or -1.
    // Reads the storey count from the floor-count preference.
    int isClearLevelMission(int roomKind, int level) const;
};

#pragma once
// The mission window and the mission evaluator.
//
// The window shows one row per mission of the player's rank: its text, its progress
// ("<num>/<goal>") and, once cleared, a stamp. The evaluator is told of builds, room level-ups
// and rent collection; it advances the first open mission that the event counts for, marks a
// mission whose goal is reached as pending and shows its stamp. The stamp's animation clears
// the mission for good (and the store is saved then), with the "hanko" sound at its end. When
// every row of the rank is cleared and neither the evaluator, the mission window nor the
// rank-up window is showing, the rank-up window opens.
//
// Where the objects sit is the scene's choice (game/scenes/progression_windows.cpp):
//   MissionCreator   on its own object: enabling it rebuilds the rows of the current rank; its
//                    show/hide list then hides the builder's object again.
//   MissionClear     on its own object, made active by whoever tells it of an event; its
//                    show/hide list hides it again after each scan.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/level_up.h"
#include "game/progression/mission_data.h"
#include "game/progression/mission_rows.h"
#include "game/progression/mission_rules.h"

// How far apart the rows stand.
inline constexpr float MISSION_ROW_SPACE = -120.0f;

// Children of the mission row template.
namespace mission_row {
// The mission's text, its progress and its stamp.
inline constexpr const char* TEXT = "MissionText";
inline constexpr const char* NUM_TEXT = "MissionNumText";
inline constexpr const char* CLEAR_IMAGE = "ClearImage";
}  // namespace mission_row

// The evaluator is also what a confirmed room level-up tells (ILevelUpMissions): without it a
// house's level-up would count for nothing, since houses have no standing level to observe.
class MissionClear : public bk::ComponentT<MissionClear, MissionEvaluator>,
                     public ILevelUpMissions {
  public:
    MissionClear();

    // Set by the scene builder: the process-wide list, the mission window, the rows, the badge over
    // the menu's mission button, and the switch that hides this object after a scan (found on awake
    // when not set).
    const MissionRankList* _rankList = nullptr;
    bk::Ref<bk::GameObject> _missionWindow;
    bk::Ref<BaseTempData> _tempData;  // the MissionTempData holding the rows
    bk::Ref<bk::GameObject> _missionAttentionLabel;
    bk::Ref<VisibleGameObject> _visible;
    // The per-kind rules on the same object, taken when created.
    bk::Ref<BuildMissionClear> _buildMissionClear;
    bk::Ref<CollectMissionClear> _collectMissionClear;
    bk::Ref<LevelUpMissionClear> _levelUpMissionClear;

    // One confirmed build of a room (or storey) of `kind`: true when a goal was reached or a
    // pending stamp shown. The store is saved.
    bool updateBuildClear(int kind) override;
    // A room of `kind` now stands at `level`.
    bool updateLevelUpClear(int kind, int level) override;
    // A confirmed level-up: counted as above. The answer goes to the completion window's OK,
    // which opens the mission window after the 5 s of work and the completion.
    bool updateLevelUpClear(ConstData::ROOM_KIND kind, int level) override;
    // Rent was collected: the collect missions are counted again in the next frame (message
    // "updateCoinClear"; the caller makes this object active first).
    void updateCoinClear();
    bk::Routine searchMissionClear(int kind);
    // One scan over the rows (see the evaluator's rules in the .cpp).
    bool searchMissionsClear(int detailKind, int newLevel);
    // Shows the row's stamp; a pending one animates once its window shows.
    void missionClear(bk::GameObject* row);

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    MissionTempData* rows() const;
    const BaseMissionData* missionOf(const MissionSaveData::MissionData& record) const;
    void afterScan();
    // One build or level-up mission met by the event: nothing when the event does not count for
    // it (the scan goes on), else whether it reached its goal (the scan ends either way).
    std::optional<bool> countEventMission(bk::GameObject& row, MissionSaveData::MissionData& record,
                                          const BaseMissionData& mission, size_t index,
                                          int detailKind, int newLevel);
    // One collect mission counted afresh from the bags; a reached goal turns pending.
    void countCollectMission(bk::GameObject& row, MissionSaveData::MissionData& record,
                             const BaseMissionData& mission);
};

// Makes the mission window's rows.
class MissionCreator : public bk::ComponentT<MissionCreator> {
  public:
    // Set by the scene builder: the list, the row template and its container, the rows' holder, the
    // message shown when the rank has no missions, the stamps' holder while they animate, the
    // evaluator and the switch that hides this object again; then the rank the rows were made for.
    const MissionRankList* _rankList = nullptr;
    bk::Ref<bk::GameObject> _missionPrefab;
    bk::Ref<bk::GameObject> _missionParent;
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<bk::GameObject> _lastMessage;
    bk::Ref<bk::GameObject> _animeParent;
    bk::Ref<MissionClear> _missionClear;
    int _rank = 0;
    bk::Ref<VisibleGameObject> _visible;

    void awake() override;
    // Each enabling rebuilds the rows of the rank the preferences hold.
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // One row per mission of the entry, each tied to its record; a mission whose goal is reached
    // turns pending, a cleared one shows its stamp at once.
    void createMissions(const MissionRankList::MissionListData& entry);
    // The row's record, made (not saved) when the store has none yet.
    void addSaveMissionDataToClear(MissionRealData& real, int index, const BaseMissionData& m);
    static void updateMissionText(bk::GameObject& row, const BaseMissionData& mission,
                                  const MissionSaveData::MissionData& record);
};

// Each frame: the rank-up window opens when every row of the current rank is cleared and
// nothing else is showing. Never at the top rank, and never for rows of another rank.
class MissionAllClear : public bk::ComponentT<MissionAllClear> {
  public:
    // Set by the scene builder: the evaluator's, the mission window's and the rank-up window's
    // objects, and the rows' holder.
    bk::Ref<bk::GameObject> _missionClear;
    bk::Ref<bk::GameObject> _missionWindow;
    bk::Ref<bk::GameObject> _rankUpWindow;
    bk::Ref<BaseTempData> _tempData;

    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;
    // Whether every row holds a cleared record of `rank` (false with no rows).
    static bool allCleared(const MissionTempData& rows, int rank);
};

// On a row's "ClearImage": plays the stamp of a pending mission, clears the mission when the
// stamp starts, and puts the stamp back on its row with the "hanko" sound when it ends. While
// it animates it sits under `_animeParent`, which keeps the window from closing.
class MissionClearImageAccessor : public bk::ComponentT<MissionClearImageAccessor> {
  public:
    // The holder while the stamp animates (from the row maker), the row's record link, the stamp's
    // animation and its row (found on awake); whether the stamp is animating now.
    bk::Ref<bk::GameObject> _animeParent;
    bk::Ref<MissionRealData> _realData;
    bk::Ref<EffectAnimation> _effectAnimation;
    bk::Ref<bk::GameObject> _baseParent;
    bool _animeNow = false;

    void awake() override;
    void start() override;
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::Routine waitRecord();
};

// The mission window's close button.
class MissionCloseButton : public bk::ComponentT<MissionCloseButton> {
  public:
    MissionCloseButton();
    // Set by the scene builder: the stamps' holder and the window's switch.
    bk::Ref<bk::GameObject> _animeParent;
    bk::Ref<VisibleGameObject> _visible;

    // Closes only while no stamp is animating.
    void clickCloseButton();
    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// Children of `g` that are not being destroyed.
int liveChildCount(const bk::GameObject& g);

#pragma once
// Rank-up: the window that opens when every mission of the rank is cleared, and the debugging
// panel that sets the rank directly.
//
// Showing the rank-up window raises the rank by one (more maximum hit points), shows the new
// rank with a light turning behind it, plays the fanfare 0.3 s later, lights the mission badge
// and, when the new rank brings catalogue entries, the build badge, and starts the rank-up step
// of the tutorial once. Its OK resumes the music; the scene then rebuilds the mission rows for
// the new rank.
//
// The rank-change panel (debug runs only) rebuilds the mission, build and room saves for the
// chosen rank: every mission of the ranks below counts as done, every catalogue entry of those
// ranks as built, laid out floor by floor, and the building is rebuilt in place.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/const_data.h"
#include "game/foundation/ui_components.h"
#include "game/progression/build_catalogue.h"
#include "game/progression/mission_data.h"

class GameTutorialManager;
class MansionFloorCreator;
class MissionCreator;
class PlayerStats;

namespace rank_up {

// Where the rank-change panel puts one room: 1-based floor and leftmost slot.
struct Placement {
    int floor = 1;
    int slot = 1;
};
// Lays rooms of these widths out in order, left to right, a room that does not fit going to
// the start of the next floor.
std::vector<Placement> layOutRooms(const std::vector<int>& widths);

// Whether the build badge lights for `rank`: the catalogue's rank entry of that rank (position
// rank - 1) lists something. False when the catalogue holds no entry that far.
bool rankBringsBuilds(const BuildDataListScript& catalogue, int rank);

// The records a new rank needs from its first frame: the mission records of `rank` and the
// build records of the catalogue up to it, created where missing (in memory).
void createRankRecords(const MissionRankList& missions, const BuildDataListScript& catalogue,
                       int rank);

}  // namespace rank_up

// The rank-up window.
class RankUp : public bk::ComponentT<RankUp> {
  public:
    RankUp();

    // Set by the scene builder: the rank's text, the tutorial, the build and mission badges, and
    // the process-wide catalogue and mission list.
    bk::Ref<bk::Text> _txtRank;
    bk::Ref<GameTutorialManager> _tutorialManager;
    bk::Ref<bk::GameObject> _buildAttentionLabel;
    bk::Ref<bk::GameObject> _missionAttentionLabel;
    const BuildDataListScript* _buildScriptable = nullptr;
    const MissionRankList* _missionList = nullptr;

    // The window opens: the steps of a rank-up, at once.
    void onEnable() override;
    // OK: the music comes back; closing the window is the scene's wiring.
    void clickRankUpOKButton();
    // The build badge on exactly when `rank` brings catalogue entries.
    void updateBuildAttentionLabel(int rank);
    void remapRefs(const bk::RefRemap& remap) override;

    // The rank-up's saved part, one deal: the rank and the new rank's mission and build
    // records. Gives the new rank.
    int rankUpDeal(PlayerStats& keeper);

  private:
    bk::Routine playFanfare();
};

// Turns the light behind the rank by 4 degrees a frame, clockwise.
class RankUpRollLightEffect : public bk::ComponentT<RankUpRollLightEffect> {
  public:
    // The light, and its turn so far.
    bk::Ref<bk::GameObject> _rect;
    float transformAngle = 0.0f;

    void lateUpdate() override;
    // The light back upright.
    void endRollLightEffect();
    void remapRefs(const bk::RefRemap& remap) override { remap(_rect); }
};

// ---- the rank-change panel ----

// The rank-change panel's counter: a rank typed digit by digit.
class RankChangeCounterOver : public bk::ComponentT<RankChangeCounterOver> {
  public:
    // The digit texts, ones first, and the digits they show.
    std::vector<bk::Ref<bk::Text>> _counterTextList;
    std::vector<int> _counterNumList;
    const MissionRankList* _missionList = nullptr;

    // Σ digit i × 10^i; 1 without digits.
    int calcCounterNum() const;
    int getCounterNum() const { return calcCounterNum(); }
    // 2: 0 or less; 1: above the mission ranks + 1; 0: a rank the panel can set.
    int isRankOver() const;
    // The digits red when `over`, white otherwise.
    void changeCounterColor(bool over);
    // Digit `i` steps by `delta`, wrapping 9 -> 0 and 0 -> 9; the digits turn red when the
    // number is out of range.
    void stepDigit(int i, int delta);
    void remapRefs(const bk::RefRemap& remap) override { remap(_counterTextList); }
};

// The up and down arrows over one digit.
class RankChangeCounterButton : public bk::ComponentT<RankChangeCounterButton> {
  public:
    RankChangeCounterButton();
    int _digitIndex = 0;  // which digit of the counter, ones first
    // The counter, set by the scene builder.
    bk::Ref<RankChangeCounterOver> _counterOver;

    // The digit one up or one down, wrapping.
    void clickCounterUpButton();
    void clickCounterDownButton();
    void remapRefs(const bk::RefRemap& remap) override { remap(_counterOver); }
};

// The rank-change panel's OK.
class RankChangeOKButton : public bk::ComponentT<RankChangeOKButton> {
  public:
    RankChangeOKButton();

    // Set by the scene builder: the counter, the process-wide lists, the mission builder, the
    // building's builder, the level given to every room laid out (capped at its kind's top) and the
    // panel's switch; the building container arrives by the message "TopImage".
    bk::Ref<RankChangeCounterOver> _counterOver;
    const MissionRankList* _missionList = nullptr;
    const BuildDataListScript* _buildList = nullptr;
    bk::Ref<bk::GameObject> _missionCreator;  // the mission builder's object
    bk::Ref<bk::GameObject> _topImage;        // the building container
    bk::Ref<MansionFloorCreator> _floorCreator;
    int _buildLevel = 1;
    bk::Ref<VisibleGameObject> _visible;

    // The piece the building stands in, from the backdrop once it has made it.
    void TopImage(bk::GameObject* g) { _topImage = g; }
    void TopImage(const bk::MessageArg& a) {
        _topImage = dynamic_cast<bk::GameObject*>(a.asObject());
    }

    // Refused while the counter is out of range; else the deal, the panel closes, the mission rows
    // are rebuilt and the building is rebuilt inside the container.
    void clickRankChangeButton();
    // The panel's saved part, one deal: rank, mission records, build and room records and the
    // floor count for rank `r`. Gives the storey count.
    int rankChangeDeal(int r);
    // The mission store emptied and refilled: every mission of ranks 1 .. rank - 1 cleared (in
    // memory).
    void updateMissionSaveData(int rank);
    // The build and room stores emptied and refilled for `rank` (in memory) and the floor count
    // stored; gives the storey count.
    int updateBuildSaveData(int rank);
    // The highest level a room of this template's kind reaches from `level` (1 for a template
    // that is no room).
    static int getRoomMaxLevel(const bk::GameObject* roomTemplate, int level);

    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

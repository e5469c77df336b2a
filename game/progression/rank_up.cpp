/*
 * Carries the player to another rank by two paths and rewrites the save data to match. Enabling
 * the rank-up window runs rankUpDeal, which adds the new rank's mission and build records, then
 * shows the rank, badges and fanfare. On the rank-change panel, digit buttons edit a counter; the
 * OK button reads it, replaces the mission, build and room records with those of a player who
 * finished the ranks below, and then has the mansion built again. Both paths write inside a
 * SaveDeal and touch the screen only afterwards. The stores, preferences and PlayerStats are
 * process-wide state shared by both.
 */
#include "game/progression/rank_up.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/time_tool.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/room.h"
#include "game/mansion/room_catalogue.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/mission_save_data.h"
#include "game/progression/tutorial.h"

namespace rank_up {

// Packs rooms left to right and bottom to top in the order given, never going back to fill a gap.
// On a floor of 4 slots, for instance, widths 2, 3, 1 land at floor 1 slot 1, floor 2 slot 1 and
// floor 2 slot 4. The result has one placement per width, in the same order, which
// updateBuildSaveData relies on.
std::vector<Placement> layOutRooms(const std::vector<int>& widths) {
    std::vector<Placement> out;
    int floor = 1;
    int next = 1;
    for (int w : widths) {
        Placement p;
        // The last slot a room takes is next + w - 1, so a room ending exactly on the last slot
        // still fits. Otherwise it opens the next floor.
        if (next + w > ConstData::NUM_FLOOR_ROOM + 1) {
            p = {.floor = floor + 1, .slot = 1};
        } else {
            p = {.floor = floor, .slot = next};
        }
        out.push_back(p);
        const int n = p.slot + w;
        // A full floor moves the cursor on at once, so next stays a valid slot number.
        if (n > ConstData::NUM_FLOOR_ROOM) {
            floor = p.floor + 1;
            next = 1;
        } else {
            floor = p.floor;
            next = n;
        }
    }
    return out;
}

// Decides whether the build badge lights. The list is indexed by rank from 1 upward, so rank 3
// looks at position 2 and ignores what lower ranks brought.
bool rankBringsBuilds(const BuildDataListScript& catalogue, int rank) {
    if (rank < 1) {
        return false;
    }
    const auto list = catalogue.getBuildDataList(rank);
    bk::Log::info("rank:" + std::to_string(rank) + " listCount:" + std::to_string(list.size()));
    // Position rank - 1 is the entry of this rank; a catalogue that stops short lights nothing.
    const size_t at = static_cast<size_t>(rank - 1);
    return at < list.size() && list[at] != nullptr && !list[at]->_buildList.empty();
}

// Safe to repeat for the same rank as far as missions go: a record that exists is left alone, so
// its progress is not reset. Records are keyed by rank and position in the mission list, so
// reordering that list would attach saved progress to other missions.
void createRankRecords(const MissionRankList& missions, const BuildDataListScript& catalogue,
                       int rank) {
    MissionSaveData& store = MissionSaveData::Instance();
    if (const auto* entry = missions.getMission(rank)) {
        for (size_t i = 0; i < entry->_missionList.size(); ++i) {
            const BaseMissionData* m = entry->_missionList[i].get();
            if (m != nullptr && store.searchMissionData(rank, static_cast<int>(i)) == nullptr) {
                store.createMission(rank, static_cast<int>(i), m->MaxNum());
            }
        }
    }
    offerBuildData(catalogue, rank, BuildSaveData::Instance());
}

}  // namespace rank_up

// ---- the rank-up window ----

RankUp::RankUp() {
    onMessage("clickRankUpOKButton", &RankUp::clickRankUpOKButton);
}

void RankUp::remapRefs(const bk::RefRemap& remap) {
    remap(_txtRank);
    remap(_tutorialManager);
    remap(_buildAttentionLabel);
    remap(_missionAttentionLabel);
}

// The rank must be raised before it is read, since the records are made for the new rank. With
// either content list unset no records are added, but the rank still rises and both stores are
// saved.
int RankUp::rankUpDeal(PlayerStats& keeper) {
    SaveDeal deal("rank-up");
    keeper.rankUp();
    const int rank = keeper.getRank();
    if (_missionList != nullptr && _buildScriptable != nullptr) {
        rank_up::createRankRecords(*_missionList, *_buildScriptable, rank);
    }
    BuildSaveData::Instance().Save();
    MissionSaveData::Instance().Save();
    return rank;
}

// Enabling the window is what performs the rank-up, so every activation runs rankUpDeal again. It
// must not be switched on merely to show the current rank.
void RankUp::onEnable() {
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PauseBGM(true);
    }
    if (GameTutorialManager* tutorial = _tutorialManager.get()) {
        tutorial->rankUpTutorial();
    }
    PlayerStats* keeper = PlayerStats::InstancePlayerStats();
    if (keeper == nullptr) {
        bk::Log::error("RankUp: the player status is nothing");
        return;
    }
    const int rank = rankUpDeal(*keeper);
    if (bk::Text* t = _txtRank.get()) {
        t->setText(std::to_string(rank));
    }
    // The badge goes by the rank held in the preferences, read after rankUpDeal. With no stored
    // rank the default 0 makes rankBringsBuilds return false and the badge stays dark.
    updateBuildAttentionLabel(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0));
    if (bk::GameObject* badge = _missionAttentionLabel.get()) {
        badge->setActive(true);
    }
    startRoutine(playFanfare());
}

// Runs as a routine so that onEnable returns at once; the sound follows 0.3 seconds later, over
// the music paused there.
bk::Routine RankUp::playFanfare() {
    co_await bk::seconds(0.3f);
    if (SoundManager* sound = SoundManager::Instance()) {
        if (SEManager* se = sound->ManagerSE()) {
            se->playSoundEffect("sound_rankup");
        }
    }
}

// Also switches the badge off when the rank brings nothing or no catalogue is set, so a badge left
// from an earlier rank does not linger.
void RankUp::updateBuildAttentionLabel(int rank) {
    bk::GameObject* badge = _buildAttentionLabel.get();
    if (badge == nullptr) {
        return;
    }
    badge->setActive(_buildScriptable != nullptr &&
                     rank_up::rankBringsBuilds(*_buildScriptable, rank));
}

// Ends the pause begun in onEnable; until this message arrives the music stays paused.
void RankUp::clickRankUpOKButton() {
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PauseBGM(false);
    }
}

void RankUpRollLightEffect::lateUpdate() {
    // A fixed 4 degrees per call makes a full turn in 90 calls, so the speed follows the frame
    // rate. The remainder wraps 356 + 4 back to 0 and keeps the angle from growing without end.
    transformAngle = std::fmod(transformAngle + 4.0f, 360.0f);
    if (bk::GameObject* light = _rect.get()) {
        // About the reverse of the forward axis: clockwise on the screen.
        light->transform().localRotation = -transformAngle;
    }
}

// Only the shown rotation is set upright. transformAngle keeps its value, so a further lateUpdate
// carries on from the old angle.
void RankUpRollLightEffect::endRollLightEffect() {
    if (bk::GameObject* light = _rect.get()) {
        light->transform().localRotation = 0.0f;
    }
}

// ---- the rank-change panel ----

int RankChangeCounterOver::calcCounterNum() const {
    // A counter without digits reads as rank 1, which isRankOver accepts.
    if (_counterNumList.empty()) {
        return 1;
    }
    int sum = 0;
    int place = 1;
    // The list holds the units digit first: {2, 1} gives 2 * 1 + 1 * 10 = 12.
    for (int d : _counterNumList) {
        sum += d * place;
        place *= 10;
    }
    return sum;
}

// Returns 0 for a usable rank, 1 for one too high and 2 for zero or below; callers treat anything
// above 0 as refused.
int RankChangeCounterOver::isRankOver() const {
    const int n = calcCounterNum();
    if (n <= 0) {
        return 2;
    }
    const int ranks = _missionList != nullptr ? _missionList->getMissionCount() : 0;
    // One rank past the last mission entry is allowed, the state where every listed rank is
    // finished. With 10 entries, 11 passes and 12 is over; with no mission list only 1 passes.
    return n > ranks + 1 ? 1 : 0;
}

void RankChangeCounterOver::changeCounterColor(bool over) {
    for (auto& t : _counterTextList) {
        TextColorChanger::changeColor(t.get(), over ? "Red" : "White");
    }
}

void RankChangeCounterOver::stepDigit(int i, int delta) {
    if (i < 0 || i >= static_cast<int>(_counterNumList.size())) {
        return;
    }
    int& d = _counterNumList[static_cast<size_t>(i)];
    // Adding 10 before the second remainder keeps the digit in 0 to 9, because C++ gives -1 % 10
    // as -1. So 0 stepped down becomes 9 and 9 stepped up becomes 0, with no carry to the
    // neighbouring digit.
    d = ((d + delta) % 10 + 10) % 10;
    if (i < static_cast<int>(_counterTextList.size())) {
        if (bk::Text* t = _counterTextList[static_cast<size_t>(i)].get()) {
            t->setText(std::to_string(d));
        }
    }
    // The whole number is judged again after each step, since one digit can make all of them valid
    // or invalid together.
    changeCounterColor(isRankOver() > 0);
}

RankChangeCounterButton::RankChangeCounterButton() {
    onMessage("clickCounterUpButton", &RankChangeCounterButton::clickCounterUpButton);
    onMessage("clickCounterDownButton", &RankChangeCounterButton::clickCounterDownButton);
}

void RankChangeCounterButton::clickCounterUpButton() {
    if (RankChangeCounterOver* c = _counterOver.get()) {
        c->stepDigit(_digitIndex, 1);
    }
}

void RankChangeCounterButton::clickCounterDownButton() {
    if (RankChangeCounterOver* c = _counterOver.get()) {
        c->stepDigit(_digitIndex, -1);
    }
}

RankChangeOKButton::RankChangeOKButton() {
    onMessage("clickRankChangeButton", &RankChangeOKButton::clickRankChangeButton);
    // The backdrop hands over the piece the building stands in once it has made it.
    onMessage("TopImage", static_cast<void (RankChangeOKButton::*)(const bk::MessageArg&)>(
                              &RankChangeOKButton::TopImage));
}

void RankChangeOKButton::awake() {
    // A reference set beforehand wins; the component on the same object is only the fallback.
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

void RankChangeOKButton::remapRefs(const bk::RefRemap& remap) {
    remap(_counterOver);
    remap(_missionCreator);
    remap(_topImage);
    remap(_floorCreator);
    remap(_visible);
}

// Gives the level a room can reach when it starts at `level` and its template stands for level
// room->Level(). With a kind's maximum of 5, a template of level 1 started at 1 gives 5, and a
// template of level 3 gives 3. Without a room component the answer is 1; for an unknown kind it is
// `level` unchanged.
int RankChangeOKButton::getRoomMaxLevel(const bk::GameObject* roomTemplate, int level) {
    const BaseMansionRoom* room =
        roomTemplate != nullptr ? roomTemplate->getComponent<BaseMansionRoom>() : nullptr;
    if (room == nullptr) {
        return 1;
    }
    const RoomKindInfo* info = RoomCatalogue::Instance().kind(room->Kind());
    if (info == nullptr) {
        return level;
    }
    // Each level above the template's own is one more step up the level-up chain.
    return level + std::max(0, info->maxLevel() - room->Level());
}

// Rebuilds the mission records from nothing: for rank 4, ranks 1 to 3 get records marked cleared,
// and rank 4 itself gets none here. With no mission list the store is left empty.
void RankChangeOKButton::updateMissionSaveData(int rank) {
    MissionSaveData& store = MissionSaveData::Instance();
    store.Delete();
    if (_missionList != nullptr) {
        for (int k = 1; k < rank; ++k) {
            const auto* entry = _missionList->getMission(k);
            if (entry == nullptr) {
                continue;
            }
            for (size_t i = 0; i < entry->_missionList.size(); ++i) {
                const BaseMissionData* m = entry->_missionList[i].get();
                // An empty mission slot still gets a record, with a goal of 0, so the saved
                // positions match the list without holes.
                MissionSaveData::MissionData* r =
                    store.createMission(k, static_cast<int>(i), m != nullptr ? m->MaxNum() : 0);
                r->Clear(true);
            }
        }
    }
}

// Rebuilds the build and room records as if everything offered below `rank` had been built, and
// returns the number of storeys, which is also stored in the preferences.
int RankChangeOKButton::updateBuildSaveData(int rank) {
    BuildSaveData& builds = BuildSaveData::Instance();
    RoomSaveData& rooms = RoomSaveData::Instance();
    builds.Delete();
    rooms.Delete();
    int storeys = 1;
    if (_buildList == nullptr || rank < 1) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, storeys);
        return storeys;
    }
    const auto list = _buildList->getBuildDataList(rank - 1);
    struct Room {
        ConstData::ROOM_KIND kind;
        int level;
    };
    std::vector<Room> toPlace;
    std::vector<int> widths;
    for (size_t p = 0; p < list.size(); ++p) {
        const auto& entries = list[p]->_buildList;
        for (size_t i = 0; i < entries.size(); ++i) {
            // The record is made before the entry is checked, so even an empty entry counts as
            // built. Ranks are stored from 1, hence p + 1, while entries count from 0.
            builds.createBuildData(static_cast<int>(p) + 1, static_cast<int>(i))->Build(true);
            const BuildData* entry = entries[i].get();
            if (entry == nullptr) {
                continue;
            }
            // A floor entry adds a storey but takes no room slot, so it stays out of toPlace and
            // widths.
            if (entry->isFloor()) {
                ++storeys;
                continue;
            }
            const bk::GameObject* t = entry->RoomObject();
            const BaseMansionRoom* room =
                t != nullptr ? t->getComponent<BaseMansionRoom>() : nullptr;
            const RoomKindInfo* info = RoomCatalogue::Instance().kind(entry->DetailKind());
            // The room template is asked first, then the room catalogue by kind; with neither, the
            // room is one slot wide and its top level is 1.
            const int width = room != nullptr ? room->Width() : info != nullptr ? info->_width : 1;
            const int maxLevel = room != nullptr   ? getRoomMaxLevel(t, 1)
                                 : info != nullptr ? info->maxLevel()
                                                   : 1;
            // Pushed together with its width so both lists keep the same indices. The level is
            // _buildLevel, capped by what the room can reach: a top level of 5 with _buildLevel 3
            // gives 3.
            toPlace.push_back({entry->DetailKind(), std::min(maxLevel, _buildLevel)});
            widths.push_back(width);
        }
    }
    const auto placed = rank_up::layOutRooms(widths);
    // Read once, so all the rooms made here share the same time.
    const int now = TimeTool::getNowUnixTime();
    for (size_t i = 0; i < placed.size(); ++i) {
        rooms.createRoomData(placed[i].floor, placed[i].slot, toPlace[i].level, toPlace[i].kind,
                             now);
    }
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, storeys);
    return storeys;
}

// Expects a rank that isRankOver has accepted. All stores are rewritten before any is saved, and
// the floor count is handed back for rebuilding the mansion.
int RankChangeOKButton::rankChangeDeal(int r) {
    SaveDeal deal("rank change");
    updateMissionSaveData(r);
    const int floors = updateBuildSaveData(r);
    if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
        keeper->rankReset(r);
    }
    // Written even when there is no PlayerStats, so the stored rank agrees with the new records in
    // either case.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, r);
    MissionSaveData::Instance().Save();
    BuildSaveData::Instance().Save();
    RoomSaveData::Instance().Save();
    return floors;
}

void RankChangeOKButton::clickRankChangeButton() {
    RankChangeCounterOver* counter = _counterOver.get();
    if (counter == nullptr || counter->isRankOver() > 0) {
        return;
    }
    // The data must be changed before the screen: enabling the mission creator and building the
    // floors both come after the new records are in place.
    const int floors = rankChangeDeal(counter->calcCounterNum());
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
    if (bk::GameObject* creator = _missionCreator.get()) {
        creator->setActive(true);
    }
    // The old pieces are cleared before createAllFloor runs, so the clearing cannot take new
    // floors with it.
    if (bk::GameObject* top = _topImage.get()) {
        for (int i = 0; i < top->transform().childCount(); ++i) {
            bk::destroy(&top->transform().child(i)->gameObject());
        }
    }
    if (MansionFloorCreator* floorsCreator = _floorCreator.get()) {
        floorsCreator->createAllFloor(floors);
    }
}

/*
 * Runs the mission window: it builds a row per mission, counts game events and holdings towards
 * the goals, plays the clear stamps and opens the rank-up window. MissionCreator fills the shared
 * MissionTempData with rows and makes sure each has a saved record, which MissionClear then scans
 * and marks pending when its goal is met. The stamp's accessor turns pending into cleared as its
 * animation begins, and MissionAllClear waits for every row to be cleared. These classes do not
 * call each other for this; they meet through the rows, the record flags and the active state of
 * the windows. Rows must exist before a scan can count anything.
 */
#include "game/progression/mission_window.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/const_data.h"
#include "game/foundation/data_key.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"

namespace {

using Record = MissionSaveData::MissionData;

bk::GameObject* childOf(bk::GameObject& g, const char* name) {
    bk::Transform* t = g.transform().find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// A missing child or one without a Text is skipped silently, so a row template may lack the label.
void setChildText(bk::GameObject& row, const char* name, const std::string& value) {
    if (bk::GameObject* c = childOf(row, name)) {
        if (auto* t = c->getComponent<bk::Text>()) {
            t->setText(value);
        }
    }
}

std::string progressText(int num, int maxNum) {
    return std::to_string(num) + "/" + std::to_string(maxNum);
}

// A null row, a row without MissionRealData, an unset key and a key the store lacks all come out
// as null, so callers need a single test.
Record* recordOf(bk::GameObject* row) {
    const MissionRealData* real = row != nullptr ? row->getComponent<MissionRealData>() : nullptr;
    return real != nullptr ? real->MissionData() : nullptr;
}

void toggle(const bk::Ref<VisibleGameObject>& visible) {
    if (VisibleGameObject* v = visible.get()) {
        v->changeVisible();
    }
}

}  // namespace

int liveChildCount(const bk::GameObject& g) {
    int n = 0;
    for (int i = 0; i < g.transform().childCount(); ++i) {
        // A destroyed child can still be listed under its parent, so childCount alone would be too
        // high.
        if (!g.transform().child(i)->gameObject().destroyed()) {
            ++n;
        }
    }
    return n;
}

// ---- the evaluator ----

MissionClear::MissionClear() {
    onMessage("updateCoinClear", &MissionClear::updateCoinClear);
    // A message argument that is not an integer falls back to -1, the same value onEnable passes.
    registerRoutine("searchMissionClear", [](bk::Component& c, const bk::MessageArg& a) {
        return static_cast<MissionClear&>(c).searchMissionClear(a.asInt(-1));
    });
}

void MissionClear::awake() {
    _buildMissionClear = getComponent<BuildMissionClear>();
    _collectMissionClear = getComponent<CollectMissionClear>();
    _levelUpMissionClear = getComponent<LevelUpMissionClear>();
    // A handle that is already set is kept; the component on the same object is only the fallback.
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

void MissionClear::onEnable() {
    startRoutine(searchMissionClear(-1));
}

void MissionClear::remapRefs(const bk::RefRemap& remap) {
    remap(_missionWindow);
    remap(_tempData);
    remap(_missionAttentionLabel);
    remap(_visible);
    remap(_buildMissionClear);
    remap(_collectMissionClear);
    remap(_levelUpMissionClear);
}

MissionTempData* MissionClear::rows() const {
    BaseTempData* base = _tempData.get();
    return base != nullptr ? base->gameObject().getComponent<MissionTempData>() : nullptr;
}

const BaseMissionData* MissionClear::missionOf(const Record& record) const {
    if (_rankList == nullptr) {
        return nullptr;
    }
    const auto* entry = _rankList->getMission(record.Rank());
    // The index comes from a save file, so it is checked against the content list before use. The
    // mission returned still belongs to that list.
    if (entry == nullptr || record.Index() < 0 ||
        record.Index() >= static_cast<int>(entry->_missionList.size())) {
        return nullptr;
    }
    return entry->_missionList[static_cast<size_t>(record.Index())].get();
}

void MissionClear::afterScan() {
    // The record setters do not save, so each scan's changes are written here in one go, including
    // after a scan that changed nothing.
    MissionSaveData::Instance().Save();
    toggle(_visible);
}

bool MissionClear::updateBuildClear(int kind) {
    // The scan's result is kept until afterScan has run, so by the time the caller sees true the
    // pending flag has been saved.
    const bool result = searchMissionsClear(kind, mission_rules::NO_LEVEL);
    afterScan();
    return result;
}

bool MissionClear::updateLevelUpClear(int kind, int level) {
    const bool result = searchMissionsClear(kind, level);
    afterScan();
    return result;
}

bool MissionClear::updateLevelUpClear(ConstData::ROOM_KIND kind, int level) {
    return updateLevelUpClear(static_cast<int>(kind), level);
}

void MissionClear::updateCoinClear() {
    startRoutine(searchMissionClear(-1));
}

bk::Routine MissionClear::searchMissionClear(int kind) {
    // Waiting one frame lets work from the calling frame finish, such as MissionCreator building
    // its rows, before the scan reads them.
    co_await bk::nextFrame();
    searchMissionsClear(kind, mission_rules::NO_LEVEL);
    afterScan();
}

void MissionClear::missionClear(bk::GameObject* row) {
    if (row == nullptr) {
        return;
    }
    // This only shows the stamp object. The record's flags are left to the caller and to the
    // stamp's accessor.
    if (bk::GameObject* stamp = childOf(*row, mission_row::CLEAR_IMAGE)) {
        stamp->setActive(true);
    }
}

// One scan over the rows, in order:
//  - a pending row shows its stamp and ends the scan (one stamp per scan);
//  - a build or level-up mission that the event counts for advances; the first one that
//    counts ends the scan, reached or not, so one event advances one mission at most;
//  - a collect mission is counted afresh from what the player holds; every one that reaches
//    its goal becomes pending, opens the window and the scan goes on.
bool MissionClear::searchMissionsClear(int detailKind, int newLevel) {
    MissionTempData* list = rows();
    if (list == nullptr) {
        return false;
    }
    // A copy: the rows may be replaced while the window rebuilds.
    const std::vector<bk::Ref<bk::GameObject>> rowList = list->_tempDataList;
    for (size_t i = 0; i < rowList.size(); ++i) {
        bk::GameObject* row = rowList[i].get();
        Record* record = recordOf(row);
        if (record == nullptr) {
            continue;
        }
        // This row takes the whole scan: an event that arrives while an earlier row is pending is
        // not counted for the rows after it.
        if (record->TempClear() && !record->Clear()) {
            missionClear(row);
            return true;
        }
        if (record->Clear() || record->TempClear()) {
            continue;
        }
        const BaseMissionData* mission = missionOf(*record);
        if (mission == nullptr) {
            continue;
        }
        switch (mission->MissionKind()) {
            case BaseMissionData::MISSION_KIND::BUILD:
            case BaseMissionData::MISSION_KIND::LEVELUP:
                // An empty result means the event was not for this mission and the scan moves on.
                // A value of false still ends the scan, because the event has been used up without
                // reaching the goal.
                if (const std::optional<bool> reached =
                        countEventMission(*row, *record, *mission, i, detailKind, newLevel)) {
                    return *reached;
                }
                continue;
            case BaseMissionData::MISSION_KIND::COLLECT:
                countCollectMission(*row, *record, *mission);
                continue;
            case BaseMissionData::MISSION_KIND::NONE:
                continue;
        }
    }
    return false;
}

std::optional<bool> MissionClear::countEventMission(bk::GameObject& row, Record& record,
                                                    const BaseMissionData& mission, size_t index,
                                                    int detailKind, int newLevel) {
    // The mission's kind picks the rule component. If that component is missing the event does not
    // count, just as when the rule refuses it.
    const bool counted = mission.MissionKind() == BaseMissionData::MISSION_KIND::BUILD
                             ? _buildMissionClear && _buildMissionClear->isMissionClear(
                                                         &mission, detailKind, newLevel)
                             : _levelUpMissionClear && _levelUpMissionClear->isMissionClear(
                                                           &mission, detailKind, newLevel);
    bool reached = false;
    if (counted) {
        // With a goal of 3, an event at count 1 gives 2 and returns false; the next gives 3, marks
        // the record pending and returns true.
        record.Num(record.Num() + 1);
        reached = record.Num() >= record.MaxNum();
        bk::Log::info("Max:" + std::to_string(record.MaxNum()) +
                      " Num:" + std::to_string(record.Num()));
    }
    // The label is rewritten even when the event did not count, which keeps it in step with the
    // record.
    setChildText(row, mission_row::NUM_TEXT, progressText(record.Num(), record.MaxNum()));
    if (!counted) {
        return std::nullopt;
    }
    if (!reached) {
        return false;
    }
    bk::Log::info("ミッションクリアResult:" + std::to_string(index));
    missionClear(&row);
    record.TempClear(true);
    return true;
}

void MissionClear::countCollectMission(bk::GameObject& row, Record& record,
                                       const BaseMissionData& mission) {
    // The goal is taken from the mission content here, not from the goal stored in the record.
    const int maxNum = mission.MaxNum();
    const int n = _collectMissionClear ? _collectMissionClear->getMaterialNum(&mission) : 0;
    bk::Log::info("ミッション情報:" + mission.Info());
    const bool reached = n >= maxNum;
    // Below the goal the record is left alone and only the label changes. With a goal of 50,
    // holding 20 shows "20/50" and stores nothing; holding 70 stores 50 and shows "50/50".
    if (reached) {
        record.Num(maxNum);
        bk::Log::info("Collect Max:" + std::to_string(maxNum) +
                      " Num:" + std::to_string(record.Num()));
    }
    setChildText(row, mission_row::NUM_TEXT, progressText(std::min(n, maxNum), maxNum));
    if (reached) {
        missionClear(&row);
        record.TempClear(true);
        if (bk::GameObject* w = _missionWindow.get()) {
            w->setActive(true);
        }
        // The window has just been opened, so the label that calls attention to it is hidden.
        if (bk::GameObject* badge = _missionAttentionLabel.get()) {
            badge->setActive(false);
        }
    }
}

// ---- the window's rows ----

void MissionCreator::awake() {
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

void MissionCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_missionPrefab);
    remap(_missionParent);
    remap(_tempData);
    remap(_lastMessage);
    remap(_animeParent);
    remap(_missionClear);
    remap(_visible);
}

void MissionCreator::onEnable() {
    _rank = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    bk::Log::info("現在のランク:" + std::to_string(_rank));
    BaseTempData* base = _tempData.get();
    MissionTempData* rows =
        base != nullptr ? base->gameObject().getComponent<MissionTempData>() : nullptr;
    const MissionRankList::MissionListData* entry =
        _rankList != nullptr ? _rankList->getMission(_rank) : nullptr;
    // Old rows go before new ones are added; otherwise the list would mix the rows of two ranks or
    // hold each mission twice.
    if (rows != nullptr) {
        rows->clearMissionTemp();
    }
    if (bk::GameObject* last = _lastMessage.get()) {
        // A rank without a mission list shows the last message in place of rows.
        last->setActive(entry == nullptr);
    }
    if (entry != nullptr) {
        createMissions(*entry);
    }
    bk::Log::info("ミッション生成");
    toggle(_visible);
}

void MissionCreator::createMissions(const MissionRankList::MissionListData& entry) {
    bk::GameObject* prefab = _missionPrefab.get();
    bk::GameObject* parent = _missionParent.get();
    BaseTempData* base = _tempData.get();
    MissionTempData* rows =
        base != nullptr ? base->gameObject().getComponent<MissionTempData>() : nullptr;
    if (prefab == nullptr || parent == nullptr || rows == nullptr) {
        bk::Log::error("MissionCreator: the row template, its container or the rows are nothing");
        return;
    }
    // Rows are placed from the template's own height: row 2 sits at baseY + 2 * MISSION_ROW_SPACE.
    // A null mission still uses up its index, so its place stays empty and the later rows keep
    // their positions.
    const float baseY = bk::rectOf(*prefab).anchoredPosition().y;
    for (size_t i = 0; i < entry._missionList.size(); ++i) {
        const BaseMissionData* mission = entry._missionList[i].get();
        if (mission == nullptr) {
            continue;
        }
        bk::GameObject* row = bk::GameObject::instantiate(*prefab, &parent->transform());
        row->setName(prefab->name() + std::to_string(i));
        if (bk::GameObject* stamp = childOf(*row, mission_row::CLEAR_IMAGE)) {
            if (auto* accessor = stamp->getComponent<MissionClearImageAccessor>()) {
                // The stamp needs this holder before its animation starts, since its update moves
                // it there.
                accessor->_animeParent = _animeParent.get();
            }
        }
        bk::RectTransform& r = bk::rectOf(*row);
        const bk::Vec2 p = r.anchoredPosition();
        r.setAnchoredPosition({p.x, baseY + static_cast<float>(i) * MISSION_ROW_SPACE});

        auto* real = row->getComponent<MissionRealData>();
        if (real == nullptr) {
            real = row->addComponent<MissionRealData>();
        }
        // This sets the row's key and may add a record, so it must run before the lookup on the
        // next line. The pointer found there is used only within this pass of the loop, because
        // the next pass may add another record.
        addSaveMissionDataToClear(*real, static_cast<int>(i), *mission);
        Record* record = real->MissionData();
        if (record == nullptr) {
            continue;
        }
        updateMissionText(*row, *mission, *record);
        rows->createMissionTemp(row);
        // The goal can be met without either flag being set, for instance with a stored count of 4
        // when the content now asks for 3. Such a record becomes pending here, so that its stamp
        // is still played.
        if (!record->TempClear() && !record->Clear() && record->Num() >= mission->MaxNum()) {
            record->TempClear(true);
        }
        // A cleared stamp shows at once; it does not animate, as it is not pending.
        if (record->Clear()) {
            if (bk::GameObject* stamp = childOf(*row, mission_row::CLEAR_IMAGE)) {
                stamp->setActive(true);
            }
        }
    }
}

void MissionCreator::addSaveMissionDataToClear(MissionRealData& real, int index,
                                               const BaseMissionData& mission) {
    MissionSaveData& store = MissionSaveData::Instance();
    bk::Log::info("ミッション数:" + std::to_string(store.getMissionCount()));
    // The index is the position in the content list, the same one missionOf uses to get back to
    // the mission. A record that already exists keeps its progress.
    Record* record = store.searchMissionData(_rank, index);
    if (record == nullptr) {
        record = store.createMission(_rank, index, mission.MaxNum());
    }
    real.MissionData(*record);
}

void MissionCreator::updateMissionText(bk::GameObject& row, const BaseMissionData& mission,
                                       const Record& record) {
    setChildText(row, mission_row::TEXT, mission.Info());
    setChildText(row, mission_row::NUM_TEXT,
                 progressText(std::min(record.Num(), mission.MaxNum()), mission.MaxNum()));
}

// ---- the all-clear check ----

bool MissionAllClear::allCleared(const MissionTempData& rows, int rank) {
    // Without this test an empty list would pass the loop and count as all cleared.
    if (rows._tempDataList.empty()) {
        return false;
    }
    for (const auto& row : rows._tempDataList) {
        const Record* record = recordOf(row.get());
        // A pending record does not pass, so the last stamp must have begun its animation first.
        // The rank test rejects rows built for a previous rank that are still in the list.
        if (record == nullptr || !record->Clear() || record->Rank() != rank) {
            return false;
        }
    }
    return true;
}

void MissionAllClear::update() {
    auto inactive = [](const bk::Ref<bk::GameObject>& g) {
        return g.get() == nullptr || !g->activeSelf();
    };
    bk::GameObject* rankUp = _rankUpWindow.get();
    // The check waits until the evaluator and the mission window are both inactive or gone, so the
    // rank-up window does not open over them. It also stops here while the rank-up window is
    // already showing.
    if (rankUp == nullptr || !inactive(_missionClear) || !inactive(_missionWindow) ||
        rankUp->activeSelf()) {
        return;
    }
    BaseTempData* base = _tempData.get();
    const MissionTempData* rows =
        base != nullptr ? base->gameObject().getComponent<MissionTempData>() : nullptr;
    // Only the rows of the rank the player holds lead on, and there is no rank past the top.
    const int rank = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    if (rows == nullptr || rank >= ConstData::CONST_MAX_RANK || !allCleared(*rows, rank)) {
        return;
    }
    rankUp->setActive(true);
}

void MissionAllClear::remapRefs(const bk::RefRemap& remap) {
    remap(_missionClear);
    remap(_missionWindow);
    remap(_rankUpWindow);
    remap(_tempData);
}

// ---- the stamp ----

void MissionClearImageAccessor::awake() {
    if (!_effectAnimation) {
        _effectAnimation = getComponent<EffectAnimation>();
    }
    // The row is found by walking up the parents, so this has to happen while the stamp still sits
    // under its row and not under the animation holder.
    if (!_realData) {
        _realData = gameObject().getComponentInParent<MissionRealData>();
    }
}

void MissionClearImageAccessor::start() {
    // The home parent is noted before any animation moves the stamp, so that update can put it
    // back.
    if (bk::Transform* p = transform().parent()) {
        _baseParent = &p->gameObject();
    }
    startRoutine(waitRecord());
}

bk::Routine MissionClearImageAccessor::waitRecord() {
    co_await bk::until([this] {
        const MissionRealData* real = _realData.get();
        // A missing row component also ends the wait; otherwise the routine would never finish.
        return real == nullptr || real->hasMissionData();
    });
    const MissionRealData* real = _realData.get();
    const Record* record = real != nullptr ? real->MissionData() : nullptr;
    // Only a pending record starts the animation. A stamp shown for a cleared record stays still.
    if (record != nullptr && record->TempClear()) {
        if (EffectAnimation* e = _effectAnimation.get()) {
            e->startEffectAnimation();
        }
    }
}

void MissionClearImageAccessor::update() {
    EffectAnimation* effect = _effectAnimation.get();
    if (effect == nullptr) {
        return;
    }
    // _animeNow splits the work in two: while false, update waits for the animation to start and
    // handles that moment once; while true, it waits for the end.
    if (!_animeNow) {
        if (!effect->isStartAnimation()) {
            return;
        }
        _animeNow = true;
        if (bk::GameObject* holder = _animeParent.get()) {
            // While it plays, the stamp is a child of the holder, which is what MissionCloseButton
            // counts to refuse closing.
            transform().setParent(&holder->transform(), true);
        }
        bk::Log::info("Anime開始");
        if (Record* record = _realData ? _realData->MissionData() : nullptr) {
            // The record becomes cleared at the start of the animation and is saved below, so
            // leaving halfway does not bring the stamp back as pending.
            record->TempClear(false);
            record->Clear(true);
        }
        effect->OnceAnimation(true);
        MissionSaveData::Instance().Save();
        return;
    }
    if (!effect->isEndAnimation()) {
        return;
    }
    _animeNow = false;
    bk::GameObject* base = _baseParent.get();
    if (base != nullptr) {
        // Going back under the row empties the holder, so the window can be closed again, and the
        // stamp is once more part of its row.
        transform().setParent(&base->transform(), true);
    }
    bk::Log::info(std::string("Anime終了:") + (base != nullptr ? base->name() : "null"));
    if (SoundManager* sound = SoundManager::Instance()) {
        if (SEManager* se = sound->ManagerSE()) {
            se->playSoundEffect("hanko");
        }
    }
}

void MissionClearImageAccessor::remapRefs(const bk::RefRemap& remap) {
    remap(_animeParent);
    remap(_realData);
    remap(_effectAnimation);
    remap(_baseParent);
}

// ---- closing ----

MissionCloseButton::MissionCloseButton() {
    onMessage("clickCloseButton", &MissionCloseButton::clickCloseButton);
}

void MissionCloseButton::awake() {
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

void MissionCloseButton::clickCloseButton() {
    const bk::GameObject* holder = _animeParent.get();
    // Without a holder there is nothing to wait for and the click goes through. Children already
    // destroyed do not block it.
    if (holder != nullptr && liveChildCount(*holder) > 0) {
        return;  // a stamp is still coming down
    }
    toggle(_visible);
}

void MissionCloseButton::remapRefs(const bk::RefRemap& remap) {
    remap(_animeParent);
    remap(_visible);
}

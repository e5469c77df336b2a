/*
 * Runs a confirmed build from its check to the completion window. The placement's decide control
 * hands over to the confirmation, which checks a BuildAction, applies it inside one save deal,
 * passes the missions' answer to the completion's OK and starts the animation. The end callback
 * then shows the completion window, clears and hides the placement overlay and resumes the music.
 * The missions' answer must reach the OK before that callback, which runs at once when there is no
 * animation accessor.
 */
#include "game/progression/construction.h"

#include "engine/core/log.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/save_deal.h"

namespace {

void pauseMusic(bool pause) {
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PauseBGM(pause);
    }
}

}  // namespace

// ---- the completion's OK ----

BuildCompleteOKButton::BuildCompleteOKButton() {
    onMessage("clickBuildCompleteOKButton", &BuildCompleteOKButton::clickBuildCompleteOKButton);
    // A room's level-up tells its completion this way (the mansion does not know this class).
    onMessage("MissionResult", static_cast<void (BuildCompleteOKButton::*)(const bk::MessageArg&)>(
                                   &BuildCompleteOKButton::MissionResult));
}

void BuildCompleteOKButton::awake() {
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

void BuildCompleteOKButton::clickBuildCompleteOKButton() {
    // The flag stays set after the click; the next confirmed build or "MissionResult" message
    // overwrites it.
    if (_missionResult) {
        if (bk::GameObject* w = _missionWindow.get()) {
            w->setActive(true);
        }
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void BuildCompleteOKButton::remapRefs(const bk::RefRemap& remap) {
    remap(_missionWindow);
    remap(_visible);
}

// ---- the confirmation ----

BuildConfirmYesButton::BuildConfirmYesButton() {
    onMessage("clickBuildConfirmYesButton", &BuildConfirmYesButton::clickBuildConfirmYesButton);
    onMessage("callBackBuildRoomEffectEnd", &BuildConfirmYesButton::callBackBuildRoomEffectEnd);
}

void BuildConfirmYesButton::awake() {
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
}

// Collected afresh from the references at each call; a selection that is not a BuildTempData comes
// out null.
BuildAction::Parts BuildConfirmYesButton::actionParts() const {
    return {.selection = dynamic_cast<BuildTempData*>(_tempData.get()),
            .bags = _bagHandler.get(),
            .floors = _floorCreator.get(),
            .placement = _touchArea.get(),
            .backdrop = _backgroundCreator.get()};
}

void BuildConfirmYesButton::clickBuildConfirmYesButton() {
    BuildTouchArea* area = _touchArea.get();
    BuildTouchRoomAccessor* acs =
        area != nullptr ? area->getComponent<BuildTouchRoomAccessor>() : nullptr;
    // A click during a running animation is turned away before anything is checked or paid, so one
    // build ends before the next starts.
    if (acs != nullptr && acs->Animation()) {
        bk::Log::info("BuildConfirmYesButton: a build is under way; the confirm waits for it");
        return;
    }
    BuildAction action(actionParts());
    if (const BuildAction::Refusal r = action.check(); r != BuildAction::Refusal::None) {
        bk::Log::info("BuildConfirmYesButton: not built, " + BuildAction::refusalText(r));
        return;
    }
    // The entry is dereferenced without a null test, which relies on check() having passed. It is
    // read again after apply(), so the selection must keep holding it until the missions are told.
    const BuildData& entry = *actionParts().selection->getBuildData();
    if (area != nullptr) {
        // The accessor that plays the animation sits on the overlay's object; the end callback
        // switches that object off again.
        area->gameObject().setActive(true);
    }
    bk::GameObject* piece = nullptr;
    {
        // Materials, coins, the catalogue mark, the room or storey: one commit.
        SaveDeal deal("build");
        piece = action.apply();
    }
    const bool storey = entry.isFloor();
    if (storey) {
        _floorObj = piece;
    }
    bool missions = false;
    if (MissionEvaluator* evaluator = _missionClear.get()) {
        missions = evaluator->updateBuildClear(static_cast<int>(entry.DetailKind()));
    }
    if (BuildCompleteOKButton* ok = _buildCompOKButton.get()) {
        ok->MissionResult(missions);
    }
    // The pause comes before the branch because without an accessor the end callback runs at once
    // and resumes the music; pausing afterwards would leave it silent.
    pauseMusic(true);
    if (acs != nullptr) {
        if (!storey) {
            acs->resetRentTime();
        }
        acs->startBuildAnimation(*this, storey ? _floorObj.get() : nullptr);
    } else {
        callBackBuildRoomEffectEnd();
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void BuildConfirmYesButton::callBackBuildRoomEffectEnd() {
    if (bk::GameObject* w = _buildComplete.get()) {
        w->setActive(true);
    }
    if (BuildTouchArea* area = _touchArea.get()) {
        // The argument false keeps the new room, while the cancel control passes true to drop the
        // preview.
        area->deleteData(false);
        area->gameObject().setActive(false);
    }
    pauseMusic(false);
}

void BuildConfirmYesButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_missionClear);
    remap(_buildComplete);
    remap(_buildCompOKButton);
    remap(_floorCreator);
    remap(_touchArea);
    remap(_bagHandler);
    remap(_backgroundCreator);
    remap(_visible);
    remap(_floorObj);
}

// ---- the placement's controls ----

BuildInMenuButton::BuildInMenuButton() {
    onMessage("clickDecideButton", &BuildInMenuButton::clickDecideButton);
    onMessage("clickCancelButton", &BuildInMenuButton::clickCancelButton);
}

void BuildInMenuButton::awake() {
    if (!_visible) {
        _visible = getComponent<VisibleGameObject>();
    }
    // Falls back to the confirmation on the same object; a reference wired beforehand is kept.
    if (!_yesButton) {
        _yesButton = getComponent<BuildConfirmYesButton>();
    }
}

void BuildInMenuButton::clickDecideButton() {
    BuildTouchArea* area = _touchArea.get();
    BuildConfirmYesButton* yes = _yesButton.get();
    if (area == nullptr || yes == nullptr || area->Layered() || !area->hasRoomPrefab()) {
        return;
    }
    yes->clickBuildConfirmYesButton();
}

void BuildInMenuButton::clickCancelButton() {
    if (BuildTouchArea* area = _touchArea.get()) {
        area->deleteData(true);
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void BuildInMenuButton::remapRefs(const bk::RefRemap& remap) {
    remap(_touchArea);
    remap(_visible);
    remap(_yesButton);
}

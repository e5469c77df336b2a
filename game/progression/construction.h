#pragma once
// Confirming a build and its animation. The confirmation pays and saves the whole build at
// once (BuildAction), tells the build missions, pauses the music and plays the build
// animation behind a guard that keeps the menus from reacting: a room 3 s of smoke and 2.5 s of
// sparkle with hammer strokes, a storey rising for 6 s and then 2.5 s of sparkle. Its end shows
// the completion window and brings the music back; the completion's OK opens the mission window
// when the build reached a mission goal. Leaving the screen during the animation keeps the
// build: it was saved before the animation began.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_handler.h"
#include "game/mansion/floor_creator.h"
#include "game/progression/build_action.h"
#include "game/progression/build_temp_data.h"
#include "game/progression/mission_rows.h"
#include "game/progression/placement.h"

// The completion window's OK.
class BuildCompleteOKButton : public bk::ComponentT<BuildCompleteOKButton> {
  public:
    BuildCompleteOKButton();

    // Set by the scene builder: the mission window; whether the last build reached a mission goal;
    // the completion's shown-or-hidden switch (found on awake when not set).
    bk::Ref<bk::GameObject> _missionWindow;
    bool _missionResult = false;
    bk::Ref<VisibleGameObject> _visible;

    // The build missions' answer, set directly or by the message "MissionResult".
    void MissionResult(bool v) { _missionResult = v; }
    void MissionResult(const bk::MessageArg& a) { _missionResult = a.asBool(); }
    bool MissionResult() const { return _missionResult; }
    void awake() override;
    // The mission window when the build reached a mission goal; then the completion closes.
    void clickBuildCompleteOKButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The build's confirmation.
class BuildConfirmYesButton : public bk::ComponentT<BuildConfirmYesButton> {
  public:
    BuildConfirmYesButton();

    bk::Ref<BaseTempData> _tempData;  // a BuildTempData
    // Set by the scene builder: the missions told of the build, the completion window and its OK,
    // the building's builder, the placement overlay, the bags, the backdrop and the switch that
    // closes the overlay.
    bk::Ref<MissionEvaluator> _missionClear;
    bk::Ref<bk::GameObject> _buildComplete;
    bk::Ref<BuildCompleteOKButton> _buildCompOKButton;
    bk::Ref<MansionFloorCreator> _floorCreator;
    bk::Ref<BuildTouchArea> _touchArea;  // its object carries the BuildTouchRoomAccessor
    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<bk::GameObject> _backgroundCreator;  // the backdrop; told "addBackground"
    bk::Ref<VisibleGameObject> _visible;
    bk::Ref<bk::GameObject> _floorObj;  // the storey made by the last storey build

    void awake() override;
    // The confirmation (the placement's decide, or a storey's confirm control). Ignored while a
    // build animates; refused, with nothing changed, when the build no longer checks out.
    void clickBuildConfirmYesButton();
    // The animation's end: the completion window, the placement cleared (the new room stays),
    // the overlay closed, the music back.
    void callBackBuildRoomEffectEnd();
    // The parts the build deal works on.
    BuildAction::Parts actionParts() const;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The placement's two controls, on the object that carries the confirmation.
class BuildInMenuButton : public bk::ComponentT<BuildInMenuButton> {
  public:
    BuildInMenuButton();

    // Set by the scene builder: the placement overlay, the switch that closes it and the
    // confirmation.
    bk::Ref<BuildTouchArea> _touchArea;
    bk::Ref<VisibleGameObject> _visible;
    bk::Ref<BuildConfirmYesButton> _yesButton;

    void awake() override;
    // Builds when the preview stands on free slots; otherwise nothing.
    void clickDecideButton();
    // Drops the preview and switches the windows back.
    void clickCancelButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

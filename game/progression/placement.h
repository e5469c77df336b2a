#pragma once
// Placing a new room on the building before it is confirmed. While the placement overlay is
// open, each release on a floor (one that no control above the overlay took) puts the preview
// of the chosen room on the slot under it, pushed left to fit the six slots, and shows its red
// warning when it would share a slot with a room already there. A storey is not placed.
//
// The preview is a live copy of the room's template, wired like a built room; a house preview
// earns no rent (its `Building` flag) until it is built. Cancel destroys it; a confirmed build
// keeps it as the new room.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/touch.h"
#include "game/progression/build_temp_data.h"
#include "game/progression/placement_rules.h"

// The effect routines a room or storey plays while it is built. Each starts a routine on the
// piece and calls `done(1)` once when it ends.
struct BuildEffectRoutines {
    using Done = std::function<void(int)>;
    // Smoke for `smokeSec`, then sparkle for `shineSec`; `move`: a storey rising into place.
    std::function<void(BaseMansionRoom& piece, Done done, float smokeSec, float shineSec,
                       bool move)>
        effect;
    // The old builders at the piece's sides for `sec`.
    std::function<void(BaseMansionRoom& piece, Done done, float sec, bool move)> oldman;
    // A new storey (moved down by its height) rising back over `sec`, the rooftop with it.
    std::function<void(BaseMansionRoom& floor, Done done, float sec)> rise;

    // Timed routines that draw nothing (the rise does move the storey and the rooftop): what the
    // construction plays until the pieces' own effect routines are wired in.
    static BuildEffectRoutines timedOnly();
};

// The construction's state, shared by the placement overlay and the confirmation.
class BuildTouchRoomAccessor : public bk::ComponentT<BuildTouchRoomAccessor> {
  public:
    BuildTouchRoomAccessor();

    bk::Ref<bk::GameObject> _roomPrefab;  // the piece being placed or animated
    bk::Ref<bk::GameObject> _menuGuard;   // takes every tap meant for the menus
    // A build animation is playing; the routines it plays (the scene wires the pieces' own).
    bool _animation = false;
    BuildEffectRoutines _effects = BuildEffectRoutines::timedOnly();

    // Read access.
    bool Animation() const { return _animation; }
    // The build animation of the confirmed piece: a room (no object: the held preview) for 3 s
    // of smoke and 2.5 s of sparkle, a storey rising for 6 s and then 2.5 s of sparkle. At the
    // end `yesButton` shows the completion window.
    // `yesButton` (the build's confirmation) receives "callBackBuildRoomEffectEnd" at the end.
    void startBuildAnimation(bk::Component& yesButton, bk::GameObject* room);
    // A house's next rent: one rent interval from now, as its new record says.
    void resetRentTime();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::Routine startBuildAnimationCoroutine(bk::Ref<bk::Component> yesButton, bool storey);
};

// The placement overlay over the building.
class BuildTouchArea : public bk::ComponentT<BuildTouchArea> {
  public:
    bk::Ref<BaseTempData> _tempData;  // a BuildTempData
    // Wires the preview like a built room.
    bk::Ref<MansionRoomCreator> _mansionCreator;
    bk::Ref<FloorTouchDelegate> _dFloor;  // these three from the overlay's own object
    bk::Ref<RoomTouchDelegate> _dRoom;
    bk::Ref<BuildTouchRoomAccessor> _acsRoom;
    // The preview on the building, and whether it shares a slot with another room.
    bk::Ref<bk::GameObject> _roomPrefab;
    bool _layered = false;

    // Read access for the confirmation.
    bool Layered() const { return _layered; }
    bool hasRoomPrefab() const { return static_cast<bool>(_roomPrefab); }
    bk::GameObject* RoomPrefab() const { return _roomPrefab.get(); }

    void awake() override;
    void onEnable() override;
    // A release on a floor places (or moves) the preview; ignored while a build animates and in
    // the frame the overlay opens (that release belonged to the control that opened it).
    void update() override;
    // The selected entry's room width (1 to 3); 1 without a selection.
    int getRoomWidth() const;
    // Whether the preview on (floor, slot) shares a slot with another room of that floor.
    bool layeredRoom(bk::GameObject& instance, int floor, int slot) const;
    // The preview's red warning ("AlertImage") half visible when `layered`, hidden otherwise.
    static void viewAlert(bk::GameObject& instance, bool layered);
    // Clears the placement; `destory`: the preview goes too (kept when it was just built).
    void deleteData(bool destory);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    int64_t _openedFrame = -1;
    BuildTempData* selection() const;
    void addRoomData(bk::GameObject& instance, int floor, int slot);
};

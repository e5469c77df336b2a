#pragma once
// Moving a room. The popup's move button opens the move overlay with a frame on the room; each
// tap on a floor puts a frame on the slots under it: the valid frame when the room may go there,
// the error frame of its width when not. A place is valid when it is empty or when every room
// inside it can trade places with the moved room; the confirmation then exchanges them, in the
// building and in the room store, so that rooms never overlap.
//
// Paths: MoveCanvas/MoveTouchArea (the overlay), .../OkButton, .../CancelButton; the frames
// "SourceFrame" (on the moved room) and "DestinationFrame" (on the tapped floor).

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/touch.h"

// The move overlay: frames the moved room, then the place under each tap, and keeps what the
// confirmation needs.
class MoveTouchArea : public bk::ComponentT<MoveTouchArea> {
  public:
    // The moved room; the rooms found in the place tapped last (or that floor, when it is empty)
    // and whether they may trade places with it; that place's slot and floor.
    bk::Ref<bk::GameObject> _targetRoom;
    std::vector<bk::Ref<bk::GameObject>> _changeRoomList;
    bool _exchange = false;
    int _windowNumber = 0;                                   // 1-based
    int _windowFloor = 0;                                    // 1-based
    std::vector<bk::Ref<bk::GameObject>> _windowParentList;  // [0] source, [1] destination holder
    std::vector<bk::Ref<bk::Image>> _windowList;             // [1] the valid destination frame
    std::vector<bk::Ref<bk::Image>> _errorList;              // by width 1, 2, 3
    // The frames' pictures drawn for each width (optional), valid and error.
    std::vector<bk::SpritePtr> _frameSprites, _errorSprites;
    // Set by the scene builder: the hit tests; then the moved room's width and its error frame.
    bk::Ref<FloorTouchDelegate> _dFloor;
    bk::Ref<RoomTouchDelegate> _dRoom;
    int _roomWidth = 1;
    bk::Ref<bk::GameObject> _errorWindow;

    // Read access for the confirmation; the room's accessor sets the target.
    bk::GameObject* TargetRoom() const { return _targetRoom.get(); }
    void TargetRoom(bk::GameObject* g) { _targetRoom = g; }
    const std::vector<bk::Ref<bk::GameObject>>& ChangeRoomList() const { return _changeRoomList; }
    bool Exchange() const { return _exchange; }
    int WindowNumber() const { return _windowNumber; }
    int WindowFloor() const { return _windowFloor; }

    // The rooms of `floor` inside slots tNum .. tNum + tWidth - 1 (the floor itself when none),
    // or nothing when a room would straddle the place's edge or, within the moved room's own
    // floor, would land inside the place again.
    std::vector<bk::Ref<bk::GameObject>> searchLayerRoom(bk::GameObject& floor, int tNum,
                                                         int tWidth);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    int64_t _shownFrame = -1;
};

// On room templates: the tap makes the room the overlay's target.
class MansionMoveAccessor : public bk::ComponentT<MansionMoveAccessor> {
  public:
    MansionMoveAccessor();
    // The move overlay the room is handed to; set by the floor builder.
    bk::Ref<MoveTouchArea> _touchArea;
    void TouchArea(MoveTouchArea* a) { _touchArea = a; }
    // Also the message "sendRoomObject" (the room object as its argument), which the room sends.
    void sendRoomObject(bk::GameObject& room);
    void remapRefs(const bk::RefRemap& remap) override { remap(_touchArea); }

  private:
    void onSendRoomObject(const bk::MessageArg& a);
};

// The move overlay's cancel button.
class MansionMoveCancelButton : public bk::ComponentT<MansionMoveCancelButton> {
  public:
    MansionMoveCancelButton();
    std::vector<bk::Ref<bk::GameObject>> _parentList;  // the holders' home parents
    std::vector<bk::Ref<bk::GameObject>> _windowList;  // the frame holders
    // The overlay's shown-or-hidden switch, found on awake.
    bk::Ref<VisibleGameObject> _visible;

    void awake() override;
    // The frames go home and the overlay closes.
    void clickMoveCancelButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The move overlay's confirm button.
class MansionMoveOKButton : public bk::ComponentT<MansionMoveOKButton> {
  public:
    MansionMoveOKButton();
    // Set by the scene builder: the overlay, and the cancel that closes it after a move.
    bk::Ref<MoveTouchArea> _touchArea;
    bk::Ref<MansionMoveCancelButton> _cancelButton;

    // The move deal, whole in this one function: with a valid place, every record the move
    // touches is found first; then rooms and records trade places and the store is saved once.
    // Without a valid place, or with a record missing, nothing changes.
    void clickMoveOKButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

#pragma once
// The hit tests of the overlays that place or move a room: which floor a released tap lies on,
// and which slot of it. Both work in screen pixels on the mansion's screen-space canvases.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// On an overlay: the floors in building order (position = floor number - 1).
class FloorTouchDelegate : public bk::ComponentT<FloorTouchDelegate> {
  public:
    // Filled by the builder at each rebuild.
    std::vector<bk::Ref<bk::GameObject>> _floorList;
    int _floor = -1;  // list position of the floor hit last

    // Read and wiring access; the builder clears the list before each rebuild and adds each storey.
    int Floor() const { return _floor; }
    void initFloorList() { _floorList.clear(); }
    void addFloor(bk::GameObject* floor) { _floorList.emplace_back(floor); }
    void deleteFloorInfo() { _floor = -1; }
    // The floor at list position `index`, or null.
    bk::GameObject* getFloorTransform(int index) const;

    // The floor under `click` on the frame a tap is released over this overlay (and not over a
    // control lying above it, nor at the end of a drag); null otherwise, `_floor` unchanged.
    bk::GameObject* getClickFloor(bk::Vec2 click);
    // True when the topmost graphic under `pos` that no control takes belongs to an object
    // whose name contains `areaName`; a control above the overlay takes the tap itself.
    static bool isTouchArea(bk::Vec2 pos, const std::string& areaName);

    void remapRefs(const bk::RefRemap& remap) override { remap(_floorList); }
};

// Beside it: the slot of a floor under the tap.
class RoomTouchDelegate : public bk::ComponentT<RoomTouchDelegate> {
  public:
    // Slots per floor.
    static inline int NUM_FLOOR_SPLIT = 6;
    int _number = -1;  // 0-based leftmost slot chosen last

    // The slot chosen last, and forgetting it.
    int Number() const { return _number; }
    void deleteRoomInfo() { _number = -1; }
    // The 0-based column of `floor` under `click`, or -1.
    static int getRoomNumber(bk::GameObject& floor, bk::Vec2 click);
    // The local position on `floor` of a room of `width` under `click`: the tapped column,
    // pushed so the room lies within the six slots; y is -8.9.
    bk::Vec2 calcRoomPosition(bk::GameObject& floor, bk::Vec2 click, int width);
};

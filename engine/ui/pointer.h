#pragma once
// The one primary pointer: mouse and touch merged. The backend (or a test, or the script
// driver) queues presses, moves and releases; each frame's input step takes the queue, updates
// the state below, and the event system dispatches the events in order.
// Positions are screen pixels from the lower-left corner, y up.

#include <vector>

#include "engine/core/math.h"

namespace bk {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vec2 position;
};

class Pointer {
  public:
    // A press while already pressed, or a release while not pressed, is dropped: one pointer,
    // no duplicate events.
    static void pushDown(Vec2 position);
    static void pushMove(Vec2 position);
    static void pushUp(Vec2 position);
    static int queued();

    // This frame's state (valid after the frame's input step).
    static bool pressedThisFrame() { return pressed_; }
    static bool releasedThisFrame() { return released_; }
    static bool isDown() { return down_; }
    static Vec2 position() { return position_; }

    // The input step: takes the queued events and updates the state.
    static std::vector<PointerEvent> beginFrame();
    static void reset();

  private:
    static inline std::vector<PointerEvent> queue_;
    static inline bool queuedDown_ = false;
    static inline bool pressed_ = false;
    static inline bool released_ = false;
    static inline bool down_ = false;
    static inline Vec2 position_ = {};
};

}  // namespace bk

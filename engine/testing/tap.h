#pragma once
// Tapping objects in tests: a press and a release at the centre of an object (its rectangle on a
// canvas, or its sprite through the main camera), handled by the event system in the next frame.

#include <string>

#include "engine/core/math.h"
#include "engine/testing/test_world.h"

namespace bk::testkit {

// Queues the press and release; false when no active object has that path.
bool queueTap(const std::string& path);
void queueTapAt(Vec2 screen);
// Queues the tap and runs one frame; false (and no frame) when the object is not there.
bool tap(TestWorld& world, const std::string& path);
void tapAt(TestWorld& world, Vec2 screen);
// A press at `from`, moves in `steps` frames to `to`, and a release there (one frame each).
void drag(TestWorld& world, Vec2 from, Vec2 to, int steps = 4);

}  // namespace bk::testkit

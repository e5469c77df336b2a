#pragma once
// The user interface's frame work: the layout pass, the frame's draw list (world sprites per
// camera, canvases, overlays), and screen positions of objects.

#include <optional>

#include "engine/core/math.h"
#include "engine/world/render.h"

namespace bk {

class GameObject;

class Ui {
  public:
    // Fits root canvases to the screen, sizes fitted layouts, places rows, and reconciles
    // every rectangle's anchored and local positions.
    static void layout();
    // The same for the one tree that holds `object` (also while its scene is still being built).
    static void layoutTreeOf(GameObject& object);
    // The whole frame as draw commands.
    static void buildFrame(DrawList& list);
    // The screen point at the centre of the object: its rectangle on a canvas, its sprite in the
    // world (through the main camera), else its position through the main camera.
    static std::optional<Vec2> screenCenterOf(const GameObject& object);
    // Adds the input step to the engine's frame (once per process).
    static void install();
};

}  // namespace bk

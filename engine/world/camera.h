#pragma once
// An orthographic camera looking down the z axis at the x-y plane. Its viewport is a rectangle of
// the screen in normalised units (0..1, origin lower-left); the rest of the screen is cleared.
// Screen points are pixels from the lower-left corner, y up (the pointer's convention).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/listed_component.h"
#include "engine/core/math.h"

namespace bk {

class Camera : public ComponentT<Camera, ListedComponent<Camera>> {
  public:
    float orthographicSize = 5.0f;  // half the visible height, world units
    Rect rect = {0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor = Color::rgb8(49, 77, 121);
    int depth = 0;

    // The first active camera tagged "MainCamera", else the first active camera, else null.
    static Camera* main();
    // Active, enabled cameras, lowest depth first (creation order among equals).
    static std::vector<Camera*> allCameras();

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    float pixelsPerUnit() const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;

    // The viewport (normalised, lower-left origin) that shows a design of designW x designH on
    // a screen of width x height without stretching it: bars left and right on a wider
    // screen, top and bottom on a taller one, each side rounded to two decimals (ties to
    // even, from single precision); `current` when the shapes are equal.
    static Rect aspectViewport(int width, int height, float designW, float designH, Rect current);
};

}  // namespace bk

#pragma once
// A screen-space canvas: the root of a user-interface tree. Its rectangle covers the screen in
// reference units, scaled by min(screen width / 640, screen height / 1136) and centred, so every
// object under it is placed in screen pixels (lower-left origin). Canvases draw after the world,
// lower sorting orders first.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/listed_component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/world/camera.h"

namespace bk {

class Canvas : public ComponentT<Canvas, ListedComponent<Canvas>> {
  public:
    int sortingOrder = 0;
    Vec2 referenceResolution = {640.0f, 1136.0f};
    // The camera the canvas is bound to; drawing is screen-space either way.
    Ref<Camera> worldCamera;

    void awake() override;
    // min(screen width / reference width, screen height / reference height).
    float scaleFactor() const;
    // Sets the canvas's transform and rectangle from the screen (the layout pass calls this).
    void fitToScreen();
    // True for a canvas with no canvas above it.
    bool isRootCanvas() const;

    // Root canvases on active objects, in drawing order (sorting order, then creation order).
    static std::vector<Canvas*> rootCanvases();
    // min(w / 640, h / 1136) for the current screen.
    static float screenScale();
};

}  // namespace bk

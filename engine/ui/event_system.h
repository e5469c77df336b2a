#pragma once
// Pointer input for the user interface, processed in the frame's input step.
//
// One global switch turns input on and off; it is kept across scene loads (a scene change made
// behind a fade keeps input off until the fade switches it on). Switching it off drops the rest
// of the frame's pointer events. The switch is the class-wide setInputEnabled, not the enabled
// flag of an EventSystem component; the component marks a scene's dispatcher and decides which
// one is current.
//
// A press goes to the topmost graphic under the pointer: the control that takes it is the first
// active, enabled control found walking up from that graphic's object. Lower objects never see
// it, so a full-screen blocker or a non-interactable button above a control stops the click. A
// click is a release over the same control that was pressed, unless a drag of a scroll view
// started in between. A graphic marked passDragThrough lends its drags to the scroll view
// under it (its taps stay its own).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bk {

class Graphic;
class GameObject;
class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem : public ComponentT<EventSystem> {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The most recently enabled EventSystem component that is still enabled, or null.
    static EventSystem* current();

    static bool inputEnabled();
    static void setInputEnabled(bool on);

    // Every graphic that takes hits under the screen point, top first.
    static std::vector<RaycastResult> raycastAll(Vec2 screen);
    // True when any control or graphic lies under the point.
    static bool isPointerOverUi(Vec2 screen) { return !raycastAll(screen).empty(); }

    static GameObject* currentSelectedGameObject();
    static void setSelectedGameObject(GameObject* object);

    // True in the frame whose release ended a drag (that release is no tap).
    static bool releaseEndedDrag();

    // Pixels the pointer must move while pressed before a drag starts.
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    // The input step (installed as the engine's input hook).
    static void processInput();
    static void reset();
};

}  // namespace bk

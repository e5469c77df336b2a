#pragma once
// Small components that many windows and effects share: a show/hide switch for groups of
// objects, a text colour switch, components that tidy windows up or remove an effect's object,
// the camera binder of a kept canvas, an invisible touch area, and the base of the windows'
// selection holders.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

// Shows one group of objects and hides another, on one call.
class VisibleGameObject : public bk::ComponentT<VisibleGameObject> {
  public:
    VisibleGameObject();
    // The objects shown, and those hidden (set by the scene builder, or added below).
    std::vector<bk::Ref<bk::GameObject>> _visibleList;
    std::vector<bk::Ref<bk::GameObject>> _disableList;

    // Shows every object of the first list, then hides every object of the second.
    void changeVisible();
    void addVisibleObject(bk::GameObject* o) { _visibleList.emplace_back(o); }
    void addDisableObject(bk::GameObject* o) { _disableList.emplace_back(o); }
    void remapRefs(const bk::RefRemap& remap) override;
};

// Static only: the texts' two colours.
class TextColorChanger {
  public:
    // "White" or "Red"; any other name changes nothing.
    static void changeColor(bk::Text* text, const std::string& colorName);
};

// Hides its own object at its first update (a template part that starts hidden).
class SelfDeactivater : public bk::ComponentT<SelfDeactivater> {
  public:
    void start() override;
};

// Destroys the topmost object of its hierarchy (button or animation event "DestroyRootObject").
class DestroyRoot : public bk::ComponentT<DestroyRoot> {
  public:
    DestroyRoot();
    // Destroys the topmost object of this one's hierarchy.
    void DestroyRootObject();
};

// A window's generated rows go when the window closes: every direct child is destroyed
// whenever the object is disabled.
class WindowContentDelete : public bk::ComponentT<WindowContentDelete> {
  public:
    void onDisable() override;
};

// Binds the canvas of its (kept) object to the active scene's main camera, at its first update
// and after every change of the active scene.
class SetRendererCamera : public bk::ComponentT<SetRendererCamera> {
  public:
    void awake() override;
    void start() override;
    void onDestroy() override;
    // The canvas of this object takes the active scene's main camera.
    void bindCamera();

  private:
    int sceneChangedId_ = 0;
};

// Draws nothing and only widens the touch area of its button.
class ButtonExpand : public bk::ComponentT<ButtonExpand, bk::HitGraphic> {};

// The base of the selection holders that list windows share.
class BaseTempData : public bk::Component {
  protected:
    BaseTempData() = default;
    BaseTempData(const BaseTempData&) = default;
};

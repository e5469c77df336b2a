#pragma once
// The dungeon gate of the menu, and the rewarded-video heal button that shows itself while the
// hit points are low.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/ui_components.h"

// The menu's dungeon gate.
class MansionDungeonButton : public bk::ComponentT<MansionDungeonButton> {
  public:
    MansionDungeonButton();
    bk::Ref<VisibleGameObject> _visible;  // shows the notice that hit points are needed

    void awake() override;
    // Out of hit points: only the notice. Otherwise a fade to "DungeonSelect", 0.5 s each way.
    void clickDungeonButton();
    void remapRefs(const bk::RefRemap& remap) override { remap(_visible); }
};

// The heal video's button: hidden at start, then shown or hidden 2 s after each enabling.
class MansionViewAdvertise : public bk::ComponentT<MansionViewAdvertise> {
  public:
    MansionViewAdvertise();
    // The hit-point share (percent) under which the button may show, and the button itself.
    float HP_PERCENTAGE = 30.0f;
    bk::Ref<bk::GameObject> _advertiseButton;

    // Shown exactly when the hit points are strictly below HP_PERCENTAGE percent and a
    // rewarded video is ready.
    static bool shouldShow(int currentHp, int maxHp, float percentage, bool rewardReady);

    void onEnable() override;
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_advertiseButton); }

  private:
    bk::Routine checkAdvertise();
};

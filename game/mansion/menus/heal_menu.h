#pragma once
// The heal bottle of the menu: the use dialog when the hero owns a bottle, else the notice that
// there is none; using one refills the hit points.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_list.h"

// The menu's heal bottle button.
class MansionMenuHeelButton : public bk::ComponentT<MansionMenuHeelButton> {
  public:
    MansionMenuHeelButton();
    MultipleItemBagList* _toolBag = nullptr;  // the tool bag, an asset that outlives the scene
    bk::Ref<bk::GameObject> _heelBottle;      // the bottle's item template
    std::vector<bk::Ref<bk::GameObject>> _windowList;  // [0] the use dialog, [1] none owned

    // The use dialog when the bag holds a bottle entry with bottles in it, the none-owned notice
    // when it holds no entry.
    void clickMenuHeelButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// On the use dialog: the bottles owned now and after use, and the use itself.
class MansionCalcHeelNum : public bk::ComponentT<MansionCalcHeelNum> {
  public:
    MansionCalcHeelNum();
    std::vector<bk::Ref<bk::Text>> _textList;  // [0] owned now, [1] after use
    // The tool bag and the bottle's template, and the dialog's shown-or-hidden switch (found on
    // awake).
    MultipleItemBagList* _multiBagList = nullptr;
    bk::Ref<bk::GameObject> _heelBottle;
    bk::Ref<VisibleGameObject> _visible;

    void awake() override;
    void onEnable() override;
    // The heal deal: one bottle from the bag and the hit points to the maximum, saved together.
    // Without a bottle nothing is spent and nothing healed.
    void clickUseHeelButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

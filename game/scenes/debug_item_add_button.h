#pragma once
// A debugging button that puts 20 of every listed material into the bag. Scenes place it only
// in debug runs (`--debug`).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/inventory/bag_handler.h"

// The button's behaviour: a tap fills the bags with the listed materials.
class DebugItemAddButton : public bk::ComponentT<DebugItemAddButton> {
  public:
    // Answers the button's message "clickItemAddButton".
    DebugItemAddButton();

    bk::Ref<BagHandler> _bagHandler;                     // the bags the materials go into
    std::vector<bk::Ref<bk::GameObject>> _materialList;  // material templates

    // Adds 20 of every listed material to the bags.
    void clickItemAddButton();
    // Keeps the bags' reference when the button is copied from a template.
    void remapRefs(const bk::RefRemap& remap) override { remap(_bagHandler); }
};

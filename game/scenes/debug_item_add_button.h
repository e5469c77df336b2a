#pragma once
// A debugging button that puts 20 of every listed material into the bag. Scenes place it only
// in debug runs (`--debug`).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/inventory/bag_handler.h"

class DebugItemAddButton : public bk::ComponentT<DebugItemAddButton> {
  public:
    DebugItemAddButton();

    bk::Ref<BagHandler> _bagHandler;
    std::vector<bk::Ref<bk::GameObject>> _materialList;  // material templates

    void clickItemAddButton();
    void remapRefs(const bk::RefRemap& remap) override { remap(_bagHandler); }
};

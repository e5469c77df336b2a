/*
 * Adds 20 of each listed material that still exists to the bag when its message arrives, and does
 * nothing without a bag.
 */
#include "game/scenes/debug_item_add_button.h"

DebugItemAddButton::DebugItemAddButton() {
    onMessage("clickItemAddButton", &DebugItemAddButton::clickItemAddButton);
}

void DebugItemAddButton::clickItemAddButton() {
    BagHandler* bag = _bagHandler.get();
    if (bag == nullptr) {
        return;
    }
    for (const auto& material : _materialList) {
        if (bk::GameObject* item = material.get()) {
            bag->addItem(item, ConstData::ITEM_KIND::MATERIAL, 20);
        }
    }
}

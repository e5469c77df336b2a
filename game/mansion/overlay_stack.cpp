/*
 * Tracks overlays by reference; add() only appends, so whether one is open depends on its being
 * active, not on its being listed.
 */
#include "game/mansion/overlay_stack.h"

void OverlayStack::add(bk::GameObject* overlay) {
    for (const auto& o : overlays_) {
        if (o.get() == overlay) {
            return;
        }
    }
    overlays_.emplace_back(overlay);
}

bool OverlayStack::empty() const {
    for (const auto& o : overlays_) {
        if (const bk::GameObject* g = o.get(); g != nullptr && g->activeInHierarchy()) {
            return false;
        }
    }
    return true;
}

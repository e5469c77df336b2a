#pragma once
// The full-screen overlays of the mansion that take the building's taps for themselves (room
// placement, room moves). While one of them is open, time-driven changes to the building wait:
// the rent sweep runs only when the stack is empty.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The overlays the rent sweep waits for while one is open; the scene builders register them.
class OverlayStack {
  public:
    // Registers an overlay; registering one twice keeps one entry.
    void add(bk::GameObject* overlay);
    // No registered overlay is active in the scene (destroyed ones count as closed).
    bool empty() const;
    std::vector<bk::Ref<bk::GameObject>>& overlays() { return overlays_; }

  private:
    std::vector<bk::Ref<bk::GameObject>> overlays_;
};

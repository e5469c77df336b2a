#pragma once
// The global UI state that gates the buttons, and the scene component that marks a scene ready.

#include "engine/core/component.h"

// The global state lives for the process (a fresh world resets it to NONE); the component marks its
// scene READY.
class State : public bk::ComponentT<State> {
  public:
    // Where the player is: the mansion's screens, menus and each shop.
    enum class STATE_KIND {
        NONE = 0,
        READY = 1,
        MANSION_INIT = 2,
        MANSION_START = 3,
        MANSION_BUILD = 4,
        MANSION_BUILD_DETAIL = 5,
        MANSION_MENU = 6,
        MANSION_SHOP_ENTER = 7,
        MANSION_SHOP_WEAPON = 8,
        MANSION_SHOP_ARMOR = 9,
        MANSION_SHOP_TOOL = 10,
        MANSION_SHOP_COMPOSITION = 11,
        MANSION_SHOP_PAWN = 12,
        MANSION_SHOP_SMITH = 13
    };

    State();

    // The global state now, and changing it.
    static STATE_KIND getState();
    static void changeState(STATE_KIND state);

    // The first update marks the scene ready.
    void update() override;

  private:
    static STATE_KIND _state;
    bool updatedOnce_ = false;
};

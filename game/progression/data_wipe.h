#pragma once
// The debugging tool that returns the whole save to a new game: every preference, the six save
// stores with their files, and the bags. The data version is written too, so the next start
// does not hand out the new-game values (and the starting gear) a second time; then the
// preferences are flushed and the mansion is loaded afresh through the fader, so nothing of the
// old game stays on screen.

#include <vector>

#include "engine/core/component.h"
#include "game/inventory/bag_list.h"

// The debugging menu's wipe button.
class DebugDeleteDataButton : public bk::ComponentT<DebugDeleteDataButton> {
  public:
    DebugDeleteDataButton();

    std::vector<BagList*> _bagList;  // the process-wide bags to empty

    // The wipe deal, then the preferences flushed and the mansion loaded afresh.
    void clickDeleteDataButton();
    // The whole wipe but the reload, one deal: the new-game preferences, the six stores and
    // their files, the bags and the status keeper.
    void wipeDeal();
    // The new-game preferences the wipe writes (sound off, the data version 100).
    static void writeNewGamePrefs();
};

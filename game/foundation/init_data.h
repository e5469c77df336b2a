#pragma once
// Brings the stored preferences to the current data version; on the very first run that
// writes the new-game values.

#include "engine/core/component.h"

class InitData : public bk::ComponentT<InitData> {
  public:
    static constexpr int DATA_VERSION = 100;

    InitData();
    void awake() override;

    // The version rule: below 100 writes the new-game values, then 100, in one commit. Idempotent:
    // run again it writes nothing. Preferences whose version was lost while a game is in
    // progress are first replaced by their previous generation when that is sound. Then the
    // status values are brought into their ranges.
    static void applyVersionRule();
    // Coins 0..99,999,999, rank 1..99, the starting-gear mark 0 or 1; each change logged.
    static void validateStatusValues();
    // Button handler: every preference goes, then the version rule writes a new game again.
    // The save files are left as they are.
    void allClearData();
    static void initVersion100();
};

#pragma once
// Brings the stored preferences to the current data version; on the very first run that
// writes the new-game values.

#include "engine/core/component.h"

// On the splash scene: the version rule, before anything reads the preferences.
class InitData : public bk::ComponentT<InitData> {
  public:
    // The data version this build writes.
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
    // Writes the new-game values (rank 1, the starting coins, 20 hit points, one storey, sound on,
    // ...).
    static void initVersion100();
};

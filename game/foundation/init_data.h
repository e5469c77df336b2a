#pragma once
// Brings the stored preferences to the current data version; on the very first run that
// writes the new-game values.

#include "engine/core/component.h"

class InitData : public bk::ComponentT<InitData> {
  public:
    static constexpr int DATA_VERSION = 100;

    InitData();
    void awake() override;

    // The version rule: below 100 writes the new-game values, then 100.
    static void applyVersionRule();
    // Button handler: every preference goes, then the version rule writes a new game again.
    // The save files are left as they are.
    void allClearData();
    static void initVersion100();
};

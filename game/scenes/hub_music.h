#pragma once
// Starts the mansion's music when the hub opens, following the sound option.

#include "engine/core/component.h"

class MansionMusicStart : public bk::ComponentT<MansionMusicStart> {
  public:
    void start() override;
};

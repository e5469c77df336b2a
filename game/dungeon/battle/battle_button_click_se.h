#pragma once
// The click sound of a battle button, played on the run controller's audio source. Outside a
// dungeon (no run controller) the button is silent.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

// Put on a battle button; its click plays `_clickSE`.
class BattleButtonClickSE : public bk::ComponentT<BattleButtonClickSE> {
  public:
    // Registers "PlayClickSE".
    BattleButtonClickSE();

    bk::AudioClipPtr _clickSE;  // the click (null: silent)

    // Bound to the button's click.
    void PlayClickSE();
};

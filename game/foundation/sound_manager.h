#pragma once
// The scene's sound hub: its effect player, the music manager and the mixer.

#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/se_manager.h"

// The scene's sound hub.
class SoundManager : public bk::ComponentT<SoundManager> {
  public:
    // The hub of the current scene, found by type when the cached one has gone with its
    // scene ("SoundManageris nothing" when there is none).
    static SoundManager* Instance();

    // Set by the scene builder: the scene's music manager and effect player, and the mixer.
    bk::Ref<BGMManager> _mBGM;
    bk::Ref<SEManager> _mSE;
    bk::Mixer* _masterMixer = nullptr;  // null means Mixer::main()

    // The scene's effect player.
    SEManager* ManagerSE() const { return _mSE.get(); }
    // The scene's music manager; when the scene's copy has stepped aside for the kept one,
    // the kept one.
    BGMManager* ManagerBGM() const;
    // "MasterVolume" clamped to -80 .. 0 dB.
    void SetMasterVolume(float decibels);

  private:
    static inline bk::Ref<SoundManager> _instance;
    friend struct SoundManagerReset;
};

/*
 * Hands out the scene's sound hub and, through it, a live music manager and the master volume,
 * testing each cached handle for a destroyed object before using it.
 */
#include "game/foundation/sound_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/foundation/singleton_lookup.h"

struct SoundManagerReset {
    SoundManagerReset() {
        // Dropping the cached hub on an engine reset makes the next Instance() search again.
        bk::Engine::addResetHook([] { SoundManager::_instance.reset(); });
    }
};
static SoundManagerReset soundManagerReset;

SoundManager* SoundManager::Instance() {
    return foundation::findInstance(_instance, "SoundManager");
}

BGMManager* SoundManager::ManagerBGM() const {
    if (BGMManager* m = _mBGM.get(); m != nullptr && !m->destroyed()) {
        return m;
    }
    return BGMManager::InstanceBGMManager();
}

void SoundManager::SetMasterVolume(float decibels) {
    bk::Mixer& m = _masterMixer != nullptr ? *_masterMixer : bk::Mixer::main();
    m.setFloat("MasterVolume", std::clamp(decibels, -80.0f, 0.0f));
}

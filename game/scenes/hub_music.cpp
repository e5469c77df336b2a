/*
 * Turns the saved sound option into a master volume: 0 or a missing entry mutes at -80 and plays
 * nothing, anything else plays at 0.
 */
#include "game/scenes/hub_music.h"

#include "engine/io/prefs.h"
#include "game/art/sounds.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"

void MansionMusicStart::start() {
    BGMManager* m = BGMManager::InstanceBGMManager();
    if (m == nullptr) {
        return;
    }
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, 0) == 0) {
        m->SetMasterVolume(-80.0f);
        return;
    }
    m->SetMasterVolume(0.0f);
    m->PlayBGM(art::sound("mansion"), 0.0f, true);
}

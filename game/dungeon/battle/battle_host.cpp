/*
 * Searches the engine's objects for the host anew on each call.
 */
#include "game/dungeon/battle/battle_host.h"

#include "engine/core/engine.h"

BattleHost* BattleHost::find() {
    return bk::Engine::findObjectOfType<BattleHost>();
}

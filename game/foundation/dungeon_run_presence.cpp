/*
 * Scans live components, skipping destroyed ones, and stops casting once one of them implements
 * the interface.
 */
#include "game/foundation/dungeon_run_presence.h"

#include "engine/core/engine.h"

bool IDungeonRunPresence::exists() {
    bool found = false;
    bk::Engine::forEachLiveComponent([&](bk::Component* c) {
        if (!found && !c->destroyed() && dynamic_cast<IDungeonRunPresence*>(c) != nullptr) {
            found = true;
        }
    });
    return found;
}

/*
 * Finds the running dungeon's host and returns it as a component, or null.
 */
#include "game/dungeon/inventory_host.h"

#include "engine/core/engine.h"

bk::Component* DungeonInventoryHost::find() {
    DungeonInventoryHost* host = bk::Engine::findObjectOfType<DungeonInventoryHost>();
    return host != nullptr ? &host->hostComponent() : nullptr;
}

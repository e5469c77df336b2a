/*
 * Looks up the live dungeon controller through the engine's scene search.
 */
#include "game/inventory/tool_use_controller.h"

#include "engine/core/engine.h"

ToolUseController* ToolUseController::find() {
    return bk::Engine::findObjectOfType<ToolUseController>();
}

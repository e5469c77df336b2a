#include "game/inventory/tool_use_controller.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"

namespace {

// Every controller alive, in the order made.
std::vector<ToolUseController*>& controllers() {
    static std::vector<ToolUseController*> list;
    return list;
}

}  // namespace

ToolUseController::ToolUseController() {
    controllers().push_back(this);
}

ToolUseController::ToolUseController(const ToolUseController& /*other*/) {
    controllers().push_back(this);
}

ToolUseController::~ToolUseController() {
    auto& list = controllers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ToolUseController* ToolUseController::find() {
    // The live components in the engine's order, as a search by type would meet them; the
    // first one a controller works for.
    ToolUseController* found = nullptr;
    bk::Engine::forEachLiveComponent([&found](bk::Component* c) {
        if (found != nullptr) {
            return;
        }
        for (ToolUseController* t : controllers()) {
            if (&t->toolUser() == c) {
                found = t;
                return;
            }
        }
    });
    return found;
}

#pragma once
// The process-wide copy of one content set (items, rooms, dungeons, progression): made and
// loaded at its first use, every problem of the load logged as "content: <problem>", and dropped
// by the engine's reset so that the next use loads it again.
//
//   const RoomCatalogue& RoomCatalogue::Instance() {
//       return contentInstance(slot, [](RoomCatalogue& c, std::vector<std::string>& problems) {
//           return c.load(contentDir(), problems);
//       });
//   }

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

// `slot` gives the storage of the instance; `load(T&, problems)` fills a new one and says
// whether it loaded cleanly. A failed load keeps what it read (the game runs on it).
template <class T, class Load>
T& contentInstance(std::unique_ptr<T>& (*slot)(), Load&& load) {
    std::unique_ptr<T>& s = slot();
    if (!s) {
        static bool resetRegistered = false;
        if (!resetRegistered) {
            resetRegistered = true;
            bk::Engine::addResetHook([slot] { slot().reset(); });
        }
        s = std::make_unique<T>();
        std::vector<std::string> problems;
        if (!load(*s, problems)) {
            for (const auto& p : problems) {
                bk::Log::error("content: " + p);
            }
        }
    }
    return *s;
}

/*
 * Holds one process-wide upper bound on floors and clamps the stored floor count to it at each
 * read, writing a corrected value back. A read made before setCatalogueStoreys is held to the
 * default bound.
 */
#include "game/foundation/mansion_floors.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"

namespace mansion_floors {
namespace {

int& maxSlot() {
    static int max = kDefaultMaxFloors;
    static const bool resetRegistered = [] {
        bk::Engine::addResetHook([] { maxSlot() = kDefaultMaxFloors; });
        return true;
    }();
    (void)resetRegistered;
    return max;
}

}  // namespace

int maxFloors() {
    return maxSlot();
}

void setCatalogueStoreys(int storeys) {
    // A negative count is taken as 0, so the bound stays at least kFirstFloors, which std::clamp
    // in savedFloorCount needs; 9 storeys give 1 + 9 = 10.
    maxSlot() = kFirstFloors + std::max(0, storeys);
}

int savedFloorCount() {
    const std::string& key = DataKey::DATAKEY_INT_MANSION_FLOOR;
    // A key never written is a mansion not yet begun: its first floor.
    const int stored = bk::Prefs::getInt(key, kFirstFloors);
    const int bounded = std::clamp(stored, kFirstFloors, maxFloors());
    if (bounded != stored) {
        bk::Log::error(key + " holds " + std::to_string(stored) + " floors, outside 1.." +
                       std::to_string(maxFloors()) + "; the mansion has " +
                       std::to_string(bounded));
        bk::Prefs::setInt(key, bounded);
    }
    return bounded;
}

}  // namespace mansion_floors

/*
 * Registers the service layer's start under its StartupServices key, deferred in a lambda until
 * called.
 */
#include "game/services/service_startup.h"

#include "game/foundation/startup_services.h"
#include "game/services/pellorks_system.h"

namespace pellorks {

void installStartupServices() {
    StartupServices::set(StartupServices::kPellorksSystem, [] { PellorksSystem::InitAllSystem(); });
}

}  // namespace pellorks

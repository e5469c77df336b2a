#include "game/services/service_startup.h"

#include "game/foundation/startup_services.h"
#include "game/services/app_rate.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/glue/mansion_services.h"
#include "game/services/glue/tip_orders.h"
#include "game/services/pellorks_system.h"
#include "game/services/tracker.h"

namespace pellorks {

void installStartupServices() {
    // Before any store answer can arrive: a success that no open purchase claims (a late one,
    // or one the store delivers again after a kill) is granted against the orders on disk.
    TipOrders::install();
    PellorksSystem::setTrackerStartup({
        .init = [] { PellorksTrackerMgr::Instance()->Init(); },
        .setChargeRecordEnabled =
            [](bool on) {
                PellorksTrackerMgr::Instance()->GetPlugin()->SetChargeRecordEnabled(on);
            },
    });
    StartupServices::set(StartupServices::kPellorksSystem, [] { PellorksSystem::InitAllSystem(); });
    StartupServices::set(StartupServices::kAppRate, [] { PellorksAppRate::Init(); });
    StartupServices::set(StartupServices::kGameAdManager,
                         [] { GameAdManager::Instance()->Init(); });
    installMansionServices();
}

}  // namespace pellorks

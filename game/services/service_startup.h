#pragma once
// Hands the publisher layer's start calls to the splash's start-up seam (StartupServices):
// "PellorksSystem.InitAllSystem" starts the analytics tracker and the payment manager,
// "PellorksAppRate.Init" the rating prompt, "GameAdManager.Init" the adverts (nothing when
// they are removed). The program calls this once before the first scene; calling it again
// only sets the same calls again.

namespace pellorks {

// Installs the three start calls above.
void installStartupServices();

}  // namespace pellorks

#pragma once
// Hands the publisher layer's start calls to the splash's start-up seam (StartupServices):
// "PellorksSystem.InitAllSystem" starts the tracker and the payment manager. The program
// calls this once before the first scene; calling it again only sets the same calls again.
// The rating prompt and the game's advert manager put their start calls here too, under
// StartupServices::kAppRate and kGameAdManager, when they are built.

namespace pellorks {

void installStartupServices();

}  // namespace pellorks

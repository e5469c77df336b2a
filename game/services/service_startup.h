#pragma once
// Hands the publisher layer's start calls to the splash's start-up seam (StartupServices):
// "PellorksSystem.InitAllSystem" starts the tracker and the payment manager. The program
// calls this once before the first scene; calling it again only sets the same calls again.

namespace pellorks {

void installStartupServices();

}  // namespace pellorks

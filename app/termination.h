#pragma once
// SIGTERM and SIGINT end the game cleanly, at any time: the handler only notes the signal, and
// the host stops at the next point where stopping is safe (before the first scene, or between
// two frames), flushes the preferences and closes. Nothing is written from inside the handler.
// A second signal before then ends the process at once; even that leaves no half file, as
// every save is written whole and renamed into place.
//
// Installed before SDL starts, so SDL keeps its own handlers out (it installs them only over
// the default ones) and a signal during a long load is not lost in an event queue nobody reads.

namespace app {

void installTerminationHandlers();
// The signal that asked the game to end, or 0.
int terminationSignal();
// Forgets the request, as at a new process start.
void clearTerminationRequest();

}  // namespace app

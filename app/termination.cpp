#include "app/termination.h"

#include <signal.h>
#include <unistd.h>

namespace app {
namespace {

volatile sig_atomic_t requested = 0;

void onTerminate(int sig) {
    if (requested != 0) {
        ::_exit(128 + sig);
    }
    requested = sig;
}

}  // namespace

void installTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = &onTerminate;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes carry on: the file being written is finished, not torn.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

int terminationSignal() {
    return requested;
}

void clearTerminationRequest() {
    requested = 0;
}

}  // namespace app

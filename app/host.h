#pragma once

#include "app/options.h"

namespace app {

// Runs the game as the options say; returns the process exit code.
int run(const Options& options);

}  // namespace app

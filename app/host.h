#pragma once

#include <functional>

#include "app/options.h"

namespace app {

// Runs the game as the options say; returns the process exit code.
int run(const Options& options);

// A driver that plays in-process, called before every frame as a script is (after the script,
// when both are given): it looks at the live scene and queues input. Returning true ends the
// run with `exitCode`.
using FrameDriver = std::function<bool(int& exitCode)>;
int run(const Options& options, const FrameDriver& driver);

}  // namespace app

#pragma once
// The start-up check of the data folder: every save and the preferences are written there, so a
// game that cannot write it must say so and stop before it loads anything, not play on and lose
// what the player does.

#include <string>

namespace app {

// Creates the folder when missing and writes, syncs and removes a small probe file in it (so a
// read-only mount or a path that names a file is caught, whoever runs the game). Empty when the
// folder can be written, else why not.
std::string dataFolderProblem(const std::string& dir);

}  // namespace app

#pragma once
// Where an installed game keeps its files: the program in <prefix>/bin, its content in
// <prefix>/share/brightkeep/content, found from the program's own location so that the game
// runs from any prefix it is installed or moved to.

#include <string>

namespace app {

// The content folder beside the running program, or "" when there is none (a program run
// from the build tree, which falls back to the source tree's content).
std::string contentBesideProgram();

}  // namespace app

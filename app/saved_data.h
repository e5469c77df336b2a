#pragma once
// The saved data around the game's run, whichever scene starts first.

#include <chrono>

namespace app {

// Before the first scene: the content must load, else every problem is printed (file and
// entry) and false is returned before any save is read, so the saves stay byte for byte as they
// are; then a save that a kill interrupted is finished and the stored data is brought to the
// current version (a new game's values on a first run).
bool prepareSavedData();

// Preferences that changed reach the disk within a second (the hit points and the clock change
// every frame; coins and items go through their own commits).
class PrefsAutoFlush {
  public:
    void afterFrame();

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace app

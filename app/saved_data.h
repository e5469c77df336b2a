#pragma once
// The saved data around the game's run, whichever scene starts first.

namespace app {

// Before the first scene: the content must load, else every problem is printed (file and
// entry) and false is returned before any save is read, so the saves stay byte for byte as they
// are; then a save that a kill interrupted is finished and the stored data is brought to the
// current version (a new game's values on a first run).
bool prepareSavedData();

// Preferences that changed reach the disk within a second (the hit points and the clock change
// every frame; coins and items go through their own commits).
// The second is the frames' own time, not the wall clock's: a window's frames keep pace with
// the wall, and a headless run that plays faster writes at the same points of its play each time,
// so the same run leaves the same files.
class PrefsAutoFlush {
  public:
    void afterFrame();

  private:
    double last_ = 0.0;
};

}  // namespace app

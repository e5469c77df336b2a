#pragma once
// Marks the dungeon's run controller, so that the foundation can ask "is a dungeon run in
// progress?" without knowing the dungeon: the run controller derives from this interface, and
// a search by type finds it while its object is active.

// Nothing to implement: deriving from it is the mark.
class IDungeonRunPresence {
  public:
    virtual ~IDungeonRunPresence() = default;

    // True while an active run controller exists in a loaded scene.
    static bool exists();
};

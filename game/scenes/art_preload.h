#pragma once
// The game's procedural art and sounds made ahead, behind the splash: one piece a frame (a set
// of sprites, a room's facade, a monster, a tune), so that no scene's first visit stops to
// paint or synthesise. A scene is built only once the pieces it needs are in (the scene
// manager's build gate): the splash's mansion waits for the mansion's, a scene asked for before
// its art is in waits behind the fader's black. Everything is made within the splash's few
// seconds, so in a game nothing waits. The count of pieces a frame is fixed, not timed, so a
// run plays the same on any machine.
//
// Made again on a later visit it would be found made already: every piece is made once per
// process, by the same calls the scene builders make.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace scenes {

// Makes the listed art one piece a frame and holds back the scenes whose art is not in yet.
class ArtPreloader : public bk::ComponentT<ArtPreloader> {
  public:
    // Lists every piece to make; a second preloader removes itself.
    void awake() override;
    // Makes the next piece (none in the splash's first frame, nor in a frame a waiting scene
    // takes); the preloader goes once all are made.
    void update() override;
    // Lets every scene be built without waiting again.
    void onDestroy() override;

    // Whether the art of `scene` is in (true for a scene that needs none, and once no preloader
    // runs).
    static bool ready(const std::string& scene);

  private:
    struct Piece {
        // Paints or makes this piece (and may list further pieces right after it).
        std::function<void()> make;
        std::vector<std::string> scenes;  // the scenes that need it
    };
    // The lists of pieces, in the order they are made: the mansion's sprites and its windows'
    // pictures, its content and sounds, its rooms and shops, the select screen's, the dungeons'.
    void listMansionArt();
    void listMansionContentAndSounds();
    void listRoomsAndShops();
    void listSelectArt();
    void listDungeonArt();
    // Lists a piece to make, after those listed so far (or after the piece being made, by it).
    void add(std::function<void()> make, std::vector<std::string> scenes);

    std::vector<Piece> pieces_;
    size_t next_ = 0;  // pieces are taken from the front; it stays 0
    size_t insertAt_ = SIZE_MAX;
    bool firstFrame_ = true;
};

}  // namespace scenes

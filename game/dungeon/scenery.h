#pragma once
// The scrolling scenery: a background set carries three layers of tiles (ground, decorations,
// far background) and the decoration tile patterns; decorations show or hide at random by area.
// A tile is 1284 units wide; the walk scrolls the ground 640, the decorations 480 and the
// background 160 to the left, and a layer whose tile has reached x 0 chains a new one behind it.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

class DungeonCtrl;

namespace scenery {

// A tile's width, and how far each layer scrolls left in one walk.
inline constexpr float kTileWidth = 1284.0f;
inline constexpr float kGroundScroll = 640.0f;
inline constexpr float kEnvironmentScroll = 480.0f;
inline constexpr float kBackgroundScroll = 160.0f;

// One layer's tile chaining after a scroll. With the current tile at x 0 or less: a trailing
// tile still there goes, and the current tile becomes the trailing one with a new current tile
// (a copy of `pattern`, or of the current tile when `pattern` is null) placed 1284 to its
// right. Returns the new tile, or null when nothing was chained. `setting` sends "Setting"
// to the new tile (decorations re-roll).
bk::RectTransform* chainTile(bk::Ref<bk::RectTransform>& current,
                             bk::Ref<bk::RectTransform>& trailing, const bk::GameObject* pattern,
                             bool setting);

}  // namespace scenery

// The run controller's scenery, a part the controller holds (as it holds the tool use): the
// background sets the scene gives it, the one placed for the current area and its three layers'
// tiles. Its walk routine runs as a routine of the run controller's component (the controller
// starts it), so it keeps the controller's timing and stops with it. It points at nothing of
// the controller, so a clone's copy needs no re-pointing.
class DungeonScenery {
  public:
    // ---- set by the scene builder ----
    // The background sets, by set number (dungeon_rules::backgroundSetOf).
    std::array<bk::Ref<bk::GameObject>, 3> _dungeonBackGroundSet;

    // ---- the current area's scenery ----
    // The placed background set, its three layers' current tiles, the tiles they chained from
    // (the trailing ones) and the decoration patterns of the set.
    bk::Ref<bk::GameObject> _currentDungeonBG;
    bk::Ref<bk::RectTransform> GroundObject;
    bk::Ref<bk::RectTransform> InstGroundObject;
    bk::Ref<bk::RectTransform> EnvironmentObject;
    std::vector<bk::Ref<bk::GameObject>> EnvironmentObjectPattern;
    bk::Ref<bk::RectTransform> InstEnvironmentObject;
    bk::Ref<bk::RectTransform> BGObject;
    bk::Ref<bk::RectTransform> InstBGObject;

    // Places a copy of background set `setNum` as the current area's scenery and takes its
    // layers and patterns (logged, with nothing placed, when the set is missing).
    void makeBackground(int setNum);
    // Scrolls the ground, background and environment layers for one walk (placing the next
    // tiles), ending when the walk's motion ends.
    bk::Routine GainGround();
};

// On a background set: the decoration tiles a new environment tile is drawn from.
class DungeonEnviromentSet : public bk::ComponentT<DungeonEnviromentSet> {
  public:
    // The patterns, copied into the run controller when the set is placed.
    std::vector<bk::Ref<bk::GameObject>> EnviromentPattern;
};

// A decoration inside an environment tile: hidden, or shown from an area on with a chance.
class EnviromentCtrl : public bk::ComponentT<EnviromentCtrl> {
  public:
    // Registers "Setting".
    EnviromentCtrl();

    // The run controller, found at each roll for the area, and the decoration's own image.
    bk::Ref<DungeonCtrl> _myDungeonCtrl;
    bk::Ref<bk::Image> _myImage;
    float _activateRate = 0.0f;  // percent: the chance of staying hidden
    int _activateArea = 1;       // the first area, counted from 1, in which it may show

    // Takes its own image.
    void awake() override;
    // The first roll (Setting).
    void start() override;
    // Re-rolls the decoration: shown when 100 x u >= the rate and the area has come.
    void Setting();
    // Re-points the image a clone copied.
    void remapRefs(const bk::RefRemap& remap) override { remap(_myImage); }
};

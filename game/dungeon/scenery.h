#pragma once
// The scrolling scenery: a background set carries three layers of tiles (ground, decorations,
// far background) and the decoration tile patterns; decorations show or hide at random by area.
// A tile is 1284 units wide; the walk scrolls the ground 640, the decorations 480 and the
// background 160 to the left, and a layer whose tile has reached x 0 chains a new one behind it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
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

#pragma once
// The pieces the progression's windows are built from, for the files that build them: the
// painted frames and small widgets (progression_windows.widgets.cpp), the missions and the
// rank-up (.missions.cpp), the achievements (.achievements.cpp) and the tutorial
// (.tutorial.cpp); progression_windows.cpp wires them to the menu and the mansion. Positions are
// reference units from the parent's centre. Not for use outside the progression's windows.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/backdrop.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/level_up.h"
#include "game/progression/achievement_rules.h"
#include "game/progression/achievement_window.h"
#include "game/progression/build_list.h"
#include "game/progression/construction.h"
#include "game/progression/data_wipe.h"
#include "game/progression/mission_window.h"
#include "game/progression/progression_content.h"
#include "game/progression/progression_menu.h"
#include "game/progression/rank_up.h"
#include "game/progression/tutorial.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes::progression_parts {

// Short names for the engine types and the palette used all over these files.
using bk::Color;
using bk::GameObject;
using bk::TextAnchor;
using bk::Vec2;
namespace pal = art::palette;
// And for the builders' centre anchor, show/hide switch and translated texts.
using build::kCentre;
using build::switcher;
using build::tr;

// The mission evaluator of the windows last built, for the debug panel and the mansion.
extern bk::Ref<MissionClear> evaluator;

// ---- painted frames and small widgets ----

// The stamp, badge and other pictures of the windows, painted once.
void registerProgressionSprites();
// A window frame painted at w x h; gives its sprite's name.
std::string windowSprite(int w, int h);
// A button face painted at w x h, bright or greyed; gives its sprite's name.
std::string buttonSprite(int w, int h, bool enabled);
// A picture that keeps the taps on it from reaching what lies below.
GameObject* panel(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                  Vec2 size);
// A dark shade stretched over `parent` that takes the taps.
GameObject* shade(GameObject& parent, const std::string& name);
// A text centred on `pos` from the parent's centre.
bk::Text* label(GameObject& parent, const std::string& name, const std::string& value, int size,
                Color color, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter);
// The size of a painted button unless told otherwise.
inline constexpr Vec2 kPaintedButtonSize = {220.0f, 80.0f};
// A button painted at its own size, with a grey picture for when it cannot be pressed.
bk::Button* paintedButton(GameObject& parent, const std::string& name, const std::string& caption,
                          Vec2 pos, Vec2 size = kPaintedButtonSize);

// ---- the missions and the rank-up ----

// The mission window's parts, for the builders that wire the evaluator, rank-up and menu to it.
struct Missions {
    // The window, shown and hidden as a whole.
    GameObject* window = nullptr;
    // The row builder: enabling it rebuilds the rows for the current rank.
    GameObject* creator = nullptr;
    // Left null: buildMissionEvaluator hands the evaluator's object back instead.
    GameObject* evaluator = nullptr;
    GameObject* rows = nullptr;  // carries the MissionTempData
};

// The mission window with its rows of the current rank, hidden until opened.
Missions buildMissionWindow(GameObject& canvas, const MissionRankList& list);
// The evaluator that marks missions cleared as rents, builds and level-ups report to it.
GameObject* buildMissionEvaluator(GameObject& canvas, const Missions& m,
                                  const MissionRankList& list);
// The rank-up window shown when every mission of the rank is cleared; hands back its RankUp.
GameObject* buildRankUpWindow(GameObject& canvas, const Missions& m, RankUp*& rankUp);

// ---- the achievements and the tutorial ----

// The achievement window with a row for each achievement and the notice of a new one.
GameObject* buildAchievementWindow(GameObject& canvas, BagHandler* bags);
// The tutorial's manager with its steps, asleep until a new game starts it.
GameObject* buildTutorial();

}  // namespace scenes::progression_parts

#pragma once
// The pieces a dungeon scene is built from, for the files that build it: the stage's templates
// (dungeon_scene.templates.cpp), the message window and the buttons (dungeon_scene.ui.cpp), and
// the scene that wires them to the run controller (dungeon_scene.cpp). Stage objects are placed
// in stage units (100 reference pixels each), canvas widgets in reference units from the
// parent's centre. Not for use outside the dungeon scene.

#include <map>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/battle_sprites.h"
#include "game/art/dungeon_sprites.h"
#include "game/art/monster_sprites.h"
#include "game/art/paint.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/dungeon/battle/hero_battle_stats.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/dungeon/encounter_objects.h"
#include "game/dungeon/player_inventory.h"
#include "game/dungeon/scenery.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/init_data.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/dungeon_panels.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/sound_pause.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"

namespace scenes::dungeon_parts {

// Short names for the vectors, the centre anchor and the text labels used all over these files.
using bk::Vec2;
using bk::Vec3;
using build::kCentre;
using dungeon_texts::Label;

// The scene's templates, kept for the process so that entering a dungeon again does not make
// them anew (a fresh world forgets them).
std::map<std::string, bk::Ref<bk::GameObject>>& templateCache();

// The template cached under `key`, made by `make` the first time it is asked for.
template <class F>
bk::GameObject* cached(const std::string& key, F&& make) {
    bk::Ref<bk::GameObject>& slot = templateCache()[key];
    if (!slot) {
        slot = make();
    }
    return slot.get();
}

// A clip shared by the animators that play it.
inline bk::ClipPtr clip(bk::AnimationClip c) {
    return std::make_shared<const bk::AnimationClip>(std::move(c));
}

// An empty clip of that name and length, to add curves to.
inline bk::AnimationClip named(const char* name, float seconds, bool loop = false) {
    return bk::AnimationClip(name, seconds, loop);
}

// ---- templates (dungeon_scene.templates.cpp) ----

// A stage object: a rectangle in stage units standing on its pivot (the feet), drawn by an
// image on the child "Body" (or on itself when `bodyChild` is false).
bk::GameObject* stageTemplate(const std::string& name, Vec2 size, const std::string& sprite,
                              Vec3 position, bool bodyChild = true);
// A person who waits on the stage for the hero (the pedlar, the priest), tagged `tag`.
bk::GameObject* personTemplate(const std::string& name, const std::string& sprite,
                               const std::string& tag);
// The hero with his battle moves and the frame that shows his condition.
bk::GameObject* heroTemplate();
// The stage's copy of a monster of the content, drawn and animated.
bk::GameObject* monsterTemplate(const bk::GameObject& content);
// The effects the battle asks for by name, and the hit effects the weapons and attacks name.
std::vector<bk::Ref<bk::GameObject>> battleEffects();
// Links the effects and sounds the content names to the weapons, tools and monster attacks.
void linkBattleResources(const std::vector<bk::Ref<bk::GameObject>>& effects,
                         bk::GameObject* healEffect);
// The treasure box the hero opens.
bk::GameObject* boxTemplate();
// The priest's light over a healed hero.
bk::GameObject* healTemplate();
// The escape tool's smoke.
bk::GameObject* smokeTemplate();
// The monolith at the dungeon's goal.
bk::GameObject* goalTemplate();
// The gate at the end of an area that leads on.
bk::GameObject* gateTemplate();
// The black curtain drawn between areas.
bk::GameObject* curtainTemplate();
// One of the three background sets (areas 0-2, 3-5, 6-8) of a look.
bk::GameObject* backgroundSet(int set, const std::string& look);

// ---- the screen's widgets (dungeon_scene.ui.cpp) ----

// The area banners, the message window, the choice and battle bars, the equipment windows and
// the pedlar's offer, their buttons sending to `ctrl`.
void buildUi(bk::GameObject& ui, DungeonCtrl* ctrl);
// A tutorial banner named `name` on `canvas`, hidden until the run shows it; it hides itself.
bk::GameObject* hint(bk::GameObject& canvas, const char* name, const std::string& text);

}  // namespace scenes::dungeon_parts

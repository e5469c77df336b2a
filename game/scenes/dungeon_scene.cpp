// A dungeon scene: the scenery layers, the stage the hero and the encounters stand on, the
// message window and the choice buttons, and the run controller wired to the dungeon's content.
// The stage is a canvas too, so that the scenery canvases draw behind it; its objects are
// placed in stage units (100 reference pixels each).

#include "game/scenes/dungeon_scene.h"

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

namespace scenes {

namespace {

using bk::Vec2;
using bk::Vec3;
using build::kCentre;
using dungeon_texts::Label;
constexpr float kStageScale = 100.0f;  // reference pixels per stage unit

// The scene's templates, kept for the process so that entering a dungeon again does not make
// them anew (a fresh world forgets them).
std::map<std::string, bk::Ref<bk::GameObject>>& templateCache() {
    static std::map<std::string, bk::Ref<bk::GameObject>> cache;
    return cache;
}

template <class F>
bk::GameObject* cached(const std::string& key, F&& make) {
    bk::Ref<bk::GameObject>& slot = templateCache()[key];
    if (!slot) {
        slot = make();
    }
    return slot.get();
}

bk::ClipPtr clip(bk::AnimationClip c) {
    return std::make_shared<const bk::AnimationClip>(std::move(c));
}

bk::AnimationClip named(const char* name, float seconds, bool loop = false) {
    return bk::AnimationClip(name, seconds, loop);
}

// A stage object: a rectangle in stage units standing on its pivot (the feet), drawn by an
// image on the child "Body" (or on itself when `bodyChild` is false).
bk::GameObject* stageTemplate(const std::string& name, Vec2 size, const std::string& sprite,
                              Vec3 position, bool bodyChild = true) {
    bk::GameObject* g = bk::GameObject::createTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    r.setPivot({0.5f, 0.0f});
    g->transform().localPosition = position;
    bk::GameObject* body = g;
    if (bodyChild) {
        body = bk::GameObject::create("Body", &g->transform());
        bk::rectOf(*body).stretchToParent();
    }
    auto* img = body->addComponent<bk::Image>();
    img->setSprite(sprite);
    img->raycastTarget = false;
    return g;
}

bk::Image* stageImage(bk::GameObject& parent, const std::string& name, const std::string& sprite,
                      Vec2 pos, Vec2 size, float alpha = 1.0f) {
    auto* g = bk::GameObject::create(name, &parent.transform());
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    r.setPivot({0.5f, 0.0f});
    g->transform().localPosition = {pos.x, pos.y, 0.0f};
    auto* img = g->addComponent<bk::Image>();
    img->setSprite(sprite);
    img->color.a = alpha;
    img->raycastTarget = false;
    return img;
}

// The hero's battle moves: one-shot states that hand back to "Idle" at their end. The body
// rests at (0, 0.9) inside the hero (its stretched rectangle's centre).
void addBattleStates(bk::Animator& anim) {
    const Vec3 rest = {0.0f, 0.9f, 0.0f};
    auto at = [rest](float dx, float dy) { return Vec3{rest.x + dx, rest.y + dy, 0.0f}; };
    auto s = [](const char* n) { return bk::Sprites::get(n); };
    anim.addState("Attack",
                  clip(named("Attack", 0.45f)
                           .sprite("Body", {{0.0f, s("hero_walk_1")}, {0.3f, s("hero_idle_0")}})
                           .position("Body", {{0.0f, rest},
                                              {0.15f, at(0.9f, 0.1f)},
                                              {0.25f, at(1.1f, 0.0f)},
                                              {0.45f, rest}})
                           .event(1.0f, "ToIdle")));
    anim.addState("UseItem", clip(named("UseItem", 0.5f)
                                      .scale("Body", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                                      {0.2f, {1.08f, 1.08f, 1.0f}},
                                                      {0.5f, {1.0f, 1.0f, 1.0f}}})
                                      .event(1.0f, "ToIdle")));
    anim.addState(
        "Damage",
        clip(named("Damage", 0.45f)
                 .position("Body",
                           {{0.0f, at(-0.25f, 0.0f)}, {0.2f, at(-0.15f, 0.0f)}, {0.45f, rest}})
                 .color("Body", {{0.0f, bk::Color::rgb8(255, 110, 110)},
                                 {0.1f, bk::Color::white()},
                                 {0.2f, bk::Color::rgb8(255, 110, 110)},
                                 {0.3f, bk::Color::white()}})
                 .event(1.0f, "ToIdle")));
    anim.addState("Paralyze", clip(named("Paralyze", 0.6f)
                                       .position("Body", {{0.0f, at(-0.04f, 0.0f)},
                                                          {0.1f, at(0.04f, 0.0f)},
                                                          {0.2f, at(-0.04f, 0.0f)},
                                                          {0.3f, at(0.04f, 0.0f)},
                                                          {0.6f, rest}})
                                       .color("Body", {{0.0f, bk::Color::rgb8(255, 240, 120)},
                                                       {0.6f, bk::Color::white()}})
                                       .event(1.0f, "ToIdle")));
    anim.addState(
        "Confuse",
        clip(named("Confuse", 0.6f)
                 .rotation(
                     "Body",
                     {{0.0f, 0.0f}, {0.15f, 12.0f}, {0.3f, -12.0f}, {0.45f, 8.0f}, {0.6f, 0.0f}})
                 .event(1.0f, "ToIdle")));
    anim.addState("Poison", clip(named("Poison", 0.5f)
                                     .color("Body", {{0.0f, bk::Color::rgb8(190, 120, 230)},
                                                     {0.25f, bk::Color::white()},
                                                     {0.35f, bk::Color::rgb8(190, 120, 230)},
                                                     {0.5f, bk::Color::white()}})
                                     .event(1.0f, "ToIdle")));
}

// The status plate over the hero's head: three slots and the three icons the hero lays out.
void addConditionFrame(bk::GameObject& hero) {
    bk::Image* frame =
        stageImage(hero, "ConditonFrame", "ui_condition_frame", {0.0f, 1.95f}, {1.7f, 0.6f});
    for (auto [name, x] : {std::pair<const char*, float>{"Slot_Left", -0.55f},
                           {"Slot_Middle", 0.0f},
                           {"Slot_Right", 0.55f}}) {
        auto* slot = bk::GameObject::create(name, &frame->transform());
        bk::rectOf(*slot).setSizeDelta({0.48f, 0.48f});
        slot->transform().localPosition = {x, 0.06f, 0.0f};
    }
    for (auto [name, sprite] : {std::pair<const char*, const char*>{"Poison", "icon_status_poison"},
                                {"Paralyze", "icon_status_paralyze"},
                                {"Confuse", "icon_status_confuse"}}) {
        stageImage(frame->gameObject(), name, sprite, {0.0f, 0.06f}, {0.48f, 0.48f})
            ->gameObject()
            .setActive(false);
    }
    frame->gameObject().setActive(false);
}

bk::GameObject* heroTemplate() {
    bk::GameObject* g = stageTemplate("Hero", {1.5f, 1.8f}, "hero_idle_0", {-1.6f, 0.3f, 0.0f});
    g->addComponent<HeroBattleStats>();
    g->addComponent<BackToIdle>();
    auto* anim = g->addComponent<bk::Animator>();
    auto s = [](const char* n) { return bk::Sprites::get(n); };
    anim->addState(
        "Idle", clip(named("Idle", 0.9f, true)
                         .sprite("Body", {{0.0f, s("hero_idle_0")}, {0.45f, s("hero_idle_1")}})));
    anim->addState("Walk", clip(named("Walk", 0.6f, true)
                                    .sprite("Body", {{0.0f, s("hero_walk_0")},
                                                     {0.15f, s("hero_walk_1")},
                                                     {0.3f, s("hero_walk_2")},
                                                     {0.45f, s("hero_walk_3")}})));
    anim->addState(
        "Enter",
        clip(named("Enter", 0.8f)
                 .position("Body", {{0.0f, {-1.2f, 0.9f, 0.0f}}, {0.8f, {0.0f, 0.9f, 0.0f}}})
                 .alpha("Body", {{0.0f, 0.0f}, {0.5f, 1.0f}})
                 // The weapon in his hand appears as he does.
                 .scale("Body/Hand", {{0.0f, {0.0f, 0.0f, 1.0f}},
                                      {0.3f, {0.0f, 0.0f, 1.0f}},
                                      {0.5f, {1.0f, 1.0f, 1.0f}}})
                 .sprite("Body", {{0.0f, s("hero_walk_0")},
                                  {0.2f, s("hero_walk_1")},
                                  {0.4f, s("hero_walk_2")},
                                  {0.6f, s("hero_walk_3")}})
                 .event(1.0f, "ToIdle")));
    anim->addState("Down", clip(named("Down", 0.9f)
                                    .sprite("Body", {{0.0f, s("hero_down")}})
                                    .alpha("Body", {{0.0f, 1.0f}, {0.9f, 0.7f}})
                                    .scale("Body/Hand", {{0.0f, {0.0f, 0.0f, 1.0f}}})));
    addBattleStates(*anim);
    addConditionFrame(*g);
    // Where a used tool shows, in front of the body.
    bk::GameObject::create("HandPosition", &g->transform())->transform().localPosition = {
        0.55f, 1.0f, 0.0f};
    // The fist of the body's picture, which holds the equipped weapon and moves with the body.
    auto* hand = bk::GameObject::create("Hand", g->transform().find("Body"));
    hand->transform().localPosition = {0.3f, -0.32f, 0.0f};
    g->getComponent<HeroBattleStats>()->_handPosition = hand;
    return g;
}

bk::GameObject* monsterTemplate(const bk::GameObject& content) {
    const MonsterStats* stats = content.getComponent<MonsterStats>();
    const int element = stats != nullptr ? static_cast<int>(stats->_elementType_Defence) : 0;
    // A dungeon's master stands taller than the monsters of its waves.
    const bool boss = art::monsterIsBoss(content.name());
    const float size = boss ? 2.7f : 2.0f;
    // Named exactly like the content's template: the monster's preference keys are its name.
    bk::GameObject* g = stageTemplate(
        content.name(), {size, size}, art::monsterSprite(content.name(), element),
        {dungeon_stage::kMeetX + (boss ? 0.3f : 0.0f), dungeon_stage::kGroundY, 0.0f});
    // The hit-point bar floats over the head.
    auto* bar = bk::GameObject::create("BarPosition", &g->transform());
    bar->transform().localPosition = {0.0f, size + 0.25f, 0.0f};
    if (stats != nullptr) {
        auto* mine = static_cast<MonsterStats*>(g->addComponentClone(*stats));
        mine->_barPosition = bar;
        if (!mine->_destroySE) {
            mine->_destroySE = art::sound("monster_down");
        }
    }
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("Idle", clip(named("Idle", 1.2f, true)
                                    .scale("Body", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                                    {0.6f, {1.04f, 0.96f, 1.0f}},
                                                    {1.2f, {1.0f, 1.0f, 1.0f}}})));
    return g;
}

// A battle effect: a picture that pops up over a point of the stage and fades, then removes
// itself. `size` in stage units; it stands on the point it is placed at.
bk::GameObject* effectTemplate(const std::string& name, const std::string& sprite, float size,
                               float seconds, bool rises) {
    bk::GameObject* g = stageTemplate(name, {size, size}, sprite, {});
    g->addComponent<StageEffect>();
    const Vec3 rest = {0.0f, size * 0.5f, 0.0f};
    auto* anim = g->addComponent<bk::Animator>();
    bk::AnimationClip c =
        named(name.c_str(), seconds)
            .scale("Body", {{0.0f, {0.5f, 0.5f, 1.0f}},
                            {seconds * 0.3f, {1.1f, 1.1f, 1.0f}},
                            {seconds, {1.0f, 1.0f, 1.0f}}})
            .alpha("Body", {{0.0f, 1.0f}, {seconds * 0.6f, 1.0f}, {seconds, 0.0f}});
    if (rises) {
        c.position("Body", {{0.0f, rest}, {seconds, {rest.x, rest.y + 0.5f, 0.0f}}});
    }
    anim->addState(name, clip(std::move(c)));
    g->addComponent<StageEffectDestroy>();
    return g;
}

// The effects the battle asks for by name, and the hit effects the weapons and attacks name.
std::vector<bk::Ref<bk::GameObject>> battleEffects() {
    struct Spec {
        const char* name;
        const char* sprite;
        float size;
        float seconds;
        bool rises;
    };
    static const Spec kSpecs[] = {
        {"HitEffect_Normal", "effect_hit_0", 1.6f, 0.4f, false},
        {"HitEffect_Fire", "effect_hit_1", 1.7f, 0.45f, false},
        {"HitEffect_Water", "effect_hit_2", 1.7f, 0.45f, false},
        {"HitEffect_Wood", "effect_hit_3", 1.7f, 0.45f, false},
        {"PoisonEffect", "effect_poison", 1.5f, 0.8f, true},
        {"ParalyzeEffect", "effect_paralyze", 1.5f, 0.7f, false},
        {"ConfusionEffect", "effect_confusion", 1.5f, 0.8f, true},
        {"WeaponBreakEffect", "effect_break", 1.6f, 0.9f, false},
        {"ArmorBreakEffect", "effect_break", 1.8f, 0.9f, false},
        {"UseItem", "effect_useitem", 0.9f, 0.5f, true},
        {"RepairEffect", "effect_useitem", 1.8f, 0.8f, true},
    };
    std::vector<bk::Ref<bk::GameObject>> out;
    for (const Spec& e : kSpecs) {
        out.emplace_back(cached(std::string("effect:") + e.name, [&e] {
            return effectTemplate(e.name, e.sprite, e.size, e.seconds, e.rises);
        }));
    }
    return out;
}

bk::GameObject* findEffect(const std::vector<bk::Ref<bk::GameObject>>& effects,
                           const std::string& name) {
    for (const auto& e : effects) {
        if (e && e->name() == name) {
            return e.get();
        }
    }
    return nullptr;
}

// The content names its hit effects and sounds; the scene holds them. Weapons, attack tools
// and the monsters' attacks get theirs here, as an editor would have linked them.
void linkBattleResources(const std::vector<bk::Ref<bk::GameObject>>& effects,
                         bk::GameObject* healEffect) {
    InventoryAssets& assets = InventoryAssets::Instance();
    auto linkWeapon = [&effects](bk::GameObject* g) {
        WeaponStats* w = g != nullptr ? g->getComponent<WeaponStats>() : nullptr;
        if (w == nullptr) {
            return;
        }
        if (!w->_weaponEffect && !w->_weaponEffectName.empty()) {
            w->_weaponEffect = findEffect(effects, w->_weaponEffectName);
        }
        if (!w->_weaponSE) {
            w->_weaponSE = art::sound("hit");
        }
    };
    for (const auto& list : {&assets._itemList._weaponList, &assets._itemList._toolList}) {
        for (const auto& t : *list) {
            linkWeapon(t.get());
        }
    }
    linkWeapon(assets._defaultWeapon.get());
    // Heal tools show the priest's light; repair tools the effect they name.
    for (const auto& t : assets._itemList._toolList) {
        bk::GameObject* g = t.get();
        if (g == nullptr) {
            continue;
        }
        if (auto* heal = g->getComponent<HealToolStats>(); heal != nullptr && !heal->_healEffect) {
            heal->_healEffect = healEffect;
        }
        if (auto* repair = g->getComponent<RepairItem>();
            repair != nullptr && !repair->Effect && !repair->_effectName.empty()) {
            repair->Effect = findEffect(effects, repair->_effectName);
        }
    }
    for (const auto& t : DungeonAssets::Instance().monsters()) {
        const MonsterStats* m = t ? t->getComponent<MonsterStats>() : nullptr;
        if (m == nullptr) {
            continue;
        }
        for (const auto& a : m->_actionList) {
            if (MonsterBattleAction* act = a.get()) {
                if (!act->_attackEffect && !act->_attackEffectName.empty()) {
                    act->_attackEffect = findEffect(effects, act->_attackEffectName);
                }
                if (!act->_attackSE) {
                    act->_attackSE = art::sound("hit");
                }
            }
        }
    }
}

bk::GameObject* boxTemplate() {
    bk::GameObject* g =
        stageTemplate("TreasureBox", {1.4f, 1.15f}, "dungeon_box",
                      {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f}, false);
    auto* fade = g->addComponent<TreasureBoxDelete>();
    fade->_mySpriteRenderer = g->getComponent<bk::Image>();
    auto* open = bk::GameObject::create("treasurebox_open", &g->transform());
    bk::rectOf(*open).stretchToParent();
    stageImage(*open, "ItemSprite", "Get_Tool", {0.0f, 0.4f}, {0.64f, 0.64f}, 0.0f);
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("Idle", clip(named("Idle", 1.0f, true)));
    anim->addState("TreasureBox_Open",
                   clip(named("TreasureBox_Open", 0.8f)
                            .sprite("", {{0.0f, bk::Sprites::get("dungeon_box")},
                                         {0.15f, bk::Sprites::get("dungeon_box_open")}})
                            .position("treasurebox_open/ItemSprite",
                                      {{0.15f, {0.0f, 0.4f, 0.0f}}, {0.7f, {0.0f, 1.2f, 0.0f}}})
                            .alpha("treasurebox_open/ItemSprite", {{0.15f, 0.0f}, {0.5f, 1.0f}})));
    return g;
}

bk::GameObject* personTemplate(const std::string& name, const std::string& sprite,
                               const std::string& tag) {
    bk::GameObject* g = stageTemplate(name, {1.4f, 1.75f}, sprite,
                                      {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f});
    g->setTag(tag);
    return g;
}

bk::GameObject* healTemplate() {
    bk::GameObject* g = stageTemplate("HealEffect", {2.2f, 2.2f}, "dungeon_heal", {}, true);
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("Heal",
                   clip(named("Heal", 1.0f)
                            .scale("Body", {{0.0f, {0.4f, 0.4f, 1.0f}}, {0.6f, {1.2f, 1.2f, 1.0f}}})
                            .alpha("Body", {{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}})));
    g->addComponent<StageEffectDestroy>();
    return g;
}

// The escape tool's smoke: a grey cloud that swells and thins out, then removes itself.
bk::GameObject* smokeTemplate() {
    bk::GameObject* g = stageTemplate("SmokeEffect", {2.6f, 2.6f}, "dungeon_heal", {}, true);
    g->transform().find("Body")->gameObject().getComponent<bk::Image>()->color =
        bk::Color::rgb8(170, 170, 180);
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("Smoke",
                   clip(named("Smoke", 1.2f)
                            .scale("Body", {{0.0f, {0.5f, 0.5f, 1.0f}}, {0.8f, {1.4f, 1.4f, 1.0f}}})
                            .alpha("Body", {{0.0f, 0.9f}, {0.6f, 0.9f}, {1.2f, 0.0f}})));
    g->addComponent<StageEffectDestroy>();
    return g;
}

bk::Animator* monolithAnimator(bk::GameObject& g, bool withOpen) {
    auto* anim = g.addComponent<bk::Animator>();
    const bk::SpritePtr dark = bk::Sprites::get("dungeon_monolith");
    const bk::SpritePtr lit = bk::Sprites::get("dungeon_monolith_lit");
    anim->addState("Idle", clip(named("Idle", 1.0f, true)));
    if (withOpen) {
        anim->addState("CheckPoint_Open",
                       clip(named("CheckPoint_Open", 0.1f).sprite("", {{0.0f, lit}})));
    }
    anim->addState("CheckPoint_Start",
                   clip(named("CheckPoint_Start", 1.2f)
                            .sprite("", {{0.0f, dark}, {0.3f, lit}, {0.6f, dark}, {0.9f, lit}})));
    g.addComponent<bk::AudioSource>()->setClip(art::sound("sound_rankup"));
    return anim;
}

bk::GameObject* goalTemplate() {
    bk::GameObject* g =
        stageTemplate("CheckPointMonolith", {1.0f, 1.9f}, "dungeon_monolith",
                      {dungeon_stage::kArrivalX, dungeon_stage::kGroundY, 0.0f}, false);
    monolithAnimator(*g, false);
    // The goal's box stands before the monolith, between it and the hero: beside it on the
    // right it ran off the stage.
    bk::Image* box =
        stageImage(*g, "treasurebox_open", "dungeon_box_dx", {-1.15f, 0.0f}, {1.2f, 1.0f});
    auto* boxAnim = box->gameObject().addComponent<bk::Animator>();
    boxAnim->addState("Idle", clip(named("Idle", 1.0f, true)));
    boxAnim->addState("TreasureBoxDX_Open",
                      clip(named("TreasureBoxDX_Open", 0.8f)
                               .sprite("", {{0.0f, bk::Sprites::get("dungeon_box_dx_open")}})
                               .alpha("ItemSprite", {{0.1f, 0.0f}, {0.5f, 1.0f}})));
    stageImage(box->gameObject(), "ItemSprite", "Get_Tool", {0.0f, 0.9f}, {0.6f, 0.6f}, 0.0f);
    return g;
}

bk::GameObject* gateTemplate() {
    bk::GameObject* g =
        stageTemplate("EndGate", {2.4f, 2.8f}, "dungeon_gate",
                      {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f}, false);
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("Idle", clip(named("Idle", 1.0f, true)));
    anim->addState("EndGate_Open",
                   clip(named("EndGate_Open", 1.0f)
                            .sprite("", {{0.0f, bk::Sprites::get("dungeon_gate")},
                                         {0.5f, bk::Sprites::get("dungeon_gate_open")}})));
    bk::Image* stone =
        stageImage(*g, "CheckPointMonolith", "dungeon_monolith", {-1.6f, 0.0f}, {0.8f, 1.5f});
    monolithAnimator(stone->gameObject(), true);
    return g;
}

bk::GameObject* curtainTemplate() {
    bk::GameObject* g = bk::GameObject::createTemplate("SceneChangeCurtain");
    bk::rectOf(*g).stretchToParent();
    auto* img = g->addComponent<bk::Image>();
    img->sprite = bk::Sprites::white();
    img->color = bk::Color::black();
    img->raycastTarget = false;
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("SceneChange_Finish",
                   clip(named("SceneChange_Finish", 0.6f).alpha("", {{0.0f, 1.0f}, {0.6f, 0.0f}})));
    anim->addState("SceneChange_Start",
                   clip(named("SceneChange_Start", 0.6f).alpha("", {{0.0f, 0.0f}, {0.6f, 1.0f}})));
    return g;
}

// A tile of one scenery layer, placed on its canvas.
bk::GameObject* tile(bk::GameObject& canvas, const std::string& name, Vec2 size, float y,
                     const std::string& sprite, art::Tint tint) {
    auto* g = build::rect(canvas, name, kCentre, {320.0f, y}, size);
    if (!sprite.empty()) {
        auto* img = g->addComponent<bk::Image>();
        img->setSprite(sprite);
        img->color = {tint.r, tint.g, tint.b, 1.0f};
        img->raycastTarget = false;
    }
    return g;
}

// Decorations of one environment pattern: sprite, x, the chance of staying hidden, first area.
struct Deco {
    int n;
    float x;
    float rate;
    int area;
};

void decorate(bk::GameObject& envTile, const std::string& look, const std::vector<Deco>& decos,
              art::Tint tint) {
    static const Vec2 sizes[4] = {{240, 300}, {140, 180}, {200, 160}, {200, 120}};
    for (const Deco& d : decos) {
        const Vec2 size = sizes[d.n];
        auto* img = build::image(envTile, "Deco" + std::to_string(d.n),
                                 "dungeon_deco_" + look + "_" + std::to_string(d.n), {0.5f, 0.0f},
                                 {d.x, size.y * 0.5f}, size);
        img->color = {tint.r, tint.g, tint.b, 1.0f};
        auto* ctrl = img->gameObject().addComponent<EnviromentCtrl>();
        ctrl->_activateRate = d.rate;
        ctrl->_activateArea = d.area;
    }
}

// The three background sets (areas 0-2, 3-5, 6-8): the same look, deeper and darker.
bk::GameObject* backgroundSet(int set, const std::string& look) {
    const art::Tint tint = art::dungeonSetTint(set);
    bk::GameObject* g = bk::GameObject::createTemplate("DungeonBackGround" + std::to_string(set));
    auto* bg = build::canvas("Canvas_BG", -30, &g->transform());
    tile(*bg, "BGObject", {scenery::kTileWidth, 520.0f}, 240.0f, "dungeon_bg_" + look, tint);
    auto* env = build::canvas("Canvas_Environment", -20, &g->transform());
    const std::vector<std::vector<Deco>> patterns = {
        {{0, -420, 10, 1}, {2, -100, 40, 1}, {1, 200, 50, 2}, {3, 480, 30, 1}},
        {{1, -460, 30, 1}, {0, -80, 20, 1}, {3, 260, 50, 4}, {2, 520, 20, 1}},
        {{2, -380, 20, 1}, {3, -40, 60, 3}, {0, 300, 30, 1}, {1, 560, 40, 7}},
    };
    bk::GameObject* first =
        tile(*env, "EnvironmentObject", {scenery::kTileWidth, 320.0f}, 170.0f, "", tint);
    decorate(*first, look, patterns[0], tint);
    auto* envSet = g->addComponent<DungeonEnviromentSet>();
    for (size_t i = 0; i < patterns.size(); ++i) {
        bk::GameObject* p = bk::GameObject::createTemplate("EnvironmentObject");
        bk::RectTransform& r = bk::rectOf(*p);
        r.setSizeDelta({scenery::kTileWidth, 320.0f});
        decorate(*p, look, patterns[i], tint);
        envSet->EnviromentPattern.emplace_back(p);
    }
    auto* ground = build::canvas("Canvas_Ground", -15, &g->transform());
    tile(*ground, "GroundObject", {scenery::kTileWidth, 220.0f}, -96.0f, "dungeon_ground_" + look,
         tint);
    return g;
}

// A button of the run: it greys out when disabled and sends `message` to the controller.
bk::Button* commandButton(bk::GameObject& parent, const std::string& name, const std::string& label,
                          Vec2 pos, Vec2 size, DungeonCtrl* target, const char* message) {
    auto* img = build::image(parent, name, "ui_button", kCentre, pos, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    b->setDisabledSprite(bk::Sprites::get("ui_button_disabled"));
    build::text(img->gameObject(), "Label", label, 28, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 3.0f}, size);
    if (message != nullptr) {
        b->onClick.bindMessage(target, message);
    }
    return b;
}

bk::Text* panelText(bk::GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    int fontSize, bk::Color color) {
    auto* t = build::text(parent, name, "", fontSize, color, bk::TextAnchor::UpperLeft, kCentre,
                          pos, size);
    t->wrap = true;
    return t;
}

void buildUi(bk::GameObject& ui, DungeonCtrl* ctrl) {
    const bk::Color white = bk::Color::white();
    const bk::Color ink = art::palette::ink;

    auto* areaBand = build::rect(ui, "DungeonAreaBG", kCentre, {0.0f, 170.0f}, {640.0f, 300.0f})
                         ->addComponent<bk::Image>();
    areaBand->sprite = bk::Sprites::white();
    areaBand->raycastTarget = false;
    areaBand->color = {0.0f, 0.0f, 0.0f, 0.45f};
    areaBand->gameObject().setActive(false);
    for (auto [name, y] :
         {std::pair<const char*, float>{"DungeonTitle", 230.0f}, {"DungeonAreaNum", 100.0f}}) {
        auto* img =
            build::rect(ui, name, kCentre, {0.0f, y}, {240.0f, 64.0f})->addComponent<bk::Image>();
        img->color.a = 0.0f;  // shown at each area entry
        img->raycastTarget = false;
    }
    auto* plate =
        build::image(ui, "AreaNumBG", "ui_panel", kCentre, {-200.0f, 330.0f}, {210.0f, 64.0f});
    build::text(plate->gameObject(), "Text", "", 30, ink, bk::TextAnchor::MiddleCenter, kCentre,
                {0.0f, 0.0f}, {200.0f, 56.0f});
    auto* plateAnim = plate->gameObject().addComponent<bk::Animator>();
    plateAnim->addState("Idle", clip(named("Idle", 1.0f, true)));
    plateAnim->addState("AreaNumBG_Enter",
                        clip(named("AreaNumBG_Enter", 0.4f)
                                 .position("", {{0.0f, {-460.0f, 330.0f, 0.0f}},
                                                {0.4f, {-200.0f, 330.0f, 0.0f}}})));
    plate->gameObject().setActive(false);

    // The message window.
    auto* window = build::rect(ui, "MessageWindow", kCentre, {0.0f, -334.0f}, {620.0f, 240.0f});
    auto* frame = build::stretched(*window, "Frame");
    auto* frameImg = frame->addComponent<bk::Image>();
    frameImg->setSprite("dungeon_message");
    frameImg->raycastTarget = false;
    panelText(*window, "Text", {0.0f, -4.0f}, {570.0f, 200.0f}, 28, white)->lineSpacing = 1.15f;

    // The choice buttons and the return question.
    auto* choose = build::rect(ui, "ChooseUI", kCentre, {0.0f, -510.0f}, {620.0f, 110.0f});
    commandButton(*choose, "GoNext", dungeon_texts::label(Label::GoNext), {-228.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "GoToNextWave_Button");
    commandButton(*choose, "BackHome", dungeon_texts::label(Label::BackHome), {-76.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "ConfirmFinishDungeon");
    commandButton(*choose, "EquipButton", dungeon_texts::tr("UI_EQUIPWINDOW_TEXT", "装備"),
                  {76.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "SetEquipUI");
    commandButton(*choose, "ToolButton", dungeon_texts::tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "どうぐ"),
                  {228.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "OpenToolWindow");
    commandButton(*choose, "Button_Yes", dungeon_texts::label(Label::Yes), {-130.0f, 0.0f},
                  {220.0f, 96.0f}, ctrl, "FinishDungeon")
        ->gameObject()
        .setActive(false);
    commandButton(*choose, "Button_No", dungeon_texts::label(Label::No), {130.0f, 0.0f},
                  {220.0f, 96.0f}, ctrl, "CancelFinishDungeon")
        ->gameObject()
        .setActive(false);
    choose->setActive(false);

    // The battle's buttons.
    auto* battle = build::rect(ui, "BattleUI", kCentre, {0.0f, -510.0f}, {620.0f, 110.0f});
    auto* attack = commandButton(*battle, "Button_Attack", dungeon_texts::label(Label::Attack),
                                 {-152.0f, 0.0f}, {300.0f, 96.0f}, ctrl, "Attack_Hero");
    attack->gameObject().getComponent<bk::Image>()->setSprite("ui_battle_attack");
    // The equipment and tool buttons stand where they stand in the choice bar.
    commandButton(*battle, "Button_Equip", dungeon_texts::tr("UI_EQUIPWINDOW_TEXT", "装備"),
                  {76.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "SetEquipUI");
    commandButton(*battle, "Button_Tool",
                  dungeon_texts::tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "どうぐ"), {228.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "OpenToolWindow");
    battle->setActive(false);
    // The weapon and armour windows lie on the earth under the stage, where nothing stands and
    // no window opens: name on the left, durability on the right, the warning badge between
    // them. The frame and the texts turn red at low hit points.
    for (auto [name, x] :
         {std::pair<const char*, float>{"WeaponWIndow", -158.0f}, {"ArmorWindow", 158.0f}}) {
        auto* w = build::image(ui, name, "ui_equip_window", kCentre, {x, -172.0f}, {300.0f, 66.0f});
        w->raycastTarget = false;
        build::text(w->gameObject(), "Text", "", 26, white, bk::TextAnchor::MiddleLeft, kCentre,
                    {-57.0f, 1.0f}, {160.0f, 40.0f});
        build::text(w->gameObject(), "Num", "", 26, white, bk::TextAnchor::MiddleRight, kCentre,
                    {84.0f, 1.0f}, {100.0f, 40.0f});
        auto* frameLine = build::stretched(w->gameObject(), "Frame")->addComponent<bk::Image>();
        frameLine->setSprite("ui_equip_frame");
        frameLine->raycastTarget = false;
        auto* warn = build::image(w->gameObject(), "NearBreak", "ui_near_break", kCentre,
                                  {46.0f, 0.0f}, {34.0f, 34.0f});
        warn->raycastTarget = false;
        auto* blink = warn->gameObject().addComponent<bk::Animator>();
        blink->addState("Blink", clip(named("Blink", 0.8f, true)
                                          .scale("", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                                      {0.4f, {1.25f, 1.25f, 1.0f}},
                                                      {0.8f, {1.0f, 1.0f, 1.0f}}})));
        warn->gameObject().setActive(false);
        w->gameObject().setActive(false);
    }

    // The pedlar's offer.
    auto* pedlar =
        build::image(ui, "PedlarConfirm", "ui_panel", kCentre, {0.0f, 90.0f}, {560.0f, 400.0f});
    pedlar->raycastTarget = true;  // the stage below takes no taps while he asks
    panelText(pedlar->gameObject(), "ItemName", {0.0f, 150.0f}, {500.0f, 44.0f}, 34, ink);
    panelText(pedlar->gameObject(), "ItemInfo", {0.0f, 82.0f}, {500.0f, 80.0f}, 22, ink);
    panelText(pedlar->gameObject(), "ItemInfo_Stats", {-125.0f, 20.0f}, {250.0f, 34.0f}, 24,
              art::palette::woodDark);
    panelText(pedlar->gameObject(), "ItemInfo_Durable", {125.0f, 20.0f}, {250.0f, 34.0f}, 24,
              art::palette::woodDark);
    auto* ask = build::rect(pedlar->gameObject(), "MessageWindow", kCentre, {0.0f, -50.0f},
                            {500.0f, 70.0f});
    panelText(*ask, "Text", {0.0f, 0.0f}, {500.0f, 70.0f}, 26, ink);
    commandButton(pedlar->gameObject(), "Button_Yes", dungeon_texts::label(Label::Buy),
                  {-120.0f, -140.0f}, {200.0f, 86.0f}, ctrl, "GetPedlarItem")
        ->gameObject()
        .setActive(false);
    commandButton(pedlar->gameObject(), "Button_No", dungeon_texts::label(Label::Decline),
                  {120.0f, -140.0f}, {200.0f, 86.0f}, ctrl, "CanclePedlarItem")
        ->gameObject()
        .setActive(false);
    pedlar->gameObject().setActive(false);
}

// A hint banner of the tutorial; it goes by itself and never takes a tap.
class TutorialHint : public bk::ComponentT<TutorialHint> {
  public:
    void onEnable() override { startRoutine(hideLater()); }

  private:
    bk::Routine hideLater() {
        co_await bk::seconds(3.0f);
        gameObject().setActive(false);
    }
};

bk::GameObject* hint(bk::GameObject& canvas, const char* name, const std::string& text) {
    auto* img = build::image(canvas, name, "ui_panel", kCentre, {0.0f, 250.0f}, {560.0f, 80.0f});
    build::text(img->gameObject(), "Text", text, 26, art::palette::ink,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, {540.0f, 70.0f});
    img->gameObject().addComponent<TutorialHint>();
    img->gameObject().setActive(false);
    return &img->gameObject();
}

// The inventory the dungeon adds to: the four bags, reloaded from their stores.
PlayerInventory* buildPlayerInventory() {
    InventoryAssets& assets = InventoryAssets::Instance();
    bk::GameObject* g = buildInventoryObject("PlayerInventory");
    auto* handler = g->getComponent<BagHandler>();
    auto* inv = g->addComponent<PlayerInventory>();
    inv->_weaponBag = &assets._weaponBag;
    inv->_armorBag = &assets._armorBag;
    inv->_toolBag = &assets._toolBag;
    inv->_materialBag = &assets._materialBag;
    inv->_bagHandler = handler;
    inv->_serviceWeapon = assets._firstWeapon;
    g->setActive(true);
    return inv;
}

// The content's candidates swapped for this scene's monster templates of the same names.
AreaEncountSetting stageMonsters(const AreaEncountSetting& content) {
    AreaEncountSetting out = content;
    for (auto& list : out._encounterList) {
        for (auto& m : list) {
            if (const bk::GameObject* g = m.get()) {
                m = cached("monster:" + g->name(), [g] { return monsterTemplate(*g); });
            }
        }
    }
    return out;
}

}  // namespace

void buildDungeonScene(bk::Scene& /*scene*/, int number) {
    // Opened straight from the command line the splash never ran: bring the stored data to the
    // current version first, so a fresh data folder starts as a new game.
    bk::GameObject::create("InitData")->addComponent<InitData>();
    const DungeonData* data = DungeonAssets::Instance().dungeon(number);
    if (data == nullptr) {
        bk::Log::error("DungeonScene" + std::to_string(number) + ": the dungeon did not load");
        return;
    }
    const std::string look = data->_backdrop.empty() ? "forest" : data->_backdrop;
    art::registerUiSprites();
    art::registerDungeonSprites(look);
    art::registerBattleSprites();

    build::mainCamera(bk::Color::rgb8(20, 18, 28));
    build::eventSystem();
    buildStatusDisplay();
    auto* music = bk::GameObject::create("BGMManager");
    music->setActive(false);
    for (int i = 0; i < 3; ++i) {
        music->addComponent<bk::AudioSource>();
    }
    music->addComponent<BGMManager>();
    music->setActive(true);
    bk::GameObject::create("FadeManager")->addComponent<FadeManager>();
    auto* fader = bk::GameObject::create("SceneFader")->addComponent<SceneFader>();
    fader->FadeTo = "MansionScene";
    fader->ExitTime = 0.5f;
    fader->EnterTime = 0.5f;
    PlayerInventory* inventory = buildPlayerInventory();

    auto* stageCanvas = build::canvas("Canvas_Stage", 0);
    auto* stage = build::rect(*stageCanvas, "Stage", kCentre, {0.0f, -60.0f}, {6.4f, 11.36f});
    stage->transform().localScale = {kStageScale, kStageScale, 1.0f};
    // The monster's bar: the battle scales "HPBarPivot" (pinned at the bar's left end) along x.
    auto* hpBar = build::image(*stageCanvas, "HPBar_Monster", "ui_gauge_frame", kCentre,
                               {160.0f, 200.0f}, {240.0f, 28.0f});
    auto* pivot =
        build::rect(hpBar->gameObject(), "HPBarPivot", kCentre, {-114.0f, 0.0f}, {228.0f, 18.0f});
    bk::rectOf(*pivot).setPivot({0.0f, 0.5f});
    auto* hpFill = build::stretched(*pivot, "Fill")->addComponent<bk::Image>();
    hpFill->setSprite("ui_gauge_fill");
    hpFill->raycastTarget = false;
    hpFill->color = bk::Color::rgb8(230, 70, 60);
    hpBar->gameObject().setActive(false);

    auto* ctrlObject = bk::GameObject::create("DungeonCtrl");
    ctrlObject->setActive(false);  // wired before it starts
    ctrlObject->addComponent<bk::AudioSource>();
    addSoundPause(*music, {music, ctrlObject});
    auto* ctrl = ctrlObject->addComponent<DungeonCtrl>();
    auto* ui = build::canvas("Canvas_UI", 5);
    buildUi(*ui, ctrl);
    buildDungeonPanels(*ui, ctrl, inventory);
    auto* tutorial = build::canvas("Canvas_Tutorial", 20);
    ctrl->_firstBattleTutorial =
        hint(*tutorial, "Tutorial1", dungeon_texts::label(Label::FirstBattleHint));
    hint(*tutorial, "Tutorial2", dungeon_texts::label(Label::FirstVictoryHint));
    ctrl->_areaClearTutorial =
        hint(*tutorial, "AreaClear", dungeon_texts::label(Label::AreaClearHint));

    ctrl->_dungeonNum = data->_dungeonNum.empty() ? '1' : data->_dungeonNum[0];
    ctrl->_dungeonName = bk::Sprites::get("dungeon_title_" + data->_dungeonNum);
    ctrl->_dungeonBGM = art::sound("dungeon");
    ctrl->_dungeonBattleBGM = art::sound("battle");
    ctrl->_dungeonBattleIntro = art::sound("battle_intro");
    ctrl->_dungeonJingleWin = art::sound("win");
    ctrl->_dungeonJingleLose = art::sound("lose");
    ctrl->_pedlarBGM = art::sound("pedlar");
    ctrl->_treasureDX = data->_treasureDX;
    ctrl->_requiredRankToWarp = data->_requiredRankToWarp;
    ctrl->_recommendedRank = data->_recommendedRank;
    ctrl->_area_WaveSetting = data->_area_WaveSetting;
    ctrl->_uiCanvas = ui;
    ctrl->_encountSelecter = data->_encountSelecter;
    ctrl->_monsterSetting = stageMonsters(data->_monsterSetting);
    ctrl->_treasureBoxSetting = data->_treasureBoxSetting;
    ctrl->_treasureOrCoinSetting = data->_treasureOrCoinSetting;
    ctrl->_myInventory = inventory;
    ctrl->_stage = stage;
    ctrl->_MonsterHPBar = &hpBar->gameObject();
    const std::string d = data->_dungeonNum;
    for (int set = 0; set < 3; ++set) {
        ctrl->_dungeonBackGroundSet[static_cast<size_t>(set)] =
            cached("bg:" + d + ":" + std::to_string(set), [&] { return backgroundSet(set, look); });
    }
    ctrl->_dungeonPedlar = cached("pedlar:" + d, [data] {
        bk::GameObject* g = personTemplate("Pedlar", "dungeon_pedlar_1", "Pedlar");
        auto* pc = g->addComponent<Pediar_Ctrl>();
        pc->_pedlarSprite = g->transform().find("Body")->gameObject().getComponent<bk::Image>();
        pc->_pedlarSprites = {bk::Sprites::get("dungeon_pedlar_0"),
                              bk::Sprites::get("dungeon_pedlar_1")};
        pc->_stockSetting = data->_pedlarStock;
        return g;
    });
    ctrl->_heroTemplate = cached("hero", heroTemplate);
    ctrl->_curtainTemplate = cached("curtain", curtainTemplate);
    ctrl->_treasureBoxTemplate = cached("box", boxTemplate);
    ctrl->_priestTemplate =
        cached("priest", [] { return personTemplate("Priest", "dungeon_priest", "Priest"); });
    ctrl->_healEffectTemplate = cached("heal", healTemplate);
    ctrl->_monolithTemplate = cached("goal", goalTemplate);
    ctrl->_endSignTemplate = cached("sign", [] {
        return stageTemplate("area_endsign", {1.2f, 1.4f}, "dungeon_sign",
                             {dungeon_stage::kArrivalX, dungeon_stage::kGroundY, 0.0f}, false);
    });
    ctrl->_endGateTemplate = cached("gate", gateTemplate);
    ctrl->_smokeEffectTemplate = cached("smoke", smokeTemplate);
    ctrl->_battleEffects = battleEffects();
    linkBattleResources(ctrl->_battleEffects, ctrl->_healEffectTemplate.get());
    ctrlObject->setActive(true);
}

void registerDungeonScenes() {
    for (int n = 1; n <= 4; ++n) {
        bk::SceneManager::registerScene("DungeonScene" + std::to_string(n), 10 + n,
                                        [n](bk::Scene& s) { buildDungeonScene(s, n); });
    }
}

}  // namespace scenes

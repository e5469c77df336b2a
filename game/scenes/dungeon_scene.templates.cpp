// The dungeon scene's templates: the hero, the monsters, the people and objects on the stage,
// the effects of the battle and the scenery's background sets.

#include "game/scenes/dungeon_scene.parts.h"

namespace scenes::dungeon_parts {

// The map is a function-local static, made on the first call and handed out by reference so that
// cached() can fill a slot in place. std::map keeps references to its entries valid while others
// are inserted, so a `make` that itself asks for another cached template does not upset the slot
// being filled.
std::map<std::string, bk::Ref<bk::GameObject>>& templateCache() {
    static std::map<std::string, bk::Ref<bk::GameObject>> cache;
    return cache;
}

// A stage object: a rectangle in stage units standing on its pivot (the feet), drawn by an
// image on the child "Body" (or on itself when `bodyChild` is false).
bk::GameObject* stageTemplate(const std::string& name, Vec2 size, const std::string& sprite,
                              Vec3 position, bool bodyChild) {
    // With the pivot at the bottom middle, `position` is where the feet stand and the rectangle
    // grows upward from it: the hero, 1.8 high and placed at y 0.3, covers 0.3 to 2.1.
    bk::GameObject* g = bk::GameObject::createTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    r.setPivot({0.5f, 0.0f});
    g->transform().localPosition = position;
    bk::GameObject* body = g;
    // With a "Body" child, clips can move, scale or tint the picture while the root keeps its
    // place on the stage. Without one the image sits on the root, and clips must address it by the
    // empty path "", as those of the box, the gate and the monolith do.
    if (bodyChild) {
        body = bk::GameObject::create("Body", &g->transform());
        bk::rectOf(*body).stretchToParent();
    }
    auto* img = body->addComponent<bk::Image>();
    img->setSprite(sprite);
    // Stage pictures stay out of pointer hit tests, so they do not take taps meant for the
    // widgets.
    img->raycastTarget = false;
    return g;
}

// Adds a child picture that stands on `pos` by its bottom middle, like the stage objects
// themselves. Passing alpha 0 makes a picture that exists but cannot be seen until a clip fades it
// in, which is how the item icons over the boxes start.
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
    // Position keys are absolute local positions, not offsets, so this must stay half the hero's
    // height (1.8 / 2). If the size in heroTemplate changes, this value and the "Enter" clip there
    // have to change with it.
    const Vec3 rest = {0.0f, 0.9f, 0.0f};
    auto at = [rest](float dx, float dy) { return Vec3{rest.x + dx, rest.y + dy, 0.0f}; };
    auto s = [](const char* n) { return bk::Sprites::get(n); };
    // The body lunges to (0.9, 1.0), then (1.1, 0.9), and is back at rest at 0.45 s, while the
    // root stays put. The last key has to be the rest position, because "Idle" has no position
    // curve of its own to bring the body back. The event's 1.0 is a fraction of the clip, not
    // seconds: it marks the end of this 0.45 s clip as well as of the longer ones.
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
    // The knock-back is there from the first frame, with no key at rest before it, and eases out
    // by 0.45 s. The tint blinks red twice and must end on white, since "Idle" does not key the
    // colour.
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
    // The shake swaps between 0.04 left and 0.04 right every 0.1 s up to 0.3 s, then settles at
    // rest while the yellow tint fades over the whole clip.
    anim.addState("Paralyze", clip(named("Paralyze", 0.6f)
                                       .position("Body", {{0.0f, at(-0.04f, 0.0f)},
                                                          {0.1f, at(0.04f, 0.0f)},
                                                          {0.2f, at(-0.04f, 0.0f)},
                                                          {0.3f, at(0.04f, 0.0f)},
                                                          {0.6f, rest}})
                                       .color("Body", {{0.0f, bk::Color::rgb8(255, 240, 120)},
                                                       {0.6f, bk::Color::white()}})
                                       .event(1.0f, "ToIdle")));
    // The swings go 12, -12, 8 and then 0, so the body ends upright for "Idle", which has no
    // rotation curve.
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
    // The plate's foot is at y 1.95, just above the hero's height of 1.8. It is a child of the
    // root and not of "Body", so it stays still while the battle moves shift the body.
    bk::Image* frame =
        stageImage(hero, "ConditonFrame", "ui_condition_frame", {0.0f, 1.95f}, {1.7f, 0.6f});
    // The first entry has to spell out its pair type: the element type of the list is deduced from
    // it, and the plain braced entries after it are converted to that type. The outer slots end at
    // 0.55 + 0.24 = 0.79, inside the plate's half width of 0.85.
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
        // All three icons start hidden on the same middle spot. Since the frame is switched off
        // below as well, showing a condition takes both the frame and its icon being active, and
        // more than one icon needs new x positions.
        stageImage(frame->gameObject(), name, sprite, {0.0f, 0.06f}, {0.48f, 0.48f})
            ->gameObject()
            .setActive(false);
    }
    frame->gameObject().setActive(false);
}

// Puts together the body, the battle stats, the clips, the condition plate and the two hand
// points. Clips name their targets by path, and "Body/Hand" is keyed here before the object is
// created further down, so the name and parent given there must match the path in the clips.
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
    // The body walks in from 1.2 left of its rest, which is stage x -1.6 - 1.2 = -2.8, while the
    // root already stands at its final place. The alpha curve is on "Body" alone, so the hand is
    // hidden by zero scale instead and reaches full size at 0.5 s, just when the body is opaque.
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
    // There is no "ToIdle" event here, unlike in the other one-shot clips, so the hero stays down
    // at alpha 0.7. Scaling the hand to zero takes the held weapon out of the picture.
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
    // Measured from the body's centre, so at rest the fist is 0.9 - 0.32 = 0.58 above the feet.
    hand->transform().localPosition = {0.3f, -0.32f, 0.0f};
    // The stats get the fist under "Body", which follows lunges and knock-backs, and not
    // "HandPosition", which hangs on the root and stays still.
    g->getComponent<HeroBattleStats>()->_handPosition = hand;
    return g;
}

// Builds the stage object from the content's name and stats. Content without MonsterStats still
// gives a drawn, breathing monster, with element 0 for its picture and no stats component.
bk::GameObject* monsterTemplate(const bk::GameObject& content) {
    const MonsterStats* stats = content.getComponent<MonsterStats>();
    const int element = stats != nullptr ? static_cast<int>(stats->_elementType_Defence) : 0;
    // A dungeon's master stands taller than the monsters of its waves.
    const bool boss = art::monsterIsBoss(content.name());
    // A master is wider and also stands 0.3 further right, so the added size hardly eats into the
    // space before the hero: its left edge is at kMeetX + 0.3 - 1.35 = kMeetX - 1.05, against
    // kMeetX - 1.0 for an ordinary monster.
    const float size = boss ? 2.7f : 2.0f;
    // Named exactly like the content's template: the monster's preference keys are its name.
    bk::GameObject* g = stageTemplate(
        content.name(), {size, size}, art::monsterSprite(content.name(), element),
        {dungeon_stage::kMeetX + (boss ? 0.3f : 0.0f), dungeon_stage::kGroundY, 0.0f});
    // The hit-point bar floats over the head.
    auto* bar = bk::GameObject::create("BarPosition", &g->transform());
    // Follows the size: y 2.25 for an ordinary monster, 2.95 for a master.
    bar->transform().localPosition = {0.0f, size + 0.25f, 0.0f};
    if (stats != nullptr) {
        // The stats are cloned onto the stage object, so the bar and the fallback sound below are
        // set on this copy and the content's component keeps its own values.
        auto* mine = static_cast<MonsterStats*>(g->addComponentClone(*stats));
        mine->_barPosition = bar;
        if (!mine->_destroySE) {
            mine->_destroySE = art::sound("monster_down");
        }
    }
    auto* anim = g->addComponent<bk::Animator>();
    // A slow squash, 4% wider and 4% lower at the middle. The first and last keys are equal so
    // that the loop has no jump.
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
    // Left at the origin, as the place is chosen when the effect is shown.
    bk::GameObject* g = stageTemplate(name, {size, size}, sprite, {});
    g->addComponent<StageEffect>();
    // The stretched body's centre is half the size above the foot. "PoisonEffect", of size 1.5,
    // therefore rests at y 0.75 and rises to 1.25.
    const Vec3 rest = {0.0f, size * 0.5f, 0.0f};
    auto* anim = g->addComponent<bk::Animator>();
    // Key times are shares of the length, so one shape fits every effect. For 0.4 s the picture
    // swells to 1.1 by 0.12 s, stays opaque until 0.24 s and is gone at 0.4 s.
    bk::AnimationClip c =
        named(name.c_str(), seconds)
            .scale("Body", {{0.0f, {0.5f, 0.5f, 1.0f}},
                            {seconds * 0.3f, {1.1f, 1.1f, 1.0f}},
                            {seconds, {1.0f, 1.0f, 1.0f}}})
            .alpha("Body", {{0.0f, 1.0f}, {seconds * 0.6f, 1.0f}, {seconds, 0.0f}});
    // The curve has to be added before the clip is moved into its shared, const form below.
    // Effects that do not rise get no position curve and stay on the body's own place.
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
    // These names are matched exactly, case included, by findEffect against the effect names in
    // the content. Renaming an entry leaves whatever names it without an effect.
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
        // The "effect:" prefix keeps these keys apart from other templates in the same cache. The
        // lambda may hold `e` by reference because cached() calls it at once or not at all.
        out.emplace_back(cached(std::string("effect:") + e.name, [&e] {
            return effectTemplate(e.name, e.sprite, e.size, e.seconds, e.rises);
        }));
    }
    return out;
}

// Returns the first effect of that name, or null when there is none; empty references are skipped.
// Callers store the result as it is, so an unknown name simply leaves the link empty.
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
    // The links are written to the shared assets themselves, not to copies. Each one is filled
    // only while it is empty, so a link set by the content wins, and running this again leaves
    // existing links as they are.
    InventoryAssets& assets = InventoryAssets::Instance();
    // Accepts null and objects without WeaponStats, so the whole tool list can be passed through
    // it: tools that do not attack drop out here.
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
    // The braced list holds pointers because a list of the containers themselves would copy them.
    for (const auto& list : {&assets._itemList._weaponList, &assets._itemList._toolList}) {
        for (const auto& t : *list) {
            linkWeapon(t.get());
        }
    }
    // The default weapon is a separate member of the assets, apart from the two lists, so it needs
    // its own call.
    linkWeapon(assets._defaultWeapon.get());
    // Heal tools show the priest's light; repair tools the effect they name.
    for (const auto& t : assets._itemList._toolList) {
        bk::GameObject* g = t.get();
        if (g == nullptr) {
            continue;
        }
        // The heal and repair checks are independent, so a tool carrying both components gets both
        // links.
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
        // `m` is const, but its list holds handles, so the assignments below change the action
        // objects themselves. An action held by two monsters is linked when the first of them is
        // met.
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
    // Built without a "Body" child: the picture is on the root, where TreasureBoxDelete is given
    // it below and where the opening clip finds it under the path "".
    bk::GameObject* g =
        stageTemplate("TreasureBox", {1.4f, 1.15f}, "dungeon_box",
                      {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f}, false);
    auto* fade = g->addComponent<TreasureBoxDelete>();
    fade->_mySpriteRenderer = g->getComponent<bk::Image>();
    // An empty rectangle as large as the box, there to hold the item icon. Its name is part of the
    // path used in the opening clip.
    auto* open = bk::GameObject::create("treasurebox_open", &g->transform());
    bk::rectOf(*open).stretchToParent();
    stageImage(*open, "ItemSprite", "Get_Tool", {0.0f, 0.4f}, {0.64f, 0.64f}, 0.0f);
    auto* anim = g->addComponent<bk::Animator>();
    // A clip without curves: a resting state that changes nothing, so the box keeps its closed
    // picture.
    anim->addState("Idle", clip(named("Idle", 1.0f, true)));
    // The lid changes at 0.15 s, and from then on the icon rises from 0.4 to 1.2 by 0.7 s, fully
    // visible at 0.5 s. No event hands back to "Idle", so the box stays open with the item above
    // it.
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
    // A still picture without an animator, standing at the same meeting point as the monsters, the
    // treasure box and the gate.
    bk::GameObject* g = stageTemplate(name, {1.4f, 1.75f}, sprite,
                                      {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f});
    g->setTag(tag);
    return g;
}

bk::GameObject* healTemplate() {
    bk::GameObject* g = stageTemplate("HealEffect", {2.2f, 2.2f}, "dungeon_heal", {}, true);
    auto* anim = g->addComponent<bk::Animator>();
    // The light swells and is opaque for the first 0.6 s, then fades at its full size until 1.0 s.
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
    // The smoke uses the same picture as the healing light and differs by this grey. The clip keys
    // alpha but not colour, so the tint set here lasts.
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

// Gives a monolith its states and sound, for both the goal and the stone beside the gate. The
// clips use the path "", so `g` must carry its own Image. `withOpen` adds a state that shows the
// stone lit at once, without the blinking.
bk::Animator* monolithAnimator(bk::GameObject& g, bool withOpen) {
    auto* anim = g.addComponent<bk::Animator>();
    const bk::SpritePtr dark = bk::Sprites::get("dungeon_monolith");
    const bk::SpritePtr lit = bk::Sprites::get("dungeon_monolith_lit");
    anim->addState("Idle", clip(named("Idle", 1.0f, true)));
    if (withOpen) {
        anim->addState("CheckPoint_Open",
                       clip(named("CheckPoint_Open", 0.1f).sprite("", {{0.0f, lit}})));
    }
    // Blinks dark, lit, dark, lit at 0.3 s steps; the last key is lit, so the stone stays lit when
    // the clip is over.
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
    // The box has an animator of its own, so paths in its clips start at the box: "" is the box's
    // picture and "ItemSprite" its child. The monolith and the box can thus play at different
    // times.
    auto* boxAnim = box->gameObject().addComponent<bk::Animator>();
    boxAnim->addState("Idle", clip(named("Idle", 1.0f, true)));
    // The open picture shows from the first key and the icon fades in between 0.1 and 0.5 s. The
    // icon does not rise here, so it is created at its final height of 0.9.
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
    // The gate switches to its open picture halfway, at 0.5 s, and keeps it, as nothing leads back
    // to "Idle".
    anim->addState("EndGate_Open",
                   clip(named("EndGate_Open", 1.0f)
                            .sprite("", {{0.0f, bk::Sprites::get("dungeon_gate")},
                                         {0.5f, bk::Sprites::get("dungeon_gate_open")}})));
    // The stone stands flush with the gate: its right edge is at -1.6 + 0.4 = -1.2, which is the
    // left edge of the 2.4 wide gate. Being a child with its own animator, it lights up
    // independently of the gate's opening.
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
    // Taps pass through the curtain even while it is fully black; it hides the stage but does not
    // block input.
    img->raycastTarget = false;
    auto* anim = g->addComponent<bk::Animator>();
    // "Finish" clears the black and "Start" brings it in, so a change of area plays "Start" first,
    // swaps while all is dark, and then plays "Finish".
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
    // An empty sprite name gives a bare rectangle without an image, used for the environment tile
    // that just holds decorations.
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
    // Chooses both the size in decorate() and the number at the end of the sprite's name, so it
    // must be 0 to 3.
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
        // Anchored to the middle of the tile's bottom edge and raised by half its height, so each
        // decoration stands on that edge: number 0, 300 high, has its centre at y 150.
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
    // The sort orders put the backdrop (-30) behind the environment (-20) and the ground (-15) in
    // front of both. The ground's top is at -96 + 110 = 14 and the decorations' feet are at 170 -
    // 160 = 10, so the ground covers their lowest 4 units.
    auto* bg = build::canvas("Canvas_BG", -30, &g->transform());
    tile(*bg, "BGObject", {scenery::kTileWidth, 520.0f}, 240.0f, "dungeon_bg_" + look, tint);
    auto* env = build::canvas("Canvas_Environment", -20, &g->transform());
    // Reading one entry: {3, 260, 50, 4} is decoration 3, 260 right of the tile's middle, with 50
    // as its chance of staying hidden, from area 4 on. Each background set is given the same three
    // patterns.
    const std::vector<std::vector<Deco>> patterns = {
        {{0, -420, 10, 1}, {2, -100, 40, 1}, {1, 200, 50, 2}, {3, 480, 30, 1}},
        {{1, -460, 30, 1}, {0, -80, 20, 1}, {3, 260, 50, 4}, {2, 520, 20, 1}},
        {{2, -380, 20, 1}, {3, -40, 60, 3}, {0, 300, 30, 1}, {1, 560, 40, 7}},
    };
    // The tile already on the canvas wears pattern 0, so there is scenery before any pattern is
    // picked from the list below.
    bk::GameObject* first =
        tile(*env, "EnvironmentObject", {scenery::kTileWidth, 320.0f}, 170.0f, "", tint);
    decorate(*first, look, patterns[0], tint);
    auto* envSet = g->addComponent<DungeonEnviromentSet>();
    for (size_t i = 0; i < patterns.size(); ++i) {
        // Each pattern is a template with the same name and size as the tile on the canvas.
        // Pattern 0 is built here as well, so the list holds all three.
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

}  // namespace scenes::dungeon_parts

#pragma once
// A monster's numbers, on every monster template: hit points, defence and its element, the
// attacks it chooses from, its drops, and the flashes, lunge and fade the battle plays on it.
// The battle works on a copy of the template named exactly like it (the name is the key of the
// monster's preferences); the copy carries the current hit points and statuses.
//
// Content form (one JSON object per monster; MonsterStats::readJson). Elements are "NORMAL",
// "FIRE", "WATER" or "WOOD"; sounds and effects are resource names; every key is optional
// unless marked:
//   "_name"              text, fallback name          "_languageNameTag"  text (required)
//   "_info"              text, fallback description   "EncountArea"       [int], book areas
//   "_HP"                int >= 1 (required)          "_defence"          int >= 0
//   "_elementType_Defence" element                    "_captureEaseness"  int (unused)
//   "_actionList"        [attack], may be empty (the monster then never attacks)
//   "_actionRate"        [weight >= 0], one per attack
//   "SupplyRate"         int 0..100, drop chance in percent
//   "_dropItem"          [item tag]                   "_dropRate"  [weight >= 0], one per drop
//   "_attackSE", "_destroySE"  sound names
// An attack: "ActionName" (fallback name), "_languageNameTag" (its whole text key, required),
// "_elementType_Attack", "_power" (int >= 0), "_isPoisonAttack" / "_poisonEffectRate",
// "_isParalyzeAttack" / "_paralyzeEffectRate", "_isConfusionAttack" / "_confusionEffectRate"
// (flags and percents 0..100), "_attackEffect" (effect name), "_attackSE" (sound name).
// The template's own name ("name" in the monster list) is the list loader's, not read here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/io/json.h"
#include "game/dungeon/battle/monster_battle_action.h"
#include "game/foundation/element_type.h"

// What a monster's content names, looked up by the loader; any of them may be empty.
struct MonsterContentResources {
    std::function<bk::GameObject*(const std::string&)> item;    // drop tag -> item template
    std::function<bk::AudioClipPtr(const std::string&)> sound;  // sound name -> clip
    std::function<bk::GameObject*(const std::string&)> effect;  // effect name -> template
};

// A monster's figures, names and drops; the template's values start each battle.
class MonsterStats : public bk::ComponentT<MonsterStats> {
  public:
    // The game's elements.
    using ElementType = ::ElementType;

    // Registers the routines the battle starts by name: "DamageFlash", "PoisonFlash",
    // "ParalyzeFlash", "ConfuseFlash", "AttackMove", "DestroyFade".
    MonsterStats();
    // A clone (the battle's monster is a copy of its template); remapRefs re-points it.
    MonsterStats(const MonsterStats& other) = default;

    // The fallback name and info, and the text key they are looked up under ("_name", "_info").
    std::string _name;
    std::string _languageNameTag;
    std::string _info;
    // The areas it appears in, as the book lists them.
    std::vector<int32_t> EncountArea;
    // The starting value on the template, the current value during a battle (may go below 0).
    int32_t _HP = 0;
    int32_t _MaxHP = 0;
    int32_t _defence = 0;
    ElementType _elementType_Defence = ElementType::NORMAL;
    std::vector<bk::Ref<MonsterBattleAction>> _actionList;
    std::vector<float> _actionRate;
    int32_t _captureEaseness = 0;
    int32_t SupplyRate = 0;
    std::vector<bk::Ref<bk::GameObject>> _dropItem;
    std::vector<float> _dropRate;
    bk::AudioClipPtr _attackSE;
    bk::AudioClipPtr _destroySE;
    // Where the monster's hit-point bar goes; the monster itself when unset.
    bk::Ref<bk::GameObject> _barPosition;
    bool _isPoison = false;
    bool _isParalyzed = false;
    bool _isConfusion = false;

    // The translated name (tag + "_name"), `_name` when there is none. An empty tag logs
    // "error {0} has no languageNameTag" with the object's name.
    std::string Name() const;
    // The translated description (tag + "_info"), `_info` when there is none.
    std::string Info() const;
    const std::string& LanguageNameTag() const { return _languageNameTag; }

    // Visual routines, also started by name ("DamageFlash", "PoisonFlash", "ParalyzeFlash",
    // "ConfuseFlash", "AttackMove", "DestroyFade"). They colour the first sprite renderer on
    // the monster or its children, or move the monster.
    bk::Routine DamageFlash();
    bk::Routine PoisonFlash();
    bk::Routine ParalyzeFlash();
    bk::Routine ConfuseFlash();
    bk::Routine AttackMove();
    bk::Routine DestroyFade();

    // Takes the maximum from the editor's hit points when the copy is made.
    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // Adds a MonsterStats read from `obj` to `monster` (a template), with one child object per
    // attack. Every fault is appended to `problems` as "<where>: <what>" and the field keeps its
    // default. A weight never lacks its entry: attack weights of the wrong count become equal
    // weights, drops whose weights do not pair up are dropped (the monster drops nothing).
    // Keys it does not know on the monster are left to the caller (see jsonKeys).
    static MonsterStats* readJson(bk::GameObject& monster, const bk::Json& obj,
                                  const MonsterContentResources& resources,
                                  std::vector<std::string>& problems, const std::string& where);
    // Every key readJson reads on a monster.
    static const std::vector<std::string>& jsonKeys();

  private:
    bk::Routine statusFlash(bk::Color c);
};

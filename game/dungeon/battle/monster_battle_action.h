#pragma once
// One attack a monster can choose: its element, power, status chances, the effect shown on the
// hero and the sound of the hit. Sits on a child object of the monster template; the monster's
// `_actionList` points at these components in its weighted order.

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/element_type.h"
#include "game/foundation/status_attack.h"

// The statuses of the attack (`_isPoisonAttack`, `_poisonEffectRate`, ... and their success
// tests, each drawing anew; the flags are the caller's to test) come from StatusAttack.
class MonsterBattleAction : public bk::ComponentT<MonsterBattleAction>, public StatusAttack {
  public:
    // The game's elements.
    using ElementType = ::ElementType;

    std::string ActionName;        // fallback display name
    std::string _languageNameTag;  // the whole text key (no suffix)
    // The attack's element and power.
    ElementType _elementType_Attack = ElementType::NORMAL;
    int32_t _power = 0;
    // Optional effect template shown on the hero when the attack hits.
    bk::Ref<bk::GameObject> _attackEffect;
    bk::AudioClipPtr _attackSE;
    // Resource names of the effect and the sound, as the content gives them.
    std::string _attackEffectName;
    std::string _attackSEName;

    // The attack's text key, as the content gives it.
    const std::string& LanguageNameTag() const { return _languageNameTag; }
    // The translated name (the tag itself is the key), `ActionName` when there is none. An
    // empty tag logs "error {0} has no languageNameTag" with the attack object's name.
    std::string GetLocalizedActionName() const;
};

/*
 * Resolves an attack's display name through the localizer and draws its three status chances,
 * handing each percentage rate to the shared battle rule.
 */
#include "game/dungeon/battle/monster_battle_action.h"

#include "engine/core/log.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/text/localizer.h"

std::string MonsterBattleAction::GetLocalizedActionName() const {
    // An empty tag is only logged; the lookup still runs, with `ActionName` passed as the
    // fallback.
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + gameObject().name() + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag, ActionName);
}

bool MonsterBattleAction::IsPoisonAttackSuccess() const {
    return battle_rules::chanceSucceeds(static_cast<float>(_poisonEffectRate));
}

bool MonsterBattleAction::IsParalyzeAttackSuccess() const {
    return battle_rules::chanceSucceeds(static_cast<float>(_paralyzeEffectRate));
}

bool MonsterBattleAction::IsConfusionAttackSuccess() const {
    return battle_rules::chanceSucceeds(static_cast<float>(_confusionEffectRate));
}

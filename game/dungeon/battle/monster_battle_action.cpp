/*
 * Turns an attack's text key into its shown name; an empty key is logged yet still looked up.
 */
#include "game/dungeon/battle/monster_battle_action.h"

#include "engine/core/log.h"
#include "game/text/localizer.h"

std::string MonsterBattleAction::GetLocalizedActionName() const {
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + gameObject().name() + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag, ActionName);
}

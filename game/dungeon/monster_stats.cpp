/*
 * Looks up a monster's texts by key, with its own fields as fallback.
 */
#include "game/dungeon/monster_stats.h"

#include "game/text/localizer.h"

std::string MonsterStats::Name() const {
    return Localizer::Translate(_languageNameTag + "_name", _name);
}

std::string MonsterStats::Info() const {
    return Localizer::Translate(_languageNameTag + "_info", _info);
}

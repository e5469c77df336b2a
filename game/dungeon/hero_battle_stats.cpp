#include "game/dungeon/hero_battle_stats.h"

#include "game/foundation/player_stats.h"

void HeroBattleStats::start() {
    _MaxHP = PlayerStats::PLAYER_MAX_HP;
    CheckCondition();
}

void HeroBattleStats::CheckCondition() {}

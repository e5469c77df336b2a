#pragma once
// The three statuses an attack may bring, poison, paralysis and confusion: for each a flag and
// a chance in percent. Weapons (and attacking tools) and monster attacks carry these values
// under the same names; the battle copies them when an attack starts.

#include <cstdint>

// The status values of one attack, copied whole from weapon, tool or monster to the battle.
struct StatusAttack {
    // For poison, paralysis and confusion in turn: whether the attack brings it, and its chance
    // in percent.
    bool _isPoisonAttack = false;
    int32_t _poisonEffectRate = 0;
    bool _isParalyzeAttack = false;
    int32_t _paralyzeEffectRate = 0;
    bool _isConfusionAttack = false;
    int32_t _confusionEffectRate = 0;

    // Each draws anew from the game's random source: succeeds when 100 x r <= the rate (single
    // precision), r in [0, 1]. The flags are the caller's to test.
    bool IsPoisonAttackSuccess() const;
    bool IsParalyzeAttackSuccess() const;
    bool IsConfusionAttackSuccess() const;

    // One draw r: true when 100 x r <= ratePercent.
    static bool chanceSucceeds(int32_t ratePercent);
};

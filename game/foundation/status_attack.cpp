/*
 * Decides whether poison, paralysis or confusion takes hold, each call making its own random draw
 * against that effect's percentage.
 */
#include "game/foundation/status_attack.h"

#include "engine/core/random.h"

bool StatusAttack::chanceSucceeds(int32_t ratePercent) {
    const float r = bk::Random::value();
    // Equality succeeds: at rate 25, a draw of 0.25 becomes 25 and passes.
    return r * 100.0f <= static_cast<float>(ratePercent);
}

bool StatusAttack::IsPoisonAttackSuccess() const {
    return chanceSucceeds(_poisonEffectRate);
}

bool StatusAttack::IsParalyzeAttackSuccess() const {
    return chanceSucceeds(_paralyzeEffectRate);
}

bool StatusAttack::IsConfusionAttackSuccess() const {
    return chanceSucceeds(_confusionEffectRate);
}

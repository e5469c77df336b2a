/*
 * Settles prices, losses, encounters and area ends from plain arguments, keeping no state between
 * calls. overrideEncounter returns a kind number in the form placeWave takes, and the pedlar flag
 * placeWave returns has to come back in with the next draw. areaEndAt and gateBefore see the same
 * two gates from either side, so their area numbers must change together.
 */
#include "game/dungeon/dungeon_rules.h"

namespace dungeon_rules {

int32_t pedlarPrice(int32_t cost) {
    // The product is formed in 64 bits because cost * 70 would overflow 32 bits from a cost of
    // about 30.7 million.
    return static_cast<int32_t>(static_cast<int64_t>(cost) * 70 / 100);
}

int32_t defeatCoinLoss(int32_t coins) {
    return coins > 0 ? coins / 2 : 0;
}

int overrideEncounter(int drawn, bool weaponBagEmpty, int32_t rank, bool firstBattleStarted) {
    int k = drawn;
    if (weaponBagEmpty && rank < 3) {
        k = static_cast<int>(EncounterKind::Treasure);
    }
    // Tested last so that it overrides the box chosen above.
    if (!firstBattleStarted) {
        k = static_cast<int>(EncounterKind::Monster);
    }
    return k;
}

bool boxHoldsServiceWeapon(bool weaponBagEmpty, int32_t rank) {
    return weaponBagEmpty && rank <= 2;
}

WavePlacement placeWave(int drawn, bool isEncountedPedlar, bool priestUsedInArea) {
    switch (drawn) {
        case 0:
            return {EncounterKind::Monster, false};
        case 1:
            return {EncounterKind::Treasure, false};
        case 2:
            // The flag alternates on repeated draws: starting from false, 2, 2, 2 places the
            // pedlar, skips him, then places him again.
            if (!isEncountedPedlar) {
                return {EncounterKind::Pedlar, true};
            }
            return {std::nullopt, false};
        case 3:
            if (priestUsedInArea) {
                return {std::nullopt, false};
            }
            return {EncounterKind::Priest, false};
        case 4:
            return {std::nullopt, false};
        default:
            return {std::nullopt, isEncountedPedlar};
    }
}

PedlarVerdict pedlarVerdict(int32_t coins, int32_t price, bool fitsInBag) {
    if (!fitsInBag) {
        return PedlarVerdict::BagFull;
    }
    if (coins < price) {
        return PedlarVerdict::NotEnoughCoins;
    }
    return PedlarVerdict::Sold;
}

AreaEnd areaEndAt(int area, int wave, int waves, bool gate1Cleared, bool gate2Cleared) {
    // Waves count from 0, so with 5 waves, wave 3 is NotYet and wave 4 ends the area.
    if (wave < waves - 1) {
        return AreaEnd::NotYet;
    }
    if (area == 8) {
        return AreaEnd::Goal;
    }
    if ((area == 2 && !gate1Cleared) || (area == 5 && !gate2Cleared)) {
        return AreaEnd::GateAhead;
    }
    return AreaEnd::DeeperArea;
}

int gateBefore(int area, bool gate1Cleared, bool gate2Cleared) {
    if (area == 3 && !gate1Cleared) {
        return 1;
    }
    if (area == 6 && !gate2Cleared) {
        return 2;
    }
    return 0;
}

int backgroundSetOf(int area) {
    if (area >= 6) {
        return 2;
    }
    if (area >= 3) {
        return 1;
    }
    return 0;
}

}  // namespace dungeon_rules

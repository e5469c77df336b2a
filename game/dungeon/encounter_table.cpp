/*
 * Turns per-area weight lists into random choices. The selectors check the area, draw an index
 * through Choose, and use it as a kind, a list position or a yes/no answer. Only the random source
 * changes between calls; the tables are read and never altered here.
 */
#include "game/dungeon/encounter_table.h"

#include <cmath>

#include "engine/core/random.h"

namespace encounter {

float Choose(std::span<const float> weights, float u) {
    if (weights.empty()) {
        return 0.0f;
    }
    float total = 0.0f;
    for (float w : weights) {
        total += w;
    }
    float r = total * u;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 1, 3, 6 and u = 0.35, r starts at 3.5, fails against 1, drops to 2.5 and is
        // below 3, giving index 1. The strict comparison keeps a weight of 0 from being picked in
        // this loop.
        if (r < weights[i]) {
            return static_cast<float>(i);
        }
        r -= weights[i];
    }
    // Reached when u is 1, when rounding leaves a remainder, or when all weights are 0.
    return static_cast<float>(weights.size() - 1);
}

float Choose(std::span<const float> weights) {
    return Choose(weights, bk::Random::value());
}

int chosenIndex(float chosen, size_t size) {
    if (size == 0) {
        return 0;
    }
    const float r = std::nearbyint(chosen);
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(r >= 0.0f)) {
        return 0;
    }
    if (r >= static_cast<float>(size - 1)) {
        return static_cast<int>(size - 1);
    }
    return static_cast<int>(r);
}

}  // namespace encounter

namespace {
bool inRange(int area) {
    return area >= 0 && area < encounter::kAreaCount;
}
}  // namespace

int EncountSelecter::SelectEncounter(int area) const {
    if (!inRange(area)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(Choose(SelectWeight[static_cast<size_t>(area)])));
}

bk::GameObject* AreaEncountSetting::SelectEncounter(int area) const {
    if (!inRange(area)) {
        return nullptr;
    }
    const auto& list = _encounterList[static_cast<size_t>(area)];
    if (list.empty()) {
        return nullptr;
    }
    // The weights may outnumber the candidates: a choice of 4 among 3 candidates is clamped to the
    // last, index 2.
    const int i =
        encounter::chosenIndex(Choose(SelectWeight[static_cast<size_t>(area)]), list.size());
    return list[static_cast<size_t>(i)].get();
}

bool TorCSetting::IsTreasure(int area) const {
    if (!inRange(area)) {
        return true;
    }
    // An empty weight list also chooses 0, so it means an item.
    return std::nearbyint(Choose(SelectWeight[static_cast<size_t>(area)])) == 0.0f;
}

int TorCSetting::GetTreasureCoinValue(int area) const {
    if (!inRange(area)) {
        return 0;
    }
    const auto& coins = Coins[static_cast<size_t>(area)];
    if (coins.empty()) {
        return 0;
    }
    return coins[static_cast<size_t>(bk::Random::range(0, static_cast<int>(coins.size())))];
}

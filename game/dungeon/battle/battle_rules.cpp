/*
 * Works out the numbers, decisions and key strings of a battle without keeping any state here.
 * Rules that depend on chance take the draw as an argument, so a given draw gives a repeatable
 * result; CalDamage and chanceSucceeds are thin wrappers that fetch the draw from bk::Random.
 * Damage and drop rolls are rounded by R, and percentage chances meet in chanceWithDraw, so a
 * change to either reaches many rules. Weighted choices are passed on to the encounter code.
 */
#include "game/dungeon/battle/battle_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "game/dungeon/encounter_table.h"
#include "game/foundation/data_key.h"

namespace battle_rules {

// Rounds to the nearest integer, with halves going to the even one in the default rounding mode:
// 2.5 gives 2 and 3.5 gives 4. NaN and values beyond int32 are caught first because casting them
// is undefined.
int32_t R(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    const float r = std::nearbyint(x);
    // 2^31 is exactly representable; anything at or beyond it has no int32 value.
    if (r >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (r <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(r);
}

float CalElementRate(ElementType attack, ElementType defence) {
    // Rows: attack Normal, Fire, Water, Wood; columns: defence in the same order.
    static constexpr float kRates[4][4] = {
        {1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 0.5f, 2.0f},
        {1.0f, 2.0f, 1.0f, 0.5f},
        {1.0f, 0.5f, 2.0f, 1.0f},
    };
    const int a = static_cast<int>(attack);
    const int d = static_cast<int>(defence);
    // An element outside the table counts as neutral instead of reading past the array.
    if (a < 0 || a > 3 || d < 0 || d > 3) {
        return 1.0f;
    }
    return kRates[a][d];
}

// Physical example: attack 30 against defence 20 gives a base of 30 - 10 = 20 and a spread of -3
// to 3. A draw of 0.5 adds 0, and a rate of 2 makes 40; a draw of 1 gives 23 before the rate.
// Rounding happens after each stage, so the order of the steps changes results.
int32_t damageWithDraw(int32_t attack, int32_t defence, DamageKind kind, float elementRate,
                       float draw) {
    const float k = kind == DamageKind::Magic ? 0.25f : 0.5f;
    const int32_t b = R(static_cast<float>(attack) - static_cast<float>(defence) * k);
    const float tenth = static_cast<float>(b) / 10.0f;
    // The bounds swap for a negative base, as the random range accepts them either way.
    const float lo = std::min(-tenth - 1.0f, tenth + 1.0f);
    const float hi = std::max(-tenth - 1.0f, tenth + 1.0f);
    // Float rounding could carry the sum slightly past the upper bound, so it is capped.
    const float u = std::min(lo + (hi - lo) * draw, hi);
    const int32_t v = R(static_cast<float>(b) + u);
    const int32_t w = R(static_cast<float>(v) * elementRate);
    // A hit costs at least 1, even when defence outweighs attack and the base is negative.
    return std::max(1, w);
}

int32_t CalDamage(int32_t attack, int32_t defence, DamageKind kind, float elementRate) {
    return damageWithDraw(attack, defence, kind, elementRate, bk::Random::value());
}

HitText hitTextFor(float elementRate) {
    if (elementRate >= 2.0f) {
        return HitText::Effective;
    }
    if (elementRate >= 1.0f) {
        return HitText::Plain;
    }
    return HitText::Weak;
}

// A tenth of the maximum, rounded up: 45 gives 5. The floor of 1 covers a maximum of zero.
int32_t CalPoisonDamage(int32_t playerMaxHp) {
    const float tenth = std::ceil(static_cast<float>(playerMaxHp) / 10.0f);
    return std::max(1, R(tenth));
}

// Integer division drops the fraction, so 100 gives 6 and any maximum below 32 gives 1.
int32_t monsterSelfStrikeDamage(int32_t monsterMaxHp) {
    return std::max(1, monsterMaxHp / 16);
}

// The encounter tables and the battle share one weighted choice.
float chooseWithDraw(std::span<const float> weights, float u) {
    return encounter::Choose(weights, u);
}

float Choose(std::span<const float> weights) {
    return encounter::Choose(weights);
}

int chosenIndex(float chosen, size_t size) {
    return encounter::chosenIndex(chosen, size);
}

// u is a draw from 0 to 1. The comparison includes equality, so 100 percent succeeds even at u =
// 1.
bool chanceWithDraw(float percent, float u) {
    return 100.0f * u <= percent;
}

bool chanceSucceeds(float percent) {
    return chanceWithDraw(percent, bk::Random::value());
}

// The chance shrinks as the count grows: 50 percent at 1, 25 at 2, 12.5 at 4. The count divides,
// so it should be 1 or more.
bool heroLosesActionToParalysis(int32_t lastParalyzedNum, float u) {
    return chanceWithDraw(50.0f / static_cast<float>(lastParalyzedNum), u);
}

bool heroStrikesHimself(float u) {
    return chanceWithDraw(50.0f, u);
}

bool monsterLosesAttackToParalysis(float u) {
    return chanceWithDraw(35.0f, u);
}

bool monsterStrikesItself(float u) {
    return chanceWithDraw(50.0f, u);
}

// Expects the count already lowered for this turn; passing the value from before would end
// confusion a turn late.
bool confusionEnds(int32_t countAfterDecrement) {
    return countAfterDecrement < 1;
}

bool vaccineProtects(int32_t vaccine) {
    return vaccine >= 1;
}

// Gives a whole number from 0 to 100 for a draw from 0 to 1.
int32_t dropRollWithDraw(float u) {
    return R(100.0f * u);
}

bool dropHappens(int32_t roll, int32_t supplyRate) {
    // A roll of 0 never drops, so a rate of 0 yields nothing at all. With a rate of 30, rolls 1 to
    // 30 drop.
    return roll != 0 && roll <= supplyRate;
}

bool designatesEntry(int32_t position, int32_t bagCount) {
    return position >= 0 && position < bagCount;
}

// Folds every negative position into the single value kNothingEquipped.
int32_t storedPosition(int32_t position) {
    return position >= 0 ? position : kNothingEquipped;
}

bool showsNearBreak(int32_t durable) {
    return durable <= 2;
}

bool breaksAt(int32_t durableAfterWear) {
    return durableAfterWear <= 0;
}

std::string durabilityText(int32_t durable) {
    return "：" + std::to_string(durable);
}

std::string infiniteDurabilityText() {
    return "：∞";
}

bool isHPLow(int32_t current, int32_t maximum) {
    // Without a valid maximum the ratio has no meaning, and the hero counts as low.
    if (maximum <= 0) {
        return true;
    }
    return static_cast<float>(current) / static_cast<float>(maximum) <= 0.3f;
}

float monsterBarScale(int32_t hp, int32_t maxHp) {
    if (maxHp <= 0) {
        return 0.0f;
    }
    const float ratio = static_cast<float>(hp) / static_cast<float>(maxHp);
    // Hit points below zero or above the maximum still give a bar between empty and full.
    return std::clamp(ratio, 0.0f, 1.0f);
}

std::vector<IconPlace> conditionLayout(bool poison, bool paralyzed, bool confused) {
    // Filled in a fixed order, which decides the places from left to right. Poison with confusion
    // puts poison left and confusion right; one condition alone sits in the middle, and none gives
    // an empty list.
    std::vector<ConditionIcon> on;
    if (poison) {
        on.push_back(ConditionIcon::Poison);
    }
    if (paralyzed) {
        on.push_back(ConditionIcon::Paralyze);
    }
    if (confused) {
        on.push_back(ConditionIcon::Confuse);
    }
    std::vector<IconPlace> out;
    switch (on.size()) {
        case 1:
            out = {{on[0], ConditionSlot::Middle}};
            break;
        case 2:
            out = {{on[0], ConditionSlot::Left}, {on[1], ConditionSlot::Right}};
            break;
        case 3:
            out = {{on[0], ConditionSlot::Left},
                   {on[1], ConditionSlot::Middle},
                   {on[2], ConditionSlot::Right}};
            break;
        default:
            break;
    }
    return out;
}

std::string dungeonKey(char digit, std::string_view suffix) {
    std::string key = "Dungeon";
    key += digit;
    key += suffix;
    return key;
}

std::string dungeonGoalKey(char digit) {
    return dungeonKey(digit, "ReachedGoal");
}

std::string dungeonGateKey(char digit, int gate) {
    return dungeonKey(digit, "_" + std::to_string(gate));
}

// Builds on the gate key, so digit '3' and gate 2 give "Dungeon3_2_Clear".
std::string dungeonGateClearKey(char digit, int gate) {
    return dungeonGateKey(digit, gate) + "_Clear";
}

// The bare name is the key here; the drop and book keys add a suffix to stay apart from it.
std::string monsterMetKey(std::string_view monsterName) {
    return std::string(monsterName);
}

std::string monsterDropKey(std::string_view monsterName, int dropIndex) {
    return std::string(monsterName) + "_Drop" + std::to_string(dropIndex);
}

std::string monsterBookOpenKey(std::string_view monsterName) {
    return std::string(monsterName) + "_BookOpen";
}

const std::string& enemyCountKey() {
    return DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM;
}

// Replaces {0}, {1} and so on with the arguments: "{1} hits {0}" with "A", "B" gives "B hits A".
// Inserted text is not scanned again, so braces inside an argument stay as they are.
std::string formatPlaces(std::string_view pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i + 1);
            // Empty braces fail this test and are copied as plain text.
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                // At most two digits are accepted, so stoul below can neither fail nor overflow.
                if (std::all_of(digits.begin(), digits.end(),
                                [](char c) { return c >= '0' && c <= '9'; }) &&
                    digits.size() <= 2) {
                    const size_t n = std::stoul(std::string(digits));
                    // A place without an argument is left in the output as written.
                    if (n < values.size()) {
                        out += values[n];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Copies one byte at a time, which keeps multi-byte characters whole because the bytes of
        // UTF-8 sequences never equal a brace.
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace battle_rules

#pragma once
// The battle's arithmetic and odds, free of any scene: damage, element rates, poison, the
// weighted choice of an attack or a drop, the status chances, the confusion counters, the
// vaccines, drops, equipment wear and the preference keys a battle writes. Every function that
// draws has a twin taking the draw `u` (uniform in [0, 1]) so that tests can pick it.
//
// Rounding is half to even on single-precision floats, as the game has always done it: 2.5
// gives 2, 3.5 gives 4.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/element_type.h"

namespace battle_rules {

// The element shared by weapons, armour, the hero, monsters and their attacks.
using ::ElementType;

// An element given by its number (or as the enumeration itself).
template <class E>
constexpr ElementType elementOf(E e) {
    return static_cast<ElementType>(static_cast<int>(e));
}

// Half to even, clamped into the int32 range first (a float beyond it has no int value).
int32_t R(float x);

// The element rate of an attack: 2 when the attack's element beats the defence's (Fire beats
// Wood, Wood beats Water, Water beats Fire), 0.5 the other way round, else 1 (Normal on either
// side, equal elements, or a number outside 0..3).
float CalElementRate(ElementType attack, ElementType defence);

// How a blow meets the defence: a magic blow weighs the defence half as much.
enum class DamageKind { Physical, Magic };

// Damage in single precision: b = R(attack - defence x k) with k 0.25 for magic, else 0.5;
// v = R(b + u) with u from -b/10 - 1 to b/10 + 1 (u = low end + span x draw); then
// R(v x rate), at least 1.
int32_t damageWithDraw(int32_t attack, int32_t defence, DamageKind kind, float elementRate,
                       float draw);
// The same with the game's random source.
int32_t CalDamage(int32_t attack, int32_t defence, DamageKind kind, float elementRate);

// Which text follows a hit: rate >= 2 "very effective", rate >= 1 plain, else "not very".
enum class HitText { Effective, Plain, Weak };
HitText hitTextFor(float elementRate);

// Poison takes a tenth of the hero's maximum, rounded up, at least 1, from the hero and from a
// poisoned monster alike (30 takes 3, 35 takes 4).
int32_t CalPoisonDamage(int32_t playerMaxHp);

// A confused monster's blow against itself: a sixteenth of its maximum (integer), at least 1.
int32_t monsterSelfStrikeDamage(int32_t monsterMaxHp);

// Weighted choice: r = sum x u; the first i with r < weight i, subtracting each weight in turn;
// else the last index. All weights 0 give the last index; an empty list gives 0 (callers skip
// empty lists). The result is a whole number as a float; callers convert it with chosenIndex.
float chooseWithDraw(std::span<const float> weights, float u);
float Choose(std::span<const float> weights);
// R of a chosen value, kept within [0, size - 1] (0 for an empty list).
int chosenIndex(float chosen, size_t size);

// A percent chance: succeeds when 100 x u <= percent (so 0 % still succeeds at u = 0).
bool chanceWithDraw(float percent, float u);
bool chanceSucceeds(float percent);

// A paralysed hero loses a weapon action when 100 x u <= 50 / n, n the paralysis divisor
// (1 after any action, +1 after each lost one: 50 %, 25 %, 16.7 % ...).
bool heroLosesActionToParalysis(int32_t lastParalyzedNum, float u);
// A confused hero strikes himself when 100 x u <= 50.
bool heroStrikesHimself(float u);
// A paralysed monster loses its attack when 100 x u <= 35.
bool monsterLosesAttackToParalysis(float u);
// A confused monster strikes itself when 100 x u <= 50.
bool monsterStrikesItself(float u);

// A confusion lasts while its counter, lowered before the test, is 1 or more. Both counters
// start at 4, so confusion holds through three actions and ends at the fourth.
inline constexpr int32_t kConfusionTurns = 4;
bool confusionEnds(int32_t countAfterDecrement);

// A vaccine of 1 or more keeps the matching status off the hero; it drops by one at the end of
// every monster phase, without a lower bound.
bool vaccineProtects(int32_t vaccine);

// The drop roll R(100 x u), 0 to 100; a drop happens when the roll is not 0 and at most the
// monster's supply rate (0 never drops; 100 drops unless the roll rounds to 0).
int32_t dropRollWithDraw(float u);
bool dropHappens(int32_t roll, int32_t supplyRate);

// Equipment wear. An equipped position designates a bag entry only from 0 up to the bag's
// count; anything else (999, past the end, negative) is "nothing equipped".
inline constexpr int32_t kNothingEquipped = 999;
bool designatesEntry(int32_t position, int32_t bagCount);
// The position that equipping `position` stores: the position itself, also past the bag's end
// (the piece the bag gains there next is worn); a negative one, which names no piece the bag
// can ever gain, stores 999.
int32_t storedPosition(int32_t position);
// The warning beside a piece's durability: shown at 2 or less.
bool showsNearBreak(int32_t durable);
// A piece at 0 or less after its wear breaks.
bool breaksAt(int32_t durableAfterWear);
// The window's durability text: "：" (full-width colon) and the value, or "：∞" for the
// default items.
std::string durabilityText(int32_t durable);
std::string infiniteDurabilityText();

// The hit-point frame turns red at 30 % of the maximum or less (0.3 itself is red). A maximum
// of 0 or less counts as low.
bool isHPLow(int32_t current, int32_t maximum);
// The monster bar's x scale: clamp01(hp / max), 0 for a maximum of 0 or less.
float monsterBarScale(int32_t hp, int32_t maxHp);

// The status icons, in their fixed order poison, paralysis, confusion, on the slots: one on the
// middle, two on the left and right, three on left, middle, right.
enum class ConditionIcon { Poison, Paralyze, Confuse };
enum class ConditionSlot { Left, Middle, Right };
struct IconPlace {
    ConditionIcon icon;
    ConditionSlot slot;
    friend bool operator==(IconPlace, IconPlace) = default;
};
// Where each shown icon goes, by the rule above; empty with no status.
std::vector<IconPlace> conditionLayout(bool poison, bool paralyzed, bool confused);

// Preference keys, always built as std::string (a digit char added to a literal would be
// pointer arithmetic).
// "Dungeon" + digit + suffix: "Dungeon1ReachedGoal", "Dungeon1_1", "Dungeon1_1_Clear".
std::string dungeonKey(char digit, std::string_view suffix);
std::string dungeonGoalKey(char digit);
std::string dungeonGateKey(char digit, int gate);
std::string dungeonGateClearKey(char digit, int gate);
// The monster book's keys, from the monster template's exact name: met (the name itself),
// drop i seen (name + "_Drop" + i), info opened (name + "_BookOpen").
std::string monsterMetKey(std::string_view monsterName);
std::string monsterDropKey(std::string_view monsterName, int dropIndex);
std::string monsterBookOpenKey(std::string_view monsterName);
// The defeated-monster counter of the achievements.
const std::string& enemyCountKey();

// Fills the places {0}, {1}, ... of a text; a place without an argument stays as written.
std::string formatPlaces(std::string_view pattern, std::initializer_list<std::string> args);

}  // namespace battle_rules

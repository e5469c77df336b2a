#pragma once
// The battle, a part of the run controller that owns the battle's counters and vaccines. Its turn
// is three routines: the hero's action, the monster phase that follows it, and the monster's
// attack; they run as routines of the host's component (BattleHost::battleOwner), so they keep
// its timing and stop with it. The run controller holds one, answers the BattleHost questions,
// and calls:
//
//   SetMonsterHPBar()          when it meets a monster and shows the battle buttons
//   Attack_Hero()              from "Button_Attack"
//   AttackHeroToMonster(AttackSource::Tool, &toolStats, DamageKind::Magic)
//                              from an attack tool (started, not awaited)
//   AfterHeroAction()          awaited after a heal or repair tool in battle
//   CheckFrameColorWithHP()    when it first runs and after the priest's heal
//   showHeroHP()               after any other change of the hero's hit points
//
// A turn ends in one of three ways: both stand (buttons back, input on), the monster falls
// (enterChoicePhase), or the hero falls (WithdrawDungeon, once). The counters and vaccines
// below live as long as the run controller that holds the battle, so they last the whole run.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/dungeon/battle/battle_host.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/foundation/status_attack.h"

class WeaponStats;
class HeroBattleStats;
class MonsterStats;

// One battle's turns, run for a host.
class BattleTurn {
  public:
    // The battle of `host`; its routines run as routines of host.battleOwner().
    explicit BattleTurn(BattleHost& host) : host_(&host) {}
    // A copy keeps its host until re-pointed: a cloned host calls this from remapRefs.
    void rebind(BattleHost& host) { host_ = &host; }

    // The elements the damage rules take.
    using ElementType = battle_rules::ElementType;

    // Who acts in the hero's action: a weapon's blow may be lost to paralysis or to a confused
    // blow on himself, and wears the weapon; a tool's never is and never does.
    enum class AttackSource { Weapon, Tool };
    // How the blow meets the defence (battle_rules::CalDamage's).
    using DamageKind = battle_rules::DamageKind;
    // The statuses an attack may bring, in the order it brings and the turn announces them.
    enum class Status { Poison, Paralysis, Confusion };
    static constexpr size_t kStatusCount = 3;
    // One flag per Status: which statuses newly took hold.
    using StatusSet = std::array<bool, kStatusCount>;
    // The vaccine counters per Status (see PoisonVaccine ...).
    using VaccineCounts = std::array<int32_t, kStatusCount>;
    // Who an attack's statuses fall on.
    enum class Victim { Monster, Hero };

    // What an attack hits with, copied when the action starts: a tool's temporary copy is gone
    // before the action ends.
    struct AttackValues {
        int32_t power = 0;
        ElementType element = ElementType::Normal;
        StatusAttack statuses;
        bk::AudioClipPtr sound;
        bk::Ref<bk::GameObject> effect;
    };

    // Elements of the damage being worked out (set before each CalDamage).
    ElementType _defenceElement = ElementType::Normal;
    ElementType _attackElement = ElementType::Normal;
    // The hero's paralysis divisor: 1 after every action, +1 after each action lost to it.
    int32_t _heroLastParalyzedNum = 1;
    // Lowered at the start of every attack action (weapon or attack tool) / every monster
    // phase that finds the monster alive; 4 when the confusion begins.
    int32_t _heroConfusionCount = 0;
    int32_t _monsterConfusionCount = 0;
    // Set to 1 by a vaccine tool; lowered at the end of every monster phase, without a floor.
    int32_t PoisonVaccine = 0;
    int32_t ParalyzeVaccine = 0;
    int32_t ConfusionVaccine = 0;

    // "Button_Attack": the hero attacks with the equipped weapon (the default when none).
    void Attack_Hero();
    // The hero's action. `AttackStats` is read when the routine starts (a tool's temporary copy
    // may go away meanwhile); null does nothing.
    bk::Routine AttackHeroToMonster(AttackSource source, const WeaponStats* AttackStats,
                                    DamageKind kind);
    // The monster phase: the monster's statuses, its defeat or its attack, the hero's poison,
    // the defeat check, the vaccines.
    bk::Routine AfterHeroAction();
    // The monster's attack on the hero.
    bk::Routine AttackMonsterToHero();

    // Damage with the elements set in _attackElement and _defenceElement.
    int32_t CalDamage(int32_t Attack, int32_t Defense, DamageKind kind) const;

    // Places the monster's bar at its bar anchor and sizes it to the monster's hit points.
    void SetMonsterHPBar();
    // Red at 30 % or less of the maximum, green (gauge) and white (texts, frames) above.
    void CheckFrameColorWithHP();
    // Writes the hero's hit points to the status keeper and shows them (gauge, "hp / max"),
    // then the frame colour.
    void showHeroHP();
    // Enables or disables the images of "Button_Tool", "Button_Attack" and "Button_Equip".
    void BattleUIActivate(bool isActive);

  private:
    BattleHost* host_;
    // A victory's writes: the enemy count, and with a drop the book's flag and the item in its
    // bag. True when the bag refused the item.
    bool recordVictory(const std::string& monsterName, bk::GameObject* item, int dropIndex);
    void setMessage(const std::string& text);
    void appendMessage(const std::string& text);
    void showBattleButtons(bool on);
    void updateMonsterBar(const MonsterStats& monster);
    void hideMonsterBar();
    // Places the effect and appends the line of each status in `taken` on the victim (`name`
    // is the monster's), and starts the victim's confusion counter when confusion took hold.
    void announceStatuses(const StatusSet& taken, Victim victim, bk::Vec3 at,
                          const std::string& name);
    // Counts down the hero's confusion at an action; true (with its line) when it ends now.
    bool heroConfusionWearsOff(HeroBattleStats& hero);
    // The action lost to paralysis: animation, line, effect, and the divisor raised.
    void heroFrozen(HeroBattleStats& hero);
    // A copy of `effect` at the hero's hand (his position without one), carried by him.
    void placeInHand(HeroBattleStats& hero, const bk::GameObject* effect);
    // The confused hero's blow on himself: damage with his defence, line, effects, hit points.
    void heroHitsHimself(HeroBattleStats& hero, const AttackValues& atk);
    // The hero's blow on the monster: damage, line, sound, hit points, bar and the statuses it
    // brings. Returns the hit effect's copy (null without one).
    bk::GameObject* heroHitsMonster(MonsterStats& monster, const AttackValues& atk,
                                    DamageKind kind);
    void takeSpoils(const bk::Ref<MonsterStats>& monster);
    void closeVictory(const bk::Ref<MonsterStats>& monster, const bk::Ref<HeroBattleStats>& hero);
    void poisonBitesHero(HeroBattleStats& hero);
    void hurtMonsterByStatus(MonsterStats& monster, int32_t damage, const std::string& line,
                             const char* effect);
};

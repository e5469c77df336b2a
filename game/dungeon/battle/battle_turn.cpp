/*
 * Runs one battle turn as a chain of coroutines: the hero's action, then the monster phase, then,
 * if the monster can still act, its attack. Odds and damage come from battle_rules, while the host
 * supplies the fighters, the screen, the effects and the sounds. The chain shares the two element
 * members that CalDamage reads, the confusion counters, the paralysis divisor and the vaccines.
 * Fighters are held as bk::Ref and tested again after waits, because one may have gone in the
 * meantime. Input is locked before the hero's first step and released only when the whole chain
 * has ended or he has knocked himself out.
 */
#include "game/dungeon/battle/battle_turn.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "game/dungeon/battle/hero_battle_stats.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/item_stats.h"
#include "game/text/loc_data.h"

namespace {

using Keys = LocData::DungeonCtrl;
using battle_rules::formatPlaces;
using dungeon_texts::tr;

constexpr bk::Color kGaugeGreen = {0.0f, 1.0f, 0.0f, 1.0f};

// Copies what a blow needs out of the weapon. AttackHeroToMonster calls this before its first wait
// and never reads the WeaponStats pointer again, so the blow does not depend on the piece staying
// alive through the animations.
BattleTurn::AttackValues valuesOf(const WeaponStats& s) {
    BattleTurn::AttackValues v;
    v.power = s._power;
    v.element = s._elementType;
    v.statuses = s;
    v.sound = s._weaponSE;
    v.effect = s._weaponEffect;
    return v;
}

// One status an attack may bring: whether the attack carries it, its draw, the effect and the
// line that announce it on a monster (after the monster's name) or on the hero.
struct StatusRow {
    // Both members are pointers to members of StatusAttack, so one loop can serve all three
    // statuses: the flag says whether the attack carries the status, the function makes the draw.
    bool StatusAttack::*carried;
    bool (StatusAttack::*succeeds)() const;
    const char* effect;
    std::string_view monsterKey;
    std::string_view monsterLine;
    std::string_view heroKey;
    std::string_view heroLine;
};

// The statuses in the order an attack brings and the turn announces them (BattleTurn::Status).
constexpr std::array<StatusRow, BattleTurn::kStatusCount> kStatusRows = {{
    {&StatusAttack::_isPoisonAttack, &StatusAttack::IsPoisonAttackSuccess, "PoisonEffect",
     Keys::ATTACK_TEXT_5, " は毒に おかされた！", Keys::ATTACK_TEXT_31, "勇者は毒に おかされた！"},
    {&StatusAttack::_isParalyzeAttack, &StatusAttack::IsParalyzeAttackSuccess, "ParalyzeEffect",
     Keys::ATTACK_TEXT_6, " は まひ した！", Keys::ATTACK_TEXT_32, "勇者は まひ した！"},
    {&StatusAttack::_isConfusionAttack, &StatusAttack::IsConfusionAttackSuccess, "ConfusionEffect",
     Keys::ATTACK_TEXT_7, " は こんらん した！", Keys::ATTACK_TEXT_33, "勇者は こんらん した！"},
}};

// A monster has no vaccines.
constexpr BattleTurn::VaccineCounts kNoVaccines = {0, 0, 0};

// The victim's status flags, in the table's order.
template <class Combatant>
std::array<bool*, BattleTurn::kStatusCount> statusFlags(Combatant& c) {
    // The order must match kStatusRows, the VaccineCounts and BattleTurn::Status, because all of
    // them are indexed by the same number. Swapping two entries here would announce one status and
    // set another.
    return {&c._isPoison, &c._isParalyzed, &c._isConfusion};
}

// Rolls every status the attack carries on the victim, in the table's order (one draw each,
// none for a status its vaccine keeps off), and returns those that newly took hold.
template <class Combatant>
BattleTurn::StatusSet inflictStatuses(const StatusAttack& attack, Combatant& victim,
                                      const BattleTurn::VaccineCounts& vaccines) {
    BattleTurn::StatusSet taken{};
    const auto flags = statusFlags(victim);
    for (size_t i = 0; i < kStatusRows.size(); ++i) {
        const StatusRow& row = kStatusRows[i];
        const bool had = *flags[i];
        // The tests short-circuit from left to right, so the draw comes last and is made only for
        // a carried status that no vaccine blocks. A victim who already has the status is still
        // rolled.
        if (!battle_rules::vaccineProtects(vaccines[i]) && attack.*row.carried &&
            (attack.*row.succeeds)()) {
            *flags[i] = true;
        }
        // Only a change from off to on counts. A confused victim confused again gives false here,
        // so no line is shown and announceStatuses does not set the running counter back to 4.
        taken[i] = !had && *flags[i];
    }
    return taken;
}

bk::Animator* animatorOf(bk::GameObject* g) {
    return g != nullptr ? g->getComponentInChildren<bk::Animator>() : nullptr;
}

bk::Animator* heroAnimator(const bk::Ref<HeroBattleStats>& hero) {
    return hero ? animatorOf(&hero->gameObject()) : nullptr;
}

void playHero(const bk::Ref<HeroBattleStats>& hero, const std::string& state) {
    if (bk::Animator* a = heroAnimator(hero)) {
        a->play(state);
    }
}

// A null component gives the zero vector, so callers can place an effect without testing first.
bk::Vec3 positionOf(const bk::Component* c) {
    return c != nullptr ? c->transform().position() : bk::Vec3{};
}

// A copy of an effect template at a point, no rotation; null without a template.
bk::GameObject* placeEffect(const bk::GameObject* effect, bk::Vec3 at,
                            bk::Transform* parent = nullptr) {
    if (effect == nullptr) {
        return nullptr;
    }
    bk::GameObject* copy = bk::GameObject::instantiate(*effect, parent);
    copy->transform().setPosition(at);
    copy->transform().localRotation = 0.0f;
    return copy;
}

void colour(const bk::Ref<bk::GameObject>& g, bk::Color c) {
    if (g) {
        if (auto* graphic = g->getComponent<bk::Graphic>()) {
            graphic->color = c;
        }
    }
}

// Looks up the three parts by child name; a window without one of them is coloured as far as it
// goes.
void colourChildren(const bk::Ref<bk::GameObject>& window, bk::Color c) {
    if (!window) {
        return;
    }
    for (const char* child : {"Frame", "Text", "Num"}) {
        if (bk::Transform* t = window->transform().find(child)) {
            colour(&t->gameObject(), c);
        }
    }
}

}  // namespace

// ---- displays ----

void BattleTurn::setMessage(const std::string& text) {
    if (bk::Text* t = host_->battleScreen().messageText.get()) {
        t->setText(text);
    }
}

// Adds to whatever text is showing, so the turn's main line must be set with setMessage first. The
// status lines and the spoils lines rely on that order.
void BattleTurn::appendMessage(const std::string& text) {
    if (bk::Text* t = host_->battleScreen().messageText.get()) {
        t->setText(t->text() + text);
    }
}

void BattleTurn::showBattleButtons(bool on) {
    if (bk::GameObject* ui = host_->battleScreen().battleUI.get()) {
        ui->setActive(on);
    }
}

// Only the pivot's x scale changes. The monster's hit points are not clamped when it is hurt, but
// the scale is: 10 points less a blow of 14 leaves -4, and the bar shows 0.
void BattleTurn::updateMonsterBar(const MonsterStats& monster) {
    bk::GameObject* bar = host_->battleScreen().monsterHPBar.get();
    if (bar == nullptr) {
        return;
    }
    if (bk::Transform* pivot = bar->transform().find("HPBarPivot")) {
        pivot->localScale = {battle_rules::monsterBarScale(monster._HP, monster._MaxHP), 1.0f,
                             1.0f};
    }
}

void BattleTurn::hideMonsterBar() {
    if (bk::GameObject* bar = host_->battleScreen().monsterHPBar.get()) {
        bar->setActive(false);
    }
}

void BattleTurn::SetMonsterHPBar() {
    bk::Log::info("HPバー配置開始");
    MonsterStats* monster = host_->battleMonster();
    bk::GameObject* bar = host_->battleScreen().monsterHPBar.get();
    if (monster != nullptr && bar != nullptr) {
        // Without a bar anchor of its own, the monster's position serves.
        const bk::GameObject* anchor = monster->_barPosition.get();
        bar->transform().setPosition(anchor != nullptr ? anchor->transform().position()
                                                       : positionOf(monster));
        updateMonsterBar(*monster);
        bk::Log::info(std::to_string(battle_rules::monsterBarScale(monster->_HP, monster->_MaxHP)));
    }
    bk::Log::info("HPバー配置終了");
}

// Judges by the static PlayerStats values, not by the hero in battle, so those must be up to date
// first; showHeroHP copies the hit points over before it calls this. With 30 of 100 left
// everything turns red, with 31 the gauge is green and the rest white.
void BattleTurn::CheckFrameColorWithHP() {
    const bool low =
        battle_rules::isHPLow(PlayerStats::PLAYER_CURRENT_HP, PlayerStats::PLAYER_MAX_HP);
    const bk::Color text = low ? bk::Color::red() : bk::Color::white();
    // This is a local copy of the screen's references, so the gauge filled in from PlayerStats
    // below serves this call only.
    BattleScreen screen = host_->battleScreen();
    if (!screen.playerHPGauge) {
        if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            screen.playerHPGauge = keeper->_playerHPGauge;
        }
    }
    if (bk::Image* gauge = screen.playerHPGauge.get()) {
        gauge->color = low ? bk::Color::red() : kGaugeGreen;
    }
    colour(screen.messageFrame, text);
    if (bk::Text* t = screen.messageText.get()) {
        t->color = text;
    }
    colourChildren(screen.weaponWindow, text);
    colourChildren(screen.armorWindow, text);
}

// Called after each change of the hero's hit points in this turn. It carries the new value into
// PlayerStats, then redraws gauge and number, and colours the frames last because that step reads
// the value just stored.
void BattleTurn::showHeroHP() {
    HeroBattleStats* hero = host_->battleHero();
    if (hero == nullptr) {
        return;
    }
    PlayerStats::PLAYER_CURRENT_HP = hero->_HP;
    BattleScreen screen = host_->battleScreen();
    if (!screen.playerHPGauge || !screen.playerHPNum) {
        if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            screen.playerHPGauge = keeper->_playerHPGauge;
            screen.playerHPNum = keeper->_playerHPNum;
        }
    }
    if (bk::Image* gauge = screen.playerHPGauge.get()) {
        // The monster bar's scale fits the hero's gauge too: it stays within 0 and 1, and a
        // maximum of 0 gives an empty gauge instead of a division by zero.
        gauge->fillAmount = battle_rules::monsterBarScale(hero->_HP, hero->_MaxHP);
    }
    if (bk::Text* num = screen.playerHPNum.get()) {
        num->setText(std::to_string(hero->_HP) + " / " + std::to_string(hero->_MaxHP));
    }
    CheckFrameColorWithHP();
}

// Switches only the images of the three buttons and leaves the objects active, whereas
// showBattleButtons switches the whole battle UI object.
void BattleTurn::BattleUIActivate(bool isActive) {
    bk::GameObject* ui = host_->battleScreen().battleUI.get();
    if (ui == nullptr) {
        return;
    }
    for (const char* button : {"Button_Tool", "Button_Attack", "Button_Equip"}) {
        if (bk::Transform* t = ui->transform().find(button)) {
            if (auto* image = t->gameObject().getComponent<bk::Image>()) {
                image->setEnabled(isActive);
            }
        }
    }
}

// The elements are not parameters: each caller sets _attackElement and _defenceElement just
// before, or the rate of an earlier blow would apply. Example: attack 20, defence 10, physical,
// rate 2 gives b = R(20 - 5) = 15, a spread of -2.5 to 2.5, v from 12 to 18 and so 24 to 36
// damage.
int32_t BattleTurn::CalDamage(int32_t Attack, int32_t Defense, DamageKind kind) const {
    return battle_rules::CalDamage(Attack, Defense, kind,
                                   battle_rules::CalElementRate(_attackElement, _defenceElement));
}

void BattleTurn::announceStatuses(const StatusSet& taken, Victim victim, bk::Vec3 at,
                                  const std::string& name) {
    for (size_t i = 0; i < kStatusRows.size(); ++i) {
        if (!taken[i]) {
            continue;
        }
        const StatusRow& row = kStatusRows[i];
        placeEffect(host_->battleEffect(row.effect), at);
        appendMessage("\n" + (victim == Victim::Monster ? name + tr(row.monsterKey, row.monsterLine)
                                                        : tr(row.heroKey, row.heroLine)));
    }
    // The counter starts afresh only when confusion newly takes hold. A monster confused by the
    // hero's blow has it lowered in the same turn's monster phase, so it reads 3, 2 and 1 in three
    // phases, and the fourth brings 0 and the cure.
    if (taken[static_cast<size_t>(Status::Confusion)]) {
        (victim == Victim::Monster ? _monsterConfusionCount : _heroConfusionCount) =
            battle_rules::kConfusionTurns;
    }
}

// ---- the hero's action ----

void BattleTurn::Attack_Hero() {
    HeroBattleStats* hero = host_->battleHero();
    if (hero == nullptr) {
        return;
    }
    // The routine runs on the host's owner object. A null weaponStats() ends it at once, before
    // input is locked or any counter moves.
    host_->battleOwner().startRoutine(
        AttackHeroToMonster(AttackSource::Weapon, hero->weaponStats(), DamageKind::Physical));
}

// The hero's own weapon strikes him with its power and element against his defence, always as a
// physical blow. The weapon's statuses are not rolled on him. The caller tests afterwards whether
// he is still standing.
void BattleTurn::heroHitsHimself(HeroBattleStats& hero, const AttackValues& atk) {
    playHero(&hero, "Confuse");
    _attackElement = atk.element;
    _defenceElement = battle_rules::elementOf(hero._elementType_Defence);
    const int32_t d = CalDamage(atk.power, hero._defence, DamageKind::Physical);
    setMessage(formatPlaces(
        tr(Keys::ATTACK_TEXT_1, "勇者は こんらんして自分をこうげきした！\n{0} のダメージ"),
        {std::to_string(d)}));
    placeEffect(host_->battleEffect("ConfusionEffect"), positionOf(&hero));
    host_->playBattleSound(atk.sound);
    placeEffect(atk.effect.get(), positionOf(&hero));
    // std::clamp needs its lower bound not to exceed the upper one, which the inner max ensures
    // even for a negative maximum.
    hero._HP = std::clamp(hero._HP - d, 0, std::max(0, hero._MaxHP));
    showHeroHP();
}

// Settles the whole blow without waiting: damage, text, hit points, bar and statuses. It returns
// the placed effect, null when the weapon has none, so that the coroutine can wait for its
// animation.
bk::GameObject* BattleTurn::heroHitsMonster(MonsterStats& monster, const AttackValues& atk,
                                            DamageKind kind) {
    _attackElement = atk.element;
    _defenceElement = battle_rules::elementOf(monster._elementType_Defence);
    // The rate is needed here only to choose the text; CalDamage works it out again from the same
    // two elements.
    const float rate = battle_rules::CalElementRate(_attackElement, _defenceElement);
    const int32_t d = CalDamage(atk.power, monster._defence, kind);
    const std::string name = monster.Name();
    const std::string amount = std::to_string(d);
    std::string message = formatPlaces(tr(Keys::ATTACK_TEXT_1_B, "{0} に"), {name});
    switch (battle_rules::hitTextFor(rate)) {
        case battle_rules::HitText::Effective:
            message += formatPlaces(tr(Keys::ATTACK_TEXT_2, "こうかてきめん！ \n{0} のダメージ"),
                                    {amount});
            break;
        case battle_rules::HitText::Plain:
            message += "\n" + formatPlaces(tr(Keys::ATTACK_TEXT_3, "{0} のダメージ"), {amount});
            break;
        case battle_rules::HitText::Weak:
            message +=
                formatPlaces(tr(Keys::ATTACK_TEXT_4, "きめはイマイチ \n{0} のダメージ"), {amount});
            break;
    }
    // Replaces the old text, and must come before announceStatuses, which appends its lines below
    // the damage.
    setMessage(message);
    host_->playBattleSound(atk.sound);
    // May fall below 0. AfterHeroAction treats anything under 1 as beaten, so no clamp is needed.
    monster._HP -= d;
    bk::GameObject* hitEffect = placeEffect(atk.effect.get(), positionOf(&monster));
    updateMonsterBar(monster);
    const StatusSet taken = inflictStatuses(atk.statuses, monster, kNoVaccines);
    announceStatuses(taken, Victim::Monster, positionOf(&monster), name);
    return hitEffect;
}

bool BattleTurn::heroConfusionWearsOff(HeroBattleStats& hero) {
    // Lowered at every hero action, item use included, and also while he is not confused, so it
    // may run below 0. That does no harm, since a new confusion sets it to 4. The flag test keeps
    // the cure line from showing for a hero who was never confused.
    --_heroConfusionCount;
    if (!battle_rules::confusionEnds(_heroConfusionCount) || !hero._isConfusion) {
        return false;
    }
    hero._isConfusion = false;
    setMessage(tr(Keys::ATTACK_TEXT_0, "勇者の こんらんがとけた！"));
    hero.CheckCondition();
    return true;
}

void BattleTurn::heroFrozen(HeroBattleStats& hero) {
    playHero(&hero, "Paralyze");
    setMessage(tr(Keys::ATTACK_TEXT_0_B, "勇者は マヒしてうごけない！"));
    // Raises the divisor and so lowers the chance of losing the next action too: from 50 % at 1 to
    // 25 % at 2. AttackHeroToMonster sets it back to 1 once an action goes through.
    ++_heroLastParalyzedNum;
    placeEffect(host_->battleEffect("ParalyzeEffect"), positionOf(&hero));
}

void BattleTurn::placeInHand(HeroBattleStats& hero, const bk::GameObject* effect) {
    bk::Transform* hand = hero.transform().find("HandPosition");
    // The effect becomes a child of the hero and is placed at his hand, or at his own position
    // when he has no "HandPosition".
    placeEffect(effect, hand != nullptr ? hand->position() : positionOf(&hero), &hero.transform());
}

// Plays the hero's action and then the monster phase. Paralysis, the self-blow and wear concern
// only the Weapon source; any other source goes through even when the hero is paralysed or
// confused. A lost action still leads to the monster phase, except when the hero has knocked
// himself out.
bk::Routine BattleTurn::AttackHeroToMonster(AttackSource source, const WeaponStats* AttackStats,
                                            DamageKind kind) {
    if (AttackStats == nullptr) {
        co_return;
    }
    const AttackValues atk = valuesOf(*AttackStats);
    bk::Ref<HeroBattleStats> hero(host_->battleHero());
    if (!hero) {
        co_return;
    }
    const bool byWeapon = source == AttackSource::Weapon;

    // Comes after the early exits, which would otherwise leave input locked. Every way out from
    // here on has to enable it again.
    bk::EventSystem::setInputEnabled(false);
    showBattleButtons(false);
    // Done before the confusion test below, so a hero cured in this action can no longer strike
    // himself in it.
    if (heroConfusionWearsOff(*hero)) {
        co_await bk::seconds(0.7f);
    }

    // Lost to paralysis or to his own confused blow: no hit, no wear.
    bool actionGone = false;
    // The draw is an argument of the last operand, so a random number is used up only when a
    // paralysed hero acts with his weapon.
    if (byWeapon && hero && hero->_isParalyzed &&
        battle_rules::heroLosesActionToParalysis(_heroLastParalyzedNum, bk::Random::value())) {
        heroFrozen(*hero);
        bk::StatePlayedOnce wait(heroAnimator(hero), 0);
        co_await bk::wait(wait);
        actionGone = true;
    }
    // Reached only if paralysis did not take the action. A hero with both statuses and a divisor
    // of 1 gets his blow through in about 0.5 x 0.5 = 25 % of tries.
    if (!actionGone && byWeapon && hero && hero->_isConfusion &&
        battle_rules::heroStrikesHimself(bk::Random::value())) {
        heroHitsHimself(*hero, atk);
        bk::StatePlayedOnce wait(heroAnimator(hero), 0);
        co_await bk::wait(wait);
        if (!hero || hero->_HP < 1) {
            // Knocked out by his own blow: the one defeat exit, and no monster phase.
            host_->WithdrawDungeon();
            bk::EventSystem::setInputEnabled(true);
            co_return;
        }
        actionGone = true;
    }

    if (!actionGone && hero) {
        // Only an action that goes through resets the divisor; freezing and the self-blow both
        // skip this.
        _heroLastParalyzedNum = 1;
        if (byWeapon) {
            playHero(hero, "Attack");
        } else {
            playHero(hero, "UseItem");
            co_await bk::nextFrame();
            if (hero) {
                placeInHand(*hero, host_->battleEffect("UseItem"));
            }
            co_await bk::nextFrame();
            // An item's gesture is played to its end before the monster is hit. A weapon's blow
            // lands while the attack animation runs, and that animation is waited for after the
            // hit.
            bk::StatePlayedOnce wait(heroAnimator(hero), 0);
            co_await bk::wait(wait);
        }

        bk::Ref<MonsterStats> monster(host_->battleMonster());
        if (monster) {
            // Kept as a Ref because the effect is looked up again after the flash and may have
            // ended by then.
            bk::Ref<bk::GameObject> hitEffect(heroHitsMonster(*monster, atk, kind));
            co_await monster->startRoutine("DamageFlash");
            co_await bk::nextFrame();
            bk::StatePlayedOnce effectWait(animatorOf(hitEffect.get()), 0);
            co_await bk::wait(effectWait);
            bk::StatePlayedOnce heroWait(heroAnimator(hero), 0);
            co_await bk::wait(heroWait);
        }

        // Only a weapon's own blow wears it.
        if (byWeapon && hero && hero->ConsumeWeapon()) {
            setMessage(tr(Keys::ATTACK_TEXT_8, "ぶきが こわれた！"));
            placeEffect(host_->battleEffect("WeaponBreakEffect"), positionOf(hero.get()));
            co_await bk::seconds(1.75f);
        }
    }

    // Awaited, so input stays locked through the monster phase, including a victory's jingle and
    // spoils.
    co_await host_->battleOwner().startRoutine(AfterHeroAction());
    bk::EventSystem::setInputEnabled(true);
}

// ---- the monster phase ----

// Everything a victory leaves on disk, in one place: the enemy count, the book's drop flag and
// the drop itself. The preferences are set first and the bag's save writes them together with
// the item (the preferences are flushed whenever a bag is saved); without a drop they reach the
// disk with the next save or at the exit.
bool BattleTurn::recordVictory(const std::string& monsterName, bk::GameObject* item,
                               int dropIndex) {
    // The enemy count, the drop's flag and the drop in the bag: one commit.
    SaveDeal deal("victory");
    const std::string& key = battle_rules::enemyCountKey();
    bk::Prefs::setInt(key, bk::Prefs::getInt(key, 0) + 1);
    if (item == nullptr) {
        return false;
    }
    bk::Prefs::setInt(battle_rules::monsterDropKey(monsterName, dropIndex), 1);
    // takeSpoils takes a true result to mean that the bag had no room. Without an item the
    // function returned false above.
    return host_->GetItem(item);
}

// The drop of a beaten monster, its record and its lines; the drop's chance is drawn here.
void BattleTurn::takeSpoils(const bk::Ref<MonsterStats>& monster) {
    // One draw is made whatever the monster's supply rate. A draw of 0.3 rolls 30 and drops at a
    // rate of 30 or more; a draw of 0.004 rolls R(0.4) = 0 and drops nothing even at 100.
    const int32_t roll = battle_rules::dropRollWithDraw(bk::Random::value());
    bk::GameObject* item = nullptr;
    int dropIndex = -1;
    if (monster && battle_rules::dropHappens(roll, monster->SupplyRate) &&
        !monster->_dropItem.empty()) {
        // With rates 70 and 30 and a draw of 0.8, r starts at 80, passes the first weight, falls
        // to 10 and picks index 1. The index is bounded by the item list, so a rate list of
        // another length cannot lead outside it.
        dropIndex = battle_rules::chosenIndex(battle_rules::Choose(monster->_dropRate),
                                              monster->_dropItem.size());
        // An entry may be empty; the victory is then counted like one without a drop.
        item = monster->_dropItem[static_cast<size_t>(dropIndex)].get();
    }
    const bool full =
        recordVictory(monster ? monster->gameObject().name() : std::string(), item, dropIndex);
    if (item == nullptr) {
        return;
    }
    const BaseItemStats* stats = item->getComponent<BaseItemStats>();
    appendMessage(formatPlaces(tr(Keys::ATTACK_TEXT_27, "勇者は『{0}』をみつけた！"),
                               {stats != nullptr ? stats->Name() : item->name()}));
    if (full) {
        appendMessage("\n" + tr(Keys::ATTACK_TEXT_28, "しかしもう持てない ") +
                      tr(Keys::ATTACK_TEXT_29, "このまますすむ？"));
    } else {
        appendMessage("\n" + tr(Keys::ATTACK_TEXT_29, "このまますすむ？"));
    }
}

// The victory's last steps: the monster goes, the choice phase comes, the hero's confusion
// ends, and the first victory shows its tutorial.
void BattleTurn::closeVictory(const bk::Ref<MonsterStats>& monster,
                              const bk::Ref<HeroBattleStats>& hero) {
    // The monster is destroyed only now because takeSpoils has just read its drop lists and its
    // name.
    if (monster) {
        bk::destroy(&monster->gameObject());
    }
    showBattleButtons(false);
    host_->enterChoicePhase();
    if (hero) {
        // Only confusion ends with the battle; the poison and paralysis flags stay as they are.
        hero->_isConfusion = false;
        hero->CheckCondition();
    }
    if (bk::Prefs::getInt("isFirstBattleFinish", 0) == 0) {
        // Set before the tutorial is looked for, so the first victory counts as shown even where
        // the canvas is absent.
        bk::Prefs::setInt("isFirstBattleFinish", 1);
        if (bk::GameObject* tutorial = bk::GameObject::find("Canvas_Tutorial")) {
            if (bk::Transform* t = tutorial->transform().find("Tutorial2")) {
                t->gameObject().setActive(true);
            }
        }
    }
}

// The poison's bite on the hero at the end of a monster phase the monster survived.
void BattleTurn::poisonBitesHero(HeroBattleStats& hero) {
    // Reckoned from the PlayerStats maximum, while the result is clamped to the hero's own _MaxHP.
    // The bite may take him to 0; AfterHeroAction tests that next.
    const int32_t d = battle_rules::CalPoisonDamage(PlayerStats::PLAYER_MAX_HP);
    hero._HP = std::clamp(hero._HP - d, 0, std::max(0, hero._MaxHP));
    showHeroHP();
    setMessage(
        formatPlaces(tr(Keys::ATTACK_TEXT_25, "勇者は 毒で {0} ダメージ！"), {std::to_string(d)}));
    placeEffect(host_->battleEffect("PoisonEffect"), positionOf(&hero));
    playHero(&hero, "Poison");
}

// A status damage on the monster (its confused self-blow, its poison): hit points, bar, line
// and effect.
void BattleTurn::hurtMonsterByStatus(MonsterStats& monster, int32_t damage, const std::string& line,
                                     const char* effect) {
    monster._HP -= damage;
    updateMonsterBar(monster);
    setMessage(line);
    placeEffect(host_->battleEffect(effect), positionOf(&monster));
}

// The monster's counterpart to the hero's action: its statuses first, then either the victory or
// the hero's poison and the monster's attack. A monster already beaten by the hero's blow skips
// its statuses and goes straight to the victory.
bk::Routine BattleTurn::AfterHeroAction() {
    bk::Ref<MonsterStats> monster(host_->battleMonster());
    bk::Ref<HeroBattleStats> hero(host_->battleHero());
    bool monsterActs = true;  // false once paralysis or its own confused blow took its attack

    if (monster && monster->_HP >= 1) {
        // Copied up front because the lines below need it after waits.
        const std::string name = monster->Name();
        --_monsterConfusionCount;
        if (battle_rules::confusionEnds(_monsterConfusionCount) && monster->_isConfusion) {
            monster->_isConfusion = false;
            setMessage(formatPlaces(tr(Keys::ATTACK_TEXT_21, "{0} の こんらんがとけた！"), {name}));
            co_await bk::seconds(0.7f);
        }
        // Freezing is tried first and excludes the self-blow. A monster with both statuses still
        // attacks in about 0.65 x 0.5 = 32.5 % of phases. Unlike the hero's, its chance of
        // freezing does not fall after a lost attack.
        if (monster && monster->_isParalyzed &&
            battle_rules::monsterLosesAttackToParalysis(bk::Random::value())) {
            monsterActs = false;
            setMessage(
                formatPlaces(tr(Keys::ATTACK_TEXT_22, "{0} は マヒしてうごけない！"), {name}));
            co_await monster->startRoutine("ParalyzeFlash");
        } else if (monster && monster->_isConfusion &&
                   battle_rules::monsterStrikesItself(bk::Random::value())) {
            monsterActs = false;
            // Attack and defence play no part here: a monster with a maximum of 50 takes 50 / 16 =
            // 3.
            const int32_t d = battle_rules::monsterSelfStrikeDamage(monster->_MaxHP);
            hurtMonsterByStatus(*monster, d,
                                formatPlaces(tr(Keys::ATTACK_TEXT_23,
                                                "{0} は こんらんして自分をこうげきした！\n{1} "
                                                "のダメージ"),
                                             {name, std::to_string(d)}),
                                "ConfusionEffect");
            co_await monster->startRoutine("ConfuseFlash");
        }
        // Poison also bites a monster that has just frozen or struck itself. The victory test
        // comes after this block, so either status damage can win the battle.
        if (monster && monster->_isPoison) {
            const int32_t d = battle_rules::CalPoisonDamage(PlayerStats::PLAYER_MAX_HP);
            hurtMonsterByStatus(*monster, d,
                                formatPlaces(tr(Keys::ATTACK_TEXT_24, "{0} は 毒で{1}ダメージ！"),
                                             {name, std::to_string(d)}),
                                "PoisonEffect");
            co_await monster->startRoutine("PoisonFlash");
        }
    }

    if (monster && monster->_HP < 1) {
        // Victory. Its result is written in one place, recordVictory, once the drop is known.
        host_->playBattleSound(monster->_destroySE);
        co_await monster->startRoutine("DestroyFade");
        if (monster) {
            // Ends with a line break because takeSpoils appends the drop's lines directly below.
            setMessage(monster->Name() + tr(Keys::ATTACK_TEXT_26, " をたおした！") + "\n");
        }
        hideMonsterBar();
        if (BGMManager* music = BGMManager::InstanceBGMManager()) {
            bk::Ref<BGMManager> keep(music);
            // The jingle is awaited, so the dungeon music comes back only after it. The Ref tells
            // whether the manager is still there by then.
            co_await music->startRoutine(music->PlayJingle(host_->victoryJingle()));
            if (keep) {
                keep->PlayBGM(host_->dungeonMusic(), 0.5f, false);
            }
        }
        takeSpoils(monster);
        closeVictory(monster, hero);
    } else {
        // The hero's poison comes before the monster's attack. If it brings him to 0, neither the
        // attack nor the buttons follow.
        if (hero && hero->_isPoison) {
            poisonBitesHero(*hero);
            co_await bk::nextFrame();
            bk::StatePlayedOnce wait(heroAnimator(hero), 0);
            co_await bk::wait(wait);
        }
        const bool standing = hero && hero->_HP >= 1;
        if (monsterActs && standing) {
            co_await host_->battleOwner().startRoutine(AttackMonsterToHero());
        } else if (standing) {
            // Needed only when the monster lost its attack; AttackMonsterToHero brings the buttons
            // back itself on each of its exits.
            showBattleButtons(true);
        }
        // Reached after every phase without a victory, with the hero standing or not, so the call
        // alone does not mean defeat.
        host_->WithdrawDungeon();
    }

    // Lowered last, and after a victory as well, so the monster's attack above still sees the old
    // values. A vaccine of 1 guards this phase and is 0 in the next.
    --PoisonVaccine;
    --ParalyzeVaccine;
    --ConfusionVaccine;
}

// ---- the monster's attack ----

bk::Routine BattleTurn::AttackMonsterToHero() {
    bk::Ref<MonsterStats> monster(host_->battleMonster());
    bk::Ref<HeroBattleStats> hero(host_->battleHero());
    // A monster without attacks (or one already gone) lets the turn pass.
    if (!monster || !hero || monster->_actionList.empty()) {
        // Every exit must show the buttons, since the hero's action hid them and the caller leaves
        // it to this routine.
        showBattleButtons(true);
        co_return;
    }
    _defenceElement = battle_rules::elementOf(hero->_elementType_Defence);
    // With rates 1 and 3 and a draw of 0.5, r starts at 2, passes the first weight, falls to 1 and
    // picks the second action. The index stays within the action list.
    const int i = battle_rules::chosenIndex(battle_rules::Choose(monster->_actionRate),
                                            monster->_actionList.size());
    bk::Ref<MonsterBattleAction> action = monster->_actionList[static_cast<size_t>(i)];
    if (!action) {
        showBattleButtons(true);
        co_return;
    }
    _attackElement = battle_rules::elementOf(action->_elementType_Attack);
    // Monster attacks are always reckoned as physical, so the hero's defence counts at 0.5.
    const int32_t d = CalDamage(action->_power, hero->_defence, DamageKind::Physical);

    setMessage(
        formatPlaces(tr(Keys::ATTACK_TEXT_30, "{0} の {1}\n勇者に {2} のダメージ！"),
                     {monster->Name(), action->GetLocalizedActionName(), std::to_string(d)}));
    // Hit points and statuses are settled before the first wait; the animations that follow only
    // show a result already fixed.
    hero->_HP = std::clamp(hero->_HP - d, 0, std::max(0, hero->_MaxHP));
    placeEffect(action->_attackEffect.get(), positionOf(hero.get()));
    showHeroHP();

    // Statuses on the hero, unless a vaccine keeps them off.
    const StatusSet taken =
        inflictStatuses(*action, *hero, {PoisonVaccine, ParalyzeVaccine, ConfusionVaccine});
    announceStatuses(taken, Victim::Hero, positionOf(hero.get()), std::string());
    hero->CheckCondition();

    playHero(hero, "Damage");
    host_->playBattleSound(action->_attackSE);
    co_await monster->startRoutine("AttackMove");
    co_await bk::seconds(0.45f);

    // Armour wears with each attack that gets this far, whatever the damage. A skipped attack
    // costs it nothing.
    if (hero && hero->ConsumeArmor()) {
        setMessage(tr(Keys::ATTACK_TEXT_34, "ぼうぐが こわれた！"));
        placeEffect(host_->battleEffect("ArmorBreakEffect"), positionOf(hero.get()));
        co_await bk::seconds(1.75f);
    }
    showBattleButtons(true);
}

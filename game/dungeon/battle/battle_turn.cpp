#include "game/dungeon/battle/battle_turn.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "game/dungeon/battle/hero_battle_stats.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/item_stats.h"
#include "game/text/loc_data.h"
#include "game/text/localizer.h"

namespace {

using Keys = LocData::DungeonCtrl;
using battle_rules::formatPlaces;

constexpr bk::Color kGaugeGreen = {0.0f, 1.0f, 0.0f, 1.0f};

std::string tr(std::string_view key, std::string_view fallback) {
    return Localizer::Translate(key, fallback);
}

// What an attack hits with, copied when the action starts: a tool's temporary copy is gone
// before the action ends.
struct AttackValues {
    int32_t power = 0;
    battle_rules::ElementType element = battle_rules::ElementType::Normal;
    StatusAttack statuses;
    bk::AudioClipPtr sound;
    bk::Ref<bk::GameObject> effect;
};

AttackValues valuesOf(const WeaponStats& s) {
    AttackValues v;
    v.power = s._power;
    v.element = s._elementType;
    v.statuses = s;
    v.sound = s._weaponSE;
    v.effect = s._weaponEffect;
    return v;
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
    if (bk::Text* t = battleScreen().messageText.get()) {
        t->setText(text);
    }
}

void BattleTurn::appendMessage(const std::string& text) {
    if (bk::Text* t = battleScreen().messageText.get()) {
        t->setText(t->text() + text);
    }
}

void BattleTurn::showBattleButtons(bool on) {
    if (bk::GameObject* ui = battleScreen().battleUI.get()) {
        ui->setActive(on);
    }
}

void BattleTurn::updateMonsterBar(const MonsterStats& monster) {
    bk::GameObject* bar = battleScreen().monsterHPBar.get();
    if (bar == nullptr) {
        return;
    }
    if (bk::Transform* pivot = bar->transform().find("HPBarPivot")) {
        pivot->localScale = {battle_rules::monsterBarScale(monster._HP, monster._MaxHP), 1.0f,
                             1.0f};
    }
}

void BattleTurn::hideMonsterBar() {
    if (bk::GameObject* bar = battleScreen().monsterHPBar.get()) {
        bar->setActive(false);
    }
}

void BattleTurn::SetMonsterHPBar() {
    bk::Log::info("HPバー配置開始");
    MonsterStats* monster = battleMonster();
    bk::GameObject* bar = battleScreen().monsterHPBar.get();
    if (monster != nullptr && bar != nullptr) {
        const bk::GameObject* anchor = monster->_barPosition.get();
        bar->transform().setPosition(anchor != nullptr ? anchor->transform().position()
                                                       : positionOf(monster));
        updateMonsterBar(*monster);
        bk::Log::info(std::to_string(battle_rules::monsterBarScale(monster->_HP, monster->_MaxHP)));
    }
    bk::Log::info("HPバー配置終了");
}

void BattleTurn::CheckFrameColorWithHP() {
    const bool low =
        battle_rules::isHPLow(PlayerStats::PLAYER_CURRENT_HP, PlayerStats::PLAYER_MAX_HP);
    const bk::Color text = low ? bk::Color::red() : bk::Color::white();
    BattleScreen screen = battleScreen();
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

void BattleTurn::showHeroHP() {
    HeroBattleStats* hero = battleHero();
    if (hero == nullptr) {
        return;
    }
    PlayerStats::PLAYER_CURRENT_HP = hero->_HP;
    BattleScreen screen = battleScreen();
    if (!screen.playerHPGauge || !screen.playerHPNum) {
        if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            screen.playerHPGauge = keeper->_playerHPGauge;
            screen.playerHPNum = keeper->_playerHPNum;
        }
    }
    if (bk::Image* gauge = screen.playerHPGauge.get()) {
        gauge->fillAmount = battle_rules::monsterBarScale(hero->_HP, hero->_MaxHP);
    }
    if (bk::Text* num = screen.playerHPNum.get()) {
        num->setText(std::to_string(hero->_HP) + " / " + std::to_string(hero->_MaxHP));
    }
    CheckFrameColorWithHP();
}

void BattleTurn::BattleUIActivate(bool isActive) {
    bk::GameObject* ui = battleScreen().battleUI.get();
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

int32_t BattleTurn::CalDamage(int32_t Attack, int32_t Defense, bool IsMagicAttack) const {
    return battle_rules::CalDamage(Attack, Defense, IsMagicAttack,
                                   battle_rules::CalElementRate(_attackElement, _defenceElement));
}

// ---- the hero's action ----

void BattleTurn::Attack_Hero() {
    HeroBattleStats* hero = battleHero();
    if (hero == nullptr) {
        return;
    }
    battleOwner().startRoutine(AttackHeroToMonster(false, hero->weaponStats(), false));
}

bk::Routine BattleTurn::AttackHeroToMonster(bool IsToolAttack, const WeaponStats* AttackStats,
                                            bool IsMagicAttack) {
    if (AttackStats == nullptr) {
        co_return;
    }
    const AttackValues atk = valuesOf(*AttackStats);
    bk::Ref<HeroBattleStats> hero(battleHero());
    if (!hero) {
        co_return;
    }

    bk::EventSystem::setInputEnabled(false);
    showBattleButtons(false);
    --_heroConfusionCount;
    if (battle_rules::confusionEnds(_heroConfusionCount) && hero->_isConfusion) {
        hero->_isConfusion = false;
        setMessage(tr(Keys::ATTACK_TEXT_0, "勇者の こんらんがとけた！"));
        hero->CheckCondition();
        co_await bk::seconds(0.7f);
    }

    // Lost to paralysis or to his own confused blow: no hit, no wear.
    bool actionGone = false;
    if (!IsToolAttack && hero && hero->_isParalyzed &&
        battle_rules::heroLosesActionToParalysis(_heroLastParalyzedNum, bk::Random::value())) {
        playHero(hero, "Paralyze");
        setMessage(tr(Keys::ATTACK_TEXT_0_B, "勇者は マヒしてうごけない！"));
        ++_heroLastParalyzedNum;
        placeEffect(battleEffect("ParalyzeEffect"), positionOf(hero.get()));
        bk::StatePlayedOnce wait(heroAnimator(hero), 0);
        co_await bk::wait(wait);
        actionGone = true;
    }
    if (!actionGone && !IsToolAttack && hero && hero->_isConfusion &&
        battle_rules::heroStrikesHimself(bk::Random::value())) {
        playHero(hero, "Confuse");
        _attackElement = atk.element;
        _defenceElement = battle_rules::elementOf(hero->_elementType_Defence);
        const int32_t d = CalDamage(atk.power, hero->_defence, false);
        setMessage(formatPlaces(
            tr(Keys::ATTACK_TEXT_1, "勇者は こんらんして自分をこうげきした！\n{0} のダメージ"),
            {std::to_string(d)}));
        placeEffect(battleEffect("ConfusionEffect"), positionOf(hero.get()));
        playBattleSound(atk.sound);
        placeEffect(atk.effect.get(), positionOf(hero.get()));
        hero->_HP = std::clamp(hero->_HP - d, 0, std::max(0, hero->_MaxHP));
        showHeroHP();
        bk::StatePlayedOnce wait(heroAnimator(hero), 0);
        co_await bk::wait(wait);
        if (!hero || hero->_HP < 1) {
            // Knocked out by his own blow: the one defeat exit, and no monster phase.
            WithdrawDungeon();
            bk::EventSystem::setInputEnabled(true);
            co_return;
        }
        actionGone = true;
    }

    if (!actionGone && hero) {
        _heroLastParalyzedNum = 1;
        if (!IsToolAttack) {
            playHero(hero, "Attack");
        } else {
            playHero(hero, "UseItem");
            co_await bk::nextFrame();
            if (hero) {
                bk::Transform* hand = hero->transform().find("HandPosition");
                placeEffect(battleEffect("UseItem"),
                            hand != nullptr ? hand->position() : positionOf(hero.get()),
                            &hero->transform());
            }
            co_await bk::nextFrame();
            bk::StatePlayedOnce wait(heroAnimator(hero), 0);
            co_await bk::wait(wait);
        }

        bk::Ref<MonsterStats> monster(battleMonster());
        if (monster) {
            _attackElement = atk.element;
            _defenceElement = battle_rules::elementOf(monster->_elementType_Defence);
            const float rate = battle_rules::CalElementRate(_attackElement, _defenceElement);
            const int32_t d = CalDamage(atk.power, monster->_defence, IsMagicAttack);
            const std::string name = monster->Name();
            const std::string amount = std::to_string(d);
            std::string message = formatPlaces(tr(Keys::ATTACK_TEXT_1_B, "{0} に"), {name});
            switch (battle_rules::hitTextFor(rate)) {
                case battle_rules::HitText::Effective:
                    message += formatPlaces(
                        tr(Keys::ATTACK_TEXT_2, "こうかてきめん！ \n{0} のダメージ"), {amount});
                    break;
                case battle_rules::HitText::Plain:
                    message +=
                        "\n" + formatPlaces(tr(Keys::ATTACK_TEXT_3, "{0} のダメージ"), {amount});
                    break;
                case battle_rules::HitText::Weak:
                    message += formatPlaces(
                        tr(Keys::ATTACK_TEXT_4, "きめはイマイチ \n{0} のダメージ"), {amount});
                    break;
            }
            setMessage(message);
            playBattleSound(atk.sound);
            monster->_HP -= d;
            bk::Ref<bk::GameObject> hitEffect(
                placeEffect(atk.effect.get(), positionOf(monster.get())));
            updateMonsterBar(*monster);

            // Statuses on the monster, in the order poison, paralysis, confusion.
            const bool hadPoison = monster->_isPoison;
            const bool hadParalysis = monster->_isParalyzed;
            const bool hadConfusion = monster->_isConfusion;
            const StatusAttack& st = atk.statuses;
            if (st._isPoisonAttack && st.IsPoisonAttackSuccess()) {
                monster->_isPoison = true;
            }
            if (st._isParalyzeAttack && st.IsParalyzeAttackSuccess()) {
                monster->_isParalyzed = true;
            }
            if (st._isConfusionAttack && st.IsConfusionAttackSuccess()) {
                monster->_isConfusion = true;
            }
            const bk::Vec3 at = positionOf(monster.get());
            if (!hadPoison && monster->_isPoison) {
                placeEffect(battleEffect("PoisonEffect"), at);
                appendMessage("\n" + name + tr(Keys::ATTACK_TEXT_5, " は毒に おかされた！"));
            }
            if (!hadParalysis && monster->_isParalyzed) {
                placeEffect(battleEffect("ParalyzeEffect"), at);
                appendMessage("\n" + name + tr(Keys::ATTACK_TEXT_6, " は まひ した！"));
            }
            if (!hadConfusion && monster->_isConfusion) {
                placeEffect(battleEffect("ConfusionEffect"), at);
                appendMessage("\n" + name + tr(Keys::ATTACK_TEXT_7, " は こんらん した！"));
                _monsterConfusionCount = battle_rules::kConfusionTurns;
            }
            co_await monster->startRoutine("DamageFlash");
            co_await bk::nextFrame();
            bk::StatePlayedOnce effectWait(animatorOf(hitEffect.get()), 0);
            co_await bk::wait(effectWait);
            bk::StatePlayedOnce heroWait(heroAnimator(hero), 0);
            co_await bk::wait(heroWait);
        }

        // Only a weapon's own blow wears it.
        if (!IsToolAttack && hero && hero->ConsumeWeapon()) {
            setMessage(tr(Keys::ATTACK_TEXT_8, "ぶきが こわれた！"));
            placeEffect(battleEffect("WeaponBreakEffect"), positionOf(hero.get()));
            co_await bk::seconds(1.75f);
        }
    }

    co_await battleOwner().startRoutine(AfterHeroAction());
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
    return GetItem(item);
}

bk::Routine BattleTurn::AfterHeroAction() {
    bk::Ref<MonsterStats> monster(battleMonster());
    bk::Ref<HeroBattleStats> hero(battleHero());
    bool lostAttack = false;
    bool struckItself = false;

    if (monster && monster->_HP >= 1) {
        const std::string name = monster->Name();
        --_monsterConfusionCount;
        if (battle_rules::confusionEnds(_monsterConfusionCount) && monster->_isConfusion) {
            monster->_isConfusion = false;
            setMessage(formatPlaces(tr(Keys::ATTACK_TEXT_21, "{0} の こんらんがとけた！"), {name}));
            co_await bk::seconds(0.7f);
        }
        if (monster && monster->_isParalyzed &&
            battle_rules::monsterLosesAttackToParalysis(bk::Random::value())) {
            lostAttack = true;
            setMessage(
                formatPlaces(tr(Keys::ATTACK_TEXT_22, "{0} は マヒしてうごけない！"), {name}));
            co_await monster->startRoutine("ParalyzeFlash");
        } else if (monster && monster->_isConfusion &&
                   battle_rules::monsterStrikesItself(bk::Random::value())) {
            struckItself = true;
            const int32_t d = battle_rules::monsterSelfStrikeDamage(monster->_MaxHP);
            monster->_HP -= d;
            updateMonsterBar(*monster);
            setMessage(formatPlaces(
                tr(Keys::ATTACK_TEXT_23, "{0} は こんらんして自分をこうげきした！\n{1} のダメージ"),
                {name, std::to_string(d)}));
            placeEffect(battleEffect("ConfusionEffect"), positionOf(monster.get()));
            co_await monster->startRoutine("ConfuseFlash");
        }
        if (monster && monster->_isPoison) {
            const int32_t d = battle_rules::CalPoisonDamage(PlayerStats::PLAYER_MAX_HP);
            monster->_HP -= d;
            updateMonsterBar(*monster);
            setMessage(formatPlaces(tr(Keys::ATTACK_TEXT_24, "{0} は 毒で{1}ダメージ！"),
                                    {name, std::to_string(d)}));
            placeEffect(battleEffect("PoisonEffect"), positionOf(monster.get()));
            co_await monster->startRoutine("PoisonFlash");
        }
    }

    if (monster && monster->_HP < 1) {
        // Victory. Its result is written in one place, recordVictory, once the drop is known.
        playBattleSound(monster->_destroySE);
        co_await monster->startRoutine("DestroyFade");
        if (monster) {
            setMessage(monster->Name() + tr(Keys::ATTACK_TEXT_26, " をたおした！") + "\n");
        }
        hideMonsterBar();
        if (BGMManager* music = BGMManager::InstanceBGMManager()) {
            bk::Ref<BGMManager> keep(music);
            co_await music->startRoutine(music->PlayJingle(victoryJingle()));
            if (keep) {
                keep->PlayBGM(dungeonMusic(), 0.5f, false);
            }
        }
        const int32_t roll = battle_rules::dropRollWithDraw(bk::Random::value());
        bk::GameObject* item = nullptr;
        int dropIndex = -1;
        if (monster && battle_rules::dropHappens(roll, monster->SupplyRate) &&
            !monster->_dropItem.empty()) {
            dropIndex = battle_rules::chosenIndex(battle_rules::Choose(monster->_dropRate),
                                                  monster->_dropItem.size());
            item = monster->_dropItem[static_cast<size_t>(dropIndex)].get();
        }
        const bool full =
            recordVictory(monster ? monster->gameObject().name() : std::string(), item, dropIndex);
        if (item != nullptr) {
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
        if (monster) {
            bk::destroy(&monster->gameObject());
        }
        showBattleButtons(false);
        enterChoicePhase();
        if (hero) {
            hero->_isConfusion = false;
            hero->CheckCondition();
        }
        if (bk::Prefs::getInt("isFirstBattleFinish", 0) == 0) {
            bk::Prefs::setInt("isFirstBattleFinish", 1);
            if (bk::GameObject* tutorial = bk::GameObject::find("Canvas_Tutorial")) {
                if (bk::Transform* t = tutorial->transform().find("Tutorial2")) {
                    t->gameObject().setActive(true);
                }
            }
        }
    } else {
        if (hero && hero->_isPoison) {
            const int32_t d = battle_rules::CalPoisonDamage(PlayerStats::PLAYER_MAX_HP);
            hero->_HP = std::clamp(hero->_HP - d, 0, std::max(0, hero->_MaxHP));
            showHeroHP();
            setMessage(formatPlaces(tr(Keys::ATTACK_TEXT_25, "勇者は 毒で {0} ダメージ！"),
                                    {std::to_string(d)}));
            placeEffect(battleEffect("PoisonEffect"), positionOf(hero.get()));
            playHero(hero, "Poison");
            co_await bk::nextFrame();
            bk::StatePlayedOnce wait(heroAnimator(hero), 0);
            co_await bk::wait(wait);
        }
        const bool standing = hero && hero->_HP >= 1;
        if (!lostAttack && !struckItself && standing) {
            co_await battleOwner().startRoutine(AttackMonsterToHero());
        } else if (standing) {
            showBattleButtons(true);
        }
        WithdrawDungeon();
    }

    --PoisonVaccine;
    --ParalyzeVaccine;
    --ConfusionVaccine;
}

// ---- the monster's attack ----

bk::Routine BattleTurn::AttackMonsterToHero() {
    bk::Ref<MonsterStats> monster(battleMonster());
    bk::Ref<HeroBattleStats> hero(battleHero());
    // A monster without attacks (or one already gone) lets the turn pass.
    if (!monster || !hero || monster->_actionList.empty()) {
        showBattleButtons(true);
        co_return;
    }
    _defenceElement = battle_rules::elementOf(hero->_elementType_Defence);
    const int i = battle_rules::chosenIndex(battle_rules::Choose(monster->_actionRate),
                                            monster->_actionList.size());
    bk::Ref<MonsterBattleAction> action = monster->_actionList[static_cast<size_t>(i)];
    if (!action) {
        showBattleButtons(true);
        co_return;
    }
    _attackElement = battle_rules::elementOf(action->_elementType_Attack);
    const int32_t d = CalDamage(action->_power, hero->_defence, false);

    setMessage(
        formatPlaces(tr(Keys::ATTACK_TEXT_30, "{0} の {1}\n勇者に {2} のダメージ！"),
                     {monster->Name(), action->GetLocalizedActionName(), std::to_string(d)}));
    hero->_HP = std::clamp(hero->_HP - d, 0, std::max(0, hero->_MaxHP));
    placeEffect(action->_attackEffect.get(), positionOf(hero.get()));
    showHeroHP();

    // Statuses on the hero, unless a vaccine keeps them off.
    const bool hadPoison = hero->_isPoison;
    const bool hadParalysis = hero->_isParalyzed;
    const bool hadConfusion = hero->_isConfusion;
    if (!battle_rules::vaccineProtects(PoisonVaccine) && action->_isPoisonAttack &&
        action->IsPoisonAttackSuccess()) {
        hero->_isPoison = true;
    }
    if (!battle_rules::vaccineProtects(ParalyzeVaccine) && action->_isParalyzeAttack &&
        action->IsParalyzeAttackSuccess()) {
        hero->_isParalyzed = true;
    }
    if (!battle_rules::vaccineProtects(ConfusionVaccine) && action->_isConfusionAttack &&
        action->IsConfusionAttackSuccess()) {
        hero->_isConfusion = true;
    }
    const bk::Vec3 at = positionOf(hero.get());
    if (!hadPoison && hero->_isPoison) {
        placeEffect(battleEffect("PoisonEffect"), at);
        appendMessage("\n" + tr(Keys::ATTACK_TEXT_31, "勇者は毒に おかされた！"));
    }
    if (!hadParalysis && hero->_isParalyzed) {
        placeEffect(battleEffect("ParalyzeEffect"), at);
        appendMessage("\n" + tr(Keys::ATTACK_TEXT_32, "勇者は まひ した！"));
    }
    if (!hadConfusion && hero->_isConfusion) {
        placeEffect(battleEffect("ConfusionEffect"), at);
        appendMessage("\n" + tr(Keys::ATTACK_TEXT_33, "勇者は こんらん した！"));
        _heroConfusionCount = battle_rules::kConfusionTurns;
    }
    hero->CheckCondition();

    playHero(hero, "Damage");
    playBattleSound(action->_attackSE);
    co_await monster->startRoutine("AttackMove");
    co_await bk::seconds(0.45f);

    if (hero && hero->ConsumeArmor()) {
        setMessage(tr(Keys::ATTACK_TEXT_34, "ぼうぐが こわれた！"));
        placeEffect(battleEffect("ArmorBreakEffect"), positionOf(hero.get()));
        co_await bk::seconds(1.75f);
    }
    showBattleButtons(true);
}

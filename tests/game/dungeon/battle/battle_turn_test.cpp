/*
 * Plays whole battle turns without a display. A test stages a hero, a monster and a host, may
 * script the random draws, starts an attack, lets the clock run and then reads hit points, wear,
 * texts, preferences and the host's counters. A turn is the hero's action followed by the
 * monster's phase, unless a fall ends it early; it closes with the buttons back or with the host
 * told of a victory or defeat. Scripted draws are taken in the order the turn asks for them, so a
 * script must follow the exact path being tested. Monster flashes and the button click sound are
 * tested at the end on the same stage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/world/sprite_renderer.h"
#include "game/dungeon/battle/battle_button_click_se.h"
#include "game/text/localizer.h"

namespace {

using namespace battle_test;

// One hero, one monster and the run controller stand-in, headless.
class BattleTurns : public BattleStage {
  protected:
    HeroBattleStats* hero = nullptr;
    MonsterStats* monster = nullptr;
    TestBattleHost* host = nullptr;

    // Fill the bags before calling this: the step inside is where the hero equips. Monster details
    // such as defence or drops can still be changed afterwards, before the first attack.
    void stage(int heroHp, int monsterHp, int monsterPower) {
        hero = makeHero(heroHp);
        monster = makeMonster("Slime", monsterHp, monsterPower);
        host = makeHost(hero, monster);
        world.step();  // the hero's first update equips what the preferences name
        host->battle().SetMonsterHPBar();
        // The flag is static and not part of the stage, so it is set here instead of relying on
        // what an earlier test left.
        bk::EventSystem::setInputEnabled(true);
    }

    // One press of the attack button, then time enough for the whole turn.
    void attack() {
        host->battle().Attack_Hero();
        // The first stretch of the turn runs inside Attack_Hero, before time moves on, so the
        // switch-off must be visible already.
        EXPECT_FALSE(bk::EventSystem::inputEnabled()) << "input is off while the turn runs";
        world.advance(4.0);
    }

    // Only x is read, as the bar shrinks along its width from the pivot.
    float barScale() { return bar->transform().find("HPBarPivot")->localScale.x; }
};

TEST_F(BattleTurns, AVictoryCountsTheEnemyDropsAndHandsBackTheChoice) {
    addWeapon(10);
    // A sword blow of 40 varies by 5 at most, so 10 hit points fall in the first turn whatever the
    // draw.
    stage(30, 10, 1);
    monster->SupplyRate = 100;
    monster->_dropItem = {herb};
    monster->_dropRate = {1.0f};
    bk::GameObject* tutorial = child(bk::GameObject::create("Canvas_Tutorial"), "Tutorial2");
    // Starts inactive so that finding it active later proves the victory switched it on.
    tutorial->setActive(false);
    attack();

    EXPECT_EQ(bk::Prefs::getInt("TovaniDatakeyIntAchieveEnemyNum", 0), 1);
    EXPECT_EQ(bk::Prefs::getInt("Slime_Drop0", 0), 1);
    ASSERT_EQ(host->itemsGot.size(), 1u);
    EXPECT_EQ(host->itemsGot[0], herb);
    EXPECT_NE(messageText().find("Herb"), std::string::npos) << messageText();
    EXPECT_EQ(host->choicePhases, 1);
    EXPECT_EQ(host->defeatExits, 0);
    // The test's own monster pointer is stale from here on; only the host's ref can still be
    // asked.
    EXPECT_FALSE(host->monster) << "the defeated monster is destroyed";
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(battleUI->activeSelf());
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
    EXPECT_EQ(weapons->getBag()[0].Durable(), 9) << "one hit, one point of wear";
    EXPECT_EQ(hero->_HP, 30) << "a fallen monster does not strike back";
    EXPECT_EQ(bk::Prefs::getInt("isFirstBattleFinish", 0), 1);
    EXPECT_TRUE(tutorial->activeSelf()) << "the first victory's tutorial";
    // The vaccine count starts at 0 and is lowered without a floor, so one finished battle leaves
    // -1.
    EXPECT_EQ(host->battle().PoisonVaccine, -1);
}

TEST_F(BattleTurns, ADropIntoAFullBagSaysSoAndStillMarksTheBook) {
    addWeapon(10);
    stage(30, 10, 1);
    monster->SupplyRate = 100;
    monster->_dropItem = {sword, herb};
    // A zero weight is not taken while another weight is positive, so the second entry is certain
    // and the key must end in 1, its position in the list.
    monster->_dropRate = {0.0f, 1.0f};
    host->bagFull = true;
    attack();
    EXPECT_EQ(bk::Prefs::getInt("Slime_Drop1", 0), 1);
    EXPECT_EQ(bk::Prefs::getInt("Slime_Drop0", 0), 0);
    EXPECT_TRUE(host->itemsGot.empty());
    EXPECT_EQ(host->choicePhases, 1);
}

TEST_F(BattleTurns, AMonsterWithoutDropsDropsNothingWhateverItsRate) {
    addWeapon(10);
    stage(30, 10, 1);
    monster->SupplyRate = 100;
    attack();
    EXPECT_TRUE(host->itemsGot.empty());
    // hasKey is stricter than reading the value: it also rules out a key written as 0.
    EXPECT_FALSE(bk::Prefs::hasKey("Slime_Drop0"));
    EXPECT_EQ(host->choicePhases, 1);
}

TEST_F(BattleTurns, ADefeatLeadsToExactlyOneExit) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 99);
    // 500 hit points outlast the hero's blow, so the bite of 60 is sure to come and to fell a hero
    // with 3.
    stage(3, 500, 60);
    attack();
    EXPECT_EQ(hero->_HP, 0);
    EXPECT_EQ(host->defeatExits, 1);
    // More time after the exit would let a routine still running ask again, which would halve the
    // coins twice.
    world.advance(5.0);
    EXPECT_EQ(host->defeatExits, 1);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0), 50);
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 0);
    EXPECT_EQ(hpText->text(), "0 / 30");
    EXPECT_EQ(gauge->fillAmount, 0.0f);
    EXPECT_EQ(gauge->color, bk::Color::red());
    EXPECT_EQ(host->choicePhases, 0);
    EXPECT_FALSE(battleUI->activeSelf());
}

TEST_F(BattleTurns, AKnockOutByHisOwnConfusedBlowExitsOnceWithoutAMonsterPhase) {
    stage(1, 500, 60);
    hero->_isConfusion = true;
    // The action lowers this to 3 before testing it, so he is still confused when the first draw
    // decides whether he strikes himself.
    host->battle()._heroConfusionCount = 4;
    bk::Random::script({0.0f, 0.5f});  // he strikes himself; the damage's spread
    host->battle().Attack_Hero();
    world.advance(4.0);
    EXPECT_EQ(hero->_HP, 0);
    EXPECT_EQ(host->defeatExits, 1);
    EXPECT_EQ(host->defeatChecks, 1) << "no monster phase followed";
    // The vaccine count goes down in the monster's phase, so the untouched 0 is a second sign that
    // the phase did not run.
    EXPECT_EQ(host->battle().PoisonVaccine, 0);
    EXPECT_EQ(monster->_HP, 500);
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
}

TEST_F(BattleTurns, ParalysisTakesActionsWithFallingOddsAndWearsNothing) {
    addWeapon(10);
    stage(30, 500, 1);
    hero->_isParalyzed = true;
    struct Turn {
        float paralysisDraw;
        bool lost;
        int divisorAfter;
    };
    // Each turn: the paralysis draw, then (when he acts) the hit's spread; then the monster's
    // choice of attack and its spread.
    const Turn turns[] = {{0.50f, true, 2}, {0.25f, true, 3}, {0.17f, false, 1}};
    int hp = monster->_HP;
    int durable = 10;
    for (const Turn& t : turns) {
        if (t.lost) {
            // A lost action makes no spread draw, so its script is one entry shorter. An extra
            // entry would be taken for the monster's choice and shift what follows.
            bk::Random::script({t.paralysisDraw, 0.0f, 0.5f});
        } else {
            bk::Random::script({t.paralysisDraw, 0.5f, 0.0f, 0.5f});
        }
        attack();
        EXPECT_EQ(host->battle()._heroLastParalyzedNum, t.divisorAfter) << t.paralysisDraw;
        if (t.lost) {
            EXPECT_EQ(monster->_HP, hp) << "a lost action does not hit";
            EXPECT_EQ(weapons->getBag()[0].Durable(), durable) << "nor wear the weapon";
        } else {
            // A spread draw of 0.5 adds nothing to the sword's 40, which makes this exact.
            EXPECT_EQ(monster->_HP, hp - 40);
            EXPECT_EQ(weapons->getBag()[0].Durable(), durable - 1);
        }
        hp = monster->_HP;
        durable = weapons->getBag()[0].Durable();
        EXPECT_TRUE(bk::EventSystem::inputEnabled());
    }
}

TEST_F(BattleTurns, HeroConfusionHoldsThroughThreeActionsAndEndsAtTheFourth) {
    // 5000 hit points keep the monster standing, so no victory cuts the count of actions short.
    stage(30, 5000, 1);
    hero->_isConfusion = true;
    host->battle()._heroConfusionCount = 4;
    for (int action = 1; action <= 3; ++action) {
        attack();
        EXPECT_TRUE(hero->_isConfusion) << "action " << action;
    }
    // Called without the helper because the recovery text has to be read at once; four seconds
    // later other messages have replaced it.
    host->battle().Attack_Hero();
    EXPECT_FALSE(hero->_isConfusion);
    EXPECT_NE(messageText().find(Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_0", "")),
              std::string::npos);
    // Lets the turn end before the stage is torn down.
    world.advance(4.0);
}

TEST_F(BattleTurns, AVaccineKeepsPoisonOffForOneMonsterAttackOnly) {
    stage(30, 5000, 1);
    // This is the attack of the monster on the stage, not the template's, so the changes reach the
    // fight under way.
    MonsterBattleAction* bite = monster->_actionList[0].get();
    bite->_isPoisonAttack = true;
    bite->_poisonEffectRate = 100;
    host->battle().PoisonVaccine = 1;  // taken in the choice phase before this battle
    // The count of 1 protects during this phase and falls to 0, so the same bite gets through in
    // the next one.
    attack();
    EXPECT_FALSE(hero->_isPoison);
    EXPECT_EQ(host->battle().PoisonVaccine, 0);
    attack();
    EXPECT_TRUE(hero->_isPoison);
    EXPECT_NE(messageText().find(Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_31", "")),
              std::string::npos);
    // From the next phase on the poison takes a tenth of the maximum (30 -> 3) before the bite.
    const int before = hero->_HP;
    // A bite of power 0 still does the minimum of 1, which makes the expected loss 3 from the
    // poison plus 1.
    bite->_power = 0;
    attack();
    EXPECT_EQ(hero->_HP, before - 3 - 1);
}

TEST_F(BattleTurns, AParalysedMonsterLosesItsAttackAndTheButtonsComeBack) {
    addWeapon(10);
    stage(30, 500, 50);
    monster->_isParalyzed = true;
    // 0.35 lies exactly on the 35 percent bound, which still counts as losing the attack.
    bk::Random::script({0.5f, 0.35f});  // the hero's spread; the monster's paralysis
    attack();
    EXPECT_EQ(hero->_HP, 30);
    EXPECT_TRUE(battleUI->activeSelf());
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
    // The defeat check is made even though no bite landed; with 30 hit points left it ends
    // nothing.
    EXPECT_EQ(host->defeatChecks, 1);
}

TEST_F(BattleTurns, AConfusedMonsterStrikesItselfForASixteenth) {
    stage(30, 64, 50);
    monster->_defence = 1000;  // the hero's blows do 1
    monster->_isConfusion = true;
    host->battle()._monsterConfusionCount = 4;
    bk::Random::script({0.5f, 0.5f});  // the hero's spread; the monster's self-strike
    attack();
    // The blow takes 1 and the self-strike 64 / 16 = 4, leaving 59. The strike replaces the bite,
    // so the hero keeps his 30.
    EXPECT_EQ(monster->_HP, 64 - 1 - 4);
    EXPECT_EQ(hero->_HP, 30);
    EXPECT_FLOAT_EQ(barScale(), 59.0f / 64.0f);
}

TEST_F(BattleTurns, AMonsterWithoutAttacksLetsTheTurnPass) {
    stage(30, 500, 1);
    monster->_actionList.clear();
    // Rates pair with attacks by position, so both lists are emptied together. The weighted choice
    // answers 0 for an empty list, and the turn must not use that as an index.
    monster->_actionRate.clear();
    attack();
    EXPECT_EQ(hero->_HP, 30);
    EXPECT_TRUE(battleUI->activeSelf());
    EXPECT_EQ(host->defeatExits, 0);
}

TEST_F(BattleTurns, TheBarAndTheFrameFollowTheHitPoints) {
    stage(30, 80, 21);
    EXPECT_EQ(barScale(), 1.0f);
    PlayerStats::PLAYER_CURRENT_HP = 30;
    host->battle().CheckFrameColorWithHP();
    EXPECT_EQ(gauge->color, (bk::Color{0, 1, 0, 1}));
    // The fist hits 4 (80 -> 76); the bite 21 (30 -> 9, exactly 30 %: red).
    bk::Random::script({0.5f, 0.0f, 0.5f});
    attack();
    EXPECT_FLOAT_EQ(barScale(), 76.0f / 80.0f);
    EXPECT_EQ(hero->_HP, 9);
    EXPECT_EQ(hpText->text(), "9 / 30");
    EXPECT_FLOAT_EQ(gauge->fillAmount, 0.3f);
    EXPECT_EQ(gauge->color, bk::Color::red());
    // Text and Image both answer as bk::Graphic, so one helper reads either colour. The path must
    // exist, as the result of find is used directly.
    auto colourOf = [](bk::GameObject* parent, const char* path) {
        return parent->transform().find(path)->gameObject().getComponent<bk::Graphic>()->color;
    };
    EXPECT_EQ(colourOf(weaponWindow, "Num"), bk::Color::red());
    EXPECT_EQ(colourOf(armorWindow, "Frame"), bk::Color::red());
    EXPECT_EQ(colourOf(message, "Text"), bk::Color::red());
    EXPECT_EQ(colourOf(message, "Frame"), bk::Color::red());
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class BattleActions : public BattleTurns {};

TEST_F(BattleActions, AnAttackToolHitsAsMagicAfterItsCopyIsGoneAndNeverWearsTheWeapon) {
    addWeapon(10);
    stage(30, 500, 1);
    monster->_defence = 40;  // magic: R(30 - 10) = 20; a weapon blow would do R(30 - 20) = 10
    // Both conditions are set on purpose: were a tool attack to test them, it would take draws
    // from the script and the damage would no longer match.
    hero->_isParalyzed = true;
    hero->_isConfusion = true;
    host->battle()._heroConfusionCount = 4;
    // The temporary copy that received "UseTool" goes before the action ends.
    bk::GameObject* copy = bk::GameObject::create("ToolCopy");
    auto* tool = copy->addComponent<AttackToolStats>();
    tool->_power = 30;
    tool->_elementType = WeaponStats::ElementType::WATER;
    monster->_elementType_Defence = MonsterStats::ElementType::FIRE;  // water beats fire
    bk::Random::script({0.5f, 0.0f, 0.5f});  // the hit's spread; the monster's bite
    host->battleOwner().startRoutine(host->battle().AttackHeroToMonster(
        BattleTurn::AttackSource::Tool, tool, BattleTurn::DamageKind::Magic));
    // The routine has already run to its first wait, so power and element must have been read from
    // the tool by now; reading them later would reach a destroyed component.
    bk::destroy(copy);
    world.advance(4.0);
    EXPECT_EQ(monster->_HP, 500 - 40) << "20 doubled; no paralysis or confusion test";
    EXPECT_EQ(weapons->getBag()[0].Durable(), 10);
    EXPECT_EQ(host->battle()._heroConfusionCount, 3) << "a tool attack counts as an action";
    EXPECT_EQ(host->battle()._heroLastParalyzedNum, 1);
    EXPECT_NE(std::find(host->effectsAsked.begin(), host->effectsAsked.end(), "UseItem"),
              host->effectsAsked.end());
    EXPECT_EQ(hero->transform().find("Fx") != nullptr, true) << "the UseItem copy is the hero's";
}

TEST_F(BattleActions, AWeaponThatPoisonsAnnouncesItOnceAndThePoisonBitesEachPhase) {
    addWeapon(10);
    stage(30, 500, 0);
    // Poison is switched on at the sword's template after the hero has equipped, and the blow
    // still has to use it.
    WeaponStats* w = sword->getComponent<WeaponStats>();
    w->_isPoisonAttack = true;
    w->_poisonEffectRate = 100;
    const std::string poisoned = Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_5", "");
    // Each turn: the blow's spread, the poison's chance, the bite's choice and spread.
    bk::Random::script({0.5f, 0.0f, 0.0f, 0.5f});
    host->battle().Attack_Hero();
    // Read before the clock moves, since the monster's phase replaces the text.
    EXPECT_NE(messageText().find("Slime" + poisoned), std::string::npos) << messageText();
    world.advance(4.0);
    EXPECT_TRUE(monster->_isPoison);
    // The poison's 3 is a tenth of the hero's maximum of 30; a tenth of the monster's own 500
    // would be 50.
    EXPECT_EQ(monster->_HP, 500 - 40 - 3) << "the blow, then the poison's 3 in its phase";
    // Four draws again: the poison chance is still drawn against a monster already poisoned, only
    // the announcement is left out.
    bk::Random::script({0.5f, 0.0f, 0.0f, 0.5f});
    host->battle().Attack_Hero();
    EXPECT_EQ(messageText().find(poisoned), std::string::npos) << "a second poisoning is no news";
    world.advance(4.0);
    EXPECT_EQ(monster->_HP, 500 - 2 * (40 + 3));
}

TEST_F(BattleActions, BreakingWeaponAndArmourSaySoAndFallBackToTheDefaults) {
    // One use left means that a single blow wears the sword to 0, where it breaks; the cloth goes
    // the same way with one bite.
    addWeapon(1);
    addArmor(1);
    stage(30, 500, 1);
    host->battle().Attack_Hero();
    // After one second the weapon's break text is still showing; later the armour's break text
    // takes its place, so the two are read at separate moments.
    world.advance(1.0);
    EXPECT_EQ(messageText(), Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_8", ""));
    world.advance(4.0);
    EXPECT_TRUE(weapons->getBag().empty());
    EXPECT_TRUE(armours->getBag().empty());
    // The default is equipped as the template itself, so comparing the pointers is enough.
    EXPECT_EQ(hero->_equipWeapon.get(), fist);
    EXPECT_EQ(hero->_equipArmor.get(), body);
    EXPECT_EQ(messageText(), Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_34", ""));
    for (const char* fx : {"WeaponBreakEffect", "ArmorBreakEffect"}) {
        EXPECT_NE(std::find(host->effectsAsked.begin(), host->effectsAsked.end(), fx),
                  host->effectsAsked.end())
            << fx;
    }
}

TEST_F(BattleActions, TheSameSeedFightsTheSameBattle) {
    auto fight = [&](uint64_t seed) {
        // Seeded before staging, so that draws made while the stage is built also repeat.
        bk::Random::seed(seed);
        stage(30, 120, 6);
        std::vector<std::pair<int, int>> log;
        // The cap of 40 turns keeps a battle that never ends from hanging the test.
        for (int turn = 0; turn < 40 && host->monster && host->defeatExits == 0; ++turn) {
            attack();
            // Once the monster is gone its pointer must not be read, so the log stores -999, a
            // value no living monster shows.
            log.emplace_back(hero->_HP, host->monster ? monster->_HP : -999);
        }
        // The first fight's hero and host are removed so that the second one is staged without
        // them.
        bk::destroy(&hero->gameObject());
        bk::destroy(&host->gameObject());
        world.step();
        return log;
    };
    const auto first = fight(77);
    const auto second = fight(77);
    EXPECT_EQ(first, second);
    // Two very short logs would be equal too easily. A bite of 6 does at most 8, so 30 hit points
    // last at least four turns, while the fist needs far longer to bring down 120.
    EXPECT_GT(first.size(), 3u);
}

class MonsterFlashes : public BattleStage {};

TEST_F(MonsterFlashes, FlashesLungeAndFadeRunTheirCourse) {
    MonsterStats* m = makeMonster("Slime", 40, 3);
    auto* sprite = m->gameObject().addComponent<bk::SpriteRenderer>();
    // A place away from the origin, so that returning to its own position can be told from
    // returning to zero.
    m->transform().setPosition({1.5f, 0.3f, 0.0f});

    bk::RoutineHandle flash = m->startRoutine("DamageFlash");
    // The colour is set in the stretch that runs at the start, so it shows before time moves.
    EXPECT_EQ(sprite->color, (bk::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    world.advance(0.4);
    EXPECT_TRUE(flash.finished());
    EXPECT_EQ(sprite->color, bk::Color::white());

    bk::RoutineHandle poison = m->startRoutine("PoisonFlash");
    EXPECT_EQ(sprite->color, (bk::Color{0, 1, 0, 1}));
    world.advance(0.9);
    EXPECT_FALSE(poison.finished()) << "the status flashes run twice, about 1.03 s";
    world.advance(0.3);
    EXPECT_TRUE(poison.finished());

    bk::RoutineHandle lunge = m->startRoutine("AttackMove");
    world.advance(0.1);
    EXPECT_LT(m->transform().position().x, 1.5f);
    world.advance(0.2);
    EXPECT_TRUE(lunge.finished());
    // Exact equality asks for the starting position to be restored; adding small steps back could
    // leave a float error.
    EXPECT_EQ(m->transform().position().x, 1.5f);

    bk::RoutineHandle fade = m->startRoutine("DestroyFade");
    world.advance(0.5);
    // Halfway the sprite must still be visible, so a fade that vanished at once would fail here.
    EXPECT_GT(sprite->color.a, 0.0f);
    world.advance(0.6);
    EXPECT_TRUE(fade.finished());
    EXPECT_EQ(sprite->color, bk::Color::clear());
}

class BattleButtons : public BattleTurns {};

TEST_F(BattleButtons, ClicksSoundThroughTheRunControllerAndImagesCanBeSwitched) {
    bk::GameObject* button = child(battleUI, "Button_Attack");
    auto* image = button->addComponent<bk::Image>();
    auto* click = button->addComponent<BattleButtonClickSE>();
    click->PlayClickSE();  // no run controller yet: silent, and no fault
    stage(30, 100, 1);
    // Staging may already have played sounds, so the click is measured as a difference.
    const int before = host->sounds;
    button->sendMessage("PlayClickSE");
    EXPECT_EQ(host->sounds, before + 1);
    host->battle().BattleUIActivate(false);
    // The images are looked at here, not whether the button object itself is active.
    EXPECT_FALSE(image->enabled());
    host->battle().BattleUIActivate(true);
    EXPECT_TRUE(image->enabled());
}

}  // namespace

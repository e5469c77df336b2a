/*
 * Plays the hero's and the monsters' battle data against the engine with small fixture pieces. The
 * hero tests choose a bag position, then check that the worn piece, the stored preference, the
 * on-screen number, the saved record and the copy in the hand agree. Pieces go into the bag before
 * the hero's first update, because world.step() is what makes him equip the position the
 * preferences name. The monster tests follow a template from JSON through its problem list to the
 * copy that fights, and pin the edge of the chance roll.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/json.h"
#include "game/inventory/equipment_save_data.h"
#include "game/shops/shop_icons.h"

namespace {

using namespace battle_test;
using Kind = ConstData::ITEM_KIND;

class HeroEquipment : public BattleStage {};

TEST_F(HeroEquipment, EquipsByPositionAndWarnsAtTwoOrLess) {
    addWeapon(3);
    addWeapon(2);
    HeroBattleStats* hero = makeHero(20);
    // The position stored can differ from the one asked for: -1 is kept as 999, while 2 in a bag
    // of two stays 2.
    struct Case {
        int position;
        int stored;
        const char* num;
        bool nearBreak;
        bool isDefault;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, "：3", false, false, "durability 3: no warning"},
        {1, 1, "：2", true, false, "durability 2: warning"},
        {999, 999, "：∞", false, true, "nothing equipped: the fist"},
        {2, 2, "：∞", false, true, "past the bag's end: the fist, the position kept"},
        {-1, 999, "：∞", false, true, "negative: nothing, stored as 999"},
    };
    // One hero goes through the rows in order, so each row also tests leaving the one before: the
    // fist after the durability 2 piece must switch the warning off again.
    for (const Case& c : cases) {
        hero->GetWeaponStats(c.position);
        EXPECT_EQ(hero->_equipWeaponInventoryNum, c.stored) << c.why;
        // No row expects -7, so a preference that was never written fails here instead of matching
        // by chance.
        EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", -7), c.stored) << c.why;
        EXPECT_EQ(textOf(weaponWindow, "Num"), c.num) << c.why;
        EXPECT_EQ(activeChild(weaponWindow, "NearBreak"), c.nearBreak) << c.why;
        const bool isDefault = c.isDefault;
        EXPECT_EQ(hero->_equipWeapon.get(), isDefault ? fist : sword) << c.why;
        EXPECT_EQ(hero->_power, isDefault ? 4 : 40) << c.why;
    }
    // One copy in the hand at a time.
    world.step();
    // Five choices were made without a step between them, so this fails if a copy from an earlier
    // choice still hangs in the hand.
    EXPECT_EQ(hero->_handPosition->transform().childCount(), 1);
}

TEST_F(HeroEquipment, AWeaponlessHeroWearsThePieceHisBagGainsAtHisPosition) {
    // No weapon and no preference: the hero of this area fights with his fist, and keeps
    // position 0, where the club he then finds goes.
    HeroBattleStats* first = makeHero(20);
    world.step();
    EXPECT_EQ(first->_equipWeapon.get(), fist);
    // Position 0 is past the end of an empty bag and is kept, like position 2 in a bag of two. Had
    // 999 been stored, the club added below would stay in the bag unworn.
    EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", -7), 0);
    EXPECT_EQ(textOf(weaponWindow, "Num"), "：∞");
    addWeapon(6);
    // With the first hero destroyed, the next one can learn the choice only from what outlives
    // him: the preference and the bag.
    bk::destroy(&first->gameObject());
    // The next area's hero takes it up, and it wears.
    HeroBattleStats* next = makeHero(20);
    world.step();
    EXPECT_EQ(next->_equipWeapon.get(), sword);
    EXPECT_EQ(next->_power, 40);
    EXPECT_EQ(textOf(weaponWindow, "Num"), "：6");
    // False means the piece was worn but did not break: 6 goes to 5, and the saved record must
    // follow.
    EXPECT_FALSE(next->ConsumeWeapon());
    EXPECT_EQ(EquipmentSaveData::Instance()._equipmentList[0].Durable(), 5);
    // The same for the armour.
    EXPECT_EQ(bk::Prefs::getInt("EquipArmorInventoryNum", -7), 0);
}

TEST_F(HeroEquipment, TheHandHoldsThePictureOfTheWeaponWornAndNothingBareHanded) {
    addWeapon(1);
    HeroBattleStats* hero = makeHero(20);
    world.step();  // the first update equips position 0
    // Gives an empty string for a missing copy, a missing image and a missing sprite alike. A
    // check for "" therefore needs a separate check that the copy exists, as done for the fist
    // below.
    auto heldPicture = [&]() -> std::string {
        bk::GameObject* copy = hero->_weaponObject.get();
        const bk::Image* img = copy != nullptr ? copy->getComponent<bk::Image>() : nullptr;
        return img != nullptr && img->sprite ? img->sprite->name : std::string();
    };
    hero->GetWeaponStats(0);
    EXPECT_EQ(heldPicture(), shopIconSpriteFor(sword));
    hero->GetWeaponStats(999);
    ASSERT_TRUE(hero->_weaponObject);
    EXPECT_EQ(heldPicture(), "");  // the fist's copy shows nothing
    hero->GetWeaponStats(0);
    EXPECT_EQ(heldPicture(), shopIconSpriteFor(sword));
    // The sword breaks: the hand is empty at once.
    EXPECT_TRUE(hero->ConsumeWeapon());
    // The hero's reference is empty before any step, while the child count is read only after one.
    EXPECT_FALSE(hero->_weaponObject);
    world.step();
    EXPECT_EQ(hero->_handPosition->transform().childCount(), 0);
}

TEST_F(HeroEquipment, FirstUpdateEquipsWhatThePreferencesNameAndAbsentReadsZero) {
    addWeapon(5);
    addArmor(9);
    // The maximum comes from this static value and the current hit points from makeHero's
    // argument; 35 and 12 differ so that a mix-up shows.
    PlayerStats::PLAYER_MAX_HP = 35;
    HeroBattleStats* hero = makeHero(12);
    world.step();
    EXPECT_EQ(hero->_MaxHP, 35);
    EXPECT_EQ(hero->_HP, 12);
    EXPECT_EQ(hero->_equipWeapon.get(), sword);
    EXPECT_EQ(hero->_equipArmor.get(), cloth);
    EXPECT_EQ(hero->_defence, 4);
    EXPECT_EQ(hero->_elementType_Defence, HeroBattleStats::ElementType::Water);
    EXPECT_EQ(textOf(armorWindow, "Num"), "：9");
    // The template mirrors the piece's durability when equipped.
    EXPECT_EQ(sword->getComponent<WeaponStats>()->Durable(), 5);
}

TEST_F(HeroEquipment, WearLowersTheRecordWarnsBelowThreeAndBreaksAtZero) {
    addWeapon(4);
    addWeapon(1);
    HeroBattleStats* hero = makeHero(20);
    world.step();  // the first update equips position 0 (no preference yet)
    ASSERT_EQ(hero->_equipWeapon.get(), sword);
    EXPECT_FALSE(hero->ConsumeWeapon());
    // Wear must reach both the bag's piece and the saved record: 4 becomes 3 in each. At 3 the
    // warning is still off; the next use brings it to 2 and turns it on.
    EXPECT_EQ(weapons->getBag()[0].Durable(), 3);
    EXPECT_EQ(EquipmentSaveData::Instance()._equipmentList[0].Durable(), 3);
    EXPECT_FALSE(activeChild(weaponWindow, "NearBreak"));
    EXPECT_FALSE(hero->ConsumeWeapon());
    EXPECT_EQ(textOf(weaponWindow, "Num"), "：2");
    EXPECT_TRUE(activeChild(weaponWindow, "NearBreak"));
    // The message gives the durability before the wear, so the second use, from 3 to 2, logs 3.
    EXPECT_TRUE(bk::Log::contains("武器消耗:Old:3Inventry:3equipWeaponIndex:0"));

    // The piece at 1 breaks: it leaves the bag and its record, the fist takes over.
    hero->GetWeaponStats(1);
    EXPECT_TRUE(hero->ConsumeWeapon());
    EXPECT_EQ(weapons->getBag().size(), 1u);
    EXPECT_EQ(EquipmentSaveData::Instance()._equipmentList.size(), 1u);
    EXPECT_EQ(hero->_equipWeapon.get(), fist);
    EXPECT_EQ(hero->_power, 4);
    // A break stores 999 and not the old position 1. A kept position would be filled by the next
    // piece gained there, and the hero would wear it without having chosen it.
    EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", 0), 999);
    EXPECT_EQ(textOf(weaponWindow, "Num"), "：∞");
    EXPECT_FALSE(activeChild(weaponWindow, "NearBreak"));
    EXPECT_FALSE(hero->_weaponObject);  // no new copy in the hand
    world.step();
    EXPECT_EQ(hero->_handPosition->transform().childCount(), 0);

    // Nothing equipped: no wear, no break.
    const auto before = weapons->getBag()[0].Durable();
    // The piece left at position 0 has durability 2, and using the fist must not lower it.
    EXPECT_FALSE(hero->ConsumeWeapon());
    EXPECT_EQ(weapons->getBag()[0].Durable(), before);
}

TEST_F(HeroEquipment, BrokenArmourLeavesItsElementUntilTheNextChoice) {
    addArmor(1);
    HeroBattleStats* hero = makeHero(20);
    hero->GetArmorStats(0);
    EXPECT_TRUE(hero->ConsumeArmor());
    EXPECT_EQ(armours->getBag().size(), 0u);
    EXPECT_EQ(hero->_equipArmor.get(), body);
    EXPECT_EQ(hero->_defence, 0);
    // Breaking resets the defence and the worn piece but not the element, which returns to Normal
    // only when GetArmorStats runs again.
    EXPECT_EQ(hero->_elementType_Defence, HeroBattleStats::ElementType::Water);
    EXPECT_EQ(bk::Prefs::getInt("EquipArmorInventoryNum", 0), 999);
    EXPECT_TRUE(bk::Log::contains("防具消耗:Old:1Inventry:1equipArmorIndex:0"));
    hero->GetArmorStats(999);
    EXPECT_EQ(hero->_elementType_Defence, HeroBattleStats::ElementType::Normal);
}

TEST_F(HeroEquipment, StatusIconsSitOnTheirSlots) {
    HeroBattleStats* hero = makeHero(20);
    bk::GameObject* frame = &hero->transform().find("ConditonFrame")->gameObject();
    auto iconAt = [&](const char* icon) { return frame->transform().find(icon)->position().x; };
    hero->CheckCondition();
    EXPECT_FALSE(frame->activeSelf());
    hero->_isPoison = true;
    hero->_isConfusion = true;
    hero->CheckCondition();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(activeChild(frame, "Poison"));
    EXPECT_FALSE(activeChild(frame, "Paralyze"));
    EXPECT_TRUE(activeChild(frame, "Confuse"));
    EXPECT_EQ(iconAt("Poison"), -1.0f);
    EXPECT_EQ(iconAt("Confuse"), 1.0f);
    EXPECT_FALSE(activeChild(frame, "Slot_Left"));
    // Each condition has its own place, at x -1, 0 and 1. Poison and confusion alone leave the
    // middle empty, so paralysis arriving later moves neither of them.
    hero->_isParalyzed = true;
    hero->CheckCondition();
    EXPECT_EQ(iconAt("Poison"), -1.0f);
    EXPECT_EQ(iconAt("Paralyze"), 0.0f);
    EXPECT_EQ(iconAt("Confuse"), 1.0f);
}

class Monsters : public BattleStage {};

TEST_F(Monsters, TheCopyTakesItsMaximumAndNamesFallBack) {
    MonsterStats* m = makeMonster("Slime", 40, 3);
    EXPECT_EQ(m->_MaxHP, 40);
    EXPECT_EQ(m->Name(), "Slime");
    ASSERT_EQ(m->_actionList.size(), 1u);
    // The attack list points into the copy, not at the template's attack.
    EXPECT_EQ(&m->_actionList[0]->gameObject().transform().parent()->gameObject(),
              &m->gameObject());
    m->_languageNameTag.clear();
    // Without a tag the name falls back to the same text, so only the logged error shows that the
    // other path was taken.
    EXPECT_EQ(m->Name(), "Slime");
    EXPECT_TRUE(bk::Log::contains("error Slime has no languageNameTag"));
}

TEST_F(Monsters, AttackChanceIsLessOrEqual) {
    MonsterStats* m = makeMonster("Slime", 40, 3);
    MonsterBattleAction* act = m->_actionList[0].get();
    act->_poisonEffectRate = 0;
    act->_paralyzeEffectRate = 50;
    // Each call takes one draw, in this order. Rate 0 succeeds on a draw of exactly 0 and fails at
    // 0.001, which is 0.1 percent; rate 50 succeeds at 0.5 and fails at 0.51.
    bk::Random::script({0.0f, 0.001f, 0.5f, 0.51f});
    EXPECT_TRUE(act->IsPoisonAttackSuccess());
    EXPECT_FALSE(act->IsPoisonAttackSuccess());
    EXPECT_TRUE(act->IsParalyzeAttackSuccess());
    EXPECT_FALSE(act->IsParalyzeAttackSuccess());
}

TEST_F(Monsters, ReadJsonFillsEveryBattleField) {
    const auto j = bk::parseJson(R"({
        "_name": "コロナッツ", "_languageNameTag": "ENEMY_DUNG1_Koronuts", "_info": "nut",
        "EncountArea": [1, 2], "_HP": 24, "_defence": 3, "_elementType_Defence": "WOOD",
        "_actionList": [{"ActionName": "たいあたり", "_languageNameTag": "Koronuts_ATTACK1_ACTION",
                         "_elementType_Attack": "WOOD", "_power": 7, "_isPoisonAttack": true,
                         "_poisonEffectRate": 20, "_attackEffect": "Fx"}],
        "_actionRate": [1], "SupplyRate": 40, "_dropItem": ["X_Herb"], "_dropRate": [2.5],
        "_destroySE": "SE_Down"})");
    ASSERT_TRUE(j);
    bk::GameObject* t = bk::GameObject::createTemplate("Koronuts");
    MonsterContentResources res;
    // Names in the JSON become objects through these lookups, and null means unknown, which the
    // loader reports for an item.
    res.item = [&](const std::string& tag) { return tag == "X_Herb" ? herb : nullptr; };
    bk::GameObject* fx = bk::GameObject::createTemplate("Fx");
    res.effect = [&](const std::string& name) { return name == "Fx" ? fx : nullptr; };
    std::vector<std::string> problems;
    MonsterStats* s = MonsterStats::readJson(*t, *j, res, problems, "Koronuts");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The list loader refuses keys it does not know; every key read here must be on the list.
    const auto& known = MonsterStats::jsonKeys();
    // This walks the top-level keys only; those inside an attack entry are not compared.
    for (auto it = j->begin(); it != j->end(); ++it) {
        EXPECT_NE(std::find(known.begin(), known.end(), it.key()), known.end()) << it.key();
    }
    EXPECT_EQ(s->_HP, 24);
    EXPECT_EQ(s->_defence, 3);
    EXPECT_EQ(s->_elementType_Defence, MonsterStats::ElementType::WOOD);
    EXPECT_EQ(s->EncountArea, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(s->SupplyRate, 40);
    ASSERT_EQ(s->_dropItem.size(), 1u);
    EXPECT_EQ(s->_dropItem[0].get(), herb);
    EXPECT_EQ(s->_dropRate, (std::vector<float>{2.5f}));
    ASSERT_EQ(s->_actionList.size(), 1u);
    const MonsterBattleAction* a = s->_actionList[0].get();
    EXPECT_EQ(a->_power, 7);
    EXPECT_EQ(a->_elementType_Attack, MonsterBattleAction::ElementType::WOOD);
    EXPECT_TRUE(a->_isPoisonAttack);
    EXPECT_EQ(a->_poisonEffectRate, 20);
    EXPECT_EQ(a->_attackEffect.get(), fx);
    // The attack's object is named after its language tag, not its ActionName.
    EXPECT_EQ(a->gameObject().name(), "Koronuts_ATTACK1_ACTION");
    // A copy made for a battle carries its own attack and its maximum.
    bk::GameObject* copy = bk::GameObject::instantiate(*t);
    MonsterStats* c = copy->getComponent<MonsterStats>();
    EXPECT_EQ(c->_MaxHP, 24);
    EXPECT_EQ(&c->_actionList[0]->gameObject().transform().parent()->gameObject(), copy);
}

TEST_F(Monsters, ReadJsonReportsFaultsAndNeverLeavesAWeightWithoutItsEntry) {
    struct Case {
        const char* json;
        const char* fault;
        // Sizes expected after loading, faults included. An attack without a weight is kept and
        // given one (1 and 1), whereas one drop with two weights loses both lists (0 drops).
        size_t attacks, attackWeights, drops;
    };
    const Case cases[] = {
        {R"({"_languageNameTag": "A"})", "missing _HP", 0, 0, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "_actionList": [{"_languageNameTag": "B"}]})",
         "_actionRate must give one weight per attack", 1, 1, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "_dropItem": ["X_Herb"], "_dropRate": [1, 2]})",
         "_dropRate must give one weight per drop", 0, 0, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "_dropItem": ["Nope"], "_dropRate": [1]})",
         "_dropItem Nope is not an item", 0, 0, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "SupplyRate": 101})", "SupplyRate is 101", 0, 0, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "_elementType_Defence": "ICE"})",
         "has no element ICE", 0, 0, 0},
        {R"({"_languageNameTag": "A", "_HP": 5, "_actionList": [], "_actionRate": []})", nullptr, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        const auto j = bk::parseJson(c.json);
        ASSERT_TRUE(j) << c.json;
        // A fresh template for each row keeps one row's lists and faults out of the next.
        bk::GameObject* t = bk::GameObject::createTemplate("M");
        MonsterContentResources res;
        res.item = [&](const std::string& tag) { return tag == "X_Herb" ? herb : nullptr; };
        std::vector<std::string> problems;
        MonsterStats* s = MonsterStats::readJson(*t, *j, res, problems, "M");
        if (c.fault == nullptr) {
            EXPECT_TRUE(problems.empty()) << c.json;
        } else {
            // Exactly one problem is expected, so a fault that sets off a second message fails
            // too; the assert also guards the index below.
            ASSERT_EQ(problems.size(), 1u) << c.json;
            EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
        }
        EXPECT_EQ(s->_actionList.size(), c.attacks) << c.json;
        // A weighted draw over the rates yields an index into the attacks, so a weight without its
        // entry could pick an attack that does not exist.
        EXPECT_EQ(s->_actionRate.size(), c.attackWeights) << c.json;
        EXPECT_EQ(s->_dropItem.size(), c.drops) << c.json;
        EXPECT_EQ(s->_dropRate.size(), s->_dropItem.size()) << c.json;
    }
}

}  // namespace

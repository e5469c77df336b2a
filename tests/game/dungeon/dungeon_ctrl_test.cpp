// The run controller in the scene the game builds for "Nuts": the pedlar's deal, the defeat's
// coins and the one exit, and the wait on an effect that removes itself.

#include "game/dungeon/dungeon_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite.h"
#include "game/dungeon/encounter_objects.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/registry.h"

namespace {

using RunState = DungeonCtrl::RunState;

// A hero of rank 1 with 20 hit points who has met his first monster, with `coins`, entering
// Nuts at area 1;
// stepped until the first wave is resolved and the choice is his.
class DungeonRun : public ::testing::Test {
  protected:
    // Everything the run reads at its start is written before the scene loads. The ASSERTs here
    // return from this helper alone, so a failed load leaves ctrl null for the test that called
    // it. A test that looks at the opening itself passes untilChoice = false and does its own
    // stepping.
    void enter(int coins, bool emptyWaves = true, int rank = 1, bool untilChoice = true) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, coins);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 20);
        bk::Prefs::setInt("isFirstBattleStart", 1);
        // The stamp is the test world's clock, narrowed to 32 bits because preferences hold ints.
        bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(world.clock()));
        bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
        scenes::registerGameScenes({});
        ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonScene1"));
        ctrl = bk::findObjectOfType<DungeonCtrl>();
        ASSERT_NE(ctrl, nullptr);
        if (emptyWaves) {
            // The weights can be changed only once the scene has built its selector, and before
            // time advances. With four zeros and a 1 in the last place the draw gives kind 4, the
            // empty wave, so no monster, box, pedlar or priest turns up on its own.
            for (auto& w : ctrl->_encountSelecter.SelectWeight) {
                w = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
            }
        }
        if (untilChoice) {
            world.advance(3.0);
            ASSERT_EQ(ctrl->state(), RunState::Choice);
        }
    }

    // The default of -1 tells a missing key from a purse that holds 0.
    int coins() const { return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, -1); }
    std::string message() const { return ctrl->windows()._messageText->text(); }
    BagHandler& bags() const { return *ctrl->_myInventory->_bagHandler; }

    // The pedlar stands in this wave offering `item`; 2 s later he asks.
    void meetPedlarOffering(bk::GameObject* item) {
        // One item with weight 1 in entry 0 leaves the draw nothing else to choose. The stock has
        // to be replaced before SetPedlar and CheckEncounter start the meeting.
        auto* stock = ctrl->_dungeonPedlar->getComponent<Pediar_Ctrl>();
        stock->_stockSetting._encounterList[0] = {item};
        stock->_stockSetting.SelectWeight[0] = {1.0f};
        ctrl->SetPedlar(DungeonCtrl::Placement::Meeting);
        ctrl->CheckEncounter();
        ASSERT_EQ(ctrl->state(), RunState::PedlarOffer);
        // A little more than the 2 s he waits, so the panel is up before a test answers for the
        // hero.
        world.advance(2.1);
        ASSERT_TRUE(ctrl->windows()._pedlarConfirm->activeSelf());
    }

    // gtest builds a new fixture for every test, so each one starts with its own world and a null
    // ctrl.
    bk::testkit::TestWorld world;
    // Found in the loaded scene and not owned. Tests that run on into MansionScene read the
    // preferences and PlayerStats from then on, not this pointer.
    DungeonCtrl* ctrl = nullptr;
};

// Saying no goes from PedlarOffer through PedlarFarewell to Choice. isChoicePhase() and accepts()
// differ in the middle state: the first already says yes, the second still refuses input, and code
// that needs a pressable button has to ask the second.
TEST_F(DungeonRun, ThePedlarsFarewellIsTheChoicePhaseWithNoButtonsUntilItsPanelComes) {
    enter(27);
    bk::GameObject* bottle = InventoryAssets::Instance().findTemplate("T00_HealBottle");
    ASSERT_NE(bottle, nullptr);
    meetPedlarOffering(bottle);
    // While the offer is open the run is not in the choice phase, although the hero is being asked
    // something.
    EXPECT_FALSE(ctrl->isChoicePhase());
    ctrl->CanclePedlarItem();
    // Two seconds of farewell: the choice phase holds, but nothing is taken yet.
    EXPECT_EQ(ctrl->state(), RunState::PedlarFarewell);
    EXPECT_TRUE(ctrl->isChoicePhase());
    for (auto input : {DungeonCtrl::RunInput::GoNext, DungeonCtrl::RunInput::OpenTools,
                       DungeonCtrl::RunInput::PedlarAnswer}) {
        EXPECT_FALSE(ctrl->accepts(input));
    }
    // A window closed meanwhile gives the choice panel back, as in the choice itself.
    ctrl->SetBattleUI();
    EXPECT_TRUE(ctrl->windows()._choiceUI->activeSelf());
    EXPECT_FALSE(ctrl->windows()._battleUI->activeSelf());
    // Past the two seconds of farewell, the state becomes Choice and the same GoNext that was
    // refused above is accepted.
    world.advance(2.1);
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    EXPECT_TRUE(ctrl->accepts(DungeonCtrl::RunInput::GoNext));
}

// Three meetings over the same bottle change one condition at a time: the bag is full, then there
// is room but 27 coins against a price of 28, then the coins match the price exactly.
TEST_F(DungeonRun, ThePedlarChargesNothingWhenTheBagIsFullOrTheCoinsShort) {
    enter(27);
    bk::GameObject* bottle = InventoryAssets::Instance().findTemplate("T00_HealBottle");
    ASSERT_NE(bottle, nullptr);  // costs 40: the pedlar asks 28
    const auto kind = ConstData::ITEM_KIND::TOOL;
    const int held = bags().getBagItemNum(bottle, kind);
    // Tops the stack up from whatever the run started with, so the count is 99 however many
    // bottles the hero already held.
    bags().addItem(bottle, kind, 99 - held);
    ASSERT_EQ(bags().getBagItemNum(bottle, kind), 99);

    // A full stack: nothing charged, nothing added, the hero gives up.
    meetPedlarOffering(bottle);
    // The panel's text carries the asked price and not the cost: 70% of 40 is 28.
    EXPECT_EQ(ctrl->windows()
                  ._pedlarConfirm->transform()
                  .find("MessageWindow/Text")
                  ->gameObject()
                  .getComponent<bk::Text>()
                  ->text(),
              "要不要用28G来买回复药呢？\n");
    ctrl->GetPedlarItem();
    // The hero is also a coin short here, yet the message below speaks of the bag, because the bag
    // is checked before the purse.
    EXPECT_EQ(coins(), 27);
    EXPECT_EQ(bags().getBagItemNum(bottle, kind), 99);
    EXPECT_EQ(message(), "但是这个已经拿不下了・・・\n勇者 放弃了购买");
    // The refusal clears the offer as well, so nothing is left over for the next meeting.
    EXPECT_FALSE(ctrl->PedlarItem);
    world.advance(2.1);
    EXPECT_EQ(ctrl->state(), RunState::Choice);

    // Room in the bag, one coin short: refused.
    bags().removeItem(bottle, kind, 1, 0);
    meetPedlarOffering(bottle);
    ctrl->GetPedlarItem();
    EXPECT_EQ(coins(), 27);
    EXPECT_EQ(bags().getBagItemNum(bottle, kind), 98);
    EXPECT_EQ(message(), "・・・金钱不够哦 下次再来吧");
    // Waits out the answer, so that the next meeting does not start in the middle of this one.
    world.advance(2.1);

    // Exactly the price: sold, and the bag's file holds the 99th bottle.
    PlayerStats::InstancePlayerStats()->addCoin(1);
    meetPedlarOffering(bottle);
    ctrl->GetPedlarItem();
    // 27 + 1 = 28 coins against a price of 28 leaves 0: having exactly the price is enough.
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(bags().getBagItemNum(bottle, kind), 99);
    EXPECT_EQ(message(), "获得了『回复药』");
    // A second "yes" after the answer buys nothing more.
    ctrl->GetPedlarItem();
    EXPECT_EQ(coins(), 0);
    // The file is read while the run is still going on, so the purchase has to be saved at the
    // sale and not when the scene is left.
    const auto file =
        bk::Files::readText(bk::Files::join(world.dataDir(), "ToolItemSaveData.json"));
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find(R"({"_index":0,"_num":99,"_kind":0})"), std::string::npos) << *file;
}

// Half of 99 rounded down is 49, which leaves 50. If the second call charged again it would take
// 25 more and leave 25, so the check for 50 covers both the rounding and the single charge.
TEST_F(DungeonRun, ADefeatTakesHalfTheCoinsOnceAndTheRunEndsAtTheMansionWithItOnDisk) {
    enter(99);
    // Zero hit points are set by hand, with no battle fought; WithdrawDungeon then treats the run
    // as a defeat.
    ctrl->hero()->_HP = 0;
    ctrl->WithdrawDungeon();
    ctrl->WithdrawDungeon();  // a second check in the same turn changes nothing
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(ctrl->state(), RunState::Leaving);
    EXPECT_FALSE(ctrl->windows()._choiceUI->activeSelf());
    // Long enough for the defeat to play out and the next scene to load. The hero arrives there
    // with 0 hit points, not healed on the way.
    world.advance(8.0);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 0);
    // What reached the file.
    bk::Prefs::reset();
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 50);
}

// ConfirmFinishDungeon swaps the choice panel's buttons for yes and no. From there
// ChoisFinishDungeon(true) puts the old buttons and the question back, while FinishDungeon ends
// the run.
TEST_F(DungeonRun, GoingHomeAsksFirstAndNoLeavesTheRunAsItWas) {
    enter(100);
    ctrl->ConfirmFinishDungeon();
    EXPECT_EQ(message(), "真的要 返回吗？");
    EXPECT_TRUE(
        ctrl->windows()._choiceUI->transform().find("Button_Yes")->gameObject().activeSelf());
    EXPECT_FALSE(ctrl->windows()._choiceUI->transform().find("GoNext")->gameObject().activeSelf());
    // With true the method undoes the question. The goal tests below pass false to the same method
    // to press on, so the argument must not be mixed up.
    ctrl->ChoisFinishDungeon(true);  // "Button_No"
    EXPECT_EQ(message(), "要前往战斗场景之后的地方吗？");
    EXPECT_TRUE(ctrl->windows()._choiceUI->transform().find("GoNext")->gameObject().activeSelf());
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    ctrl->FinishDungeon();  // "Button_Yes"
    EXPECT_EQ(ctrl->state(), RunState::Leaving);
    EXPECT_EQ(message(), "勇者 返回了公寓");
    // Going home of his own will costs nothing: the 20 hit points are carried out unchanged, and
    // below all 100 coins are still there, where a defeat would have halved them.
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 20);
    world.advance(4.5);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    EXPECT_EQ(coins(), 100);
}

// The goal is reached by placing the run at its end instead of walking there. The treasure goes
// into the weapon bag, the run leaves by itself, and the goal's key is found in the saved
// preferences.
TEST_F(DungeonRun, TheGoalTreasureIsTakenAndTheGoalRecorded) {
    enter(100);
    // Counted beforehand because the hero does not start with an empty weapon bag; the test asks
    // for one more than this, not for a fixed number.
    const size_t weapons = ctrl->_myInventory->_weaponBag->getBag().size();
    // Areas count from 0, so 8 is the ninth and last. The wave is set to the area's last index,
    // its wave count less 1, which is where areaEndAt answers Goal: with 5 waves that is wave 4.
    ctrl->_currentAreaNum = 8;
    ctrl->_currentWaveNum = ctrl->_area_WaveSetting[8] - 1;
    // The walk that would have put up the monolith is skipped, so the test has to supply the sign
    // board the goal needs.
    ctrl->NextSignBoard = bk::instantiate(*ctrl->_monolithTemplate, &ctrl->_stage->transform());
    ctrl->ChoisFinishDungeon(false);
    EXPECT_EQ(ctrl->state(), RunState::Leaving);
    EXPECT_EQ(message(),
              "该战斗场景 似乎就只到这里了・・・\n勇者发现了『七草之剑』！\n勇者 瞬移到了公寓");
    ASSERT_EQ(ctrl->_myInventory->_weaponBag->getBag().size(), weapons + 1);
    // Compared by address: the new entry refers to the treasure's own template, not to an equal
    // object.
    EXPECT_EQ(ctrl->_myInventory->_weaponBag->getBag().back().ItemObject(),
              ctrl->_treasureDX.get());
    world.advance(4.5);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    bk::Prefs::reset();  // what reached the file
    EXPECT_EQ(bk::Prefs::getInt("Dungeon1ReachedGoal"), 1);
}

TEST_F(DungeonRun, AFullWeaponBagLeavesTheGoalTreasureForNextTime) {
    enter(100);
    bk::GameObject* club = InventoryAssets::Instance().findTemplate("W01_TogeTogeNoBo");
    // Fills the bag to 99 from whatever it holds already: one starting club would mean adding 98.
    // A size of 99 leaves no room for the treasure.
    bags().addItem(club, ConstData::ITEM_KIND::WEAPON,
                   99 - static_cast<int>(ctrl->_myInventory->_weaponBag->getBag().size()));
    ASSERT_EQ(ctrl->_myInventory->_weaponBag->getBag().size(), 99u);
    ctrl->_currentAreaNum = 8;
    ctrl->_currentWaveNum = ctrl->_area_WaveSetting[8] - 1;
    ctrl->NextSignBoard = bk::instantiate(*ctrl->_monolithTemplate, &ctrl->_stage->transform());
    ctrl->ChoisFinishDungeon(false);
    // The hero still finds the sword and still goes home; one more line between the two says that
    // he cannot carry it.
    EXPECT_EQ(
        message(),
        "该战斗场景 似乎就只到这里了・・・\n勇者发现了『七草之剑』！\n但是已经拿不下这个了・・・"
        "\n勇者 瞬移到了公寓");
    EXPECT_EQ(ctrl->_myInventory->_weaponBag->getBag().size(), 99u);
    world.advance(4.5);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "MansionScene");
    // The reset makes the next check look at the saved preferences. The key must be missing
    // altogether, because a recorded goal would mean the treasure was already taken.
    bk::Prefs::reset();
    EXPECT_FALSE(bk::Prefs::hasKey("Dungeon1ReachedGoal"));
}

// The priest is met three times: with the blessing unused, with it used up in the same area, and
// again in the next area, where it is back.
TEST_F(DungeonRun, ThePriestHealsOnceAnAreaAndCuresTheStatuses) {
    enter(100);
    HeroBattleStats* hero = ctrl->hero();
    ASSERT_EQ(hero->_HP, 20);
    hero->_isPoison = true;
    hero->_isParalyzed = true;
    ctrl->SetPriest(DungeonCtrl::Placement::Meeting);
    ctrl->CheckEncounter();
    EXPECT_EQ(message(), "遇到了僧侣\n借助祈祷之力 勇者回复了！");
    // From 20 to 30, the hero's maximum, as the "30 / 30" below shows. The stored hit points and
    // the bar's text must follow in the same call, before time advances.
    EXPECT_EQ(hero->_HP, 30);
    EXPECT_FALSE(hero->_isPoison);
    EXPECT_FALSE(hero->_isParalyzed);
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 30);
    EXPECT_EQ(ctrl->windows()._playerHPNum->text(), "30 / 30");
    world.advance(1.5);  // the blessing's light has gone
    EXPECT_EQ(ctrl->state(), RunState::Choice);

    // A second priest in the same area has no blessing left.
    hero->_HP = 12;
    // This meeting ends in Choice with no waiting, since there is no light to wait for, and the 12
    // hit points stay as they are.
    ctrl->SetPriest(DungeonCtrl::Placement::Meeting);
    ctrl->CheckEncounter();
    EXPECT_EQ(message(), "祈祷之力 貌似已经不能使用了・・・");
    EXPECT_EQ(hero->_HP, 12);
    EXPECT_EQ(ctrl->state(), RunState::Choice);

    // The blessing comes back with the next area: walk on through the empty waves.
    for (int i = 0; i < 3 && ctrl->_currentAreaNum == 0; ++i) {
        // One press for one wave, with enough time for the walk and the empty encounter after it.
        // The loop stops after three tries, so a run that gets stuck fails at the check below
        // instead of hanging.
        ctrl->GoToNextWave_Button();
        world.advance(9.0);
    }
    ASSERT_EQ(ctrl->_currentAreaNum, 1);
    ASSERT_EQ(ctrl->state(), RunState::Choice);
    hero = ctrl->hero();  // each area brings its own hero on stage
    ASSERT_NE(hero, nullptr);
    hero->_HP = 12;
    // With the poison and the paralysis above, this makes the third status the blessing cures.
    hero->_isConfusion = true;
    ctrl->SetPriest(DungeonCtrl::Placement::Meeting);
    ctrl->CheckEncounter();
    EXPECT_EQ(message(), "遇到了僧侣\n借助祈祷之力 勇者回复了！");
    EXPECT_EQ(hero->_HP, 30);
    EXPECT_FALSE(hero->_isConfusion);
}

// A player who presses "go on" on the very frame the choice is his walks one wave a press:
// the walk that brought the choice must not finish its work inside the next one (it used to
// take the next walk's wave for the area's end and offer a second choice mid-walk, so the sign
// was skipped and two walks ran at once).
TEST_F(DungeonRun, GoingOnTheMomentTheChoiceComesWalksOneWaveAPress) {
    enter(100);
    const int waves = ctrl->_area_WaveSetting[0];
    // With a single wave there would be no second walk in the area for the first one to disturb.
    ASSERT_GE(waves, 2);
    // The transitions are counted from the log, so the capture has to begin before the first
    // press.
    bk::Log::startCapture();
    int presses = 0;
    // The state is looked at before each step, so the press falls on the first frame that shows
    // Choice. The limit of 6000 frames ends a run that never gets to the next area.
    for (int frame = 0; frame < 6000 && ctrl->_currentAreaNum == 0; ++frame) {
        if (ctrl->state() == RunState::Choice) {
            ctrl->GoToNextWave_Button();
            ++presses;
        }
        world.step();
    }
    ASSERT_EQ(ctrl->_currentAreaNum, 1);
    // With 3 waves, for example, three presses: two walks end at an encounter and the third leads
    // into the next area, which gives the one "Walk -> Entry" below. A walk that fell straight
    // back into Choice would be counted on its own, and there must be none.
    EXPECT_EQ(presses, waves);
    // Every walk ends at its wave's encounter or in the next area.
    EXPECT_EQ(bk::Log::countContaining("DungeonCtrl: Choice -> Walk"), waves);
    EXPECT_EQ(bk::Log::countContaining("DungeonCtrl: Walk -> Choice"), 0);
    EXPECT_EQ(bk::Log::countContaining("DungeonCtrl: Walk -> Entry"), 1);
    // More time with no press: a walk left running from the old area would now show itself by
    // moving the area or the wave on.
    world.advance(6.0);
    bk::Log::stopCapture();
    EXPECT_EQ(ctrl->_currentAreaNum, 1);
    EXPECT_EQ(ctrl->_currentWaveNum, 0);
    EXPECT_EQ(ctrl->state(), RunState::Choice);
}

// StartArea counts from 1 and _currentAreaNum from 0, so area 4 is index 3 and belongs to
// background set 1. Both preferences are set before the run starts, the opened warp point and the
// passed gate, so the hero goes straight in.
TEST_F(DungeonRun, AStartAtArea4WithTheGatePassedEntersItDirectly) {
    DungeonCtrl::StartArea = 4;
    bk::Prefs::setInt("Dungeon1_1", 1);
    bk::Prefs::setInt("Dungeon1_1_Clear", 1);
    enter(100);
    EXPECT_EQ(ctrl->_currentAreaNum, 3);
    EXPECT_EQ(ctrl->_currentSetNum, 1);
    EXPECT_EQ(ctrl->scenery()._currentDungeonBG->name(), "DungeonBackGround1");
    EXPECT_EQ(ctrl->windows()._areaNumBG->gameObject().getComponentInChildren<bk::Text>()->text(),
              "区域 4");
}

TEST_F(DungeonRun, AStartAtArea4BeginsAtTheGateWhichARankHighEnoughPasses) {
    DungeonCtrl::StartArea = 4;
    // The run begins in WarpGate here, so enter() must not wait for the choice.
    enter(100, true, 3, false);
    world.step(2);
    EXPECT_EQ(ctrl->state(), RunState::WarpGate);
    // The background is already the one behind the gate while the hero is still standing before
    // it.
    EXPECT_EQ(ctrl->_currentSetNum, 1);
    world.advance(5.0);  // the hero enters; the warp point opens on this first visit
    EXPECT_EQ(bk::Prefs::getInt("Dungeon1_1"), 1);
    EXPECT_EQ(message(), "瞬移点开放");
    // Opening the warp point and passing the gate are recorded under two keys: Dungeon1_1 comes
    // with the first visit, Dungeon1_1_Clear when the rank lets him through.
    world.advance(2.5);  // rank 3 is enough: the gate opens and the hero walks through
    EXPECT_EQ(message(), "勇者朝着前方迈进了");
    EXPECT_EQ(bk::Prefs::getInt("Dungeon1_1_Clear"), 1);
    world.advance(6.0);  // into area 4
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    EXPECT_EQ(ctrl->_currentAreaNum, 3);
    EXPECT_EQ(ctrl->windows()._areaNumBG->gameObject().getComponentInChildren<bk::Text>()->text(),
              "区域 4");
}

// A stored position is used only if it points into the bag. The weapon's -3 does not, so he
// carries Weapon00 and 999 is stored in its place; the armour's 0 does, so he wears the robe.
TEST_F(DungeonRun, TheHeroCarriesTheEquippedPiecesAndABadPositionStoresNothingEquipped) {
    // A hero of an earlier session: the starting club and robe in the bag, the choices stored.
    ASSERT_TRUE(
        bk::Files::writeAtomic(bk::Files::join(bk::Files::dataDir(), "EquipmentSaveData.json"),
                               R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0},)"
                               R"({"_index":0,"_durable":20,"_kind":1}]})"));
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -3);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    enter(100);
    HeroBattleStats* hero = ctrl->hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->_equipWeaponInventoryNum, 999);
    // The preference is corrected too, not just the hero's field, so the -3 does not come back
    // with the next run.
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM), 999);
    EXPECT_EQ(hero->_equipWeapon->name(), "Weapon00");
    EXPECT_EQ(hero->_equipArmorInventoryNum, 0);
    EXPECT_EQ(hero->_equipArmor->name(), "A01_BoroNoHuku");
    EXPECT_EQ(hero->_defence, 3);
    EXPECT_EQ(hero->_MaxHP, 30);
    // The hit points come from the preference and are not filled up to the maximum of 30.
    EXPECT_EQ(hero->_HP, 20);
}

// The wait belongs to the state that plays when it is made. It ends in three ways: the animator is
// gone, the state has played through, or another state has taken its place. Code that waits on an
// effect relies on the first, because the effect may remove itself.
TEST(DungeonWait, AWaitOnAnEffectThatRemovedItselfEndsAtOnce) {
    bk::testkit::TestWorld world;
    bk::GameObject* effect = bk::GameObject::create("HealEffect");
    auto* anim = effect->addComponent<bk::Animator>();
    anim->addState("Heal", std::make_shared<const bk::AnimationClip>("Heal", 1.0f));
    anim->play("Heal");
    DungeonCtrl::WaitForAnimation wait(anim, 0);
    EXPECT_TRUE(wait.keepWaiting());
    world.advance(0.5);
    EXPECT_TRUE(wait.keepWaiting());
    bk::destroy(effect);
    // The step lets the destruction take effect. The wait still holds the pointer it was given,
    // and has to notice that the animator behind it is gone instead of waiting for a state that
    // can no longer finish.
    world.step();
    EXPECT_FALSE(wait.keepWaiting());

    // Another state playing ends the wait too, and a played-through state does.
    bk::GameObject* other = bk::GameObject::create("Hero");
    auto* hero = other->addComponent<bk::Animator>();
    hero->addState("Enter", std::make_shared<const bk::AnimationClip>("Enter", 0.5f));
    hero->addState("Idle", std::make_shared<const bk::AnimationClip>("Idle", 1.0f, true));
    hero->play("Enter");
    DungeonCtrl::WaitForAnimation entered(hero, 0);
    // 0.6 s is past the end of the 0.5 s clip, so the state has played through.
    world.advance(0.6);
    EXPECT_FALSE(entered.keepWaiting());
    hero->play("Enter");
    // Made before Idle starts, so it waits on Enter. Enter has hardly begun, which leaves the
    // change of state as the one reason for this wait to end.
    DungeonCtrl::WaitForAnimation again(hero, 0);
    hero->play("Idle");
    EXPECT_FALSE(again.keepWaiting());
}

}  // namespace

// ---- what the run's screen shows ----

namespace {

// Gives null for a path that does not exist. boundsOf accepts that null and returns a default
// rectangle, whereas a caller that dereferences the result needs the path to exist.
bk::GameObject* uiChild(DungeonCtrl* ctrl, const std::string& path) {
    bk::Transform* t = ctrl->_uiCanvas->transform().find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

bk::Rect boundsOf(bk::GameObject* g) {
    return g != nullptr ? bk::rectOf(*g).worldBounds() : bk::Rect{};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 to 10
// and one from 10 to 20 are apart, since 10 < 10 is false.
bool overlap(bk::Rect a, bk::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string textAt(bk::GameObject* parent, const std::string& path) {
    bk::Transform* t = parent != nullptr ? parent->transform().find(path) : nullptr;
    const bk::Text* text = t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr;
    return text != nullptr ? text->text() : "<none>";
}

std::string spriteAt(bk::GameObject* parent, const std::string& path) {
    bk::Transform* t = parent != nullptr ? parent->transform().find(path) : nullptr;
    const bk::Image* img = t != nullptr ? t->gameObject().getComponent<bk::Image>() : nullptr;
    return img != nullptr && img->sprite ? img->sprite->name : "<none>";
}

}  // namespace

TEST_F(DungeonRun, TheWornPiecesAreInSightTheWholeRunAndCoverNothing) {
    enter(100);  // a new game's club and clothes, both at 40
    bk::GameObject* weapon = ctrl->windows()._weaponWindow.get();
    bk::GameObject* armour = ctrl->windows()._armorWindow.get();
    ASSERT_TRUE(weapon != nullptr && armour != nullptr);
    EXPECT_TRUE(weapon->activeInHierarchy());
    EXPECT_TRUE(armour->activeInHierarchy());
    EXPECT_EQ(textAt(weapon, "Text"), "尖刺棒");
    EXPECT_EQ(textAt(weapon, "Num"), "：40");
    EXPECT_EQ(textAt(armour, "Text"), "破布衣");
    EXPECT_EQ(textAt(armour, "Num"), "：40");
    // The frame and the warning have pictures of their own.
    EXPECT_EQ(spriteAt(weapon, "Frame"), "ui_equip_frame");
    EXPECT_EQ(spriteAt(weapon, "NearBreak"), "ui_near_break");
    // The warning is part of the window but stays hidden while the club is still at 40.
    EXPECT_FALSE(weapon->transform().find("NearBreak")->gameObject().activeSelf());

    // Nothing else on the screen lies under them: the message window, the bars, the list
    // windows, the pedlar's offer, the hero and the monster's bar.
    std::vector<std::pair<std::string, bk::Rect>> others;
    for (const char* path : {"MessageWindow", "ChooseUI", "BattleUI", "ToolWindow", "EquipWindow",
                             "ToolConfirm", "PedlarConfirm", "AreaNumBG", "DungeonAreaBG"}) {
        // The bounds are taken whether or not the window is open at the moment, so the list
        // windows and the pedlar's offer are covered without opening them.
        others.emplace_back(path, boundsOf(uiChild(ctrl, path)));
    }
    others.emplace_back("Hero", boundsOf(ctrl->_currentHero.get()));
    others.emplace_back("HPBar_Monster", boundsOf(ctrl->windows()._MonsterHPBar.get()));
    for (bk::GameObject* w : {weapon, armour}) {
        for (const auto& [name, r] : others) {
            EXPECT_FALSE(overlap(boundsOf(w), r)) << w->name() << " over " << name;
        }
    }
    // The two windows are not in the list above, so they are compared with each other here.
    EXPECT_FALSE(overlap(boundsOf(weapon), boundsOf(armour)));
}

TEST_F(DungeonRun, TheFirstVictoryHasAHintOfItsOwnAndAListWindowSendsHintsAway) {
    enter(100);
    bk::GameObject* tutorial = bk::GameObject::find("Canvas_Tutorial");
    ASSERT_NE(tutorial, nullptr);
    bk::GameObject& battleHint = tutorial->transform().find("Tutorial1")->gameObject();
    bk::GameObject& victoryHint = tutorial->transform().find("Tutorial2")->gameObject();
    EXPECT_EQ(textAt(&victoryHint, "Text"), "打倒怪物了！可以前进，也可以回家");
    EXPECT_NE(textAt(&victoryHint, "Text"), textAt(&battleHint, "Text"));

    // A hint shown when a list window opens goes, so no hint lies over the window's tabs and
    // captions.
    victoryHint.setActive(true);
    ctrl->SetEquipUI();
    EXPECT_TRUE(ctrl->windows()._equipUI->activeSelf());
    EXPECT_FALSE(victoryHint.activeSelf());
    // Leaves the list window before the second hint is shown, so that it is the opening of the
    // tool window that sends this hint away.
    ctrl->SetBattleUI();
    battleHint.setActive(true);
    ctrl->SetToolWindow(true);
    EXPECT_TRUE(ctrl->windows()._toolUI->activeSelf());
    EXPECT_FALSE(battleHint.activeSelf());
}

// The found item is an image of its own inside the box, so fading the box's colour alone would
// leave the item's picture standing at full strength.
TEST_F(DungeonRun, AnOpenedBoxTakesTheFoundItemsPictureAlongWhenItFades) {
    enter(100);
    bk::GameObject* box = bk::instantiate(*ctrl->_treasureBoxTemplate, &ctrl->_stage->transform());
    box->getComponent<bk::Animator>()->play("TreasureBox_Open");
    world.advance(1.0);
    bk::Image* item = box->transform()
                          .find("treasurebox_open/ItemSprite")
                          ->gameObject()
                          .getComponent<bk::Image>();
    // The item must be plainly visible first, or its alpha of 0 at the end would prove nothing.
    ASSERT_GT(item->color.a, 0.9f);
    // Set by hand to stand for a box that has finished opening; the press that follows then starts
    // the fade.
    box->getComponent<TreasureBoxDelete>()->_readyToDelete = true;
    bk::Pointer::pushDown({5.0f, 600.0f});
    // A frame passes between press and release, so that the box gets to see the pointer down.
    world.step();
    bk::Pointer::pushUp({5.0f, 600.0f});
    world.advance(1.2);
    EXPECT_EQ(box->getComponent<bk::Image>()->color.a, 0.0f);
    EXPECT_EQ(item->color.a, 0.0f);
}

TEST_F(DungeonRun, TheGoalsBoxStandsOnTheStageBetweenTheHeroAndTheMonolith) {
    enter(100);
    bk::GameObject* goal = bk::instantiate(*ctrl->_monolithTemplate, &ctrl->_stage->transform());
    // Where the walk leaves the goal: at the meeting point of every encounter.
    goal->transform().localPosition = {dungeon_stage::kMeetX, dungeon_stage::kGroundY, 0.0f};
    world.step();
    const bk::Rect box = boundsOf(&goal->transform().find("treasurebox_open")->gameObject());
    const bk::Rect stone = boundsOf(goal);
    const bk::Rect stage = boundsOf(ctrl->_stage.get());
    const bk::Rect hero = boundsOf(ctrl->_currentHero.get());
    // From left to right: the hero's right edge, the box, then the monolith's left edge, with the
    // whole box inside the stage. Edges may touch but not cross.
    EXPECT_GE(box.x, stage.x);
    EXPECT_LE(box.x + box.width, stage.x + stage.width);
    EXPECT_LE(box.x + box.width, stone.x);
    EXPECT_GE(box.x, hero.x + hero.width);
}

TEST_F(DungeonRun, ListRowsKeepTheirTextsOffTheBordersFiveShowAndAnEmptyListSaysSo) {
    enter(100);
    // Six kinds of tool, one more than the five rows that have to be in sight together. Bottles
    // the hero already has share a row with the added one, so the list comes to exactly six.
    for (const char* tag : {"T00_HealBottle", "T01_EscapeBomb", "T02_PoisonVaccine",
                            "T03_ParalyzeVaccine", "T04_AllVaccine", "T05_WeaponRepair"}) {
        bags().addItem(InventoryAssets::Instance().findTemplate(tag), ConstData::ITEM_KIND::TOOL,
                       1);
    }
    ctrl->SetToolWindow(true);
    world.step(2);
    bk::GameObject* tools = ctrl->windows()._toolUI.get();
    bk::Transform* content = tools->transform().find("List/Viewport/Content");
    ASSERT_EQ(content->childCount(), 6);
    const bk::Rect view = boundsOf(&tools->transform().find("List/Viewport")->gameObject());
    constexpr float kMargin = 16.0f;
    for (int i = 0; i < 6; ++i) {
        bk::GameObject& row = content->child(i)->gameObject();
        const bk::Rect r = boundsOf(&row);
        // The sixth row may lie outside the view and is reached by scrolling, but its texts must
        // keep the margin like the others.
        if (i < 5) {
            EXPECT_GE(r.y, view.y) << "row " << i << " is not in sight";
            EXPECT_LE(r.y + r.height, view.y + view.height) << "row " << i;
        }
        const bk::Rect name = boundsOf(&row.transform().find("ItemName")->gameObject());
        const bk::Rect num = boundsOf(&row.transform().find("ItemNum")->gameObject());
        EXPECT_GE(name.x, r.x + kMargin) << i;
        EXPECT_LE(num.x + num.width, r.x + r.width - kMargin) << i;
        // The row's border is painted at the row's size, one thin line, never a stretched one.
        const bk::SpritePtr& s = row.getComponent<bk::Image>()->sprite;
        ASSERT_TRUE(s);
        EXPECT_NE(bk::Sprites::paintedAt(*s, 520, 54), nullptr) << s->name;
    }
    EXPECT_FALSE(tools->transform().find("Empty")->gameObject().activeSelf());
    // The same window now lists the materials, of which this hero has none, so the line for an
    // empty list appears.
    ctrl->_myInventory->SetMaterialBagNode();
    EXPECT_TRUE(tools->transform().find("Empty")->gameObject().activeSelf());
    EXPECT_EQ(textAt(tools, "Empty"), "这里什么也没有");
    ctrl->SetToolWindow(false);

    // The equipment: the worn club's mark and its figures inside the row.
    ctrl->SetEquipUI();
    world.step(2);
    bk::GameObject* equip = ctrl->windows()._equipUI.get();
    bk::GameObject& club = equip->transform().find("List/Viewport/Content")->child(0)->gameObject();
    // The "E:" before the name marks the piece that is being worn.
    EXPECT_EQ(textAt(&club, "EquipName"), "E:尖刺棒");
    const bk::Rect r = boundsOf(&club);
    EXPECT_GE(boundsOf(&club.transform().find("EquipName")->gameObject()).x, r.x + kMargin);
    const bk::Rect durable = boundsOf(&club.transform().find("DurableNum")->gameObject());
    EXPECT_LE(durable.x + durable.width, r.x + r.width - kMargin);
    EXPECT_FALSE(equip->transform().find("Empty")->gameObject().activeSelf());
    // No armour: the list says so.
    ctrl->_myInventory->_armorBag->removeDurableItemInBagIndex(0, ConstData::ITEM_KIND::ARMOR);
    // The rows are built from the bag when a tab is set, so the list is set again after the
    // removal before it is checked.
    ctrl->_myInventory->SetArmorBagNode();
    EXPECT_TRUE(equip->transform().find("Empty")->gameObject().activeSelf());
    EXPECT_EQ(textAt(equip, "Empty"), "没有装备");
}

// A button's position is measured within its own bar, so equal offsets mean the same place on the
// screen only if the bars themselves stand level, which the last check makes sure of. Otherwise a
// button would jump when the battle bar gives way to the choice bar.
TEST_F(DungeonRun, TheToolAndEquipmentButtonsStandInOnePlaceInBothBars) {
    enter(100);
    for (auto [battle, choice] :
         {std::pair<const char*, const char*>{"BattleUI/Button_Tool", "ChooseUI/ToolButton"},
          {"BattleUI/Button_Equip", "ChooseUI/EquipButton"}}) {
        const bk::RectTransform& b = bk::rectOf(*uiChild(ctrl, battle));
        const bk::RectTransform& c = bk::rectOf(*uiChild(ctrl, choice));
        EXPECT_EQ(b.anchoredPosition().x, c.anchoredPosition().x) << battle;
        EXPECT_EQ(b.anchoredPosition().y, c.anchoredPosition().y) << battle;
        EXPECT_EQ(b.sizeDelta().x, c.sizeDelta().x) << battle;
    }
    EXPECT_EQ(bk::rectOf(*uiChild(ctrl, "BattleUI")).anchoredPosition().y,
              bk::rectOf(*uiChild(ctrl, "ChooseUI")).anchoredPosition().y);
}

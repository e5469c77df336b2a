/*
 * Tests the item stats components and the route by which using a tool reaches the run controller.
 * Chance rolls, durability and names are checked directly on the components. For tools, a UseTool
 * message is sent to a copy of a template, and the controller in the world receives a call suited
 * to the tool, with the index from the message. FakeRunController records those calls as text, so
 * a whole sequence can be compared at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/testing/test_world.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_use_controller.h"

namespace {

TEST(ItemStats, ChanceTestsAtTheEdges) {
    bk::testkit::TestWorld world;
    // The smallest float above 0.5, which shows that the limit is exact and not rounded to whole
    // percents.
    const float justAboveHalf = std::nextafter(0.5f, 1.0f);
    struct Case {
        float r;
        int rate;
        bool expected;
    };
    // The limit is inclusive: a roll succeeds when it is at most rate / 100. At rate 50 a roll of
    // 0.5 succeeds and the next float up fails; at rate 0 only a roll of exactly 0 succeeds; at
    // rate 100 even 1.0 does.
    const Case cases[] = {
        {0.0f, 0, true},   {0.5f, 0, false},  {justAboveHalf, 0, false},  {1.0f, 0, false},
        {0.0f, 50, true},  {0.5f, 50, true},  {justAboveHalf, 50, false}, {1.0f, 50, false},
        {0.0f, 100, true}, {0.5f, 100, true}, {justAboveHalf, 100, true}, {1.0f, 100, true},
    };
    bk::GameObject* t = bk::GameObject::createTemplate("Blade");
    auto* w = t->addComponent<WeaponStats>();
    for (const Case& c : cases) {
        w->_poisonEffectRate = c.rate;
        w->_paralyzeEffectRate = c.rate;
        w->_confusionEffectRate = c.rate;
        // The same roll is queued three times, one for each of the three checks below.
        bk::Random::script({c.r, c.r, c.r});
        EXPECT_EQ(w->IsPoisonAttackSuccess(), c.expected) << c.r << " vs " << c.rate;
        EXPECT_EQ(w->IsParalyzeAttackSuccess(), c.expected) << c.r << " vs " << c.rate;
        EXPECT_EQ(w->IsConfusionAttackSuccess(), c.expected) << c.r << " vs " << c.rate;
    }
}

TEST(ItemStats, DurabilityClampsAtZeroOnly) {
    bk::testkit::TestWorld world;
    bk::GameObject* t = bk::GameObject::createTemplate("Blade");
    auto* w = t->addComponent<WeaponStats>();
    auto* a = t->addComponent<ArmorStats>();
    // Set below the 5 stored in the loop, to show that the maximum is no upper limit: 5 stays 5,
    // while -3 becomes 0.
    w->_maxDurable = 4;
    for (auto set : {-3, 5}) {
        w->setDurable(set);
        a->setDurable(set);
        EXPECT_EQ(w->Durable(), set < 0 ? 0 : set);
        EXPECT_EQ(a->Durable(), set < 0 ? 0 : set);
    }
}

TEST(ItemStats, NamesFallBackAndAnEmptyTagIsLogged) {
    bk::testkit::TestWorld world;
    bk::GameObject* t = bk::GameObject::createTemplate("W01_TogeTogeNoBo");
    auto* w = t->addComponent<WeaponStats>();
    w->_name = "fallback name";
    w->_info = "fallback info";
    // A tag without an entry in the text tables makes Name() and Info() return the component's own
    // _name and _info.
    w->_languageNameTag = "X99_NoSuchTag";
    EXPECT_EQ(w->Name(), "fallback name");
    EXPECT_EQ(w->Info(), "fallback info");
    // A tag the tables know gives its translation instead.
    w->_languageNameTag = "W01_TogeTogeNoBo";
    EXPECT_NE(w->Name(), "fallback name");
    EXPECT_FALSE(w->Name().empty());

    // Emptied so that the counts below start from zero. Each lookup with an empty tag logs its own
    // error, giving 1 after Name() and 2 after Info(), and the bracketed field tells which text
    // was wanted.
    bk::Log::clearCaptured();
    w->_languageNameTag.clear();
    EXPECT_EQ(w->Name(), "fallback name");
    EXPECT_EQ(bk::Log::countContaining("error W01_TogeTogeNoBo has no languageNameTag"), 1);
    EXPECT_EQ(w->Info(), "fallback info");
    EXPECT_EQ(bk::Log::countContaining("error W01_TogeTogeNoBo has no languageNameTag"), 2);
    EXPECT_TRUE(bk::Log::contains("[_name]"));
    EXPECT_TRUE(bk::Log::contains("[_info]"));
}

// Stands in for the dungeon run controller.
class FakeRunController : public bk::ComponentT<FakeRunController>, public ToolUseController {
  public:
    // Adds one entry per call, with a suffix for magic attacks, and keeps the address of the stats
    // so a test can check which object they came from.
    void startAttackToolToMonster(const WeaponStats& stats, int indexNum,
                                  bool isMagicAttack) override {
        calls.push_back("attack " + std::to_string(indexNum) + (isMagicAttack ? " magic" : ""));
        lastStats = &stats;
    }
    void ToolHeal(const HealToolStats& stats, int indexNum) override {
        calls.push_back("heal " + std::to_string(indexNum));
        lastStats = &stats;
    }
    // Records the effect by name, or "none" for a null one, and leaves lastStats alone because no
    // stats are passed.
    void RepairTool(RepairTarget target, bk::GameObject* effect, int indexNum) override {
        calls.push_back(
            std::string("repair ") + (target == RepairTarget::Weapon ? "weapon " : "armour ") +
            (effect != nullptr ? effect->name() : "none") + " " + std::to_string(indexNum));
    }
    void EscapeTool(int indexNum) override {
        calls.push_back("escape " + std::to_string(indexNum));
    }
    const bk::Component& toolUser() const override { return *this; }

    std::vector<std::string> calls;
    // Typed as the base class so that it can point at weapon and heal stats alike; not owned, and
    // only compared.
    const BaseItemStats* lastStats = nullptr;
};

TEST(ItemStats, UseToolReachesTheRunControllerWithTheTemplatesDefinition) {
    bk::testkit::TestWorld world;
    bk::GameObject* effect = bk::GameObject::createTemplate("RepairEffect");

    bk::GameObject* ball = bk::GameObject::createTemplate("T07_MagicBall_Tree1");
    auto* ballStats = ball->addComponent<AttackToolStats>();
    ballStats->_power = 24;
    bk::GameObject* bottle = bk::GameObject::createTemplate("T00_HealBottle");
    auto* bottleStats = bottle->addComponent<HealToolStats>();
    bk::GameObject* hammer = bk::GameObject::createTemplate("T05_WeaponRepair");
    auto* repair = hammer->addComponent<RepairItem>();
    repair->_isWeaponRepair = true;
    repair->Effect = effect;
    bk::GameObject* bomb = bk::GameObject::createTemplate("T01_EscapeBomb");
    bomb->addComponent<EscapeTool>();
    bk::GameObject* sword = bk::GameObject::createTemplate("W08_TetsuNoTsurugi");
    sword->addComponent<WeaponStats>();
    bk::GameObject* stone = bk::GameObject::createTemplate("M01_Stone");
    stone->addComponent<MaterialStatus>();

    // Without a run controller nothing happens but a log line.
    bk::GameObject* lone = bk::instantiate(*bomb);
    // Has to run before the controller is created below, or the message would reach it and no log
    // line would appear.
    lone->sendMessage("UseTool", 3);
    EXPECT_TRUE(bk::Log::contains("no dungeon run controller"));
    bk::destroyImmediate(lone);

    auto* ctrl = bk::GameObject::create("DungeonCtrl")->addComponent<FakeRunController>();
    for (bk::GameObject* t : {ball, bottle, hammer, bomb, sword, stone}) {
        bk::GameObject* copy = bk::instantiate(*t);
        copy->sendMessage("UseTool", 2);
        // Only these two tools hand over stats; after the others lastStats would still hold an
        // earlier address. The cast gives both branches of the conditional a common pointer type.
        if (t == ball || t == bottle) {
            // The template's values are handed over, not the copy's, which dies this frame.
            EXPECT_EQ(ctrl->lastStats,
                      t == ball ? static_cast<const BaseItemStats*>(ballStats) : bottleStats);
        }
        bk::destroy(copy);
    }
    world.step();
    // Six templates were used but only four calls arrive: the sword and the stone do not reach the
    // controller. The order is that of the loop, and the ball's entry has no "magic" suffix, so it
    // is passed with isMagicAttack false.
    EXPECT_EQ(ctrl->calls, (std::vector<std::string>{"attack 2", "heal 2",
                                                     "repair weapon RepairEffect 2", "escape 2"}));
    // An attack tool is a weapon too: branch on the derived class first.
    EXPECT_NE(ball->getComponent<WeaponStats>(), nullptr);
    EXPECT_NE(ball->getComponent<AttackToolStats>(), nullptr);
    EXPECT_EQ(sword->getComponent<AttackToolStats>(), nullptr);
}

TEST(ToolUseController, TheFirstLiveControllerTakesTheToolAndOneOutOfSightNone) {
    bk::testkit::TestWorld world;
    bk::GameObject* first = bk::GameObject::create("DungeonCtrl");
    auto* a = first->addComponent<FakeRunController>();
    bk::GameObject* second = bk::GameObject::create("DungeonCtrl");
    auto* b = second->addComponent<FakeRunController>();
    EXPECT_EQ(ToolUseController::find(), a);  // the first made
    first->setActive(false);
    EXPECT_EQ(ToolUseController::find(), b);
    // Removed at once, so the next lookup already misses it without a step in between.
    bk::destroyImmediate(second);
    EXPECT_EQ(ToolUseController::find(), nullptr);  // the one left is out of sight
    first->setActive(true);
    EXPECT_EQ(ToolUseController::find(), a);
    bk::destroy(first);
    // bk::destroy takes effect with the frame, unlike destroyImmediate, so the world is stepped
    // before the lookup is expected to find nothing.
    world.step();
    EXPECT_EQ(ToolUseController::find(), nullptr);
}

}  // namespace

// The shop windows as the scenes build them, driven through their rows, buttons and dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_list.h"
#include "game/inventory/item_stats.h"
#include "game/shops/composition_shop.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"
#include "game/shops/shop_windows.h"
#include "game/text/localizer.h"

namespace {

using Kind = ConstData::ITEM_KIND;

// Sets up a small catalogue, one recipe, four empty bags, a purse and a canvas for each test. A
// test opens a window with window(), works it through choose() and press(), and then reads both
// the labels and the bags or coins. The windows hold pointers to the fixture's own members, so
// what a button changes is visible there at once.
class ShopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both weapons have rank 1 and are for sale, so a weapon shop at level 1 shows the sword
        // in row 0 and the dagger in row 1. Their half prices, 50 and 20, tell them apart when
        // pawned.
        sword = weapon("Sword", 100, 30, 1);
        dagger = weapon("Dagger", 40, 20, 1);
        potion = bk::GameObject::createTemplate("Potion");
        auto* h = potion->addComponent<HealToolStats>();
        h->_name = "Potion";
        h->_cost = 100;
        h->_shopBuy = true;
        h->_itemKind = Kind::TOOL;
        potion->addComponent<ToolStats>()->_toolKind = ToolStats::ToolStatsKind::TOOL_HEEL;
        ore = bk::GameObject::createTemplate("Ore");
        auto* m = ore->addComponent<MaterialStatus>();
        m->_name = "Ore";
        m->_cost = 10;
        m->_itemKind = Kind::MATERIAL;
        // Crafted from one sword and two ores, for 50.
        blade = weapon("Blade", 500, 40, 9);
        // Shop rank 9 keeps the blade out of the weapon shop, which the tests open at level 1. Its
        // composition rank of 1 is a separate gate and lets the recipe show at that same level.
        auto* c = blade->addComponent<CompositionItemStats>();
        c->_compositionRank = 1;
        c->_compositionCost = 50;
        CompositionList::CompositionData recipe;
        recipe._compositionObject = c;
        recipe._compositionNum = 1;
        recipe._needMaterialList = {{sword, 1}, {ore, 2}};
        recipes._weaponList = {recipe};

        items._weaponList = {sword, dagger, blade};
        items._toolList = {potion};
        items._materialList = {ore};
        // The bags hold a pointer to the catalogue, not a copy, so a test that replaces one of the
        // catalogue's lists later changes what the bags see.
        for (BagList* b : bags()) {
            b->_itemList = &items;
        }
        // The handlers for equipment and for stacks go onto the object first, so both are in place
        // when the facade joins them.
        auto* g = bk::GameObject::create("Bags");
        g->addComponent<EquipmentBagHandler>();
        g->addComponent<MultipleBagHandler>();
        facade = g->addComponent<BagHandler>();
        facade->_bagList = bags();

        auto* keeper = bk::GameObject::create("PlayerStats");
        stats = keeper->addComponent<PlayerStats>();
        canvas = bk::GameObject::create("ShopCanvas");
        canvas->addComponent<bk::Canvas>();
    }

    // Each weapon made here is for sale, so the rank alone can hold one back from a shop.
    bk::GameObject* weapon(const std::string& name, int cost, int max, int rank) {
        auto* g = bk::GameObject::createTemplate(name);
        auto* w = g->addComponent<WeaponStats>();
        w->_name = name;
        w->_cost = cost;
        w->_maxDurable = max;
        w->_shopLevel = rank;
        w->_shopBuy = true;
        return g;
    }
    // The order is weapons, armours, tools, materials. The facade and each window get this same
    // array, so the slots must keep their meaning everywhere.
    std::array<BagList*, 4> bags() { return {&weapons, &armours, &tools, &materials}; }

    // Builds and then opens a window on the shared canvas. Paths are looked up from the returned
    // window, so several windows in one test do not get in each other's way.
    bk::GameObject* window(shop_windows::Kind kind, int level) {
        shop_windows::Sources s;
        s.items = &items;
        s.recipes = &recipes;
        s.bags = bags();
        s.bagHandler = facade;
        bk::GameObject* w = shop_windows::build(kind, *canvas, s);
        shop_windows::open(*w, level);
        return w;
    }
    // A missing path is reported by name before null is returned. The helpers below use the result
    // unchecked, so a path given to them has to exist.
    static bk::GameObject* at(bk::GameObject* root, const std::string& path) {
        bk::Transform* t = root->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    static void choose(bk::GameObject* w, int row) {
        at(w, "Frame/List/Content/Row" + std::to_string(row))
            ->getComponent<bk::Toggle>()
            ->setIsOn(true);
    }
    static void press(bk::GameObject* w, const std::string& path) {
        at(w, path)->getComponent<bk::Button>()->click();
    }
    static std::string textAt(bk::GameObject* w, const std::string& path) {
        return at(w, path)->getComponent<bk::Text>()->text();
    }
    // Compares the exact values of pure red and ignores alpha. This is how the windows mark an
    // amount that cannot be met.
    static bool red(bk::GameObject* w, const std::string& path) {
        const bk::Color c = at(w, path)->getComponent<bk::Text>()->color;
        return c.r == 1.0f && c.g == 0.0f && c.b == 0.0f;
    }
    // Coins are set by adding the difference to the present amount, which is negative when the
    // purse has to shrink: going from 300 to 250 adds -50.
    void setCoins(int coins) { stats->addCoin(coins - stats->getHasCoin()); }
    int stack(bk::GameObject* item, Kind kind) { return facade->getBagItemNum(item, kind); }

    // Declared before the catalogue and the bags, so it is constructed before them and destroyed
    // after them.
    bk::testkit::TestWorld world;
    bk::GameObject* sword = nullptr;
    bk::GameObject* dagger = nullptr;
    bk::GameObject* blade = nullptr;
    bk::GameObject* potion = nullptr;
    bk::GameObject* ore = nullptr;
    ItemList items;
    CompositionList recipes;
    WeaponBagList weapons;
    ArmorBagList armours;
    ToolBagList tools;
    MaterialBagList materials;
    BagHandler* facade = nullptr;
    PlayerStats* stats = nullptr;
    bk::GameObject* canvas = nullptr;
};

TEST_F(ShopWindowTest, ToolPurchaseIsRefusedForCoinsStockAndQuantityZeroAndNothingChanges) {
    // The window stays open for the whole test, so the counter keeps its digits from one step to
    // the next. The number of presses below depends on that.
    bk::GameObject* w = window(shop_windows::Kind::Tool, 1);
    choose(w, 0);
    press(w, "Frame/OkButton");
    const std::string units = "Dialog/Panel/Counter/Units/";
    const std::string tens = "Dialog/Panel/Counter/Tens/";
    press(w, units + "Up");
    press(w, units + "Up");  // 3 potions for 300
    EXPECT_EQ(textAt(w, "Dialog/Panel/Sum"), "300");

    struct Case {
        const char* what;
        int coins;
        int stackBefore;
        bool digitsRed;
        bool sumRed;
    };
    // Each case fails on one condition alone. In the first, 3 potions cost 300 against 250 coins,
    // so the sum turns red. In the second the coins suffice, but 97 + 3 would make 100 in the
    // stack, so the digits turn red.
    const Case refused[] = {
        {"coins short", 250, 0, false, true},
        {"stack would pass 99", 1000, 97, true, false},
    };
    for (const Case& c : refused) {
        tools.initBagList();
        if (c.stackBefore > 0) {
            facade->addItem(potion, Kind::TOOL, c.stackBefore);
        }
        setCoins(c.coins);
        // Up and then down leaves the quantity at 3 and still makes the dialog judge its colours
        // again, which changing the coins from outside does not do here.
        press(w, units + "Up");  // recolour against this case's coins and stack
        press(w, units + "Down");
        EXPECT_EQ(red(w, units + "Digit"), c.digitsRed) << c.what;
        EXPECT_EQ(red(w, "Dialog/Panel/Sum"), c.sumRed) << c.what;
        press(w, "Dialog/Panel/ConfirmButton");
        EXPECT_EQ(stats->getHasCoin(), c.coins) << c.what;
        EXPECT_EQ(stack(potion, Kind::TOOL), c.stackBefore) << c.what;
        // A refused confirmation leaves the dialog open with its digits, so the next case can go
        // on with the same quantity.
        EXPECT_TRUE(at(w, "Dialog")->activeSelf()) << c.what;
    }

    // Quantity 0: the tens digit stays 0 while the units wrap below 0 to 9 and back up to 0.
    tools.initBagList();
    // With an empty stack and 1000 coins, the quantity of 0 is the one remaining reason to refuse.
    setCoins(1000);
    press(w, units + "Down");
    press(w, units + "Down");
    press(w, units + "Down");  // 3 -> 2 -> 1 -> 0
    EXPECT_EQ(textAt(w, units + "Digit"), "0");
    EXPECT_TRUE(red(w, units + "Digit"));
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(stats->getHasCoin(), 1000);
    EXPECT_EQ(stack(potion, Kind::TOOL), 0);
    press(w, units + "Down");
    EXPECT_EQ(textAt(w, units + "Digit"), "9");
    EXPECT_EQ(textAt(w, tens + "Digit"), "0");
    press(w, units + "Up");
    press(w, units + "Up");  // 9 -> 0 -> 1: no carry into the tens
    EXPECT_EQ(textAt(w, tens + "Digit"), "0");

    // Enough of everything: 2 onto a stack of 97 fills it, and the coins go exactly to 0.
    facade->addItem(potion, Kind::TOOL, 97);
    press(w, units + "Up");  // 2
    // The coins are changed after the last press on the counter, so the confirmation has to judge
    // the purse as it stands: 2 x 100 takes all 200.
    setCoins(200);
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(stats->getHasCoin(), 0);
    EXPECT_EQ(stack(potion, Kind::TOOL), 99);
    EXPECT_FALSE(at(w, "Dialog")->activeSelf());
    EXPECT_TRUE(at(w, "Complete")->activeSelf());
}

TEST_F(ShopWindowTest, WeaponPurchaseNeedsRoomForTheWholeQuantity) {
    // The sword takes one of the 99 places in the bag. The coins cover 99 daggers, at 3960, many
    // times over, so room is the one thing that can refuse the purchase.
    facade->addItem(sword, Kind::WEAPON, 1);
    setCoins(99'999'999);
    bk::GameObject* w = window(shop_windows::Kind::Weapon, 1);
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/NameText"), "Sword");
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row1/NameText"), "Dagger");
    choose(w, 1);
    // The description shows a new dagger at its full durability, the same 20 that the bought
    // pieces carry at the end.
    EXPECT_EQ(textAt(w, "Frame/Bubble/Desc/Durable"), "20/20");
    press(w, "Frame/OkButton");
    // 99 daggers do not fit beside the sword.
    press(w, "Dialog/Panel/Counter/Units/Down");
    press(w, "Dialog/Panel/Counter/Units/Down");
    press(w, "Dialog/Panel/Counter/Tens/Down");  // 99
    EXPECT_TRUE(red(w, "Dialog/Panel/Counter/Units/Digit"));
    press(w, "Dialog/Panel/ConfirmButton");
    // The bag still holds the sword alone: the purchase is refused as a whole, not cut down to the
    // 98 pieces that would fit.
    EXPECT_EQ(weapons.getBag().size(), 1u);
    EXPECT_EQ(stats->getHasCoin(), 99'999'999);
    // 98 do, at full durability, for 98 x 40.
    press(w, "Dialog/Panel/Counter/Units/Down");
    EXPECT_FALSE(red(w, "Dialog/Panel/Counter/Units/Digit"));
    press(w, "Dialog/Panel/ConfirmButton");
    // One sword and 98 daggers fill the bag exactly, so the limit itself is allowed.
    EXPECT_EQ(weapons.getBag().size(), 99u);
    EXPECT_EQ(weapons.getBag().back().Durable(), 20);
    EXPECT_EQ(stats->getHasCoin(), 99'999'999 - 98 * 40);
}

TEST_F(ShopWindowTest, PawnSaleKeepsTheEquippedPositionOnTheSamePiece) {
    struct Case {
        int equipped;
        int sold;
        int after;
    };
    // Covers a sale before the equipped piece, of that piece, after it, and with nothing equipped,
    // which is stored as 999.
    const Case cases[] = {{3, 1, 2}, {3, 3, 999}, {3, 5, 3}, {999, 2, 999}};
    for (const Case& c : cases) {
        weapons.initBagList();
        // Swords lie at even positions and daggers at odd ones. A stored position that is off by
        // one therefore names the other template, and the last check of the loop notices it.
        for (int i = 0; i < 6; ++i) {
            facade->addItem(i % 2 == 0 ? sword : dagger, Kind::WEAPON, 1);
        }
        bk::Prefs::setInt("EquipWeaponInventoryNum", c.equipped);
        setCoins(0);
        bk::GameObject* w = window(shop_windows::Kind::Pawn, 1);
        choose(w, c.sold);
        press(w, "Frame/OkButton");
        // Half the cost of what was sold: 50 for a sword, 20 for a dagger.
        const int half = c.sold % 2 == 0 ? 50 : 20;
        EXPECT_EQ(textAt(w, "SellDialog/Panel/Sum"), std::to_string(half));
        press(w, "SellDialog/Panel/ConfirmButton");
        EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", 0), c.after)
            << "equipped " << c.equipped << " sold " << c.sold;
        EXPECT_EQ(stats->getHasCoin(), half);
        EXPECT_EQ(weapons.getBag().size(), 5u);
        // With 999 there is no piece to look up, and using it as an index would run past the five
        // that remain. For equipped 3 and sold 1, the dagger at 3 moves to 2, where the key now
        // points.
        if (c.after != 999) {
            // Still the piece that was worn: the stored position names the same template.
            EXPECT_EQ(weapons.getBag()[static_cast<size_t>(c.after)].ItemObject(),
                      c.equipped % 2 == 0 ? sword : dagger);
        }
        // Removes this case's window at once, since the next case refills the bag and builds a new
        // one.
        bk::destroyImmediate(w);
    }
}

TEST_F(ShopWindowTest, SmithRepairPaysTheWearPriceAndRestoresThePiece) {
    facade->addItem(sword, Kind::WEAPON, 1);
    facade->updateDurableItem(0, Kind::WEAPON, 30, 12);
    // The wear price is half the cost of 100 times the missing 18 of 30, which is 30. With 29
    // coins the repair is one coin short, so the first confirmation must change nothing.
    setCoins(29);
    bk::GameObject* w = window(shop_windows::Kind::Smith, 1);
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "30G");
    choose(w, 0);
    press(w, "Frame/OkButton");
    EXPECT_TRUE(red(w, "Dialog/Panel/Sum"));
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(weapons.getBag()[0].Durable(), 12);
    setCoins(30);
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(weapons.getBag()[0].Durable(), 30);
    EXPECT_EQ(stats->getHasCoin(), 0);
    // The repaired piece has left the list.
    bk::Engine::flushDestroyed();
    // Removed rows still count as children until the pending destruction is flushed, so the count
    // is read after the flush.
    EXPECT_EQ(at(w, "Frame/List/Content")->transform().childCount(), 0);
}

TEST_F(ShopWindowTest, CraftPaysAddsConsumesTheMostWornPieceAndCountsTheCraft) {
    facade->addItem(sword, Kind::WEAPON, 2);
    facade->updateDurableItem(1, Kind::WEAPON, 30, 8);  // swords at 30 and 8
    // The recipe takes two ores, so one of the three must be left.
    facade->addItem(ore, Kind::MATERIAL, 3);
    bk::Prefs::setInt("EquipWeaponInventoryNum", 1);  // the worn one is equipped
    setCoins(50);
    bk::GameObject* w = window(shop_windows::Kind::Composition, 1);
    choose(w, 0);
    press(w, "Frame/OkButton");
    // The material panel gives its verdict through Create(): true when the coins and the materials
    // suffice for the chosen recipe.
    auto* panel = at(w, "Dialog/Panel")->getComponent<CompositionMaterialDataCreator>();
    EXPECT_TRUE(panel->Create());
    EXPECT_EQ(textAt(w, "Dialog/Panel/Sum"), "50");
    EXPECT_FALSE(red(w, "Dialog/Panel/Sum"));
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(stats->getHasCoin(), 0);
    // Two swords, less the one consumed, plus the blade make two pieces. This is an assertion
    // because the lines below index into the bag.
    ASSERT_EQ(weapons.getBag().size(), 2u);
    EXPECT_EQ(weapons.getBag()[0].ItemObject(), sword);
    EXPECT_EQ(weapons.getBag()[0].Durable(), 30);  // the sword at 8 went
    EXPECT_EQ(weapons.getBag()[1].ItemObject(), blade);
    EXPECT_EQ(weapons.getBag()[1].Durable(), 40);
    EXPECT_EQ(stack(ore, Kind::MATERIAL), 1);
    // The consumed sword was the equipped one, so the key must go to 999. Left at 1 it would name
    // the new blade, which has moved into that position.
    EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", 0), 999);
    // The count was absent and read as 0, so one craft makes it 1.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 0), 1);
    EXPECT_TRUE(at(w, "Complete")->activeSelf());
}

// The summary under the recipe list belongs to the list on show: a tab change that drops the
// choice drops the price and materials of the recipe chosen before.
TEST_F(ShopWindowTest, CompositionSummaryFollowsTheTabOnShow) {
    bk::GameObject* w = window(shop_windows::Kind::Composition, 1);
    bk::Transform& summary = at(w, "Frame/Summary/Rows")->transform();
    // Flushes before reading, so that rows already dropped by a tab change are not collected. The
    // texts come out row by row, a label followed by its amount.
    auto summaryTexts = [&] {
        std::vector<std::string> out;
        bk::Engine::flushDestroyed();
        for (int i = 0; i < summary.childCount(); ++i) {
            for (bk::Text* t : summary.child(i)->gameObject().getComponentsInChildren<bk::Text>()) {
                out.push_back(t->text());
            }
        }
        return out;
    };
    EXPECT_TRUE(summaryTexts().empty());
    choose(w, 0);
    // The price comes first, then the materials in recipe order. The 50G is the composition cost,
    // not the blade's own cost of 500.
    const std::vector<std::string> bladeSummary = {"金额", "50G", "Sword", "1个", "Ore", "2个"};
    EXPECT_EQ(summaryTexts(), bladeSummary);
    at(w, "Frame/Tabs/TabArmor")->getComponent<bk::Toggle>()->setIsOn(true);
    EXPECT_TRUE(summaryTexts().empty());
    at(w, "Frame/Tabs/TabWeapon")->getComponent<bk::Toggle>()->setIsOn(true);
    EXPECT_TRUE(summaryTexts().empty()) << "nothing is chosen in the rebuilt list";
    choose(w, 0);
    EXPECT_EQ(summaryTexts(), bladeSummary);
}

// On a Traditional Chinese device the windows' own labels (buttons, column heads, counter words)
// are Traditional too, beside the Traditional greetings and item names.
TEST_F(ShopWindowTest, InTraditionalChineseNoWindowShowsASimplifiedLabel) {
    // The language is set before any window is built, so the labels are created in it. It is
    // shared state, and the last line of the test puts it back for the tests that follow.
    Localizer::Init(Localizer::GameLanguage::ChineseTraditional);
    // A yield above 1 makes the recipe row print its count word, which puts that label under test
    // too.
    recipes._weaponList[0]._compositionNum = 3;
    facade->addItem(ore, Kind::MATERIAL, 2);
    // Characters written differently in Traditional Chinese, as the labels and texts use them.
    const std::vector<std::string> simplifiedOnly = {
        "购", "买", "离", "开", "卖", "装", "备", "确", "现", "换", "额", "个", "铺",
        "当", "损", "费", "领", "认", "这", "欢", "临", "铁", "么", "尔", "级", "击"};
    std::vector<std::string> shown;
    for (auto kind :
         {shop_windows::Kind::Weapon, shop_windows::Kind::Armor, shop_windows::Kind::Tool,
          shop_windows::Kind::Composition, shop_windows::Kind::Pawn, shop_windows::Kind::Smith,
          shop_windows::Kind::Bag, shop_windows::Kind::Free}) {
        bk::GameObject* w = window(kind, 1);
        if (kind == shop_windows::Kind::Composition) {
            choose(w, 0);  // the yield "3個" and the summary "金額"
            EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/NameText"), "Blade3個");
        }
        // The pawn window opens on another tab, so the switch is what brings the ore's row and its
        // count label on show.
        if (kind == shop_windows::Kind::Pawn) {
            at(w, "Frame/Tabs/TabMaterial")->getComponent<bk::Toggle>()->setIsOn(true);
        }
        for (bk::Text* t : w->getComponentsInChildren<bk::Text>(true)) {
            shown.push_back(t->text());
        }
    }
    // These three show that the labels were really collected. Without them the search below would
    // also pass on an empty list.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "離開"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "金額"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "現在"), shown.end());
    // The material counts carry the table's own counter word ("ITEM_NUMS"), which is the
    // table's to choose.
    const std::string counter = Localizer::Translate("ITEM_NUMS", "");
    // Takes a copy of each text, because the trimming below shortens it.
    for (std::string text : shown) {
        // Cuts the counter word off texts that begin with a digit, so a count of 2 is left as "2".
        // A name with a yield begins with a letter and stays whole. The cast is needed because
        // isdigit must not be given a negative value, which a UTF-8 byte can be as a plain char.
        if (text.size() > counter.size() && text.ends_with(counter) &&
            std::isdigit(static_cast<unsigned char>(text[0])) != 0) {
            text.resize(text.size() - counter.size());
        }
        for (const std::string& c : simplifiedOnly) {
            EXPECT_EQ(text.find(c), std::string::npos) << text;
        }
    }
    // The checks above are expectations, which do not leave the test when they fail, so the
    // language is restored after a failed check as well.
    Localizer::Init(Localizer::GameLanguage::ChineseSimplified);
}

TEST_F(ShopWindowTest, MaterialVerdictIsDecidedAfreshAtEveryShowing) {
    // One sword, two ores and 100 coins cover the recipe exactly in materials and amply in price.
    // The verdict can then turn on the materials alone.
    facade->addItem(sword, Kind::WEAPON, 1);
    facade->addItem(ore, Kind::MATERIAL, 2);
    setCoins(100);
    bk::GameObject* w = window(shop_windows::Kind::Composition, 1);
    choose(w, 0);
    press(w, "Frame/OkButton");
    auto* panel = at(w, "Dialog/Panel")->getComponent<CompositionMaterialDataCreator>();
    EXPECT_TRUE(panel->Create());

    // Hidden, an ore sold elsewhere, shown again: the verdict turns, the row is red and the
    // confirm does nothing.
    press(w, "Dialog/Panel/CancelButton");
    facade->removeItem(ore, Kind::MATERIAL, 1, -1);
    // Clears the rows of the first showing before the dialog builds the second set.
    bk::Engine::flushDestroyed();
    press(w, "Frame/OkButton");
    EXPECT_FALSE(panel->Create());
    // The sword row reads 1 of 1 as it was; the ore row reads 2 wanted, 1 owned, in red.
    std::vector<std::string> haves;
    std::vector<bool> reds;
    bk::Transform& rows = at(w, "Dialog/Panel/Materials")->transform();
    for (int i = 0; i < rows.childCount(); ++i) {
        bk::GameObject& row = rows.child(i)->gameObject();
        // A row waiting for destruction can still hang under the list, so it is skipped to read
        // just the rows on show.
        if (!row.destroyed()) {
            auto* have = row.transform().find("HaveText")->gameObject().getComponent<bk::Text>();
            haves.push_back(have->text());
            reds.push_back(have->color == bk::Color::red());
        }
    }
    // Both counts read 1, but the sword row needs 1 and the ore row needs 2, so only the second
    // may be red.
    EXPECT_EQ(haves, (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(reds, (std::vector<bool>{false, true}));
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(stats->getHasCoin(), 100);
    EXPECT_EQ(weapons.getBag().size(), 1u);

    // A verdict that was true when shown is checked again at the confirmation.
    facade->addItem(ore, Kind::MATERIAL, 1);
    press(w, "Dialog/Panel/CancelButton");
    press(w, "Frame/OkButton");
    EXPECT_TRUE(panel->Create());
    // Taken away while the dialog is open and its verdict still stands at true. The last argument
    // is the sword's durability of 30, where the call for the ore passes -1.
    facade->removeItem(sword, Kind::WEAPON, 1, 30);
    press(w, "Dialog/Panel/ConfirmButton");
    // The coins stay whole although the panel had allowed the craft: the confirmation looks into
    // the bags again and does not rely on the earlier verdict.
    EXPECT_EQ(stats->getHasCoin(), 100);
}

TEST_F(ShopWindowTest, AnEmptyMaterialListCountsAsEnoughAndAnUnfilledRecordNever) {
    // A panel of its own, as the mansion's level-up holds one.
    auto* holder = bk::GameObject::create("Record");
    auto* record = holder->addComponent<ProductTempData>();
    auto* comp = holder->addComponent<CompositionProductTempData>();
    auto* g = bk::GameObject::create("Panel");
    // The panel is kept inactive while its record, bag handler and price text are connected, so it
    // is first shown with all three in place.
    g->setActive(false);
    auto* price = g->addComponent<bk::Text>();
    auto* panel = g->addComponent<CompositionMaterialDataCreator>();
    panel->_tempData = record;
    panel->_bagHandler = facade;
    panel->_paymentText = price;
    setCoins(10);

    g->setActive(true);  // nothing filled yet: the panel waits and never allows
    // Several steps pass so that a verdict which turned true by waiting alone would be noticed.
    world.step(3);
    EXPECT_FALSE(panel->Create());
    EXPECT_EQ(paymentAmountOf(price), 0);

    record->setProductValue(10);
    // An empty list that has been set differs from a list not yet set: this one means that nothing
    // is needed, so the 10 coins for a price of 10 decide the verdict.
    comp->setMaterialList({});
    // The panel is already on show and picks up the filled record in the next step, without being
    // hidden and shown again.
    world.step(1);
    EXPECT_TRUE(panel->Create());
    EXPECT_EQ(price->text(), "10");

    g->setActive(false);
    record->setProductValue(11);  // more than the coins
    // Showing the panel again judges the new price at once, with no step in between: 11 against 10
    // coins is refused.
    g->setActive(true);
    EXPECT_FALSE(panel->Create());
    EXPECT_EQ(price->text(), "11");
    EXPECT_EQ(price->color, bk::Color::red());
}

TEST_F(ShopWindowTest, BagWindowMarksTheWornPieceAndEquipsTheChosenOne) {
    // Four swords at positions 0 to 3 and a dagger at 4, so the chosen piece differs from the worn
    // one in template and in durability.
    for (int i = 0; i < 5; ++i) {
        facade->addItem(i == 4 ? dagger : sword, Kind::WEAPON, 1);
    }
    facade->updateDurableItem(2, Kind::WEAPON, 30, 12);
    bk::GameObject* w = window(shop_windows::Kind::Bag, 0);
    // The key is absent: the first row carries the mark.
    EXPECT_TRUE(at(w, "Frame/List/Content/Row0/EquipMark")->activeSelf());
    EXPECT_FALSE(at(w, "Frame/List/Content/Row1/EquipMark")->activeSelf());
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row2/PriceText"), "12/30");
    choose(w, 4);
    press(w, "Frame/OkButton");
    // The old side shows the sword at position 0, worn because the absent key reads as 0, with 30.
    // The new side shows the chosen dagger with 20.
    EXPECT_EQ(textAt(w, "Dialog/Panel/OldDurable"), "30");
    EXPECT_EQ(textAt(w, "Dialog/Panel/NewDurable"), "20");
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", 0), 4);
    // Equipping changes the marks on the list, so dropped rows are cleared before a row is looked
    // up again by name.
    bk::Engine::flushDestroyed();
    EXPECT_TRUE(at(w, "Frame/List/Content/Row4/EquipMark")->activeSelf());
    EXPECT_FALSE(at(w, "Frame/List/Content/Row0/EquipMark")->activeSelf());

    // Nothing worn: the comparison's old side reads 0, 0 and a blank element.
    bk::Prefs::setInt("EquipWeaponInventoryNum", 999);
    // The same window is closed and reopened, so that it reads the key again and no row counts as
    // worn.
    shop_windows::close(*w);
    bk::Engine::flushDestroyed();
    shop_windows::open(*w, 0);
    choose(w, 1);
    press(w, "Frame/OkButton");
    EXPECT_EQ(textAt(w, "Dialog/Panel/OldAttack"), "0");
    EXPECT_EQ(textAt(w, "Dialog/Panel/OldDurable"), "0");
    // A missing element shows as one ideographic space, not as an empty text.
    EXPECT_EQ(textAt(w, "Dialog/Panel/OldElement"), "\u3000");
    press(w, "Dialog/Panel/CancelButton");

    // The tool tab hides the equip button; the material tab lists stacks as counts.
    facade->addItem(ore, Kind::MATERIAL, 7);
    at(w, "Frame/Tabs/TabTool")->getComponent<bk::Toggle>()->setIsOn(true);
    EXPECT_FALSE(at(w, "Frame/OkButton")->activeSelf());
    at(w, "Frame/Tabs/TabMaterial")->getComponent<bk::Toggle>()->setIsOn(true);
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "7个");
}

TEST_F(ShopWindowTest, TabChangeRebuildsAndClearsTheChoiceButTheCurrentTabDoesNot) {
    facade->addItem(sword, Kind::WEAPON, 1);
    facade->addItem(ore, Kind::MATERIAL, 4);
    bk::GameObject* w = window(shop_windows::Kind::Pawn, 1);
    // The record holds the current choice that the window's parts share, so the test can see
    // directly what a tab change clears.
    auto* record = at(w, "Record")->getComponent<ProductTempData>();
    choose(w, 0);
    EXPECT_EQ(record->ProductData(), sword);
    auto* weaponTab = at(w, "Frame/Tabs/TabWeapon")->getComponent<bk::Toggle>();
    // Clicks as a player would on the tab that is already on. The list is not rebuilt and the
    // choice survives.
    weaponTab->pointerClick();  // the current tab again
    EXPECT_EQ(record->ProductData(), sword);
    at(w, "Frame/Tabs/TabMaterial")->getComponent<bk::Toggle>()->setIsOn(true);
    EXPECT_EQ(record->ProductData(), nullptr);
    EXPECT_EQ(record->ProductValue(), 0);
    EXPECT_EQ(record->ProductName(), "");
    // The product, value and name are emptied, but the kind moves on to the new tab, so the record
    // already matches the list on show.
    EXPECT_EQ(record->ProductKind(), Kind::MATERIAL);
    bk::Engine::flushDestroyed();
    // The row gives the halved unit price, 10 / 2 = 5, and then the number owned.
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "5G/4コ");
    // Selling 5 of 4 is refused with red digits; 4 drop the stack and rebuild the list.
    choose(w, 0);
    press(w, "Frame/OkButton");
    for (int i = 0; i < 4; ++i) {
        press(w, "CountDialog/Panel/Counter/Units/Up");  // 1 -> 5
    }
    // Five pieces are wanted and four are owned. When selling, the digits are measured against the
    // stack in the bag.
    EXPECT_TRUE(red(w, "CountDialog/Panel/Counter/Units/Digit"));
    press(w, "CountDialog/Panel/ConfirmButton");
    EXPECT_EQ(stack(ore, Kind::MATERIAL), 4);
    press(w, "CountDialog/Panel/Counter/Units/Down");
    EXPECT_EQ(textAt(w, "CountDialog/Panel/Sum"), "20");
    press(w, "CountDialog/Panel/ConfirmButton");
    EXPECT_EQ(stack(ore, Kind::MATERIAL), 0);
    // No coins are set in this test, so 20 is the whole purse: 4 x 5, starting from 0.
    EXPECT_EQ(stats->getHasCoin(), 20);
    bk::Engine::flushDestroyed();
    EXPECT_EQ(at(w, "Frame/List/Content")->transform().childCount(), 0);
}

TEST_F(ShopWindowTest, PawnStacksListByMasterIndexAndSellAtTheHalvedPriceWhateverTheCoins) {
    // The cost of 25 is odd on purpose: its half is truncated to 12, which the label, the sum and
    // the payment must all agree on.
    auto* herb = bk::GameObject::createTemplate("Herb");
    auto* h = herb->addComponent<HealToolStats>();
    h->_name = "Herb";
    h->_cost = 25;
    h->_itemKind = Kind::TOOL;
    herb->addComponent<ToolStats>();
    // The potion is first in the master list and the herb second, the opposite of the order in
    // which they enter the bag. The rows must follow this list.
    items._toolList = {potion, herb};
    facade->addItem(herb, Kind::TOOL, 7);  // in the bag first, but later in the master list
    facade->addItem(potion, Kind::TOOL, 3);
    setCoins(0);
    bk::GameObject* w = window(shop_windows::Kind::Pawn, 1);
    at(w, "Frame/Tabs/TabTool")->getComponent<bk::Toggle>()->setIsOn(true);
    bk::Engine::flushDestroyed();
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "50G/3コ");
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row1/PriceText"), "12G/7コ");
    choose(w, 1);
    press(w, "Frame/OkButton");
    ASSERT_TRUE(at(w, "CountDialog")->activeSelf());
    // The purse is empty, but a sale needs no coins, so neither the digits nor the sum may turn
    // red.
    EXPECT_FALSE(red(w, "CountDialog/Panel/Counter/Units/Digit"));
    press(w, "CountDialog/Panel/Counter/Units/Up");
    press(w, "CountDialog/Panel/Counter/Units/Up");  // 3 of cost 25: 3 x 12
    EXPECT_EQ(textAt(w, "CountDialog/Panel/Sum"), "36");
    EXPECT_FALSE(red(w, "CountDialog/Panel/Sum"));  // white with 0 coins
    EXPECT_EQ(textAt(w, "CountDialog/Panel/Owned"), "7");
    press(w, "CountDialog/Panel/ConfirmButton");
    // The payment is 3 x 12 = 36. Halving the full 75 afterwards would have given 37.
    EXPECT_EQ(stats->getHasCoin(), 36);
    EXPECT_EQ(stack(herb, Kind::TOOL), 4);
    // Shown again, the dialog starts from the start digits and the unit price.
    press(w, "Complete/Panel/OkButton");
    bk::Engine::flushDestroyed();
    // The list was rebuilt after the sale, so the herb has to be chosen again. Four are left,
    // which keeps its row in place.
    choose(w, 1);
    press(w, "Frame/OkButton");
    // The counter starts again at 1 and does not keep the 3 of the finished sale.
    EXPECT_EQ(textAt(w, "CountDialog/Panel/Counter/Units/Digit"), "1");
    EXPECT_EQ(textAt(w, "CountDialog/Panel/Sum"), "12");
}

TEST_F(ShopWindowTest, BagComparisonOfArmourShowsDefenceDurabilityAndElement) {
    // The element is passed as a number and cast: 1 shows as the fire sign in the comparison
    // below, and 0 as a blank.
    auto armour = [](const std::string& name, int max, int defence, int element) {
        auto* g = bk::GameObject::createTemplate(name);
        auto* a = g->addComponent<ArmorStats>();
        a->_name = name;
        a->_cost = 80;
        a->_maxDurable = max;
        a->_defence = defence;
        a->_elementType = static_cast<ArmorStats::ElementType>(element);
        return g;
    };
    bk::GameObject* shield = armour("Shield", 25, 7, 1);
    bk::GameObject* mail = armour("Mail", 40, 11, 0);
    items._armorList = {shield, mail};
    facade->addItem(shield, Kind::ARMOR, 1);
    facade->addItem(mail, Kind::ARMOR, 1);
    facade->updateDurableItem(0, Kind::ARMOR, 25, 9);
    // Armour has an equip key of its own, separate from the weapons' key. Here it names the shield
    // explicitly.
    bk::Prefs::setInt("EquipArmorInventoryNum", 0);
    bk::GameObject* w = window(shop_windows::Kind::Bag, 0);
    at(w, "Frame/Tabs/TabArmor")->getComponent<bk::Toggle>()->setIsOn(true);
    bk::Engine::flushDestroyed();
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "9/25");
    EXPECT_TRUE(at(w, "Frame/List/Content/Row0/EquipMark")->activeSelf());
    choose(w, 1);
    EXPECT_EQ(textAt(w, "Frame/Bubble/EquipDesc/Durable"), "40/40");
    press(w, "Frame/OkButton");
    // The fields named for attack serve armour as well and then carry its defence: 7 for the
    // shield, 11 for the mail. The old durability is the worn shield's present 9, not its maximum
    // of 25.
    const std::pair<const char*, const char*> figures[] = {
        {"OldAttack", "7"},  {"OldDurable", "9"},  {"OldElement", "炎"},
        {"NewAttack", "11"}, {"NewDurable", "40"}, {"NewElement", "\u3000"},
    };
    for (const auto& [name, value] : figures) {
        EXPECT_EQ(textAt(w, std::string("Dialog/Panel/") + name), value) << name;
    }
    // The two labels share the field, so exactly one of them may show: for armour, the defence
    // label.
    EXPECT_FALSE(at(w, "Dialog/Panel/AttackLabel")->activeSelf());
    EXPECT_TRUE(at(w, "Dialog/Panel/DefenceLabel")->activeSelf());
    press(w, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(bk::Prefs::getInt("EquipArmorInventoryNum", 0), 1);
}

TEST_F(ShopWindowTest, AFullWeaponBagRefusesTheRepairAndTheWeaponCraft) {
    // Fills the weapon bag to its limit of 99 pieces.
    for (int i = 0; i < 99; ++i) {
        facade->addItem(sword, Kind::WEAPON, 1);
    }
    facade->updateDurableItem(0, Kind::WEAPON, 30, 12);
    facade->addItem(ore, Kind::MATERIAL, 2);
    // The repair costs 30 and the craft 50, and the sword and two ores for the recipe are at hand.
    // The full bag is thus the one reason left to refuse either.
    setCoins(1000);
    bk::GameObject* smith = window(shop_windows::Kind::Smith, 1);
    choose(smith, 0);
    press(smith, "Frame/OkButton");
    press(smith, "Dialog/Panel/ConfirmButton");
    EXPECT_EQ(weapons.getBag()[0].Durable(), 12);
    EXPECT_EQ(stats->getHasCoin(), 1000);
    // The smith refuses at the confirmation, so the dialog has opened and stays open.
    EXPECT_TRUE(at(smith, "Dialog")->activeSelf());
    shop_windows::close(*smith);

    bk::GameObject* craft = window(shop_windows::Kind::Composition, 1);
    choose(craft, 0);
    press(craft, "Frame/OkButton");
    // The craft is stopped one step earlier than the repair: the OK button brings up the notice of
    // a full bag in place of the dialog. It does so although the recipe would use up a sword.
    EXPECT_TRUE(at(craft, "FullWindow")->activeSelf());
    EXPECT_FALSE(at(craft, "Dialog")->activeSelf());
    EXPECT_EQ(weapons.getBag().size(), 99u);
}

TEST_F(ShopWindowTest, TheFreeShopGivesToolsAwayWithNoCoins) {
    setCoins(0);
    bk::GameObject* w = window(shop_windows::Kind::Free, 0);
    at(w, "Frame/Tabs/TabTool")->getComponent<bk::Toggle>()->setIsOn(true);
    bk::Engine::flushDestroyed();
    // The price reads as a bare "0", without the "G" that the priced rows of the other windows
    // carry.
    EXPECT_EQ(textAt(w, "Frame/List/Content/Row0/PriceText"), "0");
    choose(w, 0);
    press(w, "Frame/OkButton");
    for (int i = 0; i < 4; ++i) {
        press(w, "Dialog/Panel/Counter/Units/Up");  // 5
    }
    EXPECT_EQ(textAt(w, "Dialog/Panel/Sum"), "0");
    // Five pieces at 0 cost 0, which an empty purse covers, so the sum must not turn red.
    EXPECT_FALSE(red(w, "Dialog/Panel/Sum"));
    press(w, "Dialog/Panel/ConfirmButton");
    // The goods still arrive in the full quantity chosen: the counter went from 1 to 5 in four
    // presses.
    EXPECT_EQ(stack(potion, Kind::TOOL), 5);
    EXPECT_EQ(stats->getHasCoin(), 0);
}

}  // namespace

/*
 * Checks the shops' arithmetic and the order of their lists without opening a window. The price,
 * counter and equip tests pass plain numbers to free functions and compare the results with tables
 * of cases. The list tests build templates through the ShopListTest helpers, which set the rank
 * and sale fields that decide what a shop offers, and then compare the names or positions that
 * come back. Since order is part of those expectations, the input lists are deliberately unsorted
 * and hold entries that must be left out.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"

namespace {

using namespace shop_rules;

TEST(ShopPrices, PawnPaysHalfTruncated) {
    struct Case {
        int32_t cost;
        int32_t price;
    };
    // The last case shows that the halving goes through single-precision floating point. Integer
    // division of INT32_MAX would give 1073741823, but as a float it rounds up to 2147483648, and
    // half of that is 1073741824.
    for (const Case c : {Case{25, 12}, Case{1, 0}, Case{0, 0}, Case{100, 50}, Case{99, 49},
                         Case{INT32_MAX, 1073741824}}) {
        EXPECT_EQ(pawnPrice(c.cost), c.price) << "cost " << c.cost;
    }
}

TEST(ShopPrices, SmithPriceGrowsWithWearAndIsAtLeastOne) {
    struct Case {
        int32_t cost, max, durable, price;
    };
    // The expected price is half the cost times the missing share of durability, truncated, and at
    // least 1. For cost 100 at 5 of 20 that is 50 x 15 / 20 = 37.5, so 37. For cost 10 at 39 of 40
    // it is 0.125, which is raised to 1. A maximum of 0 also gives 1 instead of a division by
    // zero.
    const Case cases[] = {
        {100, 30, 12, 30}, {100, 20, 5, 37}, {250, 30, 10, 83}, {100, 30, 29, 1},
        {10, 40, 39, 1},   {100, 30, 0, 50}, {0, 30, 0, 1},     {100, 0, 0, 1},  // no maximum
    };
    for (const Case& c : cases) {
        EXPECT_EQ(smithRepairPrice(c.cost, c.max, c.durable), c.price)
            << "(" << c.cost << ", " << c.max << ", " << c.durable << ")";
    }
    // A huge price stays an int instead of overflowing the conversion.
    EXPECT_EQ(smithRepairPrice(INT32_MAX, 1, -INT32_MAX), INT32_MAX);
}

TEST(ShopCounter, DigitsWrapWithoutCarry) {
    EXPECT_EQ(digitUp(9), 0);
    EXPECT_EQ(digitUp(3), 4);
    EXPECT_EQ(digitDown(0), 9);
    EXPECT_EQ(digitDown(5), 4);
    // Up on the units 9 of "19" gives "10": the tens digit does not move.
    std::vector<int> digits = {9, 1};
    // Digits are stored with the units first, so {9, 1} reads as 19.
    digits[0] = digitUp(digits[0]);
    EXPECT_EQ(counterQuantity(digits), 10);
    // No digits at all count as one piece, while digits that are all 0 count as zero. The two
    // cases must stay apart, because a quantity of 0 is refused in the shop windows.
    EXPECT_EQ(counterQuantity({}), 1);
    EXPECT_EQ(counterQuantity({0, 0}), 0);
    EXPECT_EQ(counterQuantity({7, 4}), 47);
    EXPECT_EQ(counterQuantity({9, 9}), 99);
}

TEST(ShopCounter, TotalsAreSixtyFourBitAndClamped) {
    EXPECT_EQ(totalPrice(3, 100), 300);
    EXPECT_EQ(totalPrice(0, 100), 0);
    EXPECT_EQ(totalPrice(99, INT32_MAX), INT32_MAX);  // never wraps into something payable
    // A negative unit price gives a total of 0, so a purchase cannot pay the buyer.
    EXPECT_EQ(totalPrice(5, -3), 0);
    // The halving comes before the multiplication: 3 x 12 = 36, where halving the sum of 75 would
    // give 37.
    EXPECT_EQ(pawnTotal(3, 25), 36);
    EXPECT_EQ(pawnTotal(1, 1), 0);
}

TEST(ShopEquip, EquippedPositionFollowsTheSamePiece) {
    struct Case {
        int stored, removed, after;
    };
    // The position 999 stands for nothing equipped and is exempt from the shift. Without that
    // exemption, removing piece 0 would turn 999 into 998, which would read as a real position.
    const Case cases[] = {
        {3, 1, 2},        // a piece before the equipped one leaves
        {3, 3, 999},      // the equipped piece itself leaves
        {3, 5, 3},        // a piece after it leaves
        {999, 0, 999},    // nothing equipped stays so
        {999, 998, 999},  //
        {0, 0, 999},      // the absent key reads 0: the first piece is the worn one
        {1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equippedAfterRemoval(c.stored, c.removed), c.after)
            << "stored " << c.stored << " removed " << c.removed;
    }
}

// Catalogue fixtures: templates with the gate fields set.
class ShopListTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;

    // The name goes to the object and to its stats alike, so a lookup by either finds the same
    // piece.
    bk::GameObject* weapon(const std::string& name, int rank, bool buy) {
        auto* g = bk::GameObject::createTemplate(name);
        auto* w = g->addComponent<WeaponStats>();
        w->_name = name;
        w->_shopLevel = rank;
        w->_shopBuy = buy;
        return g;
    }
    bk::GameObject* armour(const std::string& name, int rank, bool buy) {
        auto* g = bk::GameObject::createTemplate(name);
        auto* a = g->addComponent<ArmorStats>();
        a->_name = name;
        a->_shopLevel = rank;
        a->_shopBuy = buy;
        return g;
    }
    // A tool needs two components here: HealToolStats carries the rank and the sale flag, and
    // ToolStats carries the kind by which the tool shop groups its goods.
    bk::GameObject* tool(const std::string& name, int rank, ToolStats::ToolStatsKind kind,
                         bool buy = true) {
        auto* g = bk::GameObject::createTemplate(name);
        auto* h = g->addComponent<HealToolStats>();
        h->_name = name;
        h->_shopLevel = rank;
        h->_shopBuy = buy;
        g->addComponent<ToolStats>()->_toolKind = kind;
        return g;
    }
    // Reads the names from the objects and dereferences every entry, so the lists under test must
    // already have dropped the null ones.
    static std::vector<std::string> names(const std::vector<bk::GameObject*>& list) {
        std::vector<std::string> out;
        for (auto* g : list) {
            out.push_back(g->name());
        }
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(ShopListTest, WeaponAndArmourShopsListByRankThenListOrder) {
    // Ranks are mixed so that sorting shows: B1 and D1 must come before A2 and keep their own
    // order. F1x is not for sale, G0 has rank 0 and the last entry is null; none of the three may
    // appear at any level.
    ItemList::TemplateList weapons = {weapon("A2", 2, true), weapon("B1", 1, true),
                                      weapon("C3", 3, true), weapon("D1", 1, true),
                                      weapon("E4", 4, true), weapon("F1x", 1, false),
                                      weapon("G0", 0, true), nullptr};
    struct Case {
        int level;
        Names expected;
    };
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {1, {"B1", "D1"}},
        {3, {"B1", "D1", "A2", "C3"}},
        {4, {"B1", "D1", "A2", "C3", "E4"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(weaponShopGoods(weapons, c.level)), c.expected) << "level " << c.level;
    }
    // The last entry is for sale at a fitting rank but has no armour stats, so the armour shop
    // must skip it.
    ItemList::TemplateList armours = {armour("X2", 2, true), armour("Y1", 1, true),
                                      armour("Z0", 0, true), weapon("NotArmour", 1, true)};
    EXPECT_EQ(names(armorShopGoods(armours, 2)), (Names{"Y1", "X2"}));
    EXPECT_TRUE(armorShopGoods(armours, 0).empty());
}

TEST_F(ShopListTest, ToolShopGroupsByToolKindAndAcceptsRankZero) {
    using K = ToolStats::ToolStatsKind;
    ItemList::TemplateList tools = {
        tool("Wood1", 1, K::TOOL_WOOD_MAGIC), tool("Heal2", 2, K::TOOL_HEEL),
        tool("Bomb0", 0, K::TOOL_DEFAULT),    tool("Heal1", 1, K::TOOL_HEEL),
        tool("Fire3", 3, K::TOOL_FIRE_MAGIC), tool("Hidden", 1, K::TOOL_HEEL, false),
        weapon("NoToolKind", 1, true)};
    EXPECT_EQ(names(toolShopGoods(tools, 0)), (Names{"Bomb0"}));
    // The tool kind decides the order and the rank does not: Bomb0 moves ahead of the healing
    // tools, yet Heal2 stays before Heal1 as in the list. The unsold tool and the weapon without a
    // tool kind are left out.
    EXPECT_EQ(names(toolShopGoods(tools, 2)), (Names{"Bomb0", "Heal2", "Heal1", "Wood1"}));
    EXPECT_EQ(names(toolShopGoods(tools, 3)), (Names{"Bomb0", "Heal2", "Heal1", "Wood1", "Fire3"}));
}

TEST_F(ShopListTest, CompositionRecipesByLevelReversedOrGroupedByToolKind) {
    using K = ToolStats::ToolStatsKind;
    // The recipe points at the component on its output, so the gate is the composition rank. The
    // output's own shop rank of 0 and its cleared sale flag play no part.
    auto recipe = [](bk::GameObject* output, int rank) {
        auto* c = output->addComponent<CompositionItemStats>();
        c->_compositionRank = rank;
        CompositionList::CompositionData d;
        d._compositionObject = c;
        return d;
    };
    CompositionList list;
    list._weaponList = {recipe(weapon("A", 0, false), 1), recipe(weapon("B", 0, false), 1),
                        recipe(weapon("C", 0, false), 1), recipe(weapon("D", 0, false), 3)};
    list._toolList = {recipe(tool("Wood2", 0, K::TOOL_WOOD_MAGIC), 2),
                      recipe(tool("Heal3", 0, K::TOOL_HEEL), 3),
                      recipe(tool("Heal1", 0, K::TOOL_HEEL), 1)};
    auto outNames = [](const std::vector<const CompositionList::CompositionData*>& rs) {
        Names out;
        for (auto* r : rs) {
            out.push_back(r->CompositionObject()->gameObject().name());
        }
        return out;
    };
    // Level 2 drops D, which has rank 3, and the rest come out in reverse list order. Tools below
    // are grouped by kind instead, so Heal1 comes before Wood2.
    EXPECT_EQ(outNames(compositionRecipes(list, ConstData::ITEM_KIND::WEAPON, 2)),
              (Names{"C", "B", "A"}));
    EXPECT_EQ(outNames(compositionRecipes(list, ConstData::ITEM_KIND::WEAPON, 3)),
              (Names{"D", "C", "B", "A"}));
    EXPECT_EQ(outNames(compositionRecipes(list, ConstData::ITEM_KIND::TOOL, 2)),
              (Names{"Heal1", "Wood2"}));
    EXPECT_TRUE(compositionRecipes(list, ConstData::ITEM_KIND::ARMOR, 5).empty());
    EXPECT_TRUE(compositionRecipes(list, ConstData::ITEM_KIND::MATERIAL, 5).empty());
}

TEST_F(ShopListTest, FreeShopListsEveryTemplateOfTheKind) {
    ItemList items;
    items._weaponList = {weapon("Hidden", 9, false), weapon("Sold", 1, true)};
    auto* m = bk::GameObject::createTemplate("Ore");
    m->addComponent<MaterialStatus>()->_name = "Ore";
    items._materialList = {m};
    // Neither gate applies here: the piece of rank 9 that is not for sale is listed too, in
    // catalogue order.
    EXPECT_EQ(names(freeShopGoods(items, ConstData::ITEM_KIND::WEAPON)), (Names{"Hidden", "Sold"}));
    EXPECT_EQ(names(freeShopGoods(items, ConstData::ITEM_KIND::MATERIAL)), (Names{"Ore"}));
}

TEST_F(ShopListTest, StacksAreListedByMasterIndex) {
    auto* g = bk::GameObject::createTemplate("T");
    using Item = MultipleItemBagList::MultipleItem;
    struct Case {
        std::vector<int> masterIndexes;
        std::vector<int> order;  // bag positions per pass, -1 for a pass that finds none
    };
    // There is one pass per stack, and each looks for the smallest master index above the one
    // found before. For {7, 0, 3, 1} the passes find 0, 1, 3 and 7 at positions 1, 3, 2 and 0.
    // With {4, 4} the second pass finds nothing above 4 and yields -1, and an index of 999 lies
    // outside the search.
    const Case cases[] = {
        {{5, 2, 9}, {1, 0, 2}},
        {{}, {}},
        {{3}, {0}},
        {{4, 4}, {0, -1}},    // a repeated index is found once
        {{999, 1}, {1, -1}},  // the search bound
        {{7, 0, 3, 1}, {1, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        std::vector<Item> stacks;
        for (int m : c.masterIndexes) {
            stacks.emplace_back(g, m, 1);
        }
        EXPECT_EQ(stackListingOrder(stacks), c.order);
    }
}

TEST_F(ShopListTest, LowestDurabilityPieceOfAName) {
    auto* sword = weapon("Sword", 1, true);
    auto* axe = weapon("Axe", 1, true);
    using Piece = EquipmentBagList::DurableItem;
    // The axe at 2 is the most worn piece of all, but it must not be chosen for "Sword". The two
    // swords at 8 sit at positions 2 and 3, which settles the tie.
    std::vector<Piece> bag = {Piece(sword, 0, 30), Piece(axe, 1, 2), Piece(sword, 0, 8),
                              Piece(sword, 0, 8)};
    EXPECT_EQ(lowestDurabilityPosition(bag, "Sword"), 2);  // the first among equals
    EXPECT_EQ(lowestDurabilityPosition(bag, "Axe"), 1);
    EXPECT_EQ(lowestDurabilityPosition(bag, "Bow"), -1);
}

}  // namespace

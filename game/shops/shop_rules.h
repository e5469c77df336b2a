#pragma once
// The shops' arithmetic and list rules, free of any window: prices from wear, the quantity
// counter, totals, which goods a shop of a level offers and in which order, the order of the
// stacks in a bag listing, and where the equipped piece sits after a piece leaves its bag.

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "game/foundation/const_data.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_list.h"

namespace shop_rules {

// What the pawnshop pays for one piece: half the base price, in single precision, truncated.
int32_t pawnPrice(int32_t cost);

// What the smith asks to restore a piece at `durable` of `maxDurable`: half the base price
// spread over the maximum, times the wear, in single precision and never below 1. A maximum of
// 0 or less, or a piece not worn, costs 1 (the smith never lists those; the guard only keeps the
// division sound).
int32_t smithRepairPrice(int32_t cost, int32_t maxDurable, int32_t durable);

// One digit of the counter: up from 9 gives 0, down from 0 gives 9; no carry.
int digitUp(int digit);
// The digit below, 0 going round to 9.
int digitDown(int digit);
// The counted quantity: digit i counts 10 to the power i. No digits at all count as 1.
int64_t counterQuantity(const std::vector<int>& digits);

// The amount a quantity costs, computed in 64 bits and kept within 0 .. INT32_MAX, so that a
// large total can never wrap into something the hero could pay.
int64_t totalPrice(int64_t quantity, int64_t unitPrice);
// The pawnshop's total for a quantity: quantity x the halved unit price.
int64_t pawnTotal(int64_t quantity, int32_t unitCost);

// Where the equipped piece sits after a piece leaves its bag: an inventory rule, named here too
// for the shops (see equipment_rules.h).
using ::equippedAfterRemoval;

// Goods a shop of `level` offers, in its order (see each function).
// Weapons: buyable, 1 <= rank <= level, by rank upwards, list order within a rank.
std::vector<bk::GameObject*> weaponShopGoods(const ItemList::TemplateList& list, int level);
// Armour: the same rule over armour templates.
std::vector<bk::GameObject*> armorShopGoods(const ItemList::TemplateList& list, int level);
// Tools: buyable, rank <= level (no lower bound), grouped by tool kind 0..4, list order within.
std::vector<bk::GameObject*> toolShopGoods(const ItemList::TemplateList& list, int level);
// Recipes a composition room of `level` offers for a kind: tools grouped by tool kind, weapon
// and armour recipes from the last to the first.
std::vector<const CompositionList::CompositionData*> compositionRecipes(const CompositionList& list,
                                                                        ConstData::ITEM_KIND kind,
                                                                        int level);
// The free shop: every template of the kind's list (materials for any other kind).
std::vector<bk::GameObject*> freeShopGoods(const ItemList& list, ConstData::ITEM_KIND kind);

// The listing order of stacks: for each pass (as many as stacks), the bag position of the stack
// with the smallest master index above the previous pick and below 999, or -1 when a pass finds
// none (a repeated master index).
std::vector<int> stackListingOrder(const std::vector<MultipleItemBagList::MultipleItem>& stacks);

// Bag position of the piece named `name` with the lowest durability (the first among equals),
// -1 when the bag holds none.
int lowestDurabilityPosition(const std::vector<EquipmentBagList::DurableItem>& bag,
                             const std::string& name);

}  // namespace shop_rules

/*
 * Holds the shops' price arithmetic and list rules as plain functions that keep no state: each
 * result depends on the arguments alone. Prices are worked out in single precision and pass
 * through one clamped conversion to int; totals are then multiplied in 64 bits and clamped again.
 * The goods and recipe functions filter a master list and fix the display order by how they walk
 * it, without sorting. The pointers they return are not owned by the result, so the lists must
 * outlive it.
 */
#include "game/shops/shop_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/inventory/item_stats.h"

namespace shop_rules {

namespace {

// Float to int, truncated toward zero, clamped first so the conversion is always defined.
int32_t truncateToInt(float x) {
    // NaN fails both comparisons below and would reach the cast, where its conversion to int is
    // undefined.
    if (std::isnan(x)) {
        return 0;
    }
    // INT32_MAX has no exact float and would round up to 2^31, so the limit is written as the
    // float just below it.
    if (x >= 2147483520.0f) {  // the largest float below 2^31
        return INT32_MAX;
    }
    if (x <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(x);
}

// The outer loop over ranks produces the ascending order while keeping list order within a rank:
// at level 2, templates of ranks 2, 1, 2 come out as second, first, third. A level below 1 gives
// an empty result, and so does a rank below 1 for its template. Templates without the Stats
// component are skipped, so a mixed list is acceptable.
template <class Stats>
std::vector<bk::GameObject*> equipmentGoods(const ItemList::TemplateList& list, int level) {
    std::vector<bk::GameObject*> out;
    for (int v = 1; v <= level; ++v) {
        for (const auto& ref : list) {
            bk::GameObject* t = ref.get();
            if (t == nullptr) {
                continue;
            }
            const Stats* s = t->getComponent<Stats>();
            if (s == nullptr) {
                continue;
            }
            if (s->Rank() == v && s->ShopBuy()) {
                out.push_back(t);
            }
        }
    }
    return out;
}

// Used as an exclusive bound: a tool whose kind is TOOL_MAX or higher falls into no group and is
// not listed.
constexpr int kToolKinds = static_cast<int>(ToolStats::ToolStatsKind::TOOL_MAX);

}  // namespace

// The fraction is dropped, not rounded: a cost of 15 gives 7.5 and pays 7.
int32_t pawnPrice(int32_t cost) {
    const float half = static_cast<float>(cost) * 0.5f;
    return truncateToInt(half);
}

// A cost of 100 with durability 20 of 50 gives 50 / 50 = 1 per point, times 30 points of wear, so
// 30. The fraction is cut only at the end, so small per-point prices still add up over the wear.
int32_t smithRepairPrice(int32_t cost, int32_t maxDurable, int32_t durable) {
    if (maxDurable <= 0) {
        return 1;
    }
    const float half = static_cast<float>(cost) * 0.5f;
    const float perPoint = half / static_cast<float>(maxDurable);
    // Widened before subtracting, so a negative durability cannot overflow the difference.
    const int64_t wear = static_cast<int64_t>(maxDurable) - durable;
    float x = perPoint * static_cast<float>(wear);
    // Light wear on a cheap piece lands here: cost 30 at 39 of 40 gives 0.375, raised to 1. With a
    // positive cost, a durability above the maximum makes the product negative and also ends at 1.
    if (x <= 1.0f) {
        x = 1.0f;
    }
    return truncateToInt(x);
}

int digitUp(int digit) {
    const int d = digit + 1;
    return d >= 10 ? 0 : d;
}

int digitDown(int digit) {
    const int d = digit - 1;
    return d < 0 ? 9 : d;
}

// The lowest digit comes first: {3, 2} is 3 x 1 + 2 x 10 = 23. A counter whose digits are all zero
// gives 0, unlike an empty one.
int64_t counterQuantity(const std::vector<int>& digits) {
    if (digits.empty()) {
        return 1;
    }
    int64_t sum = 0;
    // Eighteen digits of 0 to 9 reach at most 10^18 - 1, which fits in 64 bits; digits beyond that
    // are ignored.
    for (size_t i = 0; i < digits.size() && i < 18; ++i) {
        const auto power = static_cast<int64_t>(std::pow(10.0, static_cast<double>(i)));
        sum += static_cast<int64_t>(digits[i]) * power;
    }
    return sum;
}

int64_t totalPrice(int64_t quantity, int64_t unitPrice) {
    // Both factors stay well inside 64 bits for any quantity of a few digits and any int price.
    const int64_t q = std::clamp<int64_t>(quantity, INT32_MIN, INT32_MAX);
    const int64_t u = std::clamp<int64_t>(unitPrice, INT32_MIN, INT32_MAX);
    // A negative product becomes 0, and one too large stops at the top: 99 x 30,000,000 gives
    // 2,147,483,647.
    return std::clamp<int64_t>(q * u, 0, INT32_MAX);
}

// Each piece is halved and truncated before multiplying, so three pieces of cost 15 bring 3 x 7 =
// 21, not 22.
int64_t pawnTotal(int64_t quantity, int32_t unitCost) {
    return totalPrice(quantity, pawnPrice(unitCost));
}

std::vector<bk::GameObject*> weaponShopGoods(const ItemList::TemplateList& list, int level) {
    return equipmentGoods<WeaponStats>(list, level);
}

std::vector<bk::GameObject*> armorShopGoods(const ItemList::TemplateList& list, int level) {
    return equipmentGoods<ArmorStats>(list, level);
}

// One pass over the list per tool kind does the grouping. Rank and buyability come from
// BaseShopItemStats and the kind from ToolStats, so a template needs both to be listed.
std::vector<bk::GameObject*> toolShopGoods(const ItemList::TemplateList& list, int level) {
    std::vector<bk::GameObject*> out;
    for (int k = 0; k < kToolKinds; ++k) {
        for (const auto& ref : list) {
            bk::GameObject* t = ref.get();
            if (t == nullptr) {
                continue;
            }
            const BaseShopItemStats* s = t->getComponent<BaseShopItemStats>();
            const ToolStats* tool = t->getComponent<ToolStats>();
            if (s == nullptr || tool == nullptr) {
                continue;
            }
            if (s->Rank() <= level && s->ShopBuy() && static_cast<int>(tool->ToolKind()) == k) {
                out.push_back(t);
            }
        }
    }
    return out;
}

// The results point at elements inside the list's own vectors and go stale if those vectors
// change. The level is compared with the output's CompositionRank, not with its shop rank, and
// ShopBuy plays no part.
std::vector<const CompositionList::CompositionData*> compositionRecipes(const CompositionList& list,
                                                                        ConstData::ITEM_KIND kind,
                                                                        int level) {
    std::vector<const CompositionList::CompositionData*> out;
    const std::vector<CompositionList::CompositionData>* recipes = nullptr;
    switch (kind) {
        case ConstData::ITEM_KIND::WEAPON:
            recipes = &list.WeaponList();
            break;
        case ConstData::ITEM_KIND::ARMOR:
            recipes = &list.ArmorList();
            break;
        case ConstData::ITEM_KIND::TOOL:
            recipes = &list.ToolList();
            break;
        default:
            return out;
    }
    // A non-null result also proves that CompositionObject() is non-null, which the rank checks
    // below rely on when they dereference it.
    auto outputOf = [](const CompositionList::CompositionData& r) -> bk::GameObject* {
        CompositionItemStats* c = r.CompositionObject();
        return c != nullptr ? &c->gameObject() : nullptr;
    };
    if (kind == ConstData::ITEM_KIND::TOOL) {
        for (int k = 0; k < kToolKinds; ++k) {
            for (const auto& r : *recipes) {
                bk::GameObject* o = outputOf(r);
                if (o == nullptr) {
                    continue;
                }
                const ToolStats* tool = o->getComponent<ToolStats>();
                if (tool == nullptr || o->getComponent<BaseShopItemStats>() == nullptr) {
                    continue;
                }
                if (r.CompositionObject()->CompositionRank() <= level &&
                    static_cast<int>(tool->ToolKind()) == k) {
                    out.push_back(&r);
                }
            }
        }
        return out;
    }
    // Walking backwards yields the last recipe first without a copy to reverse.
    for (auto it = recipes->rbegin(); it != recipes->rend(); ++it) {
        bk::GameObject* o = outputOf(*it);
        if (o == nullptr || o->getComponent<BaseShopItemStats>() == nullptr) {
            continue;
        }
        if (it->CompositionObject()->CompositionRank() <= level) {
            out.push_back(&*it);
        }
    }
    return out;
}

// Neither rank nor ShopBuy is looked at, and a null reference is passed on as a null pointer, so
// the result matches the source list position by position.
std::vector<bk::GameObject*> freeShopGoods(const ItemList& list, ConstData::ITEM_KIND kind) {
    const ItemList::TemplateList* source = &list.MaterialList();
    if (kind == ConstData::ITEM_KIND::WEAPON) {
        source = &list.WeaponList();
    } else if (kind == ConstData::ITEM_KIND::ARMOR) {
        source = &list.ArmorList();
    } else if (kind == ConstData::ITEM_KIND::TOOL) {
        source = &list.ToolList();
    }
    std::vector<bk::GameObject*> out;
    for (const auto& ref : *source) {
        out.push_back(ref.get());
    }
    return out;
}

// Repeatedly picks the next larger index instead of sorting. Indices 5, 2, 5 give {1, 0, -1}:
// position 1 holds the 2, position 0 is the first 5, and the second 5 is not above the previous
// pick.
std::vector<int> stackListingOrder(const std::vector<MultipleItemBagList::MultipleItem>& stacks) {
    std::vector<int> order;
    int previous = -1;
    for (size_t pass = 0; pass < stacks.size(); ++pass) {
        int best = -1;
        int bestIndex = 999;
        for (size_t i = 0; i < stacks.size(); ++i) {
            const int m = stacks[i].ItemIndex();
            if (m > previous && m < bestIndex) {
                bestIndex = m;
                best = static_cast<int>(i);
            }
        }
        // The -1 is stored as well, so the result is as long as the stacks. The previous pick then
        // stays as it was, so the passes that follow also give -1.
        order.push_back(best);
        if (best >= 0) {
            previous = bestIndex;
        }
    }
    return order;
}

int lowestDurabilityPosition(const std::vector<EquipmentBagList::DurableItem>& bag,
                             const std::string& name) {
    int best = -1;
    int bestDurable = 0;
    for (size_t i = 0; i < bag.size(); ++i) {
        const bk::GameObject* t = bag[i].ItemObject();
        if (t == nullptr || itemNameOf(t) != name) {
            continue;
        }
        // The first match is taken whatever its durability; after that only a strictly lower one
        // replaces it, so 7, 3, 3 gives position 1.
        if (best < 0 || bag[i].Durable() < bestDurable) {
            best = static_cast<int>(i);
            bestDurable = bag[i].Durable();
        }
    }
    return best;
}

}  // namespace shop_rules

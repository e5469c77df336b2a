// The difficulty curve of the shipped monsters, checked by playing the pure battle rules: a
// hero of an area's recommended rank, equipped from the shops of his period, walks the area's
// waves from full hit points (the encounter weights decide monster, priest or something else)
// and fights every monster with the weapon of his period that hurts it most: the late dungeons
// lean to one element, so the matching weapon and armour the composition room crafts are part
// of a period's gear. He should come through at least a quarter of the time on his own; a hero
// seven ranks below, with the plain pieces the shops of his own period sell, should fall more
// often than not.
//
// The simulation leaves out what the player adds (tools, the pedlar, going home to heal) and
// the wear of equipment, so it is the floor of what a player at that rank can do. The last
// areas of the later dungeons are meant to take the heal bottles the tool shop sells: the
// headless player's goal runs (tools/player, scripts/playthrough) measure those with them,
// where a hero of the recommended rank reaches the goal in most tries and one two ranks below
// in few.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/testing/test_world.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/item_stats.h"

namespace {

namespace fs = std::filesystem;
using battle_rules::ElementType;

std::string shippedContent() {
    const char* src = std::getenv("BK_SOURCE_DIR");
    return (fs::path(src != nullptr ? src : ".") / "content").string();
}

struct Weapon {
    int32_t power = 0;
    ElementType element = ElementType::Normal;
};

struct Gear {
    std::vector<Weapon> weapons;
    int32_t defence = 0;
    ElementType armourElement = ElementType::Normal;
};

// The shop level a player of this rank can buy from.
int shopLevelOf(int rank) {
    return rank < 5 ? 1 : rank < 11 ? 2 : rank < 17 ? 3 : rank < 23 ? 4 : 5;
}

// Every weapon on sale at the rank's shop level and the best armour among them, with the
// composition room's pieces of that level when `crafts`, else plain weapons only; the starting
// club and clothes before the hero can afford more (ranks 1 and 2).
Gear gearOf(const InventoryAssets& items, int rank, bool crafts) {
    Gear g;
    if (rank <= 2) {
        g.weapons.push_back({items._firstWeapon->getComponent<WeaponStats>()->_power});
        g.defence = items._firstArmor->getComponent<ArmorStats>()->_defence;
        return g;
    }
    const int level = shopLevelOf(rank);
    auto crafted = [&](const std::vector<CompositionList::CompositionData>& recipes,
                       const bk::GameObject& item) {
        return std::any_of(recipes.begin(), recipes.end(), [&](const auto& r) {
            const CompositionItemStats* c = r.CompositionObject();
            return c != nullptr && &c->gameObject() == &item && c->_compositionRank <= level;
        });
    };
    for (const auto& t : items._itemList._weaponList) {
        const WeaponStats* w = t->getComponent<WeaponStats>();
        const bool plain = w->_elementType == WeaponStats::ElementType::NORMAL;
        if ((w->_shopBuy && w->_shopLevel <= level && (crafts || plain)) ||
            (crafts && crafted(items._compositionList._weaponList, *t))) {
            g.weapons.push_back({w->_power, battle_rules::elementOf(w->_elementType)});
        }
    }
    for (const auto& t : items._itemList._armorList) {
        const ArmorStats* a = t->getComponent<ArmorStats>();
        if ((a->_shopBuy && a->_shopLevel <= level) ||
            (crafts && crafted(items._compositionList._armorList, *t))) {
            if (a->_defence > g.defence) {
                g.defence = a->_defence;
                g.armourElement = battle_rules::elementOf(a->_elementType);
            }
        }
    }
    return g;
}

// The weapon that takes the most from this monster before the dice.
Weapon bestAgainst(const Gear& gear, const MonsterStats& m) {
    const ElementType defence = battle_rules::elementOf(m._elementType_Defence);
    Weapon best = gear.weapons.front();
    float top = -1;
    for (const Weapon& w : gear.weapons) {
        const float hit = std::max(1.0f, static_cast<float>(w.power) - 0.5f * m._defence) *
                          battle_rules::CalElementRate(w.element, defence);
        if (hit > top) {
            top = hit;
            best = w;
        }
    }
    return best;
}

// One battle with the rules of the turn: the hero's blow (lost to paralysis), the monster's
// fall, the hero's poison, the monster's attack and its statuses. Returns the hero's hit
// points after it (0: fallen).
int32_t fight(const MonsterStats& m, const Gear& gear, int32_t maxHp, int32_t hp) {
    int32_t monsterHp = m._HP;
    bool poisoned = false;
    bool paralysed = false;
    int32_t lastParalyzed = 1;
    const Weapon weapon = bestAgainst(gear, m);
    const float rate = battle_rules::CalElementRate(
        weapon.element, battle_rules::elementOf(m._elementType_Defence));
    for (int turn = 0; turn < 200; ++turn) {
        if (paralysed &&
            battle_rules::heroLosesActionToParalysis(lastParalyzed, bk::Random::value())) {
            ++lastParalyzed;
        } else {
            lastParalyzed = 1;
            monsterHp -= battle_rules::CalDamage(weapon.power, m._defence,
                                                 battle_rules::DamageKind::Physical, rate);
        }
        if (monsterHp < 1) {
            return hp;
        }
        if (poisoned) {
            hp -= battle_rules::CalPoisonDamage(maxHp);
        }
        if (hp >= 1 && !m._actionList.empty()) {
            const int i = battle_rules::chosenIndex(battle_rules::Choose(m._actionRate),
                                                    m._actionList.size());
            const MonsterBattleAction& a = *m._actionList[static_cast<size_t>(i)];
            hp -= battle_rules::CalDamage(
                a._power, gear.defence, battle_rules::DamageKind::Physical,
                battle_rules::CalElementRate(battle_rules::elementOf(a._elementType_Attack),
                                             gear.armourElement));
            poisoned = poisoned || (a._isPoisonAttack && a.IsPoisonAttackSuccess());
            paralysed = paralysed || (a._isParalyzeAttack && a.IsParalyzeAttackSuccess());
        }
        if (hp < 1) {
            return 0;
        }
    }
    return 0;
}

// Walks an area's waves (the last is its end) and says whether the hero came through.
bool walkArea(const DungeonData& d, int area, const Gear& gear, int rank) {
    const int32_t maxHp = 25 + 5 * rank;
    int32_t hp = maxHp;
    bool blessed = false;
    const size_t a = static_cast<size_t>(area);
    for (int wave = 0; wave + 1 < d._area_WaveSetting[a]; ++wave) {
        const int kind = d._encountSelecter.SelectEncounter(area);
        if (kind == 0) {
            const bk::GameObject* m = d._monsterSetting.SelectEncounter(area);
            hp = fight(*m->getComponent<MonsterStats>(), gear, maxHp, hp);
            if (hp < 1) {
                return false;
            }
        } else if (kind == 2 && !blessed) {  // the priest, once an area
            blessed = true;
            hp = maxHp;
        }
    }
    return true;
}

double winRate(const DungeonData& d, int area, const InventoryAssets& items, int rank,
               bool crafts) {
    constexpr int kRuns = 300;
    int won = 0;
    for (int i = 0; i < kRuns; ++i) {
        won += walkArea(d, area, gearOf(items, rank, crafts), rank) ? 1 : 0;
    }
    return static_cast<double>(won) / kRuns;
}

TEST(DifficultyCurve, AHeroOfTheRecommendedRankComesThroughAndOneWellBelowFalls) {
    bk::testkit::TestWorld world;
    bk::Random::seed(2026);
    InventoryAssets items;
    std::vector<std::string> problems;
    items.load(shippedContent(), problems);
    DungeonAssets assets;
    ASSERT_TRUE(assets.load(shippedContent(), items, problems));
    for (int n = 1; n <= 4; ++n) {
        const DungeonData& d = *assets.dungeon(n);
        for (int area = 0; area < 9; ++area) {
            const int rank = d._recommendedRank[static_cast<size_t>(area)];
            const double at = winRate(d, area, items, rank, true);
            EXPECT_GT(at, 0.25) << d._dungeonName << " area " << area + 1 << " at rank " << rank;
            // Below: seven ranks lower, and so with an earlier shop level (at the top of the
            // ranks every level is open and only the hit points differ).
            const int below = rank - 7;
            if (below >= 1 && shopLevelOf(below) < shopLevelOf(rank)) {
                const double under = winRate(d, area, items, below, false);
                EXPECT_LT(under, 0.5)
                    << d._dungeonName << " area " << area + 1 << " at rank " << below;
            }
        }
    }
    assets.destroyTemplates();
    items.destroyTemplates();
}

}  // namespace

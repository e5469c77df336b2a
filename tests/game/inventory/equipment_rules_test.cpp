/*
 * Pins down two lookups: maxDurableOf, which reads the maximum durability of a piece with or
 * without a kind being asked for, and equipKeyOf, which turns a kind into the key of its equipped
 * position. Absence is std::nullopt from the first and an empty string from the second.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_stats.h"

namespace {

// One answer for every window that shows or restores a piece: the maximum of the piece of the
// asked kind, none for anything else (each window then says what "none" shows).
TEST(EquipmentRules, MaximumDurabilityOfAPieceOfAKind) {
    bk::testkit::TestWorld world;
    // The three pieces have different maxima, so an answer taken from the wrong one shows up as a
    // wrong number.
    bk::GameObject* sword = bk::GameObject::createTemplate("Sword");
    sword->addComponent<WeaponStats>()->_maxDurable = 20;
    bk::GameObject* wand = bk::GameObject::createTemplate("Wand");
    wand->addComponent<AttackToolStats>()->_maxDurable = 7;
    bk::GameObject* cloth = bk::GameObject::createTemplate("Cloth");
    cloth->addComponent<ArmorStats>()->_maxDurable = 15;
    bk::GameObject* herb = bk::GameObject::createTemplate("Herb");
    herb->addComponent<MaterialStatus>();

    struct Case {
        const bk::GameObject* item;
        ITEM_KIND kind;
        std::optional<int32_t> max;
    };
    // The wand answers as a weapon because AttackToolStats is also a WeaponStats. A mismatched
    // kind gives none, not the piece's own value: the sword asked for as armour is not 20. A null
    // item is valid input.
    const Case cases[] = {
        {sword, ITEM_KIND::WEAPON, 20},
        {wand, ITEM_KIND::WEAPON, 7},
        {cloth, ITEM_KIND::ARMOR, 15},
        {sword, ITEM_KIND::ARMOR, std::nullopt},
        {cloth, ITEM_KIND::WEAPON, std::nullopt},
        {herb, ITEM_KIND::MATERIAL, std::nullopt},
        {sword, ITEM_KIND::TOOL, std::nullopt},
        {nullptr, ITEM_KIND::WEAPON, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maxDurableOf(c.item, c.kind), c.max) << static_cast<int>(c.kind);
    }
    // Whichever piece it is.
    EXPECT_EQ(maxDurableOf(sword), 20);
    EXPECT_EQ(maxDurableOf(cloth), 15);
    EXPECT_EQ(maxDurableOf(herb), std::nullopt);
    EXPECT_EQ(maxDurableOf(nullptr), std::nullopt);
}

TEST(EquipmentRules, OnlyPiecesHaveAnEquippedPositionKey) {
    EXPECT_EQ(equipKeyOf(ITEM_KIND::WEAPON), "EquipWeaponInventoryNum");
    EXPECT_EQ(equipKeyOf(ITEM_KIND::ARMOR), "EquipArmorInventoryNum");
    // Kinds that cannot be equipped give an empty key, which a caller has to tell apart from a
    // real one.
    EXPECT_EQ(equipKeyOf(ITEM_KIND::TOOL), "");
    EXPECT_EQ(equipKeyOf(ITEM_KIND::MATERIAL), "");
}

}  // namespace

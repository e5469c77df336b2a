// Item icons: every item the game ships has its own look, the look fits the thing's name, and
// different looks draw different pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/shop_sprites.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_icons.h"

namespace {

using art::IconShape;
using art::IconTint;
using art::ItemIcon;

// Gathers the tags that the catalogue-wide tests walk: two named here by hand, then the weapon,
// armour, tool and material lists of the catalogue in that order. A new catalogue list has to be
// added to the loop too, or its items go through neither test.
std::vector<std::string_view> allTags() {
    std::vector<std::string_view> tags{"Weapon00", "Armor00"};
    // Copying the lists into vectors of one type lets a single braced list hold all four, whatever
    // their lengths. The characters are not copied: the result is made of views into the
    // catalogue's text.
    for (auto list : {std::vector<std::string_view>(item_catalogue::kWeaponTags.begin(),
                                                    item_catalogue::kWeaponTags.end()),
                      std::vector<std::string_view>(item_catalogue::kArmorTags.begin(),
                                                    item_catalogue::kArmorTags.end()),
                      std::vector<std::string_view>(item_catalogue::kToolTags.begin(),
                                                    item_catalogue::kToolTags.end()),
                      std::vector<std::string_view>(item_catalogue::kMaterialTags.begin(),
                                                    item_catalogue::kMaterialTags.end())}) {
        tags.insert(tags.end(), list.begin(), list.end());
    }
    return tags;
}

// "M08_DemonsBodyFluids" has the words "Demons", "Body" and "Fluids" (and not "Bo"); a word of
// several capitals ("MagicBall") is looked for as it stands.
bool hasWord(std::string_view tag, std::string_view word) {
    // Cuts at the first underscore, so "T09_MagicBall_Fire1" leaves "MagicBall_Fire1". A tag
    // without one, such as "Weapon00", is searched whole: find gives npos, and npos + 1 wraps
    // round to 0.
    const std::string_view words = tag.substr(tag.find('_') + 1);
    if (std::count_if(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) > 1) {
        return words.find(word) != std::string_view::npos;
    }
    // A rejected hit does not end the search, because the same letters may stand further on as a
    // whole word. In "DemonsBodyFluids" the word "Bo" is found at 6, is followed by "d", and the
    // search goes on from 7.
    for (size_t at = words.find(word); at != std::string_view::npos;
         at = words.find(word, at + 1)) {
        const size_t end = at + word.size();
        // A word may be followed by the end of the tag, a capital, a digit or an underscore, but
        // not by a small letter. The length is tested first because words[end] would otherwise
        // read past the view. The start needs no test of its own: the search is case-sensitive and
        // the words begin with a capital.
        const bool endsWord = end == words.size() || !(words[end] >= 'a' && words[end] <= 'z');
        if (endsWord) {
            return true;
        }
    }
    return false;
}

TEST(ShopIcons, EveryShippedItemHasItsOwnLookAndARealSprite) {
    bk::testkit::TestWorld world;
    for (std::string_view tag : allTags()) {
        SCOPED_TRACE(std::string(tag));
        auto icon = shopIconForTag(tag);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional. The first tag without an icon therefore ends the test, and the trace names
        // that tag.
        ASSERT_TRUE(icon.has_value());
        const std::string name = art::itemIconSprite(*icon);
        EXPECT_TRUE(bk::Sprites::has(name)) << name;
        auto sprite = bk::Sprites::find(name);
        ASSERT_NE(sprite, nullptr);
        // A sprite can be found and still be flagged as a placeholder, so the flag is tested apart
        // from the lookup.
        EXPECT_FALSE(sprite->placeholder);
        EXPECT_EQ(sprite->width, 64);
        EXPECT_EQ(sprite->height, 64);
    }
}

// The tag's words say what the thing is; the table must agree with them.
TEST(ShopIcons, TheLookFitsTheWordsOfTheTag) {
    // Pairs a word with the shapes allowed for it. It is a set because "Tsurugi" and "Yoroi"
    // accept two shapes, where the other words accept one.
    struct Rule {
        std::string_view word;
        std::set<IconShape> shapes;
    };
    const std::vector<Rule> rules = {
        {"Knife", {IconShape::Knife}},
        {"Ono", {IconShape::Axe}},
        {"Axe", {IconShape::Axe}},
        {"Tsurugi", {IconShape::Sword, IconShape::Sabre}},
        {"Sword", {IconShape::Sword}},
        {"Yari", {IconShape::Spear}},
        {"Trydent", {IconShape::Trident}},
        {"Bo", {IconShape::Club}},
        {"Huku", {IconShape::Tunic}},
        {"Robe", {IconShape::Robe}},
        {"Yoroi", {IconShape::Plate, IconShape::ScaleMail}},
        {"Vaccine", {IconShape::Vaccine}},
        {"MagicBall", {IconShape::MagicBall}},
        {"Bottle", {IconShape::Bottle}},
        {"Bomb", {IconShape::Bomb}},
        {"Wing", {IconShape::Wing}},
        {"Feather", {IconShape::Feather}},
        {"Scale", {IconShape::Scale}},
        {"Fang", {IconShape::Fang}},
        {"Tail", {IconShape::Tail}},
        {"Coral", {IconShape::Coral}},
        {"MagicStone", {IconShape::Gem}},
        {"Eye", {IconShape::Eye}},
        {"Oil", {IconShape::Jar}},
    };
    for (std::string_view tag : allTags()) {
        // There is no break after a match: a tag with the words of two rules must satisfy both,
        // and a tag with none of the words is not judged here. The order of the rules therefore
        // does not matter.
        for (const Rule& r : rules) {
            if (hasWord(tag, r.word)) {
                const auto icon = shopIconForTag(tag);
                ASSERT_TRUE(icon.has_value()) << tag;
                EXPECT_TRUE(r.shapes.count(icon->shape) == 1)
                    << tag << " is drawn as " << art::iconShapeName(icon->shape) << ", not as its "
                    << r.word;
            }
        }
    }
    // Elemental blades wear their element's colour.
    EXPECT_EQ(shopIconForTag("W13_MagmaKnife")->tint, IconTint::Fire);
    // The arrow reads the optional without a test, so a tag spelt out in these lines must stay in
    // the icon table.
    EXPECT_EQ(shopIconForTag("W12_OceanKnife")->tint, IconTint::Water);
    EXPECT_EQ(shopIconForTag("W11_HappaKnife")->tint, IconTint::Leaf);
    // Magic balls share the tints of the blades: fire takes Fire, ice takes Water and tree takes
    // Leaf.
    EXPECT_EQ(shopIconForTag("T09_MagicBall_Fire1")->tint, IconTint::Fire);
    EXPECT_EQ(shopIconForTag("T08_MagicBall_Ice1")->tint, IconTint::Water);
    EXPECT_EQ(shopIconForTag("T07_MagicBall_Tree1")->tint, IconTint::Leaf);
}

// A shape falling through to another's drawing, or a tint ignored, shows as equal pixels.
TEST(ShopIcons, DifferentLooksDrawDifferentPictures) {
    bk::testkit::TestWorld world;
    // Holds the pixels of the shapes drawn so far. The loop adds one entry per shape from 0
    // upwards, so the index doubles as the shape's value and can be cast back to name the twin in
    // the failure message.
    std::vector<std::vector<uint8_t>> seen;
    for (int s = 0; s < static_cast<int>(IconShape::Count); ++s) {
        const auto shape = static_cast<IconShape>(s);
        // The tint is held at Iron for the whole loop, so a difference in pixels can come from the
        // shape alone. Every shape is compared with all those before it, which covers each pair
        // once.
        auto sprite = bk::Sprites::find(art::itemIconSprite({shape, IconTint::Iron}));
        ASSERT_NE(sprite, nullptr);
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NE(sprite->pixels, seen[i]) << art::iconShapeName(shape) << " looks like "
                                               << art::iconShapeName(static_cast<IconShape>(i));
        }
        seen.push_back(sprite->pixels);
    }
    std::set<std::string> names;
    for (int t = 0; t < static_cast<int>(IconTint::Count); ++t) {
        const auto tint = static_cast<IconTint>(t);
        const std::string name = art::itemIconSprite({IconShape::Sword, tint});
        // The insertion fails on a repeated name. Two tints under one name would look up the same
        // sprite, so the names must differ before a comparison of pixels means anything.
        EXPECT_TRUE(names.insert(name).second) << name;
        // Iron is the reference picture and would equal itself, so it is left out. The other tints
        // are compared with Iron, not with one another.
        if (tint != IconTint::Iron) {
            EXPECT_NE(
                bk::Sprites::find(name)->pixels,
                bk::Sprites::find(art::itemIconSprite({IconShape::Sword, IconTint::Iron}))->pixels)
                << art::iconTintName(tint);
        }
    }
}

// Items the table does not know (made in code, or added later) still get a fitting look.
TEST(ShopIcons, AnUnknownItemGetsALookFromItsClassAndElement) {
    bk::testkit::TestWorld world;
    auto* sword = bk::GameObject::createTemplate("Blade");
    sword->addComponent<WeaponStats>()->_elementType = WeaponStats::ElementType::FIRE;
    auto* ball = bk::GameObject::createTemplate("Ball");
    ball->addComponent<AttackToolStats>()->_elementType = WeaponStats::ElementType::WATER;
    ball->addComponent<ToolStats>()->_toolKind = ToolStats::ToolStatsKind::TOOL_WATER_MAGIC;
    auto* potion = bk::GameObject::createTemplate("Potion");
    potion->addComponent<HealToolStats>();
    potion->addComponent<ToolStats>()->_toolKind = ToolStats::ToolStatsKind::TOOL_HEEL;
    auto* kit = bk::GameObject::createTemplate("Kit");
    kit->addComponent<RepairItem>()->_isWeaponRepair = false;
    auto* coat = bk::GameObject::createTemplate("Coat");
    coat->addComponent<ArmorStats>();
    auto* ore = bk::GameObject::createTemplate("Ore");
    ore->addComponent<MaterialStatus>();
    // Neither the name "Renamed" nor the plain material class suggests a wing. The language tag
    // does, so the expected black wing shows that a known tag wins over the fallback, which gives
    // the ore a stone.
    auto* tagged = bk::GameObject::createTemplate("Renamed");
    tagged->addComponent<MaterialStatus>()->_languageNameTag = "M03_BatWing";

    struct Case {
        const bk::GameObject* item;
        IconShape shape;
        IconTint tint;
    };
    const std::vector<Case> cases = {
        {sword, IconShape::Sword, IconTint::Fire},   {ball, IconShape::MagicBall, IconTint::Water},
        {potion, IconShape::Bottle, IconTint::Pink}, {kit, IconShape::Hammer, IconTint::Iron},
        {coat, IconShape::Plate, IconTint::Leather}, {ore, IconShape::Stone, IconTint::Stone},
        {tagged, IconShape::Wing, IconTint::Black},  {nullptr, IconShape::Stone, IconTint::Stone},
    };
    for (const Case& c : cases) {
        // The last case has no item at all, so the trace must not ask it for a name. A null item
        // is expected to get the grey stone of an unspecified material and, like the others, a
        // sprite that exists.
        SCOPED_TRACE(c.item != nullptr ? c.item->name() : "none");
        const ItemIcon icon = shopIconFor(c.item);
        EXPECT_EQ(icon.shape, c.shape) << art::iconShapeName(icon.shape);
        EXPECT_EQ(icon.tint, c.tint) << art::iconTintName(icon.tint);
        EXPECT_TRUE(bk::Sprites::has(shopIconSpriteFor(c.item)));
    }
}

}  // namespace

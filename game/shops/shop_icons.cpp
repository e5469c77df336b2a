/*
 * Picks a shape and a tint for an item and turns the pair into a sprite name. The lookup runs from
 * the exact to the general: the item's language tag, then its object name, both against one
 * constant table, then the stat components it carries, and last a plain stone. Each step returns
 * as soon as it has an answer, so the order of the checks decides the look of an item that would
 * fit several. Nothing is stored here between calls; the sprite itself comes from the art code.
 */
#include "game/shops/shop_icons.h"

#include "game/inventory/item_stats.h"

namespace {

using art::IconShape;
using art::IconTint;
using S = IconShape;
using T = IconTint;

// One table row. The tag is only a view, which works because the rows are built from string
// literals that live as long as the program; a row made from a temporary string would dangle.
struct TagIcon {
    std::string_view tag;
    art::ItemIcon icon;
};

// Read from the names and descriptions: "Tsurugi"/"Sword" a sword, "Ono"/"Axe" an axe, "Yari" a
// spear; "Do" copper, "Tetsu" iron, "Hagane" steel, "Sango" coral. An elemental blade shows its
// element's colour.
constexpr TagIcon kIcons[] = {
    {"Weapon00", {S::Fist, T::Steel}},
    {"W01_TogeTogeNoBo", {S::Club, T::Wood}},
    {"W02_DaggerKnife", {S::Knife, T::Steel}},
    {"W03_MinzokuNoYari", {S::Spear, T::Stone}},
    {"W04_MoroiOno", {S::Axe, T::Stone}},
    {"W05_DoNoTsurugi", {S::Sword, T::Copper}},
    {"W06_SangoNoTsurugi", {S::Sword, T::Coral}},
    {"W07_DoNoOno", {S::Axe, T::Copper}},
    {"W08_TetsuNoTsurugi", {S::Sword, T::Iron}},
    {"W09_TetsuNoOno", {S::Axe, T::Iron}},
    {"W10_HaganeNoTsurugi", {S::Sword, T::Steel}},
    {"W11_HappaKnife", {S::Knife, T::Leaf}},
    {"W12_OceanKnife", {S::Knife, T::Water}},
    {"W13_MagmaKnife", {S::Knife, T::Fire}},
    {"W14_KabutoNoTsurugi", {S::Sword, T::Beetle}},
    {"W15_KijuNoOno", {S::Axe, T::Bone}},
    {"W16_KaizokuNoTsurugi", {S::Sabre, T::Water}},
    {"W17_SilverSword", {S::Sword, T::Silver}},
    {"W18_SilverAxe", {S::Axe, T::Silver}},
    {"W19_WoodSword", {S::Sword, T::Leaf}},
    {"W20_AquaSword", {S::Sword, T::Water}},
    {"W21_FrameSword", {S::Sword, T::Fire}},
    {"W22_GoldSword", {S::Sword, T::Gold}},
    {"W23_GoldAxe", {S::Axe, T::Gold}},
    {"W24_DiamondSword", {S::Sword, T::Diamond}},
    {"W25_NanakusaNoTsurugi", {S::Sword, T::Leaf}},
    {"W26_SuimeiNoTsurugi", {S::Sword, T::Teal}},
    {"W27_KouennNoTsurugi", {S::Sword, T::RedCoral}},
    {"W28_MechaTrydent", {S::Trident, T::Iron}},
    {"W29_MaisonDoSword", {S::Sword, T::Bone}},
    {"W30_NorowaretaTsurugi", {S::Sword, T::Purple}},

    {"Armor00", {S::Tunic, T::Cloth}},
    {"A01_BoroNoHuku", {S::Tunic, T::Rag}},
    {"A02_JobuNaHuku", {S::Tunic, T::Water}},
    {"A03_KawaNoYoroi", {S::Plate, T::Leather}},
    {"A04_IshiNoYoroi", {S::Plate, T::Stone}},
    {"A05_BonesMail", {S::BoneMail, T::Fire}},
    {"A06_DoNoYoroi", {S::Plate, T::Copper}},
    {"A07_SangoNoYoroi", {S::ScaleMail, T::Coral}},
    {"A08_TetsuNoYoroi", {S::Plate, T::Iron}},
    {"A09_HaganeNoYoroi", {S::Plate, T::Steel}},
    {"A10_MagicRobe", {S::Robe, T::Purple}},
    {"A11_BattleArmor", {S::Plate, T::RedCoral}},
    {"A12_TurtleMail", {S::ShellPlate, T::Turtle}},
    {"A13_SilverArmor", {S::Plate, T::Silver}},
    {"A14_GoldArmor", {S::Plate, T::Gold}},
    {"A15_KasekiArmor", {S::Plate, T::Fossil}},
    {"A16_JewelArmor", {S::Plate, T::Jewel}},
    {"A17_MaisonDoMail", {S::ScaleMail, T::Teal}},

    {"T00_HealBottle", {S::Bottle, T::Pink}},
    {"T01_EscapeBomb", {S::Bomb, T::Black}},
    {"T02_PoisonVaccine", {S::Vaccine, T::Leaf}},
    {"T03_ParalyzeVaccine", {S::Vaccine, T::Yellow}},
    {"T04_AllVaccine", {S::Vaccine, T::Rainbow}},
    {"T05_WeaponRepair", {S::Whetstone, T::Water}},
    {"T06_ArmorRepair", {S::Hammer, T::Iron}},
    {"T07_MagicBall_Tree1", {S::MagicBall, T::Leaf}},
    {"T08_MagicBall_Ice1", {S::MagicBall, T::Water}},
    {"T09_MagicBall_Fire1", {S::MagicBall, T::Fire}},
    {"T10_MagicBall_Tree2", {S::MagicBall, T::Leaf}},
    {"T11_MagicBall_Ice2", {S::MagicBall, T::Water}},
    {"T12_MagicBall_Fire2", {S::MagicBall, T::Fire}},
    {"T13_MagicBall_Tree3", {S::MagicBall, T::Leaf}},
    {"T14_MagicBall_Ice3", {S::MagicBall, T::Water}},
    {"T15_MagicBall_Fire3", {S::MagicBall, T::Fire}},

    {"M00_SpaceMagicBall", {S::MagicBall, T::Night}},
    {"M01_Stone", {S::Stone, T::Stone}},
    {"M01_Wood", {S::Log, T::Wood}},
    {"M02_HighWood", {S::Plank, T::LightWood}},
    {"M02_Iron", {S::Ingot, T::Iron}},
    {"M03_BatWing", {S::Wing, T::Black}},
    {"M04_BeautifulFeather", {S::Feather, T::Teal}},
    {"M05_BeautifulWater", {S::Drop, T::Water}},
    {"M06_BugExtract", {S::Jar, T::Leaf}},
    {"M07_CopperIron", {S::Ore, T::Copper}},
    {"M08_DemonsBodyFluids", {S::Jar, T::Purple}},
    {"M09_DemonsBone", {S::Bone, T::Bone}},
    {"M10_DemonsFur", {S::Fur, T::Leather}},
    {"M11_DemonsHorn", {S::Horn, T::Stone}},
    {"M12_FishScale", {S::Scale, T::Rainbow}},
    {"M13_FlogOil", {S::Jar, T::Yellow}},
    {"M14_GreenBean", {S::Bean, T::Leaf}},
    {"M15_Gunpowder", {S::Powder, T::Black}},
    {"M16_HighStone", {S::Block, T::Stone}},
    {"M18_LimeStone", {S::Stone, T::White}},
    {"M19_LizardSkin", {S::Hide, T::Amber}},
    {"M20_NutsOil", {S::Jar, T::Amber}},
    {"M21_SmallCoral", {S::Coral, T::Coral}},
    {"M22_SnakeSkin", {S::Hide, T::Turtle}},
    {"M24_SpiralShell", {S::SpiralShell, T::Fossil}},
    {"M25_StrangeFlower", {S::Flower, T::Purple}},
    {"M26_SpiderEye", {S::Eye, T::Leaf}},
    {"M27_BeetleHorn", {S::Horn, T::Beetle}},
    {"M28_RainbowShell", {S::Clam, T::Rainbow}},
    {"M29_BigCoral", {S::Coral, T::RedCoral}},
    {"M30_JellyfishTentacle", {S::Tentacle, T::Pink}},
    {"M31_BookOfSennin", {S::Book, T::RichWood}},
    {"M32_SamuraiShell", {S::TurtleShell, T::Turtle}},
    {"M33_SilverStone", {S::Ore, T::Silver}},
    {"M34_DemonsFang", {S::Fang, T::White}},
    {"M35_ScorpionTail", {S::Tail, T::Amber}},
    {"M36_HydraTail", {S::Tail, T::Leaf}},
    {"M37_NutsFruit", {S::Nut, T::LightWood}},
    {"M38_GreatestWood", {S::Log, T::RichWood}},
    {"M39_AncientFossil", {S::Fossil, T::Fossil}},
    {"M40_DemonsEye", {S::Eye, T::Fire}},
    {"M41_GreenMagicStone", {S::Gem, T::Leaf}},
    {"M42_BlueMagicStone", {S::Gem, T::Water}},
    {"M43_RedMagicStone", {S::Gem, T::Fire}},
    {"M44_HolyBranch", {S::Branch, T::Holy}},
    {"M45_GreatestStone", {S::Block, T::Silver}},
    {"M46_TatsujintyusAntenna", {S::Antenna, T::Beetle}},
    {"M47_UnknownCircuit", {S::Circuit, T::Teal}},
    {"M48_JewelFragment", {S::Shard, T::Jewel}},
    {"M49_JewelBlock", {S::Crystal, T::Jewel}},
    {"M50_CursedInk", {S::Jar, T::Black}},
    {"M51_ManbonNeedle", {S::Needles, T::Bone}},
    {"M52_ReaperTail", {S::Tail, T::Black}},
    {"M53_Diamond", {S::Diamond, T::Diamond}},
    {"M54_GoldStone", {S::Ore, T::Gold}},
    {"M55_MammothTusk", {S::Horn, T::Bone}},
    {"M56_PhoenixFeather", {S::Feather, T::Fire}},
    {"M57_MaisonEmblem", {S::Emblem, T::Gold}},
    {"M58_StrangeStone", {S::OddStone, T::Purple}},
};

// Maps an element number to its colour, and every number other than 1, 2 and 3 to the caller's
// plain tint. Callers cast their element enum to int, so the compiler will not notice if the
// enumerators are renumbered; these cases must then change by hand. For example, a weapon with
// element 2 is drawn in the Water tint, one with element 0 in the plain Steel its caller passes.
IconTint elementTint(int element, IconTint plain) {
    switch (element) {
        case 1:
            return T::Fire;
        case 2:
            return T::Water;
        case 3:
            return T::Leaf;
        default:
            return plain;
    }
}

}  // namespace

// Scans the table from the top and compares whole tags, case included. A prefix is not enough:
// "M01_Stone" and "M01_Wood" share their number but not their look. Should a tag be entered twice,
// the upper row wins.
std::optional<art::ItemIcon> shopIconForTag(std::string_view tag) {
    for (const TagIcon& t : kIcons) {
        if (t.tag == tag) {
            return t.icon;
        }
    }
    return std::nullopt;
}

// Always gives a drawable look, so callers need no failure path. A new item gets its own picture
// by adding a row to the table; without one it falls to the component checks, which know only
// broad classes and elements.
art::ItemIcon shopIconFor(const bk::GameObject* item) {
    // A missing item gets the same grey stone as an unknown one, so an empty list entry cannot be
    // told apart by its icon.
    if (item == nullptr) {
        return {S::Stone, T::Stone};
    }
    const auto* base = item->getComponent<BaseItemStats>();
    if (base != nullptr) {
        // A tag missing from the table does not end the search; control falls through to the
        // object name below.
        if (auto icon = shopIconForTag(base->LanguageNameTag())) {
            return *icon;
        }
    }
    // Second try, for objects that carry no base stats or whose language tag has no row. It finds
    // a match only if the object is named exactly like a table tag.
    if (auto icon = shopIconForTag(item->name())) {
        return *icon;
    }
    // An item the table does not know: a look from its class. An attacking tool is a weapon by
    // class, so the tools come first.
    if (const ToolStats* tool = item->getComponent<ToolStats>()) {
        // Kinds not listed here leave the switch without a look and go on to the component checks
        // below, so a new tool kind still gets an icon, if a less specific one.
        switch (tool->ToolKind()) {
            case ToolStats::ToolStatsKind::TOOL_HEEL:
                return {S::Bottle, T::Pink};
            case ToolStats::ToolStatsKind::TOOL_WOOD_MAGIC:
                return {S::MagicBall, T::Leaf};
            case ToolStats::ToolStatsKind::TOOL_WATER_MAGIC:
                return {S::MagicBall, T::Water};
            case ToolStats::ToolStatsKind::TOOL_FIRE_MAGIC:
                return {S::MagicBall, T::Fire};
            default:
                break;
        }
    }
    // Same look as TOOL_HEEL above, reached by items that have the healing component but were not
    // settled by their tool kind.
    if (item->getComponent<HealToolStats>() != nullptr) {
        return {S::Bottle, T::Pink};
    }
    if (const auto* repair = item->getComponent<RepairItem>()) {
        // Both looks repeat the table rows of the two repair items, T05_WeaponRepair and
        // T06_ArmorRepair. Change them together, or a repair item without a row will look
        // different from its listed counterpart.
        return repair->_isWeaponRepair ? art::ItemIcon{S::Whetstone, T::Water}
                                       : art::ItemIcon{S::Hammer, T::Iron};
    }
    if (item->getComponent<EscapeTool>() != nullptr) {
        return {S::Bomb, T::Black};
    }
    // Must stay ahead of the WeaponStats check, or a magic ball would be drawn as a sword. Without
    // an element of its own it takes the Night tint, as the M00_SpaceMagicBall row does.
    if (const auto* attack = item->getComponent<AttackToolStats>()) {
        return {S::MagicBall, elementTint(static_cast<int>(attack->_elementType), T::Night)};
    }
    // The shape is a sword whatever the weapon really is, since only the table tells axes, spears
    // and knives apart. The element shows in the blade: 1 gives a Fire sword, no known element a
    // Steel one.
    if (const WeaponStats* w = item->getComponent<WeaponStats>()) {
        return {S::Sword, elementTint(static_cast<int>(w->_elementType), T::Steel)};
    }
    if (const ArmorStats* a = item->getComponent<ArmorStats>()) {
        return {S::Plate, elementTint(static_cast<int>(a->_elementType), T::Leather)};
    }
    // Reached by items with none of the components above, such as a material whose tag has no row.
    return {S::Stone, T::Stone};
}

// Accepts null too, because shopIconFor answers it with the stone look before anything is read
// from the item.
std::string shopIconSpriteFor(const bk::GameObject* item) {
    return art::itemIconSprite(shopIconFor(item));
}

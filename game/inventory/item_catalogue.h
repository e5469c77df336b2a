#pragma once
// The item tags in their fixed list order. A tag is an item's identity (its texts are tag +
// "_name" / "_info"), and its position in its kind's list is its index in the save files:
// append only, never reorder.

#include <array>
#include <string_view>

namespace item_catalogue {

// ItemList weapon list.
inline constexpr std::array<std::string_view, 30> kWeaponTags = {
    "W01_TogeTogeNoBo",      "W02_DaggerKnife",       "W03_MinzokuNoYari",   "W04_MoroiOno",
    "W05_DoNoTsurugi",       "W06_SangoNoTsurugi",    "W07_DoNoOno",         "W08_TetsuNoTsurugi",
    "W09_TetsuNoOno",        "W10_HaganeNoTsurugi",   "W11_HappaKnife",      "W12_OceanKnife",
    "W13_MagmaKnife",        "W14_KabutoNoTsurugi",   "W15_KijuNoOno",       "W16_KaizokuNoTsurugi",
    "W17_SilverSword",       "W18_SilverAxe",         "W19_WoodSword",       "W20_AquaSword",
    "W21_FrameSword",        "W22_GoldSword",         "W23_GoldAxe",         "W24_DiamondSword",
    "W25_NanakusaNoTsurugi", "W26_SuimeiNoTsurugi",   "W27_KouennNoTsurugi", "W28_MechaTrydent",
    "W29_MaisonDoSword",     "W30_NorowaretaTsurugi",
};

// ItemList armour list.
inline constexpr std::array<std::string_view, 17> kArmorTags = {
    "A01_BoroNoHuku",    "A02_JobuNaHuku", "A03_KawaNoYoroi",  "A04_IshiNoYoroi",
    "A05_BonesMail",     "A06_DoNoYoroi",  "A07_SangoNoYoroi", "A08_TetsuNoYoroi",
    "A09_HaganeNoYoroi", "A10_MagicRobe",  "A11_BattleArmor",  "A12_TurtleMail",
    "A13_SilverArmor",   "A14_GoldArmor",  "A15_KasekiArmor",  "A16_JewelArmor",
    "A17_MaisonDoMail",
};

// ItemList tool list.
inline constexpr std::array<std::string_view, 16> kToolTags = {
    "T00_HealBottle",      "T01_EscapeBomb",      "T02_PoisonVaccine",   "T03_ParalyzeVaccine",
    "T04_AllVaccine",      "T05_WeaponRepair",    "T06_ArmorRepair",     "T07_MagicBall_Tree1",
    "T08_MagicBall_Ice1",  "T09_MagicBall_Fire1", "T10_MagicBall_Tree2", "T11_MagicBall_Ice2",
    "T12_MagicBall_Fire2", "T13_MagicBall_Tree3", "T14_MagicBall_Ice3",  "T15_MagicBall_Fire3",
};

// ItemList material list.
inline constexpr std::array<std::string_view, 59> kMaterialTags = {
    "M00_SpaceMagicBall",
    "M01_Stone",
    "M01_Wood",
    "M02_HighWood",
    "M02_Iron",
    "M03_BatWing",
    "M04_BeautifulFeather",
    "M05_BeautifulWater",
    "M06_BugExtract",
    "M07_CopperIron",
    "M08_DemonsBodyFluids",
    "M09_DemonsBone",
    "M10_DemonsFur",
    "M11_DemonsHorn",
    "M12_FishScale",
    "M13_FlogOil",
    "M14_GreenBean",
    "M15_Gunpowder",
    "M16_HighStone",
    "M18_LimeStone",
    "M19_LizardSkin",
    "M20_NutsOil",
    "M21_SmallCoral",
    "M22_SnakeSkin",
    "M24_SpiralShell",
    "M25_StrangeFlower",
    "M26_SpiderEye",
    "M27_BeetleHorn",
    "M28_RainbowShell",
    "M29_BigCoral",
    "M30_JellyfishTentacle",
    "M31_BookOfSennin",
    "M32_SamuraiShell",
    "M33_SilverStone",
    "M34_DemonsFang",
    "M35_ScorpionTail",
    "M36_HydraTail",
    "M37_NutsFruit",
    "M38_GreatestWood",
    "M39_AncientFossil",
    "M40_DemonsEye",
    "M41_GreenMagicStone",
    "M42_BlueMagicStone",
    "M43_RedMagicStone",
    "M44_HolyBranch",
    "M45_GreatestStone",
    "M46_TatsujintyusAntenna",
    "M47_UnknownCircuit",
    "M48_JewelFragment",
    "M49_JewelBlock",
    "M50_CursedInk",
    "M51_ManbonNeedle",
    "M52_ReaperTail",
    "M53_Diamond",
    "M54_GoldStone",
    "M55_MammothTusk",
    "M56_PhoenixFeather",
    "M57_MaisonEmblem",
    "M58_StrangeStone",
};

// The bare fist and the bare body, loaded by name when nothing is equipped.
inline constexpr std::string_view kDefaultWeaponTag = "Weapon00";
inline constexpr std::string_view kDefaultArmorTag = "Armor00";

}  // namespace item_catalogue

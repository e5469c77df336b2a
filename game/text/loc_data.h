/*
 * Gives compile-time names to the string keys that look up game text, grouped in nested classes by
 * what the text belongs to. Each constant is a std::string_view over a string literal, so it
 * allocates nothing and stays valid for the whole run. A key is reached either through its
 * constant or by joining a data tag with a suffix, and both ways must give the same characters. A
 * mistyped constant name stops the build, while a mistyped literal or joined key still compiles.
 * No object of these classes is needed, and nothing here changes at run time.
 */
#pragma once
// Every text key of the game, as named constants. The tables in game/text/ hold exactly these
// keys; editor tags and the literal keys in code must be among them.

#include <string_view>

// Namespaces of key constants only; the values are the keys themselves.
class LocData {
  public:
    // Counter word shown after item counts.
    class UIData {
      public:
        // The key equals the constant name and has no group prefix, unlike the DUNGEONCTRL_ and
        // MONSTERBOOK_ keys further down. A static constexpr data member is implicitly inline
        // since C++17, the standard that also brought std::string_view, so many source files can
        // include this header without a separate definition or a duplicate symbol.
        static constexpr std::string_view ITEM_NUMS = "ITEM_NUMS";
    };

    // Armour: tag + "_name" / "_info".
    class Item {
      public:
        // The constant ends in _NAME but the key ends in _name. The tag A01_BoroNoHuku plus
        // "_name" gives A01_BoroNoHuku_name, which is this value. Joining the upper-case suffix
        // would give another string, because string_view compares character by character and case
        // counts.
        static constexpr std::string_view A01_BoroNoHuku_NAME = "A01_BoroNoHuku_name";
        // Each armour tag owns two keys, a _name and an _info. A new armour needs both constants
        // and both table entries; with just one of them, the tag joins to a known key for one
        // suffix and to an unknown key for the other.
        static constexpr std::string_view A01_BoroNoHuku_INFO = "A01_BoroNoHuku_info";
        // The letter, the number and the words are all part of the tag. Renaming an item in the
        // game data therefore means changing the tag, these two values and the table rows
        // together, since a join made from the new tag no longer equals the old key.
        static constexpr std::string_view A02_JobuNaHuku_NAME = "A02_JobuNaHuku_name";
        static constexpr std::string_view A02_JobuNaHuku_INFO = "A02_JobuNaHuku_info";
        static constexpr std::string_view A03_KawaNoYoroi_NAME = "A03_KawaNoYoroi_name";
        static constexpr std::string_view A03_KawaNoYoroi_INFO = "A03_KawaNoYoroi_info";
        static constexpr std::string_view A04_IshiNoYoroi_NAME = "A04_IshiNoYoroi_name";
        static constexpr std::string_view A04_IshiNoYoroi_INFO = "A04_IshiNoYoroi_info";
        // The words after the number follow no common form: BonesMail here, NoYoroi, Robe and
        // Armor elsewhere. What the group does share is the letter A, two digits and an
        // underscore, so code that needs to tell armour tags from other tags can rely on that part
        // alone.
        static constexpr std::string_view A05_BonesMail_NAME = "A05_BonesMail_name";
        static constexpr std::string_view A05_BonesMail_INFO = "A05_BonesMail_info";
        static constexpr std::string_view A06_DoNoYoroi_NAME = "A06_DoNoYoroi_name";
        static constexpr std::string_view A06_DoNoYoroi_INFO = "A06_DoNoYoroi_info";
        static constexpr std::string_view A07_SangoNoYoroi_NAME = "A07_SangoNoYoroi_name";
        static constexpr std::string_view A07_SangoNoYoroi_INFO = "A07_SangoNoYoroi_info";
        static constexpr std::string_view A08_TetsuNoYoroi_NAME = "A08_TetsuNoYoroi_name";
        static constexpr std::string_view A08_TetsuNoYoroi_INFO = "A08_TetsuNoYoroi_info";
        static constexpr std::string_view A09_HaganeNoYoroi_NAME = "A09_HaganeNoYoroi_name";
        static constexpr std::string_view A09_HaganeNoYoroi_INFO = "A09_HaganeNoYoroi_info";
        // Numbers are padded to two digits, which keeps plain text order the same as number order.
        // A09 sorts before A10, while an unpadded A9 would sort after it, because '9' is greater
        // than '1'. A new tag should keep the two digits.
        static constexpr std::string_view A10_MagicRobe_NAME = "A10_MagicRobe_name";
        static constexpr std::string_view A10_MagicRobe_INFO = "A10_MagicRobe_info";
        static constexpr std::string_view A11_BattleArmor_NAME = "A11_BattleArmor_name";
        static constexpr std::string_view A11_BattleArmor_INFO = "A11_BattleArmor_info";
        static constexpr std::string_view A12_TurtleMail_NAME = "A12_TurtleMail_name";
        static constexpr std::string_view A12_TurtleMail_INFO = "A12_TurtleMail_info";
        // Silver and Gold also occur in the weapon tags W17, W18, W22 and W23. The numbers do not
        // line up, as A13_SilverArmor stands against W17_SilverSword, so a matching weapon cannot
        // be computed from an armour number.
        static constexpr std::string_view A13_SilverArmor_NAME = "A13_SilverArmor_name";
        static constexpr std::string_view A13_SilverArmor_INFO = "A13_SilverArmor_info";
        static constexpr std::string_view A14_GoldArmor_NAME = "A14_GoldArmor_name";
        static constexpr std::string_view A14_GoldArmor_INFO = "A14_GoldArmor_info";
        static constexpr std::string_view A15_KasekiArmor_NAME = "A15_KasekiArmor_name";
        static constexpr std::string_view A15_KasekiArmor_INFO = "A15_KasekiArmor_info";
        static constexpr std::string_view A16_JewelArmor_NAME = "A16_JewelArmor_name";
        static constexpr std::string_view A16_JewelArmor_INFO = "A16_JewelArmor_info";
        // A17 is the highest armour number. 01 to 17 are each used exactly once, which makes 17
        // tags and 34 constants. There is no A00 in this class: the entry for the bare body is
        // Armor00, and it lives in the Weapon class below.
        static constexpr std::string_view A17_MaisonDoMail_NAME = "A17_MaisonDoMail_name";
        static constexpr std::string_view A17_MaisonDoMail_INFO = "A17_MaisonDoMail_info";
    };

    // Materials: tag + "_name" / "_info".
    class Material {
      public:
        // Material numbers start at 00, where armour numbers start at 01. The word MagicBall also
        // occurs in the tool tags T07 to T15, but the leading M puts this one among the materials,
        // so its constants are reached through LocData::Material and not LocData::Tool.
        static constexpr std::string_view M00_SpaceMagicBall_NAME = "M00_SpaceMagicBall_name";
        static constexpr std::string_view M00_SpaceMagicBall_INFO = "M00_SpaceMagicBall_info";
        // M01 is shared by Stone and Wood, so the number alone does not identify a material. A
        // search for keys that begin with "M01_" finds four: a name and a description for each of
        // the two. Lookups have to use the whole tag.
        static constexpr std::string_view M01_Stone_NAME = "M01_Stone_name";
        static constexpr std::string_view M01_Stone_INFO = "M01_Stone_info";
        static constexpr std::string_view M01_Wood_NAME = "M01_Wood_name";
        static constexpr std::string_view M01_Wood_INFO = "M01_Wood_info";
        // M02 is shared as well, by HighWood and Iron. Because of the two shared numbers, a
        // material's number is not its position: M03_BatWing, for example, is the sixth material
        // in this list. Do not turn the number into an array index.
        static constexpr std::string_view M02_HighWood_NAME = "M02_HighWood_name";
        static constexpr std::string_view M02_HighWood_INFO = "M02_HighWood_info";
        static constexpr std::string_view M02_Iron_NAME = "M02_Iron_name";
        static constexpr std::string_view M02_Iron_INFO = "M02_Iron_info";
        static constexpr std::string_view M03_BatWing_NAME = "M03_BatWing_name";
        static constexpr std::string_view M03_BatWing_INFO = "M03_BatWing_info";
        static constexpr std::string_view M04_BeautifulFeather_NAME = "M04_BeautifulFeather_name";
        static constexpr std::string_view M04_BeautifulFeather_INFO = "M04_BeautifulFeather_info";
        // BeautifulWater and BeautifulFeather differ only after their common first word, and their
        // numbers are neighbours. When one pair is copied to make another, the number and the word
        // must both change in the constant and in the value, which makes four edits per line pair
        // for each part.
        static constexpr std::string_view M05_BeautifulWater_NAME = "M05_BeautifulWater_name";
        static constexpr std::string_view M05_BeautifulWater_INFO = "M05_BeautifulWater_info";
        static constexpr std::string_view M06_BugExtract_NAME = "M06_BugExtract_name";
        static constexpr std::string_view M06_BugExtract_INFO = "M06_BugExtract_info";
        // Iron occurs here and in M02_Iron, and both name keys end in "Iron_name". A test on the
        // end of the key would confuse the two, so keys are to be compared from the first
        // character to the last.
        static constexpr std::string_view M07_CopperIron_NAME = "M07_CopperIron_name";
        static constexpr std::string_view M07_CopperIron_INFO = "M07_CopperIron_info";
        // Six tags begin their word part with Demons: M08 to M11 in a row, then M34_DemonsFang and
        // M40_DemonsEye further down. The list follows the tag number rather than the kind of
        // material, so a related entry may be far from its relatives.
        static constexpr std::string_view M08_DemonsBodyFluids_NAME = "M08_DemonsBodyFluids_name";
        static constexpr std::string_view M08_DemonsBodyFluids_INFO = "M08_DemonsBodyFluids_info";
        static constexpr std::string_view M09_DemonsBone_NAME = "M09_DemonsBone_name";
        static constexpr std::string_view M09_DemonsBone_INFO = "M09_DemonsBone_info";
        static constexpr std::string_view M10_DemonsFur_NAME = "M10_DemonsFur_name";
        static constexpr std::string_view M10_DemonsFur_INFO = "M10_DemonsFur_info";
        static constexpr std::string_view M11_DemonsHorn_NAME = "M11_DemonsHorn_name";
        static constexpr std::string_view M11_DemonsHorn_INFO = "M11_DemonsHorn_info";
        static constexpr std::string_view M12_FishScale_NAME = "M12_FishScale_name";
        static constexpr std::string_view M12_FishScale_INFO = "M12_FishScale_info";
        static constexpr std::string_view M13_FlogOil_NAME = "M13_FlogOil_name";
        static constexpr std::string_view M13_FlogOil_INFO = "M13_FlogOil_info";
        static constexpr std::string_view M14_GreenBean_NAME = "M14_GreenBean_name";
        static constexpr std::string_view M14_GreenBean_INFO = "M14_GreenBean_info";
        static constexpr std::string_view M15_Gunpowder_NAME = "M15_Gunpowder_name";
        static constexpr std::string_view M15_Gunpowder_INFO = "M15_Gunpowder_info";
        // The list goes from M16 straight to M18; no tag uses 17. A loop that counts from 00 to 58
        // and expects a material at each step finds nothing at this number, so walk a list of tags
        // and not a range of numbers.
        static constexpr std::string_view M16_HighStone_NAME = "M16_HighStone_name";
        static constexpr std::string_view M16_HighStone_INFO = "M16_HighStone_info";
        static constexpr std::string_view M18_LimeStone_NAME = "M18_LimeStone_name";
        static constexpr std::string_view M18_LimeStone_INFO = "M18_LimeStone_info";
        static constexpr std::string_view M19_LizardSkin_NAME = "M19_LizardSkin_name";
        static constexpr std::string_view M19_LizardSkin_INFO = "M19_LizardSkin_info";
        static constexpr std::string_view M20_NutsOil_NAME = "M20_NutsOil_name";
        static constexpr std::string_view M20_NutsOil_INFO = "M20_NutsOil_info";
        static constexpr std::string_view M21_SmallCoral_NAME = "M21_SmallCoral_name";
        static constexpr std::string_view M21_SmallCoral_INFO = "M21_SmallCoral_info";
        // The other unused number is 23, as the next tag is M24_SpiralShell. Putting a new
        // material at 17 or 23 would change no other key, because each constant spells out its own
        // value and nothing in this header is counted or indexed.
        static constexpr std::string_view M22_SnakeSkin_NAME = "M22_SnakeSkin_name";
        static constexpr std::string_view M22_SnakeSkin_INFO = "M22_SnakeSkin_info";
        static constexpr std::string_view M24_SpiralShell_NAME = "M24_SpiralShell_name";
        static constexpr std::string_view M24_SpiralShell_INFO = "M24_SpiralShell_info";
        static constexpr std::string_view M25_StrangeFlower_NAME = "M25_StrangeFlower_name";
        static constexpr std::string_view M25_StrangeFlower_INFO = "M25_StrangeFlower_info";
        static constexpr std::string_view M26_SpiderEye_NAME = "M26_SpiderEye_name";
        static constexpr std::string_view M26_SpiderEye_INFO = "M26_SpiderEye_info";
        static constexpr std::string_view M27_BeetleHorn_NAME = "M27_BeetleHorn_name";
        static constexpr std::string_view M27_BeetleHorn_INFO = "M27_BeetleHorn_info";
        static constexpr std::string_view M28_RainbowShell_NAME = "M28_RainbowShell_name";
        static constexpr std::string_view M28_RainbowShell_INFO = "M28_RainbowShell_info";
        // M29_BigCoral and M21_SmallCoral are two independent tags, eight numbers apart. Size is a
        // word inside the tag here, not a digit at its end as in the magic ball tools, so one
        // cannot be reached from the other by changing a rank.
        static constexpr std::string_view M29_BigCoral_NAME = "M29_BigCoral_name";
        static constexpr std::string_view M29_BigCoral_INFO = "M29_BigCoral_info";
        static constexpr std::string_view M30_JellyfishTentacle_NAME = "M30_JellyfishTentacle_name";
        static constexpr std::string_view M30_JellyfishTentacle_INFO = "M30_JellyfishTentacle_info";
        // The "Of" in BookOfSennin is written with a capital like the other words of the tag. Case
        // is part of the key: M31_BookofSennin_name would be another string and would not equal
        // this value.
        static constexpr std::string_view M31_BookOfSennin_NAME = "M31_BookOfSennin_name";
        static constexpr std::string_view M31_BookOfSennin_INFO = "M31_BookOfSennin_info";
        static constexpr std::string_view M32_SamuraiShell_NAME = "M32_SamuraiShell_name";
        static constexpr std::string_view M32_SamuraiShell_INFO = "M32_SamuraiShell_info";
        // Ten material tags end in Stone, from M01_Stone to M58_StrangeStone. All ten name keys
        // therefore end in "Stone_name", so this ending is no way to pick out one material; the
        // number and the first word are needed too.
        static constexpr std::string_view M33_SilverStone_NAME = "M33_SilverStone_name";
        static constexpr std::string_view M33_SilverStone_INFO = "M33_SilverStone_info";
        static constexpr std::string_view M34_DemonsFang_NAME = "M34_DemonsFang_name";
        static constexpr std::string_view M34_DemonsFang_INFO = "M34_DemonsFang_info";
        static constexpr std::string_view M35_ScorpionTail_NAME = "M35_ScorpionTail_name";
        static constexpr std::string_view M35_ScorpionTail_INFO = "M35_ScorpionTail_info";
        static constexpr std::string_view M36_HydraTail_NAME = "M36_HydraTail_name";
        static constexpr std::string_view M36_HydraTail_INFO = "M36_HydraTail_info";
        static constexpr std::string_view M37_NutsFruit_NAME = "M37_NutsFruit_name";
        static constexpr std::string_view M37_NutsFruit_INFO = "M37_NutsFruit_info";
        // Wood appears in three tags, M01_Wood, M02_HighWood and this one, at numbers 01, 02 and
        // 38. The numbers rise in this order but not by a fixed step, so no formula leads from one
        // to the next as it does for the magic ball tools.
        static constexpr std::string_view M38_GreatestWood_NAME = "M38_GreatestWood_name";
        static constexpr std::string_view M38_GreatestWood_INFO = "M38_GreatestWood_info";
        static constexpr std::string_view M39_AncientFossil_NAME = "M39_AncientFossil_name";
        static constexpr std::string_view M39_AncientFossil_INFO = "M39_AncientFossil_info";
        static constexpr std::string_view M40_DemonsEye_NAME = "M40_DemonsEye_name";
        static constexpr std::string_view M40_DemonsEye_INFO = "M40_DemonsEye_info";
        // M41, M42 and M43 differ in number and in colour word: Green, Blue, Red. Both parts
        // change together, so a key for a given colour cannot be built by swapping the word alone.
        // M41 with Blue, for instance, gives M41_BlueMagicStone_name, which is not in the list.
        static constexpr std::string_view M41_GreenMagicStone_NAME = "M41_GreenMagicStone_name";
        static constexpr std::string_view M41_GreenMagicStone_INFO = "M41_GreenMagicStone_info";
        static constexpr std::string_view M42_BlueMagicStone_NAME = "M42_BlueMagicStone_name";
        static constexpr std::string_view M42_BlueMagicStone_INFO = "M42_BlueMagicStone_info";
        static constexpr std::string_view M43_RedMagicStone_NAME = "M43_RedMagicStone_name";
        static constexpr std::string_view M43_RedMagicStone_INFO = "M43_RedMagicStone_info";
        static constexpr std::string_view M44_HolyBranch_NAME = "M44_HolyBranch_name";
        static constexpr std::string_view M44_HolyBranch_INFO = "M44_HolyBranch_info";
        static constexpr std::string_view M45_GreatestStone_NAME = "M45_GreatestStone_name";
        static constexpr std::string_view M45_GreatestStone_INFO = "M45_GreatestStone_info";
        // The value stands on its own line to keep the line length down; the break lies outside
        // the quotes and adds nothing to the key. The same layout is used for the other long
        // entries, so a search for "constant = value" on one line does not find all of them.
        static constexpr std::string_view M46_TatsujintyusAntenna_NAME =
            "M46_TatsujintyusAntenna_name";
        static constexpr std::string_view M46_TatsujintyusAntenna_INFO =
            "M46_TatsujintyusAntenna_info";
        static constexpr std::string_view M47_UnknownCircuit_NAME = "M47_UnknownCircuit_name";
        static constexpr std::string_view M47_UnknownCircuit_INFO = "M47_UnknownCircuit_info";
        // JewelFragment and JewelBlock are consecutive tags, and Jewel also starts the word part
        // of A16_JewelArmor and of the monster JewelChimera. The letter and number in front keep
        // the item keys apart, and the monster key has its ENEMY_DUNG2_ prefix.
        static constexpr std::string_view M48_JewelFragment_NAME = "M48_JewelFragment_name";
        static constexpr std::string_view M48_JewelFragment_INFO = "M48_JewelFragment_info";
        static constexpr std::string_view M49_JewelBlock_NAME = "M49_JewelBlock_name";
        static constexpr std::string_view M49_JewelBlock_INFO = "M49_JewelBlock_info";
        static constexpr std::string_view M50_CursedInk_NAME = "M50_CursedInk_name";
        static constexpr std::string_view M50_CursedInk_INFO = "M50_CursedInk_info";
        static constexpr std::string_view M51_ManbonNeedle_NAME = "M51_ManbonNeedle_name";
        static constexpr std::string_view M51_ManbonNeedle_INFO = "M51_ManbonNeedle_info";
        static constexpr std::string_view M52_ReaperTail_NAME = "M52_ReaperTail_name";
        static constexpr std::string_view M52_ReaperTail_INFO = "M52_ReaperTail_info";
        // This tag is a single word after the number. It splits at underscores into M53, Diamond
        // and name, the same three parts as M52_ReaperTail_name, because words inside a tag are
        // joined by capitals and not by underscores. The magic ball tools are where that split
        // gives more parts.
        static constexpr std::string_view M53_Diamond_NAME = "M53_Diamond_name";
        static constexpr std::string_view M53_Diamond_INFO = "M53_Diamond_info";
        static constexpr std::string_view M54_GoldStone_NAME = "M54_GoldStone_name";
        static constexpr std::string_view M54_GoldStone_INFO = "M54_GoldStone_info";
        static constexpr std::string_view M55_MammothTusk_NAME = "M55_MammothTusk_name";
        static constexpr std::string_view M55_MammothTusk_INFO = "M55_MammothTusk_info";
        static constexpr std::string_view M56_PhoenixFeather_NAME = "M56_PhoenixFeather_name";
        static constexpr std::string_view M56_PhoenixFeather_INFO = "M56_PhoenixFeather_info";
        // Maison is spelled this way here, in A17_MaisonDoMail, in W29_MaisonDoSword and in the
        // monster MaisonDragon. The room name keys in BuildData are spelled with MASION instead.
        // The two spellings are separate strings, so neither can be derived from the other by a
        // change of case.
        static constexpr std::string_view M57_MaisonEmblem_NAME = "M57_MaisonEmblem_name";
        static constexpr std::string_view M57_MaisonEmblem_INFO = "M57_MaisonEmblem_info";
        // M58 closes the list with 59 tags and 118 constants. The numbers 00 to 58 would also give
        // 59, but that is a coincidence of two shared numbers, 01 and 02, balancing two unused
        // ones, 17 and 23. The count says nothing about the next free number.
        static constexpr std::string_view M58_StrangeStone_NAME = "M58_StrangeStone_name";
        static constexpr std::string_view M58_StrangeStone_INFO = "M58_StrangeStone_info";
    };

    // Tools: tag + "_name" / "_info".
    class Tool {
      public:
        // Tool numbers run from 00 to 15 with none skipped and none shared: 16 tags and 32
        // constants. Unlike the materials, a tool number does identify one tool here, although the
        // key still needs the full tag with its words.
        static constexpr std::string_view T00_HealBottle_NAME = "T00_HealBottle_name";
        static constexpr std::string_view T00_HealBottle_INFO = "T00_HealBottle_info";
        static constexpr std::string_view T01_EscapeBomb_NAME = "T01_EscapeBomb_name";
        static constexpr std::string_view T01_EscapeBomb_INFO = "T01_EscapeBomb_info";
        // T02, T03 and T04 end in Vaccine, and only the word before it tells them apart.
        // AllVaccine is a tag of its own with its own two texts, so its text has to be written in
        // the tables and is not put together from the two entries before it.
        static constexpr std::string_view T02_PoisonVaccine_NAME = "T02_PoisonVaccine_name";
        static constexpr std::string_view T02_PoisonVaccine_INFO = "T02_PoisonVaccine_info";
        static constexpr std::string_view T03_ParalyzeVaccine_NAME = "T03_ParalyzeVaccine_name";
        static constexpr std::string_view T03_ParalyzeVaccine_INFO = "T03_ParalyzeVaccine_info";
        static constexpr std::string_view T04_AllVaccine_NAME = "T04_AllVaccine_name";
        static constexpr std::string_view T04_AllVaccine_INFO = "T04_AllVaccine_info";
        // WeaponRepair and ArmorRepair are tools, although Weapon and Armor also name equipment.
        // The leading T decides the group, so these constants stay in Tool, and a search for
        // "Weapon" in this header hits them as well as the Weapon class.
        static constexpr std::string_view T05_WeaponRepair_NAME = "T05_WeaponRepair_name";
        static constexpr std::string_view T05_WeaponRepair_INFO = "T05_WeaponRepair_info";
        static constexpr std::string_view T06_ArmorRepair_NAME = "T06_ArmorRepair_name";
        static constexpr std::string_view T06_ArmorRepair_INFO = "T06_ArmorRepair_info";
        // The nine magic balls are laid out as three ranks of three elements, in the order Tree,
        // Ice, Fire. The number is 7 + 3 * (rank - 1) + element, with Tree 0, Ice 1 and Fire 2.
        // Ice at rank 3 gives 7 + 6 + 1 = 14, which is T14_MagicBall_Ice3.
        static constexpr std::string_view T07_MagicBall_Tree1_NAME = "T07_MagicBall_Tree1_name";
        static constexpr std::string_view T07_MagicBall_Tree1_INFO = "T07_MagicBall_Tree1_info";
        static constexpr std::string_view T08_MagicBall_Ice1_NAME = "T08_MagicBall_Ice1_name";
        static constexpr std::string_view T08_MagicBall_Ice1_INFO = "T08_MagicBall_Ice1_info";
        // These tags contain an underscore of their own. Split at underscores,
        // T09_MagicBall_Fire1_name gives four parts, where T00_HealBottle_name gives three. To get
        // the tag back from a key, cut the known "_name" or "_info" off the end instead of taking
        // a fixed number of parts.
        static constexpr std::string_view T09_MagicBall_Fire1_NAME = "T09_MagicBall_Fire1_name";
        static constexpr std::string_view T09_MagicBall_Fire1_INFO = "T09_MagicBall_Fire1_info";
        // The second rank starts here. Going three numbers up keeps the element and raises the
        // last digit by one: T07 is Tree1, T10 is Tree2 and T13 is Tree3. Going one number up
        // keeps the rank and changes the element, except after Fire, where the next rank begins.
        static constexpr std::string_view T10_MagicBall_Tree2_NAME = "T10_MagicBall_Tree2_name";
        static constexpr std::string_view T10_MagicBall_Tree2_INFO = "T10_MagicBall_Tree2_info";
        static constexpr std::string_view T11_MagicBall_Ice2_NAME = "T11_MagicBall_Ice2_name";
        static constexpr std::string_view T11_MagicBall_Ice2_INFO = "T11_MagicBall_Ice2_info";
        static constexpr std::string_view T12_MagicBall_Fire2_NAME = "T12_MagicBall_Fire2_name";
        static constexpr std::string_view T12_MagicBall_Fire2_INFO = "T12_MagicBall_Fire2_info";
        static constexpr std::string_view T13_MagicBall_Tree3_NAME = "T13_MagicBall_Tree3_name";
        static constexpr std::string_view T13_MagicBall_Tree3_INFO = "T13_MagicBall_Tree3_info";
        static constexpr std::string_view T14_MagicBall_Ice3_NAME = "T14_MagicBall_Ice3_name";
        static constexpr std::string_view T14_MagicBall_Ice3_INFO = "T14_MagicBall_Ice3_info";
        // The last ball checks the layout: rank 3 and Fire give 7 + 6 + 2 = 15. The rank digit
        // follows the element word directly, so it is part of the tag, and "T15_MagicBall_Fire"
        // without the 3 leads to no key.
        static constexpr std::string_view T15_MagicBall_Fire3_NAME = "T15_MagicBall_Fire3_name";
        static constexpr std::string_view T15_MagicBall_Fire3_INFO = "T15_MagicBall_Fire3_info";
    };

    // Weapons, and the bare fist and bare body (Weapon00, Armor00): tag + "_name" / "_info".
    class Weapon {
      public:
        // This tag does not have the one-letter form of the others. Code that reads two digits
        // after the first letter gets 01 from W01_TogeTogeNoBo but "ea" from Weapon00. The suffix
        // rule still holds: Weapon00 plus "_name" is this key.
        static constexpr std::string_view Weapon00_NAME = "Weapon00_name";
        static constexpr std::string_view Weapon00_INFO = "Weapon00_info";
        // In C++ this constant is LocData::Weapon::Armor00_NAME, so it is not found under Item
        // with the other armour. The key text itself carries no trace of the class, and a join of
        // Armor00 with "_name" works the same wherever the constant is declared.
        static constexpr std::string_view Armor00_NAME = "Armor00_name";
        static constexpr std::string_view Armor00_INFO = "Armor00_info";
        // The numbered weapons start at 01 and run to 30, none skipped and none shared. With the
        // two 00 entries above, the class holds 32 tags and 64 constants.
        static constexpr std::string_view W01_TogeTogeNoBo_NAME = "W01_TogeTogeNoBo_name";
        static constexpr std::string_view W01_TogeTogeNoBo_INFO = "W01_TogeTogeNoBo_info";
        static constexpr std::string_view W02_DaggerKnife_NAME = "W02_DaggerKnife_name";
        static constexpr std::string_view W02_DaggerKnife_INFO = "W02_DaggerKnife_info";
        static constexpr std::string_view W03_MinzokuNoYari_NAME = "W03_MinzokuNoYari_name";
        static constexpr std::string_view W03_MinzokuNoYari_INFO = "W03_MinzokuNoYari_info";
        static constexpr std::string_view W04_MoroiOno_NAME = "W04_MoroiOno_name";
        static constexpr std::string_view W04_MoroiOno_INFO = "W04_MoroiOno_info";
        // DoNo occurs in this tag, in W07_DoNoOno and in the armour A06_DoNoYoroi. The numbers 05,
        // 07 and 06 belong to separate sequences, one for weapons and one for armour, so equal
        // words do not mean equal numbers across the two classes.
        static constexpr std::string_view W05_DoNoTsurugi_NAME = "W05_DoNoTsurugi_name";
        static constexpr std::string_view W05_DoNoTsurugi_INFO = "W05_DoNoTsurugi_info";
        static constexpr std::string_view W06_SangoNoTsurugi_NAME = "W06_SangoNoTsurugi_name";
        static constexpr std::string_view W06_SangoNoTsurugi_INFO = "W06_SangoNoTsurugi_info";
        static constexpr std::string_view W07_DoNoOno_NAME = "W07_DoNoOno_name";
        static constexpr std::string_view W07_DoNoOno_INFO = "W07_DoNoOno_info";
        // W08 and W09 share their first words and are neighbours, but that is no rule of the list:
        // W05 and W07 also share theirs and have W06 between them. Find a related weapon by its
        // tag and not by adding one to the number.
        static constexpr std::string_view W08_TetsuNoTsurugi_NAME = "W08_TetsuNoTsurugi_name";
        static constexpr std::string_view W08_TetsuNoTsurugi_INFO = "W08_TetsuNoTsurugi_info";
        static constexpr std::string_view W09_TetsuNoOno_NAME = "W09_TetsuNoOno_name";
        static constexpr std::string_view W09_TetsuNoOno_INFO = "W09_TetsuNoOno_info";
        static constexpr std::string_view W10_HaganeNoTsurugi_NAME = "W10_HaganeNoTsurugi_name";
        static constexpr std::string_view W10_HaganeNoTsurugi_INFO = "W10_HaganeNoTsurugi_info";
        // Knife ends W11, W12 and W13, and also W02_DaggerKnife near the top. As with the
        // materials, the list is ordered by number and not by kind, so the numbers of one kind
        // need not form one block.
        static constexpr std::string_view W11_HappaKnife_NAME = "W11_HappaKnife_name";
        static constexpr std::string_view W11_HappaKnife_INFO = "W11_HappaKnife_info";
        static constexpr std::string_view W12_OceanKnife_NAME = "W12_OceanKnife_name";
        static constexpr std::string_view W12_OceanKnife_INFO = "W12_OceanKnife_info";
        static constexpr std::string_view W13_MagmaKnife_NAME = "W13_MagmaKnife_name";
        static constexpr std::string_view W13_MagmaKnife_INFO = "W13_MagmaKnife_info";
        static constexpr std::string_view W14_KabutoNoTsurugi_NAME = "W14_KabutoNoTsurugi_name";
        static constexpr std::string_view W14_KabutoNoTsurugi_INFO = "W14_KabutoNoTsurugi_info";
        static constexpr std::string_view W15_KijuNoOno_NAME = "W15_KijuNoOno_name";
        static constexpr std::string_view W15_KijuNoOno_INFO = "W15_KijuNoOno_info";
        static constexpr std::string_view W16_KaizokuNoTsurugi_NAME = "W16_KaizokuNoTsurugi_name";
        static constexpr std::string_view W16_KaizokuNoTsurugi_INFO = "W16_KaizokuNoTsurugi_info";
        // SilverSword and SilverAxe are W17 and W18, and GoldSword and GoldAxe are W22 and W23, so
        // for these two metals the axe is the sword's number plus one. DiamondSword, W24, has no
        // axe after it, and the step must not be applied there.
        static constexpr std::string_view W17_SilverSword_NAME = "W17_SilverSword_name";
        static constexpr std::string_view W17_SilverSword_INFO = "W17_SilverSword_info";
        static constexpr std::string_view W18_SilverAxe_NAME = "W18_SilverAxe_name";
        static constexpr std::string_view W18_SilverAxe_INFO = "W18_SilverAxe_info";
        static constexpr std::string_view W19_WoodSword_NAME = "W19_WoodSword_name";
        static constexpr std::string_view W19_WoodSword_INFO = "W19_WoodSword_info";
        static constexpr std::string_view W20_AquaSword_NAME = "W20_AquaSword_name";
        static constexpr std::string_view W20_AquaSword_INFO = "W20_AquaSword_info";
        static constexpr std::string_view W21_FrameSword_NAME = "W21_FrameSword_name";
        static constexpr std::string_view W21_FrameSword_INFO = "W21_FrameSword_info";
        static constexpr std::string_view W22_GoldSword_NAME = "W22_GoldSword_name";
        static constexpr std::string_view W22_GoldSword_INFO = "W22_GoldSword_info";
        static constexpr std::string_view W23_GoldAxe_NAME = "W23_GoldAxe_name";
        static constexpr std::string_view W23_GoldAxe_INFO = "W23_GoldAxe_info";
        // Diamond is also the material M53_Diamond. The weapon tag holds the word followed by
        // Sword, so the whole keys differ in number, letter and words, and the two never compare
        // equal even though a text search for Diamond shows both.
        static constexpr std::string_view W24_DiamondSword_NAME = "W24_DiamondSword_name";
        static constexpr std::string_view W24_DiamondSword_INFO = "W24_DiamondSword_info";
        static constexpr std::string_view W25_NanakusaNoTsurugi_NAME = "W25_NanakusaNoTsurugi_name";
        static constexpr std::string_view W25_NanakusaNoTsurugi_INFO = "W25_NanakusaNoTsurugi_info";
        static constexpr std::string_view W26_SuimeiNoTsurugi_NAME = "W26_SuimeiNoTsurugi_name";
        static constexpr std::string_view W26_SuimeiNoTsurugi_INFO = "W26_SuimeiNoTsurugi_info";
        // Kouenn has two lower-case n before the capital N of NoTsurugi. Written with one of them,
        // the key would be one character shorter and would not equal this value, so the tag is
        // best copied and not retyped.
        static constexpr std::string_view W27_KouennNoTsurugi_NAME = "W27_KouennNoTsurugi_name";
        static constexpr std::string_view W27_KouennNoTsurugi_INFO = "W27_KouennNoTsurugi_info";
        // The word part starts with Mecha here but with Mech in the monster tag MechPoseidon. They
        // are unrelated keys; a search for "Mech" finds both, while one for "Mecha" finds the
        // weapon alone.
        static constexpr std::string_view W28_MechaTrydent_NAME = "W28_MechaTrydent_name";
        static constexpr std::string_view W28_MechaTrydent_INFO = "W28_MechaTrydent_info";
        static constexpr std::string_view W29_MaisonDoSword_NAME = "W29_MaisonDoSword_name";
        static constexpr std::string_view W29_MaisonDoSword_INFO = "W29_MaisonDoSword_info";
        // W30 is the last weapon. A weapon added after it takes a new number and two constants,
        // and its two keys must go into the tables as well, since the header and the tables are
        // meant to hold the same set.
        static constexpr std::string_view W30_NorowaretaTsurugi_NAME = "W30_NorowaretaTsurugi_name";
        static constexpr std::string_view W30_NorowaretaTsurugi_INFO = "W30_NorowaretaTsurugi_info";
    };

    // Build catalogue descriptions (tag + "_info") and room names (used as they are).
    class BuildData {
      public:
        // These tags have an _info key but no _name key in this class. BuildDataArmor plus "_name"
        // gives a string that is not listed here. The name of a room comes from the MASION_ group
        // below, which follows another rule, so code has to treat name and description differently
        // for buildings.
        static constexpr std::string_view BuildDataArmor_INFO = "BuildDataArmor_info";
        static constexpr std::string_view BuildDataBigHouse_INFO = "BuildDataBigHouse_info";
        static constexpr std::string_view BuildDataCelebHouse_INFO = "BuildDataCelebHouse_info";
        static constexpr std::string_view BuildDataComposition_INFO = "BuildDataComposition_info";
        // Floors have nine keys, for the numbers 3 to 11; 1 and 2 have no entry. The number is
        // written without padding, so a plain integer can be joined: "BuildDataFloor" + "3" +
        // "_info" gives this key. Padding it to 03 would give a string that is not listed.
        static constexpr std::string_view BuildDataFloor3_INFO = "BuildDataFloor3_info";
        static constexpr std::string_view BuildDataFloor4_INFO = "BuildDataFloor4_info";
        static constexpr std::string_view BuildDataFloor5_INFO = "BuildDataFloor5_info";
        static constexpr std::string_view BuildDataFloor6_INFO = "BuildDataFloor6_info";
        static constexpr std::string_view BuildDataFloor7_INFO = "BuildDataFloor7_info";
        static constexpr std::string_view BuildDataFloor8_INFO = "BuildDataFloor8_info";
        static constexpr std::string_view BuildDataFloor9_INFO = "BuildDataFloor9_info";
        // Without padding, text order and number order part here. Sorted as text,
        // BuildDataFloor10_info and BuildDataFloor11_info come before BuildDataFloor3_info,
        // because '1' is less than '3'. Anything that lists floors in order has to sort by the
        // number itself.
        static constexpr std::string_view BuildDataFloor10_INFO = "BuildDataFloor10_info";
        static constexpr std::string_view BuildDataFloor11_INFO = "BuildDataFloor11_info";
        static constexpr std::string_view BuildDataNormalHouse_INFO = "BuildDataNormalHouse_info";
        // The tag says Pawn, while the matching room name key below says PAWNSHOP. For the other
        // eight rooms the word is the same apart from case, as in Smith and SMITH. Turning a tag
        // into a room name by upper-casing it thus works for eight rooms out of nine.
        static constexpr std::string_view BuildDataPawn_INFO = "BuildDataPawn_info";
        static constexpr std::string_view BuildDataSmith_INFO = "BuildDataSmith_info";
        static constexpr std::string_view BuildDataTool_INFO = "BuildDataTool_info";
        static constexpr std::string_view BuildDataWeapon_INFO = "BuildDataWeapon_info";
        // From here on, the constant name and the value are identical, with _NAME in upper case in
        // both. Applying the usual suffix rule would give MASION_ARMOR_HOUSE_name, which is not a
        // key. These strings go to the lookup whole, with nothing joined on.
        static constexpr std::string_view MASION_ARMOR_HOUSE_NAME = "MASION_ARMOR_HOUSE_NAME";
        static constexpr std::string_view MASION_COMPOSITION_HOUSE_NAME =
            "MASION_COMPOSITION_HOUSE_NAME";
        // HOUSE occurs twice because the room word BIGHOUSE is followed by the fixed ending
        // _HOUSE_NAME. The form MASION_ + room + _HOUSE_NAME holds for all nine room names, so
        // dropping one of the two words breaks the match for this room and for CELEBHOUSE and
        // NORMALHOUSE.
        static constexpr std::string_view MASION_BIGHOUSE_HOUSE_NAME = "MASION_BIGHOUSE_HOUSE_NAME";
        static constexpr std::string_view MASION_CELEBHOUSE_HOUSE_NAME =
            "MASION_CELEBHOUSE_HOUSE_NAME";
        static constexpr std::string_view MASION_NORMALHOUSE_HOUSE_NAME =
            "MASION_NORMALHOUSE_HOUSE_NAME";
        static constexpr std::string_view MASION_PAWNSHOP_HOUSE_NAME = "MASION_PAWNSHOP_HOUSE_NAME";
        static constexpr std::string_view MASION_SMITH_HOUSE_NAME = "MASION_SMITH_HOUSE_NAME";
        static constexpr std::string_view MASION_TOOL_HOUSE_NAME = "MASION_TOOL_HOUSE_NAME";
        // Nine room names stand against 18 descriptions above. The difference is the nine floor
        // entries, which have a description but no room name in this class, so code that handles
        // all 18 tags alike must not expect a room name for each.
        static constexpr std::string_view MASION_WEAPON_HOUSE_NAME = "MASION_WEAPON_HOUSE_NAME";
    };

    // Mission texts: tag + "_info".
    class MissionData {
      public:
        // The word after BuildMission is the word after BuildData in the class above:
        // BuildDataArmor and BuildMissionArmor, BuildDataFloor3 and BuildMissionFloor3. Each
        // BuildData tag has such a partner. Missions have an _info key only, so there is no name
        // to look up for them.
        static constexpr std::string_view BuildMissionArmor_INFO = "BuildMissionArmor_info";
        static constexpr std::string_view BuildMissionBigHouse_INFO = "BuildMissionBigHouse_info";
        static constexpr std::string_view BuildMissionCelebHouse_INFO =
            "BuildMissionCelebHouse_info";
        // The 2 follows the word with no underscore. No BuildDataCelebHouse2 exists, so swapping
        // BuildMission for BuildData works for BuildMissionCelebHouse but not for this tag. The
        // same holds for BuildMissionNormalHouse2, and these two are the reason there are 20 build
        // missions and 18 build entries.
        static constexpr std::string_view BuildMissionCelebHouse2_INFO =
            "BuildMissionCelebHouse2_info";
        static constexpr std::string_view BuildMissionComposition_INFO =
            "BuildMissionComposition_info";
        // The floor missions use the same numbers as the floor descriptions, 3 to 11 without
        // padding. A floor added to one class needs its partner in the other for the pairing to
        // stay complete: floor 12, for instance, would need BuildDataFloor12_info and
        // BuildMissionFloor12_info.
        static constexpr std::string_view BuildMissionFloor3_INFO = "BuildMissionFloor3_info";
        static constexpr std::string_view BuildMissionFloor4_INFO = "BuildMissionFloor4_info";
        static constexpr std::string_view BuildMissionFloor5_INFO = "BuildMissionFloor5_info";
        static constexpr std::string_view BuildMissionFloor6_INFO = "BuildMissionFloor6_info";
        static constexpr std::string_view BuildMissionFloor7_INFO = "BuildMissionFloor7_info";
        static constexpr std::string_view BuildMissionFloor8_INFO = "BuildMissionFloor8_info";
        static constexpr std::string_view BuildMissionFloor9_INFO = "BuildMissionFloor9_info";
        static constexpr std::string_view BuildMissionFloor10_INFO = "BuildMissionFloor10_info";
        static constexpr std::string_view BuildMissionFloor11_INFO = "BuildMissionFloor11_info";
        static constexpr std::string_view BuildMissionNormalHouse_INFO =
            "BuildMissionNormalHouse_info";
        static constexpr std::string_view BuildMissionNormalHouse2_INFO =
            "BuildMissionNormalHouse2_info";
        static constexpr std::string_view BuildMissionPawn_INFO = "BuildMissionPawn_info";
        static constexpr std::string_view BuildMissionSmith_INFO = "BuildMissionSmith_info";
        static constexpr std::string_view BuildMissionTool_INFO = "BuildMissionTool_info";
        static constexpr std::string_view BuildMissionWeapon_INFO = "BuildMissionWeapon_info";
        // The digits at the end of the collect tags, 500, 2 and 3, are plain characters of the
        // key. Nothing in this header reads them as amounts. Editing a digit here without the tag
        // and the tables breaks the match, even though the code still compiles.
        static constexpr std::string_view CollectMissionCoin500_INFO = "CollectMissionCoin500_info";
        static constexpr std::string_view CollectMissionStone2_INFO = "CollectMissionStone2_info";
        static constexpr std::string_view CollectMissionWood3_INFO = "CollectMissionWood3_info";
        // Level-up tags end in Lv and a number, starting at 2. Armor, Composition, Tool and Weapon
        // each have levels 2 to 5, which makes 16 tags. No tag with Lv1 exists, so a loop over
        // levels has to begin at 2 and stop at 5.
        static constexpr std::string_view LevelUpMissionArmorLv2_INFO =
            "LevelUpMissionArmorLv2_info";
        static constexpr std::string_view LevelUpMissionArmorLv3_INFO =
            "LevelUpMissionArmorLv3_info";
        static constexpr std::string_view LevelUpMissionArmorLv4_INFO =
            "LevelUpMissionArmorLv4_info";
        static constexpr std::string_view LevelUpMissionArmorLv5_INFO =
            "LevelUpMissionArmorLv5_info";
        // The house tags carry a second number after an underscore. LevelUpMissionBigHouseLv2 plus
        // "_info" is not a key; the full tag is LevelUpMissionBigHouseLv2_2. Code that builds the
        // tag from a building and a level alone therefore works for the shops with levels 2 to 5
        // but not for the houses.
        static constexpr std::string_view LevelUpMissionBigHouseLv2_2_INFO =
            "LevelUpMissionBigHouseLv2_2_info";
        static constexpr std::string_view LevelUpMissionBigHouseLv3_2_INFO =
            "LevelUpMissionBigHouseLv3_2_info";
        static constexpr std::string_view LevelUpMissionCelebHouseLv2_2_INFO =
            "LevelUpMissionCelebHouseLv2_2_info";
        static constexpr std::string_view LevelUpMissionCelebHouseLv3_2_INFO =
            "LevelUpMissionCelebHouseLv3_2_info";
        static constexpr std::string_view LevelUpMissionCompositionLv2_INFO =
            "LevelUpMissionCompositionLv2_info";
        static constexpr std::string_view LevelUpMissionCompositionLv3_INFO =
            "LevelUpMissionCompositionLv3_info";
        static constexpr std::string_view LevelUpMissionCompositionLv4_INFO =
            "LevelUpMissionCompositionLv4_info";
        static constexpr std::string_view LevelUpMissionCompositionLv5_INFO =
            "LevelUpMissionCompositionLv5_info";
        // NormalHouse ends in _3, while BigHouse and CelebHouse end in _2, so the last number
        // cannot be one fixed constant for all houses. The house tags exist for Lv2 and Lv3 only,
        // two for each of the three, which adds six tags to the 16 others.
        static constexpr std::string_view LevelUpMissionNormalHouseLv2_3_INFO =
            "LevelUpMissionNormalHouseLv2_3_info";
        static constexpr std::string_view LevelUpMissionNormalHouseLv3_3_INFO =
            "LevelUpMissionNormalHouseLv3_3_info";
        static constexpr std::string_view LevelUpMissionToolLv2_INFO = "LevelUpMissionToolLv2_info";
        static constexpr std::string_view LevelUpMissionToolLv3_INFO = "LevelUpMissionToolLv3_info";
        static constexpr std::string_view LevelUpMissionToolLv4_INFO = "LevelUpMissionToolLv4_info";
        static constexpr std::string_view LevelUpMissionToolLv5_INFO = "LevelUpMissionToolLv5_info";
        static constexpr std::string_view LevelUpMissionWeaponLv2_INFO =
            "LevelUpMissionWeaponLv2_info";
        static constexpr std::string_view LevelUpMissionWeaponLv3_INFO =
            "LevelUpMissionWeaponLv3_info";
        static constexpr std::string_view LevelUpMissionWeaponLv4_INFO =
            "LevelUpMissionWeaponLv4_info";
        // This is the last of 22 level-up tags. Pawn, Smith and the floors have a build mission
        // but no level-up mission, so a building's tag does not guarantee a key with
        // LevelUpMission in front. In all, the class holds 45 keys: 20 build, 3 collect and 22
        // level-up.
        static constexpr std::string_view LevelUpMissionWeaponLv5_INFO =
            "LevelUpMissionWeaponLv5_info";
    };

    // Messages of the dungeon run.
    class DungeonCtrl {
      public:
        // In this class the constant leaves out the prefix that the key has: the key is
        // "DUNGEONCTRL_" plus the constant name, apart from MEET_MONSTER_MSG1 and
        // MEET_MONSTER_MSG2. AERA_BG on its own is not a key. A search for the full key finds this
        // line but not the places that use the constant.
        static constexpr std::string_view AERA_BG = "DUNGEONCTRL_AERA_BG";
        static constexpr std::string_view ACTIVATE_WRAP_POINT = "DUNGEONCTRL_ACTIVATE_WRAP_POINT";
        static constexpr std::string_view END_GATE_OPEN = "DUNGEONCTRL_END_GATE_OPEN";
        // FINISH_DUNGEON_0 and _1 stand here, and the row goes on with _3 further down. No
        // constant uses 2, so a key built from a running number has no entry at that value.
        static constexpr std::string_view FINISH_DUNGEON_0 = "DUNGEONCTRL_FINISH_DUNGEON_0";
        static constexpr std::string_view FINISH_DUNGEON_1 = "DUNGEONCTRL_FINISH_DUNGEON_1";
        static constexpr std::string_view GOTO_NEXT_WAVE = "DUNGEONCTRL_GOTO_NEXT_WAVE";
        // The first of this family has no number at all, and the numbered ones are 2, 3 and 5. A
        // join of "DUNGEONCTRL_MEET_MONSTER_" with 0, 1 or 4 gives no key of this class, so each
        // message has to be picked by its constant.
        static constexpr std::string_view MEET_MONSTER = "DUNGEONCTRL_MEET_MONSTER";
        static constexpr std::string_view MEET_MONSTER_2 = "DUNGEONCTRL_MEET_MONSTER_2";
        static constexpr std::string_view MEET_MONSTER_3 = "DUNGEONCTRL_MEET_MONSTER_3";
        // Constant and key part ways here: MSG1 stands for MEET_MONSTER_MSGTEXT. Joining the
        // prefix with the constant name would give DUNGEONCTRL_MEET_MONSTER_MSG1, which is not a
        // key. When looking for the table row, go by the value and not by the constant.
        static constexpr std::string_view MEET_MONSTER_MSG1 = "DUNGEONCTRL_MEET_MONSTER_MSGTEXT";
        static constexpr std::string_view MEET_MONSTER_NOT_FULL =
            "DUNGEONCTRL_MEET_MONSTER_NOT_FULL";
        // The second message is MSGTEXT_2, while the first has no number in its key. The digit in
        // MSG1 and MSG2 is therefore a feature of the C++ names, and replacing 1 by 2 in code
        // cannot be mirrored by replacing a digit in the key.
        static constexpr std::string_view MEET_MONSTER_MSG2 = "DUNGEONCTRL_MEET_MONSTER_MSGTEXT_2";
        static constexpr std::string_view MEET_MONSTER_5 = "DUNGEONCTRL_MEET_MONSTER_5";
        // The MEET_HUMAN keys run from 0 to 4 without a gap, so here a number from 0 to 4 can be
        // joined to "DUNGEONCTRL_MEET_HUMAN_" and gives a listed key. Outside that range it does
        // not, so check the number before building the string.
        static constexpr std::string_view MEET_HUMAN_0 = "DUNGEONCTRL_MEET_HUMAN_0";
        static constexpr std::string_view MEET_HUMAN_1 = "DUNGEONCTRL_MEET_HUMAN_1";
        static constexpr std::string_view MEET_HUMAN_2 = "DUNGEONCTRL_MEET_HUMAN_2";
        static constexpr std::string_view MEET_HUMAN_3 = "DUNGEONCTRL_MEET_HUMAN_3";
        static constexpr std::string_view MEET_HUMAN_4 = "DUNGEONCTRL_MEET_HUMAN_4";
        // Armour and weapon each have a 0 and a 1 key with the same ending, STATS_0 and STATS_1.
        // The digit separates two texts of one subject. If one subject gains a third text, the
        // other does not get one by itself, as each key is listed separately.
        static constexpr std::string_view ARMOR_STATS_0 = "DUNGEONCTRL_ARMOR_STATS_0";
        static constexpr std::string_view ARMOR_STATS_1 = "DUNGEONCTRL_ARMOR_STATS_1";
        static constexpr std::string_view WEAPON_STATS_0 = "DUNGEONCTRL_WEAPON_STATS_0";
        static constexpr std::string_view WEAPON_STATS_1 = "DUNGEONCTRL_WEAPON_STATS_1";
        // MONEY_0 carries a number although it is the only one of its kind. The 0 is still part of
        // the key, and DUNGEONCTRL_MONEY without it is not listed.
        static constexpr std::string_view MONEY_0 = "DUNGEONCTRL_MONEY_0";
        static constexpr std::string_view GET_ITEM = "DUNGEONCTRL_GET_ITEM";
        static constexpr std::string_view CANCEL_ITEM = "DUNGEONCTRL_CANCEL_ITEM";
        // The row of finish messages is taken up again at 3. The constants between _1 and this one
        // belong to other subjects, which has no effect on lookup, because each value is spelled
        // out and the order of declaration is not used for anything here.
        static constexpr std::string_view FINISH_DUNGEON_3 = "DUNGEONCTRL_FINISH_DUNGEON_3";
        static constexpr std::string_view FINISH_DUNGEON_4 = "DUNGEONCTRL_FINISH_DUNGEON_4";
        static constexpr std::string_view FINISH_DUNGEON_5 = "DUNGEONCTRL_FINISH_DUNGEON_5";
        static constexpr std::string_view FINISH_DUNGEON_6 = "DUNGEONCTRL_FINISH_DUNGEON_6";
        static constexpr std::string_view FINISH_DUNGEON_7 = "DUNGEONCTRL_FINISH_DUNGEON_7";
        static constexpr std::string_view FINISH_DUNGEON_8 = "DUNGEONCTRL_FINISH_DUNGEON_8";
        static constexpr std::string_view FINISH_DUNGEON_9 = "DUNGEONCTRL_FINISH_DUNGEON_9";
        static constexpr std::string_view FINISH_DUNGEON_10 = "DUNGEONCTRL_FINISH_DUNGEON_10";
        static constexpr std::string_view FINISH_DUNGEON_11 = "DUNGEONCTRL_FINISH_DUNGEON_11";
        // The highest number is 12, and there are also 12 keys in the row: 0, 1 and 3 to 12. The
        // count and the last number agree only because the row starts at 0 and leaves out 2. A
        // loop from 0 to 11 would miss this key.
        static constexpr std::string_view FINISH_DUNGEON_12 = "DUNGEONCTRL_FINISH_DUNGEON_12";
        static constexpr std::string_view FINISH_BACK_MANSION = "DUNGEONCTRL_FINISH_BACK_MANSION";
        static constexpr std::string_view ESCAPE_TOOL_COL = "DUNGEONCTRL_ESCAPE_TOOL_COL";
        // The plain attack texts are numbered 0 to 34 without a gap, 35 keys in all. A key can be
        // joined from the number without padding, and the result must be compared as a whole:
        // ATTACK_TEXT_1 is also the beginning of ATTACK_TEXT_10 to ATTACK_TEXT_19.
        static constexpr std::string_view ATTACK_TEXT_0 = "DUNGEONCTRL_ATTACK_TEXT_0";
        // A second form with _B exists for the numbers 0, 1, 10 and 13 and for no others. Adding
        // _B to an arbitrary number, for example ATTACK_TEXT_2_B, gives a string that is not a
        // key, so the choice of the _B form has to be tied to these four numbers.
        static constexpr std::string_view ATTACK_TEXT_0_B = "DUNGEONCTRL_ATTACK_TEXT_0_B";
        static constexpr std::string_view ATTACK_TEXT_1 = "DUNGEONCTRL_ATTACK_TEXT_1";
        static constexpr std::string_view ATTACK_TEXT_2 = "DUNGEONCTRL_ATTACK_TEXT_2";
        static constexpr std::string_view ATTACK_TEXT_3 = "DUNGEONCTRL_ATTACK_TEXT_3";
        static constexpr std::string_view ATTACK_TEXT_4 = "DUNGEONCTRL_ATTACK_TEXT_4";
        static constexpr std::string_view ATTACK_TEXT_5 = "DUNGEONCTRL_ATTACK_TEXT_5";
        static constexpr std::string_view ATTACK_TEXT_6 = "DUNGEONCTRL_ATTACK_TEXT_6";
        static constexpr std::string_view ATTACK_TEXT_7 = "DUNGEONCTRL_ATTACK_TEXT_7";
        static constexpr std::string_view ATTACK_TEXT_8 = "DUNGEONCTRL_ATTACK_TEXT_8";
        static constexpr std::string_view ATTACK_TEXT_9 = "DUNGEONCTRL_ATTACK_TEXT_9";
        static constexpr std::string_view ATTACK_TEXT_10 = "DUNGEONCTRL_ATTACK_TEXT_10";
        // The _B of this key belongs to number 10, not to number 1: the digits are read up to the
        // next underscore. ATTACK_TEXT_1_B is a separate key, declared at the end of the class,
        // and mixing the two up still compiles because both constants exist.
        static constexpr std::string_view ATTACK_TEXT_10_B = "DUNGEONCTRL_ATTACK_TEXT_10_B";
        static constexpr std::string_view ATTACK_TEXT_11 = "DUNGEONCTRL_ATTACK_TEXT_11";
        static constexpr std::string_view ATTACK_TEXT_12 = "DUNGEONCTRL_ATTACK_TEXT_12";
        static constexpr std::string_view ATTACK_TEXT_13 = "DUNGEONCTRL_ATTACK_TEXT_13";
        static constexpr std::string_view ATTACK_TEXT_13_B = "DUNGEONCTRL_ATTACK_TEXT_13_B";
        static constexpr std::string_view ATTACK_TEXT_14 = "DUNGEONCTRL_ATTACK_TEXT_14";
        static constexpr std::string_view ATTACK_TEXT_15 = "DUNGEONCTRL_ATTACK_TEXT_15";
        static constexpr std::string_view ATTACK_TEXT_16 = "DUNGEONCTRL_ATTACK_TEXT_16";
        static constexpr std::string_view ATTACK_TEXT_17 = "DUNGEONCTRL_ATTACK_TEXT_17";
        static constexpr std::string_view ATTACK_TEXT_18 = "DUNGEONCTRL_ATTACK_TEXT_18";
        static constexpr std::string_view ATTACK_TEXT_19 = "DUNGEONCTRL_ATTACK_TEXT_19";
        static constexpr std::string_view ATTACK_TEXT_20 = "DUNGEONCTRL_ATTACK_TEXT_20";
        static constexpr std::string_view ATTACK_TEXT_21 = "DUNGEONCTRL_ATTACK_TEXT_21";
        static constexpr std::string_view ATTACK_TEXT_22 = "DUNGEONCTRL_ATTACK_TEXT_22";
        static constexpr std::string_view ATTACK_TEXT_23 = "DUNGEONCTRL_ATTACK_TEXT_23";
        static constexpr std::string_view ATTACK_TEXT_24 = "DUNGEONCTRL_ATTACK_TEXT_24";
        static constexpr std::string_view ATTACK_TEXT_25 = "DUNGEONCTRL_ATTACK_TEXT_25";
        static constexpr std::string_view ATTACK_TEXT_26 = "DUNGEONCTRL_ATTACK_TEXT_26";
        static constexpr std::string_view ATTACK_TEXT_27 = "DUNGEONCTRL_ATTACK_TEXT_27";
        static constexpr std::string_view ATTACK_TEXT_28 = "DUNGEONCTRL_ATTACK_TEXT_28";
        static constexpr std::string_view ATTACK_TEXT_29 = "DUNGEONCTRL_ATTACK_TEXT_29";
        static constexpr std::string_view ATTACK_TEXT_30 = "DUNGEONCTRL_ATTACK_TEXT_30";
        static constexpr std::string_view ATTACK_TEXT_31 = "DUNGEONCTRL_ATTACK_TEXT_31";
        static constexpr std::string_view ATTACK_TEXT_32 = "DUNGEONCTRL_ATTACK_TEXT_32";
        static constexpr std::string_view ATTACK_TEXT_33 = "DUNGEONCTRL_ATTACK_TEXT_33";
        // Number 34 is the last plain attack text. The next free number is 35, and with the four
        // _B forms the row now holds 39 keys.
        static constexpr std::string_view ATTACK_TEXT_34 = "DUNGEONCTRL_ATTACK_TEXT_34";
        static constexpr std::string_view CONFIRM_INFO_0 = "DUNGEONCTRL_CONFIRM_INFO_0";
        static constexpr std::string_view CONFIRM_INFO_1 = "DUNGEONCTRL_CONFIRM_INFO_1";
        // The _B form of number 1 stands after the CONFIRM_INFO keys and not beside ATTACK_TEXT_1.
        // Someone scanning the numbered block could take it for unused and add it again; a second
        // member with the same name in this class is a compile error.
        static constexpr std::string_view ATTACK_TEXT_1_B = "DUNGEONCTRL_ATTACK_TEXT_1_B";
    };

    // Monster book labels.
    class MonsterBook {
      public:
        // As in DungeonCtrl, the key has a prefix that the constant leaves out, here
        // "MONSTERBOOK_". The numbers run from 0 to 3, four keys. The digit does not say which
        // text belongs to it, so a change of order has to be made in the tables and in the
        // choosing code together.
        static constexpr std::string_view WEAK_ELEMENT_0 = "MONSTERBOOK_WEAK_ELEMENT_0";
        static constexpr std::string_view WEAK_ELEMENT_1 = "MONSTERBOOK_WEAK_ELEMENT_1";
        static constexpr std::string_view WEAK_ELEMENT_2 = "MONSTERBOOK_WEAK_ELEMENT_2";
        static constexpr std::string_view WEAK_ELEMENT_3 = "MONSTERBOOK_WEAK_ELEMENT_3";
        // This key has no number, unlike the four above, so it is used through its constant or as
        // a whole literal. The spelling ENCOUNT is part of the key and has to be the same in the
        // tables.
        static constexpr std::string_view ENCOUNT_AREA = "MONSTERBOOK_ENCOUNT_AREA";
    };

    // Monsters: "ENEMY_DUNG" + dungeon + "_" + name, with "_name" / "_info".
    class Enemy {
      public:
        // The full tag includes the dungeon number: for dungeon 1 and the name Beatoldier it is
        // ENEMY_DUNG1_Beatoldier, and "_name" gives this key. With another dungeon number the
        // string is not listed, so the name alone is not enough to find a monster's text.
        static constexpr std::string_view ENEMY_DUNG1_Beatoldier_NAME =
            "ENEMY_DUNG1_Beatoldier_name";
        static constexpr std::string_view ENEMY_DUNG1_Beatoldier_INFO =
            "ENEMY_DUNG1_Beatoldier_info";
        static constexpr std::string_view ENEMY_DUNG1_BoarRider_NAME = "ENEMY_DUNG1_BoarRider_name";
        static constexpr std::string_view ENEMY_DUNG1_BoarRider_INFO = "ENEMY_DUNG1_BoarRider_info";
        static constexpr std::string_view ENEMY_DUNG1_EvilVegetable_NAME =
            "ENEMY_DUNG1_EvilVegetable_name";
        static constexpr std::string_view ENEMY_DUNG1_EvilVegetable_INFO =
            "ENEMY_DUNG1_EvilVegetable_info";
        static constexpr std::string_view ENEMY_DUNG1_FossilDinosaur_NAME =
            "ENEMY_DUNG1_FossilDinosaur_name";
        static constexpr std::string_view ENEMY_DUNG1_FossilDinosaur_INFO =
            "ENEMY_DUNG1_FossilDinosaur_info";
        static constexpr std::string_view ENEMY_DUNG1_KickerBird_NAME =
            "ENEMY_DUNG1_KickerBird_name";
        static constexpr std::string_view ENEMY_DUNG1_KickerBird_INFO =
            "ENEMY_DUNG1_KickerBird_info";
        // Koronuts and Papanuts further down share their ending but are separate tags with
        // separate texts. Within each dungeon the monsters are in alphabetical order, so related
        // names can be some lines apart; keeping this order makes a repeated entry easy to spot.
        static constexpr std::string_view ENEMY_DUNG1_Koronuts_NAME = "ENEMY_DUNG1_Koronuts_name";
        static constexpr std::string_view ENEMY_DUNG1_Koronuts_INFO = "ENEMY_DUNG1_Koronuts_info";
        static constexpr std::string_view ENEMY_DUNG1_MohicanTiger_NAME =
            "ENEMY_DUNG1_MohicanTiger_name";
        static constexpr std::string_view ENEMY_DUNG1_MohicanTiger_INFO =
            "ENEMY_DUNG1_MohicanTiger_info";
        static constexpr std::string_view ENEMY_DUNG1_MotherTree_NAME =
            "ENEMY_DUNG1_MotherTree_name";
        static constexpr std::string_view ENEMY_DUNG1_MotherTree_INFO =
            "ENEMY_DUNG1_MotherTree_info";
        static constexpr std::string_view ENEMY_DUNG1_MurderBear_NAME =
            "ENEMY_DUNG1_MurderBear_name";
        static constexpr std::string_view ENEMY_DUNG1_MurderBear_INFO =
            "ENEMY_DUNG1_MurderBear_info";
        static constexpr std::string_view ENEMY_DUNG1_ObakeCobra_NAME =
            "ENEMY_DUNG1_ObakeCobra_name";
        static constexpr std::string_view ENEMY_DUNG1_ObakeCobra_INFO =
            "ENEMY_DUNG1_ObakeCobra_info";
        static constexpr std::string_view ENEMY_DUNG1_Papanuts_NAME = "ENEMY_DUNG1_Papanuts_name";
        static constexpr std::string_view ENEMY_DUNG1_Papanuts_INFO = "ENEMY_DUNG1_Papanuts_info";
        static constexpr std::string_view ENEMY_DUNG1_Raffllergie_NAME =
            "ENEMY_DUNG1_Raffllergie_name";
        static constexpr std::string_view ENEMY_DUNG1_Raffllergie_INFO =
            "ENEMY_DUNG1_Raffllergie_info";
        // The capital D in SaruDMonkey stands between two words without any separator. The name is
        // used unchanged in the attack key SaruDMonkey_ATTACK1_ACTION, so both classes have to be
        // edited together if it is ever renamed.
        static constexpr std::string_view ENEMY_DUNG1_SaruDMonkey_NAME =
            "ENEMY_DUNG1_SaruDMonkey_name";
        static constexpr std::string_view ENEMY_DUNG1_SaruDMonkey_INFO =
            "ENEMY_DUNG1_SaruDMonkey_info";
        static constexpr std::string_view ENEMY_DUNG1_SoySoyBeans_NAME =
            "ENEMY_DUNG1_SoySoyBeans_name";
        static constexpr std::string_view ENEMY_DUNG1_SoySoyBeans_INFO =
            "ENEMY_DUNG1_SoySoyBeans_info";
        // Yowamushi is the fifteenth and last monster of dungeon 1. Each of the four dungeons has
        // 15 monsters with two keys each, so the class holds 60 monsters and 120 constants. A
        // count that differs after an edit points to a lost or doubled pair.
        static constexpr std::string_view ENEMY_DUNG1_Yowamushi_NAME = "ENEMY_DUNG1_Yowamushi_name";
        static constexpr std::string_view ENEMY_DUNG1_Yowamushi_INFO = "ENEMY_DUNG1_Yowamushi_info";
        // Dungeon 2 starts here. Moving a monster to another dungeon changes its tag, since the
        // number is inside it: both constants, both values, the table rows and the data that
        // carries the tag change at once. Its attack keys stay as they are, because they hold no
        // dungeon number.
        static constexpr std::string_view ENEMY_DUNG2_AtrocityMachine_NAME =
            "ENEMY_DUNG2_AtrocityMachine_name";
        static constexpr std::string_view ENEMY_DUNG2_AtrocityMachine_INFO =
            "ENEMY_DUNG2_AtrocityMachine_info";
        static constexpr std::string_view ENEMY_DUNG2_BlackBat_NAME = "ENEMY_DUNG2_BlackBat_name";
        static constexpr std::string_view ENEMY_DUNG2_BlackBat_INFO = "ENEMY_DUNG2_BlackBat_info";
        static constexpr std::string_view ENEMY_DUNG2_CurseBall_NAME = "ENEMY_DUNG2_CurseBall_name";
        static constexpr std::string_view ENEMY_DUNG2_CurseBall_INFO = "ENEMY_DUNG2_CurseBall_info";
        static constexpr std::string_view ENEMY_DUNG2_JellyFace_NAME = "ENEMY_DUNG2_JellyFace_name";
        static constexpr std::string_view ENEMY_DUNG2_JellyFace_INFO = "ENEMY_DUNG2_JellyFace_info";
        static constexpr std::string_view ENEMY_DUNG2_JewelChimera_NAME =
            "ENEMY_DUNG2_JewelChimera_name";
        static constexpr std::string_view ENEMY_DUNG2_JewelChimera_INFO =
            "ENEMY_DUNG2_JewelChimera_info";
        static constexpr std::string_view ENEMY_DUNG2_OneManFrog_NAME =
            "ENEMY_DUNG2_OneManFrog_name";
        static constexpr std::string_view ENEMY_DUNG2_OneManFrog_INFO =
            "ENEMY_DUNG2_OneManFrog_info";
        static constexpr std::string_view ENEMY_DUNG2_OniTaurus_NAME = "ENEMY_DUNG2_OniTaurus_name";
        static constexpr std::string_view ENEMY_DUNG2_OniTaurus_INFO = "ENEMY_DUNG2_OniTaurus_info";
        static constexpr std::string_view ENEMY_DUNG2_PoisonGust_NAME =
            "ENEMY_DUNG2_PoisonGust_name";
        static constexpr std::string_view ENEMY_DUNG2_PoisonGust_INFO =
            "ENEMY_DUNG2_PoisonGust_info";
        static constexpr std::string_view ENEMY_DUNG2_PunkWolf_NAME = "ENEMY_DUNG2_PunkWolf_name";
        static constexpr std::string_view ENEMY_DUNG2_PunkWolf_INFO = "ENEMY_DUNG2_PunkWolf_info";
        static constexpr std::string_view ENEMY_DUNG2_RedElement_NAME =
            "ENEMY_DUNG2_RedElement_name";
        static constexpr std::string_view ENEMY_DUNG2_RedElement_INFO =
            "ENEMY_DUNG2_RedElement_info";
        static constexpr std::string_view ENEMY_DUNG2_RockGorilla_NAME =
            "ENEMY_DUNG2_RockGorilla_name";
        static constexpr std::string_view ENEMY_DUNG2_RockGorilla_INFO =
            "ENEMY_DUNG2_RockGorilla_info";
        // The name part has to be the same here and in AttackAction, which uses
        // Tararantula_ATTACK1_ACTION. The compiler does not compare the two classes, so a
        // difference in a single letter between them would show up only when one of the texts is
        // looked up.
        static constexpr std::string_view ENEMY_DUNG2_Tararantula_NAME =
            "ENEMY_DUNG2_Tararantula_name";
        static constexpr std::string_view ENEMY_DUNG2_Tararantula_INFO =
            "ENEMY_DUNG2_Tararantula_info";
        static constexpr std::string_view ENEMY_DUNG2_TatsujinAnt_NAME =
            "ENEMY_DUNG2_TatsujinAnt_name";
        static constexpr std::string_view ENEMY_DUNG2_TatsujinAnt_INFO =
            "ENEMY_DUNG2_TatsujinAnt_info";
        static constexpr std::string_view ENEMY_DUNG2_TwinWizard_NAME =
            "ENEMY_DUNG2_TwinWizard_name";
        static constexpr std::string_view ENEMY_DUNG2_TwinWizard_INFO =
            "ENEMY_DUNG2_TwinWizard_info";
        static constexpr std::string_view ENEMY_DUNG2_WildGolem_NAME = "ENEMY_DUNG2_WildGolem_name";
        static constexpr std::string_view ENEMY_DUNG2_WildGolem_INFO = "ENEMY_DUNG2_WildGolem_info";
        // Dungeon 3 starts here. The short entries fit on one line and the long ones break after
        // the equals sign; which layout an entry has depends on its length and says nothing about
        // the monster.
        static constexpr std::string_view ENEMY_DUNG3_ClabClub_NAME = "ENEMY_DUNG3_ClabClub_name";
        static constexpr std::string_view ENEMY_DUNG3_ClabClub_INFO = "ENEMY_DUNG3_ClabClub_info";
        static constexpr std::string_view ENEMY_DUNG3_DeathLobster_NAME =
            "ENEMY_DUNG3_DeathLobster_name";
        static constexpr std::string_view ENEMY_DUNG3_DeathLobster_INFO =
            "ENEMY_DUNG3_DeathLobster_info";
        static constexpr std::string_view ENEMY_DUNG3_Elescargot_NAME =
            "ENEMY_DUNG3_Elescargot_name";
        static constexpr std::string_view ENEMY_DUNG3_Elescargot_INFO =
            "ENEMY_DUNG3_Elescargot_info";
        static constexpr std::string_view ENEMY_DUNG3_GorgeousWhale_NAME =
            "ENEMY_DUNG3_GorgeousWhale_name";
        static constexpr std::string_view ENEMY_DUNG3_GorgeousWhale_INFO =
            "ENEMY_DUNG3_GorgeousWhale_info";
        static constexpr std::string_view ENEMY_DUNG3_HotateArmor_NAME =
            "ENEMY_DUNG3_HotateArmor_name";
        static constexpr std::string_view ENEMY_DUNG3_HotateArmor_INFO =
            "ENEMY_DUNG3_HotateArmor_info";
        static constexpr std::string_view ENEMY_DUNG3_Manboon_NAME = "ENEMY_DUNG3_Manboon_name";
        static constexpr std::string_view ENEMY_DUNG3_Manboon_INFO = "ENEMY_DUNG3_Manboon_info";
        static constexpr std::string_view ENEMY_DUNG3_MechPoseidon_NAME =
            "ENEMY_DUNG3_MechPoseidon_name";
        static constexpr std::string_view ENEMY_DUNG3_MechPoseidon_INFO =
            "ENEMY_DUNG3_MechPoseidon_info";
        static constexpr std::string_view ENEMY_DUNG3_MedusaOctopas_NAME =
            "ENEMY_DUNG3_MedusaOctopas_name";
        static constexpr std::string_view ENEMY_DUNG3_MedusaOctopas_INFO =
            "ENEMY_DUNG3_MedusaOctopas_info";
        static constexpr std::string_view ENEMY_DUNG3_NunchakusStarfish_NAME =
            "ENEMY_DUNG3_NunchakusStarfish_name";
        static constexpr std::string_view ENEMY_DUNG3_NunchakusStarfish_INFO =
            "ENEMY_DUNG3_NunchakusStarfish_info";
        static constexpr std::string_view ENEMY_DUNG3_PiranhanKnight_NAME =
            "ENEMY_DUNG3_PiranhanKnight_name";
        static constexpr std::string_view ENEMY_DUNG3_PiranhanKnight_INFO =
            "ENEMY_DUNG3_PiranhanKnight_info";
        // PoisonousJellyfish holds the word Jellyfish, as does the material M30_JellyfishTentacle.
        // The monster key begins with ENEMY_DUNG3_ and the material key with M30_, so the two
        // kinds can be told apart by how the key starts.
        static constexpr std::string_view ENEMY_DUNG3_PoisonousJellyfish_NAME =
            "ENEMY_DUNG3_PoisonousJellyfish_name";
        static constexpr std::string_view ENEMY_DUNG3_PoisonousJellyfish_INFO =
            "ENEMY_DUNG3_PoisonousJellyfish_info";
        static constexpr std::string_view ENEMY_DUNG3_SamuraiTurtle_NAME =
            "ENEMY_DUNG3_SamuraiTurtle_name";
        static constexpr std::string_view ENEMY_DUNG3_SamuraiTurtle_INFO =
            "ENEMY_DUNG3_SamuraiTurtle_info";
        static constexpr std::string_view ENEMY_DUNG3_TodoHermit_NAME =
            "ENEMY_DUNG3_TodoHermit_name";
        static constexpr std::string_view ENEMY_DUNG3_TodoHermit_INFO =
            "ENEMY_DUNG3_TodoHermit_info";
        static constexpr std::string_view ENEMY_DUNG3_TornadoSquid_NAME =
            "ENEMY_DUNG3_TornadoSquid_name";
        static constexpr std::string_view ENEMY_DUNG3_TornadoSquid_INFO =
            "ENEMY_DUNG3_TornadoSquid_info";
        static constexpr std::string_view ENEMY_DUNG3_ZakoFish_NAME = "ENEMY_DUNG3_ZakoFish_name";
        static constexpr std::string_view ENEMY_DUNG3_ZakoFish_INFO = "ENEMY_DUNG3_ZakoFish_info";
        // Dungeon 4 is the last one with keys in this class. A fifth dungeon would follow the same
        // form with ENEMY_DUNG5_, and UIText, which has one monster title for each dungeon from 1
        // to 4, would need a title of its own for it.
        static constexpr std::string_view ENEMY_DUNG4_BlazeGorilla_NAME =
            "ENEMY_DUNG4_BlazeGorilla_name";
        static constexpr std::string_view ENEMY_DUNG4_BlazeGorilla_INFO =
            "ENEMY_DUNG4_BlazeGorilla_info";
        static constexpr std::string_view ENEMY_DUNG4_BombLizard_NAME =
            "ENEMY_DUNG4_BombLizard_name";
        static constexpr std::string_view ENEMY_DUNG4_BombLizard_INFO =
            "ENEMY_DUNG4_BombLizard_info";
        static constexpr std::string_view ENEMY_DUNG4_GasGasBurst_NAME =
            "ENEMY_DUNG4_GasGasBurst_name";
        static constexpr std::string_view ENEMY_DUNG4_GasGasBurst_INFO =
            "ENEMY_DUNG4_GasGasBurst_info";
        static constexpr std::string_view ENEMY_DUNG4_IronBird_NAME = "ENEMY_DUNG4_IronBird_name";
        static constexpr std::string_view ENEMY_DUNG4_IronBird_INFO = "ENEMY_DUNG4_IronBird_info";
        // KarakuriRock has a name and a description here but no entry in AttackAction, the one
        // monster of the 60 for which that is so. Code that goes from this list to the attack
        // names cannot take an attack key for granted.
        static constexpr std::string_view ENEMY_DUNG4_KarakuriRock_NAME =
            "ENEMY_DUNG4_KarakuriRock_name";
        static constexpr std::string_view ENEMY_DUNG4_KarakuriRock_INFO =
            "ENEMY_DUNG4_KarakuriRock_info";
        static constexpr std::string_view ENEMY_DUNG4_MaisonDragon_NAME =
            "ENEMY_DUNG4_MaisonDragon_name";
        static constexpr std::string_view ENEMY_DUNG4_MaisonDragon_INFO =
            "ENEMY_DUNG4_MaisonDragon_info";
        static constexpr std::string_view ENEMY_DUNG4_MuddyLava_NAME = "ENEMY_DUNG4_MuddyLava_name";
        static constexpr std::string_view ENEMY_DUNG4_MuddyLava_INFO = "ENEMY_DUNG4_MuddyLava_info";
        static constexpr std::string_view ENEMY_DUNG4_PanicWorm_NAME = "ENEMY_DUNG4_PanicWorm_name";
        static constexpr std::string_view ENEMY_DUNG4_PanicWorm_INFO = "ENEMY_DUNG4_PanicWorm_info";
        static constexpr std::string_view ENEMY_DUNG4_ParadisePhoenix_NAME =
            "ENEMY_DUNG4_ParadisePhoenix_name";
        static constexpr std::string_view ENEMY_DUNG4_ParadisePhoenix_INFO =
            "ENEMY_DUNG4_ParadisePhoenix_info";
        static constexpr std::string_view ENEMY_DUNG4_Pydra_NAME = "ENEMY_DUNG4_Pydra_name";
        static constexpr std::string_view ENEMY_DUNG4_Pydra_INFO = "ENEMY_DUNG4_Pydra_info";
        static constexpr std::string_view ENEMY_DUNG4_RowdyMammoth_NAME =
            "ENEMY_DUNG4_RowdyMammoth_name";
        static constexpr std::string_view ENEMY_DUNG4_RowdyMammoth_INFO =
            "ENEMY_DUNG4_RowdyMammoth_info";
        static constexpr std::string_view ENEMY_DUNG4_SaberLion_NAME = "ENEMY_DUNG4_SaberLion_name";
        static constexpr std::string_view ENEMY_DUNG4_SaberLion_INFO = "ENEMY_DUNG4_SaberLion_info";
        static constexpr std::string_view ENEMY_DUNG4_SnakeRee_NAME = "ENEMY_DUNG4_SnakeRee_name";
        static constexpr std::string_view ENEMY_DUNG4_SnakeRee_INFO = "ENEMY_DUNG4_SnakeRee_info";
        // Tsuyomushi is in dungeon 4 and Yowamushi in dungeon 1. Each has a single attack key in
        // AttackAction, ending in ATTACK1_ACTION. The shared ending of the names has no effect on
        // lookup, as the full tags differ.
        static constexpr std::string_view ENEMY_DUNG4_Tsuyomushi_NAME =
            "ENEMY_DUNG4_Tsuyomushi_name";
        static constexpr std::string_view ENEMY_DUNG4_Tsuyomushi_INFO =
            "ENEMY_DUNG4_Tsuyomushi_info";
        // This is the last of the 60 monsters. A new one is added to its dungeon's block with both
        // keys, and to AttackAction with one key for each attack it has, using the bare name
        // without the ENEMY_DUNG prefix.
        static constexpr std::string_view ENEMY_DUNG4_WrestlerScorpion_NAME =
            "ENEMY_DUNG4_WrestlerScorpion_name";
        static constexpr std::string_view ENEMY_DUNG4_WrestlerScorpion_INFO =
            "ENEMY_DUNG4_WrestlerScorpion_info";
    };

    // Label tags, used as they are.
    class UIText {
      public:
        // In this class the constant and the key are the same text throughout, UI_ prefix
        // included. No suffix is joined on, so a label's tag is itself the key. Renaming the
        // constant alone compiles once its uses are changed, but the value must stay as the tables
        // have it.
        static constexpr std::string_view UI_SHOP_WEAPONEQUIPMENT_ARTICLETEXT =
            "UI_SHOP_WEAPONEQUIPMENT_ARTICLETEXT";
        static constexpr std::string_view UI_SHOP_ARMOREQUIPMENT_ARTICLETEXT =
            "UI_SHOP_ARMOREQUIPMENT_ARTICLETEXT";
        static constexpr std::string_view UI_ATTACK_TEXT = "UI_ATTACK_TEXT";
        // This key is spelled COPLETE, while the shop keys below say COMPLETE. Lookup goes by
        // exact characters, so a key put together from UI_BUILD_ and COMPLETE_TEXT would not equal
        // this one.
        static constexpr std::string_view UI_BUILD_COPLETE_TEXT = "UI_BUILD_COPLETE_TEXT";
        // Two spellings occur in this class: COMFIRM in the build and bag window keys and CONFIRM
        // in the shop keys. A search for one does not show the other, so look for both when
        // collecting the confirmation texts.
        static constexpr std::string_view UI_BUILD_COMFIRM_TEXT = "UI_BUILD_COMFIRM_TEXT";
        static constexpr std::string_view UI_RANK_CHANGE_COMPLETE_TEXT =
            "UI_RANK_CHANGE_COMPLETE_TEXT";
        // Seven keys have the form UI_ + shop + _COMPLETE_TEXT: PAWNSHOP, ARMORSHOP,
        // COMPOSITIONSHOP, TOOLSHOP, SMITHSHOP, FREESHOP and WEAPONSHOP. The confirm and start
        // texts do not cover the same set of shops, so a shop word that works with this ending may
        // have no key with another.
        static constexpr std::string_view UI_PAWNSHOP_COMPLETE_TEXT = "UI_PAWNSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_ARMORSHOP_COMPLETE_TEXT = "UI_ARMORSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_COMPOSITIONSHOP_COMPLETE_TEXT =
            "UI_COMPOSITIONSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_TOOLSHOP_COMPLETE_TEXT = "UI_TOOLSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_SMITHSHOP_COMPLETE_TEXT = "UI_SMITHSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_FREESHOP_COMPLETE_TEXT = "UI_FREESHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_WEAPONSHOP_COMPLETE_TEXT =
            "UI_WEAPONSHOP_COMPLETE_TEXT";
        static constexpr std::string_view UI_MISSION_COMPLETE_TEXT = "UI_MISSION_COMPLETE_TEXT";
        // Six keys end in _CONFIRM_TEXT. There is none for COMPOSITIONSHOP, although it has a
        // complete and a start text, so code that builds this key from the shop word must leave
        // that shop out or pick its text in another way.
        static constexpr std::string_view UI_SMITHSHOP_CONFIRM_TEXT = "UI_SMITHSHOP_CONFIRM_TEXT";
        static constexpr std::string_view UI_PAWNSHOP_CONFIRM_TEXT = "UI_PAWNSHOP_CONFIRM_TEXT";
        static constexpr std::string_view UI_TOOLSHOP_CONFIRM_TEXT = "UI_TOOLSHOP_CONFIRM_TEXT";
        static constexpr std::string_view UI_WEAPONSHOP_CONFIRM_TEXT = "UI_WEAPONSHOP_CONFIRM_TEXT";
        static constexpr std::string_view UI_ARMORSHOP_CONFIRM_TEXT = "UI_ARMORSHOP_CONFIRM_TEXT";
        // The shop word is FREESHIO here and FREESHOP in UI_FREESHOP_COMPLETE_TEXT. A key built
        // from one common word therefore matches only one of the two texts; use the constants,
        // which carry the right characters for each.
        static constexpr std::string_view UI_FREESHIO_CONFIRM_TEXT = "UI_FREESHIO_CONFIRM_TEXT";
        static constexpr std::string_view UI_DAZE_TEXT = "UI_DAZE_TEXT";
        // DEFENC here and DEFENCE in UI_EQUIPMENT_DEFENCE_TEXT are two different labels with
        // different words after them. Neither key is part of the other, and each has to be written
        // exactly as its constant shows.
        static constexpr std::string_view UI_DEFENC_ELEMENT_TEXT = "UI_DEFENC_ELEMENT_TEXT";
        static constexpr std::string_view UI_MONEYWINDOW_DESCRIPTION = "UI_MONEYWINDOW_DESCRIPTION";
        // HEEL is the spelling in this key, in UI_HEELWINDOW_DESCRIPTION and in
        // UI_DONTHEELWINDOW_DONTHEEL_TEXT, while the tool tag T00_HealBottle has Heal. A search
        // for "HEAL", even with case ignored, finds the tool but none of the three labels.
        static constexpr std::string_view UI_HEELCOMPLETE_DESCRIPTION =
            "UI_HEELCOMPLETE_DESCRIPTION";
        static constexpr std::string_view UI_HEELWINDOW_DESCRIPTION = "UI_HEELWINDOW_DESCRIPTION";
        // The first key is the beginning of the second, UI_DEBUG_ALL_DELETE_DESCRIPTION. A prefix
        // test would take one for the other, while a comparison of whole strings keeps the two
        // apart, as their lengths differ.
        static constexpr std::string_view UI_DEBUG_ALL_DELETE = "UI_DEBUG_ALL_DELETE";
        static constexpr std::string_view UI_DEBUG_ALL_DELETE_DESCRIPTION =
            "UI_DEBUG_ALL_DELETE_DESCRIPTION";
        static constexpr std::string_view UI_EQUIPMENT_DEFENCE_TEXT = "UI_EQUIPMENT_DEFENCE_TEXT";
        static constexpr std::string_view UI_DONTHEELWINDOW_DONTHEEL_TEXT =
            "UI_DONTHEELWINDOW_DONTHEEL_TEXT";
        static constexpr std::string_view UI_DURABLEMANAGER_DURABLEELEMENT_TEXT =
            "UI_DURABLEMANAGER_DURABLEELEMENT_TEXT";
        // smithShop uses this key as a literal, in tr("UI_SMITHSHOP_DURABLE_TEXT", ...), and not
        // through this constant. The compiler sees no link between the two, so changing the value
        // here means finding that literal by a text search and changing it as well.
        static constexpr std::string_view UI_SMITHSHOP_DURABLE_TEXT = "UI_SMITHSHOP_DURABLE_TEXT";
        // NONE appears in this key and in UI_SHOPWINDOW_NONE_TEXT, once at the end and once before
        // _TEXT. There is no common suffix rule for labels, so a key cannot be guessed from a
        // similar one.
        static constexpr std::string_view UI_BAG_EQUIPMENT_NONE = "UI_BAG_EQUIPMENT_NONE";
        static constexpr std::string_view UI_BAG_ELEMENT_TEXT = "UI_BAG_ELEMENT_TEXT";
        static constexpr std::string_view UI_SHOPWINDOW_NONE_TEXT = "UI_SHOPWINDOW_NONE_TEXT";
        static constexpr std::string_view UI_FULLBAG_MESSAGE_TEXT = "UI_FULLBAG_MESSAGE_TEXT";
        static constexpr std::string_view UI_HPNOTENOUGH_TEXT = "UI_HPNOTENOUGH_TEXT";
        static constexpr std::string_view UI_MISSION_LAST_MESSAGE = "UI_MISSION_LAST_MESSAGE";
        static constexpr std::string_view UI_NAME_TEXT = "UI_NAME_TEXT";
        static constexpr std::string_view UI_REVIEW_TEXT = "UI_REVIEW_TEXT";
        // UI_DEBUG_BAGWINDOW_STARTTEXT and UI_BAGWINDOW_STARTTEXT are separate keys with separate
        // texts. The second is not contained in the first, since DEBUG_ stands between UI_ and
        // BAGWINDOW, but both end in BAGWINDOW_STARTTEXT.
        static constexpr std::string_view UI_DEBUG_BAGWINDOW_STARTTEXT =
            "UI_DEBUG_BAGWINDOW_STARTTEXT";
        // Start texts are written STARTTEXT in one word, while the complete and confirm texts have
        // an underscore before TEXT. Six shops have one: SMITHSHOP, ARMORSHOP, COMPOSITIONSHOP,
        // WEAPONSHOP, PAWNSHOP and TOOLSHOP. FREESHOP has a complete text but no start text.
        static constexpr std::string_view UI_SMITHSHOP_STARTTEXT = "UI_SMITHSHOP_STARTTEXT";
        static constexpr std::string_view UI_ARMORSHOP_STARTTEXT = "UI_ARMORSHOP_STARTTEXT";
        static constexpr std::string_view UI_COMPOSITIONSHOP_STARTTEXT =
            "UI_COMPOSITIONSHOP_STARTTEXT";
        static constexpr std::string_view UI_WEAPONSHOP_STARTTEXT = "UI_WEAPONSHOP_STARTTEXT";
        static constexpr std::string_view UI_PAWNSHOP_STARTTEXT = "UI_PAWNSHOP_STARTTEXT";
        static constexpr std::string_view UI_TOOLSHOP_STARTTEXT = "UI_TOOLSHOP_STARTTEXT";
        static constexpr std::string_view UI_BAGWINDOW_STARTTEXT = "UI_BAGWINDOW_STARTTEXT";
        static constexpr std::string_view UI_ARMORSHOP_THISARMOR_TEXT =
            "UI_ARMORSHOP_THISARMOR_TEXT";
        // PRODECUT is the spelling of the key. The constant repeats it, so the name to type in
        // code and the string in the tables stay letter for letter the same, as for the rest of
        // this class.
        static constexpr std::string_view UI_BAGWINDOW_THIS_PRODECUT_TEXT =
            "UI_BAGWINDOW_THIS_PRODECUT_TEXT";
        static constexpr std::string_view UI_BAGWINDOW_THIS_WEAPON_TEXT =
            "UI_BAGWINDOW_THIS_WEAPON_TEXT";
        // The tutorial titles are not declared in number order: 3, 1, 2, 8, 5 and 4 stand here,
        // and 0 and an unnumbered one follow later. Since each value is explicit, the order does
        // not matter to the lookup, but it does matter to a reader checking which numbers exist.
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_3 = "UI_TUTORIAL_TITLE_TEXT_3";
        static constexpr std::string_view UI_COMPOSITIONSHOP_TITLE_TEXT =
            "UI_COMPOSITIONSHOP_TITLE_TEXT";
        static constexpr std::string_view UI_BUILDTOPWINDOW_TITLE_TEXT =
            "UI_BUILDTOPWINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_1 = "UI_TUTORIAL_TITLE_TEXT_1";
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_2 = "UI_TUTORIAL_TITLE_TEXT_2";
        // After 5 the next tutorial title is 8; 6 and 7 have no key in this class. A page number
        // joined to "UI_TUTORIAL_TITLE_TEXT_" gives a listed key for 0 to 5 and for 8 only.
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_8 = "UI_TUTORIAL_TITLE_TEXT_8";
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_5 = "UI_TUTORIAL_TITLE_TEXT_5";
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_4 = "UI_TUTORIAL_TITLE_TEXT_4";
        static constexpr std::string_view UI_ACHIEVEMENT_GET_TITLE_TEXT =
            "UI_ACHIEVEMENT_GET_TITLE_TEXT";
        // This title ends in _TITLE, where most of its neighbours end in _TITLE_TEXT. Adding _TEXT
        // gives UI_ACHIEVEMENT_WINDOW_TITLE_TEXT, which is not a key.
        static constexpr std::string_view UI_ACHIEVEMENT_WINDOW_TITLE =
            "UI_ACHIEVEMENT_WINDOW_TITLE";
        static constexpr std::string_view UI_BAGWINDOW_COMFIRM_TITLE_TEXT =
            "UI_BAGWINDOW_COMFIRM_TITLE_TEXT";
        // BUILDMANAGER and BUILDLEVELUP each have a COMPLETE_TITLE_TEXT and a WINDOW_TITLE_TEXT,
        // so these four keys follow one form. The MISSION keys have both as well, plus
        // UI_MISSION_TITLE_TEXT at the end of the class, which is a label of its own.
        static constexpr std::string_view UI_BUILDMANAGER_COMPLETE_TITLE_TEXT =
            "UI_BUILDMANAGER_COMPLETE_TITLE_TEXT";
        static constexpr std::string_view UI_BUILDMANAGER_WINDOW_TITLE_TEXT =
            "UI_BUILDMANAGER_WINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_BUILDLEVELUP_COMPLETE_TITLE_TEXT =
            "UI_BUILDLEVELUP_COMPLETE_TITLE_TEXT";
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT_0 = "UI_TUTORIAL_TITLE_TEXT_0";
        static constexpr std::string_view UI_MISSION_COMPLETE_TITLE_TEXT =
            "UI_MISSION_COMPLETE_TITLE_TEXT";
        // The unnumbered tutorial title is a key in its own right and also the beginning of all
        // the numbered ones. An empty number joined to the common part would leave an underscore
        // at the end and so match neither this key nor a numbered one.
        static constexpr std::string_view UI_TUTORIAL_TITLE_TEXT = "UI_TUTORIAL_TITLE_TEXT";
        static constexpr std::string_view UI_BUILDLEVELUP_WINDOW_TITLE_TEXT =
            "UI_BUILDLEVELUP_WINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_OPTIONWINDOW_TITLE_TEXT = "UI_OPTIONWINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_BUILDMATERIALWINDOW_TITLE_TEXT =
            "UI_BUILDMATERIALWINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_BUILD_COMFIRM_WINDOW_TITLE_TEXT =
            "UI_BUILD_COMFIRM_WINDOW_TITLE_TEXT";
        static constexpr std::string_view UI_MISSION_WINDOW_TITLE_TEXT =
            "UI_MISSION_WINDOW_TITLE_TEXT";
        // The digit after DUNGEON is the one used in the monster tags:
        // UI_MONSTERS_DUNGEON1_TITLE_TEXT goes with ENEMY_DUNG1_. The word is written in full here
        // and shortened to DUNG there, so only the number can be passed from one key to the other.
        static constexpr std::string_view UI_MONSTERS_DUNGEON1_TITLE_TEXT =
            "UI_MONSTERS_DUNGEON1_TITLE_TEXT";
        static constexpr std::string_view UI_MONSTERS_DUNGEON2_TITLE_TEXT =
            "UI_MONSTERS_DUNGEON2_TITLE_TEXT";
        static constexpr std::string_view UI_MONSTERS_DUNGEON3_TITLE_TEXT =
            "UI_MONSTERS_DUNGEON3_TITLE_TEXT";
        static constexpr std::string_view UI_MONSTERS_DUNGEON4_TITLE_TEXT =
            "UI_MONSTERS_DUNGEON4_TITLE_TEXT";
        // This button key ends in _0 and is the only numbered one of its form. The other
        // TOOLWINDOW button below is told apart by the word MATERIAL, so there is no _1 to step
        // to.
        static constexpr std::string_view UI_TOOLWINDOW_BUTTON_TEXT_0 =
            "UI_TOOLWINDOW_BUTTON_TEXT_0";
        // In the EQUIPWINDOW button keys the word that varies, ARMOR or WEAPON, stands before the
        // final _TEXT. In UI_TOOLWINDOW_BUTTON_TEXT_0 the varying part comes after TEXT. A helper
        // written for one of these forms does not fit the other.
        static constexpr std::string_view UI_EQUIPWINDOW_BUTTON_ARMOR_TEXT =
            "UI_EQUIPWINDOW_BUTTON_ARMOR_TEXT";
        static constexpr std::string_view UI_EQUIPWINDOW_BUTTON_WEAPON_TEXT =
            "UI_EQUIPWINDOW_BUTTON_WEAPON_TEXT";
        static constexpr std::string_view UI_EQUIPWINDOW_TEXT = "UI_EQUIPWINDOW_TEXT";
        static constexpr std::string_view UI_TOOLWINDOW_BUTTON_MATERIAL_TEXT =
            "UI_TOOLWINDOW_BUTTON_MATERIAL_TEXT";
        static constexpr std::string_view UI_TOOLCONFIRM_MESSAGEWINDOW_TEXT =
            "UI_TOOLCONFIRM_MESSAGEWINDOW_TEXT";
        static constexpr std::string_view UI_MISSION_TITLE_TEXT = "UI_MISSION_TITLE_TEXT";
    };

    // Monster attack names: monster name + "_ATTACK1_ACTION" / "_ATTACK2_ACTION".
    class AttackAction {
      public:
        // Attack keys start with the bare monster name, without ENEMY_DUNG and the number. To get
        // from the tag ENEMY_DUNG1_Beatoldier to this key, drop everything up to and including the
        // second underscore, then add "_ATTACK1_ACTION". Monster names contain no underscore, so
        // this cut is unambiguous.
        static constexpr std::string_view Beatoldier_ATTACK1_ACTION = "Beatoldier_ATTACK1_ACTION";
        static constexpr std::string_view Beatoldier_ATTACK2_ACTION = "Beatoldier_ATTACK2_ACTION";
        static constexpr std::string_view BoarRider_ATTACK1_ACTION = "BoarRider_ATTACK1_ACTION";
        static constexpr std::string_view BoarRider_ATTACK2_ACTION = "BoarRider_ATTACK2_ACTION";
        static constexpr std::string_view EvilVegetable_ATTACK1_ACTION =
            "EvilVegetable_ATTACK1_ACTION";
        static constexpr std::string_view EvilVegetable_ATTACK2_ACTION =
            "EvilVegetable_ATTACK2_ACTION";
        static constexpr std::string_view FossilDinosaur_ATTACK1_ACTION =
            "FossilDinosaur_ATTACK1_ACTION";
        static constexpr std::string_view FossilDinosaur_ATTACK2_ACTION =
            "FossilDinosaur_ATTACK2_ACTION";
        static constexpr std::string_view KickerBird_ATTACK1_ACTION = "KickerBird_ATTACK1_ACTION";
        static constexpr std::string_view KickerBird_ATTACK2_ACTION = "KickerBird_ATTACK2_ACTION";
        // Koronuts has an ATTACK1 key but no ATTACK2. Eleven monsters are like this, and the other
        // 48 in this class have both. Whoever builds the key from an attack number must know how
        // many attacks the monster has before asking for the second one.
        static constexpr std::string_view Koronuts_ATTACK1_ACTION = "Koronuts_ATTACK1_ACTION";
        static constexpr std::string_view MohicanTiger_ATTACK1_ACTION =
            "MohicanTiger_ATTACK1_ACTION";
        static constexpr std::string_view MohicanTiger_ATTACK2_ACTION =
            "MohicanTiger_ATTACK2_ACTION";
        static constexpr std::string_view MotherTree_ATTACK1_ACTION = "MotherTree_ATTACK1_ACTION";
        static constexpr std::string_view MotherTree_ATTACK2_ACTION = "MotherTree_ATTACK2_ACTION";
        static constexpr std::string_view MurderBear_ATTACK1_ACTION = "MurderBear_ATTACK1_ACTION";
        static constexpr std::string_view MurderBear_ATTACK2_ACTION = "MurderBear_ATTACK2_ACTION";
        static constexpr std::string_view ObakeCobra_ATTACK1_ACTION = "ObakeCobra_ATTACK1_ACTION";
        static constexpr std::string_view ObakeCobra_ATTACK2_ACTION = "ObakeCobra_ATTACK2_ACTION";
        static constexpr std::string_view Papanuts_ATTACK1_ACTION = "Papanuts_ATTACK1_ACTION";
        static constexpr std::string_view Papanuts_ATTACK2_ACTION = "Papanuts_ATTACK2_ACTION";
        static constexpr std::string_view Raffllergie_ATTACK1_ACTION = "Raffllergie_ATTACK1_ACTION";
        static constexpr std::string_view Raffllergie_ATTACK2_ACTION = "Raffllergie_ATTACK2_ACTION";
        // SaruDMonkey, SoySoyBeans and Yowamushi follow each other with a single key each.
        // Together with Koronuts they are the four single-attack monsters of dungeon 1, which
        // leaves 11 monsters with two keys and 26 keys for that dungeon.
        static constexpr std::string_view SaruDMonkey_ATTACK1_ACTION = "SaruDMonkey_ATTACK1_ACTION";
        static constexpr std::string_view SoySoyBeans_ATTACK1_ACTION = "SoySoyBeans_ATTACK1_ACTION";
        static constexpr std::string_view Yowamushi_ATTACK1_ACTION = "Yowamushi_ATTACK1_ACTION";
        // The monsters of dungeon 2 begin here, in the same order as in Enemy. The keys themselves
        // no longer show the dungeon, so this works only as long as a monster name is unique
        // across all dungeons, as it is for the 60 names above.
        static constexpr std::string_view AtrocityMachine_ATTACK1_ACTION =
            "AtrocityMachine_ATTACK1_ACTION";
        static constexpr std::string_view AtrocityMachine_ATTACK2_ACTION =
            "AtrocityMachine_ATTACK2_ACTION";
        // BlackBat, JellyFace and OneManFrog are the monsters of dungeon 2 with ATTACK1 only.
        // Giving one of them a second attack means adding the ATTACK2 constant here and its row in
        // the tables, since the key for it is not listed yet.
        static constexpr std::string_view BlackBat_ATTACK1_ACTION = "BlackBat_ATTACK1_ACTION";
        static constexpr std::string_view CurseBall_ATTACK1_ACTION = "CurseBall_ATTACK1_ACTION";
        static constexpr std::string_view CurseBall_ATTACK2_ACTION = "CurseBall_ATTACK2_ACTION";
        static constexpr std::string_view JellyFace_ATTACK1_ACTION = "JellyFace_ATTACK1_ACTION";
        static constexpr std::string_view JewelChimera_ATTACK1_ACTION =
            "JewelChimera_ATTACK1_ACTION";
        static constexpr std::string_view JewelChimera_ATTACK2_ACTION =
            "JewelChimera_ATTACK2_ACTION";
        static constexpr std::string_view OneManFrog_ATTACK1_ACTION = "OneManFrog_ATTACK1_ACTION";
        static constexpr std::string_view OniTaurus_ATTACK1_ACTION = "OniTaurus_ATTACK1_ACTION";
        static constexpr std::string_view OniTaurus_ATTACK2_ACTION = "OniTaurus_ATTACK2_ACTION";
        static constexpr std::string_view PoisonGust_ATTACK1_ACTION = "PoisonGust_ATTACK1_ACTION";
        static constexpr std::string_view PoisonGust_ATTACK2_ACTION = "PoisonGust_ATTACK2_ACTION";
        static constexpr std::string_view PunkWolf_ATTACK1_ACTION = "PunkWolf_ATTACK1_ACTION";
        static constexpr std::string_view PunkWolf_ATTACK2_ACTION = "PunkWolf_ATTACK2_ACTION";
        static constexpr std::string_view RedElement_ATTACK1_ACTION = "RedElement_ATTACK1_ACTION";
        static constexpr std::string_view RedElement_ATTACK2_ACTION = "RedElement_ATTACK2_ACTION";
        static constexpr std::string_view RockGorilla_ATTACK1_ACTION = "RockGorilla_ATTACK1_ACTION";
        static constexpr std::string_view RockGorilla_ATTACK2_ACTION = "RockGorilla_ATTACK2_ACTION";
        static constexpr std::string_view Tararantula_ATTACK1_ACTION = "Tararantula_ATTACK1_ACTION";
        static constexpr std::string_view Tararantula_ATTACK2_ACTION = "Tararantula_ATTACK2_ACTION";
        static constexpr std::string_view TatsujinAnt_ATTACK1_ACTION = "TatsujinAnt_ATTACK1_ACTION";
        static constexpr std::string_view TatsujinAnt_ATTACK2_ACTION = "TatsujinAnt_ATTACK2_ACTION";
        static constexpr std::string_view TwinWizard_ATTACK1_ACTION = "TwinWizard_ATTACK1_ACTION";
        static constexpr std::string_view TwinWizard_ATTACK2_ACTION = "TwinWizard_ATTACK2_ACTION";
        static constexpr std::string_view WildGolem_ATTACK1_ACTION = "WildGolem_ATTACK1_ACTION";
        static constexpr std::string_view WildGolem_ATTACK2_ACTION = "WildGolem_ATTACK2_ACTION";
        // Dungeon 3 begins here. Attack numbers start at 1 and not at 0, unlike the numbered
        // messages in DungeonCtrl, so a zero-based attack index needs 1 added: index 0 leads to
        // ClabClub_ATTACK1_ACTION and index 1 to ClabClub_ATTACK2_ACTION.
        static constexpr std::string_view ClabClub_ATTACK1_ACTION = "ClabClub_ATTACK1_ACTION";
        static constexpr std::string_view ClabClub_ATTACK2_ACTION = "ClabClub_ATTACK2_ACTION";
        static constexpr std::string_view DeathLobster_ATTACK1_ACTION =
            "DeathLobster_ATTACK1_ACTION";
        static constexpr std::string_view DeathLobster_ATTACK2_ACTION =
            "DeathLobster_ATTACK2_ACTION";
        static constexpr std::string_view Elescargot_ATTACK1_ACTION = "Elescargot_ATTACK1_ACTION";
        static constexpr std::string_view Elescargot_ATTACK2_ACTION = "Elescargot_ATTACK2_ACTION";
        static constexpr std::string_view GorgeousWhale_ATTACK1_ACTION =
            "GorgeousWhale_ATTACK1_ACTION";
        static constexpr std::string_view GorgeousWhale_ATTACK2_ACTION =
            "GorgeousWhale_ATTACK2_ACTION";
        // HotateArmor is a monster, even though its name ends in Armor like some of the armour
        // tags. It has one attack key; ZakoFish is the other monster of dungeon 3 with only one,
        // which gives 28 keys for 15 monsters.
        static constexpr std::string_view HotateArmor_ATTACK1_ACTION = "HotateArmor_ATTACK1_ACTION";
        static constexpr std::string_view Manboon_ATTACK1_ACTION = "Manboon_ATTACK1_ACTION";
        static constexpr std::string_view Manboon_ATTACK2_ACTION = "Manboon_ATTACK2_ACTION";
        static constexpr std::string_view MechPoseidon_ATTACK1_ACTION =
            "MechPoseidon_ATTACK1_ACTION";
        static constexpr std::string_view MechPoseidon_ATTACK2_ACTION =
            "MechPoseidon_ATTACK2_ACTION";
        static constexpr std::string_view MedusaOctopas_ATTACK1_ACTION =
            "MedusaOctopas_ATTACK1_ACTION";
        static constexpr std::string_view MedusaOctopas_ATTACK2_ACTION =
            "MedusaOctopas_ATTACK2_ACTION";
        static constexpr std::string_view NunchakusStarfish_ATTACK1_ACTION =
            "NunchakusStarfish_ATTACK1_ACTION";
        static constexpr std::string_view NunchakusStarfish_ATTACK2_ACTION =
            "NunchakusStarfish_ATTACK2_ACTION";
        static constexpr std::string_view PiranhanKnight_ATTACK1_ACTION =
            "PiranhanKnight_ATTACK1_ACTION";
        static constexpr std::string_view PiranhanKnight_ATTACK2_ACTION =
            "PiranhanKnight_ATTACK2_ACTION";
        static constexpr std::string_view PoisonousJellyfish_ATTACK1_ACTION =
            "PoisonousJellyfish_ATTACK1_ACTION";
        static constexpr std::string_view PoisonousJellyfish_ATTACK2_ACTION =
            "PoisonousJellyfish_ATTACK2_ACTION";
        static constexpr std::string_view SamuraiTurtle_ATTACK1_ACTION =
            "SamuraiTurtle_ATTACK1_ACTION";
        static constexpr std::string_view SamuraiTurtle_ATTACK2_ACTION =
            "SamuraiTurtle_ATTACK2_ACTION";
        static constexpr std::string_view TodoHermit_ATTACK1_ACTION = "TodoHermit_ATTACK1_ACTION";
        static constexpr std::string_view TodoHermit_ATTACK2_ACTION = "TodoHermit_ATTACK2_ACTION";
        static constexpr std::string_view TornadoSquid_ATTACK1_ACTION =
            "TornadoSquid_ATTACK1_ACTION";
        static constexpr std::string_view TornadoSquid_ATTACK2_ACTION =
            "TornadoSquid_ATTACK2_ACTION";
        static constexpr std::string_view ZakoFish_ATTACK1_ACTION = "ZakoFish_ATTACK1_ACTION";
        // Dungeon 4 begins here. BlazeGorilla and RockGorilla of dungeon 2 share their second
        // word, and the end of both ATTACK1 keys is the same from there on. The first word is what
        // keeps them apart, so match the whole name.
        static constexpr std::string_view BlazeGorilla_ATTACK1_ACTION =
            "BlazeGorilla_ATTACK1_ACTION";
        static constexpr std::string_view BlazeGorilla_ATTACK2_ACTION =
            "BlazeGorilla_ATTACK2_ACTION";
        static constexpr std::string_view BombLizard_ATTACK1_ACTION = "BombLizard_ATTACK1_ACTION";
        static constexpr std::string_view BombLizard_ATTACK2_ACTION = "BombLizard_ATTACK2_ACTION";
        static constexpr std::string_view GasGasBurst_ATTACK1_ACTION = "GasGasBurst_ATTACK1_ACTION";
        static constexpr std::string_view GasGasBurst_ATTACK2_ACTION = "GasGasBurst_ATTACK2_ACTION";
        // IronBird has a single key and is followed at once by MaisonDragon, while Enemy lists
        // KarakuriRock between the two. Walking both classes side by side by position goes out of
        // step here, so pair the entries by name.
        static constexpr std::string_view IronBird_ATTACK1_ACTION = "IronBird_ATTACK1_ACTION";
        static constexpr std::string_view MaisonDragon_ATTACK1_ACTION =
            "MaisonDragon_ATTACK1_ACTION";
        static constexpr std::string_view MaisonDragon_ATTACK2_ACTION =
            "MaisonDragon_ATTACK2_ACTION";
        static constexpr std::string_view MuddyLava_ATTACK1_ACTION = "MuddyLava_ATTACK1_ACTION";
        static constexpr std::string_view MuddyLava_ATTACK2_ACTION = "MuddyLava_ATTACK2_ACTION";
        static constexpr std::string_view PanicWorm_ATTACK1_ACTION = "PanicWorm_ATTACK1_ACTION";
        static constexpr std::string_view PanicWorm_ATTACK2_ACTION = "PanicWorm_ATTACK2_ACTION";
        static constexpr std::string_view ParadisePhoenix_ATTACK1_ACTION =
            "ParadisePhoenix_ATTACK1_ACTION";
        static constexpr std::string_view ParadisePhoenix_ATTACK2_ACTION =
            "ParadisePhoenix_ATTACK2_ACTION";
        static constexpr std::string_view Pydra_ATTACK1_ACTION = "Pydra_ATTACK1_ACTION";
        static constexpr std::string_view Pydra_ATTACK2_ACTION = "Pydra_ATTACK2_ACTION";
        static constexpr std::string_view RowdyMammoth_ATTACK1_ACTION =
            "RowdyMammoth_ATTACK1_ACTION";
        static constexpr std::string_view RowdyMammoth_ATTACK2_ACTION =
            "RowdyMammoth_ATTACK2_ACTION";
        static constexpr std::string_view SaberLion_ATTACK1_ACTION = "SaberLion_ATTACK1_ACTION";
        static constexpr std::string_view SaberLion_ATTACK2_ACTION = "SaberLion_ATTACK2_ACTION";
        static constexpr std::string_view SnakeRee_ATTACK1_ACTION = "SnakeRee_ATTACK1_ACTION";
        static constexpr std::string_view SnakeRee_ATTACK2_ACTION = "SnakeRee_ATTACK2_ACTION";
        // Tsuyomushi is the last of the 11 monsters with one attack key. The total can be checked
        // from that: 59 monsters with two keys would make 118, and taking off 11 gives the 107
        // constants in this class.
        static constexpr std::string_view Tsuyomushi_ATTACK1_ACTION = "Tsuyomushi_ATTACK1_ACTION";
        static constexpr std::string_view WrestlerScorpion_ATTACK1_ACTION =
            "WrestlerScorpion_ATTACK1_ACTION";
        // The attack names end here. A third attack would need ATTACK3 keys, a form that no
        // monster in this class uses so far, so code that limits the attack number to 1 and 2 fits
        // the present keys and would have to change along with them.
        static constexpr std::string_view WrestlerScorpion_ATTACK2_ACTION =
            "WrestlerScorpion_ATTACK2_ACTION";
    };

    // Achievement texts.
    class Achievement {
      public:
        // The achievements are numbered 0 to 18 without a gap, 19 keys. The key is "ACHIEVEMENT_"
        // plus the plain number, so a loop has to run while i < 19. These keys have no suffix: the
        // class holds one text for each number and no separate name and description.
        static constexpr std::string_view ACHIEVEMENT_0 = "ACHIEVEMENT_0";
        // ACHIEVEMENT_1 is also the beginning of ACHIEVEMENT_10 to ACHIEVEMENT_18. A test that
        // only looks at how a key starts would accept ten keys for this one; comparing whole
        // strings gives exactly one.
        static constexpr std::string_view ACHIEVEMENT_1 = "ACHIEVEMENT_1";
        static constexpr std::string_view ACHIEVEMENT_2 = "ACHIEVEMENT_2";
        static constexpr std::string_view ACHIEVEMENT_3 = "ACHIEVEMENT_3";
        static constexpr std::string_view ACHIEVEMENT_4 = "ACHIEVEMENT_4";
        static constexpr std::string_view ACHIEVEMENT_5 = "ACHIEVEMENT_5";
        static constexpr std::string_view ACHIEVEMENT_6 = "ACHIEVEMENT_6";
        static constexpr std::string_view ACHIEVEMENT_7 = "ACHIEVEMENT_7";
        static constexpr std::string_view ACHIEVEMENT_8 = "ACHIEVEMENT_8";
        static constexpr std::string_view ACHIEVEMENT_9 = "ACHIEVEMENT_9";
        // From 10 on the number has two digits and is not padded below that. Sorted as text,
        // ACHIEVEMENT_10 comes before ACHIEVEMENT_2, so a list shown in number order has to be
        // built from the integer.
        static constexpr std::string_view ACHIEVEMENT_10 = "ACHIEVEMENT_10";
        static constexpr std::string_view ACHIEVEMENT_11 = "ACHIEVEMENT_11";
        static constexpr std::string_view ACHIEVEMENT_12 = "ACHIEVEMENT_12";
        static constexpr std::string_view ACHIEVEMENT_13 = "ACHIEVEMENT_13";
        static constexpr std::string_view ACHIEVEMENT_14 = "ACHIEVEMENT_14";
        static constexpr std::string_view ACHIEVEMENT_15 = "ACHIEVEMENT_15";
        static constexpr std::string_view ACHIEVEMENT_16 = "ACHIEVEMENT_16";
        static constexpr std::string_view ACHIEVEMENT_17 = "ACHIEVEMENT_17";
        // The next achievement would be number 19. It needs a constant here and a row in the
        // tables, and a loop bound written as a number elsewhere has to grow from 19 to 20 with
        // it, because nothing in this header gives the count.
        static constexpr std::string_view ACHIEVEMENT_18 = "ACHIEVEMENT_18";
    };
};

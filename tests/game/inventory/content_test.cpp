/*
 * Checks the shipped item and recipe data from two sides: the real content has to pass
 * checkContent, load in catalogue order and start a new game, while copies with one deliberate
 * fault have to be reported by name. checkContent answers with a list of problem strings, so the
 * fault cases look for substrings and print the whole list when one is absent. Faulty copies are
 * written below the test world's data directory, so the files in contentDir() are only read. Each
 * test has a TestWorld alive before it touches content, assets or objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_stats.h"
#include "game/text/localizer.h"

namespace {

// Puts each problem on its own line for a failure message; an empty list gives an empty string.
std::string joinProblems(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) {
        out += p + "\n";
    }
    return out;
}

// A substring match, so an expected text may leave out the list position or the tag that surrounds
// it in the full message.
bool mentions(const std::vector<std::string>& problems, const std::string& needle) {
    for (const auto& p : problems) {
        if (p.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Content, ShippedContentPassesTheCheck) {
    bk::testkit::TestWorld world;
    const auto problems = checkContent(contentDir());
    EXPECT_TRUE(problems.empty()) << joinProblems(problems);
}

TEST(Content, ShippedContentLoadsInItsFixedOrder) {
    bk::testkit::TestWorld world;
    InventoryAssets& assets = InventoryAssets::Instance();
    const ItemList& list = assets._itemList;
    // These counts are asserted, not just expected, because the fixed positions read below (0 to
    // 29, 2 and 7) would run past the end of a shorter list.
    ASSERT_EQ(list.WeaponList().size(), 30u);
    ASSERT_EQ(list.ArmorList().size(), 17u);
    ASSERT_EQ(list.ToolList().size(), 16u);
    ASSERT_EQ(list.MaterialList().size(), 59u);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(list.WeaponList()[i]->name(), item_catalogue::kWeaponTags[i]);
    }
    // A material's position is not the number in its tag: M01_Wood stands at index 2, and the
    // fault cases below want M02_HighWood at index 3.
    EXPECT_EQ(list.MaterialList()[2]->name(), "M01_Wood");
    EXPECT_NE(assets.findTemplate("Weapon00"), nullptr);
    EXPECT_NE(assets.findTemplate("Armor00"), nullptr);

    // Tools carry their kind beside the definition; magic balls are attack tools.
    bk::GameObject* ball = assets.findTemplate("T08_MagicBall_Ice1");
    // Stops the test here if the template is missing, since the following lines dereference it.
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->getComponent<AttackToolStats>(), nullptr);
    EXPECT_EQ(ball->getComponent<AttackToolStats>()->_elementType, WeaponStats::ElementType::WATER);
    // Three components on one object have to agree. The tag says Ice, yet the element is WATER and
    // the kind TOOL_WATER_MAGIC; ICE is not even a value of _elementType, as a fault case below
    // shows.
    EXPECT_EQ(ball->getComponent<ToolStats>()->ToolKind(),
              ToolStats::ToolStatsKind::TOOL_WATER_MAGIC);
    EXPECT_EQ(ball->getComponent<BaseItemStats>()->ItemKind(), ConstData::ITEM_KIND::TOOL);
    // Recipes point at the product's crafting values and at material templates.
    ASSERT_FALSE(assets._compositionList.WeaponList().empty());
    // A reference into the list, valid only because the list was just asserted not to be empty.
    const auto& recipe = assets._compositionList.WeaponList().front();
    ASSERT_NE(recipe.CompositionObject(), nullptr);
    EXPECT_GE(recipe.CompositionObject()->CompositionRank(), 1);
    ASSERT_FALSE(recipe.NeedMaterialList().empty());
    EXPECT_NE(recipe.NeedMaterialList()[0].Material()->getComponent<MaterialStatus>(), nullptr);
    // Names come from the tables, per tag.
    EXPECT_EQ(list.WeaponList()[7]->getComponent<BaseItemStats>()->Name(),
              Localizer::Translate("W08_TetsuNoTsurugi_name", "?"));

    // A new game with the shipped gear.
    auto bags = assets.bags();
    bk::GameObject* g = bk::GameObject::create("BagDataLoad");
    // Switched off before the component is added, so the bags, the item list and the first gear
    // are all set by the time the object becomes active. Activating it earlier would let the
    // component start with unset fields.
    g->setActive(false);
    auto* load = g->addComponent<BagDataLoad>();
    load->_bags = bags;
    load->_itemList = &assets._itemList;
    load->_firstWeapon = assets._firstWeapon;
    load->_firstArmor = assets._firstArmor;
    g->setActive(true);
    world.step();
    // The comparison is on exact text, so field order and spacing count too. Both pieces have
    // _index 0 and durability 40 and are told apart by _kind alone. A missing file reads as an
    // empty string and fails the comparison.
    EXPECT_EQ(bk::Files::readText(bk::Files::dataDir() + "/EquipmentSaveData.json").value_or(""),
              R"({"_equipmentList":[{"_index":0,"_durable":40,"_kind":0},)"
              R"({"_index":0,"_durable":40,"_kind":1}]})");
}

// A copy of the shipped content with one change made to it.
class BrokenContent : public ::testing::Test {
  protected:
    // Writes both content files into the test directory, passing the one called file through edit,
    // and returns what checkContent finds there. Both are rewritten from the shipped content on
    // each call, so an edit never carries over into the next case.
    std::vector<std::string> checkWith(const char* file,
                                       const std::function<void(bk::Json&)>& edit) {
        const std::string dir = bk::Files::join(world.dataDir(), "content");
        std::filesystem::create_directories(dir);
        for (const char* name : {"items.json", "recipes.json"}) {
            auto text = bk::Files::readText(bk::Files::join(contentDir(), name));
            // ASSERT macros need a function returning void, so here a missing file is recorded as
            // a failure and the copy goes on with empty text.
            EXPECT_TRUE(text.has_value());
            std::string out = text.value_or("");
            // Only the named file is parsed and dumped again; the other is copied as plain text.
            if (std::string(name) == file) {
                auto j = bk::parseJson(out);
                EXPECT_TRUE(j.has_value());
                edit(*j);
                out = bk::dumpJson(*j);
            }
            EXPECT_TRUE(bk::Files::writeAtomic(bk::Files::join(dir, name), out));
        }
        return checkContent(dir);
    }
    bk::testkit::TestWorld world;
};

TEST_F(BrokenContent, EveryKindOfFaultIsNamed) {
    // Each expected text must appear in some reported problem. Further problems are allowed,
    // because one edit can break several rules: swapping weapons 0 and 1 also puts position 1 out
    // of order, though only position 0 is asked for.
    struct Case {
        const char* file;
        std::function<void(bk::Json&)> edit;
        std::vector<std::string> expected;
    };
    // List positions count from 0 while weapon and armour tags count from 1, so _armorList[2] is
    // A03 and copying entry 4 over entry 5 repeats A05. Erasing weapon 29 removes the last of 30,
    // W30. Renaming material 3 yields three messages: the wrong order, the missing texts, and
    // M02_HighWood no longer being a material.
    const Case cases[] = {
        {"items.json",
         [](bk::Json& j) { std::swap(j["_weaponList"][0], j["_weaponList"][1]); },
         {"_weaponList[0]: is W02_DaggerKnife, the fixed order wants W01_TogeTogeNoBo"}},
        {"items.json",
         [](bk::Json& j) { j["_materialList"][3]["_languageNameTag"] = "M99_Nothing"; },
         {"the fixed order wants M02_HighWood", "M99_Nothing lacks its _name or _info text",
          "M02_HighWood is not a material"}},
        {"items.json",
         [](bk::Json& j) { j["_toolList"][0]["_shopLvl"] = 1; },
         {"_toolList[0]: unknown field _shopLvl"}},
        {"items.json",
         [](bk::Json& j) { j["_toolList"][3]["class"] = "Hammer"; },
         {"_toolList[3]: class Hammer is not a tool class"}},
        {"items.json",
         [](bk::Json& j) { j["_weaponList"][4]["_elementType"] = "ICE"; },
         {"_weaponList[4]: _elementType has no value ICE"}},
        {"items.json",
         [](bk::Json& j) { j["_armorList"][2]["_maxDurable"] = 0; },
         {"_armorList[2] (A03_KawaNoYoroi): _maxDurable must be at least 1"}},
        {"items.json",
         [](bk::Json& j) { j["_weaponList"][2]["_poisonEffectRate"] = 30; },
         {"_isPoisonAttack and _poisonEffectRate disagree"}},
        {"items.json",
         [](bk::Json& j) { j["_firstArmor"] = "W01_TogeTogeNoBo"; },
         {"_firstArmor: W01_TogeTogeNoBo is not in the list"}},
        {"items.json",
         [](bk::Json& j) { j["_armorList"][5] = j["_armorList"][4]; },
         {"tag A05_BonesMail is used twice"}},
        {"items.json",
         [](bk::Json& j) { j["_weaponList"].erase(29); },
         {"_weaponList: holds 29 entries, the catalogue 30", "W30_NorowaretaTsurugi is not in"}},
        {"recipes.json",
         [](bk::Json& j) { j["_weaponList"][0]["_needMaterialList"][0]["_material"] = "M77_Gold"; },
         {"M77_Gold is not a material"}},
        {"recipes.json",
         [](bk::Json& j) { j["_armorList"][0]["_compositionObject"] = "W06_SangoNoTsurugi"; },
         {"W06_SangoNoTsurugi is not in the matching item list"}},
        {"recipes.json",
         [](bk::Json& j) { j["_toolList"][1]["_compositionNum"] = 0; },
         {"_compositionNum is 0, outside 1..99"}},
        {"recipes.json", [](bk::Json& j) { j.erase("_toolList"); }, {"missing list _toolList"}},
    };
    for (const Case& c : cases) {
        const auto problems = checkWith(c.file, c.edit);
        for (const auto& e : c.expected) {
            EXPECT_TRUE(mentions(problems, e)) << "wanted: " << e << "\ngot:\n"
                                               << joinProblems(problems);
        }
    }
    // A file that is not JSON at all.
    const std::string dir = bk::Files::join(world.dataDir(), "content");
    // Written directly because checkWith can only produce well-formed JSON. The directory and an
    // unedited items.json are left from the last case, which changed only the recipes, so this
    // step has to follow the loop.
    ASSERT_TRUE(bk::Files::writeAtomic(bk::Files::join(dir, "recipes.json"), "{\"_weaponList\":"));
    EXPECT_TRUE(mentions(checkContent(dir), "recipes.json: is not a JSON object"));
}

}  // namespace

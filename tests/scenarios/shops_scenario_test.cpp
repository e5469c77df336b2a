// The shops driven headless by a script: the weapon shop at level 3, the pawnshop, the smith,
// the free shop and the composition room, with the coins checked after every step and a
// screenshot of each window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/platform/system_language.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/text/localizer.h"
#include "tests/source_dir.h"

namespace {

struct ShopRun {
    int exitCode = -1;
    std::string shotDir;
    std::string dataDir;
};

ShopRun runScript(bk::testkit::TestWorld& world, const std::string& scriptPath, bool debug,
                  const std::string& lang = "") {
    ShopRun r;
    const char* keep = std::getenv("BK_SHOP_SHOT_DIR");
    r.shotDir =
        keep != nullptr ? keep : (std::filesystem::path(world.dataDir()) / "shots").string();
    app::Options o;
    o.headless = true;
    o.dataDir = (std::filesystem::path(world.dataDir()) / "game").string();
    r.dataDir = o.dataDir;
    o.lang = lang;
    o.scene = "ShopTestScene";
    o.script = scriptPath;
    o.screenshotDir = r.shotDir;
    o.debug = debug;
    r.exitCode = app::run(o);
    return r;
}

TEST(ShopsScenario, BuySellRepairAndCraftWithTheCoinsCheckedAtEachStep) {
    bk::testkit::TestWorld world;
    const std::string script =
        (std::filesystem::path(sourceDir()) / "tests/scenarios/shops_visit.txt").string();
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    ShopRun r = runScript(world, script, true);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* shot : {"shops_weapon", "shops_weapon_dialog", "shops_pawn", "shops_smith",
                             "shops_smith_dialog", "shops_free_dialog", "shops_composition",
                             "shops_composition_dialog", "shops_bag", "shops_bag_dialog"}) {
        const auto png = std::filesystem::path(r.shotDir) / (std::string(shot) + ".png");
        EXPECT_TRUE(std::filesystem::exists(png)) << png;
        if (std::filesystem::exists(png)) {
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
    // What the round left on disk: the repaired club and the armour, the new knife (weapon 10),
    // every piece of wood used up, the knife worn, 825 coins and one craft.
    EXPECT_EQ(bk::Files::readText(r.dataDir + "/EquipmentSaveData.json"),
              "{\"_equipmentList\":[{\"_index\":0,\"_durable\":40,\"_kind\":0},"
              "{\"_index\":0,\"_durable\":20,\"_kind\":1},"
              "{\"_index\":10,\"_durable\":39,\"_kind\":0}]}");
    EXPECT_EQ(bk::Files::readText(r.dataDir + "/ToolItemSaveData.json"), "{\"_toolList\":[]}");
    bk::Prefs::reset();
    bk::Prefs::setPath(r.dataDir + "/prefs.json");
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 825);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM), 1);
    EXPECT_EQ(bk::Prefs::getInt("EquipWeaponInventoryNum", 999), 1);
    bk::Prefs::reset();
}

// On a Traditional Chinese device the shops' own labels read Traditional beside the table's
// greetings and names.
TEST(ShopsScenario, TraditionalChineseShopsShowTraditionalLabels) {
    bk::testkit::TestWorld world;
    // As in a fresh process started with --lang zh-TW: the table is chosen at the first lookup.
    bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseTraditional);
    Localizer::Init(Localizer::GameLanguage::Default);
    const std::string path = (std::filesystem::path(world.dataDir()) / "tw.txt").string();
    std::ofstream(path)
        << "frames 2\n"
           "expect-text MenuCanvas/ShopMenu/OpenPawn/Label 當鋪\n"
           "tap MenuCanvas/ShopMenu/OpenWeapon\n"
           "frames 2\n"
           "expect-text ShopCanvas/WeaponShopWindow/Frame/Bubble/StartText "
           "歡迎光臨武器店！\n"
           "expect-text ShopCanvas/WeaponShopWindow/Frame/OkButton/Label 購買\n"
           "expect-text ShopCanvas/WeaponShopWindow/Frame/CloseButton/Label 離開\n"
           "tap ShopCanvas/WeaponShopWindow/Frame/CloseButton\n"
           "tap MenuCanvas/ShopMenu/OpenBag\n"
           "frames 2\n"
           "tap ShopCanvas/BagWindow/Frame/List/Content/Row0\n"
           "tap ShopCanvas/BagWindow/Frame/OkButton\n"
           "expect-text ShopCanvas/BagWindow/Dialog/Panel/Old 現在\n"
           "expect-text ShopCanvas/BagWindow/Dialog/Panel/New 更換\n"
           "expect-text ShopCanvas/BagWindow/Dialog/Panel/ConfirmButton/Label 裝備\n"
           "quit\n";
    EXPECT_EQ(runScript(world, path, false, "zh-TW").exitCode, 0);
    bk::setSystemLanguageOverride(std::nullopt);
    Localizer::Init(Localizer::GameLanguage::Default);
}

TEST(ShopsScenario, TheFreeShopIsThereOnlyWithTheDebuggingTools) {
    bk::testkit::TestWorld world;
    const std::string path = (std::filesystem::path(world.dataDir()) / "free.txt").string();
    std::ofstream(path) << "frames 2\ntap MenuCanvas/ShopMenu/OpenFree\nquit\n";
    EXPECT_EQ(runScript(world, path, false).exitCode, 1);
    bk::testkit::TestWorld again;
    const std::string path2 = (std::filesystem::path(again.dataDir()) / "free.txt").string();
    std::ofstream(path2) << "frames 2\ntap MenuCanvas/ShopMenu/OpenFree\n"
                            "expect-text ShopCanvas/FreeShopWindow/Frame/Title 免费商店\nquit\n";
    EXPECT_EQ(runScript(again, path2, true).exitCode, 0);
}

}  // namespace

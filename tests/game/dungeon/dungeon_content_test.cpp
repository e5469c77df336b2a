// The dungeon content: the shipped files load whole, and a damaged copy names each fault.

#include "game/dungeon/dungeon_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/json.h"
#include "engine/testing/test_world.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/inventory/inventory_assets.h"

namespace {

namespace fs = std::filesystem;

// Without BK_SOURCE_DIR the path is relative, so the tests then have to run from the source root.
std::string shippedContent() {
    const char* src = std::getenv("BK_SOURCE_DIR");
    return (fs::path(src != nullptr ? src : ".") / "content").string();
}

// Looks for a fragment inside each problem, so a test can pin the telling words without the whole
// line. An empty list gives false.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

TEST(DungeonContent, TheShippedDungeonsLoadWithoutAProblem) {
    bk::testkit::TestWorld world;
    // Comparing with an empty list, instead of asking empty(), makes a failure print the problems
    // themselves.
    EXPECT_EQ(checkDungeonContent(shippedContent()), std::vector<std::string>{});

    InventoryAssets items;
    std::vector<std::string> problems;
    // The items come first because the dungeons are loaded against them.
    items.load(shippedContent(), problems);
    DungeonAssets assets;
    ASSERT_TRUE(assets.load(shippedContent(), items, problems));
    const char* names[] = {"Nuts", "Marga", "Gararia", "Abra"};
    // Holds the ninth area's rank of the dungeon before. An equal rank passes, so a dungeon may
    // open at the rank where the last one ended.
    int previousTop = 0;
    for (int d = 1; d <= 4; ++d) {
        const DungeonData* data = assets.dungeon(d);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->_dungeonNum, std::to_string(d));
        EXPECT_EQ(data->_dungeonName, names[d - 1]);
        EXPECT_NE(data->_treasureDX.get(), nullptr);
        // Recommended ranks rise inside a dungeon and from one to the next.
        EXPECT_GE(data->_recommendedRank[0], previousTop);
        EXPECT_TRUE(std::is_sorted(data->_recommendedRank.begin(), data->_recommendedRank.end()));
        previousTop = data->_recommendedRank[8];
        for (int a = 0; a < 9; ++a) {
            EXPECT_GE(data->_area_WaveSetting[static_cast<size_t>(a)], 2);
            const auto& monsters = data->_monsterSetting._encounterList[static_cast<size_t>(a)];
            EXPECT_FALSE(monsters.empty());
            // Weights and monsters are parallel lists: one weight for each monster of the area.
            EXPECT_EQ(monsters.size(),
                      data->_monsterSetting.SelectWeight[static_cast<size_t>(a)].size());
        }
    }
    // Monster templates carry their texts' stem; a monster of Nuts is found by its name.
    bk::GameObject* koronuts = assets.monster("Koronuts");
    ASSERT_NE(koronuts, nullptr);
    EXPECT_EQ(koronuts->getComponent<MonsterStats>()->_languageNameTag, "ENEMY_DUNG1_Koronuts");
    assets.destroyTemplates();
    items.destroyTemplates();
}

// Works on a copy in the test's own data directory and gives each of the first six areas one fault
// of its own, so a message can be traced to the edit that caused it.
TEST(DungeonContent, ADamagedCopyListsEveryFault) {
    bk::testkit::TestWorld world;
    const fs::path dir = fs::path(world.dataDir()) / "content";
    fs::create_directories(dir / "dungeons");
    for (const char* f : {"items.json", "recipes.json", "monsters.json"}) {
        fs::copy_file(fs::path(shippedContent()) / f, dir / f);
    }
    // Dungeon 1 is skipped here because its damaged version is written further down.
    for (int d = 2; d <= 4; ++d) {
        const std::string f = "dungeons/dungeon" + std::to_string(d) + ".json";
        fs::copy_file(fs::path(shippedContent()) / f, dir / f);
    }
    std::ifstream in(fs::path(shippedContent()) / "dungeons/dungeon1.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bk::Json d = *bk::parseJson(text);
    // One below the smallest count allowed, 2.
    d["_areas"][0]["_waves"] = 1;
    d["_areas"][1]["_monsters"][0]["_name"] = "NoSuchMonster";
    d["_areas"][2]["_pedlarStock"][0]["_item"] = "X99_NoSuchItem";
    // The list keeps its five entries, so the fault is the lack of a positive weight and not the
    // length.
    d["_areas"][3]["_encounterWeights"] = bk::Json::array({0, 0, 0, 0, 0});
    d["_areas"][4]["_treasureBox"] = bk::Json::array();
    d["_areas"][5]["_speed"] = 3;
    d["_requiredRankToWarp"] = bk::Json::array({3});
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    std::ofstream(dir / "dungeons/dungeon1.json") << d.dump();

    const auto problems = checkDungeonContent(dir.string());
    EXPECT_TRUE(mentions(problems, "_areas[0] _waves: is 1, outside 2..20"));
    EXPECT_TRUE(mentions(problems, "NoSuchMonster is not a monster"));
    EXPECT_TRUE(mentions(problems, "X99_NoSuchItem is not an item"));
    EXPECT_TRUE(mentions(problems, "_areas[3]: _encounterWeights has no weight above 0"));
    EXPECT_TRUE(mentions(problems, "_areas[4]: _treasureBox must list at least one candidate"));
    EXPECT_TRUE(mentions(problems, "unknown field _speed"));
    EXPECT_TRUE(mentions(problems, "_requiredRankToWarp must be a list of 2 integers"));
    // A position of 0 means the problem starts with this path. The untouched files must therefore
    // add no problem of their own.
    for (const auto& p : problems) {
        EXPECT_EQ(p.rfind("dungeons/dungeon1.json", 0), 0u) << p;
    }

    // Dungeon 1 is still damaged at this point, so the test looks for the new message among the
    // others and does not expect it alone.
    fs::remove(dir / "dungeons/dungeon3.json");
    EXPECT_TRUE(
        mentions(checkDungeonContent(dir.string()), "dungeons/dungeon3.json: cannot be read"));
}

}  // namespace

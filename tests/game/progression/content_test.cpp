// The shipped progression content, and the check that holds content to the key catalogue and
// to what each tag's text promises.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/testing/test_world.h"
#include "game/inventory/inventory_assets.h"
#include "game/progression/progression_content.h"
#include "game/progression/progression_tags.h"

namespace {

// Puts each problem on its own line, so a failed expectation prints the whole list; an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) {
        out += p + "\n";
    }
    return out;
}

TEST(ProgressionContent, TheShippedContentPassesTheCheck) {
    bk::testkit::TestWorld world;
    const auto problems = checkProgressionContent(contentDir());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ProgressionContent, TheShippedContentLoadsOverTheItems) {
    bk::testkit::TestWorld world;
    ProgressionAssets& p = ProgressionAssets::Instance();
    // Positions count from 0 and ranks from 1, so ranks[0] has to hold rank 1.
    const auto& ranks = p._buildList._buildDataList;
    // ASSERT rather than EXPECT, because the next line indexes ranks[0] and would read past the
    // end of an empty list.
    ASSERT_GE(ranks.size(), 1u);
    EXPECT_EQ(ranks[0]._rank, 1);
    // A new player can build the first house with the starting coins and nothing else.
    const auto first = p._buildList.getBuildDataList(1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_FALSE(first[0]->_buildList.empty());
    const BuildData& house = *first[0]->_buildList[0];
    EXPECT_EQ(house._detailKind, ConstData::ROOM_KIND::NORMAL_HOUSE);
    // Both halves are needed for the house to be affordable at the start: no material asked for,
    // and a price no higher than the starting coins.
    EXPECT_TRUE(house._materialList.empty());
    EXPECT_LE(house._money, ConstData::NUM_INIT_GOLD);

    size_t missions = 0;
    for (const auto& r : p._missionList._missionRankList) {
        missions += r._missionList.size();
    }
    // Compares totals only: a tag used twice would make up for one left out, and this line would
    // still hold.
    EXPECT_EQ(missions, progression_tags::kMissionTags.size());
    EXPECT_GE(p._missionList.getMissionCount(), 29);
    EXPECT_EQ(p._achievementList.getAchievementCount(), 19);

    // References are the inventory's own templates.
    for (const auto& r : ranks) {
        for (const auto& b : r._buildList) {
            for (const auto& m : b->_materialList) {
                // Compares the pointers, not the fields, so a separate copy of the same material
                // fails here even when its name and values agree.
                EXPECT_EQ(m.Material(),
                          InventoryAssets::Instance().findTemplate(m.Material()->name()));
            }
        }
    }
    const auto* gararia = p._achievementList.getAchievementData(11);
    ASSERT_NE(gararia, nullptr);
    EXPECT_EQ(gararia->_achieveDetailKind, "Gararia");
}

// A copy of the shipped content with one file changed.
class BrokenContent : public ::testing::Test {
  protected:
    // Must stay above dir: members are initialised in declaration order, and dir takes its path
    // from the data folder in force while this world exists.
    bk::testkit::TestWorld world;
    std::string dir = bk::Files::dataDir() + "/content";

    // Rebuilds the copy, parses the one file, lets change edit the parsed tree in place, writes it
    // back and returns what the check says of the folder. The file must exist and parse, since
    // both results are dereferenced without a test.
    std::vector<std::string> checkWith(const std::string& file,
                                       const std::function<void(bk::Json&)>& change) {
        // Clears the previous call's copy, so changes never add up and copy meets no existing
        // files, which it would refuse to overwrite. On the first call there is no folder yet,
        // which remove_all accepts.
        std::filesystem::remove_all(dir);
        // Without the recursive option only the files directly in the folder are copied; content
        // moved into subfolders would need it.
        std::filesystem::copy(contentDir(), dir);
        const std::string path = dir + "/" + file;
        bk::Json j = *bk::parseJson(*bk::Files::readText(path));
        change(j);
        // EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(bk::Files::writeAtomic(path, bk::dumpJson(j)));
        return checkProgressionContent(dir);
    }
};

// A substring match in one problem is enough, so a change may raise further problems without
// failing its case.
bool mentions(const std::vector<std::string>& problems, const std::string& needle) {
    for (const auto& p : problems) {
        if (p.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(BrokenContent, EachFaultIsNamed) {
    // Takes the rank from 1 and the entry from 0: (5, 0) reaches _buildDataList[4], first entry.
    // The explicit reference return type matters, as a plain auto return would hand back a copy
    // and the edit would be lost.
    auto buildAt = [](bk::Json& j, int rank, int i) -> bk::Json& {
        return j["_buildDataList"][rank - 1]["_buildList"][i];
    };
    auto missionAt = [](bk::Json& j, int rank, int i) -> bk::Json& {
        return j["_missionRankList"][rank - 1]["_missionList"][i];
    };
    struct Case {
        const char* file;
        std::function<void(bk::Json&)> change;
        const char* needle;
    };
    // The needles are pieces of the check's own messages, so rewording a message means changing
    // its row here. Lambdas that capture by reference use the two helpers above, which outlive the
    // loop that runs them.
    const Case cases[] = {
        {"build_catalogue.json", [](bk::Json& j) { j["_buildDataList"].erase(1); },
         "the rank entries must run 1, 2, 3"},
        {"build_catalogue.json",
         [&](bk::Json& j) { buildAt(j, 2, 0)["_materialList"][0]["_material"] = "T00_HealBottle"; },
         "T00_HealBottle is not a material"},
        {"build_catalogue.json", [&](bk::Json& j) { buildAt(j, 5, 0)["_money"] = 100; },
         "less than an entry of a lower rank"},
        {"build_catalogue.json",
         [&](bk::Json& j) { buildAt(j, 2, 0)["_languageNameTag"] = "BuildDataCastle"; },
         "not a build tag of the key catalogue"},
        {"build_catalogue.json", [&](bk::Json& j) { buildAt(j, 2, 0)["_detailKind"] = "ARMOR"; },
         "_detailKind does not match the tag"},
        {"build_catalogue.json", [&](bk::Json& j) { buildAt(j, 2, 0)["_roomObject"] = "Room_1_2"; },
         "the tag builds Room_1_1"},
        {"build_catalogue.json",
         [](bk::Json& j) { j["_buildDataList"][28]["_buildList"] = bk::Json::array(); },
         "no entry has the tag BuildDataFloor11"},
        {"build_catalogue.json",
         [&](bk::Json& j) { std::swap(buildAt(j, 8, 0), buildAt(j, 11, 0)); },
         "storeys must be offered in order"},
        {"build_catalogue.json", [&](bk::Json& j) { buildAt(j, 1, 0)["_cost"] = 5; },
         "unknown field _cost"},
        {"missions.json", [&](bk::Json& j) { missionAt(j, 4, 1)["_maxNum"] = 1; },
         "_maxNum is 1, the tag's text says 2"},
        {"missions.json", [&](bk::Json& j) { missionAt(j, 1, 1)["_material"] = "M01_Stone"; },
         "_material is M01_Stone, the tag's text wants M01_Wood"},
        {"missions.json", [&](bk::Json& j) { missionAt(j, 6, 0)["_targetLevel"] = 3; },
         "_targetLevel does not match the tag"},
        {"rooms.json",
         [](bk::Json& j) {
             auto& levels = j["_roomKinds"][1]["_levels"];  // the weapon shop up to level 4
             levels.erase(levels.size() - 1);
             // The size is read again after the erase, so this reaches the new last level: with
             // five levels, index 4 is gone and index 3, level 4, loses its _levelUp.
             levels[levels.size() - 1].erase("_levelUp");
         },
         "rooms.json has no level 5 of this kind"},
        {"missions.json", [&](bk::Json& j) { missionAt(j, 2, 0)["class"] = "LevelUpMissionData"; },
         "the mission class does not match the tag"},
        {"missions.json",
         [&](bk::Json& j) {
             // The rank 1 list has at least two missions, as an earlier row edits its second one;
             // two more make at least four, over the limit of three.
             auto& list = j["_missionRankList"][0]["_missionList"];
             list.push_back(list[0]);
             list.push_back(list[1]);
         },
         "one to three wanted"},
        {"missions.json", [](bk::Json& j) { j["_missionRankList"].erase(28); },
         "missions for 28 ranks, at least 29 wanted"},
        {"achievements.json",
         [](bk::Json& j) { j["_achievementList"][1]["_presentObj"] = "W99_Nothing"; },
         "is not in the item list of its present kind"},
        {"achievements.json",
         [](bk::Json& j) { j["_achievementList"][1]["_presentObj"] = "M01_Wood"; },
         "is not in the item list of its present kind"},  // a material given as a tool
        {"achievements.json", [](bk::Json& j) { j["_achievementList"][0]["_achieveNum"] = 6; },
         "differ from what ACHIEVEMENT_0 says"},
        {"achievements.json",
         [](bk::Json& j) { j["_achievementList"][0]["_presentObj"] = "M01_Wood"; },
         "a coin present names the item M01_Wood"},
        {"achievements.json", [](bk::Json& j) { j["_achievementList"].erase(18); },
         "holds 18 achievements, the texts describe 19"},
    };
    // Each case starts from a fresh copy, so rows can be added or reordered freely.
    for (const Case& c : cases) {
        const auto problems = checkWith(c.file, c.change);
        // EXPECT lets the remaining cases run after one fails, and the message shows every problem
        // that was reported instead.
        EXPECT_TRUE(mentions(problems, c.needle))
            << c.file << ": wanted \"" << c.needle << "\", got\n"
            << joined(problems);
    }
}

}  // namespace

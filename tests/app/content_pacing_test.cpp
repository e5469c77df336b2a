// The pacing rule of --check-content: each rank's builds are paid for by the rent of the houses
// standing and by the drops of the areas open at that rank. A copy of the shipped content is
// broken one edit at a time; each edit must be named with its rank.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/content_pacing.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/testing/test_world.h"
#include "game/inventory/inventory_assets.h"

namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out;
}

struct Edit {
    std::string file;
    std::function<void(bk::Json&)> edit;
};

class RankAffordability : public ::testing::Test {
  protected:
    // A copy of the shipped content with the edits made, checked.
    std::vector<std::string> checkWith(const std::vector<Edit>& edits) {
        const fs::path dir = fs::path(world.dataDir()) / "content";
        fs::remove_all(dir);
        fs::copy(contentDir(), dir, fs::copy_options::recursive);
        for (const Edit& e : edits) {
            auto j = bk::parseJson(bk::Files::readText((dir / e.file).string()).value_or(""));
            EXPECT_TRUE(j.has_value()) << e.file;
            if (j) {
                e.edit(*j);
                EXPECT_TRUE(bk::Files::writeAtomic((dir / e.file).string(), bk::dumpJson(*j)));
            }
        }
        return app::checkRankAffordability(dir.string());
    }
    static bool mentions(const std::vector<std::string>& problems, const std::string& needle) {
        for (const auto& p : problems) {
            if (p.find(needle) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    bk::testkit::TestWorld world;
};

TEST_F(RankAffordability, EveryRankOfTheShippedContentIsWithinReach) {
    const auto problems = app::checkRankAffordability(contentDir());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(RankAffordability, AnEditThatPutsARankOutOfReachIsNamedWithItsRank) {
    // Positions in the shipped files: rank entry p of the catalogue is rank p + 1; the room kinds
    // run house, weapon shop, armour shop, ...
    struct Case {
        const char* story;
        const char* file;
        std::function<void(bk::Json&)> edit;
        std::string expected;
    };
    const Case cases[] = {
        {"rank 4's storey priced for a later rank", "build_catalogue.json",
         [](bk::Json& j) { j["_buildDataList"][3]["_buildList"][0]["_money"] = 5000; },
         "rank 4: costs 5240 coins, more than 10 minutes of the rent of the houses standing"},
        {"a house that hardly pays: rank 2's weapon shop waits for an hour of rent", "rooms.json",
         [](bk::Json& j) { j["_roomKinds"][0]["_levels"][0]["_rent"] = 1; },
         "rank 2: costs 80 coins, more than 10 minutes of the rent of the houses standing"},
        {"a rank above the first hour gets the longer budget", "build_catalogue.json",
         [](bk::Json& j) { j["_buildDataList"][10]["_buildList"][0]["_money"] = 90000; },
         "rank 11: costs 91000 coins, more than 30 minutes of the rent"},
        {"the armour shop's second level wants the volcano dragon's emblem at rank 8", "rooms.json",
         [](bk::Json& j) {
             j["_roomKinds"][2]["_levels"][0]["_levelUp"]["_materialList"][1]["_material"] =
                 "M57_MaisonEmblem";
         },
         "rank 8: needs 1 M57_MaisonEmblem, first found in an area recommended for rank 27"},
        {"the weapon shop of rank 2 wants a material nothing gives", "build_catalogue.json",
         [](bk::Json& j) {
             j["_buildDataList"][1]["_buildList"][0]["_materialList"][0]["_material"] =
                 "M00_SpaceMagicBall";
         },
         "rank 2: needs 4 M00_SpaceMagicBall, which no monster drops and no treasure box holds"},
    };
    for (const Case& c : cases) {
        const auto problems = checkWith({{c.file, c.edit}});
        EXPECT_TRUE(mentions(problems, c.expected))
            << c.story << "\nwanted: " << c.expected << "\ngot:\n"
            << joined(problems);
    }
}

TEST_F(RankAffordability, TheFirstHourAsItWasShippedBreaksTheRule) {
    // Rank 4 asked for a storey (350) and two houses (250 each) while one house paid 30 coins a
    // minute: 850 coins against 300 in ten minutes, a half-hour wait at the start of the game.
    const auto problems = checkWith({
        {"rooms.json", [](bk::Json& j) { j["_roomKinds"][0]["_levels"][0]["_rent"] = 30; }},
        {"build_catalogue.json",
         [](bk::Json& j) {
             auto& rank4 = j["_buildDataList"][3]["_buildList"];
             rank4[0]["_money"] = 350;
             rank4[1]["_money"] = 250;
             rank4[2]["_money"] = 250;
         }},
    });
    EXPECT_TRUE(mentions(problems,
                         "rank 4: costs 850 coins, more than 10 minutes of the rent of "
                         "the houses standing (300 coins)"))
        << joined(problems);
}

}  // namespace

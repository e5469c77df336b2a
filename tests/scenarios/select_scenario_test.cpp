// The dungeon select screen and the monster book, played headless from their scripts on saved
// games written first: the way from the mansion into a dungeon, the start points at two ranks,
// and the book's window for a met monster.

#include <gtest/gtest.h>

#include <string>

#include "game/dungeon/dungeon_ctrl.h"
#include "tests/scenarios/scenario_run.h"

namespace {

constexpr int64_t T = bk::testkit::TestWorld::kStartClock;

// A saved game past the title and the mansion's tutorial with `extra` preferences
// ("key":value pairs, each followed by a comma).
std::string prefs(int rank, const std::string& extra = "") {
    return R"({"ints":{)" + extra + R"("TovaniDatakeyIntGameVersion":100,)" +
           R"("TovaniDatakeyIntPlayerRank":)" + std::to_string(rank) + "," +
           R"("TovaniDatakeyIntPlayerCoin":500,"TovaniDatakeyIntPlayerHp":30,)"
           R"("TovaniDatakeyIntSound":1,"TovaniDatakeyIntViewTitle":1,)"
           R"("TovaniDatakeyIntNotice":1,"TovaniDatakeyIntReviewCount":1,)"
           R"("TovaniDatakeyIntTutorialBase":5,)"
           R"("TovaniDatakeyIntMansionFloor":1,"TovaniDatakeyIntStartEquipment":1,)"
           R"("TovaniDatakeyIntCreateRentTime":)" +
           std::to_string(T + 100'000) + R"(,"LastUnitTime":)" + std::to_string(T) +
           R"(},"floats":{},"strings":{}})";
}

std::string allNoticed() {
    std::string out;
    for (int n = 1; n <= 4; ++n) {
        for (int a = 0; a < 3; ++a) {
            out += "\"DungeonAreaNotice" + std::to_string(n) + "_" + std::to_string(a) + "\":1,";
        }
    }
    return out;
}

TEST(SelectScenario, FromTheMansionMenuANewHeroSetsOutIntoAreaOneOfNuts) {
    ScenarioRun run;
    run.write("prefs.json", prefs(1));
    DungeonCtrl::StartArea = 7;  // left over from an earlier run
    ASSERT_EQ(run.play("select_from_mansion.txt", "MansionScene"), 0);
    EXPECT_EQ(DungeonCtrl::StartArea, 1);
    const bk::Json ints = run.prefs();
    // Nuts' first area announced once; nothing else was due at rank 1.
    EXPECT_EQ(ints.value("DungeonAreaNotice1_0", 0), 1);
    EXPECT_FALSE(ints.contains("DungeonAreaNotice2_0"));
    EXPECT_EQ(ints.value("FirstEnterDungeon", 0), 1);
}

TEST(SelectScenario, AnActivatedWarpPointOpensAtItsRankAndStartsThereInItsDungeon) {
    ScenarioRun run;
    run.write("prefs.json",
              prefs(12, allNoticed() + R"("FirstEnterDungeon":1,"Dungeon2_1":1,"Dungeon2_2":1,)"));
    ASSERT_EQ(run.play("select_warp_points.txt", "DungeonSelect"), 0);
    EXPECT_EQ(DungeonCtrl::StartArea, 4);
    DungeonCtrl::StartArea = 1;
}

TEST(SelectScenario, TheBookShowsAMetMonsterWithItsFoundDropNamed) {
    ScenarioRun run;
    run.write("prefs.json", prefs(2, allNoticed() + R"("FirstEnterDungeon":1,"Koronuts":1,)"
                                                    R"("Koronuts_Drop0":1,)"));
    ASSERT_EQ(run.play("monster_book_visit.txt", "DungeonSelect"), 0);
    const bk::Json ints = run.prefs();
    EXPECT_EQ(ints.value("Koronuts_BookOpen", 0), 1);
    EXPECT_FALSE(ints.contains("Yowamushi_BookOpen"));
}

}  // namespace

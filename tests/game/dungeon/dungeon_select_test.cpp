// The dungeon select screen: which start points open for a rank and the activated warp points,
// the once-each notice, the tutorial's arrows, and the screen the game builds wired to them.

#include "game/dungeon/dungeon_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/sprite.h"
#include "game/art/dungeon_sprites.h"
#include "game/art/paint.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/scenes/dungeon_select_scene.h"
#include "game/scenes/registry.h"

namespace {

using dungeon_select::DisabledLook;
using dungeon_select::StartButtonState;

// Checks the dungeon select screen at two levels. The rule tests pass ranks and activated warp
// points straight to the dungeon_select functions and compare button states, notice order and
// keys. The screen tests load the real scene through the fixture, tap objects by path and read
// back what the buttons, labels and arrows show. Preferences are the state they share with the
// screen, so a test writes its warp points and notices before calling open().
constexpr StartButtonState kOpen{true, DisabledLook::None, false};
// The fields are whether the button takes a tap, which disabled picture it wears and whether the
// rank label shows. kSealed has a picture but no label, kShort a label but no picture.
constexpr StartButtonState kClosed{false, DisabledLook::Closed, true};
constexpr StartButtonState kSealed{false, DisabledLook::NotActivated, false};
constexpr StartButtonState kShort{false, DisabledLook::None, true};

TEST(DungeonSelectRules, StartPointsOpenByRankAndActivatedWarpPoints) {
    struct Case {
        int rank;
        std::array<bool, 2> activated;
        std::array<StartButtonState, 3> expected;
    };
    // At rank 12 with both warp points activated, 12 reaches 8 and 10 but not 13, so the row
    // expects open, open, short.
    const std::array<int, 3> ranks = {8, 10, 13};
    const Case cases[] = {
        // Below the first area's rank: everything closed, the warp points sealed.
        {7, {false, false}, {kClosed, kSealed, kSealed}},
        {7, {true, true}, {kClosed, kShort, kShort}},
        // The first area open; unactivated warp points stay sealed at any rank.
        {8, {false, false}, {kOpen, kSealed, kSealed}},
        {99, {false, false}, {kOpen, kSealed, kSealed}},
        // An activated warp point waits for its rank with a label, then opens.
        {9, {true, false}, {kOpen, kShort, kSealed}},
        {10, {true, false}, {kOpen, kOpen, kSealed}},
        {12, {true, true}, {kOpen, kOpen, kShort}},
        {13, {false, true}, {kOpen, kSealed, kOpen}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dungeon_select::startButtonStates(c.rank, ranks, c.activated), c.expected)
            << "rank " << c.rank << " activated " << c.activated[0] << c.activated[1];
    }
}

TEST(DungeonSelectRules, NoticesComeLowestStartPointFirstThenLowestDungeon) {
    const std::vector<std::array<int, 3>> ranks = {{1, 3, 6}, {1, 10, 13}, {15, 17, 20}};
    std::set<std::pair<int, int>> shown;
    // Dungeons count from 1 and start points from 0, as in the notice keys.
    auto noticed = [&](int n, int a) { return shown.count({n, a}) > 0; };
    std::vector<dungeon_select::NoticeChoice> order;
    // The loop ends only because each choice is recorded in shown. Without the insert, the same
    // notice would come back for ever.
    while (auto next = dungeon_select::noticeToShow(10, ranks, noticed)) {
        order.push_back(*next);
        shown.insert({next->dungeon, next->point});
    }
    // Both dungeons' first areas (one a visit), then the warp points, dungeon 3 never.
    EXPECT_EQ(order,
              (std::vector<dungeon_select::NoticeChoice>{{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}}));
}

TEST(DungeonSelectRules, KeysAreBuiltFromTheDungeonNumber) {
    // The warp point number starts at 1 and matches its start button, since button 0 is the first
    // area and has no warp point. These strings are preference keys, so a changed format would
    // lose track of what is already saved.
    EXPECT_EQ(dungeon_select::warpPointKey(3, 2), "Dungeon3_2");
    EXPECT_EQ(dungeon_select::areaNoticeKey(4, 0), "DungeonAreaNotice4_0");
    EXPECT_EQ(dungeon_select::rankShortageText(13), "必须等级13");
}

// The screen as the game builds it, opened with the rank and preferences given.
class DungeonSelectScreen : public ::testing::Test {
  protected:
    // A failed ASSERT_TRUE in here leaves only this helper, and the calling test runs on without
    // the screen.
    void open(int rank) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
        scenes::registerGameScenes({});
        ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonSelect"));
        world.step(2);
    }
    // Every start point announced already, so that no notice covers the screen.
    static void allNoticed() {
        // Covers four dungeons with three start points each. A notice outside these ranges could
        // still open over the panel and take the taps.
        for (int n = 1; n <= 4; ++n) {
            for (int a = 0; a < 3; ++a) {
                bk::Prefs::setInt(dungeon_select::areaNoticeKey(n, a), 1);
            }
        }
    }
    // An object that is not found counts as inactive, so a mistyped name would also satisfy an
    // EXPECT_FALSE.
    bool active(const std::string& name) const {
        bk::GameObject* g = bk::GameObject::find(name);
        return g != nullptr && g->activeInHierarchy();
    }
    // Returns null for an unknown path under SelectCanvas, but the canvas itself has to exist. The
    // helpers below use the result unchecked, so a wrong button number crashes the test instead of
    // failing it.
    bk::GameObject* at(const std::string& path) const {
        bk::Transform* t = bk::GameObject::find("SelectCanvas")->transform().find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    bk::Button* start(int j) const {
        return at("AreaSelecter/Panel/StartButton" + std::to_string(j))->getComponent<bk::Button>();
    }
    // Reads the label's own switch, which does not depend on whether the panel around it is shown.
    bool shortage(int j) const {
        return at("AreaSelecter/Panel/StartButton" + std::to_string(j) + "/RankShortage")
            ->activeSelf();
    }
    std::string shortageText(int j) const {
        return at("AreaSelecter/Panel/StartButton" + std::to_string(j) + "/RankShortage/Text")
            ->getComponent<bk::Text>()
            ->text();
    }

    // GoogleTest makes a new fixture for every test, so each one gets its own world.
    bk::testkit::TestWorld world;
};

TEST_F(DungeonSelectScreen, ThePanelShowsTheChosenDungeonsStartPointsAndFadesToItsScene) {
    bk::Prefs::setInt("Dungeon2_1", 1);
    bk::Prefs::setInt("Dungeon2_2", 1);
    allNoticed();
    open(11);
    EXPECT_FALSE(at("AreaSelecter")->activeSelf());  // hidden until a dungeon is chosen
    const auto ranks = scenes::startPointRanks(2);
    // The expectations below rest on these ranks with the player at 11: 8 and 10 are reached, 13
    // is not. ASSERT stops the test here if the table changes.
    ASSERT_EQ(ranks, (std::array<int, 3>{8, 10, 13}));

    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon2"));
    ASSERT_TRUE(at("AreaSelecter")->activeSelf());
    EXPECT_TRUE(start(0)->interactable());
    EXPECT_TRUE(start(1)->interactable());
    // Warp point 2 is activated but needs rank 13: labelled, no sealed picture.
    EXPECT_FALSE(start(2)->interactable());
    EXPECT_FALSE(start(2)->hasDisabledSprite());
    EXPECT_TRUE(shortage(2));
    EXPECT_EQ(shortageText(2), "必须等级13");
    EXPECT_FALSE(shortage(0));
    for (int j = 0; j < 3; ++j) {
        // All three buttons lead to the same scene. The target is set when a dungeon is chosen, so
        // it has to change when Dungeon1 is picked further down.
        EXPECT_EQ(start(j)->gameObject().getComponent<SceneFader>()->FadeTo, "DungeonScene2");
    }

    // Closing and choosing Nuts instead: its warp points are sealed.
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/AreaSelecter/Panel/CloseButton"));
    EXPECT_FALSE(at("AreaSelecter")->activeSelf());
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon1"));
    EXPECT_TRUE(start(0)->interactable());
    EXPECT_FALSE(start(1)->interactable());
    EXPECT_EQ(start(1)->disabledSprite(), bk::Sprites::get("select_start_sealed"));
    // A sealed warp point shows no rank label, whatever the rank.
    EXPECT_FALSE(shortage(1));
    EXPECT_EQ(start(1)->gameObject().getComponent<SceneFader>()->FadeTo, "DungeonScene1");

    // StartArea is static and outlives the scene. The 7 is a leftover value, so the 1 after the
    // tap proves that the button wrote it.
    DungeonCtrl::StartArea = 7;
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/AreaSelecter/Panel/StartButton0"));
    EXPECT_EQ(DungeonCtrl::StartArea, 1);
    // The scene changes only after the fade, so time has to pass before the check.
    world.advance(1.5);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "DungeonScene1");
}

TEST_F(DungeonSelectScreen, ALowRankSeesTheFirstAreaClosedWithItsRank) {
    bk::Prefs::setInt("FirstEnterDungeon", 1);
    allNoticed();
    open(3);
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon2"));
    EXPECT_FALSE(start(0)->interactable());
    EXPECT_EQ(start(0)->disabledSprite(), bk::Sprites::get("select_start_closed"));
    EXPECT_TRUE(shortage(0));
    EXPECT_EQ(shortageText(0), "必须等级8");
    // A tap on the closed start point goes nowhere.
    bk::testkit::tap(world, "SelectCanvas/AreaSelecter/Panel/StartButton0");
    world.advance(1.5);
    EXPECT_EQ(bk::SceneManager::activeSceneName(), "DungeonSelect");
}

TEST_F(DungeonSelectScreen, EachOpenedStartPointIsAnnouncedOnceAVisit) {
    bk::Prefs::setInt("DungeonAreaNotice1_0", 1);
    open(10);
    // Nuts' first area was announced before; next come Marga's first area, then Nuts' warp 1.
    ASSERT_TRUE(active("NoticeCanvas"));
    // The key is already written while the notice is still open, so closing it is not what marks
    // it as seen.
    EXPECT_EQ(bk::Prefs::getInt("DungeonAreaNotice2_0"), 1);
    // Only one notice comes per visit, so the next in order is not marked yet.
    EXPECT_FALSE(bk::Prefs::hasKey("DungeonAreaNotice1_1"));
    auto* name = bk::GameObject::find("NoticeCanvas")
                     ->transform()
                     .find("Notice/AreaName")
                     ->gameObject()
                     .getComponent<bk::Image>();
    EXPECT_EQ(name->sprite, bk::Sprites::get("dungeon_title_2"));
    EXPECT_FLOAT_EQ(name->gameObject().transform().localScale.x, 3.0f);
    ASSERT_TRUE(bk::testkit::tap(world, "NoticeCanvas/Notice/CloseButton"));
    EXPECT_FALSE(active("NoticeCanvas"));

    // Loading the scene again counts as a new visit and brings the next notice.
    ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonSelect"));
    world.step(2);
    EXPECT_TRUE(active("NoticeCanvas"));
    EXPECT_EQ(bk::Prefs::getInt("DungeonAreaNotice1_1"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("DungeonAreaNotice1_2"));
}

TEST_F(DungeonSelectScreen, TheArrowsLeadANewPlayerToTheFirstStartButtonOnly) {
    allNoticed();
    open(1);
    // These pointers belong to the scene loaded now. After the reload below, the arrows are looked
    // up again by path.
    bk::GameObject* toDungeon = at("Dungeon1/TutorialArrow");
    bk::GameObject* toStart = at("AreaSelecter/Panel/StartButton0/TutorialArrow");
    EXPECT_TRUE(toDungeon->activeSelf());
    EXPECT_FALSE(toStart->activeSelf());
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon1"));
    EXPECT_FALSE(toDungeon->activeSelf());
    // The arrow is seen only if the panel is open too, hence the check through the hierarchy.
    EXPECT_TRUE(toStart->activeInHierarchy());
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/AreaSelecter/Panel/CloseButton"));
    EXPECT_TRUE(toDungeon->activeSelf());
    // The arrow itself is switched off, not merely hidden along with its panel.
    EXPECT_FALSE(toStart->activeSelf());

    // After the first run has begun they never show again.
    bk::Prefs::setInt("FirstEnterDungeon", 1);
    // The arrows are checked on a freshly loaded screen, so the new preference is in place before
    // it is built.
    ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonSelect"));
    world.step(2);
    EXPECT_FALSE(at("Dungeon1/TutorialArrow")->activeSelf());
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon1"));
    EXPECT_FALSE(at("AreaSelecter/Panel/StartButton0/TutorialArrow")->activeSelf());
}

}  // namespace

// ---- how the screen and the book look ----

namespace {

bk::Rect boundsAt(bk::GameObject* g) {
    return g != nullptr ? bk::rectOf(*g).worldBounds() : bk::Rect{};
}

// Pixels of the sprite inside the rectangle (in the sprite's pixels, y down) that match `pick`.
template <class F>
int pixelsWhere(const bk::Sprite& s, int x0, int y0, int x1, int y1, F pick) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(s.width, x1); ++x) {
            const uint8_t* p = &s.pixels[(static_cast<size_t>(y) * s.width + x) * 4];
            n += pick(p[0], p[1], p[2], p[3]) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

TEST_F(DungeonSelectScreen, AClosedStartPointsLockStandsClearOfItsAreaAndRankLabel) {
    allNoticed();
    open(1);
    ASSERT_TRUE(bk::testkit::tap(world, "SelectCanvas/Dungeon2"));
    world.step();
    const std::string button = "AreaSelecter/Panel/StartButton0";
    const bk::Rect b = boundsAt(at(button));
    // The closed picture's lock fills the button's left 90 of its 420 pixels.
    const float lockRight = b.x + b.width * 90.0f / 420.0f;
    for (const char* child : {"/AreaNum", "/RankShortage"}) {
        EXPECT_GE(boundsAt(at(button + child)).x, lockRight) << child;
    }
    const bk::Rect area = boundsAt(at(button + "/AreaNum"));
    const bk::Rect label = boundsAt(at(button + "/RankShortage"));
    EXPECT_GE(area.y, label.y + label.height);  // the label below the area, not over it
}

TEST(DungeonSelectLooks, EachDungeonsCardShowsItsOwnScenery) {
    bk::testkit::TestWorld world;
    art::registerDungeonSelectSprites();
    // A colour each dungeon's scenery has and the others' cards do not: the forest's red
    // mushroom, the cave's blue crystal, the sea's pink coral, the volcano's lava.
    const bk::Color marks[4] = {art::palette::red, bk::Color::rgb8(120, 230, 240),
                                bk::Color::rgb8(250, 120, 140), bk::Color::rgb8(255, 140, 40)};
    auto byte = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    for (int d = 0; d < 4; ++d) {
        const bk::SpritePtr card = bk::Sprites::get("dungeon_card_" + std::to_string(d + 1));
        for (int m = 0; m < 4; ++m) {
            const int n = pixelsWhere(*card, 0, 0, card->width, card->height,
                                      [&](int r, int g, int b, int a) {
                                          return a == 255 && r == byte(marks[m].r) &&
                                                 g == byte(marks[m].g) && b == byte(marks[m].b);
                                      });
            if (m == d) {
                EXPECT_GT(n, 20) << "card " << d + 1 << " lacks its own scenery";
            } else {
                EXPECT_EQ(n, 0) << "card " << d + 1 << " shows dungeon " << m + 1 << "'s";
            }
        }
    }
}

TEST(DungeonSelectLooks, TheMoonKeepsOffTheBooksTabsAndWindowsArePaintedAtTheirSize) {
    bk::testkit::TestWorld world;
    scenes::registerGameScenes({});
    ASSERT_TRUE(bk::SceneManager::loadSceneNow("MonsterBook_SelectDungeon"));
    world.step(2);
    const bk::SpritePtr sky = bk::Sprites::get("bg_credit");
    const bk::Rect screen = boundsAt(bk::GameObject::find("BookCanvas"));
    // The tabs' row, in the sky's pixels (the sky fills the screen; y runs down).
    const bk::Rect tabs = boundsAt(bk::GameObject::find("BookCanvas/Tabs"));
    const float sx = static_cast<float>(sky->width) / screen.width;
    const float sy = static_cast<float>(sky->height) / screen.height;
    const int x0 = static_cast<int>((tabs.x - screen.x) * sx);
    const int x1 = static_cast<int>((tabs.x + tabs.width - screen.x) * sx);
    const int y0 = static_cast<int>((screen.y + screen.height - tabs.y - tabs.height) * sy);
    const int y1 = static_cast<int>((screen.y + screen.height - tabs.y) * sy);
    // The moon is pale yellow (its blue well below its red); stars are white.
    const int moon = pixelsWhere(*sky, x0, y0, x1, y1,
                                 [](int r, int, int b, int) { return r > 200 && r - b > 25; });
    EXPECT_EQ(moon, 0);
    // The window panel is painted afresh at the size a window shows it, never stretched.
    const bk::SpritePtr panel = bk::Sprites::get("ui_panel");
    EXPECT_NE(bk::Sprites::paintedAt(*panel, 580, 700), nullptr);
}

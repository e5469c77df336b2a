// The mansion's menus on small fixtures: the heal bottle's dialog and notice and the heal deal,
// the video heal's threshold, the title's first visit, the top menu's tip button, and the
// service seam's default answers.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_service_seam.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_list.h"
#include "game/inventory/item_stats.h"
#include "game/mansion/menus/dungeon_menu.h"
#include "game/mansion/menus/heal_menu.h"
#include "game/mansion/menus/title_menu.h"

namespace {

using bk::GameObject;

// Wires two MansionCalcHeelNum components to one bag and one bottle: the one on the dialog writes
// the counts, the one on the button spends a bottle. Both have to point at the same bag, or the
// dialog would show a number that the button does not change.
class HealTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* bottle = nullptr;
    ItemList items;
    ToolBagList tools;
    GameObject* dialog = nullptr;
    GameObject* none = nullptr;
    MansionMenuHeelButton* heal = nullptr;
    MansionCalcHeelNum* use = nullptr;
    bk::Text* now = nullptr;
    bk::Text* after = nullptr;

    void SetUp() override {
        bottle = GameObject::createTemplate("T00_HealBottle");
        auto* h = bottle->addComponent<HealToolStats>();
        h->_name = "Bottle";
        h->_itemKind = ConstData::ITEM_KIND::TOOL;
        items._toolList = {bottle};
        tools._itemList = &items;
        GameObject::create("PlayerStats")->addComponent<PlayerStats>();
        dialog = GameObject::create("HealWindow");
        now = GameObject::create("Now", &dialog->transform())->addComponent<bk::Text>();
        after = GameObject::create("After", &dialog->transform())->addComponent<bk::Text>();
        GameObject* useButton = GameObject::create("UseButton", &dialog->transform());
        // The button carries the dialog in its disable list, which is how using a bottle also
        // closes the dialog.
        useButton->addComponent<VisibleGameObject>()->addDisableObject(dialog);
        use = useButton->addComponent<MansionCalcHeelNum>();
        use->_multiBagList = &tools;
        use->_heelBottle = bottle;
        auto* counts = dialog->addComponent<MansionCalcHeelNum>();
        // The order carries the meaning: the first text gets the bottles held now and the second
        // what is left after one is used, so one bottle reads "1" and "0".
        counts->_textList = {now, after};
        counts->_multiBagList = &tools;
        counts->_heelBottle = bottle;
        dialog->setActive(false);
        none = GameObject::create("NoHealWindow");
        none->setActive(false);
        heal = GameObject::create("HealButton")->addComponent<MansionMenuHeelButton>();
        heal->_toolBag = &tools;
        heal->_heelBottle = bottle;
        // Also an ordered list: the heal dialog comes first and the notice for an empty bag
        // second. Swapped, a player with a bottle would get the notice.
        heal->_windowList = {dialog, none};
        world.step();
    }
};

// Runs the whole path twice. With one bottle the dialog opens, the use fills the hit points in
// memory and in the prefs, and the bag entry disappears with its last bottle. The second click
// then finds no bottle and takes the other window.
TEST_F(HealTest, OneBottleShowsOneAndNoneHealsToFullAndThenTheNoticeShows) {
    tools.addMultipleItem(bottle, 1, ConstData::ITEM_KIND::TOOL, true);
    PlayerStats::PLAYER_CURRENT_HP = 3;
    heal->clickMenuHeelButton();
    ASSERT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(none->activeSelf());
    EXPECT_EQ(now->text(), "1");
    EXPECT_EQ(after->text(), "0");
    use->clickUseHeelButton();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, PlayerStats::PLAYER_MAX_HP);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, -1), PlayerStats::PLAYER_MAX_HP);
    // An index of -1 means the bag has no entry at all, which is stricter than an entry with a
    // count of zero.
    EXPECT_EQ(tools.searchBagListIndex(bottle), -1) << "the emptied entry goes";
    heal->clickMenuHeelButton();
    EXPECT_TRUE(none->activeSelf());
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(HealTest, UsingWithoutABottleOrWithoutItsStoredRecordHealsNothing) {
    PlayerStats::PLAYER_CURRENT_HP = 3;
    // The stored value is set as well as the one in memory, so the last check can tell an
    // untouched record from a missing one, which would read as -1.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 3);
    use->clickUseHeelButton();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 3);
    // A bottle in the bag that its store does not hold cannot be taken.
    tools.addMultipleItem(bottle, 1, ConstData::ITEM_KIND::TOOL, false);
    use->clickUseHeelButton();
    EXPECT_EQ(PlayerStats::PLAYER_CURRENT_HP, 3);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, -1), 3);
}

// The comparison is strict, so hit points exactly on the share hide the offer. A maximum of 0 has
// no share to compute and must hide it too, even with a video ready.
TEST(AdvertiseTest, TheVideoHealShowsOnlyStrictlyBelowTheShareAndWithAVideoReady) {
    struct Case {
        int hp;
        int max;
        bool ready;
        bool shown;
    };
    for (const Case& c :
         {Case{9, 30, true, true}, Case{10, 30, true, false}, Case{9, 30, false, false},
          Case{0, 30, true, true}, Case{0, 0, true, false}, Case{29, 100, true, true}}) {
        // A third of 30 is exactly the share, so 10 of 30 does not show; 29 of 100 against 30 does.
        const float share = c.max == 100 ? 30.0f : 100.0f / 3.0f;
        EXPECT_EQ(MansionViewAdvertise::shouldShow(c.hp, c.max, share, c.ready), c.shown)
            << c.hp << "/" << c.max;
    }
}

// Covers both halves of the condition: low hit points with no service, then the same hit points
// with a service that has a reward ready. Only the second may show the button, and only after the
// delay.
TEST(AdvertiseTest, WithoutAnAdvertServiceTheButtonStaysHidden) {
    bk::testkit::TestWorld world;
    PlayerStats::PLAYER_MAX_HP = 30;
    PlayerStats::PLAYER_CURRENT_HP = 1;
    GameObject* button = GameObject::create("AdvertiseHealButton");
    auto* view = GameObject::create("Check")->addComponent<MansionViewAdvertise>();
    view->_advertiseButton = button;
    world.advance(2.5);
    EXPECT_FALSE(button->activeSelf());

    struct Ready : MansionServiceSeam {
        bool getRewardOK() override { return true; }
    };
    MansionServiceSeam::Install(std::make_shared<Ready>());
    // Switching the view off and on starts its delay afresh. At 1.5 s the button is still hidden,
    // and at 2.5 s the 2 s have passed.
    view->gameObject().setActive(false);
    view->gameObject().setActive(true);
    world.advance(1.5);
    EXPECT_FALSE(button->activeSelf()) << "2 s after the showing";
    world.advance(1.0);
    EXPECT_TRUE(button->activeSelf());
    // The seam is reached through a static and is not part of this test's world, so the local
    // service is taken out before another test asks for the default's answers.
    MansionServiceSeam::Install(nullptr);
}

TEST(ServiceSeamTest, TheDefaultSaysNoServiceAndReadsTheAdvertFlag) {
    bk::testkit::TestWorld world;
    MansionServiceSeam& s = MansionServiceSeam::Instance();
    EXPECT_FALSE(s.getRewardOK());
    EXPECT_FALSE(s.PlayMovieReward());
    EXPECT_FALSE(s.openGameInfo());
    EXPECT_FALSE(s.shareScreenshot());
    EXPECT_FALSE(s.IsAdRemoved());
    // The same seam object answers differently right after the pref is written, so the flag is
    // read at the call and not kept from an earlier one.
    bk::Prefs::setInt("px_ad_remove", 1);
    EXPECT_TRUE(s.IsAdRemoved());
}

class TitleTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* title = nullptr;
    GameObject* hub = nullptr;
    GameObject* top = nullptr;

    // A separate step and not SetUp, because the viewer chooses between title and hub from the
    // prefs: a test for a later visit has to write them before it calls this.
    void make() {
        title = GameObject::create("Title");
        hub = GameObject::create("MenuButton");
        top = GameObject::create("TopMenu");
        top->addComponent<TopMenuButtons>();
        GameObject::create("DonateButton", &top->transform());
        GameObject::create("DebugMenuButton", &top->transform());
        auto* changer = GameObject::create("TitleCanvas")->addComponent<TitleVisibleChanger>();
        changer->_titleViewList = {title};
        changer->_nonTitleViewList = {hub};
        // The title starts hidden, so finding it active after the step proves that the viewer
        // showed it.
        title->setActive(false);
        auto* viewer = changer->gameObject().addComponent<TitleViewer>();
        viewer->_titleVisible = changer;
        viewer->topMenuObjects = top;
        world.step();
    }
    // Looks at the child's own switch, which does not depend on whether the top menu is active.
    // The name must be one that make() created, as the result of find is dereferenced unchecked.
    bool child(const char* name) const {
        return top->transform().find(name)->gameObject().activeSelf();
    }
};

TEST_F(TitleTest, TheFirstVisitShowsTheTitleAndRemembersItAtOnce) {
    make();
    EXPECT_TRUE(title->activeSelf());
    EXPECT_FALSE(hub->activeSelf());
    EXPECT_FALSE(top->activeSelf());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0), 1);
    // Setting the pref alone would not be enough: the flush puts it on disk, so leaving the game
    // on the title does not bring the title back as a first visit.
    EXPECT_GE(bk::Prefs::flushCount(), 1) << "written before the title is left";
}

TEST_F(TitleTest, LaterVisitsShowTheTopMenuTwoSecondsInWithoutTheTipButtonOnceAdsAreRemoved) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
    bk::Prefs::setInt("px_ad_remove", 1);
    make();
    EXPECT_FALSE(title->activeSelf());
    // 1.9 s is just short of the two seconds and the next 0.2 s carries the clock past them, so
    // the pair brackets the delay from both sides.
    world.advance(1.9);
    EXPECT_FALSE(top->activeSelf());
    world.advance(0.2);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(child("DonateButton"));
    EXPECT_FALSE(child("DebugMenuButton"));
}

}  // namespace

// The sky: sky pieces and the scroll clamp by floor count, and the clouds' shares, heights and
// the edges where they come and go.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/mansion/backdrop.h"
#include "game/mansion/backdrop_rules.h"

namespace {

using namespace backdrop_rules;

TEST(BackdropRules, SkyPiecesGrowWithTheBuildingAndTheScreenScale) {
    struct Case {
        int floors;
        float scale;
        int pieces;
    };
    // (F + 2) x 105 + 290.5 against 935, then a whole screen more for each piece.
    for (const Case& c : {Case{1, 1.0f, 0}, Case{4, 1.0f, 0}, Case{5, 1.0f, 1}, Case{10, 1.0f, 1},
                          Case{14, 1.0f, 1}, Case{15, 1.0f, 2}, Case{25, 1.0f, 2},
                          Case{26, 1.0f, 3}, Case{10, 0.5f, 1}, Case{4, 0.5f, 0}}) {
        // With 4 floors the height is 6 x 105 + 290.5 = 920.5, under 935, so no piece is needed;
        // with 5 it is 1025.5 and one is. The second piece starts at 935 + 1136 = 2071: 14 floors
        // reach 1970.5 and 15 reach 2075.5.
        EXPECT_EQ(backgroundNum(c.floors, c.scale, 1136.0f), c.pieces)
            << c.floors << " floors at scale " << c.scale;
    }
}

TEST(BackdropRules, TheScrollStopsWithTheRooftopUnderTheStatusDisplay) {
    struct Case {
        int floors;
        int repeats;
        float limit;
    };
    // (F + 2) x 108 + 289 against 935: a short building never scrolls.
    for (const Case& c : {Case{1, 0, 0.0f}, Case{3, 0, 0.0f}, Case{4, 0, -2.0f},
                          Case{10, 1, 486.0f}, Case{15, 2, 1082.0f}}) {
        // The limit is 935 less the height, plus 1136 for each repeat, and 0 while the height is
        // below 935. For 10 floors the height is 12 x 108 + 289 = 1585, so 935 - 1585 + 1136 =
        // 486; for 4 floors it is 937, which gives -2.
        EXPECT_FLOAT_EQ(scrollLimit(c.floors, 1136.0f, c.repeats), c.limit) << c.floors;
    }
}

TEST(BackdropRules, CloudsComeInTheirSharesAndFlyNoHigherThanTheBuilding) {
    // A fixed seed gives the same 10000 draws on each run, so the shares below cannot fail by
    // chance now and then.
    bk::Random::seed(99);
    std::map<CloudKind, int> seen;
    for (int i = 0; i < 10000; ++i) {
        ++seen[cloudKind(bk::Random::value())];
    }
    EXPECT_NEAR(seen[CloudKind::Small], 4000, 200);
    EXPECT_NEAR(seen[CloudKind::Normal], 4000, 200);
    EXPECT_NEAR(seen[CloudKind::Big], 2000, 200);
    // The upper bound of a share belongs to it: exactly 0.4 is still Small and exactly 0.8 still
    // Normal.
    EXPECT_EQ(cloudKind(0.4f), CloudKind::Small);
    EXPECT_EQ(cloudKind(0.8f), CloudKind::Normal);
    EXPECT_EQ(cloudKind(1.0f), CloudKind::Big);

    // The larger of half the screen and (F + 1) x 108 wins. One floor gives 216, so 1136 / 2 = 568
    // holds; five floors give 648.
    EXPECT_FLOAT_EQ(cloudMaxHeight(1, 1136.0f), 568.0f);
    EXPECT_FLOAT_EQ(cloudMaxHeight(5, 1136.0f), 648.0f);
    // A cloud of width 200 on a 640 screen comes in at -420 and goes past 420.
    EXPECT_FLOAT_EQ(cloudStartX(true, 640.0f, 200.0f), -420.0f);
    EXPECT_FLOAT_EQ(cloudStartX(false, 640.0f, 200.0f), 420.0f);
    // The far edge is 640 / 2 + 100 = 420 whatever the cloud's width, and a cloud standing exactly
    // on it is not gone yet.
    EXPECT_FALSE(cloudGone(true, 420.0f, 640.0f));
    EXPECT_TRUE(cloudGone(true, 420.5f, 640.0f));
    EXPECT_TRUE(cloudGone(false, -420.5f, 640.0f));
    EXPECT_FALSE(cloudGone(false, 300.0f, 640.0f));
}

class CloudTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    bk::GameObject* container = nullptr;
    GameCloudCreator* creator = nullptr;

    bk::GameObject* cloudTemplate(const char* name, float w) {
        bk::GameObject* t = bk::GameObject::createTemplate(name);
        bk::rectOf(*t).setSizeDelta({w, 40.0f});
        t->addComponent<GameCloud>();
        return t;
    }

    void SetUp() override {
        // Eight floors make the height limit 9 x 108 = 972, above the half-screen minimum, so the
        // flight test exercises the part that depends on the building.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 8);
        bk::GameObject* canvas = bk::GameObject::create("Canvas");
        canvas->addComponent<bk::Canvas>();
        container = bk::GameObject::create("CloudParent", &canvas->transform());
        bk::rectOf(*container).stretchToParent();
        // The creator gets its templates here but no container; each test hands that over itself,
        // because the first one checks what happens without it.
        auto* system = bk::GameObject::create("System");
        creator = system->addComponent<GameCloudCreator>();
        creator->_cloudSmallObject = cloudTemplate("Small", 120.0f);
        creator->_cloudNormalObject = cloudTemplate("Normal", 180.0f);
        creator->_cloudBigObject = cloudTemplate("Big", 260.0f);
    }
};

TEST_F(CloudTest, NoCloudWithoutAContainerThenOneAtOnceAndOneEvery15Seconds) {
    // Longer than one 15 second interval, so a creator that ran without a container would have
    // shown itself by now.
    world.advance(20.0);
    EXPECT_EQ(container->transform().childCount(), 0);
    creator->Parent(container);
    world.step();
    EXPECT_EQ(container->transform().childCount(), 1);
    // The two advances stop at about 14.5 and 15.5 seconds after the first cloud, half a second
    // either side of the interval, so frame rounding does not matter.
    world.advance(14.5);
    EXPECT_EQ(container->transform().childCount(), 1);
    world.advance(1.0);
    EXPECT_EQ(container->transform().childCount(), 2);
}

TEST_F(CloudTest, EachCloudFliesWithinTheSkyAndLeavesPastTheFarSide) {
    creator->Parent(container);
    const float top = creator->calcMaxHeight();  // 9 x 108
    EXPECT_FLOAT_EQ(top, 972.0f);
    for (int i = 0; i < 10; ++i) {
        bk::GameObject* c = creator->createCloud(bk::Random::value());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->transform().siblingIndex(), 0) << "new clouds go behind the older ones";
        const float y = bk::rectOf(*c).anchoredPosition().y;
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, top);
    }
    world.step(2);
    // The Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    bk::Ref<bk::GameObject> one = &container->transform().child(0)->gameObject();
    auto* cloud = one->getComponent<GameCloud>();
    const float x0 = bk::rectOf(*one).anchoredPosition().x;
    const float w = bk::rectOf(*one).width();
    // The cloud may come from either side, hence the absolute value.
    EXPECT_NEAR(std::abs(x0), 320.0f + w / 2.0f, 0.5f) << "it starts just off its side";
    EXPECT_GE(cloud->_cloudSpeed, 3.0f);
    EXPECT_LE(cloud->_cloudSpeed, 10.0f);
    // The slowest cloud crosses 640 + w + 100 in at most (960 + 260) / 3 s.
    for (int i = 0; i < 1400; ++i) {
        // 1400 frames of 0.3 s make 420 s, more than the 1220 / 3 = 407 s allowed for the slowest
        // cloud.
        world.frame(0.3f);
    }
    EXPECT_FALSE(one) << "gone once past the far side";
}

TEST(CloudRandomTest, OneSetIsShownAndNeverTheLastOfSeveral) {
    bk::testkit::TestWorld world;
    std::map<int, int> shown;
    for (int round = 0; round < 60; ++round) {
        auto* sky = bk::GameObject::create("Sky");
        auto* random = sky->addComponent<CloudRandom>();
        for (int i = 0; i < 3; ++i) {
            random->CloudSet.emplace_back(bk::GameObject::create("Set", &sky->transform()));
        }
        // The sets are added after the component, so the choice has to fall in this first frame,
        // when the list is complete.
        world.step();
        // Stays -1 if no set is active, and such a round is then counted under that key.
        int on = -1;
        for (int i = 0; i < 3; ++i) {
            if (random->CloudSet[static_cast<size_t>(i)]->activeSelf()) {
                EXPECT_EQ(on, -1) << "only one set";
                on = i;
            }
        }
        ++shown[on];
        bk::destroy(sky);
    }
    EXPECT_GT(shown[0], 0);
    EXPECT_GT(shown[1], 0);
    // Looked up with count, because the index operator would insert the missing key.
    EXPECT_EQ(shown.count(2), 0u);
    EXPECT_EQ(shown.count(-1), 0u);
}

}  // namespace

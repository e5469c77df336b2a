// Tile chaining of the scrolling layers, on real rectangles: where the tiles stand after each
// walk, when a new tile is chained and when the old one goes.

#include "game/dungeon/scenery.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

struct Layer {
    bk::GameObject* canvas = nullptr;
    bk::Ref<bk::RectTransform> current;
    bk::Ref<bk::RectTransform> trailing;

    explicit Layer(float startX) {
        canvas = bk::GameObject::create("Canvas_Ground");
        canvas->addComponent<bk::Canvas>();
        bk::GameObject* tile = bk::GameObject::create("GroundObject", &canvas->transform());
        bk::RectTransform& r = bk::rectOf(*tile);
        r.setSizeDelta({scenery::kTileWidth, 220.0f});
        r.setAnchoredPosition({startX, -96.0f});
        current = &r;
    }
    // One walk: the current tile (carrying the trailing one) moves by the layer's scroll.
    bk::RectTransform* walk(float scroll) {
        bk::Vec2 p = current->anchoredPosition();
        current->setAnchoredPosition({p.x - scroll, p.y});
        return scenery::chainTile(current, trailing, nullptr, false);
    }
    float x() const { return current->anchoredPosition().x; }
};

TEST(Scenery, GroundTilesChainEverySecondWalkAndTheOldOneGoesWhenTheNextIsMade) {
    bk::testkit::TestWorld world;
    Layer ground(640.0f);
    bk::GameObject* first = &ground.current->gameObject();

    // First walk: the tile reaches 0 and a new one is chained 1284 to its right.
    ASSERT_NE(ground.walk(scenery::kGroundScroll), nullptr);
    EXPECT_FLOAT_EQ(ground.x(), 1284.0f);
    ASSERT_TRUE(ground.trailing);
    EXPECT_EQ(&ground.trailing->gameObject(), first);
    EXPECT_FLOAT_EQ(ground.trailing->worldBounds().x + ground.trailing->worldBounds().width * 0.5f,
                    ground.current->worldBounds().x + ground.current->worldBounds().width * 0.5f -
                        1284.0f * ground.canvas->getComponent<bk::Canvas>()->scaleFactor());
    EXPECT_EQ(ground.current->gameObject().name(), "GroundObject");
    EXPECT_EQ(ground.current->transform().parent(), &ground.canvas->transform());

    // Second and third walks: the new tile (with the old one under it) moves on.
    EXPECT_EQ(ground.walk(scenery::kGroundScroll), nullptr);
    EXPECT_FLOAT_EQ(ground.x(), 644.0f);
    EXPECT_EQ(ground.walk(scenery::kGroundScroll), nullptr);
    EXPECT_FLOAT_EQ(ground.x(), 4.0f);
    EXPECT_TRUE(ground.trailing);

    // Fourth walk: at -636 the first tile goes and the next one is chained at 648.
    bk::Ref<bk::GameObject> firstRef = first;
    ASSERT_NE(ground.walk(scenery::kGroundScroll), nullptr);
    EXPECT_FALSE(firstRef);
    EXPECT_FLOAT_EQ(ground.x(), 648.0f);
    ASSERT_TRUE(ground.trailing);
    EXPECT_FLOAT_EQ(ground.trailing->anchoredPosition().x, -1284.0f);
    // Two tiles per layer at most.
    EXPECT_EQ(ground.canvas->transform().childCount(), 1);
    EXPECT_EQ(ground.current->transform().childCount(), 1);
}

TEST(Scenery, TheFarBackgroundChainsFarLessOften) {
    bk::testkit::TestWorld world;
    Layer far(640.0f);
    int chained = 0;
    for (int walkNo = 0; walkNo < 16; ++walkNo) {
        chained += far.walk(scenery::kBackgroundScroll) != nullptr ? 1 : 0;
    }
    // 16 walks of 160 cover 2560: the tile reached 0 at the 4th walk and again 1284 later.
    EXPECT_EQ(chained, 2);
    EXPECT_FLOAT_EQ(far.x(), 640.0f - 16 * 160.0f + 2 * 1284.0f);
}

}  // namespace

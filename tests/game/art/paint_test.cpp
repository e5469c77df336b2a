// Art painted in design units: the same drawing fills the sprite at any size, so the renderer
// can paint it at the size it is shown instead of stretching it.

#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace {

constexpr bk::Color kGreen = bk::Color::rgb8(0, 255, 0);

TEST(ArtPaint, ScalableArtIsPaintedAtItsDesignSizeAndAgainAtAnyOther) {
    bk::testkit::TestWorld world;
    // A 20 x 10 design: a red square on the left half, a green disc on the right half.
    bk::SpritePtr s = art::paintScalable("split", 20, 10, [](art::Painter& p) {
        EXPECT_EQ(p.width(), 20);  // the drawing works in its design size at every size
        EXPECT_EQ(p.height(), 10);
        p.rect(0, 0, 10, 10, bk::Color::red());
        p.circle(15, 5, 4, kGreen);
    });
    ASSERT_EQ(s->width, 20);
    EXPECT_EQ(bk::Sprites::get("split"), s);
    EXPECT_EQ(s->pixel(9, 5), bk::Color::red());
    EXPECT_EQ(s->pixel(10, 5).a, 0.0f);

    std::shared_ptr<bk::Sprite> big = bk::Sprites::paintedAt(*s, 80, 40);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->width, 80);
    // The edge of the square lands exactly at the new half, with no blur either side of it.
    EXPECT_EQ(big->pixel(39, 20), bk::Color::red());
    EXPECT_EQ(big->pixel(40, 20).a, 0.0f);
    // The disc stays round: as far across as it is high (radius 16 at four times the size).
    EXPECT_EQ(big->pixel(60, 20), kGreen);
    EXPECT_EQ(big->pixel(60 + 14, 20), kGreen);
    EXPECT_EQ(big->pixel(60, 20 + 14), kGreen);
    EXPECT_EQ(big->pixel(60 + 18, 20).a, 0.0f);
    EXPECT_EQ(big->pixel(60, 20 + 18).a, 0.0f);

    // Fixed pixel art has no painter: it is resampled instead.
    auto fixed = bk::Sprites::make("fixed", 4, 4);
    EXPECT_EQ(bk::Sprites::paintedAt(*fixed, 8, 8), nullptr);
}

}  // namespace

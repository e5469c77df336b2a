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

namespace {

// The painter's rules spelled out plainly, pixel by pixel: a polygon's coverage is the share of
// four samples inside it by the even-odd rule, and paint is mixed over the pixel under it.
uint8_t mixed(uint8_t dst, float src, float a, float da, float outA) {
    const float d = static_cast<float>(dst) / 255.0f;
    const float v = outA > 0.0f ? (src * a + d * da * (1.0f - a)) / outA : 0.0f;
    return static_cast<uint8_t>(bk::clamp01(v) * 255.0f + 0.5f);
}

void plainBlend(std::vector<uint8_t>& px, int w, int x, int y, bk::Color c, float cover) {
    const float a = bk::clamp01(c.a * cover);
    if (a <= 0.0f) {
        return;
    }
    uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
    const float da = static_cast<float>(p[3]) / 255.0f;
    const float outA = a + da * (1.0f - a);
    p[0] = mixed(p[0], c.r, a, da, outA);
    p[1] = mixed(p[1], c.g, a, da, outA);
    p[2] = mixed(p[2], c.b, a, da, outA);
    p[3] = static_cast<uint8_t>(bk::clamp01(outA) * 255.0f + 0.5f);
}

void plainPolygon(std::vector<uint8_t>& px, int w, int h, const std::vector<bk::Vec2>& pts,
                  bk::Color c) {
    auto inside = [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto& a = pts[i];
            const auto& b = pts[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        return in;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int k = 0; k < 4; ++k) {
                hits += inside(static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(k % 2),
                               static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(k / 2))
                            ? 1
                            : 0;
            }
            plainBlend(px, w, x, y, c, static_cast<float>(hits) / 4.0f);
        }
    }
}

}  // namespace

TEST(ArtPaint, FillsAndPolygonsFollowThePlainRuleToTheLastBit) {
    bk::testkit::TestWorld world;
    constexpr int kW = 48;
    constexpr int kH = 40;
    const bk::Color ground = bk::Color::rgb8(30, 120, 200, 160);
    const std::vector<std::pair<std::vector<bk::Vec2>, bk::Color>> shapes = {
        {{{2, 3}, {45, 9}, {20, 37}}, bk::Color::rgb8(250, 40, 10, 200)},    // a triangle
        {{{5, 5}, {40, 5}, {40, 35}, {24, 12}, {5, 35}}, bk::Color::red()},  // concave, opaque
        {{{0, 20}, {47, 21}, {47, 21.6f}, {0, 20.4f}}, bk::Color::rgb8(255, 255, 255, 90)},
        {{{30, -10}, {60, 30}, {10, 50}}, bk::Color::rgb8(0, 0, 0, 128)},  // past the edges
    };
    std::vector<uint8_t> expected(static_cast<size_t>(kW * kH * 4), 0);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            plainBlend(expected, kW, x, y, ground, 1.0f);
            // An uneven ground: a second wash over every third column.
            if (x % 3 == 0) {
                plainBlend(expected, kW, x, y, bk::Color::rgb8(200, 200, 0, 100), 1.0f);
            }
        }
    }
    for (const auto& [pts, c] : shapes) {
        plainPolygon(expected, kW, kH, pts, c);
    }
    bk::SpritePtr s = art::paintSprite("plain rule", kW, kH, [&](art::Painter& p) {
        p.rect(0, 0, kW, kH, ground);
        for (int x = 0; x < kW; x += 3) {
            p.rect(static_cast<float>(x), 0, 1, kH, bk::Color::rgb8(200, 200, 0, 100));
        }
        for (const auto& [pts, c] : shapes) {
            p.polygon(pts, c);
        }
    });
    ASSERT_EQ(s->pixels.size(), expected.size());
    EXPECT_TRUE(s->pixels == expected);
}

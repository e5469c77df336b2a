// The mansion's pictures are drawn at the size they are shown, and the pieces that cover the
// screen are opaque, so nothing under them needs drawing and nothing is stretched.

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/mansion_sprites.h"

namespace {

using Kind = ConstData::ROOM_KIND;

// The buffer holds four bytes to a pixel with the alpha last, so the walk starts at index 3 and
// takes every fourth byte: 3, 7, 11. One alpha below 255 fails the sprite. An empty buffer passes,
// which is why the facade test checks width and height before it asks this.
bool opaque(const bk::Sprite& s) {
    for (size_t i = 3; i < s.pixels.size(); i += 4) {
        if (s.pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

TEST(MansionArt, EveryRoomFacadeIsOpaqueAtItsShownSizeAndEachLevelLooksDifferent) {
    bk::testkit::TestWorld world;
    const struct {
        Kind kind;
        int width, levels;
    } kinds[] = {{Kind::NORMAL_HOUSE, 1, 3}, {Kind::BIG_HOUSE, 2, 3}, {Kind::CELEB_HOUSE, 3, 3},
                 {Kind::WEAPON, 2, 5},       {Kind::ARMOR, 2, 5},     {Kind::TOOL, 1, 5},
                 {Kind::COMPOSITION, 2, 5},  {Kind::PAWN, 1, 5},      {Kind::SMITH, 1, 5}};
    for (const auto& k : kinds) {
        // Starts null again for each kind, so level 1 is compared with nothing and a weapon shop
        // is never compared with the house listed before it.
        bk::SpritePtr previous;
        for (int level = 1; level <= k.levels; ++level) {
            const std::string name = art::roomSprite(k.kind, level, k.width);
            bk::SpritePtr s = bk::Sprites::find(name);
            // An ASSERT, since the lines below dereference the sprite.
            ASSERT_NE(s, nullptr) << name;
            EXPECT_EQ(s->width, art::roomPixelWidth(k.width)) << name;
            EXPECT_EQ(s->height, art::kRoomPixelHeight) << name;
            EXPECT_TRUE(opaque(*s)) << name;
            if (previous) {
                EXPECT_NE(previous->pixels, s->pixels) << name << " looks like the level below";
            }
            previous = s;
        }
    }
}

TEST(MansionArt, TheStoreyPiecesAndTheYardAreOpaque) {
    bk::testkit::TestWorld world;
    // The pieces are looked up by fixed names, so they are registered first; the facade test takes
    // its names from art::roomSprite instead.
    art::registerMansionSprites();
    for (const char* name : {"bg_mansion_yard", "mansion_floor_beam", "mansion_floor_slab",
                             "mansion_floor_pilaster", "mansion_floor_vacant"}) {
        bk::SpritePtr s = bk::Sprites::find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(opaque(*s)) << name;
    }
    for (int level = 1; level <= 4; ++level) {
        EXPECT_TRUE(bk::Sprites::has("mansion_entrance_" + std::to_string(level)));
        EXPECT_TRUE(bk::Sprites::has("mansion_rooftop_" + std::to_string(level)));
    }
}

}  // namespace

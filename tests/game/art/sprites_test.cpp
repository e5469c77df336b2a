/*
 * Registers the splash, interface, hub and credit sprites in a test world, then inspects the
 * pixels that the registry returns for them. The named sprites need enough visible area, the
 * digits need only exist, and the splash must be opaque at full size and survive a second
 * registration. Sprites found on the way are also passed to an optional raw dump.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/sprites.h"

namespace {

// Writes a sprite's raw RGBA (with a small size header) when BK_SPRITE_DIR is set, for looking.
void dump(const bk::Sprite& s) {
    const char* dir = std::getenv("BK_SPRITE_DIR");
    if (dir == nullptr) {
        return;
    }
    FILE* f = std::fopen((std::string(dir) + "/" + s.name + ".rgba").c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    // One text line such as "640 1136" comes first, and the pixel bytes start right after its
    // newline.
    std::fprintf(f, "%d %d\n", s.width, s.height);
    std::fwrite(s.pixels.data(), 1, s.pixels.size(), f);
    std::fclose(f);
}

}  // namespace

TEST(ArtSprites, EverySpriteIsDrawnAndRegisteredOnce) {
    bk::testkit::TestWorld world;
    art::registerSplashSprites();
    art::registerUiSprites();
    art::registerHubSprites();
    art::registerCreditSprites();
    const char* names[] = {"splash",          "bg_mansion",    "bg_credit",  "ui_status_panel",
                           "ui_gauge_frame",  "ui_gauge_fill", "icon_heart", "icon_coin",
                           "icon_rank",       "icon_clock",    "ui_button",  "ui_button_disabled",
                           "ui_button_close", "ui_panel"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto s = bk::Sprites::find(name);
        ASSERT_NE(s, nullptr);
        int opaque = 0;
        // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 reads alpha
        // alone.
        for (size_t i = 3; i < s->pixels.size(); i += 4) {
            opaque += s->pixels[i] > 0 ? 1 : 0;
        }
        EXPECT_GT(opaque, s->width * s->height / 4);  // a picture, not an empty frame
        dump(*s);
    }
    for (int d = 0; d < 10; ++d) {
        auto s = bk::Sprites::find(art::numberSpriteName(d));
        ASSERT_NE(s, nullptr);
        dump(*s);
    }
    // The backdrops fill the whole portrait screen.
    auto splash = bk::Sprites::find("splash");
    EXPECT_EQ(splash->width, 640);
    EXPECT_EQ(splash->height, 1136);
    for (size_t i = 3; i < splash->pixels.size(); i += 4) {
        // ASSERT stops at the first see-through pixel; EXPECT could report up to 727,040 failures
        // for one bad picture.
        ASSERT_EQ(splash->pixels[i], 255);
    }
    // Asking again keeps the sprites already drawn.
    const uint64_t serial = splash->serial;
    art::registerSplashSprites();
    EXPECT_EQ(bk::Sprites::find("splash")->serial, serial);
}

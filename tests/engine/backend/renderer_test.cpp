// The renderer's shortcuts must not change the picture: what opaque art hides, what it leaves
// showing, sprites shown at another size, and redrawing only what changed.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/pixel_rects.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/render.h"
#include "engine/world/screen.h"
#include "engine/world/sprite.h"

using namespace bk;

namespace {

// ---- geometry ---------------------------------------------------------------------------------

TEST(PixelRects, SubtractLeavesExactlyWhatTheCoverMisses) {
    struct Case {
        PixelRect r;
        PixelRect cover;
        size_t pieces;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {20, 20, 5, 5}, 1},    // apart: the rectangle itself
        {{0, 0, 10, 10}, {-1, -1, 12, 12}, 0},  // covered whole
        {{0, 0, 10, 10}, {3, 3, 4, 4}, 4},      // a hole in the middle
        {{0, 0, 10, 10}, {5, -2, 10, 20}, 1},   // the right half
        {{0, 0, 10, 10}, {-5, 4, 8, 2}, 3},     // a notch from the left
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> out;
        subtract(c.r, c.cover, out);
        EXPECT_EQ(out.size(), c.pieces);
        // Every pixel of r is either under the cover or in exactly one piece.
        for (int y = c.r.y; y < c.r.bottom(); ++y) {
            for (int x = c.r.x; x < c.r.right(); ++x) {
                const PixelRect px{x, y, 1, 1};
                int in = 0;
                for (const PixelRect& p : out) {
                    in += p.contains(px) ? 1 : 0;
                }
                EXPECT_EQ(in, c.cover.contains(px) ? 0 : 1) << x << "," << y;
            }
        }
    }
}

TEST(PixelRects, DarkenScalesEachColourAsSdlModulatesAndKeepsTheAlpha) {
    // Every byte value in every channel, an odd count so that the last pixels take the slow way.
    std::vector<uint32_t> src;
    for (uint32_t v = 0; v < 256; ++v) {
        src.push_back((((255 - v) & 0xFFu) << 24) | (v << 16) | (((v * 7) & 0xFFu) << 8) |
                      ((v * 13) & 0xFFu));
    }
    src.push_back(0x12345678u);
    src.push_back(0xFFFFFFFFu);
    std::vector<uint32_t> dst(src.size());
    for (int keep : {0, 1, 2, 127, 128, 200, 254, 255}) {
        darkenPixels(src.data(), dst.data(), src.size(), static_cast<uint8_t>(keep));
        for (size_t i = 0; i < src.size(); ++i) {
            const uint32_t p = src[i];
            const auto scaled = [&](int shift) {
                return ((((p >> shift) & 0xFFu) * static_cast<uint32_t>(keep)) / 255u) << shift;
            };
            const uint32_t expected = (p & 0xFF000000u) | scaled(16) | scaled(8) | scaled(0);
            ASSERT_EQ(dst[i], expected) << "keep " << keep << " pixel " << i;
        }
    }
}

// Alpha of a 40 x 30 card: corners cut, a see-through shadow row at the bottom.
std::vector<uint8_t> cardAlpha() {
    std::vector<uint8_t> a(40 * 30, 255);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int dx = std::min(x, 39 - x);
            const int dy = std::min(y, 29 - y);
            if (dx + dy < 5 || y == 29) {
                a[static_cast<size_t>(y * 40 + x)] = y == 29 ? 90 : 0;
            }
        }
    }
    return a;
}

TEST(PixelRects, OpaqueInteriorHoldsOnlyOpaquePixelsAndMostOfThem) {
    const std::vector<uint8_t> alpha = cardAlpha();
    const PixelRect r = opaqueInterior(alpha.data(), 40, 30, 1);
    ASSERT_FALSE(r.empty());
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            EXPECT_EQ(alpha[static_cast<size_t>(y * 40 + x)], 255) << x << "," << y;
        }
    }
    EXPECT_GT(r.area(), 40 * 30 / 2);

    const std::vector<uint8_t> clear(16, 0);
    EXPECT_TRUE(opaqueInterior(clear.data(), 4, 4, 1).empty());
    const std::vector<uint8_t> solid(16, 255);
    EXPECT_EQ(opaqueInterior(solid.data(), 4, 4, 1), (PixelRect{0, 0, 4, 4}));
}

TEST(PixelRects, ResampleKeepsAPictureAtItsOwnSizeAndBlendsBetweenPixels) {
    auto s = Sprites::make("two", 2, 1);
    s->setPixel(0, 0, Color::black());
    s->setPixel(1, 0, Color::white());
    EXPECT_EQ(resampleLinear(*s, {0, 0, 2, 1}, 2, 1), toArgb(*s));
    const std::vector<uint32_t> wide = resampleLinear(*s, {0, 0, 2, 1}, 8, 1);
    ASSERT_EQ(wide.size(), 8u);
    EXPECT_EQ(wide.front(), 0xFF000000u);  // the ends keep their colour
    EXPECT_EQ(wide.back(), 0xFFFFFFFFu);
    for (size_t i = 1; i < wide.size(); ++i) {
        EXPECT_GE(wide[i] & 0xFF, wide[i - 1] & 0xFF);  // and the middle rises between them
    }
    EXPECT_GT(wide[4] & 0xFF, 0x40u);
    EXPECT_LT(wide[3] & 0xFF, 0xC0u);
}

// ---- frames on the headless renderer -----------------------------------------------------------

Uint32 rgbAt(SDL_Surface* s, int x, int y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint32 raw = 0;
    std::memcpy(&raw, row + x * s->format->BytesPerPixel, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
    return (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
}

// Close enough: the renderer may round blends a few steps differently from SDL.
bool near(Uint32 a, Uint32 b, int tolerance = 6) {
    for (int shift : {0, 8, 16}) {
        const int da = static_cast<int>((a >> shift) & 0xFF);
        const int db = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(da - db) > tolerance) {
            return false;
        }
    }
    return true;
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BackendConfig config;
        config.headless = true;
        ASSERT_TRUE(Backend::open(config));
        canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
    }
    void TearDown() override {
        for (SDL_Surface* s : shots_) {
            SDL_FreeSurface(s);
        }
        Backend::close();
    }
    // An image on the canvas, centred at `pos` from the screen's centre (reference units).
    Image* image(const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size,
                 Color color = Color::white()) {
        auto* g = GameObject::create(name, &canvas->transform());
        rectOf(*g).setSizeDelta(size);
        rectOf(*g).setAnchoredPosition(pos);
        auto* img = g->addComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = color;
        return img;
    }
    // The next frame as a picture (owned by the fixture).
    SDL_Surface* shot() {
        const std::string png = (std::filesystem::path(world.dataDir()) /
                                 ("shot" + std::to_string(shots_.size()) + ".png"))
                                    .string();
        EXPECT_TRUE(Backend::captureScreen(png));
        world.step(1);
        SDL_Surface* s = IMG_Load(png.c_str());
        EXPECT_NE(s, nullptr);
        shots_.push_back(s);
        return s;
    }

    testkit::TestWorld world;
    GameObject* canvas = nullptr;

  private:
    std::vector<SDL_Surface*> shots_;
};

// A 200 x 200 card (green unless told) with see-through corners (the corner triangles 40
// pixels deep).
SpritePtr card(Color color = Color::rgb8(0, 200, 0), const std::string& name = "card") {
    auto s = Sprites::make(name, 200, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const int dx = std::min(x, 199 - x);
            const int dy = std::min(y, 199 - y);
            if (dx + dy >= 40) {
                s->setPixel(x, y, color);
            }
        }
    }
    return Sprites::add(s);
}

TEST_F(RendererTest, OpaqueArtHidesWhatItCoversAndNothingElse) {
    // Red behind everything; a blue square wholly under the card's opaque middle; the card;
    // a half see-through white strip across the card's top.
    image("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(255, 0, 0));
    image("Under", nullptr, {0, 0}, {60, 60}, Color::rgb8(0, 0, 255));
    image("Card", card(), {0, 0}, {200, 200});
    image("Veil", nullptr, {0, 80}, {200, 20}, Color{1.0f, 1.0f, 1.0f, 0.5f});
    world.step(3);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    // The card's centre is at screen (320, 568); y grows downwards in the picture.
    EXPECT_EQ(rgbAt(s, 320, 568), 0x00C800u);              // the card hides the blue square
    EXPECT_EQ(rgbAt(s, 222, 470), 0xFF0000u);              // its see-through corner shows red
    EXPECT_EQ(rgbAt(s, 100, 568), 0xFF0000u);              // beside it, red
    EXPECT_TRUE(near(rgbAt(s, 320, 488), 0x80E380u));      // the veil over the card
    EXPECT_TRUE(near(rgbAt(s, 222 + 4, 488), 0xFF8080u));  // the veil over a corner: red shows
    EXPECT_GE(Backend::renderStats().hidden, 1);           // the blue square was not drawn
}

TEST_F(RendererTest, TintedArtKeepsItsTintInItsOpaqueMiddleAndItsRim) {
    image("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(0, 0, 0));
    image("Card", card(Color::white(), "white card"), {0, 0}, {200, 200}, Color::rgb8(255, 128, 0));
    world.step(3);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(rgbAt(s, 320, 568), 0xFF8000u));  // the middle, copied unblended
    EXPECT_TRUE(near(rgbAt(s, 320, 470), 0xFF8000u));  // the top edge, in the blended rim
}

TEST_F(RendererTest, SpriteShownAtAnotherSizeIsResampledOnceAndNotEveryFrame) {
    // Four colours in a 2 x 2 sprite, shown 200 x 200: each quarter keeps its colour.
    auto s = Sprites::make("quads", 2, 2);
    s->setPixel(0, 0, Color::rgb8(255, 0, 0));
    s->setPixel(1, 0, Color::rgb8(0, 255, 0));
    s->setPixel(0, 1, Color::rgb8(0, 0, 255));
    s->setPixel(1, 1, Color::rgb8(255, 255, 255));
    Image* img = image("Quads", Sprites::add(s), {0, 0}, {200, 200});
    world.step(3);
    const int made = Backend::renderStats().resamples;
    EXPECT_EQ(made, 1);
    SDL_Surface* pic = shot();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(rgbAt(pic, 230, 478), 0xFF0000u);
    EXPECT_EQ(rgbAt(pic, 410, 478), 0x00FF00u);
    EXPECT_EQ(rgbAt(pic, 230, 658), 0x0000FFu);
    EXPECT_EQ(rgbAt(pic, 410, 658), 0xFFFFFFu);
    world.step(10);
    EXPECT_EQ(Backend::renderStats().resamples, made);
    // A size that changes every frame is stretched as it goes, not copied at every size.
    for (int i = 0; i < 10; ++i) {
        rectOf(img->gameObject()).setSizeDelta({200.0f + 3.0f * static_cast<float>(i), 200.0f});
        world.step(1);
    }
    EXPECT_EQ(Backend::renderStats().resamples, made);
    world.step(2);  // and once it rests, its last size is copied
    EXPECT_EQ(Backend::renderStats().resamples, made + 1);
}

TEST_F(RendererTest, ArtWithAPainterIsPaintedAtTheSizeItIsShown) {
    // White on the left half, black on the right, at any size: a hard edge in the middle.
    SpritePtr split = Sprites::addPainted("split", 10, 10, [](Sprite& s) {
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                s.setPixel(x, y, x < s.width / 2 ? Color::white() : Color::black());
            }
        }
    });
    image("Split", split, {0, 0}, {200, 200});
    world.step(3);
    EXPECT_EQ(Backend::renderStats().repaints, 1);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    // Shown 20 times its size from x = 220: stretched, the edge would blur over 20 pixels.
    EXPECT_EQ(rgbAt(s, 319, 568), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(s, 320, 568), 0x000000u);
}

TEST_F(RendererTest, OnlyWhatChangedIsDrawnAgainAndThePictureFollowsEveryChange) {
    image("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(40, 40, 40));
    Image* box = image("Box", nullptr, {-100, 0}, {100, 100}, Color::rgb8(255, 0, 0));
    Image* top = image("Top", card(), {100, 0}, {200, 200});
    world.step(3);
    EXPECT_EQ(Backend::renderStats().redrawnPixels, 0);  // nothing moved: nothing drawn

    box->color = Color::rgb8(0, 0, 255);
    world.step(1);
    const int64_t redrawn = Backend::renderStats().redrawnPixels;
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, 640 * 1136 / 10);  // about the box, not the screen
    top->gameObject().setActive(false);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rgbAt(s, 220, 568), 0x0000FFu);  // the box's new colour
    EXPECT_EQ(rgbAt(s, 420, 568), 0x282828u);  // where the card was, the background again
}

TEST_F(RendererTest, ManyChangesAtOnceRedrawTheirBoxNotTheWholeScreen) {
    image("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(40, 40, 40));
    // A window's dim over the lower part of the screen, and thirty small lights under it
    // (more changed rectangles than are drawn one by one), apart from each other.
    std::vector<Image*> lights;
    for (int i = 0; i < 30; ++i) {
        const float x = -250.0f + 100.0f * static_cast<float>(i % 6);
        const float y = -450.0f + 60.0f * static_cast<float>(i / 6);
        lights.push_back(
            image("Light" + std::to_string(i), nullptr, {x, y}, {20, 20}, Color::rgb8(255, 0, 0)));
    }
    image("Dim", nullptr, {0, -300}, {640, 500}, Color{0.0f, 0.0f, 0.0f, 0.5f});
    world.step(3);
    for (Image* l : lights) {
        l->color = Color::rgb8(0, 255, 0);
    }
    world.step(1);
    const int64_t redrawn = Backend::renderStats().redrawnPixels;
    // The box round the lights: 520 x 260 pixels, not the screen's 640 x 1136.
    EXPECT_GT(redrawn, 500 * 240);
    EXPECT_LT(redrawn, 640 * 1136 / 3);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    // Light 0 is centred at (70, 1018) in the picture; the dim halves it.
    EXPECT_TRUE(near(rgbAt(s, 70, 1018), 0x008000u));
    EXPECT_TRUE(near(rgbAt(s, 100, 1018), 0x141414u));  // between the lights: the dimmed back
    EXPECT_EQ(rgbAt(s, 320, 100), 0x282828u);           // above the dim, untouched
}

// Pixels of two captures that differ, and where the first one is.
int differingPixels(SDL_Surface* a, SDL_Surface* b, std::string& first) {
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
        first = "different sizes";
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (rgbAt(a, x, y) != rgbAt(b, x, y)) {
                if (count++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return count;
}

// A fade used to be a quad of the white sprite tinted with the fade's colour, drawn over the
// whole screen; it is now the list's veil, applied as the picture is shown. The picture must be
// the same to the pixel, on the first frame of an alpha and on the frames after.
TEST_F(RendererTest, AVeilShowsExactlyWhatATintedQuadOverEverythingShowed) {
    image("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(200, 120, 40));
    image("Card", card(), {-120, 200}, {200, 200});
    image("Tinted", card(Color::white(), "white card"), {120, -200}, {300, 260},
          Color{0.3f, 0.6f, 1.0f, 0.8f});
    image("Glass", nullptr, {0, 0}, {400, 90}, Color{1.0f, 1.0f, 1.0f, 0.35f});
    world.step(3);
    SDL_Surface* plain = shot();
    const float full = static_cast<float>(Screen::width());
    const float high = static_cast<float>(Screen::height());
    Color quad{};
    bool quadOn = false;
    Color veil{};
    bool veilOn = false;
    const int overlay = Overlays::add([&](DrawList& list) {
        if (quadOn) {
            list.drawTexture({0.0f, 0.0f, full, high}, Sprites::white(), quad);
        }
        if (veilOn) {
            list.veil(veil);
        }
    });
    const Color colours[] = {Color::black(), Color::rgb8(40, 90, 200)};
    const float alphas[] = {1.0f / 30.0f, 0.25f, 0.5f, 0.77f, 29.0f / 30.0f, 1.0f};
    for (const Color& colour : colours) {
        for (float a : alphas) {
            Color c = colour;
            c.a = a;
            veil = c;
            veilOn = true;
            world.step(2);
            SDL_Surface* veiled = shot();
            veilOn = false;
            quad = c;
            quadOn = true;
            SDL_Surface* firstFrame = shot();  // the quad's size not seen yet: stretched by SDL
            world.step(2);
            SDL_Surface* later = shot();  // its copy made at the screen's size
            quadOn = false;
            world.step(70);  // the copy let go again
            std::string where;
            EXPECT_GT(differingPixels(plain, veiled, where), 600 * 1000) << "alpha " << a;
            EXPECT_EQ(differingPixels(veiled, firstFrame, where), 0)
                << "alpha " << a << " colour " << colour.r << ": first at " << where;
            EXPECT_EQ(differingPixels(veiled, later, where), 0)
                << "alpha " << a << " colour " << colour.r << ": first at " << where;
        }
    }
    Overlays::remove(overlay);
}

// The same little animation played twice, once drawing every frame and once drawing only the
// frames it captures: a box sliding, a card resized every frame and then left at rest, art
// with a painter, a half see-through strip. Returns the captures' pixels (RGB rows).
std::vector<std::vector<Uint32>> playAnimation(bool drawOnlyWhenCaptured, int& presented) {
    testkit::TestWorld world;
    BackendConfig config;
    config.headless = true;
    config.drawOnlyWhenCaptured = drawOnlyWhenCaptured;
    EXPECT_TRUE(Backend::open(config));
    const int presentedBefore = Backend::framesPresented();
    auto* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    auto place = [&](const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size, Color c) {
        auto* g = GameObject::create(name, &canvas->transform());
        rectOf(*g).setSizeDelta(size);
        rectOf(*g).setAnchoredPosition(pos);
        auto* img = g->addComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = c;
        return img;
    };
    place("Back", nullptr, {0, 0}, {640, 1136}, Color::rgb8(30, 60, 90));
    Image* box = place("Box", nullptr, {-200, 300}, {80, 80}, Color::rgb8(250, 200, 0));
    Image* grow =
        place("Grow", card(Color::rgb8(200, 0, 90), "grow"), {0, 0}, {100, 100}, Color::white());
    SpritePtr split = Sprites::addPainted("split2", 10, 10, [](Sprite& s) {
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                s.setPixel(x, y, x < s.width / 2 ? Color::white() : Color::black());
            }
        }
    });
    place("Split", split, {150, -300}, {160, 120}, Color::white());
    place("Strip", nullptr, {0, -100}, {640, 40}, Color{1.0f, 1.0f, 1.0f, 0.4f});
    std::vector<std::vector<Uint32>> out;
    auto capture = [&](const std::string& name) {
        const std::string png = (std::filesystem::path(world.dataDir()) / (name + ".png")).string();
        EXPECT_TRUE(Backend::captureScreen(png));
        world.step(1);
        SDL_Surface* s = IMG_Load(png.c_str());
        EXPECT_NE(s, nullptr);
        std::vector<Uint32> px;
        for (int y = 0; s != nullptr && y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                px.push_back(rgbAt(s, x, y));
            }
        }
        SDL_FreeSurface(s);
        out.push_back(std::move(px));
    };
    for (int i = 0; i < 40; ++i) {
        rectOf(box->gameObject())
            .setAnchoredPosition({-200.0f + 7.0f * static_cast<float>(i), 300});
        if (i < 20) {
            const float side = 100.0f + 5.0f * static_cast<float>(i);
            rectOf(grow->gameObject()).setSizeDelta({side, side});
        }
        if (i == 15 || i == 20 || i == 21 || i == 39) {
            capture("frame" + std::to_string(i));  // growing, its last size, at rest, later
        } else {
            world.step(1);
        }
    }
    presented = Backend::framesPresented() - presentedBefore;
    Backend::close();
    return out;
}

TEST(HeadlessDrawing, FramesDrawnOnlyForCapturesShowWhatEveryFrameDrawnShows) {
    int everyPresented = 0;
    int capturedPresented = 0;
    const auto every = playAnimation(false, everyPresented);
    const auto captured = playAnimation(true, capturedPresented);
    ASSERT_EQ(every.size(), 4u);
    ASSERT_EQ(captured.size(), every.size());
    for (size_t k = 0; k < every.size(); ++k) {
        ASSERT_EQ(every[k].size(), captured[k].size());
        size_t differ = 0;
        for (size_t i = 0; i < every[k].size(); ++i) {
            differ += every[k][i] != captured[k][i] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0u) << "capture " << k;
    }
    EXPECT_GE(everyPresented, 40);
    EXPECT_EQ(capturedPresented, 4);  // only the captured frames were drawn
}

}  // namespace

// ---- a window of another shape -----------------------------------------------------------------

TEST(WindowShape, PictureKeepsItsShapeWithBarsAndThePointerIsMappedThroughIt) {
    struct Case {
        int w, h;
        bool barsLeftRight;
    };
    for (const Case& c : {Case{800, 800, true}, Case{400, 1000, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        testkit::TestWorld world;
        BackendConfig config;
        config.headless = true;
        config.width = c.w;
        config.height = c.h;
        ASSERT_TRUE(Backend::open(config));
        // The game sees a screen of its own portrait shape, centred in the window.
        const int sw = Screen::width();
        const int sh = Screen::height();
        EXPECT_NEAR(static_cast<float>(sh) / static_cast<float>(sw), 1136.0f / 640.0f, 0.02f);
        if (c.barsLeftRight) {
            EXPECT_EQ(sh, c.h);
            EXPECT_LT(sw, c.w);
        } else {
            EXPECT_EQ(sw, c.w);
            EXPECT_LT(sh, c.h);
        }
        // A round red dot in the middle of a white picture.
        auto* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        auto* back = GameObject::create("Back", &canvas->transform());
        rectOf(*back).stretchToParent();
        back->addComponent<Image>();
        auto dot = Sprites::make("dot", 101, 101);
        for (int y = 0; y < 101; ++y) {
            for (int x = 0; x < 101; ++x) {
                if ((x - 50) * (x - 50) + (y - 50) * (y - 50) <= 50 * 50) {
                    dot->setPixel(x, y, Color::rgb8(255, 0, 0));
                }
            }
        }
        auto* d = GameObject::create("Dot", &canvas->transform());
        rectOf(*d).setSizeDelta({200.0f, 200.0f});
        d->addComponent<Image>()->sprite = Sprites::add(dot);
        world.step(3);
        const std::string png = (std::filesystem::path(world.dataDir()) / "shape.png").string();
        ASSERT_TRUE(Backend::captureScreen(png));
        world.step(1);

        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, c.w);
        ASSERT_EQ(s->h, c.h);
        // Where the picture lies: the first non-black pixels across the middle.
        int left = 0;
        while (left < c.w && rgbAt(s, left, c.h / 2) == 0x000000u) {
            ++left;
        }
        int top = 0;
        while (top < c.h && rgbAt(s, c.w / 2, top) == 0x000000u) {
            ++top;
        }
        if (c.barsLeftRight) {
            EXPECT_NEAR(left, (c.w - sw) / 2, 2);  // bars on both sides, about even
            EXPECT_EQ(top, 0);
        } else {
            EXPECT_NEAR(top, (c.h - sh) / 2, 6);
            EXPECT_EQ(left, 0);
        }
        EXPECT_EQ(rgbAt(s, left + 5, top + 5), 0xFFFFFFu);
        EXPECT_EQ(rgbAt(s, left + sw - 5, top + sh - 5), 0xFFFFFFu);
        if (left + sw < c.w) {
            EXPECT_EQ(rgbAt(s, left + sw + 1, c.h / 2), 0x000000u);
        }
        if (top + sh < c.h) {
            EXPECT_EQ(rgbAt(s, c.w / 2, top + sh + 1), 0x000000u);
        }
        // The dot in the picture's middle is as wide as it is tall.
        const int cx = left + sw / 2;
        const int cy = top + sh / 2;
        auto reach = [&](int dx, int dy) {
            int n = 0;
            while (rgbAt(s, cx + dx * (n + 1), cy + dy * (n + 1)) == 0xFF0000u) {
                ++n;
            }
            return n;
        };
        EXPECT_GT(reach(1, 0), 20);
        EXPECT_NEAR(reach(1, 0), reach(0, 1), 2);
        EXPECT_NEAR(reach(-1, 0), reach(0, -1), 2);
        SDL_FreeSurface(s);

        // A press at the window point of the picture's pixel (10, 20) from its lower-left.
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = left + 10;
        e.button.y = top + sh - 20;
        SDL_PushEvent(&e);
        Backend::pumpEvents();
        world.step(1);
        EXPECT_NEAR(Pointer::position().x, 10.0f, 1.0f);
        EXPECT_NEAR(Pointer::position().y, 20.0f, 1.0f);
        Backend::close();
    }
}

TEST_F(RendererTest, AScenesFirstResampledCopiesAreSpreadOverItsFirstFrames) {
    // Three sprites shown full screen at another size: three screenfuls of copies to make. A
    // frame makes a screenful at most, and the picture is the same once they are all made.
    for (int i = 0; i < 3; ++i) {
        auto s = Sprites::make("layer" + std::to_string(i), 4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                s->setPixel(x, y, Color::rgb8(40 * (i + 1), 0, 0, i == 0 ? 255 : 128));
            }
        }
        image("Layer" + std::to_string(i), Sprites::add(s), {0, 0}, {640, 1136});
    }
    std::vector<int> made;
    int last = Backend::renderStats().resamples;
    for (int frame = 0; frame < 6; ++frame) {
        world.step(1);
        const int now = Backend::renderStats().resamples;
        made.push_back(now - last);
        last = now;
    }
    EXPECT_EQ(made, (std::vector<int>{0, 1, 1, 1, 0, 0}));
}

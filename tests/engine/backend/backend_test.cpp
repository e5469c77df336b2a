// The SDL back end: retained text, event mapping, and what a headless frame puts on screen.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/input_mapper.h"
#include "engine/backend/text_cache.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

using namespace bk;

namespace {

TEST(WrapTest, BreaksBetweenCjkCharactersAfterSpacesAndNotBeforeClosingMarks) {
    // Every byte is 4 pixels wide: an ASCII letter 4, a CJK character 12.
    auto measure = [](const std::string& s) { return static_cast<int>(s.size()) * 4; };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hello world", 1000, {"hello world"}},
        {"hello world", 30, {"hello", "world"}},
        {"是宝箱勇者", 36, {"是宝箱", "勇者"}},
        // "！" may not begin a line: "箱" moves down with it (and "者" is not left alone).
        {"是宝箱！勇者", 36, {"是宝", "箱！", "勇者"}},
        {"abcdefghij", 20, {"abcde", "fghij"}},
        {"", 20, {""}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(wrapLine(k.text, k.width, measure), k.lines) << k.text << " / " << k.width;
    }
}

TEST(WrapTest, NoLineHoldsALoneCharacterWhenTheSameLinesCanAvoidIt) {
    auto measure = [](const std::string& s) { return static_cast<int>(s.size()) * 4; };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // Eleven to a line would strand "用": two even lines instead.
        {"那边的空地上盖房子要用", 120, {"那边的空地上", "盖房子要用"}},
        {"今天要去那边的空地上盖房子要用", 168, {"今天要去那边的空", "地上盖房子要用"}},
        {"甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未未",
         72,
         {"甲乙丙丁戊", "己庚辛壬癸", "子丑寅卯辰", "巳午未未"}},
        // The even split never puts the closing mark first.
        {"甲乙丙丁戊！己", 72, {"甲乙丙丁", "戊！己"}},
        // Lines that are full without a lone character stay as they were.
        {"甲乙丙丁戊己庚辛", 72, {"甲乙丙丁戊己", "庚辛"}},
        {"甲乙丙丁戊己。", 72, {"甲乙丙丁戊", "己。"}},
        {"hello big world", 40, {"hello big", "world"}},
        // Unavoidable: one character a line, or a word cut to fit.
        {"甲乙", 12, {"甲", "乙"}},
        {"abcdefghijk", 20, {"abcde", "fghij", "k"}},
        {"aaaa b", 16, {"aaaa", "b"}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(wrapLine(k.text, k.width, measure), k.lines) << k.text << " / " << k.width;
    }
}

class SoftwareTarget : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = findCjkFont();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    std::string font_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SoftwareTarget, TextCacheRendersEachDistinctTextOnceAndEvictsUnusedOnes) {
    if (font_.empty()) {
        GTEST_SKIP() << "no CJK font installed";
    }
    TextCache cache;
    ASSERT_TRUE(cache.loadFont(font_));
    const std::string msg = "是宝箱！勇者发现了『铁之剑』";
    Color white = Color::white();
    const TextCache::Entry* a = cache.get(renderer_, msg, 24, white, 200, 0, 1.0f);
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->height, 30);  // wrapped to two lines at 200 pixels
    for (int i = 0; i < 10; ++i) {
        cache.get(renderer_, msg, 24, white, 200, 0, 1.0f);
        cache.get(renderer_, msg, 24, {1, 1, 1, 0.3f}, 200, 0, 1.0f);  // alpha is not a key
        cache.endFrame();
    }
    EXPECT_EQ(cache.renderCount(), 1);
    cache.get(renderer_, msg, 24, Color::red(), 200, 0, 1.0f);  // colour is
    cache.get(renderer_, msg, 20, white, 200, 0, 1.0f);         // and size
    cache.get(renderer_, msg, 24, white, 0, 0, 1.0f);           // and wrap width
    EXPECT_EQ(cache.renderCount(), 4);
    EXPECT_EQ(cache.size(), 4);
    for (int i = 0; i <= cache.keepFrames; ++i) {
        cache.get(renderer_, msg, 24, white, 200, 0, 1.0f);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1);  // the three not drawn lately are gone
    EXPECT_EQ(cache.renderCount(), 4);
}

class AppEvents : public ComponentT<AppEvents> {
  public:
    std::vector<std::string> log;
    void onApplicationPause(bool p) override {
        log.push_back(std::string(p ? "pause" : "unpause") + "@" +
                      std::to_string(Time::frameCount()));
    }
    void onApplicationFocus(bool f) override {
        log.push_back(std::string(f ? "focus" : "blur") + "@" + std::to_string(Time::frameCount()));
    }
};

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(InputMapperTest, WindowStateBecomesApplicationEventsOnce) {
    testkit::TestWorld world;
    auto* rec = GameObject::create("Rec")->addComponent<AppEvents>();
    InputMapper m;
    world.step(1);
    m.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // at launch: already focused
    world.step(1);
    EXPECT_TRUE(rec->log.empty());
    m.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    m.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    world.step(1);
    m.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    m.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    world.step(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"blur@3", "pause@3", "unpause@4", "focus@4"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(m.handle(quit));
}

TEST(InputMapperTest, MouseAndTouchMergeIntoOnePointer) {
    testkit::TestWorld world;
    InputMapper m;
    m.setSizes(640, 1136, 320, 568);  // a high-density window: output is twice the window
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 68;
    down.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: ignored
    m.handle(down);
    EXPECT_EQ(Pointer::queued(), 0);
    down.button.which = 0;
    m.handle(down);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    m.handle(up);
    world.step(1);
    EXPECT_TRUE(Pointer::pressedThisFrame());
    EXPECT_TRUE(Pointer::releasedThisFrame());
    EXPECT_FLOAT_EQ(Pointer::position().x, 200.0f);
    EXPECT_FLOAT_EQ(Pointer::position().y, 1136.0f - 136.0f);

    // The first finger is the pointer; a second finger and touch copies of the mouse are not.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    m.handle(f);
    f.tfinger.fingerId = 8;
    m.handle(f);
    f.tfinger.fingerId = 7;
    f.tfinger.touchId = SDL_MOUSE_TOUCHID;
    f.type = SDL_FINGERUP;
    m.handle(f);
    EXPECT_EQ(Pointer::queued(), 1);
    f.tfinger.touchId = 1;
    m.handle(f);
    world.step(1);
    EXPECT_TRUE(Pointer::releasedThisFrame());
    EXPECT_FLOAT_EQ(Pointer::position().x, 160.0f);
    EXPECT_FLOAT_EQ(Pointer::position().y, 284.0f);
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    Uint32 raw = 0;
    std::memcpy(&raw, row + x * s->format->BytesPerPixel, 4);
    SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
    return (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
}

TEST(HeadlessTest, FrameDrawsTheLetterboxedWorldAndTextIsRenderedOncePerString) {
    testkit::TestWorld world;
    BackendConfig config;
    config.headless = true;
    ASSERT_TRUE(Backend::open(config));
    // A camera with bars left and right and a red sprite at the world origin.
    auto* camObj = GameObject::create("Main Camera");
    auto* cam = camObj->addComponent<Camera>();
    cam->rect = {0.25f, 0.0f, 0.5f, 1.0f};
    cam->backgroundColor = Color::rgb8(0, 0, 255);
    Sprites::addSolid("red", 100, 100, Color::red());
    GameObject::create("Dot")->addComponent<SpriteRenderer>()->setSprite("red");
    auto* canvasObj = GameObject::create("Canvas");
    canvasObj->addComponent<Canvas>();
    std::vector<Text*> texts;
    for (int i = 0; i < 5; ++i) {
        auto* t = GameObject::create("T" + std::to_string(i), &canvasObj->transform());
        rectOf(*t).setSizeDelta({300, 40});
        rectOf(*t).setAnchoredPosition({0.0f, 400.0f - 50.0f * i});
        auto* text = t->addComponent<Text>();
        text->setText("行 " + std::to_string(i));
        texts.push_back(text);
    }
    std::string png = (std::filesystem::path(world.dataDir()) / "frame.png").string();
    world.step(3);
    ASSERT_TRUE(Backend::captureScreen(png));
    world.step(1);
    bool haveFont = !Backend::fontPath().empty();
    if (haveFont) {
        EXPECT_EQ(Backend::textRenderCount(), 5);
        texts[2]->setText("变了");
        world.step(10);
        EXPECT_EQ(Backend::textRenderCount(), 6);
    }
    Backend::close();

    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 1136);
    EXPECT_EQ(pixelAt(shot, 20, 600), 0x000000u);   // the bar
    EXPECT_EQ(pixelAt(shot, 200, 100), 0x0000FFu);  // the camera's background
    // A one-unit sprite at the centre: 1136 / 10 = 113.6 pixels a side.
    EXPECT_EQ(pixelAt(shot, 320, 568), 0xFF0000u);
    EXPECT_EQ(pixelAt(shot, 320, 568 + 60), 0x0000FFu);
    SDL_FreeSurface(shot);
}

}  // namespace

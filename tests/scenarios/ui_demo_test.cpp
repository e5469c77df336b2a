// A demonstration scene of the engine's presentation layer, run headless by a script: CJK text,
// a button, a scrolled list and a world sprite, captured to PNG. The scene exists only here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/host.h"
#include "app/options.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

using namespace bk;

namespace {

// Builds a small scene in code, plays it headless from a text script and checks the exit status
// and the captured picture. runScript() registers buildDemo() under the scene name that the
// options then ask for, so registration has to come before app::run. Tapping the menu button sends
// "Tap" to DemoCounter, which rewrites CoinText, and the script reads that text back. Scripts find
// objects by path, so renaming an object in buildDemo() breaks the scripts that name it. This
// message is both shown by the scene and expected by the script, so the two cannot drift apart.
const char* const kMessage = "是宝箱！勇者发现了『铁之剑』";

// Counts taps that arrive as a named message rather than a direct call. The name registered in the
// constructor has to match the one the button binds in buildDemo().
class DemoCounter : public ComponentT<DemoCounter> {
  public:
    Ref<Text> coins;
    int count = 0;
    DemoCounter() { onMessage("Tap", &DemoCounter::tap); }
    void tap() {
        ++count;
        // The count goes up even when the text is unset or gone; only the display is skipped.
        if (Text* t = coins.get()) {
            t->setText(std::to_string(count));
        }
    }
    // Hands the held reference to the remapper so it can be redirected; another Ref field would
    // have to be passed here too.
    void remapRefs(const RefRemap& remap) override { remap(coins); }
};

// A panel drawn at the size it is shown: a fill with a two-pixel rim, corners cut.
SpritePtr panelSprite(const std::string& name, int w, int h, Color fill, Color rim) {
    auto s = Sprites::make(name, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance to the nearer side, 0 on the outermost pixel: for w = 600, both x = 0 and x
            // = 599 give 0.
            int dx = std::min(x, w - 1 - x);
            int dy = std::min(y, h - 1 - y);
            // Cuts a small triangle from each corner: four pixels in the outermost row, then
            // three, two and one. They keep whatever Sprites::make put there.
            if (dx + dy < 4) {
                continue;
            }
            // Distances 0 to 2 are rim and 3 onwards is fill, so in the middle of a side x = 2 is
            // rim and x = 3 is fill.
            bool edge = dx < 3 || dy < 3;
            s->setPixel(x, y, edge ? rim : fill);
        }
    }
    return Sprites::add(s);
}

// A soft round dot for the sparkle.
SpritePtr dotSprite() {
    auto s = Sprites::make("DemoDot", 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // 7.5 is the midpoint of pixels 0 to 15, which keeps the dot symmetrical.
            float dx = static_cast<float>(x) - 7.5f;
            float dy = static_cast<float>(y) - 7.5f;
            // Opacity falls in a straight line with distance from the centre. Pixel (7, 7) is
            // about 0.71 away and gets 0.91; corner (0, 0) is about 10.6 away and comes out near
            // -0.33, which the next line raises to 0.
            float a = 1.0f - std::sqrt(dx * dx + dy * dy) / 8.0f;
            s->setPixel(x, y, {1.0f, 1.0f, 1.0f, a < 0.0f ? 0.0f : a});
        }
    }
    return Sprites::add(s);
}

SpritePtr chestSprite() {
    auto s = Sprites::make("DemoChest", 64, 56);
    Color wood = Color::rgb8(150, 90, 40);
    Color dark = Color::rgb8(90, 50, 20);
    Color gold = Color::rgb8(240, 200, 60);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool border = x < 3 || x > 60 || y < 3 || y > 52;
            // A full-width strip six rows high, joined with a clasp 6 pixels wide and 15 high that
            // sticks out above and below it.
            bool band = (y >= 20 && y <= 25) || (x >= 29 && x <= 34 && y >= 18 && y <= 32);
            // The band is tested before the border, so the gold runs right to the edge: (0, 22) is
            // gold although it also lies in the border.
            s->setPixel(x, y, band ? gold : border ? dark : wood);
        }
    }
    return Sprites::add(s);
}

// The parent is dereferenced, so it must not be null; top-level objects are made with
// GameObject::create instead.
GameObject* uiRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* g = GameObject::create(name, &parent->transform());
    auto& rt = rectOf(*g);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return g;
}

Text* label(GameObject* parent, const std::string& name, const std::string& text, int size,
            Color color, TextAnchor align) {
    auto* g = GameObject::create(name, &parent->transform());
    // The text covers its whole parent; callers that want a margin then set a negative size delta.
    rectOf(*g).stretchToParent();
    auto* t = g->addComponent<Text>();
    t->setText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    return t;
}

void buildDemo(Scene&) {
    Color frame = Color::rgb8(200, 200, 255);
    Color night = Color::rgb8(30, 30, 60, 220);
    // Each panel sprite has the same size as the rect that shows it below, so the rim is not
    // stretched. Change both together.
    SpritePtr panel = panelSprite("DemoPanel", 600, 180, night, frame);
    SpritePtr listPanel = panelSprite("DemoList", 520, 420, night, frame);
    SpritePtr button =
        panelSprite("DemoButton", 260, 90, Color::rgb8(70, 160, 70), Color::rgb8(20, 80, 20));
    SpritePtr row =
        panelSprite("DemoRow", 500, 70, Color::rgb8(245, 235, 210), Color::rgb8(150, 120, 80));
    SpritePtr chest = chestSprite();

    auto* camObj = GameObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* cam = camObj->addComponent<Camera>();
    cam->orthographicSize = 5.68f;
    cam->backgroundColor = Color::rgb8(120, 180, 230);

    auto* chestObj = GameObject::create("Chest");
    chestObj->transform().localPosition = {0.0f, 2.1f, 0.0f};
    chestObj->transform().localScale = {2.0f, 2.0f, 1.0f};
    chestObj->addComponent<SpriteRenderer>()->sprite = chest;
    // A child of the chest, so it follows the chest's position and scale.
    auto* sparkle = GameObject::create("Sparkle", &chestObj->transform());
    auto* p = sparkle->addComponent<ParticleEmitter>();
    p->loop = true;
    p->rate = 30.0f;
    p->speed = 0.6f;
    p->spread = 60.0f;
    p->sprite = dotSprite();
    p->startSize = 0.12f;
    p->endSize = 0.04f;
    p->startColor = Color::rgb8(255, 250, 180);

    auto* canvasObj = GameObject::create("Canvas");
    canvasObj->addComponent<Canvas>();
    canvasObj->addComponent<EventSystem>();
    auto* counter = canvasObj->addComponent<DemoCounter>();

    auto* message = uiRect("Message", canvasObj, {0.0f, 430.0f}, {600.0f, 180.0f});
    message->addComponent<Image>()->sprite = panel;
    auto* msgText = label(message, "Text", kMessage, 40, Color::white(), TextAnchor::MiddleCenter);
    // On a stretched rect the size delta is added to the parent's size, so the text gets 560 by
    // 160 inside the 600 by 180 panel.
    rectOf(msgText->gameObject()).setSizeDelta({-40.0f, -20.0f});

    auto* coinText = uiRect("CoinText", canvasObj, {250.0f, 540.0f}, {120.0f, 40.0f});
    auto* coins = coinText->addComponent<Text>();
    coins->setText("0");
    coins->fontSize = 30;
    coins->color = Color::rgb8(255, 230, 80);
    coins->alignment = TextAnchor::MiddleRight;
    // Without this link the taps would still be counted, but CoinText would stay at "0".
    counter->coins = coins;

    auto* list = uiRect("List", canvasObj, {0.0f, -170.0f}, {520.0f, 420.0f});
    list->addComponent<Image>()->sprite = listPanel;
    // Hides the rows that fall outside the list, which is far shorter than its content.
    list->addComponent<RectMask>();
    auto* scroll = list->addComponent<ScrollRect>();
    auto* content = uiRect("Content", list, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& crt = rectOf(*content);
    // Anchored along the list's top edge with the pivot at the top, so the content takes the
    // list's width and grows downwards as rows add height.
    crt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    crt.setPivot({0.5f, 1.0f});
    crt.setSizeDelta({0.0f, 0.0f});
    crt.setAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->addComponent<VerticalLayoutGroup>();
    // The content starts with no height and takes it from its rows: 20 rows of 70, 19 gaps of 8
    // and 20 of padding make 1572, against a window of 420.
    layout->fitHeightToRows = true;
    layout->padding = {10.0f, 10.0f, 10.0f, 10.0f};
    layout->spacing = 8.0f;
    layout->controlChildWidth = true;
    scroll->content = &crt;
    for (int i = 1; i <= 20; ++i) {
        auto* r = uiRect("Row" + std::to_string(i), content, {0.0f, 0.0f}, {500.0f, 70.0f});
        r->addComponent<Image>()->sprite = row;
        // No handler is bound to the row buttons, so tapping a row leaves the counter alone.
        r->addComponent<Button>();
        auto* t = label(r, "Label", "第 " + std::to_string(i) + " 行　铁之剑 ×" + std::to_string(i),
                        28, Color::rgb8(60, 40, 20), TextAnchor::MiddleLeft);
        rectOf(t->gameObject()).setSizeDelta({-30.0f, 0.0f});
    }
    // Comes after the rows because the scroll range depends on their total height. Halfway through
    // a range of 1572 - 420 = 1152 is 576.
    scroll->setVerticalNormalizedPosition(0.5f);

    auto* menu = uiRect("MenuButton", canvasObj, {0.0f, -470.0f}, {260.0f, 90.0f});
    menu->addComponent<Image>()->sprite = button;
    auto* b = menu->addComponent<Button>();
    // The counter has to exist by now, which is why it is added along with the canvas.
    b->onClick.bindMessage(counter, "Tap");
    label(menu, "Label", "打开宝箱", 36, Color::white(), TextAnchor::MiddleCenter);
}

// The exit code stays at -1 until app::run returns, so an unfinished run matches neither expected
// status, 0 or 1.
struct DemoRun {
    int exitCode = -1;
    std::string shotDir;
};

DemoRun runScript(testkit::TestWorld& world, const std::string& script) {
    SceneManager::registerScene("UiDemo", 100, buildDemo);
    DemoRun r;
    const char* keep = std::getenv("BK_DEMO_SHOT_DIR");
    r.shotDir =
        keep != nullptr ? keep : (std::filesystem::path(world.dataDir()) / "shots").string();
    std::string path = (std::filesystem::path(world.dataDir()) / "demo.script").string();
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the run reads it.
    std::ofstream(path) << script;
    app::Options o;
    o.headless = true;
    o.dataDir = world.dataDir();
    o.scene = "UiDemo";
    o.script = path;
    o.screenshotDir = r.shotDir;
    r.exitCode = app::run(o);
    return r;
}

TEST(UiDemoScenario, ScriptedRunTapsChecksTextsAndCapturesThePng) {
    testkit::TestWorld world;
    // The second tap names the label inside the button, and the expected count of 2 shows that it
    // reaches the button as well.
    auto r = runScript(world, std::string("# the demo scene\n"
                                          "frames 2\n"
                                          "expect-scene UiDemo\n"
                                          "expect-text Canvas/Message/Text ") +
                                  kMessage +
                                  "\n"
                                  "tap Canvas/MenuButton\n"
                                  "tap Canvas/MenuButton/Label\n"
                                  "expect-text Canvas/CoinText 2\n"
                                  "wait 0.5\n"
                                  "screenshot ui_demo\n"
                                  "quit\n");
    EXPECT_EQ(r.exitCode, 0);
    std::string png = (std::filesystem::path(r.shotDir) / "ui_demo.png").string();
    // Stops here if the picture is missing, since file_size() below would throw.
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1. The zeroed buffer makes a short read fail the comparison.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

// Each script goes wrong in one way: a text that is still "0", another scene's name, a path with
// no object, and an unknown command after a valid line.
TEST(UiDemoScenario, FailedExpectationsAndUnknownLinesEndTheRunWithOne) {
    struct Case {
        const char* script;
    };
    const Case cases[] = {
        {"expect-text Canvas/CoinText 5\n"},
        {"expect-scene MansionScene\n"},
        {"tap Canvas/NoSuchButton\n"},
        {"frames 1\nfly away\n"},
    };
    for (const Case& k : cases) {
        // A new world per case, so no script or data carries over from the one before.
        testkit::TestWorld world;
        EXPECT_EQ(runScript(world, k.script).exitCode, 1) << k.script;
    }
}

}  // namespace

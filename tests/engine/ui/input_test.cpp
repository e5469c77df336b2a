// Pointer hits, clicks, the global input switch, drags and taps by path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world/screen.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace bk;
using namespace uitest;

namespace {

// Screen centre of the 640 x 1136 reference screen.
constexpr Vec2 kCentre = {320.0f, 568.0f};

std::vector<std::string> names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) {
        out.push_back(h.gameObject->name());
    }
    return out;
}

TEST(RaycastTest, AllHitsTopFirstAcrossCanvasesAndSiblings) {
    testkit::TestWorld world;
    auto* low = canvas("Low", 0);
    auto* high = canvas("High", 5);
    image("Back", low, {0, 0}, {400, 400});
    auto* front = image("Front", low, {0, 0}, {200, 200});
    image("FrontChild", front, {0, 0}, {50, 50});
    image("Elsewhere", low, {250, 0}, {50, 50});
    image("Popup", high, {0, 0}, {100, 100});
    auto* hidden = image("Hidden", low, {0, 0}, {300, 300});
    hidden->setActive(false);
    auto* quiet = image("NoRaycast", low, {0, 0}, {300, 300});
    quiet->getComponent<Image>()->raycastTarget = false;

    EXPECT_EQ(names(EventSystem::raycastAll(kCentre)),
              (std::vector<std::string>{"Popup", "FrontChild", "Front", "Back"}));
    // Edges count as inside; just outside does not.
    EXPECT_EQ(names(EventSystem::raycastAll({kCentre.x + 100.0f, kCentre.y})),
              (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(names(EventSystem::raycastAll({kCentre.x + 100.5f, kCentre.y})),
              (std::vector<std::string>{"Back"}));

    // Sibling order decides: moving Back last puts it on top.
    rectOf(low->transform().find("Back")->gameObject())
        .setSiblingIndex(low->transform().childCount() - 1);
    EXPECT_EQ(names(EventSystem::raycastAll(kCentre)),
              (std::vector<std::string>{"Popup", "Back", "FrontChild", "Front"}));
}

TEST(ClickTest, TopmostControlTakesTheClickAndBlockersStopIt) {
    testkit::TestWorld world;
    auto* c = canvas();
    int under = 0;
    int over = 0;
    button("Under", c, {0, 0}, {300, 300}, &under);
    Button* top = button("Over", c, {0, 0}, {100, 100}, &over);
    // A label inside the top button passes its click up to the button.
    auto* label = rect("Label", &top->gameObject(), {0, 0}, {80, 40});
    label->addComponent<Text>()->setText("OK");

    struct Case {
        const char* what;
        Vec2 at;
        int over;
        int under;
    };
    const Case cases[] = {
        {"on the label of the top button", kCentre, 1, 0},
        {"on the lower button only", {kCentre.x + 120.0f, kCentre.y}, 0, 1},
        {"outside both", {kCentre.x + 200.0f, kCentre.y}, 0, 0},
    };
    for (const Case& k : cases) {
        over = under = 0;
        testkit::tapAt(world, k.at);
        EXPECT_EQ(over, k.over) << k.what;
        EXPECT_EQ(under, k.under) << k.what;
    }

    // A non-interactable button on top takes the press and clicks nothing.
    over = under = 0;
    top->setInteractable(false);
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(over + under, 0);
    top->setInteractable(true);

    // A full-screen overlay image above everything blocks both.
    auto* overlay = canvas("Overlay", 10);
    image("Blocker", overlay, {0, 0}, {640, 1136});
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(over + under, 0);
    // A button on the overlay canvas is above the blocker and gets it.
    int onOverlay = 0;
    button("Close", overlay, {0, 0}, {50, 50}, &onOverlay);
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(onOverlay, 1);
    EXPECT_EQ(over + under, 0);

    // An inactive overlay no longer blocks.
    overlay->setActive(false);
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(over, 1);
}

TEST(ClickTest, ReleaseElsewhereOrOnADeactivatedControlDoesNotClick) {
    testkit::TestWorld world;
    auto* c = canvas();
    int a = 0;
    int b = 0;
    Button* ba = button("A", c, {-150, 0}, {100, 100}, &a);
    button("B", c, {150, 0}, {100, 100}, &b);
    Pointer::pushDown({170.0f, 568.0f});
    world.step(1);
    Pointer::pushUp({470.0f, 568.0f});
    world.step(1);
    EXPECT_EQ(a + b, 0);

    Pointer::pushDown({170.0f, 568.0f});
    world.step(1);
    ba->gameObject().setActive(false);
    Pointer::pushUp({170.0f, 568.0f});
    world.step(1);
    EXPECT_EQ(a, 0);
}

TEST(InputSwitchTest, OffDropsTheRestOfTheFrameAndSurvivesSceneLoads) {
    testkit::TestWorld world;
    SceneManager::registerScene("One", 0, [](Scene&) {});
    SceneManager::registerScene("Two", 1, [](Scene&) {});
    ASSERT_TRUE(SceneManager::loadSceneNow("One"));
    auto* c = canvas();
    c->addComponent<EventSystem>();
    int first = 0;
    int second = 0;
    Button* off = button("Off", c, {-150, 0}, {100, 100}, &first);
    off->onClick.addListener([] { EventSystem::setInputEnabled(false); });
    button("Second", c, {150, 0}, {100, 100}, &second);
    // Two taps in one frame: the first switches input off, the second is dropped.
    testkit::queueTapAt({170.0f, 568.0f});
    testkit::queueTapAt({470.0f, 568.0f});
    world.step(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The pointer itself still reports the frame (game code polling the release sees it).
    EXPECT_TRUE(Pointer::releasedThisFrame());

    ASSERT_TRUE(SceneManager::loadSceneNow("Two"));
    auto* c2 = canvas();
    c2->addComponent<EventSystem>();
    int inNewScene = 0;
    button("New", c2, {0, 0}, {100, 100}, &inNewScene);
    EXPECT_FALSE(EventSystem::inputEnabled());
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(inNewScene, 0);
    EventSystem::setInputEnabled(true);
    testkit::tapAt(world, kCentre);
    EXPECT_EQ(inNewScene, 1);
    EXPECT_EQ(EventSystem::current(), c2->getComponent<EventSystem>());
}

TEST(InputSwitchTest, DuplicatePressesAndReleasesAreMerged) {
    testkit::TestWorld world;
    auto* c = canvas();
    int clicks = 0;
    button("B", c, {0, 0}, {100, 100}, &clicks);
    // A touch and its mouse copy: two downs and two ups arrive, one tap results.
    Pointer::pushDown(kCentre);
    Pointer::pushDown(kCentre);
    Pointer::pushUp(kCentre);
    Pointer::pushUp(kCentre);
    EXPECT_EQ(Pointer::queued(), 2);
    world.step(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Pointer::pressedThisFrame());
    EXPECT_FALSE(Pointer::isDown());
    world.step(1);
    EXPECT_FALSE(Pointer::pressedThisFrame());
    EXPECT_FALSE(Pointer::releasedThisFrame());
}

// A scroll view of 400 x 400 with `rows` rows of 100 in a vertical layout.
struct ScrollFixture {
    GameObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicks;

    explicit ScrollFixture(int rows) : clicks(static_cast<size_t>(rows), 0) {
        canvas = uitest::canvas();
        auto* view = image("Scroll", canvas, {0, 0}, {400, 400});
        view->addComponent<RectMask>();
        scroll = view->addComponent<ScrollRect>();
        auto* c = rect("Content", view, {0, 0}, {400, 0});
        content = &rectOf(*c);
        content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->setPivot({0.5f, 1.0f});
        content->setSizeDelta({0.0f, 0.0f});
        content->setAnchoredPosition({0.0f, 0.0f});
        auto* layout = c->addComponent<VerticalLayoutGroup>();
        layout->fitHeightToRows = true;
        scroll->content = content;
        for (int i = 0; i < rows; ++i) {
            int* counter = &clicks[static_cast<size_t>(i)];
            button("Row" + std::to_string(i), c, {0, 0}, {400, 100}, counter);
        }
    }
};

TEST(ScrollTest, NormalisedPositionMath) {
    testkit::TestWorld world;
    ScrollFixture f(10);  // 1000 of content in a 400 view: 600 hidden
    int changes = 0;
    float last = -1.0f;
    f.scroll->onValueChanged.addListener([&](Vec2 p) {
        ++changes;
        last = p.y;
    });
    world.step(1);
    EXPECT_FLOAT_EQ(f.content->height(), 1000.0f);
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // top shown

    struct Case {
        float set;
        float contentY;  // anchored y of the content's top edge below the view's top
    };
    const Case cases[] = {{0.0f, 600.0f}, {0.5f, 300.0f}, {0.25f, 450.0f}, {1.0f, 0.0f}};
    for (const Case& k : cases) {
        f.scroll->setVerticalNormalizedPosition(k.set);
        EXPECT_NEAR(f.content->anchoredPosition().y, k.contentY, 0.01f) << k.set;
        EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), k.set, 1e-4f) << k.set;
    }
    changes = 0;
    f.scroll->setVerticalNormalizedPosition(0.5f);
    world.step(1);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(last, 0.5f, 1e-4f);
    world.step(1);
    EXPECT_EQ(changes, 1);  // nothing moved

    // Out-of-range content is clamped back at the frame's late step.
    f.content->setAnchoredPosition({0.0f, 900.0f});
    world.step(1);
    EXPECT_NEAR(f.content->anchoredPosition().y, 600.0f, 0.01f);
}

TEST(ScrollTest, ContentSmallerThanTheViewRestsAtTheTop) {
    testkit::TestWorld world;
    ScrollFixture f(2);
    world.step(1);
    // Nothing is hidden: the position reads 0 (no division by the zero hidden length).
    EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 0.0f);
    for (float v : {0.0f, 1.0f, 0.5f}) {
        f.scroll->setVerticalNormalizedPosition(v);
        world.step(1);
        EXPECT_NEAR(f.content->anchoredPosition().y, 0.0f, 0.01f) << v;
    }
}

TEST(ScrollTest, ADragScrollsAndDoesNotClickTheRowItStartedOn) {
    testkit::TestWorld world;
    ScrollFixture f(10);
    world.step(1);
    // Row 1 sits 150 below the view's top; the view's top is at 568 + 200.
    Vec2 onRow1 = {320.0f, 768.0f - 150.0f};
    testkit::drag(world, onRow1, {onRow1.x, onRow1.y + 120.0f});
    for (int c : f.clicks) {
        EXPECT_EQ(c, 0);
    }
    EXPECT_NEAR(f.content->anchoredPosition().y, 120.0f, 0.01f);
    // A small wobble under the drag threshold is still a tap.
    Pointer::pushDown(onRow1);
    Pointer::pushMove({onRow1.x + 3.0f, onRow1.y});
    Pointer::pushUp({onRow1.x + 3.0f, onRow1.y});
    world.step(1);
    EXPECT_EQ(f.clicks[2], 1);  // scrolled by 120: row 2 is under the point now
    // Rows outside the view are masked: no hit below the view.
    EXPECT_TRUE(EventSystem::raycastAll({320.0f, 300.0f}).empty());
}

TEST(TapTest, TapsAnObjectByPathInTheNextFrame) {
    testkit::TestWorld world;
    auto* c = canvas();
    auto* panel = rect("Panel", c, {100, -300}, {300, 300});
    int clicks = 0;
    button("OK", panel, {50, 50}, {80, 40}, &clicks);
    EXPECT_TRUE(testkit::queueTap("Canvas/Panel/OK"));
    EXPECT_EQ(clicks, 0);
    world.step(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Pointer::position().x, 320.0f + 150.0f);
    EXPECT_FLOAT_EQ(Pointer::position().y, 568.0f - 250.0f);
    panel->setActive(false);
    EXPECT_FALSE(testkit::tap(world, "Canvas/Panel/OK"));
}

}  // namespace

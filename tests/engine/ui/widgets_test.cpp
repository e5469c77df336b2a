// Toggles, rectangles under screen changes, cameras, sprites and the frame's draw order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/ui_frame.h"
#include "engine/world/camera.h"
#include "engine/world/render.h"
#include "engine/world/screen.h"
#include "engine/world/sprite_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace bk;
using namespace uitest;

namespace {

// Records its toggle's changes as "Name on" / "Name off".
class ToggleLog : public ComponentT<ToggleLog> {
  public:
    std::vector<std::string>* log = nullptr;
    // The name registered here must match the one given to bindMessage. The handler writes through
    // log without a check, so log has to be set before the first change is reported.
    ToggleLog() { onMessage("changed", &ToggleLog::changed); }
    void changed(const MessageArg& a) {
        log->push_back(gameObject().name() + (a.asBool() ? " on" : " off"));
    }
};

// A canvas with a bar of toggles in one group, reachable by tap paths such as Canvas/Bar/Tab1. The
// toggles' components keep the address of log, so a Tabs object must stay where it was built while
// they can still report.
struct Tabs {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;

    Tabs(bool allowSwitchOff, int count) {
        auto* c = canvas();
        auto* bar = rect("Bar", c, {0, 0}, {600, 100});
        group = bar->addComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < count; ++i) {
            // Tabs 0, 1 and 2 land at x -200, 0 and 200; being 100 wide, they leave gaps of 100,
            // so a tap on one cannot hit its neighbour.
            auto* g = image("Tab" + std::to_string(i), bar, {-200.0f + 200.0f * i, 0}, {100, 100});
            auto* t = g->addComponent<Toggle>();
            auto* l = g->addComponent<ToggleLog>();
            // Set before the toggle joins the group, so that a change reported from then on has
            // somewhere to go.
            l->log = &log;
            t->onValueChanged.bindMessage(l, "changed");
            t->graphic = image("Check", g, {0, 0}, {20, 20})->getComponent<Image>();
            t->setGroup(group);
            toggles.push_back(t);
        }
    }
};

TEST(ToggleTest, TurningOneOnTurnsThePreviousOffFirst) {
    testkit::TestWorld world;
    Tabs tabs(false, 3);
    world.step(1);  // the group starts with its first toggle on (no all-off allowed)
    EXPECT_TRUE(tabs.toggles[0]->isOn());
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"Tab0 on"}));

    tabs.log.clear();
    ASSERT_TRUE(testkit::tap(world, "Canvas/Bar/Tab2"));
    // The order matters as much as the content: listeners hear that the old tab is off before the
    // new one is on, so they never see two tabs on.
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"Tab0 off", "Tab2 on"}));
    // The check marks follow.
    EXPECT_FALSE(tabs.toggles[0]->graphic->enabled());
    EXPECT_FALSE(tabs.toggles[1]->graphic->enabled());
    EXPECT_TRUE(tabs.toggles[2]->graphic->enabled());

    // Tapping the one that is on keeps it on and reports on again.
    tabs.log.clear();
    testkit::tap(world, "Canvas/Bar/Tab2");
    EXPECT_TRUE(tabs.toggles[2]->isOn());
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"Tab2 on"}));

    // Without notification nothing is reported, and the group still stays exclusive.
    tabs.log.clear();
    tabs.toggles[1]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(tabs.log.empty());
    // The silent change still runs the group's rule, so Tab2 goes off, and it does so without a
    // report as well.
    EXPECT_FALSE(tabs.toggles[2]->isOn());
    EXPECT_EQ(tabs.group->activeToggles(), std::vector<Toggle*>{tabs.toggles[1]});
}

TEST(ToggleTest, AllOffAllowedLetsTheLastOneGoOff) {
    testkit::TestWorld world;
    Tabs tabs(true, 2);
    world.step(1);
    // With all-off allowed the first step picks no toggle, so the log is still empty and will hold
    // just what the two taps cause.
    EXPECT_FALSE(tabs.group->anyTogglesOn());
    testkit::tap(world, "Canvas/Bar/Tab1");
    testkit::tap(world, "Canvas/Bar/Tab1");
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"Tab1 on", "Tab1 off"}));
    EXPECT_FALSE(tabs.group->anyTogglesOn());
}

TEST(ToggleTest, CopiedRowsCallTheirOwnComponentsAndJoinTheGroup) {
    testkit::TestWorld world;
    // A count of 0 builds just the bar and its group; the rows come from a template instead.
    Tabs tabs(true, 0);
    auto* tmpl = GameObject::createTemplate("Row");
    rectOf(*tmpl).setSizeDelta({100, 100});
    tmpl->addComponent<Image>();
    auto* t = tmpl->addComponent<Toggle>();
    auto* l = tmpl->addComponent<ToggleLog>();
    // The binding is made once, on the template, and points at the template's own ToggleLog, whose
    // log stays null. Each copy has to call its own component instead, or its change would be
    // written through that null pointer.
    t->onValueChanged.bindMessage(l, "changed");
    Transform* bar = &tabs.group->gameObject().transform();
    for (int i = 0; i < 2; ++i) {
        GameObject* row = instantiate(*tmpl, bar);
        row->setName("Row" + std::to_string(i));
        rectOf(*row).setAnchoredPosition({-100.0f + 200.0f * i, 0.0f});
        row->getComponent<ToggleLog>()->log = &tabs.log;
        // The group and the log lie outside the template, so each row is given them by hand after
        // copying.
        row->getComponent<Toggle>()->setGroup(tabs.group);
    }
    testkit::tap(world, "Canvas/Bar/Row0");
    testkit::tap(world, "Canvas/Bar/Row1");
    // Allowing all off does not loosen the rule of one at a time: tapping Row1 still turns Row0
    // off first.
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"Row0 on", "Row0 off", "Row1 on"}));
}

TEST(RectTest, CanvasScalesByTheSmallerRatioAndAnchorsFollowTheScreen) {
    testkit::TestWorld world;
    auto* c = canvas();
    // Anchored to the top edge, 50 below it.
    auto* top = rect("Top", c, {0, 0}, {100, 40});
    auto& rt = rectOf(*top);
    // Both anchors are the same point, the middle of the top edge, so the rectangle keeps its size
    // and its position is an offset from that edge.
    rt.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.setAnchoredPosition({0.0f, -50.0f});
    struct Case {
        int w;
        int h;
        float scale;
    };
    // The scale is the smaller of width / 640 and height / 1136. At 1280 x 1136 the ratios are 2
    // and 1, giving 1; at 1080 x 1920 they are 1.6875 and about 1.690, giving 1.6875.
    const Case cases[] = {
        {640, 1136, 1.0f}, {1280, 1136, 1.0f}, {320, 1136, 0.5f}, {1080, 1920, 1080.0f / 640.0f}};
    for (const Case& k : cases) {
        Screen::setSize(k.w, k.h);
        Ui::layout();
        EXPECT_FLOAT_EQ(c->getComponent<Canvas>()->scaleFactor(), k.scale) << k.w;
        Vec2 centre = rt.worldCenter();
        EXPECT_NEAR(centre.x, static_cast<float>(k.w) * 0.5f, 1e-3f) << k.w;
        // The offset is scaled along with the canvas: on the 320 wide screen 50 units become 25
        // pixels, so the centre stands at 1136 - 25 = 1111.
        EXPECT_NEAR(centre.y, static_cast<float>(k.h) - 50.0f * k.scale, 1e-3f) << k.w;
        // The anchored position is kept in canvas units, so a new screen size must not alter it.
        EXPECT_NEAR(rt.anchoredPosition().y, -50.0f, 1e-4f);
    }
    // Moving through the transform is seen as the new anchored position.
    top->transform().localPosition.y -= 10.0f;
    EXPECT_NEAR(rt.anchoredPosition().y, -60.0f, 1e-4f);
    // Keeping the screen place while changing parents.
    Screen::setSize(640, 1136);
    // Layout has to run after the size change, or the centre read next would still belong to the
    // 1080 x 1920 screen. At scale 1 it is (320, 1136 - 60) = (320, 1076).
    Ui::layout();
    Vec2 before = rt.worldCenter();
    auto* other = rect("Other", c, {100, 100}, {50, 50});
    // The true asks to keep the world place, so the local position must be worked out anew against
    // the other parent; the second layout shows that the result lasts.
    top->transform().setParent(&other->transform(), true);
    Ui::layout();
    EXPECT_NEAR(rt.worldCenter().x, before.x, 1e-3f);
    EXPECT_NEAR(rt.worldCenter().y, before.y, 1e-3f);
}

TEST(CameraTest, WorldToScreenRoundTripUnderALetterboxedViewport) {
    testkit::TestWorld world;
    Screen::setSize(1000, 1136);  // wider than the reference: bars left and right
    auto* g = GameObject::create("Main Camera");
    g->setTag("MainCamera");
    g->transform().localPosition = {2.0f, -1.0f, -10.0f};
    auto* cam = g->addComponent<Camera>();
    // Half the view's height in world units. The full height is 11.36 units on 1136 pixels, which
    // gives the 100 pixels per unit expected below.
    cam->orthographicSize = 5.68f;
    float width = 640.0f / 1000.0f;
    // The viewport is given in fractions of the screen: width 0.64 and x (1 - 0.64) / 2 = 0.18, so
    // 180 pixels of bar on each side of 640 pixels of picture.
    cam->rect = {(1.0f - width) * 0.5f, 0.0f, width, 1.0f};
    ASSERT_EQ(Camera::main(), cam);
    Rect pr = cam->pixelRect();
    EXPECT_FLOAT_EQ(pr.x, 180.0f);
    EXPECT_FLOAT_EQ(pr.width, 640.0f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100.0f);
    // The camera's position is the viewport's centre.
    Vec3 centre = cam->worldToScreenPoint({2.0f, -1.0f, 0.0f});
    // Screen points count from the screen's edge, not the viewport's: 180 + 320 = 500.
    EXPECT_FLOAT_EQ(centre.x, 500.0f);
    EXPECT_FLOAT_EQ(centre.y, 568.0f);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-1.1f, 3.3f, 0}, Vec3{5.2f, -4.0f, 0}}) {
        Vec3 s = cam->worldToScreenPoint(p);
        Vec3 back = cam->screenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
    // The viewport's lower left pixel lies 320 pixels left of and 568 below its centre, which is
    // 3.2 and 5.68 units from the camera.
    Vec3 corner = cam->screenToWorldPoint({180.0f, 0.0f, 0.0f});
    EXPECT_NEAR(corner.x, 2.0f - 3.2f, 1e-4f);
    EXPECT_NEAR(corner.y, -1.0f - 5.68f, 1e-4f);

    // The frame clears the screen, then the viewport, and clips the world to it.
    Sprites::addSolid("dot", 10, 10, Color::red());
    auto* s = GameObject::create("Dot");
    s->addComponent<SpriteRenderer>()->setSprite("dot");
    s->transform().localScale = {-2.0f, 1.0f, 1.0f};  // mirrored
    DrawList list;
    Ui::buildFrame(list);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(list.commands()[0].rect, (Rect{0, 0, 1000, 1136}));
    EXPECT_EQ(list.commands()[1].rect, pr);
    // This refers into the list, so the list must not be reset or rebuilt while dot is in use.
    const DrawCommand& dot = list.commands()[2];
    EXPECT_EQ(dot.sprite->name, "dot");
    ASSERT_TRUE(dot.clip.has_value());
    EXPECT_EQ(*dot.clip, pr);
    Vec3 expected = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(dot.center.x, expected.x);
    // The mirror shows as a negative width, 10 * -2 = -20, while the centre stays where it was;
    // taking the absolute value would lose the flip.
    EXPECT_FLOAT_EQ(dot.size.x, -20.0f);
    EXPECT_FLOAT_EQ(dot.size.y, 10.0f);
}

TEST(FrameTest, WorldThenCanvasesInOrderThenOverlays) {
    testkit::TestWorld world;
    auto* camObj = GameObject::create("Cam");
    camObj->addComponent<Camera>();
    Sprites::addSolid("back", 4, 4, Color::white());
    Sprites::addSolid("front", 4, 4, Color::white());
    auto* back = GameObject::create("Back");
    back->addComponent<SpriteRenderer>()->setSprite("back");
    back->getComponent<SpriteRenderer>()->sortingOrder = 5;
    auto* front = GameObject::create("Front");
    front->addComponent<SpriteRenderer>()->setSprite("front");
    // Created after Back but with the lower number, so drawing in order of creation would put the
    // two the wrong way round and fail the test.
    front->getComponent<SpriteRenderer>()->sortingOrder = 1;
    // The canvases, too, are created in the opposite order to the one they must be drawn in.
    auto* high = canvas("High", 3);
    image("HighImage", high, {0, 0}, {10, 10})->getComponent<Image>()->color = Color::red();
    auto* low = canvas("Low", 1);
    auto* text = rect("Label", low, {0, 0}, {200, 50});
    text->addComponent<Text>()->setText("是宝箱！");
    Overlays::add([](DrawList& l) { l.fillRect({0, 0, 640, 1136}, {0, 0, 0, 0.5f}); });

    DrawList list;
    Ui::buildFrame(list);
    std::vector<std::string> order;
    for (const auto& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Clear) {
            order.push_back("clear");
        } else if (c.kind == DrawCommand::Kind::Text) {
            order.push_back("text " + c.text);
        } else if (c.sprite) {
            order.push_back("sprite " + c.sprite->name);
        } else {
            // An image without a sprite and the overlay both arrive as plain coloured rectangles,
            // so the colour is what tells them apart.
            order.push_back(c.color == Color::red() ? "red" : "overlay");
        }
    }
    // World sprites by sorting order (1 before 5), then canvas 1, canvas 3, then the overlay.
    EXPECT_EQ(order, (std::vector<std::string>{"clear", "clear", "sprite front", "sprite back",
                                               "text 是宝箱！", "red", "overlay"}));
    // Hidden things draw nothing.
    text->getComponent<Text>()->setEnabled(false);
    high->setActive(false);
    list.reset();
    Ui::buildFrame(list);
    // Of the seven commands the text and the red image are gone, which leaves two clears, two
    // sprites and the overlay.
    EXPECT_EQ(list.size(), 5u);
}

TEST(ImageTest, FillNativeSizeDisabledSpriteAndPlaceholder) {
    testkit::TestWorld world;
    auto* c = canvas();
    auto* g = image("Bar", c, {0, 0}, {200, 20});
    auto* im = g->getComponent<Image>();
    im->sprite = Sprites::addSolid("bar", 50, 5, Color::white());
    im->setNativeSize();
    EXPECT_FLOAT_EQ(rectOf(*g).width(), 50.0f);
    // The native size has shrunk the rectangle to the sprite's 50 x 5, so the wide bar is put back
    // for the fill figures below.
    rectOf(*g).setSize({200, 20});
    im->type = Image::Type::Filled;
    im->fillAmount = 0.25f;
    DrawList list;
    im->drawGraphic(list);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& q = list.commands()[0];
    EXPECT_FLOAT_EQ(q.size.x, 50.0f);
    // The fill grows from the left edge: the bar is centred at 320 and 200 wide, so it begins at
    // 220, and a quarter of it, 50 wide, has its centre at 245.
    EXPECT_FLOAT_EQ(q.center.x, 320.0f - 100.0f + 25.0f);
    // The sprite is cut to the same quarter, not squeezed into the smaller width.
    EXPECT_FLOAT_EQ(q.uv.width, 0.25f);

    auto* b = g->addComponent<Button>();
    SpritePtr grey = Sprites::addSolid("grey", 2, 2, Color::black());
    b->setDisabledSprite(grey);
    // Setting the disabled sprite changes nothing yet; it takes over only once the button stops
    // being interactable, and the image's own sprite is left untouched.
    EXPECT_EQ(im->activeSprite(), im->sprite);
    b->setInteractable(false);
    EXPECT_EQ(im->activeSprite(), grey);
    b->clearDisabledSprite();
    EXPECT_FALSE(b->hasDisabledSprite());
    // The button is still not interactable here, so the own sprite returns because the replacement
    // was cleared.
    EXPECT_EQ(im->activeSprite(), im->sprite);

    SpritePtr missing = Sprites::get("NoSuchSprite");
    // Asked a second time on purpose: an unknown name yields a placeholder rather than null, and
    // is logged once, not at each lookup.
    Sprites::get("NoSuchSprite");
    EXPECT_TRUE(missing->placeholder);
    EXPECT_EQ(Log::countContaining("NoSuchSprite"), 1);
}

}  // namespace

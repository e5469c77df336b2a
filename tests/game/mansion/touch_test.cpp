// The overlays' hit tests: the floor under a released tap, only when the tap reached the
// overlay, and the slot of it.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/mansion/touch.h"

namespace {

using bk::GameObject;

class TouchTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* floor1 = nullptr;
    GameObject* floor2 = nullptr;
    FloorTouchDelegate* floors = nullptr;
    RoomTouchDelegate* slots = nullptr;
    GameObject* button = nullptr;

    void SetUp() override {
        GameObject* canvas = GameObject::create("Canvas");
        bk::rectOf(*canvas);
        canvas->addComponent<bk::Canvas>();
        // Two floors of 555 x 111 centred at x 320 (columns of 92.5 from 42.5), y 459 and 567.
        for (auto [name, y] :
             {std::pair{"MansionFloor1", -109.0f}, std::pair{"MansionFloor2", -1.0f}}) {
            GameObject* f = GameObject::create(name, &canvas->transform());
            bk::rectOf(*f).setSizeDelta({555.0f, 111.0f});
            bk::rectOf(*f).setAnchoredPosition({0.0f, y});
            (floor1 == nullptr ? floor1 : floor2) = f;
        }
        // The overlay over them, and a control above the overlay.
        GameObject* overlay = GameObject::create("MoveTouchArea", &canvas->transform());
        bk::rectOf(*overlay).stretchToParent();
        overlay->addComponent<bk::HitGraphic>()->raycastTarget = true;
        floors = overlay->addComponent<FloorTouchDelegate>();
        slots = overlay->addComponent<RoomTouchDelegate>();
        floors->addFloor(floor1);
        floors->addFloor(floor2);
        button = GameObject::create("OkButton", &canvas->transform());
        bk::rectOf(*button).setSizeDelta({100.0f, 60.0f});
        bk::rectOf(*button).setAnchoredPosition({0.0f, -1.0f});  // over floor 2's middle
        button->addComponent<bk::Image>();
        button->addComponent<bk::Button>();
        world.step();
    }

    GameObject* release(bk::Vec2 at) {
        bk::Pointer::pushDown(at);
        world.step();
        if (floors->getClickFloor(at) != nullptr) {
            ADD_FAILURE() << "a press is not a release";
        }
        bk::Pointer::pushUp(at);
        world.step();
        return floors->getClickFloor(at);
    }
};

TEST_F(TouchTest, AReleaseOnTheOverlayFindsTheFloorAndItsSlotTheLeftColumnOnABorder) {
    EXPECT_EQ(release({100.0f, 459.0f}), floor1);
    EXPECT_EQ(floors->Floor(), 0);
    EXPECT_EQ(release({590.0f, 600.0f}), floor2);
    EXPECT_EQ(floors->Floor(), 1);
    EXPECT_EQ(RoomTouchDelegate::getRoomNumber(*floor1, {135.0f, 459.0f}), 0);
    EXPECT_EQ(RoomTouchDelegate::getRoomNumber(*floor1, {136.0f, 459.0f}), 1);
    // Its log gives the screen, the floor's rectangle and both scales.
    for (const char* line : {"Width:640 Height:1136", "RX:", " RY:", "SX:", " SY:", "Click:"}) {
        EXPECT_GT(bk::Log::countContaining(line), 0) << line;
    }
    // A wide room tapped in the last column is pushed left to fit.
    const bk::Vec2 p3 = slots->calcRoomPosition(*floor1, {590.0f, 459.0f}, 3);
    EXPECT_EQ(slots->Number(), 3);
    EXPECT_FLOAT_EQ(p3.y, -8.9f);
    slots->calcRoomPosition(*floor1, {590.0f, 459.0f}, 2);
    EXPECT_EQ(slots->Number(), 4);
    // Outside the floor the slot is clamped to the first.
    slots->calcRoomPosition(*floor1, {10.0f, 459.0f}, 1);
    EXPECT_EQ(slots->Number(), 0);
}

TEST_F(TouchTest, AReleaseOutsideEveryFloorOrOnAControlAboveTheOverlayFindsNone) {
    EXPECT_EQ(release({320.0f, 900.0f}), nullptr);
    EXPECT_EQ(floors->Floor(), -1);
    // The control takes the tap itself: the preview must not move under it.
    EXPECT_EQ(release({320.0f, 567.0f}), nullptr);
    EXPECT_EQ(floors->Floor(), -1);
    // A disabled control takes nothing.
    button->getComponent<bk::Button>()->setInteractable(false);
    EXPECT_EQ(release({320.0f, 567.0f}), floor2);
}

}  // namespace

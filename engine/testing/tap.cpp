/*
 * Turns object paths or screen points into pointer events for tests. The queueing functions only
 * fill the pointer queue; the variants that take a world also step it, so the input step
 * dispatches the events.
 */
#include "engine/testing/tap.h"

#include "engine/core/game_object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_frame.h"

namespace bk::testkit {

bool queueTap(const std::string& path) {
    GameObject* g = GameObject::find(path);
    if (g == nullptr) {
        return false;
    }
    auto p = Ui::screenCenterOf(*g);
    if (!p) {
        return false;
    }
    queueTapAt(*p);
    return true;
}

void queueTapAt(Vec2 screen) {
    Pointer::pushDown(screen);
    Pointer::pushUp(screen);
}

bool tap(TestWorld& world, const std::string& path) {
    if (!queueTap(path)) {
        return false;
    }
    world.step(1);
    return true;
}

void tapAt(TestWorld& world, Vec2 screen) {
    queueTapAt(screen);
    world.step(1);
}

void drag(TestWorld& world, Vec2 from, Vec2 to, int steps) {
    Pointer::pushDown(from);
    world.step(1);
    // With 4 steps u is 0.25, 0.5, 0.75 and 1, so the last move lands on `to`. With zero steps
    // only the press and release remain.
    for (int i = 1; i <= steps; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(steps);
        Pointer::pushMove({lerp(from.x, to.x, u), lerp(from.y, to.y, u)});
        world.step(1);
    }
    Pointer::pushUp(to);
    world.step(1);
}

}  // namespace bk::testkit

/*
 * Turns a released tap into a floor and a 0-based slot on it. getClickFloor first asks isTouchArea
 * whether the overlay itself was hit, then compares the tap with each floor's rectangle; the floor
 * it returns can be passed to calcRoomPosition for the slot. Each delegate remembers its last hit
 * until the next one or an explicit reset.
 */
#include "game/mansion/touch.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/screen.h"
#include "game/mansion/floor_rules.h"

namespace {

std::string text(bk::Vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// A control on the hit object or above it takes the tap.
bool takenByControl(const bk::GameObject* g) {
    // Climbs from the hit object to the root, so a tap on a label inside a button counts as the
    // button's. A control that is not interactable does not end the climb.
    for (const bk::Transform* t = g != nullptr ? &g->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (const auto* s = t->gameObject().getComponent<bk::Selectable>()) {
            if (s->isInteractable()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bk::GameObject* FloorTouchDelegate::getFloorTransform(int index) const {
    // `_floor` is -1 before a hit, so passing it straight in gives null.
    if (index < 0 || index >= static_cast<int>(_floorList.size())) {
        return nullptr;
    }
    return _floorList[static_cast<size_t>(index)].get();
}

bool FloorTouchDelegate::isTouchArea(bk::Vec2 pos, const std::string& areaName) {
    const auto hits = bk::EventSystem::raycastAll(pos);
    bk::Log::info("位置" + text(pos) + " result数:" + std::to_string(hits.size()) +
                  " エリア名:" + areaName);
    for (size_t i = 0; i < hits.size(); ++i) {
        const bk::GameObject* g = hits[i].gameObject;
        const std::string name = g != nullptr ? g->name() : std::string();
        bk::Log::info("i" + std::to_string(i) + " エリア名:" + areaName + " 相手:" + name);
        // Tested before the name, so an interactable control refuses the tap even if its own name
        // contains the area's. A hit that is neither is looked through, and the next one decides.
        if (takenByControl(g)) {
            return false;
        }
        if (name.find(areaName) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bk::GameObject* FloorTouchDelegate::getClickFloor(bk::Vec2 click) {
    // A tap picks; the release that ends a drag only ends the scroll.
    if (!bk::Pointer::releasedThisFrame() || bk::EventSystem::releaseEndedDrag()) {
        return nullptr;
    }
    const float scale = bk::Canvas::screenScale();
    for (size_t i = 0; i < _floorList.size(); ++i) {
        bk::GameObject* floor = _floorList[i].get();
        if (floor == nullptr) {
            continue;
        }
        // The answer does not depend on the floor, so a miss ends the whole search.
        if (!isTouchArea(click, gameObject().name())) {
            return nullptr;
        }
        const bk::RectTransform& r = bk::rectOf(*floor);
        const bk::Vec3 centre = floor->transform().position();
        // Scaling brings the rect's size to screen pixels: width 300 at scale 2 gives a half width
        // of 300, so a centre at x 500 spans 200 to 800. Edges count as inside, so on a shared
        // edge the earlier floor in the list wins.
        const float halfW = scale * r.width() / 2.0f;
        const float halfH = scale * r.height() / 2.0f;
        if (click.x >= centre.x - halfW && click.x <= centre.x + halfW &&
            click.y >= centre.y - halfH && click.y <= centre.y + halfH) {
            _floor = static_cast<int>(i);
            return floor;
        }
    }
    return nullptr;
}

int RoomTouchDelegate::getRoomNumber(bk::GameObject& floor, bk::Vec2 click) {
    const float scale = bk::Canvas::screenScale();
    const bk::RectTransform& r = bk::rectOf(floor);
    bk::Log::info("Width:" + std::to_string(bk::Screen::width()) +
                  " Height:" + std::to_string(bk::Screen::height()));
    bk::Log::info("RX:" + std::to_string(r.width()) + " RY:" + std::to_string(r.height()));
    bk::Log::info("SX:" + std::to_string(scale) + " SY:" + std::to_string(scale));
    bk::Log::info("Click:" + text(click));
    // Only the click's x is used; that the tap lies on this floor vertically is for the caller to
    // have settled.
    return floor_rules::columnAt(floor.transform().position().x, r.width(), scale, click.x);
}

bk::Vec2 RoomTouchDelegate::calcRoomPosition(bk::GameObject& floor, bk::Vec2 click, int width) {
    // Keeps the fitted column, not the tapped one, so the stored slot and the returned position
    // agree. Column 0 here is slot 1 in a saved room record.
    _number = floor_rules::fitColumn(getRoomNumber(floor, click), width);
    return {floor_rules::previewX(_number, width), -8.9f};
}

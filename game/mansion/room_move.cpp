/*
 * Lets the player choose a new place for a room and carries the move out. MansionMoveAccessor
 * stores the room in MoveTouchArea, which has to happen before the overlay is enabled, since
 * onEnable() sizes the frames from it. On a tap, update() finds floor and slot, and
 * searchLayerRoom() decides whether the rooms there can trade places, leaving the verdict in
 * _exchange and _changeRoomList. The OK button reads that state, rewrites rooms and stored
 * records, saves, then re-parents the objects and closes through the cancel button. Disabling the
 * overlay clears the choice.
 */
#include "game/mansion/room_move.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/const_data.h"
#include "game/mansion/room.h"
#include "game/mansion/room_save_data.h"

namespace {

BaseMansionRoom* roomOf(const bk::GameObject* g) {
    return g != nullptr ? g->getComponent<BaseMansionRoom>() : nullptr;
}

// A storey carries a BaseMansionRoom too, with kind FLOOR, so having the component is not enough
// to count as a room.
bool isRoom(const bk::GameObject* g) {
    const BaseMansionRoom* r = roomOf(g);
    return r != nullptr && r->Kind() != ConstData::ROOM_KIND::FLOOR;
}

void setActive(const bk::Ref<bk::Image>& i, bool on) {
    if (bk::Image* img = i.get()) {
        img->gameObject().setActive(on);
    }
}

// Where a moved room stands on its floor: the slot's place without the builder's gap.
// (A room drawn lower than its flat, at the slot's y, would leave the sky showing over it: it
// keeps the height it stood at on its floor.)
bk::Vec3 movedPosition(const BaseMansionRoom& r, float y) {
    // Counts slots from the first to the room's centre: a room of width 3 at slot 2 covers 2 to 4
    // and gives 1 + 1 = 2, the centre of slot 3; a room of width 2 there gives 1.5.
    const float slots =
        static_cast<float>(r.Number() - 1) + static_cast<float>(r.Width() - 1) * 0.5f;
    return {ConstData::POS_X_START_FLOOR + slots * ConstData::SIZE_WIDTH_FLOOR, y, 0.0f};
}

}  // namespace

// ---- the overlay ----

void MoveTouchArea::awake() {
    _dFloor = gameObject().getComponent<FloorTouchDelegate>();
    _dRoom = gameObject().getComponent<RoomTouchDelegate>();
}

void MoveTouchArea::onEnable() {
    _shownFrame = bk::Time::frameCount();
    bk::GameObject* target = _targetRoom.get();
    if (!_windowParentList.empty() && target != nullptr) {
        if (bk::GameObject* holder = _windowParentList[0].get()) {
            holder->transform().setParent(&target->transform(), false);
            holder->transform().localPosition = {0.0f, 0.0f, 0.0f};
        }
    }
    const BaseMansionRoom* room = roomOf(target);
    _roomWidth = room != nullptr ? room->Width() : 1;
    const int w = std::clamp(_roomWidth, 1, 3);
    // Each slot adds 81 and each gap between two slots 12, so widths 1, 2 and 3 give 81, 174 and
    // 267.
    const float width = static_cast<float>(w) * 81.0f + static_cast<float>(w - 1) * 12.0f;
    for (auto& i : _windowList) {
        if (bk::Image* img = i.get()) {
            bk::RectTransform& r = bk::rectOf(img->gameObject());
            r.setSizeDelta({width, r.height()});
            if (static_cast<size_t>(w - 1) < _frameSprites.size() && _frameSprites[w - 1]) {
                img->sprite = _frameSprites[static_cast<size_t>(w - 1)];
            }
        }
    }
    const auto e = static_cast<size_t>(w - 1);
    // Becomes null when there is no error frame for this width; update() then shows no frame for a
    // refused place.
    _errorWindow = e < _errorList.size() && _errorList[e] ? &_errorList[e]->gameObject() : nullptr;
    // No destination yet: only the frame on the room.
    if (_windowList.size() > 1) {
        setActive(_windowList[1], false);
    }
    for (auto& i : _errorList) {
        setActive(i, false);
    }
}

// With _exchange false the OK button does nothing, so a reopened overlay cannot confirm the place
// chosen last time. The old slot and floor numbers may stay, as they are read only after that
// check.
void MoveTouchArea::onDisable() {
    _roomWidth = 1;
    _exchange = false;
    _changeRoomList.clear();
}

void MoveTouchArea::update() {
    FloorTouchDelegate* floors = _dFloor.get();
    RoomTouchDelegate* slots = _dRoom.get();
    // The release that opened the overlay (on the popup's move button) is not a destination.
    if (floors == nullptr || slots == nullptr || bk::Time::frameCount() == _shownFrame) {
        return;
    }
    const bk::Vec2 click = bk::Pointer::position();
    bk::GameObject* floor = floors->getClickFloor(click);
    // When no floor is hit, the last choice and its frame stay as they are, ready for the OK
    // button.
    if (floor == nullptr) {
        return;
    }
    bk::GameObject* holder = _windowParentList.size() > 1 ? _windowParentList[1].get() : nullptr;
    const bk::Vec2 pos = slots->calcRoomPosition(*floor, click, _roomWidth);
    if (holder != nullptr) {
        // The position is relative to the floor, so it is written after the holder has become the
        // floor's child.
        holder->transform().setParent(&floor->transform(), true);
        holder->transform().localPosition = {pos.x, pos.y, 0.0f};
    }
    const int slot = slots->Number();
    // This call also sets _exchange, so it must come before the frames below are switched by it.
    // The hit tests count from 0 while rooms and records count from 1, hence the + 1 here and on
    // the next lines.
    _changeRoomList = searchLayerRoom(*floor, slot + 1, _roomWidth);
    _windowNumber = slot + 1;
    _windowFloor = floors->Floor() + 1;
    for (auto& i : _errorList) {
        setActive(i, false);
    }
    if (_windowList.size() > 1) {
        setActive(_windowList[1], _exchange);
    }
    if (!_exchange) {
        if (bk::GameObject* err = _errorWindow.get()) {
            err->setActive(true);
        }
    }
}

std::vector<bk::Ref<bk::GameObject>> MoveTouchArea::searchLayerRoom(bk::GameObject& floor, int tNum,
                                                                    int tWidth) {
    // Starts as allowed; a single room in conflict turns it off and ends the search with an empty
    // list.
    _exchange = true;
    std::vector<bk::Ref<bk::GameObject>> list;
    const BaseMansionRoom* t = roomOf(_targetRoom.get());
    const int tEnd = tNum + tWidth - 1;
    const bk::Transform& ft = floor.transform();
    for (int i = 0; i < ft.childCount(); ++i) {
        bk::GameObject& child = ft.child(i)->gameObject();
        const BaseMansionRoom* r = roomOf(&child);
        if (r == nullptr || child.destroyed() || r->Kind() == ConstData::ROOM_KIND::FLOOR) {
            continue;
        }
        // The moved room is told by its place, not its pointer. Skipping it lets a room shift onto
        // slots it partly covers itself, such as from 2-3 to 3-4, which would otherwise count as
        // straddling.
        if (t != nullptr && r->Number() == t->Number() && r->Floor() == t->Floor()) {
            continue;  // the moved room itself
        }
        const int n = r->Number();
        const int e = n + r->Width() - 1;
        const bool inside = n >= tNum && e <= tEnd;
        if (inside) {
            list.emplace_back(&child);
        }
        // True when the room covers an edge of the place and also a slot beyond it. For the place
        // 3-4, a room on 2-3 crosses the left edge and one on 4-5 the right; neither could leave
        // whole.
        const bool straddles = (n < tNum && tNum <= e) || (n <= tEnd && tEnd < e);
        bool landsInside = false;
        // Only a move within one floor needs this, since there the slots being left and the place
        // can overlap. Moving a room from 2-3 to 3-4 would send a room on slot 4 to 2 + (4 - 3) =
        // 3, which the moved room is about to take, so the move is refused. Going to 4-5 instead
        // sends it to slot 2, which is free.
        if (inside && t != nullptr && r->Floor() == t->Floor()) {
            const int f = t->Number() + (n - tNum);
            const int fEnd = f + r->Width() - 1;
            landsInside = f <= tEnd && fEnd >= tNum;
        }
        if (straddles || landsInside) {
            _exchange = false;
            return {};
        }
    }
    // The floor stands in for an empty place: the list stays non-empty, as the OK button requires,
    // and swapFloorParent() learns the new parent from it.
    if (list.empty()) {
        list.emplace_back(&floor);
        bk::Log::info("OK");
    }
    return list;
}

void MoveTouchArea::remapRefs(const bk::RefRemap& remap) {
    remap(_targetRoom);
    remap(_changeRoomList);
    remap(_windowParentList);
    remap(_windowList);
    remap(_errorList);
    remap(_dFloor);
    remap(_dRoom);
    remap(_errorWindow);
}

MansionMoveAccessor::MansionMoveAccessor() {
    onMessage("sendRoomObject", &MansionMoveAccessor::onSendRoomObject);
}

void MansionMoveAccessor::onSendRoomObject(const bk::MessageArg& a) {
    // A message whose argument is not a game object is ignored, and the previous target stays.
    if (auto* room = dynamic_cast<bk::GameObject*>(a.asObject())) {
        sendRoomObject(*room);
    }
}

void MansionMoveAccessor::sendRoomObject(bk::GameObject& room) {
    if (MoveTouchArea* area = _touchArea.get()) {
        area->TargetRoom(&room);
    }
}

// ---- cancel ----

MansionMoveCancelButton::MansionMoveCancelButton() {
    onMessage("clickMoveCancelButton", &MansionMoveCancelButton::clickMoveCancelButton);
}

void MansionMoveCancelButton::awake() {
    _visible = gameObject().getComponent<VisibleGameObject>();
}

void MansionMoveCancelButton::clickMoveCancelButton() {
    // The two lists are paired by index, and entries without a partner are left alone.
    for (size_t i = 0; i < _windowList.size() && i < _parentList.size(); ++i) {
        bk::GameObject* holder = _windowList[i].get();
        bk::GameObject* home = _parentList[i].get();
        if (holder != nullptr && home != nullptr) {
            // While the overlay is open the holders hang under the moved room and the tapped
            // floor. They are taken back before the overlay is switched, or they would remain
            // children of the building.
            holder->transform().setParent(&home->transform(), true);
        }
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void MansionMoveCancelButton::remapRefs(const bk::RefRemap& remap) {
    remap(_parentList);
    remap(_windowList);
    remap(_visible);
}

// ---- confirm ----

namespace {

// swapFloorParent: the rooms trade floors, each keeping its place on screen until placed, and
// are named after their new slots, as the builder names them: two rooms of one floor never
// share a name.
void swapFloorParent(MoveTouchArea& area, bk::GameObject& target, BaseMansionRoom& t,
                     const std::vector<BaseMansionRoom*>& others) {
    bk::GameObject* targetObj = &target;
    // Taken before any re-parenting, because a height is local to the parent and changing the
    // parent can rewrite it.
    std::vector<float> heights;
    for (BaseMansionRoom* r : others) {
        heights.push_back(r->gameObject().transform().localPosition.y);
    }
    const float targetHeight = targetObj->transform().localPosition.y;
    bk::Transform* oldFloor = targetObj->transform().parent();
    bk::GameObject* first = area.ChangeRoomList().front().get();
    bk::Transform* newFloor = nullptr;
    if (isRoom(first)) {
        // Must be read before the loop below, which moves this very room to the old floor;
        // afterwards its parent would be the wrong one.
        newFloor = first->transform().parent();
        for (BaseMansionRoom* r : others) {
            r->gameObject().transform().setParent(oldFloor, true);
        }
    } else if (first != nullptr) {
        // An empty place: the list holds the floor itself, there are no other rooms to move, and
        // the floor becomes the parent.
        newFloor = &first->transform();
    }
    if (newFloor != nullptr) {
        targetObj->transform().setParent(newFloor, true);
    }
    // Uses the room's new number, so the caller must have updated rooms before calling this.
    targetObj->transform().localPosition = movedPosition(t, targetHeight);
    for (size_t i = 0; i < others.size(); ++i) {
        others[i]->gameObject().transform().localPosition = movedPosition(*others[i], heights[i]);
    }
    targetObj->setName("Room" + std::to_string(t.Number()));
    for (BaseMansionRoom* r : others) {
        r->gameObject().setName("Room" + std::to_string(r->Number()));
    }
}

}  // namespace

MansionMoveOKButton::MansionMoveOKButton() {
    onMessage("clickMoveOKButton", &MansionMoveOKButton::clickMoveOKButton);
}

void MansionMoveOKButton::clickMoveOKButton() {
    MoveTouchArea* area = _touchArea.get();
    if (area == nullptr || !area->Exchange() || area->ChangeRoomList().empty()) {
        return;
    }
    bk::GameObject* targetObj = area->TargetRoom();
    BaseMansionRoom* t = roomOf(targetObj);
    if (t == nullptr) {
        return;
    }
    const int wFloor = area->WindowFloor();
    const int wNum = area->WindowNumber();
    std::vector<BaseMansionRoom*> others;
    for (const auto& r : area->ChangeRoomList()) {
        // Drops the floor that stands for an empty place, leaving `others` empty in that case.
        if (isRoom(r.get())) {
            others.push_back(roomOf(r.get()));
        }
    }

    // Every record the move touches, found before any changes.
    RoomSaveData& store = RoomSaveData::Instance();
    // Records are looked up by floor and number, so this has to precede the changes: halfway
    // through the trade, two records can name the same place and a lookup could return the wrong
    // one.
    RoomSaveData::RoomData* tRecord = store.searchRoomData(t->Floor(), t->Number());
    std::vector<RoomSaveData::RoomData*> records;
    bool missing = tRecord == nullptr;
    for (BaseMansionRoom* r : others) {
        RoomSaveData::RoomData* rec = store.searchRoomData(r->Floor(), r->Number());
        missing = missing || rec == nullptr;
        records.push_back(rec);
    }
    if (missing) {
        bk::Log::error("RoomMove: a room of the move has no stored record; nothing is moved");
        // Returns before the cancel button is called, so the overlay stays open with the choice
        // intact.
        return;
    }

    // swapRoomInfo: the rooms of the place go where the moved room leaves, keeping their offsets.
    for (size_t i = 0; i < others.size(); ++i) {
        BaseMansionRoom* r = others[i];
        // Relies on t still holding its old place, so t is changed only after the loop. With the
        // moved room at slot 1 and the place starting at 4, a room on 5 goes to 5 + 1 - 4 = 2, one
        // slot into the space left, as it was one slot into the place.
        r->Number(r->Number() + t->Number() - wNum);
        r->Floor(t->Floor());
        records[i]->Number(r->Number());
        records[i]->Floor(r->Floor());
    }
    t->Floor(wFloor);
    t->Number(wNum);
    tRecord->Floor(wFloor);
    tRecord->Number(wNum);
    // Saved once, after all records have changed, so no half-finished trade is written from here.
    store.Save();

    // Reads the overlay's list, which onDisable() clears, so the overlay may be closed only after
    // this.
    swapFloorParent(*area, *targetObj, *t, others);
    if (MansionMoveCancelButton* cancel = _cancelButton.get()) {
        cancel->clickMoveCancelButton();
    }
}

void MansionMoveOKButton::remapRefs(const bk::RefRemap& remap) {
    remap(_touchArea);
    remap(_cancelButton);
}

/*
 * Puts the preview of a chosen room on the building where the player releases, and plays the build
 * animation once the build is confirmed. BuildTouchArea::update turns a release into a 0-based
 * floor and slot, moves one live copy of the room there and writes the place to the selection.
 * startBuildAnimation then takes that held copy, or a storey handed to it, and a coroutine waits
 * for the piece's effect routines to report back before it messages the confirmation. The overlay
 * and the accessor refer to the same preview, and update stands still while the accessor's
 * animation flag is set.
 */
#include "game/progression/placement.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/time_tool.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/rent.h"

namespace {

std::string nameOf(const bk::GameObject* g) {
    return g != nullptr ? g->name() : std::string("null");
}

// `done` is taken by value so that it lives in the coroutine for as long as the wait does.
bk::Routine waitThenDone(float sec, BuildEffectRoutines::Done done) {
    co_await bk::seconds(sec);
    done(1);
}

// The storey rises by its height over `sec`, the rooftop riding on it: the rooftop keeps the
// distance it will have to the storey at the end (the rooftop template's own height and place
// included), so the last frame of the rise is what a fresh load of the building draws.
bk::Routine riseThenDone(bk::Ref<bk::GameObject> floor, float sec, BuildEffectRoutines::Done done) {
    // With no storey to move it still reports, because the construction counts this callback.
    if (!floor) {
        done(1);
        co_return;
    }
    const float h = bk::rectOf(*floor).height();
    // startBuildAnimation has already moved the storey down by its height, so its resting place is
    // one height above where it stands now: with a height of 300 and a start at 600 the rise ends
    // at 900.
    const float firstY = floor->transform().localPosition.y;
    const float lastY = firstY + h;
    bk::Ref<bk::GameObject> roof;
    float roofOffset = h - 3.0f;
    if (MansionDataKeeper* keeper = MansionDataKeeper::Instance()) {
        if (bk::GameObject* r = keeper->getMansion("roofTop")) {
            roof = r;
            // Measured from lastY, not from the lowered storey, since the rooftop is taken to
            // stand at its final place already. With lastY at 900 and the rooftop at 1197 the
            // offset is 297, so a storey at 750 carries the rooftop at 1047.
            roofOffset = r->transform().localPosition.y - lastY;
        }
    }
    float elapsed = 0.0f;
    auto place = [&](float y) {
        floor->transform().localPosition.y = y;
        if (bk::GameObject* r = roof.get()) {
            r->transform().localPosition.y = y + roofOffset;
        }
    };
    while (floor) {
        const float dt = bk::Time::deltaTime();
        elapsed += dt;
        // The time passed decides the end, and the last step sets lastY exactly, so uneven frames
        // leave no remainder. As this test comes first, a `sec` of 0 ends here before the division
        // below.
        if (elapsed >= sec) {
            place(lastY);
            break;
        }
        place(std::min(floor->transform().localPosition.y + dt * h / sec, lastY));
        co_await bk::nextFrame();
    }
    done(1);
}

}  // namespace

BuildEffectRoutines BuildEffectRoutines::timedOnly() {
    BuildEffectRoutines r;
    r.effect = [](BaseMansionRoom& piece, Done done, float smokeSec, float shineSec, bool) {
        // One wait covers both phases: 3 s and 2.5 s make 5.5 s for a room, 6 s and 2.5 s make 8.5
        // s for a storey. The other timed routines are shorter, so this one decides when the
        // construction ends.
        piece.startRoutine(waitThenDone(smokeSec + shineSec, std::move(done)));
    };
    r.oldman = [](BaseMansionRoom& piece, Done done, float sec, bool) {
        piece.startRoutine(waitThenDone(sec, std::move(done)));
    };
    r.rise = [](BaseMansionRoom& floor, Done done, float sec) {
        floor.startRoutine(riseThenDone(&floor.gameObject(), sec, std::move(done)));
    };
    return r;
}

// ---- the construction's state ----

BuildTouchRoomAccessor::BuildTouchRoomAccessor() = default;

// Works on the held piece, so it has to run before deleteData lets go of it. A piece that is not a
// house is left alone.
void BuildTouchRoomAccessor::resetRentTime() {
    bk::GameObject* g = _roomPrefab.get();
    auto* house = g != nullptr ? g->getComponent<MansionHouseRoom>() : nullptr;
    if (house == nullptr) {
        return;
    }
    house->UpdateTime(floor_rules::nextDue(TimeTool::getNowUnixTime(), house->UpdateTimeSpace()));
}

void BuildTouchRoomAccessor::startBuildAnimation(bk::Component& yesButton, bk::GameObject* room) {
    // A non-null object means a storey; null means the room preview that the overlay has already
    // put in _roomPrefab.
    const bool storey = room != nullptr;
    if (storey) {
        _roomPrefab = room;
        // Lowered before the routine starts, because riseThenDone takes the place it finds as the
        // bottom of the rise.
        room->transform().localPosition.y -= bk::rectOf(*room).height();
    }
    if (bk::GameObject* guard = _menuGuard.get()) {
        guard->setActive(true);
    }
    _animation = true;
    startRoutine(startBuildAnimationCoroutine(&yesButton, storey));
}

// Holds references across the waits, so a button or piece destroyed meanwhile reads as null.
// `piece` is a copy, so clearing _roomPrefab during the animation does not change what is being
// waited for.
bk::Routine BuildTouchRoomAccessor::startBuildAnimationCoroutine(bk::Ref<bk::Component> yesButton,
                                                                 bool storey) {
    const float sec = storey ? 6.0f : 3.0f;
    const char* sound = storey ? "tonkachi2" : "tonkachi";
    bk::Ref<bk::GameObject> piece = _roomPrefab;
    bk::Log::info("RoomPrefab:" + nameOf(piece.get()));
    bk::Ref<BaseMansionRoom> room =
        piece ? piece->getComponent<BaseMansionRoom>() : static_cast<BaseMansionRoom*>(nullptr);
    if (room) {
        bk::Log::info("コルーチンスタート:");
        // Rooms count from 1 (two routines), a storey from 0 (three).
        auto count = std::make_shared<int>(storey ? 0 : 1);
        // The counter is shared because a routine may still call back after this coroutine has
        // left its loop. Both cases end at 3: a storey adds rise, effect and oldman to 0, a room
        // adds effect and oldman to 1.
        BuildEffectRoutines::Done done = [count](int n) { *count += n; };
        if (storey && _effects.rise) {
            _effects.rise(*room, done, sec);
        } else if (storey) {
            // An effect that is not set counts as finished at once; otherwise the wait below would
            // last as long as the piece exists.
            done(1);
        }
        if (_effects.effect) {
            _effects.effect(*room, done, sec, 2.5f, storey);
        } else {
            done(1);
        }
        if (_effects.oldman) {
            _effects.oldman(*room, done, sec, storey);
        } else {
            done(1);
        }
        if (SoundManager* sm = SoundManager::Instance()) {
            if (SEManager* se = sm->ManagerSE()) {
                se->playSoundEffect(sound);
            }
        }
        bk::Log::info("コルーチンROOMスタート:");
        // A piece that is gone no longer calls back: the end comes at once then.
        while (*count <= 2 && room) {
            co_await bk::nextFrame();
        }
        bk::Log::info("コルーチン終了:");
    }
    // The end step runs whatever happened on the way, so the screen never stays locked.
    if (bk::Component* yes = yesButton.get()) {
        yes->receiveMessage("callBackBuildRoomEffectEnd");
    }
    // Taken down after the message, so the confirmation's end step runs with the menus still
    // guarded and the overlay idle.
    if (bk::GameObject* guard = _menuGuard.get()) {
        guard->setActive(false);
    }
    _animation = false;
    bk::Log::info("BuildAnimeEnd:");
}

void BuildTouchRoomAccessor::remapRefs(const bk::RefRemap& remap) {
    remap(_roomPrefab);
    remap(_menuGuard);
}

// ---- the overlay ----

void BuildTouchArea::awake() {
    _dFloor = getComponent<FloorTouchDelegate>();
    _dRoom = getComponent<RoomTouchDelegate>();
    _acsRoom = getComponent<BuildTouchRoomAccessor>();
}

void BuildTouchArea::onEnable() {
    _openedFrame = bk::Time::frameCount();
}

BuildTempData* BuildTouchArea::selection() const {
    return dynamic_cast<BuildTempData*>(_tempData.get());
}

int BuildTouchArea::getRoomWidth() const {
    const BuildTempData* temp = selection();
    const BuildData* entry = temp != nullptr ? temp->getBuildData() : nullptr;
    const bk::GameObject* t = entry != nullptr ? entry->RoomObject() : nullptr;
    const auto* room = t != nullptr ? t->getComponent<BaseMansionRoom>() : nullptr;
    return room != nullptr ? room->Width() : 1;
}

void BuildTouchArea::update() {
    if (BuildTouchRoomAccessor* acs = _acsRoom.get(); acs != nullptr && acs->Animation()) {
        return;
    }
    FloorTouchDelegate* dFloor = _dFloor.get();
    RoomTouchDelegate* dRoom = _dRoom.get();
    BuildTempData* temp = selection();
    if (dFloor == nullptr || dRoom == nullptr || temp == nullptr ||
        bk::Time::frameCount() == _openedFrame) {
        return;
    }
    const bk::Vec2 click = bk::Pointer::position();
    bk::GameObject* floor = dFloor->getClickFloor(click);
    if (floor == nullptr) {
        return;
    }
    const BuildData* entry = temp->getBuildData();
    if (entry == nullptr || entry->isFloor()) {
        return;
    }
    // The first release makes the copy and later ones move it, until deleteData drops it. The
    // accessor gets the same reference, which the build animation and resetRentTime work on.
    if (!_roomPrefab) {
        bk::GameObject* t = entry->RoomObject();
        if (t == nullptr) {
            bk::Log::error("BuildTouchArea: the chosen entry has no room to place");
            return;
        }
        _roomPrefab = bk::instantiate(*t, &floor->transform());
        if (BuildTouchRoomAccessor* acs = _acsRoom.get()) {
            acs->_roomPrefab = _roomPrefab;
        }
    }
    bk::GameObject& instance = *_roomPrefab;
    instance.transform().setParent(&floor->transform(), false);
    const bk::Vec2 pos = dRoom->calcRoomPosition(*floor, click, getRoomWidth());
    instance.transform().localPosition = {pos.x, pos.y, instance.transform().localPosition.z};
    const int floorIndex = dFloor->Floor();
    const int slot = dRoom->Number();
    addRoomData(instance, floorIndex, slot);
    _layered = layeredRoom(instance, floorIndex, slot);
    viewAlert(instance, _layered);
    // The selection keeps 0-based values while the room carries 1-based ones: floor index 2 and
    // slot 3 are stored here as they are, but as floor 3 and number 4 on the room.
    temp->Floor(floorIndex);
    temp->Number(slot);
}

void BuildTouchArea::addRoomData(bk::GameObject& instance, int floor, int slot) {
    auto* room = instance.getComponent<BaseMansionRoom>();
    MansionRoomCreator* creator = _mansionCreator.get();
    if (room == nullptr) {
        return;
    }
    if (creator != nullptr) {
        creator->addRoomData(*room, room->Kind(), floor + 1, slot + 1);
        creator->addAccessorData(instance, room->Kind(), floor + 1, slot + 1);
    } else {
        room->Floor(floor + 1);
        room->Number(slot + 1);
    }
    if (auto* house = instance.getComponent<MansionHouseRoom>()) {
        house->Building(true);
    }
}

bool BuildTouchArea::layeredRoom(bk::GameObject& instance, int floor, int slot) const {
    const FloorTouchDelegate* dFloor = _dFloor.get();
    bk::GameObject* floorObj = dFloor != nullptr ? dFloor->getFloorTransform(floor) : nullptr;
    const auto* self = instance.getComponent<BaseMansionRoom>();
    if (floorObj == nullptr || self == nullptr) {
        return false;
    }
    // The preview is itself a child of this floor, so it is left out or it would overlap itself.
    // `slot` is 0-based and Number() 1-based: a preview of width 2 at slot 2 covers slots 2 and 3,
    // so a standing room of width 1 with number 4 clashes and one with number 5 does not.
    std::vector<placement_rules::StandingRoom> rooms;
    for (int i = 0; i < floorObj->transform().childCount(); ++i) {
        bk::GameObject& child = floorObj->transform().child(i)->gameObject();
        if (&child == &instance || child.destroyed()) {
            continue;
        }
        if (const auto* other = child.getComponent<BaseMansionRoom>()) {
            rooms.push_back({other->Number(), other->Width()});
        }
    }
    return placement_rules::layered(slot, self->Width(), rooms);
}

void BuildTouchArea::viewAlert(bk::GameObject& instance, bool layered) {
    bk::Transform* t = instance.transform().find("AlertImage");
    if (t == nullptr) {
        return;
    }
    if (auto* image = t->gameObject().getComponent<bk::Image>()) {
        image->color.a = layered ? 0.5f : 0.0f;
    }
}

void BuildTouchArea::deleteData(bool destory) {
    if (FloorTouchDelegate* f = _dFloor.get()) {
        f->deleteFloorInfo();
    }
    if (RoomTouchDelegate* r = _dRoom.get()) {
        r->deleteRoomInfo();
    }
    _layered = false;
    if (bk::GameObject* g = _roomPrefab.get()) {
        // The flag is dropped for a kept house too, which is what lets a house just built earn
        // rent.
        if (auto* house = g->getComponent<MansionHouseRoom>()) {
            house->Building(false);
        }
        if (destory) {
            // Detached first, so the floor stops listing the preview whenever the destruction
            // itself takes effect.
            g->transform().setParent(nullptr);
            bk::destroy(g);
        }
    }
    // Letting go makes the next release create a fresh copy; with the reference kept, it would
    // move the room just built.
    _roomPrefab.reset();
    if (BuildTouchRoomAccessor* acs = _acsRoom.get()) {
        acs->_roomPrefab.reset();
    }
}

void BuildTouchArea::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_mansionCreator);
    remap(_dFloor);
    remap(_dRoom);
    remap(_acsRoom);
    remap(_roomPrefab);
}

/*
 * Builds the whole tower from the saved floor count and room records, and connects each room to
 * the shared popup, shop windows and rent lists. Building waits for a parent container, then
 * clears the registry, makes the cloud, effect and figure containers, the rooftop and entrance,
 * and finally the storeys from the bottom up, each filled with its rooms. Pieces are copies of
 * templates, recorded in the registry so they can be found by name. Sibling positions are set
 * along the way, and later steps count on the places earlier ones took.
 */
#include "game/mansion/floor_creator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/foundation/singleton_lookup.h"
#include "game/foundation/time_tool.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/level_up.h"
#include "game/mansion/popup.h"
#include "game/mansion/rent.h"
#include "game/mansion/room_move.h"
#include "game/mansion/room_save_data.h"
#include "game/shops/product_window.h"

using Kind = ConstData::ROOM_KIND;

// Stands outside the unnamed namespace because the header's friend declaration names a global
// struct, which gives the hook access to the private `_instance`.
struct MansionDataKeeperReset {
    MansionDataKeeperReset() {
        bk::Engine::addResetHook([] { MansionDataKeeper::_instance.reset(); });
    }
};
static MansionDataKeeperReset mansionDataKeeperReset;

namespace {

std::string nameOf(const bk::GameObject* g) {
    return g != nullptr ? g->name() : std::string("null");
}

// Passes null through, so an optional object that the scene lacks wires a null component instead
// of failing.
template <class T>
T* componentOf(const bk::GameObject* g) {
    return g != nullptr ? g->getComponent<T>() : nullptr;
}

}  // namespace

// ---- the piece registry ----

MansionDataKeeper* MansionDataKeeper::Instance() {
    return foundation::findInstance(_instance, "MansionDataKeeper");
}

void MansionDataKeeper::addMansion(bk::GameObject* piece) {
    bk::Log::info("addMansion:" + nameOf(piece));
    _mansionList.emplace_back(piece);
}

// Matches by substring, so "roofTop" finds "roofTopLv3" whatever the level. "MansionFloor1" is
// also part of "MansionFloor10", but a rebuild records storeys from the bottom up and the first
// match wins.
bk::GameObject* MansionDataKeeper::getMansion(const std::string& name) {
    _mansionList.erase(std::remove_if(_mansionList.begin(), _mansionList.end(),
                                      [](const bk::Ref<bk::GameObject>& r) {
                                          return r.get() == nullptr || r->destroyed();
                                      }),
                       _mansionList.end());
    for (const auto& r : _mansionList) {
        if (r->name().find(name) != std::string::npos) {
            return r.get();
        }
    }
    return nullptr;
}

// ---- rooms ----

MansionRoomCreator::MansionRoomCreator() {
    _enterObjectList.resize(ENTER_OBJECT_COUNT);
}

// The pointer leads into this object's own lists, so it must not outlive the creator. FLOOR, or a
// value without a case, gives null.
MansionRoomCreator::Templates* MansionRoomCreator::templateList(Kind kind) {
    switch (kind) {
        case Kind::NORMAL_HOUSE:
            return &_houseRoomList;
        case Kind::WEAPON:
            return &_weaponRoomList;
        case Kind::ARMOR:
            return &_armorRoomList;
        case Kind::TOOL:
            return &_toolRoomList;
        case Kind::COMPOSITION:
            return &_compositionRoomList;
        case Kind::PAWN:
            return &_pawnRoomList;
        case Kind::SMITH:
            return &_smithRoomList;
        case Kind::BIG_HOUSE:
            return &_bigHouseRoomList;
        case Kind::CELEB_HOUSE:
            return &_celebHouseRoomList;
        case Kind::FLOOR:
            break;
    }
    return nullptr;
}

bk::GameObject* MansionRoomCreator::selectShop(Kind kind, int level) {
    Templates* list = templateList(kind);
    // Levels start at 1, so level 3 reads entry 2; level 0 or one past the list gives null.
    if (list == nullptr || level < 1 || level > static_cast<int>(list->size())) {
        return nullptr;
    }
    return (*list)[static_cast<size_t>(level - 1)].get();
}

bk::GameObject* MansionRoomCreator::enterObject(EnterObject role) const {
    const auto i = static_cast<size_t>(role);
    return i < _enterObjectList.size() ? _enterObjectList[i].get() : nullptr;
}

// `floorIndex` is stored in the room while `floor` keys the saved record; `createRooms` passes the
// same number for both. A copy that turns out to have no BaseMansionRoom is destroyed again.
BaseMansionRoom* MansionRoomCreator::createRoom(bk::GameObject& floorObj, int floorIndex, Kind kind,
                                                int level, int floor, int number) {
    bk::GameObject* shop = selectShop(kind, level);
    if (shop == nullptr) {
        bk::Log::error("RoomSaveData: no room of kind " + std::to_string(static_cast<int>(kind)) +
                       " at level " + std::to_string(level) + " (floor " + std::to_string(floor) +
                       ", slot " + std::to_string(number) + "); the room is not built");
        return nullptr;
    }
    bk::GameObject* room = bk::instantiate(*shop, &floorObj.transform());
    room->setName("Room" + std::to_string(number));  // after the slot it was built on
    auto* data = room->getComponent<BaseMansionRoom>();
    if (data == nullptr) {
        bk::destroy(room);
        return nullptr;
    }
    addRoomData(*data, kind, floorIndex, number);
    const bk::Vec3 t = shop->transform().localPosition;
    // Placed from the template's x plus its slot: a room of width 1 on slot 2 sits at x + 92.5 +
    // 2. The width comes from the copy's own component.
    room->transform().localPosition = {floor_rules::roomX(t.x, number, data->Width()), t.y, 0.0f};
    addAccessorData(*room, kind, floor, number);
    return data;
}

void MansionRoomCreator::addRoomData(BaseMansionRoom& roomData, Kind kind, int floor, int number) {
    // Cleared first, so a house, or a shop whose window is missing, ends with no window or
    // settings.
    roomData.ShopWindow(nullptr);
    roomData.ShopInfo(nullptr);
    // The order must match `_windowList` and `_shopInfoList`, which are read by the same position:
    // TOOL is third, so it takes entry 2 of both.
    constexpr std::array<Kind, 6> shops = {Kind::WEAPON,      Kind::ARMOR, Kind::TOOL,
                                           Kind::COMPOSITION, Kind::PAWN,  Kind::SMITH};
    for (size_t i = 0; i < shops.size() && i < _windowList.size(); ++i) {
        if (shops[i] == kind) {
            roomData.ShopWindow(_windowList[i].get());
            roomData.ShopInfo(i < _shopInfoList.size() ? _shopInfoList[i].get() : nullptr);
            break;
        }
    }
    roomData.Floor(floor);
    roomData.Number(number);
    roomData.EnterMover(componentOf<MansionEnterMover>(enterObject(POPUP_ROOT)));
}

// Each accessor is optional: a room gets only the links for the components it carries. Rooms share
// the same popup objects, so a change to one of those is seen by all of them.
void MansionRoomCreator::addAccessorData(bk::GameObject& shop, Kind kind, int floor, int number) {
    if (auto* enter = shop.getComponent<MansionEnterAccessor>()) {
        enter->EnterButton(componentOf<MansionEnterButton>(enterObject(ENTER_BUTTON)));
    }
    if (auto* changer = shop.getComponent<MansionEnterWindowChanger>()) {
        changer->_enterButton = enterObject(ENTER_BUTTON);
        changer->_levelUpButton = enterObject(LEVEL_UP_OBJECT);
        changer->_moveButton = enterObject(MOVE_OBJECT);
        changer->_timeGauge = enterObject(TIME_GAUGE);
        changer->_windowImage = componentOf<bk::Image>(enterObject(WINDOW_IMAGE));
        changer->_nameWindowImage = componentOf<bk::Image>(enterObject(NAME_PLATE));
    }
    if (auto* levelUp = shop.getComponent<MansionLevelUpAccessor>()) {
        levelUp->EnterLevelUp(componentOf<EnterLevelUpButton>(enterObject(LEVEL_UP)));
        levelUp->LevelUpMaxImage(enterObject(LEVEL_MAX));
    }
    if (auto* move = shop.getComponent<MansionMoveAccessor>()) {
        move->TouchArea(componentOf<MoveTouchArea>(enterObject(MOVE_OVERLAY)));
    }
    if (!floor_rules::isHouse(kind)) {
        return;
    }
    auto* house = shop.getComponent<MansionHouseRoom>();
    if (house == nullptr) {
        return;
    }
    if (bk::GameObject* gauge = enterObject(TIME_GAUGE)) {
        if (bk::Transform* t = gauge->transform().find("TimeText")) {
            house->EnterCoinTime(t->gameObject().getComponent<MansionEnterCoinTime>());
        }
    }
    auto coin = [this](size_t i) { return i < _coinList.size() ? _coinList[i].get() : nullptr; };
    house->CoinAnimeCreate(componentOf<CoinAnimationCreator>(coin(0)));
    house->MissionClearAccessor(enterObject(MISSIONS));
    const RoomSaveData::RoomData* record = RoomSaveData::Instance().searchRoomData(floor, number);
    // A house without a saved record takes the current time. The time is set before the house
    // joins the two lists below.
    house->UpdateTime(record != nullptr ? record->UpdateTime() : TimeTool::getNowUnixTime());
    if (auto* sweep = componentOf<HouseCoinUpdator>(coin(1))) {
        sweep->addHouse(house);
    }
    if (auto* collect = componentOf<MenuMoneyCollectButton>(coin(2))) {
        collect->addHouse(house);
    }
}

void MansionRoomCreator::remapRefs(const bk::RefRemap& remap) {
    for (Templates* t :
         {&_houseRoomList, &_weaponRoomList, &_armorRoomList, &_toolRoomList, &_compositionRoomList,
          &_pawnRoomList, &_smithRoomList, &_bigHouseRoomList, &_celebHouseRoomList}) {
        remap(*t);
    }
    remap(_enterObjectList);
    remap(_windowList);
    remap(_shopInfoList);
    remap(_coinList);
}

// ---- the building ----

MansionFloorCreator::MansionFloorCreator() {
    onMessage("Parent", &MansionFloorCreator::onParent);
    // The name must equal the one `start` passes to `startRoutine`.
    onRoutine("startFloor", &MansionFloorCreator::startFloor);
}

void MansionFloorCreator::onParent(const bk::MessageArg& a) {
    // An argument that is not a game object becomes null, and a waiting `startFloor` goes on
    // waiting.
    Parent(dynamic_cast<bk::GameObject*>(a.asObject()));
}

// Must run before the first build: `createFloor` spaces storeys by `_floorHeight`, which stays 0
// without a template.
void MansionFloorCreator::awake() {
    _roomCreator = gameObject().getComponent<MansionRoomCreator>();
    if (bk::GameObject* f = _floorObj.get()) {
        _floorHeight = bk::rectOf(*f).height();
    }
}

void MansionFloorCreator::start() {
    startRoutine("startFloor");
}

bk::Routine MansionFloorCreator::startFloor() {
    // The container may arrive by message after the start, so the build is put off frame by frame
    // until it is there.
    while (_parent.get() == nullptr) {
        co_await bk::nextFrame();
    }
    createAllFloor(-1);
}

void MansionFloorCreator::createAllFloor(int floorNum) {
    bk::GameObject* parent = _parent.get();
    if (parent == nullptr) {
        return;
    }
    if (MansionDataKeeper* keeper = MansionDataKeeper::Instance()) {
        // Old pieces are forgotten before new ones are recorded, or a lookup could return one from
        // the earlier build.
        keeper->removeAllMansion();
    }
    if (floorNum == -1) {
        floorNum = mansion_floors::savedFloorCount();
    }
    auto container = [parent](const bk::Ref<bk::GameObject>& t) -> bk::GameObject* {
        return t ? bk::instantiate(*t, &parent->transform()) : nullptr;
    };
    _cloudParentObj = container(_cloudParent);
    if (GameCloudCreator* clouds = _cloudCreator.get()) {
        clouds->Parent(_cloudParentObj.get());
    }
    _efParentObj = container(_effectParent);
    _oldmanParentObj = container(_oldmanParent);
    changeEntrance(floorNum);
    createFloors(floorNum);
    if (bk::GameObject* c = _cloudParentObj.get()) {
        c->transform().setSiblingIndex(0);
    }
    // With two floors, in a container that held nothing else, the order so far is clouds, rooftop,
    // floor 2, floor 1, effects, entrance, figures. Moving effects and then figures to the end
    // brings the effects in front of the entrance and keeps the figures on top.
    for (bk::GameObject* last : {_efParentObj.get(), _oldmanParentObj.get()}) {
        if (last != nullptr) {
            last->transform().setAsLastSibling();
        }
    }
}

void MansionFloorCreator::changeEntrance(int floorNum) {
    bk::Log::info("Entrance FloorNum:" + std::to_string(floorNum));
    // Off the building at once, so the new pieces count their places among the live ones.
    for (bk::Ref<bk::GameObject>* old : {&_entranceObj, &_rooftopObj}) {
        if (bk::GameObject* g = old->get()) {
            g->transform().setParent(nullptr);
            bk::destroy(g);
        }
        old->reset();
    }
    const int level = floor_rules::entranceLevel(floorNum);
    const std::string lv = std::to_string(level);
    // Six floors give level 3, so both arrays are read at 2. The level must stay within 1 to 4,
    // the size of the arrays.
    const auto i = static_cast<size_t>(level - 1);
    if (bk::GameObject* roof = _roofTopObjList[i].get()) {
        _rooftopObj = createFloor(*roof, floorNum + 2, "roofTopLv" + lv, false);
        _rooftopObj->transform().setSiblingIndex(1);
    }
    if (bk::GameObject* entrance = _entranceObjList[i].get()) {
        _entranceObj = createFloor(*entrance, 1, "entranceLv" + lv, false);
        if (bk::Transform* p = _entranceObj->transform().parent()) {
            const int c = p->childCount();
            // The count includes the entrance itself, just added at the end, so with five children
            // it moves to index 3, one before the last. As the only child it would get -1, hence
            // the lower bound of 0.
            _entranceObj->transform().setSiblingIndex(std::max(c - 2, 0));
            bk::Log::info("entChild:" + std::to_string(c));
        }
    }
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, level);
}

void MansionFloorCreator::createFloors(int num) {
    // Tap lists are emptied before the new storeys join them, or they would still hold those of
    // the earlier building.
    for (auto& d : _dFloorList) {
        if (FloorTouchDelegate* f = d.get()) {
            f->initFloorList();
        }
    }
    bk::GameObject* floorTemplate = _floorObj.get();
    if (floorTemplate == nullptr) {
        return;
    }
    for (int i = 1; i <= num; ++i) {
        bk::GameObject* piece =
            createFloor(*floorTemplate, i + 1, "MansionFloor" + std::to_string(i), true);
        createRooms(*piece, i);
        // Each storey goes in at index 2, just after clouds and rooftop, and pushes the earlier
        // ones toward the front: three floors end as 3, 2, 1.
        piece->transform().setSiblingIndex(2);
    }
}

// `_parent` must be set before the call. `addFloor` is true only for storeys, which keeps entrance
// and rooftop out of the tap lists.
bk::GameObject* MansionFloorCreator::createFloor(bk::GameObject& floorTemplate, int index,
                                                 const std::string& floorName, bool addFloor) {
    bk::GameObject* piece = bk::instantiate(floorTemplate, &_parent->transform());
    const bk::Vec3 t = floorTemplate.transform().localPosition;
    // With the default 640 by 1136 reference, x is 320 plus the template's. Storeys 163 high lie
    // 160 apart, as each overlaps its neighbour by 3.
    piece->transform().localPosition = {
        _referenceSize.x * 0.5f + t.x,
        floor_rules::storeyY(t.y, _referenceSize.y, index, _floorHeight), 0.0f};
    if (addFloor) {
        for (auto& d : _dFloorList) {
            if (FloorTouchDelegate* f = d.get()) {
                f->addFloor(piece);
            }
        }
    }
    piece->setName(floorName);
    // Goes by storey position, not floor number: floor 2 is tested as 3. A piece without the child
    // is left as it is.
    if (floor_rules::storeyFliesFlag(index)) {
        if (bk::Transform* flag = piece->transform().find("FlagManager")) {
            flag->gameObject().setActive(true);
        }
    }
    if (MansionDataKeeper* keeper = MansionDataKeeper::Instance()) {
        keeper->addMansion(piece);
    }
    return piece;
}

void MansionFloorCreator::createRooms(bk::GameObject& floor, int index) {
    MansionRoomCreator* creator = _roomCreator.get();
    if (creator == nullptr) {
        return;
    }
    for (const RoomSaveData::RoomData* r : RoomSaveData::Instance().getRoomDatas(index)) {
        if (!floor_rules::isRoomKind(static_cast<int>(r->Kind()))) {
            bk::Log::error("RoomSaveData: a stored room on floor " + std::to_string(index) +
                           " has no known kind or level; it is skipped and its record kept");
            continue;
        }
        // A null result is ignored, so one room that cannot be made does not stop the rest of the
        // floor.
        creator->createRoom(floor, index, r->Kind(), r->Level(), index, r->Number());
    }
}

void MansionFloorCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_floorObj);
    remap(_effectParent);
    remap(_oldmanParent);
    remap(_cloudParent);
    for (auto& r : _entranceObjList) {
        remap(r);
    }
    for (auto& r : _roofTopObjList) {
        remap(r);
    }
    remap(_parent);
    remap(_dFloorList);
    remap(_roomCreator);
    remap(_entranceObj);
    remap(_rooftopObj);
    remap(_efParentObj);
    remap(_oldmanParentObj);
    remap(_cloudParentObj);
    remap(_cloudCreator);
}

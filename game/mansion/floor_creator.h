#pragma once
// The building's builder. Every load of the mansion rebuilds the whole building from the floor
// count preference and the room store: the entrance at the bottom, the storeys of six slots,
// the rooftop, and each stored room on its floor and slot, wired to the shared popup, the shop
// windows and the rent lists.
//
// Drawing order inside the building container, back to front:
//   clouds, rooftop, floor F, ..., floor 1, entrance, effects, old-man figures.
// Each piece is named: "entranceLv<level>", "MansionFloor<n>", "roofTopLv<level>".

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/mansion/backdrop.h"
#include "game/mansion/room.h"
#include "game/mansion/room_wiring.h"
#include "game/mansion/touch.h"
#include "game/shops/product_window.h"

// The pieces built since the last rebuild, looked up by name.
class MansionDataKeeper : public bk::ComponentT<MansionDataKeeper> {
  public:
    // Entrance, storeys and rooftop, in the order they were built.
    std::vector<bk::Ref<bk::GameObject>> _mansionList;

    // The one in the scene ("MansionDataKeeperis nothing" when there is none).
    static MansionDataKeeper* Instance();
    // Remembers a new piece; the rebuild forgets them all first.
    void addMansion(bk::GameObject* piece);
    void removeAllMansion() { _mansionList.clear(); }
    // The first piece whose name contains `name` (pieces gone are dropped on the way).
    bk::GameObject* getMansion(const std::string& name);
    void remapRefs(const bk::RefRemap& remap) override { remap(_mansionList); }

  private:
    static inline bk::Ref<MansionDataKeeper> _instance;
    friend struct MansionDataKeeperReset;
};

// Makes the stored rooms and wires every room instance.
class MansionRoomCreator : public bk::ComponentT<MansionRoomCreator>, public MansionRoomWiring {
  public:
    using Templates = std::vector<bk::Ref<bk::GameObject>>;  // index level - 1
    // Room templates by kind.
    Templates _houseRoomList, _weaponRoomList, _armorRoomList, _toolRoomList, _compositionRoomList,
        _pawnRoomList, _smithRoomList, _bigHouseRoomList, _celebHouseRoomList;

    // The popup's shared objects, by role:
    enum EnterObject {
        POPUP_ROOT = 0,    // its MansionEnterMover places the popup
        ENTER_BUTTON = 1,  // its MansionEnterButton opens the shops
        LEVEL_UP = 2,      // the level-up control
        LEVEL_MAX = 3,     // the top-level marker over it
        MOVE_OVERLAY = 4,  // the room move overlay
        LEVEL_UP_OBJECT = 5,
        MOVE_OBJECT = 6,
        WINDOW_IMAGE = 7,
        TIME_GAUGE = 8,  // its child "TimeText" counts down a house's rent
        EFFECTS = 9,
        NAME_PLATE = 10,
        MISSIONS = 11,
        ENTER_OBJECT_COUNT = 12
    };
    // Set by the scene builder, indexed by EnterObject.
    std::vector<bk::Ref<bk::GameObject>> _enterObjectList;
    // The shop windows of the kinds WEAPON to SMITH, in kind order, and their settings.
    std::vector<bk::Ref<bk::GameObject>> _windowList;
    std::vector<bk::Ref<ProductWindowInfo>> _shopInfoList;
    // [0] the coin pop-up maker, [1] the rent sweep, [2] the collect-all control.
    std::vector<bk::Ref<bk::GameObject>> _coinList;

    MansionRoomCreator();
    // The template list of that kind; null for kinds that are no room (the storey).
    Templates* templateList(ConstData::ROOM_KIND kind);
    // The template of that kind and level, or null (logged) when the content has none.
    bk::GameObject* selectShop(ConstData::ROOM_KIND kind, int level);
    // Makes, places and wires one stored room on `floorObj`; null when no template matches.
    BaseMansionRoom* createRoom(bk::GameObject& floorObj, int floorIndex, ConstData::ROOM_KIND kind,
                                int level, int floor, int number);
    void addRoomData(BaseMansionRoom& roomData, ConstData::ROOM_KIND kind, int floor,
                     int number) override;
    void addAccessorData(bk::GameObject& shop, ConstData::ROOM_KIND kind, int floor,
                         int number) override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::GameObject* enterObject(EnterObject role) const;
};

// Raises the building once the scene has handed it its container, and again on every rebuild
// (storey built, debug rank change).
class MansionFloorCreator : public bk::ComponentT<MansionFloorCreator> {
  public:
    // Set by the scene builder: the storey template, the templates of the effect, figure and cloud
    // containers, the entrance and rooftop of each level, and the floor lists taps are resolved in.
    bk::Ref<bk::GameObject> _floorObj;
    bk::Ref<bk::GameObject> _effectParent, _oldmanParent, _cloudParent;
    std::array<bk::Ref<bk::GameObject>, 4> _entranceObjList;  // index level - 1
    std::array<bk::Ref<bk::GameObject>, 4> _roofTopObjList;
    bk::Ref<bk::GameObject> _parent;  // the building container
    std::vector<bk::Ref<FloorTouchDelegate>> _dFloorList;
    // The reference screen the storeys are placed in; the room maker on the same object; the storey
    // template's height (read in awake).
    bk::Vec2 _referenceSize = {640.0f, 1136.0f};
    bk::Ref<MansionRoomCreator> _roomCreator;
    float _floorHeight = 0.0f;
    // The pieces and containers of the building as it stands.
    bk::Ref<bk::GameObject> _entranceObj, _rooftopObj;
    bk::Ref<bk::GameObject> _efParentObj, _oldmanParentObj, _cloudParentObj;
    // Gets each new cloud container.
    bk::Ref<GameCloudCreator> _cloudCreator;

    MansionFloorCreator();
    // Where the storeys go; also the message "Parent" (the object as its argument), which the
    // backdrop sends with its top piece.
    void Parent(bk::GameObject* parent) { _parent = parent; }

    // Rebuilds entrance, rooftop, floors and rooms for `floorNum` floors (-1: the saved count).
    void createAllFloor(int floorNum);
    // Replaces entrance and rooftop for that floor count and saves the entrance level.
    void changeEntrance(int floorNum);
    // Storeys 1 to `num` with their stored rooms, after clearing the tap floor lists.
    void createFloors(int num);
    // One storey piece at storey position `index` (1 entrance, n + 1 floor n, F + 2 rooftop).
    bk::GameObject* createFloor(bk::GameObject& floorTemplate, int index,
                                const std::string& floorName, bool addFloor);
    // The stored rooms of floor `index`; a record of no known kind is logged and skipped, never
    // lost.
    void createRooms(bk::GameObject& floor, int index);

    void awake() override;
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onParent(const bk::MessageArg& a);
    bk::Routine startFloor();
};

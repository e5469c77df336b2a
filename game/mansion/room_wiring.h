#pragma once
// What a room replaced by its next level asks of the room factory: to wire the new room as the
// old one was (its data, and its accessors to the enter window, the level-up and the move). The
// factory (MansionRoomCreator) implements it, so that the level-up does not include the factory.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/foundation/const_data.h"

class BaseMansionRoom;

// The room factory as the level-up sees it.
class MansionRoomWiring {
  public:
    virtual ~MansionRoomWiring() = default;

    // The room's kind, floor and number, and its place in the factory's lists.
    virtual void addRoomData(BaseMansionRoom& roomData, ConstData::ROOM_KIND kind, int floor,
                             int number) = 0;
    // The room's accessors wired to the shared windows.
    virtual void addAccessorData(bk::GameObject& shop, ConstData::ROOM_KIND kind, int floor,
                                 int number) = 0;

    // The wiring a kept component is, or null (also for null).
    static MansionRoomWiring* of(bk::Component* c) { return dynamic_cast<MansionRoomWiring*>(c); }

  protected:
    MansionRoomWiring() = default;
    MansionRoomWiring(const MansionRoomWiring&) = default;
    MansionRoomWiring& operator=(const MansionRoomWiring&) = default;
};

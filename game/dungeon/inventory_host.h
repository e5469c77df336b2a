#pragma once
// What the rows of the in-dungeon inventory ask of the run they are shown in: the use
// confirmation of a tool and the change of a weapon or an armour. The run controller implements
// it, so that the inventory never includes the controller.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

// The run seen from its inventory rows.
class DungeonInventoryHost {
  public:
    // Released through the component that implements it.
    virtual ~DungeonInventoryHost() = default;

    // The use confirmation opens (true) or closes.
    virtual void SetConfirmWindow(bool IsOpen) = 0;
    // Fills the confirmation for the pressed row.
    virtual void SetConfirmInfo(bk::GameObject* SelectedItem, int Index, bool EnableUse) = 0;
    // Equips weapon (armour) bag position `ListNum`, 999 for none.
    virtual void HeroWeaponChange(int ListNum) = 0;
    virtual void HeroArmorChange(int ListNum) = 0;
    // The host as a component: the rows keep it as a Ref, its object's audio source plays their
    // clicks.
    virtual bk::Component& hostComponent() = 0;

    // The host of the running dungeon as a component, or null when there is none.
    static bk::Component* find();
    // The host a kept component is, or null (also for null).
    static DungeonInventoryHost* of(bk::Component* c) {
        return dynamic_cast<DungeonInventoryHost*>(c);
    }

  protected:
    DungeonInventoryHost() = default;
    DungeonInventoryHost(const DungeonInventoryHost&) = default;
    DungeonInventoryHost& operator=(const DungeonInventoryHost&) = default;
};

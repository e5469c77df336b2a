#pragma once
// Raising a room to its next level. A room template of level n names the template of level
// n + 1 and what getting there costs (coins and materials); the top level names neither. The
// popup's level-up button fills the level-up dialog's records from the tapped room; the dialog
// is a shop confirm dialog with the composition shop's material panel. Its confirmation
// checks everything first, then pays, swaps the room for its next level in place, counts the
// level up in the room store and plays five seconds of building work behind an input guard;
// the completion window ends it.
//
// Paths: DialogCanvas/LevelUpWindow/Panel/<Materials|Sum|ConfirmButton|CancelButton>,
// DialogCanvas/LevelUpCompleteWindow/Panel/OkButton, DialogCanvas/LevelUpGuard.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/item_list.h"
#include "game/shops/material_panel.h"
#include "game/shops/shop_confirm.h"

class EnterLevelUpButton;
class BaseMansionRoom;

// The cost of the next level: on a template object that outlives the scenes.
class MansionRoomLevelUpInfo : public bk::ComponentT<MansionRoomLevelUpInfo> {
  public:
    // One material of the cost and how many of it.
    class MaterialData {
      public:
        bk::Ref<bk::GameObject> _material;  // a material's item template
        // How many of it, and read access.
        int _needNum = 0;
        bk::GameObject* Material() const { return _material.get(); }
        int NeedNum() const { return _needNum; }
    };
    // Set on the template: the materials and the coins the next level costs.
    std::vector<MaterialData> _materialList;
    int _money = 0;

    // Read access for the dialog.
    const std::vector<MaterialData>& MaterialList() const { return _materialList; }
    int Money() const { return _money; }
    // The list the material panel reads, in this order.
    std::vector<CompositionList::MaterialData> changeCompositionList() const;
    void remapRefs(const bk::RefRemap& remap) override;
};

// On room templates: the next level and its cost, and the popup's level-up button.
class MansionLevelUpAccessor : public bk::ComponentT<MansionLevelUpAccessor> {
  public:
    bk::Ref<MansionRoomLevelUpInfo> _levelUpInfo;  // none at the top level
    bk::Ref<bk::GameObject> _levelUpRoomObject;    // the next template; none at the top
    bk::Ref<EnterLevelUpButton> _enterLevelUp;     // wired by the builder
    bk::Ref<bk::GameObject> _baseRoom;             // the room tapped last
    bk::Ref<bk::GameObject> _levelUpMaxImage;      // the top-level marker (wired)

    // Read access for the dialog's button; the builder wires the popup's button and marker.
    MansionRoomLevelUpInfo* LevelUpInfo() const { return _levelUpInfo.get(); }
    bk::GameObject* LevelUpRoomObject() const { return _levelUpRoomObject.get(); }
    bk::GameObject* BaseRoom() const { return _baseRoom.get(); }
    void EnterLevelUp(EnterLevelUpButton* b);
    void LevelUpMaxImage(bk::GameObject* g) { _levelUpMaxImage = g; }
    // The room has a next level: both the cost and the next template are there.
    bool canLevelUp() const { return _levelUpInfo && _levelUpRoomObject; }

    // The tap on the room: the marker shows at the top level, and the button points here.
    // Also the message "levelUp" (the room object as its argument), which the room sends.
    void levelUp(bk::GameObject& room);
    void remapRefs(const bk::RefRemap& remap) override;

    MansionLevelUpAccessor();

  private:
    void onLevelUp(const bk::MessageArg& a);
};

// The selection of the level-up dialog: the room being raised.
class BuildLevelUpTempData : public bk::ComponentT<BuildLevelUpTempData, BaseTempData> {
  public:
    // The room being raised, set when the button opens the dialog.
    bk::Ref<bk::GameObject> _baseRoom;
    bk::GameObject* BaseRoom() const { return _baseRoom.get(); }
    void BaseRoom(bk::GameObject* g) { _baseRoom = g; }
    void remapRefs(const bk::RefRemap& remap) override { remap(_baseRoom); }
};

// The popup's level-up button.
class EnterLevelUpButton : public bk::ComponentT<EnterLevelUpButton> {
  public:
    EnterLevelUpButton();
    bk::Ref<bk::GameObject> _tempData;  // carries the three records
    // The accessor of the room tapped last (it points the button here) and the button's
    // shown-or-hidden switch.
    bk::Ref<MansionLevelUpAccessor> _accessor;
    bk::Ref<VisibleGameObject> _visible;

    // Given by the room's accessor when the room is tapped.
    void Accessor(MansionLevelUpAccessor* a) { _accessor = a; }
    void awake() override;
    // Fills the records and opens the dialog; refused (nothing opens) at the top level.
    void clickLevelUpButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The level-up's building work and its end.
class BuildLevelUpEffect : public bk::ComponentT<BuildLevelUpEffect> {
  public:
    BuildLevelUpEffect();
    // Set by the scene builder: the completion window and the input guard over the mansion.
    bk::Ref<bk::GameObject> _completeWindow;
    bk::Ref<bk::GameObject> _menuGuard;

    // Guard on; 3 s of dust and 2 s of sparkle with the old builders for 3 s and the hammer's
    // sound; when both are done (or the room is gone) the completion window, guard off, music.
    void startBuildEffect(bk::GameObject& room);
    bool running() const { return _running; }
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::Routine effectRoutine(bk::Ref<BaseMansionRoom> room);
    bool _running = false;
};

// What the missions are told of a level-up; the missions implement it on an object of theirs.
class ILevelUpMissions {
  public:
    virtual ~ILevelUpMissions() = default;
    // Whether the level reached a mission goal (the completion then opens the missions).
    virtual bool updateLevelUpClear(ConstData::ROOM_KIND kind, int level) = 0;
};

// The level-up dialog's confirm button.
class MansionLevelUpConfirmButton
    : public bk::ComponentT<MansionLevelUpConfirmButton, BaseShopConfirmOKButton> {
  public:
    MansionLevelUpConfirmButton();
    bk::Ref<bk::Component> _roomCreator;    // the room factory (a MansionRoomWiring)
    bk::Ref<bk::GameObject> _missionClear;  // the object that carries ILevelUpMissions
    // Set by the scene builder: the level-up's building work and the completion's OK; the material
    // panel's check and the dialog's composition record are found on awake when not set.
    bk::Ref<BuildLevelUpEffect> _buildUpEffect;
    bk::Ref<bk::GameObject> _buildCompOKButton;  // told "MissionResult" with the missions' answer
    bk::Ref<MaterialCheckButton> _materialCheck;
    bk::Ref<CompositionProductTempData> _compTempData;

    void awake() override;
    // The level-up deal, whole in this one function: every condition is checked first (the
    // room and its stored record, a next level, coins and materials at this moment); then the
    // coins, the materials and the room's record change and the room is rebuilt at its next
    // level. A refused level-up changes nothing.
    void clickLevelUpButton();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    int levelUpRoom(bk::GameObject& base, bk::GameObject& next);
    void updateMission(int level);
};

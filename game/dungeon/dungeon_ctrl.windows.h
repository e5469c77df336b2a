#pragma once
// The run controller's windows: the objects of the dungeon's interface it shows, hides and
// writes into, looked up once at run start (the message, the battle buttons, the tool,
// equipment and choice panels, the worn pieces, the area's labels) and the hero's hit-point
// display borrowed from the status keeper. Weak handles: a window the scene lacks is simply
// not there.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

// The windows of one run controller.
struct DungeonRunWindows {
    // Under "Canvas_UI": "MessageWindow/Text" and "MessageWindow/Frame", "BattleUI",
    // "ToolWindow", "ToolConfirm", "PedlarConfirm", "EquipWindow", "ChooseUI", "WeaponWIndow",
    // "ArmorWindow", and the images of "DungeonTitle", "DungeonAreaNum" and "AreaNumBG".
    bk::Ref<bk::Text> _messageText;
    bk::Ref<bk::GameObject> _messageFrame;
    bk::Ref<bk::GameObject> _battleUI;
    bk::Ref<bk::GameObject> _toolUI;
    bk::Ref<bk::GameObject> _toolConfirm;
    bk::Ref<bk::GameObject> _pedlarConfirm;
    bk::Ref<bk::GameObject> _equipUI;
    bk::Ref<bk::GameObject> _choiceUI;
    bk::Ref<bk::GameObject> _weaponWindow;
    bk::Ref<bk::GameObject> _armorWindow;
    bk::Ref<bk::Image> _dungeonTitle;
    bk::Ref<bk::Image> _dungeonAreaNum;
    bk::Ref<bk::Image> _areaNumBG;
    // The monster's bar: given by the scene builder, else found as "HPBar_Monster".
    bk::Ref<bk::GameObject> _MonsterHPBar;
    // The status keeper's hit-point gauge, its mask and its "now / max" text.
    bk::Ref<bk::Image> _playerHPGauge;
    bk::Ref<bk::GameObject> _maskObject;
    bk::Ref<bk::Text> _playerHPNum;

    // Looks up the windows under `ui` (the canvas's root object; none found without it), then
    // the monster's bar by name when the scene gave none.
    void find(bk::GameObject* ui);
    // Takes the hit-point display from the status keeper, when there is one.
    void findDisplayObjects();
};

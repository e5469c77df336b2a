#pragma once
// The mansion's menus as the hub holds them: the menu button and board (heal bottle, dungeon
// gate, build and missions, options), the low-hit-point video button, the title of the first
// visit, the top menu and the option panel.
//
// Paths a script taps or reads:
//   MenuCanvas/MenuButton                              opens the board
//   MenuCanvas/MenuBoard/CloseArea                     a tap beside the board closes it
//   MenuCanvas/MenuBoard/Panel/<HealButton|DungeonButton|BuildButton|MissionButton|OptionButton>
//   MenuCanvas/AdvertiseHealButton                     the video heal, while hit points are low
//   DialogCanvas/HealWindow/Panel/<NowText|AfterText|UseButton|CancelButton>
//   DialogCanvas/NoHealWindow/Panel/OkButton, DialogCanvas/HpNotEnoughWindow/Panel/OkButton
//   DialogCanvas/OptionWindow/Panel/<SoundToggle|NoticeToggle|InfoButton|TweetButton|
//       AdvertiseButton|CreditButton|CloseButton>
//   TitleCanvas/Title/StartButton                      leaves the title (first visit only)
//   TopMenuCanvas/TopMenu/<DonateButton|DebugMenuButton>
//
// The board's build and mission buttons are there for the build list and the missions, which
// bind their clicks and make them interactable; until then they stay grey. The build button's
// hidden child "BuildBadge" is the badge the build list shows.

#include "game/scenes/mansion_building.h"

namespace scenes {

// Gives the canvas of the dialogs ("DialogCanvas").
bk::GameObject* buildMansionMenus(const MansionBuilding& building);

}  // namespace scenes

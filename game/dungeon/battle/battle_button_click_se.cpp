/*
 * Answers the PlayClickSE message by handing the button's clip to the battle host, if one is
 * found.
 */
#include "game/dungeon/battle/battle_button_click_se.h"

#include "game/dungeon/battle/battle_host.h"

BattleButtonClickSE::BattleButtonClickSE() {
    onMessage("PlayClickSE", &BattleButtonClickSE::PlayClickSE);
}

void BattleButtonClickSE::PlayClickSE() {
    if (BattleHost* host = BattleHost::find()) {
        host->playBattleSound(_clickSE);
    }
}

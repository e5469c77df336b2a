// The run controller as the battle's host. The turn itself (the hero's action, the monster
// phase, the monster's attack) is the battle part's (_battle); here the run answers what the turn
// asks: who fights, where it is drawn, which effects and sounds it uses, and how control comes
// back. A battle starts in CheckEncounterCoroutine, which shows the battle buttons and the
// monster's bar; it ends in enterChoicePhase (a victory) or in WithdrawDungeon (a defeat).

#include "game/dungeon/dungeon_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/dungeon/battle/monster_stats.h"

MonsterStats* DungeonCtrl::battleMonster() {
    bk::GameObject* m = _currentMonster.get();
    return m != nullptr && !m->destroyed() ? m->getComponent<MonsterStats>() : nullptr;
}

BattleScreen DungeonCtrl::battleScreen() {
    BattleScreen s;
    s.messageText = _windows._messageText;
    s.messageFrame = _windows._messageFrame;
    s.battleUI = _windows._battleUI;
    s.monsterHPBar = _windows._MonsterHPBar;
    s.weaponWindow = _windows._weaponWindow;
    s.armorWindow = _windows._armorWindow;
    s.playerHPGauge = _windows._playerHPGauge;
    s.playerHPNum = _windows._playerHPNum;
    return s;
}

bk::GameObject* DungeonCtrl::battleEffect(const std::string& name) {
    for (const auto& e : _battleEffects) {
        if (bk::GameObject* g = e.get(); g != nullptr && g->name() == name) {
            return g;
        }
    }
    if (!name.empty()) {
        bk::Log::warning("DungeonCtrl: no effect " + name);
    }
    return nullptr;
}

void DungeonCtrl::playBattleSound(const bk::AudioClipPtr& clip) {
    if (!clip) {
        return;
    }
    if (auto* source = gameObject().getComponent<bk::AudioSource>()) {
        source->playOneShot(clip);
    }
}

void DungeonCtrl::SetBattleUI() {
    if (isChoicePhase()) {
        SetChoiceUI();
        for (const auto& w :
             {_windows._battleUI, _windows._toolUI, _windows._toolConfirm, _windows._equipUI}) {
            show(w, false);
        }
        return;
    }
    for (const auto& w :
         {_windows._toolUI, _windows._toolConfirm, _windows._choiceUI, _windows._equipUI}) {
        show(w, false);
    }
    show(_windows._battleUI, true);
}

// The hand-over to the battle. The turn-based battle is not in the game yet: until it is, a
// monster met in a wave is not fought. The hero and the monster face each other for a moment,
// the monster withdraws, nothing is won or lost (no hit points, wear, drops or enemy count), and
// the run goes on to the choice phase. The battle replaces this file: its turns become routines
// of the run controller, it calls WithdrawDungeon after each turn and returns to the choice
// phase on a victory.

#include "game/dungeon/dungeon_ctrl.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/player_stats.h"

namespace {

class BattleStandIn : public bk::ComponentT<BattleStandIn> {
  public:
    bk::Ref<DungeonCtrl> ctrl;
    void start() override { startRoutine(standAside()); }

  private:
    bk::Routine standAside() {
        co_await bk::seconds(1.5f);
        DungeonCtrl* c = ctrl.get();
        if (c == nullptr || c->state() != DungeonCtrl::RunState::Battle) {
            co_return;
        }
        bk::Log::info("DungeonCtrl: no battle in this build; the monster withdraws unfought");
        if (bk::GameObject* m = c->_currentMonster.get()) {
            bk::destroy(m);
        }
        if (bk::GameObject* bar = c->_MonsterHPBar.get()) {
            bar->setActive(false);
        }
        if (BGMManager* music = BGMManager::InstanceBGMManager()) {
            music->PlayBGM(c->_dungeonBGM, 0.5f, false);
        }
        c->WithdrawDungeon();
        c->isChoicePhase = true;
        c->SetChoiceUI();
        c->ChoisFinishDungeon(false);
        bk::destroy(this);
    }
};

}  // namespace

void DungeonCtrl::beginBattle() {
    gameObject().addComponent<BattleStandIn>()->ctrl = this;
}

void DungeonCtrl::CheckFrameColorWithHP() {
    if (bk::Image* gauge = _playerHPGauge.get()) {
        const int32_t max = PlayerStats::PLAYER_MAX_HP;
        const HeroBattleStats* h = hero();
        const int32_t hp = h != nullptr ? h->_HP : PlayerStats::PLAYER_CURRENT_HP;
        const float ratio = max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
        gauge->color = ratio <= 0.3f ? bk::Color::rgb8(230, 60, 60) : bk::Color::rgb8(80, 200, 90);
    }
}

void DungeonCtrl::SetMonsterHPBar() {}

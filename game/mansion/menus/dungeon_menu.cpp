/*
 * Two controls governed by the hero's hit points, which both read from PlayerStats at the moment
 * they act. The gate decides at the tap between its notice and the scene fade. The heal offer
 * decides once per enabling, in a routine that ends by switching the advert button on or off.
 */
#include "game/mansion/menus/dungeon_menu.h"

#include "game/foundation/fade_manager.h"
#include "game/foundation/mansion_service_seam.h"
#include "game/foundation/player_stats.h"

MansionDungeonButton::MansionDungeonButton() {
    onMessage("clickDungeonButton", &MansionDungeonButton::clickDungeonButton);
}

void MansionDungeonButton::awake() {
    _visible = gameObject().getComponent<VisibleGameObject>();
}

void MansionDungeonButton::clickDungeonButton() {
    if (PlayerStats::PLAYER_CURRENT_HP <= 0) {
        if (VisibleGameObject* v = _visible.get()) {
            v->changeVisible();
        }
        return;
    }
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadLevel("DungeonSelect", 0.5f, 0.5f);
    }
}

MansionViewAdvertise::MansionViewAdvertise() {
    onRoutine("checkAdvertise", &MansionViewAdvertise::checkAdvertise);
}

bool MansionViewAdvertise::shouldShow(int currentHp, int maxHp, float percentage,
                                      bool rewardReady) {
    // Without a maximum there is no percentage, and the division below would be by zero.
    if (maxHp <= 0) {
        return false;
    }
    // The casts come before the division because integer division would give 0 for anything below
    // the maximum. 50 of 200 gives 25, which is under a limit of 30; 100 of 200 gives 50, which is
    // not.
    const float per = static_cast<float>(currentHp) / static_cast<float>(maxHp) * 100.0f;
    return per < percentage && rewardReady;
}

void MansionViewAdvertise::start() {
    if (bk::GameObject* b = _advertiseButton.get()) {
        b->setActive(false);
    }
}

void MansionViewAdvertise::onEnable() {
    startRoutine("checkAdvertise");
}

bk::Routine MansionViewAdvertise::checkAdvertise() {
    co_await bk::seconds(2.0f);
    // The video service is asked only when the hit points are low.
    const bool low =
        shouldShow(PlayerStats::PLAYER_CURRENT_HP, PlayerStats::PLAYER_MAX_HP, HP_PERCENTAGE, true);
    // The call above passes true for rewardReady, so it tests the hit points alone, and && skips
    // getRewardOK when they are not low.
    const bool on = low && MansionServiceSeam::Instance().getRewardOK();
    if (bk::GameObject* b = _advertiseButton.get()) {
        b->setActive(on);
    }
    co_await bk::nextFrame();
}

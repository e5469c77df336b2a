// Warp gates, the check at the end of every walk, the goal, and the ways home: the voluntary
// return, the refused gate, the goal, the escape tool and the defeat all end in BackToMansion.
//
// What each way home writes: the goal sets its flag and puts the treasure into its bag, whose
// save writes both; a gate writes its flags on the way; the defeat halves the coins;
// BackToMansion writes the hero's hit points and then flushes the preferences, so the coins,
// flags and hit points of the run reach the disk there at the latest.

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_rules.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/interstitial_advert.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/item_stats.h"

using dungeon_texts::format;
using dungeon_texts::kBreak;
using dungeon_texts::tr;
namespace stage = dungeon_stage;

namespace {

// A null object, such as a weak handle whose target is gone, gives null here, so callers pass
// Ref::get() straight in and test only the result.
bk::Animator* animatorOf(bk::GameObject* g) {
    return g != nullptr ? g->getComponentInChildren<bk::Animator>(true) : nullptr;
}

// A missing object, a missing child and a child without an animator all come back as null, so one
// test at the caller covers the three cases.
bk::Animator* childAnimator(bk::GameObject* g, const char* path) {
    if (g == nullptr) {
        return nullptr;
    }
    bk::Transform* t = g->transform().find(path);
    return t != nullptr ? t->gameObject().getComponentInChildren<bk::Animator>(true) : nullptr;
}

// With no path the audio source must sit on the object itself; children are not searched. With a
// path it must sit on that child. Anything missing along the way means silence, not an error.
void playSound(bk::GameObject* g, const char* path = nullptr) {
    if (g == nullptr) {
        return;
    }
    bk::GameObject* owner = g;
    if (path != nullptr) {
        bk::Transform* t = g->transform().find(path);
        owner = t != nullptr ? &t->gameObject() : nullptr;
    }
    if (owner != nullptr) {
        if (auto* source = owner->getComponent<bk::AudioSource>()) {
            source->play();
        }
    }
}

}  // namespace

// Leaves the new gate in NextSignBoard, where ActivateWarpPoint finds it for the animations, the
// sound and the final clean-up. A gate whose key already holds 1 is put straight into its open
// pose; otherwise the opening is left to ActivateWarpPoint.
void DungeonCtrl::placeGate(const std::string& gateKey) {
    DestroyEncounter();
    if (bk::Image* label = _windows._areaNumBG.get()) {
        label->gameObject().setActive(false);
    }
    NextSignBoard = place(_endGateTemplate.get());
    if (bk::GameObject* gate = NextSignBoard.get()) {
        gate->transform().localPosition = {stage::kMeetX, stage::kGroundY, 0.0f};
        if (bk::Prefs::getInt(gateKey, 0) == 1) {
            if (bk::Animator* a = childAnimator(gate, "CheckPointMonolith")) {
                a->play("CheckPoint_Open");
            }
        }
    }
}

// Needs a living hero at the start, because the first position is read without a null test;
// ActivateWarpPoint checks for that. The motion ends before the routine does: at t = 0.75 s k is
// 0.5, from 1.5 s it is clamped to 1, and the hero then stands at the forward x until the time
// passes 2 s.
bk::Routine DungeonCtrl::walkThroughGate() {
    bk::GameObject* h = _currentHero.get();
    const bk::Vec3 p0 = h->transform().localPosition;
    if (bk::Animator* anim = animatorOf(h)) {
        anim->play("Walk");
    }
    float t = 0.0f;
    do {
        // The handle is read again on each frame, since the hero may have gone while the routine
        // was suspended.
        if (bk::GameObject* hh = _currentHero.get()) {
            const float k = bk::clamp01(t / stage::kMotionSeconds);
            hh->transform().localPosition = {bk::lerp(p0.x, stage::kHeroForwardX, k), p0.y, p0.z};
        }
        t += bk::Time::deltaTime();
        co_await bk::nextFrame();
    } while (t <= stage::kPhaseSeconds);
}

// WarpPointNum counts from 1 and must be 1 or 2, because it indexes the two-element rank table
// after subtracting 1. The steps are entry, first opening, rank check, then either the way home or
// the passage into the next area.
bk::Routine DungeonCtrl::ActivateWarpPoint(int WarpPointNum) {
    setState(RunState::WarpGate);
    // Two keys describe a gate: this one says it has been opened, and the same key with "_Clear"
    // says it has been passed. A hero turned away for his rank has written only the first, so on
    // his next visit the opening is skipped and the rank check comes at once.
    const std::string gateKey = prefKey("_" + std::to_string(WarpPointNum));
    placeGate(gateKey);
    bk::Ref<bk::GameObject> curtain;
    placeCurtain(curtain, "SceneChange_Finish");
    makeHero();
    _scenery.makeBackground(_currentSetNum);
    co_await startRoutine(heroEnters(stage::kGateEntrySeconds));

    if (bk::Prefs::getInt(gateKey, 0) == 0) {
        // The warp point opens on the first visit whatever the rank.
        bk::Prefs::setInt(gateKey, 1);
        bk::Animator* monolith = childAnimator(NextSignBoard.get(), "CheckPointMonolith");
        if (monolith != nullptr) {
            monolith->play("CheckPoint_Start");
        }
        playSound(NextSignBoard.get(), "CheckPointMonolith");
        // WaitForAnimation latches onto the state playing when it is constructed. The frame in
        // between lets the play() above take effect, so that the wait follows the opening and not
        // the state before it.
        co_await bk::nextFrame();
        setMessage(tr("DUNGEONCTRL_ACTIVATE_WRAP_POINT", "ワープポイントを解放"));
        WaitForAnimation opened(monolith, 0);
        co_await bk::wait(opened);
        co_await bk::seconds(2.0f);
    }

    // The rank asked for is inclusive: with a need of 10, rank 10 passes and rank 9 is refused.
    // Gate 1 reads element 0.
    const int need = _requiredRankToWarp[static_cast<size_t>(WarpPointNum - 1)];
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0) < need) {
        setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_0", "このゲートをつかうには ちからぶそくだ") +
                   std::string(kBreak) + tr("DUNGEONCTRL_FINISH_DUNGEON_1", "ひきかえすしかない"));
        if (bk::GameObject* c = curtain.get()) {
            bk::destroy(c);
        }
        co_await bk::seconds(2.2f);
        // FinishDungeon returns at once unless accepts() takes GoHome, and the WarpGate state
        // takes no input. Without this change of state the hero would be left standing at the
        // gate.
        setState(RunState::Choice);  // the refusal goes home the way "Button_Yes" does
        FinishDungeon();
        co_return;
    }

    // Must be written before StartDungeon runs at the end of this routine, since an area's entry
    // first looks for a gate still standing before it.
    bk::Prefs::setInt(gateKey + "_Clear", 1);
    if (bk::Animator* a = animatorOf(NextSignBoard.get())) {
        a->play("EndGate_Open");
    }
    co_await bk::nextFrame();
    WaitForAnimation gateOpened(animatorOf(NextSignBoard.get()), 0);
    co_await bk::wait(gateOpened);

    // The entry curtain goes before the same handle is used again for the closing one below.
    if (bk::GameObject* c = curtain.get()) {
        bk::destroy(c);
    }
    setMessage(tr("DUNGEONCTRL_END_GATE_OPEN", "勇者は 先へと すすんだ"));
    if (_currentHero) {
        co_await startRoutine(walkThroughGate());
    }
    placeCurtain(curtain, "SceneChange_Start");
    co_await bk::nextFrame();
    WaitForAnimation closed(animatorOf(curtain.get()), 0);
    co_await bk::wait(closed);
    for (bk::GameObject* g : {NextSignBoard.get(), curtain.get()}) {
        if (g != nullptr) {
            bk::destroy(g);
        }
    }
    // The hit points, poison and paralysis have to be taken from the hero while he still exists;
    // the loop below destroys him, and StartDungeon makes a new one.
    keepHeroForNextArea();
    for (bk::GameObject* g : {_scenery._currentDungeonBG.get(), _currentHero.get()}) {
        if (g != nullptr) {
            bk::destroyImmediate(g);
        }
    }
    co_await startRoutine(StartDungeon());
}

// Serves both the end of a walk and "Button_No". The prompt set for the cancel case survives only
// when the result is NotYet, as the other cases replace it. The button loops undo the swap made by
// ConfirmFinishDungeon.
void DungeonCtrl::ChoisFinishDungeon(bool IsCancelButton) {
    if (IsCancelButton) {
        setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_5", "ダンジョンの先へと すすむ？"));
    }
    for (const char* b : {"GoNext", "BackHome", "EquipButton", "ToolButton"}) {
        showChild(_windows._choiceUI, b, true);
    }
    for (const char* b : {"Button_Yes", "Button_No"}) {
        showChild(_windows._choiceUI, b, false);
    }
    const int waves = _area_WaveSetting[static_cast<size_t>(_currentAreaNum)];
    switch (dungeon_rules::areaEndAt(_currentAreaNum, _currentWaveNum, waves, gateCleared(1),
                                     gateCleared(2))) {
        // Leaves state and panels as they are, so after a walk the caller decides what follows.
        case dungeon_rules::AreaEnd::NotYet:
            return;
        case dungeon_rules::AreaEnd::Goal: {
            setMessage(
                tr("DUNGEONCTRL_FINISH_DUNGEON_6", "このダンジョンは ここまでのようだ・・・"));
            if (bk::Animator* a = animatorOf(NextSignBoard.get())) {
                a->play("CheckPoint_Start");
            }
            // With the goal already reached, the treasure part is skipped, but the hero is still
            // warped home.
            if (!_isReachedDungeonGoal) {
                if (bk::Animator* a = childAnimator(NextSignBoard.get(), "treasurebox_open")) {
                    a->play("TreasureBoxDX_Open");
                }
                bk::GameObject* dx = _treasureDX.get();
                // The flag is set before the bag's save, which writes the preferences with it:
                // the treasure and the goal reach the disk together or not at all.
                if (fitsInBag(dx)) {
                    bk::Prefs::setInt(prefKey("ReachedGoal"), 1);
                }
                // True means the bag refused the treasure. In that case fitsInBag is expected to
                // have said no as well, so the goal flag stays unwritten. The item's name is still
                // read afterwards for the message.
                const bool full = GetItem(dx);
                const BaseItemStats* s =
                    dx != nullptr ? dx->getComponent<BaseItemStats>() : nullptr;
                appendMessage(
                    std::string(kBreak) +
                    format(tr("DUNGEONCTRL_FINISH_DUNGEON_7", "勇者は『{0}』をみつけた！"),
                           s != nullptr ? s->Name() : std::string()));
                if (full) {
                    appendMessage(std::string(kBreak) + tr("DUNGEONCTRL_FINISH_DUNGEON_8",
                                                           "しかしこれはもう持てない・・・"));
                }
            }
            playSound(NextSignBoard.get());
            show(_windows._battleUI, false);
            show(_windows._choiceUI, false);
            appendMessage(std::string(kBreak) +
                          tr("DUNGEONCTRL_FINISH_DUNGEON_9", "勇者は マンションへとワープした"));
            startRoutine(BackToMansion(Homecoming::Alive));
            // Returning, not breaking, matters: the code after the switch would show the choice
            // panel and set Choice over the Leaving state of the exit.
            return;
        }
        case dungeon_rules::AreaEnd::GateAhead:
            setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_10",
                          "どうやらこの先に ワープポイントがあるようだ\nこのまま　すすむ？"));
            break;
        case dungeon_rules::AreaEnd::DeeperArea: {
            // The rank shown belongs to the area ahead: from area 2 the text takes element 3.
            const size_t next = static_cast<size_t>(_currentAreaNum + 1);
            setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_11",
                          "さらに奥のエリアがある・・・\nこのまま　すすむ？") +
                       std::string(kBreak) + "（ " +
                       tr("DUNGEONCTRL_FINISH_DUNGEON_12", "推奨ランク") + " " +
                       std::to_string(_recommendedRank[next]) + " ）");
            // The key is a preference, not run state, so the hint appears once across runs.
            if (bk::Prefs::getInt("isAreaClearTutorialDone", 0) == 0) {
                show(_areaClearTutorial, true);
            }
            bk::Prefs::setInt("isAreaClearTutorialDone", 1);
            break;
        }
    }
    show(_windows._battleUI, false);
    show(_windows._choiceUI, true);
    setState(RunState::Choice);
}

// The state stays Choice while the question is up, which is what lets "Button_Yes" pass the check
// in FinishDungeon.
void DungeonCtrl::ConfirmFinishDungeon() {
    if (!accepts(RunInput::AskHome)) {
        return;
    }
    show(_windows._pedlarConfirm, false);
    for (const char* b : {"GoNext", "BackHome", "EquipButton", "ToolButton"}) {
        showChild(_windows._choiceUI, b, false);
    }
    for (const char* b : {"Button_Yes", "Button_No"}) {
        showChild(_windows._choiceUI, b, true);
    }
    setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_4", "ほんとうに かえりますか？"));
}

// Once BackToMansion has set Leaving, accepts() refuses GoHome, so a repeated press starts no
// second exit.
void DungeonCtrl::FinishDungeon() {
    if (!accepts(RunInput::GoHome)) {
        return;
    }
    show(_windows._choiceUI, false);
    if (HeroBattleStats* h = hero()) {
        PlayerStats::PLAYER_CURRENT_HP = h->_HP;
    }
    setMessage(tr("DUNGEONCTRL_FINISH_DUNGEON_3", "勇者は マンションへとひきかえした"));
    startRoutine(BackToMansion(Homecoming::Alive));
}

void DungeonCtrl::WithdrawDungeon() {
    HeroBattleStats* h = hero();
    if (h == nullptr || h->_HP >= 1 || state_ == RunState::Leaving || state_ == RunState::Defeat) {
        return;  // still standing, or already on the way home: one defeat, one exit
    }
    setState(RunState::Defeat);
    show(_windows._choiceUI, false);
    show(_windows._battleUI, false);
    // Kept here because the defeated branch of BackToMansion does not read the hero again; the
    // value is 0 or less.
    PlayerStats::PLAYER_CURRENT_HP = h->_HP;
    const int32_t coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
        // The loss is worked out from the stored coins, taken from the keeper's total, and that
        // total is stored back. Without a PlayerStats instance the coins stay unchanged.
        keeper->addCoin(-dungeon_rules::defeatCoinLoss(coins));
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, keeper->getHasCoin());
    }
    startRoutine(BackToMansion(Homecoming::Defeated));
}

bk::Routine DungeonCtrl::BackToMansion(Homecoming how) {
    setState(RunState::Leaving);
    if (how == Homecoming::Alive) {
        // The goal comes here without having copied the hit points, so this read is what carries
        // them home.
        if (HeroBattleStats* h = hero()) {
            PlayerStats::PLAYER_CURRENT_HP = h->_HP;
        }
        co_await bk::seconds(2.8f);
    } else {
        if (bk::Animator* anim = animatorOf(_currentHero.get())) {
            anim->play("Down");
        }
        co_await bk::nextFrame();
        WaitForAnimation down(animatorOf(_currentHero.get()), 0);
        co_await bk::wait(down);
        setMessage(tr("DUNGEONCTRL_FINISH_BACK_MANSION",
                      "勇者はちからつき マンションへにげかえった・・・\nおかね をはんぶん "
                      "うしなった・・・ "));
        if (BGMManager* music = BGMManager::InstanceBGMManager()) {
            // Awaited, so the save and the fade come only after the jingle has ended.
            co_await music->startRoutine(music->PlayJingle(_dungeonJingleLose));
        }
    }
    // The run's result reaches disk here, in one write: hit points, coins and flags.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PlayerStats::PLAYER_CURRENT_HP);
    // Flushed ahead of the advert and the fade, so the result no longer depends on either of them
    // finishing.
    bk::Prefs::flush();
    InterstitialAdvert::ShowInterstitial();
    if (SceneFader* fader = bk::findObjectOfType<SceneFader>()) {
        fader->FadeScene();
    } else {
        bk::Log::error("DungeonCtrl: no SceneFader to take the hero home");
    }
}

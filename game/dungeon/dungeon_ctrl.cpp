// The spine of the run: run start, area entry, the resolution of a wave, the choice phase and
// the walk to the next wave or area.

#include "game/dungeon/dungeon_ctrl.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_rules.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/dungeon/scenery.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/player_stats.h"

using dungeon_texts::tr;
namespace stage = dungeon_stage;

namespace {

// Moves a dungeon run through its waves and areas as a chain of coroutines, with state_ deciding
// which inputs accepts() lets through. start reads the saved progress and launches StartDungeon,
// which places the first encounter and the hero, then calls CheckEncounter. That looks at what was
// placed and leads to a battle, an event or the choice phase. GoToNextWave_Button then starts the
// walk, which ends in CheckEncounter again or, past the last wave, in the next area. Area and wave
// numbers count from 0, and the hero is rebuilt per area from values kept in the controller.
struct StartAreaReset {
    StartAreaReset() {
        // StartArea is static and outlives a controller; without this hook a fresh world would
        // begin at the area the previous one had chosen. It counts from 1, unlike _currentAreaNum.
        bk::Engine::addResetHook([] { DungeonCtrl::StartArea = 1; });
    }
};
// Constructing this object is what registers the hook; nothing else refers to it.
StartAreaReset startAreaReset;

// t is clamped to 0..1, so a caller may pass elapsed time over duration without checking for
// overshoot: 1.3 gives b.
bk::Vec3 lerp(bk::Vec3 a, bk::Vec3 b, float t) {
    t = bk::clamp01(t);
    return {bk::lerp(a.x, b.x, t), bk::lerp(a.y, b.y, t), bk::lerp(a.z, b.z, t)};
}

// An empty reference is skipped, which lets slideWaves pass its whole list although a wave fills
// only some of the slots.
void moveTo(const bk::Ref<bk::GameObject>& object, bk::Vec3 from, bk::Vec3 to, float t) {
    if (bk::GameObject* g = object.get()) {
        g->transform().localPosition = lerp(from, to, t);
    }
}

// Null in, null out: the result can go straight into WaitForAnimation, which treats a null
// animator as finished.
bk::Animator* animatorOf(bk::GameObject* g) {
    return g != nullptr ? g->getComponentInChildren<bk::Animator>(true) : nullptr;
}

}  // namespace

// ---- the wait object ----

DungeonCtrl::WaitForAnimation::WaitForAnimation(bk::Animator* animator, int layer) {
    // The state playing at this moment becomes the one waited for. After Animator::play the
    // callers therefore let a frame pass before they build the wait; otherwise the old state could
    // be recorded.
    Init(animator, layer, animator != nullptr ? animator->currentState(layer).fullPathHash : 0);
}

void DungeonCtrl::WaitForAnimation::Init(bk::Animator* animator, int layer, int stateHash) {
    m_animator = animator;
    m_layerNo = layer;
    m_lastStateHash = stateHash;
}

// True keeps the coroutine waiting. A vanished animator ends the wait, so an effect that deletes
// itself cannot block the run.
bool DungeonCtrl::WaitForAnimation::keepWaiting() {
    bk::Animator* a = m_animator.get();
    if (a == nullptr || a->destroyed()) {
        return false;
    }
    const bk::AnimatorStateInfo s = a->currentState(m_layerNo);
    // Two ways to finish: the layer has moved on to another state, or the recorded one has played
    // through once. At 0.4 in the same state the wait goes on; at 1.0 it ends.
    return s.fullPathHash == m_lastStateHash && s.normalizedTime < 1.0f;
}

// ---- the controller ----

const char* DungeonCtrl::stateName(RunState s) {
    switch (s) {
        case RunState::Entry:
            return "Entry";
        case RunState::Resolution:
            return "Resolution";
        case RunState::PedlarOffer:
            return "PedlarOffer";
        case RunState::PedlarFarewell:
            return "PedlarFarewell";
        case RunState::Battle:
            return "Battle";
        case RunState::Choice:
            return "Choice";
        case RunState::Walk:
            return "Walk";
        case RunState::WarpGate:
            return "WarpGate";
        case RunState::Defeat:
            return "Defeat";
        case RunState::Leaving:
            return "Leaving";
    }
    return "?";
}

// Binds message names to methods. The names are plain strings: afterPedlarAnswer invokes
// "SetChoiceUI" by the same text, so a rename has to cover both places.
DungeonCtrl::DungeonCtrl() {
    onMessage("GoToNextWave_Button", &DungeonCtrl::GoToNextWave_Button);
    onMessage("ConfirmFinishDungeon", &DungeonCtrl::ConfirmFinishDungeon);
    onMessage("FinishDungeon", &DungeonCtrl::FinishDungeon);
    // A lambda instead of onMessage because the method needs an argument; GoToNextWave calls the
    // same method with false.
    registerMessage("CancelFinishDungeon", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<DungeonCtrl&>(c).ChoisFinishDungeon(true);
    });
    onMessage("GetPedlarItem", &DungeonCtrl::GetPedlarItem);
    onMessage("CanclePedlarItem", &DungeonCtrl::CanclePedlarItem);
    onMessage("SetChoiceUI", &DungeonCtrl::SetChoiceUI);
    onMessage("SetBattleUI", &DungeonCtrl::SetBattleUI);
    // The battle part does not check the run's state here, so the press is tested first and then
    // passed on. Outside RunState::Battle it does nothing.
    registerMessage("Attack_Hero", [](bk::Component& c, const bk::MessageArg&) {
        auto& ctrl = static_cast<DungeonCtrl&>(c);
        if (ctrl.accepts(RunInput::Attack)) {
            ctrl._battle.Attack_Hero();
        }
    });
    registerToolMessages();
}

// Scene references are translated through remap, and both helper parts are bound again so that
// they work with this controller instance.
void DungeonCtrl::remapRefs(const bk::RefRemap& remap) {
    remap(_uiCanvas);
    remap(_myInventory);
    remap(_stage);
    remap(_tools._smokeEffectTemplate);
    _battle.rebind(*this);
    _tools.rebind(*this);
}

// The table of which input counts in which state. With no default case, a compiler that checks
// enum switches can point out a new state that has no entry here.
bool DungeonCtrl::accepts(RunInput input) const {
    switch (state_) {
        case RunState::Battle:
            return input == RunInput::Attack || input == RunInput::OpenTools ||
                   input == RunInput::OpenEquipment;
        case RunState::Choice:
            return input == RunInput::GoNext || input == RunInput::AskHome ||
                   input == RunInput::GoHome || input == RunInput::OpenTools ||
                   input == RunInput::OpenEquipment;
        case RunState::PedlarOffer:
            return input == RunInput::PedlarAnswer;
        // In these states a routine drives the run. The refusal matters because the walk starts
        // without switching off the event system, so buttons can still send presses.
        case RunState::Entry:
        case RunState::Resolution:
        case RunState::PedlarFarewell:
        case RunState::Walk:
        case RunState::WarpGate:
        case RunState::Defeat:
        case RunState::Leaving:
            return false;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Setting the current state again is allowed and only skips the log line.
void DungeonCtrl::setState(RunState next) {
    if (state_ == RunState::Leaving) {
        return;  // once leaving, the run never returns to another state
    }
    if (next != state_) {
        bk::Log::info(std::string("DungeonCtrl: ") + stateName(state_) + " -> " + stateName(next));
    }
    state_ = next;
}

// Looked up at each call, since the hero object is replaced at an area change; a pointer kept
// across that change would be stale.
HeroBattleStats* DungeonCtrl::hero() const {
    bk::GameObject* h = _currentHero.get();
    return h != nullptr ? h->getComponent<HeroBattleStats>() : nullptr;
}

// With digit 2 the suffix "ReachedGoal" gives "Dungeon2ReachedGoal". No separator is added, so a
// suffix that wants one brings its own, as in gateCleared.
std::string DungeonCtrl::prefKey(const std::string& suffix) const {
    return "Dungeon" + dungeonDigit() + suffix;
}

bk::GameObject* DungeonCtrl::uiCanvasRoot() const {
    return _uiCanvas.get();
}

// An unresolved window is passed over, so callers need no check of their own.
void DungeonCtrl::show(const bk::Ref<bk::GameObject>& object, bool on) {
    if (bk::GameObject* g = object.get()) {
        g->setActive(on);
    }
}

void DungeonCtrl::showChild(const bk::Ref<bk::GameObject>& parent, const char* path, bool on) {
    if (bk::GameObject* g = parent.get()) {
        if (bk::Transform* t = g->transform().find(path)) {
            t->gameObject().setActive(on);
        }
    }
}

void DungeonCtrl::setMessage(const std::string& text) {
    if (bk::Text* t = _windows._messageText.get()) {
        t->setText(text);
    }
}

// Adds to the text on screen without a break; callers that want one put kBreak in front.
void DungeonCtrl::appendMessage(const std::string& text) {
    if (bk::Text* t = _windows._messageText.get()) {
        t->setText(t->text() + text);
    }
}

// Returns null for a missing template, so callers test the result or hand it to helpers that
// accept null.
bk::GameObject* DungeonCtrl::place(const bk::GameObject* tmpl, bk::Transform* parent) {
    if (tmpl == nullptr) {
        bk::Log::error("DungeonCtrl: a template of the scene is missing");
        return nullptr;
    }
    // Without a parent the copy goes under the stage; if there is no stage either, instantiate
    // gets a null parent.
    if (parent == nullptr && _stage) {
        parent = &_stage->transform();
    }
    bk::GameObject* g = bk::instantiate(*tmpl, parent);
    // The copy keeps the template's exact name because names are read later:
    // CheckEncounterCoroutine falls back to it when a monster has no stats.
    g->setName(tmpl->name());
    return g;
}

// The curtain is an out parameter so that the caller can wait on it and destroy it. Should
// Canvas_UI not exist, place puts it under the stage instead.
void DungeonCtrl::placeCurtain(bk::Ref<bk::GameObject>& curtain, const char* state) {
    bk::GameObject* ui = bk::GameObject::find("Canvas_UI");
    curtain = place(_curtainTemplate.get(), ui != nullptr ? &ui->transform() : nullptr);
    if (bk::Animator* a = animatorOf(curtain.get())) {
        a->play(state);
    }
}

// Fills the references from fixed child paths under the UI root. For the plain windows a missing
// child stores null, while the message text and the three images keep their former value.
void DungeonRunWindows::find(bk::GameObject* ui) {
    if (ui != nullptr) {
        auto child = [ui](const char* path) -> bk::GameObject* {
            bk::Transform* t = ui->transform().find(path);
            return t != nullptr ? &t->gameObject() : nullptr;
        };
        if (bk::GameObject* g = child("MessageWindow/Text")) {
            _messageText = g->getComponent<bk::Text>();
        }
        _messageFrame = child("MessageWindow/Frame");
        _battleUI = child("BattleUI");
        _toolUI = child("ToolWindow");
        _toolConfirm = child("ToolConfirm");
        _pedlarConfirm = child("PedlarConfirm");
        _equipUI = child("EquipWindow");
        _choiceUI = child("ChooseUI");
        _weaponWindow = child("WeaponWIndow");
        _armorWindow = child("ArmorWindow");
        // Pairs a path with the address of the reference it fills, so the three images share one
        // lookup.
        for (auto [path, out] :
             {std::pair<const char*, bk::Ref<bk::Image>*>{"DungeonTitle", &_dungeonTitle},
              {"DungeonAreaNum", &_dungeonAreaNum},
              {"AreaNumBG", &_areaNumBG}}) {
            if (bk::GameObject* g = child(path)) {
                *out = g->getComponent<bk::Image>();
            }
        }
    }
    // Looked up by name in the scene and only while unset, so this step also works when ui is
    // null.
    if (!_MonsterHPBar) {
        _MonsterHPBar = bk::GameObject::find("HPBar_Monster");
    }
}

// These objects are reached through the PlayerStats keeper, not the canvas. Without a keeper the
// fields stay as they are.
void DungeonRunWindows::findDisplayObjects() {
    if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
        _playerHPGauge = keeper->_playerHPGauge;
        _maskObject = keeper->_maskObject;
        _playerHPNum = keeper->_playerHPNum;
    }
}

void DungeonCtrl::refreshHpDisplay() {
    // References that could not be had at the run's start are fetched again before the HP is
    // drawn.
    if (!_windows._playerHPGauge || !_windows._playerHPNum) {
        _windows.findDisplayObjects();
    }
    _battle.showHeroHP();
}

// A missing inventory or bag counts as empty. The answer steers the run: it feeds the encounter
// override and, with the rank, decides whether a box holds the service weapon.
bool DungeonCtrl::weaponBagEmpty() const {
    const PlayerInventory* inv = _myInventory.get();
    return inv == nullptr || inv->_weaponBag == nullptr || inv->_weaponBag->getBag().empty();
}

// Run start: the controller's first update.
void DungeonCtrl::start() {
    bk::Prefs::setInt("FirstEnterDungeon", 1);
    _windows.find(uiCanvasRoot());
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PlayBGM(_dungeonBGM, 0.0f, true);
    }
    _isReachedDungeonGoal = bk::Prefs::getInt(prefKey("ReachedGoal"), 0) >= 1;
    // StartArea becomes an index: 4 gives 3. Values out of range are pulled in first, so 0 gives 0
    // and 12 gives 8.
    _currentAreaNum = std::clamp(StartArea, 1, encounter::kAreaCount) - 1;
    // Input stays off through the entry; the encounter's resolution turns it on once there is
    // something to decide.
    bk::EventSystem::setInputEnabled(false);
    _windows.findDisplayObjects();
    // Must be set before StartDungeon, whose makeHero copies this value into the new hero.
    _heroCurrentHP = PlayerStats::PLAYER_CURRENT_HP;
    startRoutine(StartDungeon());
    _battle.CheckFrameColorWithHP();
}

void DungeonCtrl::makeHero() {
    _currentHero = place(_heroTemplate.get());
    if (HeroBattleStats* h = hero()) {
        // Before the hero's first update, which takes the maximum from the status keeper.
        h->_HP = _heroCurrentHP;
        h->_isPoison = _heroCurrentPoizon;
        h->_isParalyzed = _heroCurrentParalyze;
    }
}

// The flag is an int under a key such as "Dungeon2_1_Clear" (digit 2, gate 1). A key not yet
// written reads 0, so the gate counts as not cleared.
bool DungeonCtrl::gateCleared(int gate) const {
    return bk::Prefs::getInt(prefKey("_" + std::to_string(gate) + "_Clear"), 0) != 0;
}

// Returns the gate standing before the current area, or 0 when the way is open.
int DungeonCtrl::gateToPass() {
    const int a = _currentAreaNum;
    // Indexes 3 and 6 are the fourth and seventh areas. The set number is changed before the gate
    // is judged, so it is in place whether or not a gate follows.
    if (a == 3 || a == 6) {
        _currentSetNum = dungeon_rules::backgroundSetOf(a);
    }
    return dungeon_rules::gateBefore(a, gateCleared(1), gateCleared(2));
}

// Plays the entrance, waits until it has finished and then adds settleSeconds of rest.
bk::Routine DungeonCtrl::heroEnters(float settleSeconds) {
    if (bk::Animator* anim = animatorOf(_currentHero.get())) {
        anim->play("Enter");
    }
    co_await bk::nextFrame();
    WaitForAnimation entered(animatorOf(_currentHero.get()), 0);
    co_await bk::wait(entered);
    co_await bk::seconds(settleSeconds);
}

bk::Routine DungeonCtrl::StartDungeon() {
    setState(RunState::Entry);
    const int a = _currentAreaNum;
    if (const int gate = gateToPass(); gate != 0) {
        // The gate routine enters this area itself once the gate is passed.
        co_await startRoutine(ActivateWarpPoint(gate));
        co_return;
    }
    // The blessing is limited per area, so entering one makes it available again. priestResolution
    // sets the flag.
    _isEncountedPriestInArea = false;
    if (bk::GameObject* box = _openedBox.get()) {
        bk::destroyImmediate(box);
    }
    bk::Ref<bk::GameObject> curtain;
    placeCurtain(curtain, "SceneChange_Finish");
    // No walk brings in an area's first wave, so its encounter is placed directly at the meeting
    // position.
    EncounterEvent(Placement::Meeting);

    // The title card.
    if (bk::Image* title = _windows._dungeonTitle.get()) {
        title->sprite = _dungeonName;
        title->setNativeSize();
        title->transform().localScale = {3.0f, 3.0f, 3.0f};
        title->color = bk::Color::white();
    }
    showChild(_uiCanvas, "DungeonAreaBG", true);
    // The index is shown counted from 1: a = 2 loads the sprite "Area3".
    if (bk::Image* num = _windows._dungeonAreaNum.get()) {
        num->setSprite("Area" + std::to_string(a + 1));
        num->setNativeSize();
        num->color = bk::Color::white();
    }

    makeHero();
    // The worn pieces stay in sight for the whole run, so wear shows before a piece breaks.
    show(_windows._weaponWindow, true);
    show(_windows._armorWindow, true);
    _scenery.makeBackground(_currentSetNum);
    co_await startRoutine(heroEnters(stage::kAreaEntrySeconds));

    // Waits for the entrance to end, because the resolution may switch on buttons and input.
    CheckEncounter();
    for (const auto& img : {_windows._dungeonTitle, _windows._dungeonAreaNum}) {
        if (bk::Image* i = img.get()) {
            // The two images are hidden by zero alpha and stay active; the next area's entry shows
            // them again by setting white.
            i->color = bk::Color{1.0f, 1.0f, 1.0f, 0.0f};
        }
    }
    showChild(_uiCanvas, "DungeonAreaBG", false);
    if (bk::Image* bg = _windows._areaNumBG.get()) {
        if (bk::Text* label = bg->gameObject().getComponentInChildren<bk::Text>(true)) {
            label->setText(tr("DUNGEONCTRL_AERA_BG", "エリア ") + std::to_string(a + 1));
        }
        bg->gameObject().setActive(true);
        if (auto* anim = bg->gameObject().getComponent<bk::Animator>()) {
            anim->play("AreaNumBG_Enter");
        }
    }
    if (bk::GameObject* c = curtain.get()) {
        bk::destroy(c);
    }
}

// The resolution runs as its own routine and is not awaited, so callers carry on: StartDungeon
// clears the title card, GoToNextWave goes on to ChoisFinishDungeon.
void DungeonCtrl::CheckEncounter() {
    setState(RunState::Resolution);
    startRoutine(CheckEncounterCoroutine());
}

bk::Routine DungeonCtrl::CheckEncounterCoroutine() {
    using dungeon_texts::kBreak;
    // The references themselves tell what was placed, tested in the order monster, box, person. A
    // used box or person therefore has to leave its slot before the next wave, or it would be
    // resolved again.
    if (bk::GameObject* monster = _currentMonster.get()) {
        if (BGMManager* music = BGMManager::InstanceBGMManager()) {
            music->StartBGMWithIntro(_dungeonBattleIntro, _dungeonBattleBGM);
        }
        bk::EventSystem::setInputEnabled(true);
        std::string name = monster->name();
        if (auto* stats = monster->getComponent<MonsterStats>()) {
            name = stats->Name();
        }
        setMessage(name + tr("DUNGEONCTRL_MEET_MONSTER", " があらわれた！") + std::string(kBreak) +
                   tr("DUNGEONCTRL_MEET_MONSTER_2", "たたかうしかない！") + std::string(kBreak) +
                   tr("DUNGEONCTRL_MEET_MONSTER_3", "どうする？"));
        show(_windows._battleUI, true);
        show(_windows._MonsterHPBar, true);
        _battle.SetMonsterHPBar();
        // The preference is written before the tutorial shows, so later battles skip it.
        // EncounterEvent reads the same key for its override.
        if (bk::Prefs::getInt("isFirstBattleStart", 0) == 0) {
            bk::Prefs::setInt("isFirstBattleStart", 1);
            show(_firstBattleTutorial, true);
        }
        // From here the battle holds control, until a victory calls enterChoicePhase or a
        // defeat WithdrawDungeon.
        setState(RunState::Battle);
        co_return;
    }
    if (_treasureBox) {
        co_await startRoutine(treasureResolution());
        co_return;
    }
    // Nothing placed is a normal outcome: an empty draw and a wave that holds only the area's sign
    // both arrive here and go straight to the choice.
    bk::GameObject* person = _encountHuman.get();
    if (person == nullptr) {
        setMessage(tr("DUNGEONCTRL_MEET_HUMAN_3", "ここには 何もなかった・・・"));
        enterChoicePhase();
        co_return;
    }
    if (person->compareTag("Priest")) {
        co_await startRoutine(priestResolution());
    } else if (person->compareTag("Pedlar")) {
        pedlarResolution();
    } else {
        bk::Log::error("DungeonCtrl: a person tagged " + person->tag() +
                       " is neither the priest nor the pedlar");
    }
}

// Closes a wave's resolution whatever the state was. Input is switched on because at an area's
// first wave it may still be off from the run's start.
void DungeonCtrl::enterChoicePhase() {
    bk::EventSystem::setInputEnabled(true);
    show(_windows._choiceUI, true);
    setState(RunState::Choice);
}

// Unlike enterChoicePhase, this changes the state only if isChoicePhase() holds, since it is also
// a message target and can be called at other times.
void DungeonCtrl::SetChoiceUI() {
    bk::EventSystem::setInputEnabled(true);
    show(_windows._choiceUI, true);
    if (isChoicePhase()) {
        setState(RunState::Choice);
    }
}

void DungeonCtrl::GoToNextWave_Button() {
    if (!accepts(RunInput::GoNext)) {
        return;
    }
    show(_windows._pedlarConfirm, false);
    show(_windows._choiceUI, false);
    setMessage(tr("DUNGEONCTRL_GOTO_NEXT_WAVE", "勇者は 先へとすすんだ"));
    // The state changes before the routine starts, so a second press on the button is refused by
    // accepts.
    setState(RunState::Walk);
    startRoutine(GoToNextWave());
}

// An area's last wave holds a sign and no encounter. With 5 waves, numbers 1 to 3 draw an
// encounter here and 4 brings the sign; wave 0 was placed by StartDungeon.
void DungeonCtrl::placeNextWave(int waves, bk::Vec3 arrive) {
    if (_currentWaveNum < waves - 1) {
        EncounterEvent(Placement::Arrival);
    } else if (_currentAreaNum == 8) {
        // Index 8 is the ninth and last area, which ends at the monolith. If the goal was already
        // recorded when the run began, its treasure part is hidden.
        NextSignBoard = place(_monolithTemplate.get());
        if (NextSignBoard && _isReachedDungeonGoal) {
            showChild(NextSignBoard, "treasurebox_open", false);
        }
    } else {
        NextSignBoard = place(_endSignTemplate.get());
    }
    if (bk::GameObject* sign = NextSignBoard.get()) {
        sign->transform().localPosition = arrive;
    }
}

void DungeonCtrl::slideWaves(bk::Vec3 heroFrom, bk::Vec3 heroTo, float k) {
    const bk::Vec3 arrive = {stage::kArrivalX, stage::kGroundY, 0.0f};
    const bk::Vec3 meet = {stage::kMeetX, stage::kGroundY, 0.0f};
    const bk::Vec3 leave = {stage::kLeaveX, stage::kGroundY, 0.0f};
    moveTo(_currentHero, heroFrom, heroTo, k);
    for (const auto& o : {_currentMonster, NextSignBoard, _treasureBox, _encountHuman}) {
        moveTo(o, arrive, meet, k);
    }
    // Used boxes and people are in these slots because their resolutions moved them. Left in the
    // list above, they would jump to the arrival point and slide in a second time.
    for (const auto& o : {_openedBox, _encountHuman_Finish}) {
        moveTo(o, meet, leave, k);
    }
}

// Called once the curtain has closed, so the old area disappears out of sight.
void DungeonCtrl::clearAreaBehindCurtain(const bk::Ref<bk::GameObject>& curtain) {
    if (bk::GameObject* bg = _scenery._currentDungeonBG.get()) {
        bk::destroyImmediate(bg);
    }
    if (bk::Image* label = _windows._areaNumBG.get()) {
        label->gameObject().setActive(false);
    }
    // Has to come before the hero is destroyed, since the values are read from the hero's
    // component.
    keepHeroForNextArea();
    if (bk::GameObject* h = _currentHero.get()) {
        bk::destroyImmediate(h);
    }
    for (bk::GameObject* g : {NextSignBoard.get(), curtain.get()}) {
        if (g != nullptr) {
            bk::destroy(g);
        }
    }
}

// Counterpart of makeHero, which puts these three values into the next hero. Without a hero the
// kept values stay as they were.
void DungeonCtrl::keepHeroForNextArea() {
    if (HeroBattleStats* h = hero()) {
        _heroCurrentHP = h->_HP;
        _heroCurrentPoizon = h->_isPoison;
        _heroCurrentParalyze = h->_isParalyzed;
    }
}

bk::Routine DungeonCtrl::GoToNextWave() {
    bk::GameObject* heroObject = _currentHero.get();
    if (heroObject == nullptr) {
        co_return;
    }
    // p0 is the hero's resting place. The hero steps out to kHeroForwardX and is then drawn back
    // to p0 while the waves slide past, which looks like walking on.
    const bk::Vec3 p0 = heroObject->transform().localPosition;
    const bk::Vec3 forward = {stage::kHeroForwardX, p0.y, p0.z};
    const int waves = _area_WaveSetting[static_cast<size_t>(_currentAreaNum)];
    // Counted up first, so the number already means the wave ahead, both in placeNextWave and in
    // the test that ends the area.
    _currentWaveNum += 1;
    if (bk::Animator* anim = animatorOf(heroObject)) {
        anim->play("Walk");
    }

    // Step out.
    float t = 0.0f;
    // The first pass draws the start position (t = 0), and at least one frame is shown. Progress
    // is measured by kMotionSeconds but the loop ends by kPhaseSeconds; the clamp in lerp covers
    // time beyond the motion.
    do {
        moveTo(_currentHero, p0, forward, t / stage::kMotionSeconds);
        t += bk::Time::deltaTime();
        co_await bk::nextFrame();
    } while (t <= stage::kPhaseSeconds);

    // With 5 waves, numbers 1 to 4 stay in the area and 5 leaves it.
    if (_currentWaveNum < waves) {
        placeNextWave(waves, {stage::kArrivalX, stage::kGroundY, 0.0f});
        // Not awaited, so the background moves at the same time as the slide below.
        startRoutine(_scenery.GainGround());
        // Walk back while the next wave slides in and the used one slides out.
        t = 0.0f;
        do {
            slideWaves(forward, p0, t / stage::kMotionSeconds);
            t += bk::Time::deltaTime();
            co_await bk::nextFrame();
        } while (t <= stage::kPhaseSeconds);
        // Comes after the slide, when the used objects have reached the leaving point.
        DestroyEncounter();
        // The area's end is judged in the same frame as the wave's encounter: an empty wave
        // hands the choice over at once, and a press on it starts the next walk, whose wave
        // must not be taken for this one's.
        CheckEncounter();
        ChoisFinishDungeon(false);
        if (bk::Animator* anim = animatorOf(_currentHero.get())) {
            anim->play("Idle");
        }
        co_return;
    }

    // The hero leaves the area.
    _currentWaveNum = 0;
    _currentAreaNum += 1;
    setState(RunState::Entry);
    bk::Ref<bk::GameObject> curtain;
    placeCurtain(curtain, "SceneChange_Start");
    co_await bk::nextFrame();
    WaitForAnimation closed(animatorOf(curtain.get()), 0);
    co_await bk::wait(closed);
    clearAreaBehindCurtain(curtain);
    if (const int gate = gateToPass(); gate != 0) {
        co_await startRoutine(ActivateWarpPoint(gate));
        co_return;
    }
    DestroyEncounter();
    co_await startRoutine(StartDungeon());
}

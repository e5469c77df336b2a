#pragma once
// The run controller of a dungeon scene: it owns the run from the moment the scene is shown
// until it fades back to the mansion. One class, its operations in one file per concern:
//
//   dungeon_ctrl.cpp             run start, area entry, resolution, the choice phase, the walk
//   dungeon_ctrl.encounters.cpp  drawing and placing encounters; box, priest and pedlar
//   dungeon_ctrl.exit.cpp        warp gates, the end-of-walk check, the goal and every exit
//   dungeon_ctrl.scenery.cpp     the scenery part (DungeonScenery, scenery.h): the area's
//                                background set and the scrolling layers during the walk
//   dungeon_ctrl.battle.cpp      the battle's host: what the turn routines ask of the run
//   dungeon_ctrl.tools.cpp       the tool and equipment windows; the tool use part
//                                (DungeonToolUse, dungeon_ctrl.tools.h) and its four effects
//
// The run is a state machine (RunState). The timed steps inside a state are routines of this
// component; a routine that changes state says so with setState, so state() always tells what
// the player can do: accepts() is the one switch that says which buttons each state takes, and
// isChoicePhase() reads the choice phase from the state (no flag beside it).
// The steps of each state:
//
//   Entry        StartDungeon (an area's entry), the end of GoToNextWave (leaving an area)
//   Resolution   CheckEncounterCoroutine, treasureResolution, priestResolution
//   PedlarOffer  pedlarResolution, answered by GetPedlarItem or CanclePedlarItem
//   PedlarFarewell  afterPedlarAnswer, ended by the delayed SetChoiceUI
//   Battle       the battle part's turn, ended by enterChoicePhase or WithdrawDungeon
//   Choice       enterChoicePhase, ChoisFinishDungeon, the tool and equipment windows
//   Walk         GoToNextWave
//   WarpGate     ActivateWarpPoint
//   Defeat       WithdrawDungeon
//   Leaving      BackToMansion: the one exit, never left again
// Every reference to a stage object is a weak handle: "is there a monster"
// means "is the handle alive". The battle (BattleTurn, with its counters), the tool use
// (DungeonToolUse, with the chosen tool) and the scenery (DungeonScenery, with its layers) are
// parts this object holds: their routines run as routines of this component; the battle hands
// control back in the choice phase or through the defeat exit. The windows it shows and writes
// into are looked up once at run start into DungeonRunWindows (dungeon_ctrl.windows.h).
//
// Paths a script taps (under "Canvas_UI"): "ChooseUI/GoNext", "ChooseUI/BackHome",
// "ChooseUI/Button_Yes", "ChooseUI/Button_No", "PedlarConfirm/Button_Yes",
// "PedlarConfirm/Button_No", "BattleUI/Button_Attack", "BattleUI/Button_Tool",
// "BattleUI/Button_Equip", "ChooseUI/ToolButton", "ChooseUI/EquipButton"; in the tool window
// the tabs "ToolWindow/Button_Tool" and "ToolWindow/Button_Material", the rows under
// "ToolWindow/List/Viewport/Content" ("ToolNode" / "MaterialNode", with "ItemName" and
// "ItemNum"), "ToolWindow/Close"; in the confirmation "ToolConfirm/ItemName",
// "ToolConfirm/MessageWindow/Text", "ToolConfirm/Button_Yes", "ToolConfirm/Button_No"; in the
// equipment window the tabs "EquipWindow/Button_Weapon" and "EquipWindow/Button_Armor", the
// rows under "EquipWindow/List/Viewport/Content" ("EquipNode", with "EquipName"),
// "EquipWindow/Close". The message
// reads at "Canvas_UI/MessageWindow/Text".

#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite.h"
#include "game/dungeon/battle/battle_turn.h"
#include "game/dungeon/battle/hero_battle_stats.h"
#include "game/dungeon/dungeon_ctrl.tools.h"
#include "game/dungeon/dungeon_ctrl.windows.h"
#include "game/dungeon/encounter_table.h"
#include "game/dungeon/inventory_host.h"
#include "game/dungeon/player_inventory.h"
#include "game/dungeon/scenery.h"
#include "game/foundation/dungeon_run_presence.h"

// The run controller: the run's state, its encounters, battles, tools and exits.
class DungeonCtrl : public bk::ComponentT<DungeonCtrl>,
                    public IDungeonRunPresence,
                    public BattleHost,
                    public DungeonInventoryHost {
  public:
    // What the run is doing, and so what the player can do.
    enum class RunState {
        Entry,           // entering an area: nothing (input off at run start)
        Resolution,      // meeting the wave's encounter
        PedlarOffer,     // the pedlar's "yes" / "no"
        PedlarFarewell,  // the pedlar answered: nothing; the choice 2 s later (SetChoiceUI)
        Battle,          // the battle holds control
        Choice,          // "GoNext", "BackHome", equipment and tools
        Walk,            // walking to the next wave: nothing
        WarpGate,        // at a gate: nothing
        Defeat,          // knocked out: nothing
        Leaving,         // fading home: nothing, ever again
    };
    // The state's name, as the state log writes it ("Entry", "Battle", ...).
    static const char* stateName(RunState s);

    // What the player asks of the run with the buttons.
    enum class RunInput {
        Attack,         // "BattleUI/Button_Attack"
        OpenTools,      // "BattleUI/Button_Tool", "ChooseUI/ToolButton"
        OpenEquipment,  // "BattleUI/Button_Equip", "ChooseUI/EquipButton"
        GoNext,         // "ChooseUI/GoNext"
        AskHome,        // "ChooseUI/BackHome": the confirmation
        GoHome,         // "ChooseUI/Button_Yes" after it
        PedlarAnswer,   // "PedlarConfirm/Button_Yes" and "Button_No"
    };
    // Whether the run in its present state takes `input`: the one place that says what each
    // state lets the player do (the battle its three buttons, the choice phase its panel, the
    // pedlar's offer its answer; every other state nothing).
    bool accepts(RunInput input) const;

    // A wait for routines: holds while the state that was playing on the animator's layer when
    // it was made is still current and has not played once through. It holds a weak handle, so
    // a wait on an effect that has removed itself ends at once.
    class WaitForAnimation : public bk::CustomYield {
      public:
        // A wait that is over at once (no animator).
        WaitForAnimation() = default;
        // Waits on the state now playing on `layer` of `animator`.
        WaitForAnimation(bk::Animator* animator, int layer);
        // Waits on state `stateHash` of `layer` of `animator`.
        void Init(bk::Animator* animator, int layer, int stateHash);
        // True while that state is still current and has not played once through.
        bool keepWaiting() override;

        // The animator, layer and state hash the wait watches.
        bk::Ref<bk::Animator> m_animator;
        int m_lastStateHash = 0;
        int m_layerNo = 0;
    };

    // The area number (from 1) at which the next run starts; only the dungeon select screen
    // changes it, and it keeps its value for later runs.
    static inline int StartArea = 1;

    // Registers the buttons' messages ("GoToNextWave_Button", "Attack_Hero", the tools' ...).
    DungeonCtrl();
    // A clone, re-pointed to its own objects (and its parts to itself) by remapRefs.
    DungeonCtrl(const DungeonCtrl& other) = default;

    // ---- set by the scene builder ----
    bk::SpritePtr _dungeonName;
    char _dungeonNum = '1';
    bk::AudioClipPtr _dungeonBGM;
    bk::AudioClipPtr _dungeonBattleBGM;
    bk::AudioClipPtr _dungeonBattleIntro;
    bk::AudioClipPtr _dungeonJingleWin;
    bk::AudioClipPtr _dungeonJingleLose;
    bk::AudioClipPtr _pedlarBGM;
    bk::Ref<bk::GameObject> _treasureDX;
    std::array<int, 2> _requiredRankToWarp{};
    std::array<int, encounter::kAreaCount> _recommendedRank{};
    std::array<int, encounter::kAreaCount> _area_WaveSetting{};
    bk::Ref<bk::GameObject> _uiCanvas;
    EncountSelecter _encountSelecter;
    AreaEncountSetting _monsterSetting;
    AreaEncountSetting _treasureBoxSetting;
    TorCSetting _treasureOrCoinSetting;
    bk::Ref<bk::GameObject> _dungeonPedlar;
    bk::Ref<PlayerInventory> _myInventory;
    // The stage the hero and the encounters stand on (positions in stage units), and the
    // templates the scene holds by name.
    bk::Ref<bk::GameObject> _stage;
    bk::Ref<bk::GameObject> _heroTemplate;         // "Hero"
    bk::Ref<bk::GameObject> _curtainTemplate;      // "SceneChangeCurtain"
    bk::Ref<bk::GameObject> _treasureBoxTemplate;  // "TreasureBox"
    bk::Ref<bk::GameObject> _priestTemplate;       // "Priest"
    bk::Ref<bk::GameObject> _healEffectTemplate;   // "HealEffect"
    bk::Ref<bk::GameObject> _monolithTemplate;     // "CheckPointMonolith"
    bk::Ref<bk::GameObject> _endSignTemplate;      // "area_endsign"
    bk::Ref<bk::GameObject> _endGateTemplate;      // "EndGate"
    bk::Ref<bk::GameObject> _areaClearTutorial;    // "Canvas_Tutorial/AreaClear"
    bk::Ref<bk::GameObject> _firstBattleTutorial;  // "Canvas_Tutorial/Tutorial1"
    // The battle's effects ("PoisonEffect", "UseItem", "HitEffect_Fire", ...), found by name.
    std::vector<bk::Ref<bk::GameObject>> _battleEffects;

    // ---- run state ----
    int _currentAreaNum = 0;
    int _currentWaveNum = 0;
    int _currentSetNum = 0;
    bool _isReachedDungeonGoal = false;
    int _heroCurrentHP = 0;
    bool _heroCurrentPoizon = false;
    bool _heroCurrentParalyze = false;
    bool _isEncountedPriestInArea = false;
    bool _isEncountedPedlar = true;
    bk::Ref<bk::GameObject> _currentHero;
    bk::Ref<bk::GameObject> _currentMonster;
    bk::Ref<bk::GameObject> _treasureBox;
    bk::Ref<bk::GameObject> _encountHuman;
    bk::Ref<bk::GameObject> _openedBox;
    bk::Ref<bk::GameObject> _encountHuman_Finish;
    bk::Ref<bk::GameObject> NextSignBoard;
    bk::Ref<bk::GameObject> PedlarItem;

    // What the run is doing now.
    RunState state() const { return state_; }
    // Whether the choice panel is the resting interface between encounters: in the choice
    // state, and in the pedlar's farewell that ends in it. Read from the state alone.
    bool isChoicePhase() const {
        return state_ == RunState::Choice || state_ == RunState::PedlarFarewell;
    }
    // The dungeon's digit as text: every dungeon preference key is built from it.
    std::string dungeonDigit() const { return std::string(1, _dungeonNum); }
    // The hero on stage; null between areas.
    HeroBattleStats* hero() const;
    // The run's battle: its turn routines, counters and vaccines.
    BattleTurn& battle() { return _battle; }
    // The run's tool use: the chosen tool, the smoke template and the four tool effects.
    DungeonToolUse& tools() { return _tools; }
    // The run's scenery: the background sets, the placed one and its scrolling layers.
    DungeonScenery& scenery() { return _scenery; }
    // The run's windows, looked up at run start.
    DungeonRunWindows& windows() { return _windows; }

    // Run start: finds the windows, plays the dungeon's music, takes the start area and the
    // hero's hit points, and starts the first area's entry with input off.
    void start() override;
    // Re-points the Refs a clone copied (and its parts) to the clone's own objects.
    void remapRefs(const bk::RefRemap& remap) override;

    // ---- the spine (dungeon_ctrl.cpp) ----
    // An area's entry (Entry): its gate first if one stands before it, else the title card,
    // the hero's entrance and the first wave's encounter.
    bk::Routine StartDungeon();
    // Starts the resolution of the wave's encounter (Resolution).
    void CheckEncounter();
    // Meets what the wave holds: a monster starts the battle, a box, the priest or the pedlar
    // their resolution, an empty wave hands over the choice.
    bk::Routine CheckEncounterCoroutine();
    // Input on and the choice panel shown (back in the choice state if the choice phase holds).
    void SetChoiceUI();
    // "ChooseUI/GoNext": in the choice state, the walk to the next wave.
    void GoToNextWave_Button();
    // The walk (Walk): to the next wave of the area, or out of the area into the next one.
    bk::Routine GoToNextWave();

    // ---- encounters (dungeon_ctrl.encounters.cpp) ----
    // Where a placed encounter starts: at the meeting point at once (an area's first wave), or
    // at the arrival point, to slide in with the walk.
    enum class Placement { Meeting, Arrival };
    // Draws the wave's kind (after the new-player rules) and places it at `where`.
    void EncounterEvent(Placement where);
    // Each places its encounter as EncounterEvent says: a monster of the area's table, a box,
    // the pedlar with his offer for the area, the priest.
    void SetMonster(Placement where);
    void SetTreasure(Placement where);
    void SetPedlar(Placement where);
    void SetPriest(Placement where);
    // Puts a found item into its bag (saved at once); true when the bag refused it.
    bool GetItem(bk::GameObject* item) override;
    // Removes the encounters already met (the opened box, the person who has spoken).
    void DestroyEncounter();
    // After 2 s the pedlar's panel: the item, its figures and its price.
    bk::Routine PedlarTalks();
    // "Button_Yes" of the pedlar's panel: the whole purchase (coins and bag) happens here.
    void GetPedlarItem();
    // "Button_No" of the pedlar's panel: nothing bought, the choice comes.
    void CanclePedlarItem();

    // ---- gates, goal and leaving (dungeon_ctrl.exit.cpp) ----
    // Gate 1 or 2 (WarpGate): opens on the first visit; below the rank it asks, the hero goes
    // home; else the gate is passed (written) and the area behind it is entered.
    bk::Routine ActivateWarpPoint(int WarpPointNum);
    // The end-of-walk check and the choice panel's buttons: the goal (treasure, home), a gate
    // ahead, a deeper area, or nothing yet; `IsCancelButton` ("Button_No") asks again.
    void ChoisFinishDungeon(bool IsCancelButton);
    // "ChooseUI/BackHome" in the choice state: "yes" and "no" in place of the panel.
    void ConfirmFinishDungeon();
    // "ChooseUI/Button_Yes" in the choice state: home, alive, with the hero's hit points.
    void FinishDungeon();
    // The defeat check the battle makes after its turns.
    void WithdrawDungeon() override;
    // How the hero comes home: alive (with his hit points), or defeated (the fall, the lost
    // coins' line and the jingle first).
    enum class Homecoming { Alive, Defeated };
    // The one exit routine every run ends in.
    bk::Routine BackToMansion(Homecoming how);

    // ---- the battle's host (dungeon_ctrl.battle.cpp) ----
    // BattleHost: this component, its hero, the wave's monster, its windows, the effects found
    // by name, its audio source, the dungeon's jingle and music (see battle_host.h).
    bk::Component& battleOwner() override { return *this; }
    HeroBattleStats* battleHero() override { return hero(); }
    MonsterStats* battleMonster() override;
    BattleScreen battleScreen() override;
    bk::GameObject* battleEffect(const std::string& name) override;
    void playBattleSound(const bk::AudioClipPtr& clip) override;
    bk::AudioClipPtr victoryJingle() override { return _dungeonJingleWin; }
    bk::AudioClipPtr dungeonMusic() override { return _dungeonBGM; }
    // After a victory (and wherever the run hands the player the choice): input on, the choice
    // panel shown, the choice phase in force.
    void enterChoicePhase() override;
    // Closes the tool and equipment windows: back to the choice panel in the choice phase,
    // else back to the battle buttons.
    void SetBattleUI();

    // ---- tools and equipment (dungeon_ctrl.tools.cpp) ----
    // The tool buttons: in the choice phase the tool window takes the choice panel's place; in
    // battle it takes the battle buttons' place. Opening rebuilds the tool rows.
    void SetToolWindow(bool IsOpen);
    // The use confirmation replaces the tool window, or gives its place back.
    void SetConfirmWindow(bool IsOpen) override;
    // Fills the confirmation for a pressed row; in the choice phase a tool that may not be used
    // there shows why, without the "yes" button.
    void SetConfirmInfo(bk::GameObject* SelectedItem, int Index, bool EnableUse) override;
    // "Button_Yes" of the confirmation: the tool use part uses the chosen tool.
    void UseItem();
    // The equipment buttons: the equipment window with the weapon rows; closed by SetBattleUI.
    void SetEquipUI();
    // Equips weapon (armour) bag position `ListNum`, 999 for none. No turn passes.
    void HeroWeaponChange(int ListNum) override;
    void HeroArmorChange(int ListNum) override;
    // DungeonInventoryHost: this component.
    bk::Component& hostComponent() override { return *this; }

  private:
    friend class DungeonToolUse;

    void registerToolMessages();
    void setState(RunState next);
    void setMessage(const std::string& text);
    void appendMessage(const std::string& text);
    void show(const bk::Ref<bk::GameObject>& object, bool on);
    // Sends away the tutorial's hint banners (a list window is opening over them).
    void hideHints();
    void showChild(const bk::Ref<bk::GameObject>& parent, const char* path, bool on);
    bk::GameObject* place(const bk::GameObject* tmpl, bk::Transform* parent = nullptr);
    void placeCurtain(bk::Ref<bk::GameObject>& curtain, const char* state);
    bk::GameObject* uiCanvasRoot() const;
    void makeHero();
    // The hero's entrance on the stage: "Enter" played once through, then `settleSeconds`.
    bk::Routine heroEnters(float settleSeconds);
    // Whether gate 1 or 2 of this dungeon has been passed.
    bool gateCleared(int gate) const;
    // The gate (1 or 2) that stands before the current area, 0 for none; at a gate's area it
    // also picks the area's background set.
    int gateToPass();
    void refreshHpDisplay();
    bool weaponBagEmpty() const;
    std::string prefKey(const std::string& suffix) const;
    bk::Routine treasureResolution();
    bk::Routine priestResolution();
    void pedlarResolution();
    bk::Routine afterPedlarAnswer();
    bool putIntoBag(bk::GameObject* item);
    // At the end of a walk: the next wave's encounter, or the area's end sign (the monolith in
    // the last area), at the arrival point.
    void placeNextWave(int waves, bk::Vec3 arrive);
    // One frame of the walk back: the hero from `heroFrom` to `heroTo`, the next wave sliding in
    // and the used one out, at fraction `k` of the motion.
    void slideWaves(bk::Vec3 heroFrom, bk::Vec3 heroTo, float k);
    // Behind the closed curtain: the area's background, label, hero, sign and the curtain go
    // (the hero's state kept for the next area).
    void clearAreaBehindCurtain(const bk::Ref<bk::GameObject>& curtain);
    // Keeps the hero's hit points, poison and paralysis for the hero of the next area.
    void keepHeroForNextArea();
    // The gate of a gate area in place of the encounters, open when `gateKey` says so.
    void placeGate(const std::string& gateKey);
    // The hero's walk out through the opened gate.
    bk::Routine walkThroughGate();
    bool fitsInBag(const bk::GameObject* item) const;
    void showItemPicture(const std::string& sprite);

    RunState state_ = RunState::Entry;
    BattleTurn _battle{*this};
    DungeonToolUse _tools{*this};
    DungeonScenery _scenery;
    DungeonRunWindows _windows;
};

// Stage geometry of the walk, in stage units.
namespace dungeon_stage {
// The x the hero steps forward to.
inline constexpr float kHeroForwardX = 4.133804f;
// Encounters slide in from the arrival x to the meeting x; passed ones slide on to the
// leaving x, all at the ground's height.
inline constexpr float kArrivalX = 7.133773f;
inline constexpr float kMeetX = 1.5f;
inline constexpr float kLeaveX = -4.133773f;
inline constexpr float kGroundY = 0.3f;
// Motion lasts 1.5 s; each phase of the walk lasts while the elapsed time is <= 2 s.
inline constexpr float kMotionSeconds = 1.5f;
inline constexpr float kPhaseSeconds = 2.0f;
// After the hero's entrance has played: the pause before an area's wave is met, and before a
// gate opens.
inline constexpr float kAreaEntrySeconds = 1.35f;
inline constexpr float kGateEntrySeconds = 2.0f;
}  // namespace dungeon_stage

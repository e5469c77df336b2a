#pragma once
// The headless player: a test tool that plays the game in-process through the pointer input a
// script gives (app::pressObject and friends), deciding before each frame from what the live
// scene shows. It reads the saved files and the preferences to decide, and never writes either;
// waiting for rent and hit points moves the device clock, as "set-clock" does.
//
// It keeps two clocks apart: the waiting it simulated (clock moves) and the acting time (the
// frames it ran, 1/60 s each). Both budgets are hard: a player that cannot go on stops with a
// report of where and why, it never loops for ever.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

class DungeonCtrl;

namespace player {

struct Config {
    std::string csvPath;    // the time series ("" for none)
    int goalRank = 30;      // stop once this rank and (with allGoals) all four goals
    bool allGoals = true;   // also every dungeon's goal
    int stopAfterRank = 0;  // a prefix: stop at this rank once `stopAfterRuns` runs ended
    int stopAfterRuns = 0;
    int64_t maxFrames = 60LL * 60 * 60 * 10;       // acting budget: ten hours of frames
    int64_t maxWaitSeconds = 60LL * 60 * 24 * 60;  // waiting budget: sixty days
    int trialDungeon = 0;  // a single run in that dungeon, from the mansion-less start
    int trialStart = 2;    // the trial's start point: 0, 1 or 2 (areas 1, 4 and 7)
    std::string shotDir;   // a screenshot of the screen it got stuck on ("" for none)
};

// Writes the saves of a trial into `data`: a hero of that rank, dressed for that dungeon (1-4)
// from the shops and the composition room such a hero has; false when they cannot be written.
bool writeTrialSaves(const std::filesystem::path& data, int dungeon, int rank);

// What the player says at its end.
struct Outcome {
    bool reachedGoal = false;
    std::string reason;  // why it stopped
    int exitCode = 0;    // 0 at the goal or a finished prefix, 3 when stuck
};

class Player {
  public:
    explicit Player(Config config);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The frame driver: true ends the run.
    bool beforeFrame(int& exitCode);
    const Outcome& outcome() const { return outcome_; }
    // The results of the dungeon runs, one line each: "dungeon,startArea,rank,areaReached,result".
    const std::vector<std::string>& runs() const { return runs_; }

    double actingSeconds() const { return static_cast<double>(frames_) / 60.0; }
    int64_t waitedSeconds() const { return waited_; }

  private:
    // What the mansion is busy with; the others wait their turn. New tasks go last (the stop
    // report names them in this order).
    enum class Task {
        None,
        Missions,
        Achievements,
        Build,
        LevelUp,
        Shops,
        Dungeon,
        Repair,
        Craft,
        Heal
    };

    // ---- looking (player.look.cpp) ----
    static bk::GameObject* live(const std::string& path);
    static bool pressable(const std::string& path);
    static std::string textAt(const std::string& path);
    static int numberAt(const std::string& path, int fallback = -1);
    static std::string pathOf(const bk::GameObject& g);
    static std::string materialRows(const std::string& panel);
    std::string pressableButtons() const;
    bool materialsSuffice(const std::string& panel, int coins) const;

    // ---- acting (player.act.cpp) ----
    bool tap(const std::string& path, int waitFrames = 2);
    bool tapObject(bk::GameObject& g, int waitFrames = 2);
    // Drags the list so that the row is inside its frame; false when it already is.
    bool scrollIntoView(bk::GameObject& row, const std::string& listPath, float margin = 40.0f);
    bool tapRoom(int floor, int number, int waitFrames);
    void noteTap(const std::string& path);
    void idle(int frames) { pause_ = frames; }
    void waitClock(int64_t seconds, const char* why);

    // ---- reading the saved game (player.read.cpp) ----
    int rank() const;
    int coins() const;
    int hp() const;
    int hpMax() const;
    bool goalReached(int dungeon) const;
    std::string snapshot() const;
    int64_t secondsToNextRent() const;
    int bottlesHeld() const;
    int spareCoins() const;
    bool hpWaitIsLong() const;
    bool bottlesAffordable() const;
    void waitForRent();
    bool smithPaidFromRent();
    bool toolHeld(int index) const;
    // The worn weapon or armour broke on this run and the bag holds another of its kind.
    std::array<bool, 2> wornPieces(std::array<int, 2>* heldOut) const;
    bool bareHanded() const;
    bool brokeWithSpare() const;

    // ---- reporting (player.report.cpp) ----
    void record(const std::string& event, const std::string& detail = "");
    void stop(const std::string& reason, bool success);
    void reportRun(const std::string& result);

    // ---- the mansion (player.mansion.cpp) ----
    void mansion();
    bool taskOverBudget();
    bool stepTask();
    bool finishedAtHome();
    void beginTask(Task t);
    bool beginDueTask();
    void setOut();
    void waitAtHome();
    bool dismissModals();
    bool collectRent();
    bool openMenuBoard();
    bool closeMenuBoard();
    bool stepMissions();
    bool stepAchievements();
    bool stepHeal();

    // ---- building and levelling up (player.build.cpp) ----
    int affordableBuildRow();
    bool stepBuild();
    void placeBuild();
    void buildMaterials(const std::string& material);
    void buildListRow(const std::string& list);
    bool placeRoom();
    int affordableLevelUp();
    bool stepLevelUp();

    // ---- the shops (player.shops.cpp) ----
    bool stepShops();
    void shopWindow(int kind, const std::string& w);
    bk::GameObject* shopPick(int kind, const std::string& w, int* price);
    bool enterNextShop();

    // ---- the smith and the composition room (player.craft.cpp) ----
    bool stepRepair();
    void planRepairs();
    bool smithWindow();
    bool stepCraft();
    bool planCraft(int roomLevel);
    bool compositionWindow();
    bool compositionNotice();
    bk::GameObject* compositionRow();
    bool enterRoom(const std::array<int, 3>& room);
    bool passEnterPopup(bool wanted);

    // ---- choosing the run (player.choose.cpp) ----
    int stepBackAt(int dungeon) const;
    int goalDue() const;
    int lastAreasDue() const;
    bool readyForDeep() const;
    int goalPurse() const;
    bool goalWaitsOnPurse() const;
    bool goalOpen(int dungeon) const;
    int reach() const;
    int chosenDungeon() const;
    bool stepDungeon();
    void select();

    // ---- the run (player.dungeon.cpp) ----
    void dungeon();
    void startRun();
    bool runStalled(const DungeonCtrl& ctrl);
    bool passRunTutorial();
    void noteBrokenPiece();
    void battle();
    void choice(const DungeonCtrl& ctrl);
    bool turnsHome(const DungeonCtrl& ctrl) const;
    bool foundSought(int area) const;
    void leaving(const std::string& message);
    void endRun(const std::string& result);
    void wantTool(int index, const std::string& button);
    bool useTool();
    bool equip(const std::string& opener);

    Config config_;
    bool trace_ = false;  // BK_PLAYER_TRACE: every tap to stderr
    Outcome outcome_;
    std::FILE* csv_ = nullptr;
    int64_t frames_ = 0;
    int64_t waited_ = 0;
    int pause_ = 0;
    std::string lastTap_;
    std::string lastMark_;  // what the screen said at the last tap
    int repeats_ = 0;
    int64_t away_ = 0;  // seconds the clock moves while the game is in the background
    bool done_ = false;
    int lastRank_ = 0;
    int64_t lastSampleFrame_ = -1'000'000;

    Task task_ = Task::None;     // what the mansion is busy with
    bool purseWaited_ = false;   // waited at home for a goal run's purse
    bool healedAtHome_ = false;  // one bottle at home between two runs
    bool bottlesOnly_ = false;   // the shop round is for the tool shop's bottles alone
    int bottleShopCoins_ = 0;    // coins when the hero last went for bottles since the run
    int repairCoins_ = 0;  // what the worn pieces the smith's last round left unpaid would cost
    int repairSkipCoins_ = -1;  // the purse when that round left them
    int taskStep_ = 0;
    int64_t taskStarted_ = 0;
    int row_ = 0;
    int drags_ = 0;
    size_t room_ = 0;
    bool missionsDue_ = true;
    bool achievementsDue_ = true;
    bool shopsDue_ = true;
    size_t shopIndex_ = 0;
    int shopStep_ = 0;
    int bottles_ = 0;
    bool pendingBomb_ = false;  // the tool being bought is the smoke bomb
    int pendingPrice_ = 0;      // the row chosen in the shop, bought once the shop confirms it
    int shopDrags_ = 0;
    int shopCoins_ = 0;                 // coins left when the last shop trip ended
    std::array<int, 4> boughtPrice_{};  // by room kind: the dearest piece of its kind held
    // The smith and the composition room (both due again after every run).
    struct Pick {
        int kind = 0;        // 0 weapon, 1 armour
        int row = 0;         // the row in the smith's list of that kind
        std::string name;    // the name its row shows
        std::string detail;  // for the report
    };
    bool repairDue_ = true;
    bool craftDue_ = true;
    std::vector<Pick> repairs_;
    size_t planAt_ = 0;
    Pick craft_;
    int craftCost_ = 0;
    std::array<bool, 2> craftedKinds_{};  // a kind crafted or refused this round
    int craftsThisRound_ = 0;
    int windowStep_ = 0;
    std::string builtAt_;      // the snapshot at which the build list had nothing to give
    std::string leveledAt_;    // the same for level-ups
    std::string lastRefusal_;  // what the last look at the build list could not pay
    int homeIdle_ = 0;         // thinks in a row at home that changed nothing

    // The run in progress.
    int runDungeon_ = 0;
    int runStart_ = 1;
    int runRank_ = 0;
    int runArea_ = 0;
    bool inRun_ = false;
    bool runOver_ = false;  // the run has ended and its scene is still up
    bool sawDefeat_ = false;
    bool refused_ = false;   // a warp gate turned the hero back
    bool equipped_ = false;  // this run's look at the equipment is done
    int equipStep_ = 0;
    std::string toolWanted_;         // the tool row to press (its shown name)
    bool toolBetweenWaves_ = false;  // the tool is asked for from the choice bar
    int reequips_ = 0;               // spares put on this run after a piece broke
    bool toolTried_ = false;         // one tool a turn or phase
    bool attackReady_ = false;       // the attack button was up on the last battle frame looked at
    int lastToolState_ = -1;
    int lastRunState_ = -1;
    int64_t runStateSince_ = 0;
    std::vector<std::string> runs_;
    int runsEnded_ = 0;
    int consecutiveLosses_ = 0;
    std::array<int, 4> stepBack_{};      // start points stepped back from the deepest, per dungeon
    std::array<int, 4> stepBackRank_{};  // the rank each dungeon's step back was taken at
    int wins_ = 0;
    int equipDrags_ = 0;        // drags of the equipment list in this visit of the window
    int roomDrags_ = 0;         // drags of the building towards the room about to be tapped
    bool roomDragged_ = false;  // the last tapRoom only dragged the building
    bool goalRun_ = false;      // this run goes for an unreached goal from the last start point
    std::set<std::string> runSought_;  // the missions' materials the run set out for
    mutable int foundAtArea_ = -1;     // the area whose end last looked in the bags for them
    mutable bool foundAll_ = false;    // and found them all
    // Where a day's run was knocked out, per dungeon, at the rank it had then (1-based area):
    // the next runs of that rank turn home before it, until a few have come home whole.
    struct Loss {
        int rank = 0;
        int area = 99;
        int homesSince = 0;
    };
    std::array<Loss, 4> lostAt_{};
    int64_t sceneSince_ = 0;
    std::string scene_;
};

}  // namespace player

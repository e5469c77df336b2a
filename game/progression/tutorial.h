#pragma once
// The mansion's step tutorial. Five base steps run in order across launches (welcome, missions,
// building, the dungeon, the return); each shows its message panels one after another while
// only the menu button the step is about can be pressed. One more step runs at the first
// rank-up. Progress lives in two preferences: "TutorialBase" holds the next base step (0 to 5),
// "TutorialRank" 1 once the rank-up step is done. A step left unfinished starts again from its
// first panel at the next visit.
//
// The menu buttons are found by object name: a step enables exactly the buttons whose names
// contain its button's name ("MenuMissionButton", "MenuBuildButton", "MenuDungeonButton"; the
// empty name enables them all). Unless the scene lists them, the manager takes every button
// named "Menu...Button" in the scene when it starts, except the "MenuButton" that opens the
// board they sit on.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

// One step of the tutorial: its panels in order, shown one at a time.
class BaseTutorialActor : public bk::Component {
  public:
    // Whether the step is finished, its panels (set by the scene builder) and the panel now due.
    bool _finishTutorial = false;
    std::vector<bk::Ref<bk::GameObject>> _messageManagerList;
    int _tutorialCount = 0;

    // Read access.
    bool FinishTutorial() const { return _finishTutorial; }

    // Shows the panel now due.
    virtual void executeTutorial();
    // A panel's control (message "nextTutorial"): the next panel, or the step is finished
    // after the last. A step already passed ignores it.
    virtual void nextTutorial();
    // The step's place in the stored progress, and the menu button it is about ("": all of them).
    virtual int getTutorialKind() const { return -1; }
    virtual std::string getEnableButtonName() const { return ""; }

    void remapRefs(const bk::RefRemap& remap) override { remap(_messageManagerList); }

  protected:
    BaseTutorialActor();
    BaseTutorialActor(const BaseTutorialActor&) = default;
    // Whether this step still takes clicks (its kind is not below the stored base step).
    bool takesClicks() const;
};

// Step 0: welcome, every menu button free.
class GameTutorialWelcomeActor
    : public bk::ComponentT<GameTutorialWelcomeActor, BaseTutorialActor> {
  public:
    int getTutorialKind() const override { return 0; }
};

// Step 1: the missions.
class GameTutorialMissionActor
    : public bk::ComponentT<GameTutorialMissionActor, BaseTutorialActor> {
  public:
    int getTutorialKind() const override { return 1; }
    std::string getEnableButtonName() const override { return "MenuMissionButton"; }
};

// The build step also locks two controls of the build windows while its panels run: the
// catalogue's close button once the house is chosen and the house row on its fifth panel.
// Its panels have no control of their own to pass them: the build list's row moves the first
// on ("houseChosen", while it is the panel shown), the build's completion the second
// ("houseBuilt"), so the step ends when the house stands.
class GameTutorialBuildActor : public bk::ComponentT<GameTutorialBuildActor, BaseTutorialActor> {
  public:
    GameTutorialBuildActor();
    // Set by the scene builder: the catalogue's close button; the house row is given by the build
    // list as it makes the rows.
    bk::Ref<bk::Selectable> _buildableCloseButton;
    bk::Ref<bk::Selectable> _buildHouseButton;

    // Read and wiring access.
    bk::Selectable* BuildHouseButton() const { return _buildHouseButton.get(); }
    void BuildHouseButton(bk::Selectable* b) { _buildHouseButton = b; }

    int getTutorialKind() const override { return 2; }
    std::string getEnableButtonName() const override { return "MenuBuildButton"; }
    void nextTutorial() override;
    // Messages "houseChosen" and "houseBuilt": each passes its own panel, and only while this step
    // is the one shown.
    void houseChosen();
    void houseBuilt();

  private:
    bool current() const;

  public:
    void remapRefs(const bk::RefRemap& remap) override;
};

// Step 3: the dungeon.
class GameTutorialDungeonActor
    : public bk::ComponentT<GameTutorialDungeonActor, BaseTutorialActor> {
  public:
    int getTutorialKind() const override { return 3; }
    std::string getEnableButtonName() const override { return "MenuDungeonButton"; }
};

// Shown at the visit after the dungeon step, when the player comes back from the run.
class GameTutorialReturnActor : public bk::ComponentT<GameTutorialReturnActor, BaseTutorialActor> {
  public:
    int getTutorialKind() const override { return 4; }
};

// The rank-up step, kept apart from the base steps.
class GameTutorialRankUpActor : public bk::ComponentT<GameTutorialRankUpActor, BaseTutorialActor> {
  public:
    int getTutorialKind() const override { return 6; }
};

// Runs the base step due at each visit, then the rank-up step when the rank-up window asks.
class GameTutorialManager : public bk::ComponentT<GameTutorialManager> {
  public:
    // The base steps: welcome, missions, building, dungeon, return.
    static constexpr int BASE_STEPS = 5;

    // The menu buttons the steps lock and free (found in the scene when not listed).
    std::vector<bk::Ref<bk::Selectable>> _menuButtonList;
    // Positions 0 to 4: the base steps in order; the last: the rank-up step.
    std::vector<bk::Ref<BaseTutorialActor>> _tutorialList;

    // Every menu button is pressable exactly when its name contains `bName`.
    void changeEnableButton(const std::string& bName);
    // The rank-up step, once per save (the rank-up window calls it).
    void rankUpTutorial();
    // The buttons named "Menu...Button" in the loaded scenes, but for the board's own
    // "MenuButton".
    static std::vector<bk::Selectable*> findMenuButtons();

    void awake() override;
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    BaseTutorialActor* actorAt(size_t i) const;
    // The step is finished, or its actor is gone.
    bool stepOver(size_t i) const;
    bk::Routine baseTutorial();
    bk::Routine rankTutorial();
    bool rankRunning_ = false;
};

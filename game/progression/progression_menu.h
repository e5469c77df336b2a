#pragma once
// The entry points the mansion's menu calls to open the progression's windows.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// On the menu: opens the mission and achievement windows and starts the tutorial.
class ProgressionMenu : public bk::ComponentT<ProgressionMenu> {
  public:
    ProgressionMenu();

    // Set by the scene builder: the windows, the row maker, the mission badge and the tutorial.
    bk::Ref<bk::GameObject> _missionWindow;
    bk::Ref<bk::GameObject> _missionCreator;  // enabling it rebuilds the rows
    bk::Ref<bk::GameObject> _missionAttentionLabel;
    bk::Ref<bk::GameObject> _achievementWindow;
    bk::Ref<bk::GameObject> _tutorialManager;

    // Rows of the current rank, then the window; the mission badge goes out.
    void openMissionWindow();
    void openAchievementWindow();
    // After the title's start: the tutorial's manager is switched on (it waits while the
    // title has not been passed).
    void startTutorial();
    void remapRefs(const bk::RefRemap& remap) override;
};

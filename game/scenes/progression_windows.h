#pragma once
// The progression's windows on the mansion screen: missions with their evaluator and stamp,
// the rank-up window, achievements with their presents, the step tutorial and, in debug runs,
// the rank-change panel and the data wipe.
//
// Entry points for the menu (each a message on the object "ProgressionCanvas/ProgressionMenu",
// component ProgressionMenu, or the function of the same name):
//   "openMissionWindow"      rebuilds the rows of the current rank and shows the window
//   "openAchievementWindow"  shows the achievement window (rows rebuilt on each showing)
//   "startTutorial"          switches the tutorial on after the title's start
// When the scene holds menu buttons named "MenuMissionButton" / "MenuAchievementButton", they
// are bound to these and get the attention badges; without them (no menu yet) a stand-in strip
// "ProgressionCanvas/MenuStandIn" carries buttons of those names and of "MenuBuildButton" and
// "MenuDungeonButton", so the windows and the tutorial's gating can be reached.
//
// Paths a script taps or reads:
//   ProgressionCanvas/MissionWindow/Frame/Rows/Row<i>/MissionText, .../MissionNumText,
//   .../ClearImage ProgressionCanvas/MissionWindow/Frame/CloseButton
//   ProgressionCanvas/RankUpWindow/Frame/RankText, .../OKButton
//   ProgressionCanvas/AchievementWindow/Frame/List/Content/Achievement<i>/... (i: list position)
//   ProgressionCanvas/AchievementWindow/PresentWindow/PresentText, .../OKButton
//   ProgressionCanvas/AchievementWindow/FullBagWindow/OKButton
//   TutorialCanvas/TutorialManager/<Step>/Panel<n>/NextButton
//   ProgressionCanvas/DebugPanel/...   (debug runs only: rank digits, OK, the data wipe)

#include <vector>

class MissionClear;

namespace scenes {

// Whether the debugging tools (rank-change panel, data wipe) are built; set by the registry.
void setProgressionDebugTools(bool on);

// Builds the windows into the mansion scene being built; call after the building (the bags'
// handler and the room maker are found there).
void buildProgressionWindows();

// The windows' pictures (the seal, the rank's light, the badge and marks, the achievements'
// rows), as pieces of a few sprites each, so that they can be made ahead one a frame; building
// the windows makes whichever are not made yet.
const std::vector<void (*)()>& progressionSpriteParts();

// The evaluator the construction and level-up steps tell of builds and level-ups.
MissionClear* missionEvaluator();

}  // namespace scenes

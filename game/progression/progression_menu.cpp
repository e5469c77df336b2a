/*
 * Turns three menu messages into switching scene objects on, each handler doing nothing for a
 * reference that is not set. The handlers keep no state of their own, so a message that comes
 * twice just sets the same objects again.
 */
#include "game/progression/progression_menu.h"

ProgressionMenu::ProgressionMenu() {
    onMessage("openMissionWindow", &ProgressionMenu::openMissionWindow);
    onMessage("openAchievementWindow", &ProgressionMenu::openAchievementWindow);
    onMessage("startTutorial", &ProgressionMenu::startTutorial);
}

void ProgressionMenu::openMissionWindow() {
    if (bk::GameObject* creator = _missionCreator.get()) {
        creator->setActive(true);
    }
    if (bk::GameObject* window = _missionWindow.get()) {
        window->setActive(true);
    }
    if (bk::GameObject* badge = _missionAttentionLabel.get()) {
        badge->setActive(false);
    }
}

void ProgressionMenu::openAchievementWindow() {
    if (bk::GameObject* window = _achievementWindow.get()) {
        window->setActive(true);
    }
}

void ProgressionMenu::startTutorial() {
    if (bk::GameObject* tutorial = _tutorialManager.get()) {
        tutorial->setActive(true);
    }
}

// Covers all five references of the class; a new Ref member needs its own line here.
void ProgressionMenu::remapRefs(const bk::RefRemap& remap) {
    remap(_missionWindow);
    remap(_missionCreator);
    remap(_missionAttentionLabel);
    remap(_achievementWindow);
    remap(_tutorialManager);
}

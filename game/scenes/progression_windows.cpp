#include "game/scenes/progression_windows.h"
#include "game/scenes/progression_windows.parts.h"

namespace scenes {

namespace progression_parts {
bk::Ref<MissionClear> evaluator;
}  // namespace progression_parts

namespace {

using namespace progression_parts;

bool debugTools = false;

// ---- the menu's side ----

// The scene being built is not loaded yet, so finding by type does not reach it: look
// through its roots (inactive objects included).
template <class T>
T* inBuiltScene() {
    // Returns the first match in the order of the scene's roots, or null when there is no target
    // scene or nothing matches. Callers have to test the result, since not every scene holds every
    // component.
    bk::Scene* scene = bk::SceneManager::targetScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (GameObject* root : scene->rootObjects()) {
        if (T* t = root->getComponentInChildren<T>(true)) {
            return t;
        }
    }
    return nullptr;
}

// Finds only objects that carry a Button, so a plain object of the same name is passed over. When
// several buttons share the name, the first one found is returned.
GameObject* findNamed(const std::string& name) {
    bk::Scene* scene = bk::SceneManager::targetScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (GameObject* root : scene->rootObjects()) {
        for (bk::Button* b : root->getComponentsInChildren<bk::Button>(true)) {
            if (b->gameObject().name() == name) {
                return &b->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* badgeOn(GameObject& button) {
    bk::Image* badge = build::image(button, "AttentionLabel", "progression_badge", {1.0f, 1.0f},
                                    {-6.0f, -6.0f}, {36.0f, 36.0f});
    // The badge overlaps the button's corner and must let taps through, or that corner would stop
    // reacting. It starts hidden until a rule switches it on.
    badge->raycastTarget = false;
    badge->gameObject().setActive(false);
    return &badge->gameObject();
}

struct MenuButtons {
    GameObject* mission = nullptr;
    GameObject* achievement = nullptr;
    GameObject* build = nullptr;
};

// The menu's buttons when the scene has them; otherwise a stand-in strip of the same names.
MenuButtons menuButtons(GameObject& canvas) {
    MenuButtons b{findNamed("MenuMissionButton"), findNamed("MenuAchievementButton"),
                  findNamed("MenuBuildButton")};
    if (b.mission != nullptr) {
        return b;
    }
    GameObject* strip =
        build::rect(canvas, "MenuStandIn", {0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 72.0f});
    const char* names[] = {"MenuMissionButton", "MenuAchievementButton", "MenuBuildButton",
                           "MenuDungeonButton"};
    const char* captions[] = {"任务", "成就", "建造", "冒险"};
    GameObject* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = &paintedButton(*strip, names[i], sceneLabel(captions[i]),
                                 {-245.0f + 115.0f * static_cast<float>(i), 0.0f}, {110.0f, 64.0f})
                       ->gameObject();
    }
    return {made[0], made[1], made[2]};
}

GameObject* buildDebugPanel(GameObject& canvas, const Missions& m, const MissionRankList& list) {
    GameObject* open =
        &paintedButton(canvas, "DebugPanelButton", "RANK", {250.0f, 470.0f}, {110.0f, 56.0f})
             ->gameObject();
    GameObject* panelRoot = build::stretched(canvas, "DebugPanel");
    panelRoot->setActive(false);
    open->getComponent<bk::Button>()->onClick.bindMessage(switcher(*open, {panelRoot}, {}),
                                                          "changeVisible");
    shade(*panelRoot, "Shade");
    GameObject* frame =
        panel(*panelRoot, "Frame", windowSprite(560, 640), {0.0f, 0.0f}, {560.0f, 640.0f});
    label(*frame, "Title", "RANK", 36, Color::white(), {0.0f, 276.0f}, {300.0f, 60.0f});

    auto* counter = frame->addComponent<RankChangeCounterOver>();
    counter->_missionList = &list;
    counter->_counterNumList = {1, 0};  // shows 01
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? 60.0f : -60.0f;  // ones on the right
        bk::Image* box = build::image(*frame, "Digit" + std::to_string(i), "shop_digit_box",
                                      kCentre, {x, 120.0f}, {96.0f, 110.0f});
        bk::Text* digit =
            label(box->gameObject(), "Text", std::to_string(counter->_counterNumList[i]), 60,
                  Color::white(), {0.0f, 0.0f}, {96.0f, 110.0f});
        counter->_counterTextList.emplace_back(digit);
        bk::Button* up =
            paintedButton(*frame, "Up" + std::to_string(i), "+", {x, 220.0f}, {80.0f, 56.0f});
        bk::Button* down =
            paintedButton(*frame, "Down" + std::to_string(i), "-", {x, 20.0f}, {80.0f, 56.0f});
        auto* digitButton = up->gameObject().addComponent<RankChangeCounterButton>();
        digitButton->_digitIndex = i;
        digitButton->_counterOver = counter;
        up->onClick.bindMessage(digitButton, "clickCounterUpButton");
        down->onClick.bindMessage(digitButton, "clickCounterDownButton");
    }
    bk::Button* ok = paintedButton(*frame, "OKButton", sceneLabel("确定"), {-130.0f, -90.0f});
    auto* change = ok->gameObject().addComponent<RankChangeOKButton>();
    change->_counterOver = counter;
    change->_missionList = &list;
    change->_buildList = &ProgressionAssets::Instance()._buildList;
    change->_missionCreator = m.creator;
    change->_visible = switcher(ok->gameObject(), {}, {panelRoot});
    if (auto* floors = inBuiltScene<MansionFloorCreator>()) {
        change->_floorCreator = floors;
    }
    // The piece the building stands in is made at the backdrop's start; it hands it over then.
    if (auto* sky = inBuiltScene<BackgroundCreator>()) {
        sky->_rankChange = &ok->gameObject();
    }
    ok->onClick.bindMessage(change, "clickRankChangeButton");
    bk::Button* close = paintedButton(*frame, "CloseButton", sceneLabel("离开"), {130.0f, -90.0f});
    close->onClick.bindMessage(switcher(close->gameObject(), {}, {panelRoot}), "changeVisible");

    // The data wipe.
    label(*frame, "WipeText", tr("UI_DEBUG_ALL_DELETE_DESCRIPTION", "全データ削除"), 24, pal::ink,
          {0.0f, -180.0f}, {480.0f, 70.0f});
    bk::Button* wipe =
        paintedButton(*frame, "DeleteDataButton", tr("UI_DEBUG_ALL_DELETE", "全データ削除"),
                      {0.0f, -262.0f}, {300.0f, 72.0f});
    auto* wiper = wipe->gameObject().addComponent<DebugDeleteDataButton>();
    for (BagList* bag : InventoryAssets::Instance().bags()) {
        wiper->_bagList.push_back(bag);
    }
    wipe->onClick.bindMessage(wiper, "clickDeleteDataButton");
    return panelRoot;
}

// Records of every achievement, and the per-frame rules with their badges; asleep until woken.
struct System {
    GameObject* object = nullptr;
    AchievementClearUpdator* clears = nullptr;
};

System buildSystem(GameObject* canvas, const Missions& m, GameObject* evaluatorObject,
                   GameObject* rankUpWindow) {
    ProgressionAssets& assets = ProgressionAssets::Instance();
    const MissionRankList& missions = assets._missionList;
    GameObject* system = GameObject::create("ProgressionSystem", &canvas->transform());
    system->setActive(false);
    system->addComponent<AchievementSaveCreator>()->_achievementList = &assets._achievementList;
    auto* clears = system->addComponent<AchievementClearUpdator>();
    clears->_achieveList = &assets._achievementList;
    auto* allClear = system->addComponent<MissionAllClear>();
    allClear->_missionClear = evaluatorObject;
    allClear->_missionWindow = m.window;
    allClear->_rankUpWindow = rankUpWindow;
    allClear->_tempData = m.rows->getComponent<MissionTempData>();
    auto* observer = system->addComponent<BuildLevelUpMissionObserver>();
    observer->_tempData = m.rows->getComponent<MissionTempData>();
    observer->_rankList = &missions;
    observer->_missionClear = evaluator.get();
    observer->_missionWindow = m.window;
    return {system, clears};
}

// The menu: its buttons open the windows and carry the badges.
struct Menu {
    MenuButtons buttons;
    ProgressionMenu* entry = nullptr;
};

Menu wireMenu(GameObject* canvas, const Missions& m, GameObject* achievements, RankUp* rankUp,
              AchievementClearUpdator* clears) {
    MenuButtons menu = menuButtons(*canvas);
    GameObject* menuObject = GameObject::create("ProgressionMenu", &canvas->transform());
    auto* entry = menuObject->addComponent<ProgressionMenu>();
    entry->_missionWindow = m.window;
    entry->_missionCreator = m.creator;
    entry->_achievementWindow = achievements;
    GameObject* missionBadge = menu.mission != nullptr ? badgeOn(*menu.mission) : nullptr;
    GameObject* buildBadge = menu.build != nullptr ? badgeOn(*menu.build) : nullptr;
    entry->_missionAttentionLabel = missionBadge;
    evaluator->_missionAttentionLabel = missionBadge;
    rankUp->_missionAttentionLabel = missionBadge;
    rankUp->_buildAttentionLabel = buildBadge;
    if (menu.achievement != nullptr) {
        clears->_attentionLabelList.emplace_back(badgeOn(*menu.achievement));
        auto* button = menu.achievement->getComponent<bk::Button>();
        button->setInteractable(true);
        button->onClick.bindMessage(entry, "openAchievementWindow");
    }
    if (menu.mission != nullptr) {
        auto* button = menu.mission->getComponent<bk::Button>();
        button->setInteractable(true);
        button->onClick.bindMessage(entry, "openMissionWindow");
    }
    return {menu, entry};
}

// The tutorial, begun when a new game leaves the title; gives its manager.
GameObject* wireTutorial(ProgressionMenu* entry, RankUp* rankUp) {
    GameObject* tutorial = buildTutorial();
    entry->_tutorialManager = tutorial;
    // A new game's tutorial begins when the player leaves the title.
    if (GameObject* start = findNamed("StartButton")) {
        if (start->transform().parent() != nullptr &&
            start->transform().parent()->gameObject().name() == "Title") {
            start->getComponent<bk::Button>()->onClick.bindMessage(entry, "startTutorial");
        }
    }
    rankUp->_tutorialManager = tutorial->getComponent<GameTutorialManager>();
    return tutorial;
}

// The mansion's houses, construction and level-ups report to the evaluator, and their
// completions open the mission window when a goal was reached.
void wireMansion(GameObject* evaluatorObject, const Missions& m) {
    // The houses tell the evaluator of each rent they pay.
    if (auto* rooms = inBuiltScene<MansionRoomCreator>()) {
        if (rooms->_enterObjectList.size() > MansionRoomCreator::MISSIONS) {
            rooms->_enterObjectList[MansionRoomCreator::MISSIONS] = evaluatorObject;
        }
    }
    // The construction tells the evaluator of each build, and its completion's OK shows the
    // window when the build reached a goal.
    if (auto* confirm = inBuiltScene<BuildConfirmYesButton>()) {
        confirm->_missionClear = evaluator.get();
    }
    if (auto* confirm = inBuiltScene<BuildConfirmYesButton>()) {
        if (BuildCompleteOKButton* done = confirm->_buildCompOKButton.get()) {
            done->_missionWindow = m.window;
        }
    }
    // A room's level-up tells the evaluator too (the houses' level-up missions count only so).
    if (auto* levelUp = inBuiltScene<MansionLevelUpConfirmButton>()) {
        levelUp->_missionClear = evaluatorObject;
        // Its completion's OK opens the mission window when the level reached a goal: first
        // the work and the completion, then the missions.
        BuildLevelUpEffect* effect = levelUp->_buildUpEffect.get();
        GameObject* complete = effect != nullptr ? effect->_completeWindow.get() : nullptr;
        bk::Transform* okPlace =
            complete != nullptr ? complete->transform().find("Panel/OkButton") : nullptr;
        if (okPlace != nullptr) {
            GameObject& okObject = okPlace->gameObject();
            auto* levelDone = okObject.addComponent<BuildCompleteOKButton>();
            levelDone->_missionWindow = m.window;
            levelDone->_visible = okObject.getComponent<VisibleGameObject>();
            if (auto* okButton = okObject.getComponent<bk::Button>()) {
                okButton->onClick.removeAllListeners();
                okButton->onClick.bindMessage(levelDone, "clickBuildCompleteOKButton");
            }
            levelUp->_buildCompOKButton = &okObject;
        } else {
            bk::Log::error("LevelUpCompleteWindow: no OK to open the missions from");
        }
    }
}

// The menu's build button opens the build list, whose rows and completion the tutorial's build
// step follows.
void wireBuildList(const MenuButtons& menu, GameObject* tutorial) {
    if (menu.build != nullptr) {
        if (auto* opener = inBuiltScene<BuildListOpener>()) {
            menu.build->getComponent<bk::Button>()->onClick.bindMessage(opener, "openBuildList");
            if (GameObject* list = opener->_buildList.get()) {
                if (bk::Transform* t = list->transform().find("Frame/CloseButton")) {
                    if (auto* step =
                            tutorial->getComponentInChildren<GameTutorialBuildActor>(true)) {
                        step->_buildableCloseButton = t->gameObject().getComponent<bk::Button>();
                    }
                }
            }
        }
    }
    // The build step: the list's rows choose the house, the build's completion ends the step.
    if (auto* step = tutorial->getComponentInChildren<GameTutorialBuildActor>(true)) {
        if (auto* rows = inBuiltScene<BuildDataCreator>()) {
            rows->_tutorialBuild = step;
        }
        auto* confirm = inBuiltScene<BuildConfirmYesButton>();
        if (BuildCompleteOKButton* done =
                confirm != nullptr ? confirm->_buildCompOKButton.get() : nullptr) {
            if (auto* okButton = done->gameObject().getComponent<bk::Button>()) {
                okButton->onClick.bindMessage(step, "houseBuilt");
            }
        }
    }
}

}  // namespace

// Has to be called before buildProgressionWindows to have any effect on that build.
void setProgressionDebugTools(bool on) {
    debugTools = on;
}

// Null until the windows have been built, so callers must check the result.
MissionClear* missionEvaluator() {
    return evaluator.get();
}

void buildProgressionWindows() {
    BagHandler* bags = inBuiltScene<BagHandler>();
    registerProgressionSprites();
    const MissionRankList& missions = ProgressionAssets::Instance()._missionList;

    GameObject* canvas = build::canvas("ProgressionCanvas", 6);
    Missions m = buildMissionWindow(*canvas, missions);
    GameObject* evaluatorObject = buildMissionEvaluator(*canvas, m, missions);
    RankUp* rankUp = nullptr;
    GameObject* rankUpWindow = buildRankUpWindow(*canvas, m, rankUp);
    GameObject* achievements = buildAchievementWindow(*canvas, bags);
    const System system = buildSystem(canvas, m, evaluatorObject, rankUpWindow);
    const Menu menu = wireMenu(canvas, m, achievements, rankUp, system.clears);
    GameObject* tutorial = wireTutorial(menu.entry, rankUp);
    wireMansion(evaluatorObject, m);
    wireBuildList(menu.buttons, tutorial);
    if (debugTools) {
        buildDebugPanel(*canvas, m, missions);
    }

    // Wake last, wired: the rows of the current rank are built now (the observer and the
    // all-clear check need them from the first frame) and the evaluator looks at them once.
    m.creator->setActive(true);
    evaluatorObject->setActive(true);
    system.object->setActive(true);
}

}  // namespace scenes

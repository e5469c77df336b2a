// The tutorial: its steps' panels and texts under one manager.

#include "game/scenes/progression_windows.parts.h"

namespace scenes::progression_parts {

// ---- the tutorial ----

// One message panel: its text and whether its own OK passes it (the build step's panels are
// passed by building).
struct Page {
    const char* text;
    bool ok = true;
};

struct StepText {
    const char* titleKey;  // a text-table title, or null for a title of our own
    const char* titleFallback;
    std::vector<Page> pages;
};

// Every panel stands at the screen's foot between the menu button and the collect-all control:
// under the menu board the steps ask the player to use and under every window they point at
// (the build list's title, row and close button, the material and completion windows, the
// placement's controls, the missions, the rank-up and the achievements stay in sight).
constexpr Vec2 kPanelSize = {350.0f, 160.0f};
constexpr float kPanelFoot = 2.0f;  // above the screen's lower edge

template <class Actor>
Actor* tutorialStep(GameObject& manager, const std::string& name, const StepText& text) {
    GameObject* step = build::stretched(manager, name);
    auto* actor = step->addComponent<Actor>();
    const std::string title = text.titleKey != nullptr ? tr(text.titleKey, text.titleFallback)
                                                       : sceneLabel(text.titleFallback);
    for (size_t i = 0; i < text.pages.size(); ++i) {
        const Page& p = text.pages[i];
        GameObject* page = build::rect(*step, "Panel" + std::to_string(i), {0.5f, 0.0f},
                                       {0.0f, kPanelFoot + kPanelSize.y / 2.0f}, kPanelSize);
        // Only its control takes taps: the windows and rows under the panel stay usable.
        auto* face = page->addComponent<bk::Image>();
        face->setSprite(
            windowSprite(static_cast<int>(kPanelSize.x), static_cast<int>(kPanelSize.y)));
        face->raycastTarget = false;
        label(*page, "Title", title, 26, Color::white(), {0.0f, 50.0f}, {330.0f, 40.0f})
            ->raycastTarget = false;
        const float textWidth = p.ok ? 220.0f : 330.0f;
        const float textX = p.ok ? -55.0f : 0.0f;
        label(*page, "Text", sceneLabel(p.text), 22, pal::ink, {textX, -22.0f}, {textWidth, 96.0f})
            ->raycastTarget = false;
        if (p.ok) {
            bk::Button* next = paintedButton(*page, "NextButton", sceneLabel("确定"),
                                             {112.0f, -22.0f}, {104.0f, 60.0f});
            next->onClick.bindMessage(actor, "nextTutorial");
        }
        page->setActive(false);
        actor->_messageManagerList.emplace_back(page);
    }
    return actor;
}

GameObject* buildTutorial() {
    // Over every window of the mansion (the build windows included), under the status display.
    GameObject* canvas = build::canvas("TutorialCanvas", 8);
    GameObject* g = build::stretched(*canvas, "TutorialManager");
    g->setActive(false);
    auto* manager = g->addComponent<GameTutorialManager>();
    manager->_tutorialList = {
        tutorialStep<GameTutorialWelcomeActor>(
            *g, "Welcome",
            {"UI_TUTORIAL_TITLE_TEXT_0",
             "ようこそ",
             {{"欢迎来到公寓！\n你就是这栋公寓的房东"}, {"建造房间、收取房租\n让公寓越来越大吧"}}}),
        tutorialStep<GameTutorialMissionActor>(
            *g, "Mission",
            {"UI_TUTORIAL_TITLE_TEXT_4", "ミッション", {{"先看看任务吧\n点一下任务按钮"}}}),
        tutorialStep<GameTutorialBuildActor>(*g, "Build",
                                             {"UI_TUTORIAL_TITLE_TEXT_1",
                                              "建築",
                                              {{"点一下建造按钮\n在列表里选普通住宅", false},
                                               {"在空房间点一下放置\n再点确定就开始建造", false}}}),
        tutorialStep<GameTutorialDungeonActor>(
            *g, "Dungeon",
            {"UI_TUTORIAL_TITLE_TEXT_3", "冒険", {{"准备好了就去冒险吧\n点一下地下城按钮"}}}),
        tutorialStep<GameTutorialReturnActor>(
            *g, "Return", {"UI_TUTORIAL_TITLE_TEXT_8", "おわり", {{"欢迎回来！\n公寓就交给你了"}}}),
        tutorialStep<GameTutorialRankUpActor>(
            *g, "RankUp", {nullptr, "级别提升", {{"级别提升了！\n能建造的房间变多了"}}}),
    };
    g->setActive(true);  // it switches itself off again while the title has not been passed
    return g;
}

}  // namespace scenes::progression_parts

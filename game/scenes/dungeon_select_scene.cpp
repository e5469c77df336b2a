// The dungeon select screen: the four dungeons' buttons, the start panel they open, the notice
// of a newly opened start point, the tutorial's arrows, and the ways to the monster book and back
// to the mansion.

#include "game/scenes/dungeon_select_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/sprite.h"
#include "game/art/dungeon_sprites.h"
#include "game/art/paint.h"
#include "game/art/sprites.h"
#include "game/dungeon/dungeon_content.h"
#include "game/dungeon/dungeon_select.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/init_data.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::GameObject;
using bk::Vec2;
namespace pal = art::palette;

using build::kCentre;
constexpr Vec2 kTop = {0.5f, 1.0f};
constexpr Vec2 kBottom = {0.5f, 0.0f};
constexpr int kDungeons = 4;
// The start buttons' areas: the first area and the areas after the two warp gates.
constexpr int kStartAreas[3] = {1, 4, 7};
// The start button's labels, right of the closed pictures' lock (its left 90 pixels).
constexpr float kLabelX = 40.0f;

// A full-screen dimmer that also keeps taps from what lies under a window.
void shade(GameObject& parent, float alpha) {
    build::shade(parent, "Shade", alpha);
}

// Hands back the GameObject rather than the image, since the tutorial switches whole objects on
// and off.
GameObject* arrow(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos) {
    return &build::image(parent, name, "select_arrow", anchor, pos, {64.0f, 72.0f})->gameObject();
}

// Adding the fader starts nothing by itself; the buttons below trigger it with the "FadeScene"
// message. The caller can still change FadeTo afterwards, as the start panel does.
SceneFader* faderTo(GameObject& g, const std::string& scene) {
    auto* fader = g.addComponent<SceneFader>();
    fader->FadeTo = scene;
    fader->ExitTime = 0.5f;
    fader->EnterTime = 0.5f;
    return fader;
}

// The start panel, hidden until a dungeon's button opens it.
DungeonAreaSelecter* buildStartPanel(GameObject& canvas, DungeonSelectTutorial& tutorial) {
    GameObject* root = build::stretched(canvas, "AreaSelecter");
    auto* selecter = root->addComponent<DungeonAreaSelecter>();
    shade(*root, 0.55f);
    GameObject* panel =
        &build::image(*root, "Panel", "ui_panel", kCentre, {0.0f, -60.0f}, {580.0f, 700.0f})
             ->gameObject();
    selecter->_dungeonTitle =
        build::image(*panel, "Title", "dungeon_title_1", kTop, {0.0f, -80.0f}, {400.0f, 88.0f});
    for (int d = 1; d <= kDungeons; ++d) {
        selecter->_dungeonTitleImage.push_back(
            bk::Sprites::get("dungeon_title_" + std::to_string(d)));
    }
    selecter->_disableSprite = bk::Sprites::get("select_start_sealed");
    selecter->_closeSprite = bk::Sprites::get("select_start_closed");

    for (int j = 0; j < 3; ++j) {
        const float y = 130.0f - 170.0f * static_cast<float>(j);
        bk::Button* start = build::button(*panel, "StartButton" + std::to_string(j), "select_start",
                                          kCentre, {0.0f, y - 40.0f}, {420.0f, 110.0f});
        GameObject& g = start->gameObject();
        // The area and the rank label stand right of the padlock or the sealed gate that a
        // closed start point shows at its left end.
        build::image(g, "AreaNum", "Area" + std::to_string(kStartAreas[j]), kCentre,
                     {kLabelX, 18.0f}, {240.0f, 64.0f});
        auto* shortage =
            build::rect(g, "RankShortage", kCentre, {kLabelX, -33.0f}, {300.0f, 36.0f});
        auto* plate = shortage->addComponent<bk::Image>();
        plate->color = bk::Color{0.0f, 0.0f, 0.0f, 0.6f};
        plate->raycastTarget = false;
        build::text(*shortage, "Text", dungeon_select::rankShortageText(0), 26,
                    bk::Color::rgb8(255, 120, 110), bk::TextAnchor::MiddleCenter, kCentre,
                    {0.0f, 0.0f}, {300.0f, 36.0f});
        SceneFader* fader = faderTo(g, "DungeonScene1");
        // The area goes to the run controller before the fade starts loading its scene.
        start->onClick.bindMessage(selecter, "ChangeStartArea", kStartAreas[j]);
        start->onClick.bindMessage(fader, "FadeScene");
        selecter->_startButtons.emplace_back(start);
        if (j == 0) {
            tutorial._tutorialArrows.emplace_back(
                arrow(g, "TutorialArrow", {1.0f, 1.0f}, {-40.0f, 30.0f}));
        }
    }
    bk::Button* close = build::button(*panel, "CloseButton", "ui_button_close", {1.0f, 1.0f},
                                      {-44.0f, -44.0f}, {80.0f, 80.0f});
    close->onClick.bindMessage(selecter, "ActivateSelecter", false);
    close->onClick.bindMessage(&tutorial, "DeActivateArrows", 1);
    close->onClick.bindMessage(&tutorial, "ActivateArrows", 0);
    return selecter;
}

// The notice of a start point the rank has opened, on a canvas of its own.
SelectAreaNotice* buildNotice(const std::vector<AreaRankSetting*>& settings) {
    // A separate canvas lets the notice be hidden as a whole without touching the select screen.
    GameObject* canvas = build::canvas("NoticeCanvas", 20);
    GameObject* root = build::stretched(*canvas, "Notice");
    auto* notice = root->addComponent<SelectAreaNotice>();
    notice->_myCanvas = canvas;
    // Must keep dungeon order: the notice takes the position plus 1 as the dungeon number, both
    // for the name picture and for the key that records it as shown.
    for (AreaRankSetting* s : settings) {
        notice->_areaRanks.emplace_back(s);
    }
    for (int d = 1; d <= kDungeons; ++d) {
        notice->_areaName.push_back(bk::Sprites::get("dungeon_title_" + std::to_string(d)));
    }
    // One picture per start point, so index 1 holds "Area4", not "Area1".
    for (int area : kStartAreas) {
        notice->_areaNum.push_back(bk::Sprites::get("Area" + std::to_string(area)));
    }
    shade(*root, 0.55f);
    build::image(*root, "Panel", "ui_panel", kCentre, {0.0f, 0.0f}, {640.0f, 500.0f});
    build::text(*root, "Message", sceneLabel("新的出发点开放了！"), 36, pal::ink,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 170.0f}, {560.0f, 60.0f});
    // Shown at its picture's size, three times over.
    build::image(*root, "AreaName", "dungeon_title_1", kCentre, {0.0f, 60.0f}, {200.0f, 44.0f});
    // SelectAreaNotice finds "AreaName" and "AreaNum" by these names under its own object and
    // replaces both pictures when it has something to announce.
    build::image(*root, "AreaNum", "Area1", kCentre, {0.0f, -50.0f}, {240.0f, 64.0f});
    bk::Button* ok = build::button(*root, "CloseButton", "ui_button", kCentre, {0.0f, -160.0f},
                                   {220.0f, 84.0f}, sceneLabel("确定"));
    // The message name has to keep this spelling, which is the one SelectAreaNotice registers.
    ok->onClick.bindMessage(notice, "ColseSelf");
    return notice;
}

}  // namespace

// Gives the ranks in start button order: the first area, then the two warp points. A dungeon that
// fails to load still gets its button, but with ranks that keep its start points shut.
std::array<int, 3> startPointRanks(int number) {
    const DungeonData* data = DungeonAssets::Instance().dungeon(number);
    if (data == nullptr) {
        bk::Log::error("DungeonSelect: dungeon " + std::to_string(number) + " did not load");
        return {100, 100, 100};  // above the highest rank: never open
    }
    // The first area uses the first recommended rank, while the warp points have required ranks of
    // their own.
    return {data->_recommendedRank[0], data->_requiredRankToWarp[0], data->_requiredRankToWarp[1]};
}

// Builds the dungeon buttons first, then the start panel, then the notice. The later pieces need
// the earlier ones: the panel adds to the tutorial's arrows, and the notice reads the ranks held
// by the buttons.
void buildDungeonSelectScene(bk::Scene& /*scene*/) {
    // Opened straight from the command line the splash never ran: bring the stored data to the
    // current version first.
    GameObject::create("InitData")->addComponent<InitData>();
    // The pictures are registered before anything below asks for them by name.
    art::registerUiSprites();
    art::registerCreditSprites();
    art::registerDungeonSelectSprites();
    build::mainCamera(pal::night);
    build::eventSystem();
    buildStatusDisplay();
    GameObject::create("FadeManager")->addComponent<FadeManager>();

    GameObject* canvas = build::canvas("SelectCanvas", 0);
    auto* back = build::stretched(*canvas, "Backdrop")->addComponent<bk::Image>();
    back->setSprite("bg_credit");
    // The backdrop fills the canvas, so it is kept from catching taps.
    back->raycastTarget = false;
    build::text(*canvas, "Title", sceneLabel("选择地下城"), 44, pal::gold,
                bk::TextAnchor::MiddleCenter, kTop, {0.0f, -240.0f}, {560.0f, 64.0f});

    // Created before the buttons and the panel because both add arrows to it, and the order of
    // adding is the number used in the arrow messages.
    auto* tutorial = GameObject::create("Tutorial")->addComponent<DungeonSelectTutorial>();
    std::vector<AreaRankSetting*> settings;
    std::vector<bk::Button*> dungeonButtons;
    for (int d = 1; d <= kDungeons; ++d) {
        // The cards sit at -370, -545, -720 and -895. A step of 175 against a height of 150 leaves
        // 25 between them.
        const float y = -370.0f - 175.0f * static_cast<float>(d - 1);
        bk::Button* b =
            build::button(*canvas, "Dungeon" + std::to_string(d),
                          "dungeon_card_" + std::to_string(d), kTop, {0.0f, y}, {560.0f, 150.0f});
        build::image(b->gameObject(), "Title", "dungeon_title_" + std::to_string(d), kCentre,
                     {-150.0f, -34.0f}, {220.0f, 48.0f});
        auto* setting = b->gameObject().addComponent<AreaRankSetting>();
        setting->DungeonNum = d;
        const auto ranks = startPointRanks(d);
        // The ranks are copied into the button's component here, so a tap needs no further look at
        // the dungeon data.
        setting->RankSetting.assign(ranks.begin(), ranks.end());
        b->onClick.bindMessage(setting, "SetRankSetting");
        settings.push_back(setting);
        dungeonButtons.push_back(b);
    }
    // The first arrow points at the first dungeon, the second (on the panel) at its first area.
    tutorial->_tutorialArrows.emplace_back(
        arrow(dungeonButtons[0]->gameObject(), "TutorialArrow", {1.0f, 1.0f}, {-90.0f, 20.0f}));
    bk::Button* book = build::button(*canvas, "BookButton", "ui_button", kBottom, {-150.0f, 90.0f},
                                     {240.0f, 84.0f}, sceneLabel("怪物图鉴"));
    // The fader sits on the button itself and its target stays fixed, unlike the faders on the
    // start buttons.
    book->onClick.bindMessage(faderTo(book->gameObject(), "MonsterBook_SelectDungeon"),
                              "FadeScene");
    bk::Button* home = build::button(*canvas, "BackButton", "ui_button", kBottom, {150.0f, 90.0f},
                                     {240.0f, 84.0f}, sceneLabel("返回"));
    home->onClick.bindMessage(faderTo(home->gameObject(), "MansionScene"), "FadeScene");
    // The panel lies over everything else on the canvas, so it is built last.
    DungeonAreaSelecter* panel = buildStartPanel(*canvas, *tutorial);
    // The buttons exist before the panel, so the link is filled in afterwards. Without it a tap
    // would log a warning and open nothing.
    for (AreaRankSetting* s : settings) {
        s->_mySelecter = panel;
    }
    // Bound after SetRankSetting on the same button. Only the first dungeon moves the arrows on,
    // so opening another dungeon leaves arrow 0 lit.
    dungeonButtons[0]->onClick.bindMessage(tutorial, "DeActivateArrows", 0);
    dungeonButtons[0]->onClick.bindMessage(tutorial, "ActivateArrows", 1);

    buildNotice(settings);
}

// Scenes are reached by these names, so "MonsterBook_SelectDungeon" must match the target given to
// the book button's fader.
void registerDungeonSelectScenes() {
    bk::SceneManager::registerScene("DungeonSelect", 3, buildDungeonSelectScene);
    bk::SceneManager::registerScene("MonsterBook_SelectDungeon", 4, buildMonsterBookScene);
}

}  // namespace scenes

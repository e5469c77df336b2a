#include "game/scenes/progression_windows.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/backdrop.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/level_up.h"
#include "game/progression/achievement_rules.h"
#include "game/progression/achievement_window.h"
#include "game/progression/build_list.h"
#include "game/progression/construction.h"
#include "game/progression/data_wipe.h"
#include "game/progression/mission_window.h"
#include "game/progression/progression_content.h"
#include "game/progression/progression_menu.h"
#include "game/progression/rank_up.h"
#include "game/progression/tutorial.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::Color;
using bk::GameObject;
using bk::TextAnchor;
using bk::Vec2;
namespace pal = art::palette;

using build::kCentre;

bool debugTools = false;
bk::Ref<MissionClear> evaluator;

using build::tr;

// ---- sprites, painted at the size they are shown ----

void registerProgressionSprites() {
    if (bk::Sprites::find("progression_stamp")) {
        return;
    }
    // The red seal of a cleared mission: a ring round a filled disc with a tick.
    art::paintSprite("progression_stamp", 88, 88, [](art::Painter& p) {
        p.circle(44, 44, 42, pal::red);
        p.circle(44, 44, 36, pal::cream);
        p.circle(44, 44, 31, pal::red);
        p.polygon({{24, 46}, {32, 38}, {41, 49}, {60, 28}, {67, 35}, {41, 62}}, pal::cream);
    });
    // The light behind the new rank: golden rays round a soft sun.
    art::paintSprite("progression_light", 420, 420, [](art::Painter& p) {
        const Color ray = Color{1.0f, 0.86f, 0.3f, 0.55f};
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
            const float b = a + 0.16f;
            p.polygon({{210, 210},
                       {210 + 208 * std::cos(a), 210 + 208 * std::sin(a)},
                       {210 + 208 * std::cos(b), 210 + 208 * std::sin(b)}},
                      ray);
        }
        p.circle(210, 210, 110, Color{1.0f, 0.93f, 0.55f, 0.8f});
        p.circle(210, 210, 86, pal::gold);
    });
    // The attention badge on a menu button.
    art::paintSprite("progression_badge", 36, 36, [](art::Painter& p) {
        p.circle(18, 18, 17, pal::red);
        p.rect(16, 7, 4, 14, Color::white());
        p.rect(16, 24, 4, 4, Color::white());
    });
    // A cleared achievement's empty and lit marks, and the taken mark on its present.
    art::paintSprite("progression_clear_off", 56, 56, [](art::Painter& p) {
        p.circle(28, 28, 26, pal::grey);
        p.circle(28, 28, 21, pal::parchment);
    });
    art::paintSprite("progression_taken", 40, 40, [](art::Painter& p) {
        p.circle(20, 20, 19, pal::green);
        p.polygon({{9, 21}, {14, 16}, {18, 22}, {29, 10}, {33, 15}, {18, 30}}, Color::white());
    });
    // An achievement's row: open, its present waiting, its present taken.
    const std::pair<const char*, Color> rows[] = {
        {"progression_achieve_row", pal::cream},
        {"progression_achieve_row_clear", Color::rgb8(255, 236, 170)},
        {"progression_achieve_row_taken", Color::rgb8(226, 220, 206)}};
    for (const auto& [name, face] : rows) {
        art::paintSprite(name, 540, 120, [face = face](art::Painter& p) {
            p.roundRect(0, 5, 540, 115, 20, Color{0.31f, 0.18f, 0.1f, 0.5f});
            p.roundRect(0, 0, 540, 112, 20, face);
        });
    }
    art::paintSprite("progression_line", 520, 6, [](art::Painter& p) { p.fill(pal::wood); });
    art::paintSprite("progression_line_clear", 520, 6, [](art::Painter& p) { p.fill(pal::gold); });
    art::paintSprite("progression_line_taken", 520, 6, [](art::Painter& p) { p.fill(pal::grey); });
}

// A window frame of exactly that size: a wood border, parchment inside, and a dark band at
// the top for the white title.
std::string windowSprite(int w, int h) {
    const std::string name = "progression_window_" + std::to_string(w) + "x" + std::to_string(h);
    if (!bk::Sprites::find(name)) {
        art::paintSprite(name, w, h, [w, h](art::Painter& p) {
            const float fw = static_cast<float>(w);
            const float fh = static_cast<float>(h);
            p.panel(0, 0, fw, fh, 34, 9, pal::woodDark, pal::parchment);
            p.roundRect(9, 9, fw - 18, 70, 26, pal::wood);
            p.rect(9, 52, fw - 18, 27, pal::wood);
        });
    }
    return name;
}

// A button face of exactly that size, and its greyed face.
std::string buttonSprite(int w, int h, bool enabled) {
    const std::string name =
        std::string(enabled ? "progression_button_" : "progression_buttonoff_") +
        std::to_string(w) + "x" + std::to_string(h);
    if (!bk::Sprites::find(name)) {
        art::paintSprite(name, w, h, [w, h, enabled](art::Painter& p) {
            const float fw = static_cast<float>(w);
            const float fh = static_cast<float>(h);
            const float r = std::min(fh * 0.33f, 30.0f);
            p.roundRect(0, 5, fw, fh - 5, r,
                        enabled ? pal::orangeDark : Color::rgb8(110, 110, 110));
            p.roundRect(0, 0, fw, fh - 8, r, enabled ? pal::orange : pal::grey);
            if (enabled) {
                p.roundRect(8, 6, fw - 16, fh * 0.3f, r * 0.5f, Color{1.0f, 1.0f, 1.0f, 0.35f});
            }
        });
    }
    return name;
}

// ---- small widgets ----

GameObject* panel(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                  Vec2 size) {
    bk::Image* img = build::image(parent, name, sprite, kCentre, pos, size);
    img->raycastTarget = true;  // taps on the window stay in it
    return &img->gameObject();
}

GameObject* shade(GameObject& parent, const std::string& name) {
    GameObject* g = build::stretched(parent, name);
    auto* img = g->addComponent<bk::Image>();
    img->color = Color{0.0f, 0.0f, 0.0f, 0.55f};
    img->raycastTarget = true;
    return g;
}

bk::Text* label(GameObject& parent, const std::string& name, const std::string& value, int size,
                Color color, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter) {
    return build::text(parent, name, value, size, color, align, kCentre, pos, box);
}

// A button painted at its own size, with a grey picture for when it cannot be pressed.
bk::Button* paintedButton(GameObject& parent, const std::string& name, const std::string& caption,
                          Vec2 pos, Vec2 size = {220.0f, 80.0f}) {
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    GameObject* g = panel(parent, name, buttonSprite(w, h, true), pos, size);
    auto* b = g->addComponent<bk::Button>();
    b->setDisabledSprite(bk::Sprites::get(buttonSprite(w, h, false)));
    label(*g, "Text", caption, 30, Color::white(), {0.0f, 2.0f}, size);
    return b;
}

using build::switcher;

// ---- missions ----

struct Missions {
    GameObject* window = nullptr;
    GameObject* creator = nullptr;
    GameObject* evaluator = nullptr;
    GameObject* rows = nullptr;  // carries the MissionTempData
};

GameObject* missionRowTemplate() {
    GameObject* row = GameObject::createSceneTemplate("Row");
    {
        bk::RectTransform& r = bk::rectOf(*row);
        r.setSizeDelta({520.0f, 92.0f});
        r.setAnchoredPosition({0.0f, 104.0f});
    }
    row->addComponent<bk::Image>()->setSprite("shop_row");
    auto* real = row->addComponent<MissionRealData>();
    // Right of the row's icon square and left of the count; a long goal wraps.
    label(*row, mission_row::TEXT, "", 26, pal::ink, {-8.0f, 0.0f}, {290.0f, 92.0f},
          TextAnchor::MiddleLeft)
        ->wrap = true;
    label(*row, mission_row::NUM_TEXT, "0/1", 30, pal::woodDark, {200.0f, 0.0f}, {100.0f, 60.0f});

    // The stamp comes down from large and settles on the count.
    GameObject* stamp = GameObject::create(mission_row::CLEAR_IMAGE, &row->transform());
    bk::RectTransform& sr = bk::rectOf(*stamp);
    sr.setSizeDelta({88.0f, 88.0f});
    sr.setAnchoredPosition({196.0f, 0.0f});
    stamp->addComponent<bk::Image>()->setSprite("progression_stamp");
    auto fall = std::make_shared<bk::AnimationClip>("MissionStamp", 0.6f);
    fall->scale("", {{0.0f, {3.0f, 3.0f, 1.0f}},
                     {0.35f, {0.9f, 0.9f, 1.0f}},
                     {0.45f, {1.05f, 1.05f, 1.0f}},
                     {0.6f, {1.0f, 1.0f, 1.0f}}});
    fall->alpha("", {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.6f, 1.0f}});
    fall->event(0.99f, "endEffectAnimation");
    auto* anim = stamp->addComponent<bk::Animator>();
    anim->addState("Idle", nullptr);
    anim->addState("MissionStamp", fall);
    auto* effect = stamp->addComponent<EffectAnimation>();
    effect->_animator = anim;
    effect->_animeName = "MissionStamp";
    effect->_enableStart = false;  // only a pending mission's stamp animates
    effect->_destoryOK = false;    // the stamp stays on its row
    auto* accessor = stamp->addComponent<MissionClearImageAccessor>();
    accessor->_effectAnimation = effect;
    accessor->_realData = real;
    stamp->setActive(false);
    return row;
}

Missions buildMissionWindow(GameObject& canvas, const MissionRankList& list) {
    Missions m;
    m.window = build::stretched(canvas, "MissionWindow");
    m.window->setActive(false);
    shade(*m.window, "Shade");
    GameObject* frame =
        panel(*m.window, "Frame", windowSprite(580, 580), {0.0f, -102.0f}, {580.0f, 580.0f});
    label(*frame, "Title", tr("UI_MISSION_WINDOW_TITLE_TEXT", "ミッション"), 36, Color::white(),
          {0.0f, 246.0f}, {300.0f, 60.0f});
    label(*frame, "SubTitle", tr("UI_MISSION_TITLE_TEXT", "今のランクのミッション"), 26,
          pal::woodDark, {0.0f, 180.0f}, {480.0f, 44.0f});
    GameObject* last = &label(*frame, "LastMessage", tr("UI_MISSION_LAST_MESSAGE", "すべて達成！"),
                              30, pal::ink, {0.0f, 0.0f}, {480.0f, 200.0f})
                            ->gameObject();
    last->setActive(false);
    // The stamp that is coming down sits in the holder over the rows, which keeps the window
    // from closing.
    m.rows = build::stretched(*frame, "Rows");
    m.rows->addComponent<MissionTempData>();
    GameObject* holder = build::stretched(*frame, "AnimeParent");
    bk::Button* close =
        paintedButton(*frame, "CloseButton", sceneLabel("离开"), {0.0f, -226.0f}, {240.0f, 80.0f});
    auto* closer = close->gameObject().addComponent<MissionCloseButton>();
    closer->_animeParent = holder;
    closer->_visible = switcher(close->gameObject(), {}, {m.window});
    close->onClick.bindMessage(closer, "clickCloseButton");

    // The builder: enabling it rebuilds the rows, then it switches itself off again.
    m.creator = GameObject::create("MissionCreator", &canvas.transform());
    m.creator->setActive(false);
    auto* creator = m.creator->addComponent<MissionCreator>();
    creator->_rankList = &list;
    creator->_missionPrefab = missionRowTemplate();
    creator->_missionParent = m.rows;
    creator->_tempData = m.rows->getComponent<MissionTempData>();
    creator->_lastMessage = last;
    creator->_animeParent = holder;
    // After each rebuild it hands over to the evaluator (switched on in buildMissionEvaluator),
    // whose scan a frame later stamps a row that came up pending.
    creator->_visible = switcher(*m.creator, {}, {m.creator});
    return m;
}

GameObject* buildMissionEvaluator(GameObject& canvas, const Missions& m,
                                  const MissionRankList& list) {
    GameObject* g = GameObject::create("MissionClear", &canvas.transform());
    g->setActive(false);
    g->addComponent<BuildMissionClear>();
    auto* collect = g->addComponent<CollectMissionClear>();
    collect->_materialBag = &InventoryAssets::Instance()._materialBag;
    g->addComponent<LevelUpMissionClear>();
    auto* clear = g->addComponent<MissionClear>();
    clear->_rankList = &list;
    clear->_missionWindow = m.window;
    clear->_tempData = m.rows->getComponent<MissionTempData>();
    // After each scan it switches itself off again.
    clear->_visible = switcher(*g, {}, {g});
    if (auto* handOver = m.creator->getComponent<VisibleGameObject>()) {
        handOver->addVisibleObject(g);
    }
    evaluator = clear;
    return g;
}

// ---- rank-up ----

GameObject* buildRankUpWindow(GameObject& canvas, const Missions& m, RankUp*& rankUp) {
    GameObject* window = build::stretched(canvas, "RankUpWindow");
    window->setActive(false);
    shade(*window, "Shade");
    GameObject* frame =
        panel(*window, "Frame", windowSprite(540, 560), {0.0f, -102.0f}, {540.0f, 560.0f});
    label(*frame, "Title", "RANK UP!", 40, pal::gold, {0.0f, 236.0f}, {400.0f, 60.0f});
    // The light stays between the title band and the message: its rays never cross a text.
    bk::Image* light = build::image(*frame, "Light", "progression_light", kCentre, {0.0f, 30.0f},
                                    {250.0f, 250.0f});
    light->raycastTarget = false;
    auto* roll = window->addComponent<RankUpRollLightEffect>();
    roll->_rect = &light->gameObject();
    label(*frame, "RankLabel", "RANK", 30, pal::woodDark, {0.0f, 80.0f}, {200.0f, 44.0f});
    bk::Text* rankText =
        label(*frame, "RankText", "1", 96, pal::ink, {0.0f, 0.0f}, {300.0f, 120.0f});
    label(*frame, "Message", tr("UI_RANK_CHANGE_COMPLETE_TEXT", "ランクアップ！"), 28, pal::ink,
          {0.0f, -140.0f}, {460.0f, 70.0f});
    bk::Button* ok = paintedButton(*frame, "OKButton", sceneLabel("确定"), {0.0f, -222.0f});
    rankUp = window->addComponent<RankUp>();
    rankUp->_txtRank = rankText;
    rankUp->_buildScriptable = &ProgressionAssets::Instance()._buildList;
    rankUp->_missionList = &ProgressionAssets::Instance()._missionList;
    ok->onClick.bindMessage(rankUp, "clickRankUpOKButton");
    // Closing shows the new rank's missions: the rows are rebuilt before the all-clear check
    // can look at them again.
    auto* after = switcher(ok->gameObject(), {m.creator, m.window}, {window});
    ok->onClick.bindMessage(after, "changeVisible");
    return window;
}

// ---- achievements ----

GameObject* achievementRowTemplate() {
    const std::vector<bk::SpritePtr> rowStates = {
        bk::Sprites::get("progression_achieve_row"),
        bk::Sprites::get("progression_achieve_row_clear"),
        bk::Sprites::get("progression_achieve_row_taken")};
    GameObject* row = GameObject::createSceneTemplate("Achievement");
    bk::rectOf(*row).setSizeDelta({540.0f, 120.0f});
    bk::rectOf(*row).setAnchoredPosition({200.0f, 0.0f});
    auto* img = row->addComponent<bk::Image>();
    img->setSprite("progression_achieve_row");
    auto* changer = row->addComponent<AchieveImageChanger>();
    changer->_changeImageList = rowStates;
    changer->_image = img;
    row->addComponent<AchievementTempData>();

    label(*row, "DescriptionText", "", 24, pal::ink, {-10.0f, 18.0f}, {380.0f, 64.0f},
          TextAnchor::MiddleLeft);
    label(*row, "PresentNameText", "", 22, pal::woodDark, {-10.0f, -32.0f}, {380.0f, 36.0f},
          TextAnchor::MiddleLeft);
    bk::Image* off = build::image(*row, "ClearImageOff", "progression_clear_off", kCentre,
                                  {-230.0f, 0.0f}, {56.0f, 56.0f});
    build::image(off->gameObject(), "ClearImageOn", "progression_stamp", kCentre, {0.0f, 0.0f},
                 {56.0f, 56.0f});
    bk::Image* present =
        build::image(*row, "PresentImage", "icon_coin", kCentre, {206.0f, 22.0f}, {56.0f, 56.0f});
    bk::Image* taken = build::image(present->gameObject(), "PresentReserveImage",
                                    "progression_taken", kCentre, {18.0f, -14.0f}, {40.0f, 40.0f});
    taken->gameObject().setActive(false);
    bk::Button* claim =
        paintedButton(*row, "PresentButton", sceneLabel("领取"), {206.0f, -30.0f}, {110.0f, 48.0f});
    claim->gameObject().setActive(false);
    bk::Image* line = build::image(*row, "LineImage", "progression_line", {0.5f, 0.0f},
                                   {0.0f, 3.0f}, {520.0f, 6.0f});
    auto* lineChanger = line->gameObject().addComponent<AchieveImageChanger>();
    lineChanger->_changeImageList = {bk::Sprites::get("progression_line"),
                                     bk::Sprites::get("progression_line_clear"),
                                     bk::Sprites::get("progression_line_taken")};
    lineChanger->_image = line;

    auto* data = claim->gameObject().addComponent<AchievementDataButton>();
    data->_tempData = row->getComponent<AchievementTempData>();
    data->_changerList = {changer, lineChanger};
    data->_reservedImage = &taken->gameObject();
    claim->onClick.bindMessage(data, "clickAchievementButton");
    return row;
}

GameObject* notice(GameObject& window, const std::string& name, const std::string& title,
                   const std::string& body, bk::Text** bodyText) {
    GameObject* g = build::stretched(window, name);
    g->setActive(false);
    shade(*g, "Shade");
    GameObject* frame = panel(*g, "Frame", windowSprite(480, 360), {0.0f, 0.0f}, {480.0f, 360.0f});
    label(*frame, "Title", title, 30, Color::white(), {0.0f, 136.0f}, {420.0f, 50.0f});
    bk::Text* text = label(*g, "PresentText", body, 30, pal::ink, {0.0f, 20.0f}, {420.0f, 120.0f});
    if (bodyText != nullptr) {
        *bodyText = text;
    }
    bk::Button* ok = paintedButton(*g, "OKButton", sceneLabel("确定"), {0.0f, -110.0f});
    ok->onClick.bindMessage(switcher(ok->gameObject(), {}, {g}), "changeVisible");
    return g;
}

GameObject* buildAchievementWindow(GameObject& canvas, BagHandler* bags) {
    GameObject* window = build::stretched(canvas, "AchievementWindow");
    window->setActive(false);
    shade(*window, "Shade");
    GameObject* frame =
        panel(*window, "Frame", windowSprite(600, 840), {0.0f, -60.0f}, {600.0f, 840.0f});
    label(*frame, "Title", tr("UI_ACHIEVEMENT_WINDOW_TITLE", "実績"), 36, Color::white(),
          {0.0f, 376.0f}, {300.0f, 60.0f});
    GameObject* list = build::rect(*frame, "List", kCentre, {0.0f, 20.0f}, {560.0f, 620.0f});
    GameObject* content = &bk::makeScrollList(*list);
    auto* layout = content->addComponent<bk::VerticalLayoutGroup>();
    layout->fitHeightToRows = true;
    layout->spacing = 8.0f;
    bk::Button* close =
        paintedButton(*frame, "CloseButton", sceneLabel("离开"), {0.0f, -360.0f}, {240.0f, 80.0f});
    close->onClick.bindMessage(switcher(close->gameObject(), {}, {window}), "changeVisible");

    bk::Text* presentText = nullptr;
    GameObject* present =
        notice(*window, "PresentWindow", tr("UI_ACHIEVEMENT_GET_TITLE_TEXT", "実績達成！"), "",
               &presentText);
    GameObject* full =
        notice(*window, "FullBagWindow", tr("UI_BAGWINDOW_COMFIRM_TITLE_TEXT", "確認"),
               tr("UI_FULLBAG_MESSAGE_TEXT", "バッグがいっぱい"), nullptr);

    auto* creator = window->addComponent<AchievementCreator>();
    creator->_achievementList = &ProgressionAssets::Instance()._achievementList;
    creator->_prefab = achievementRowTemplate();
    creator->_parent = content;
    creator->_bagHandler = bags;
    creator->_presentWindow = present;
    creator->_presentText = presentText;
    creator->_fullBagWindow = full;
    using art::IconShape;
    using art::IconTint;
    creator->_itemThumbnailList = {
        bk::Sprites::get("icon_coin"),
        bk::Sprites::get(art::itemIconSprite({IconShape::Sword, IconTint::Steel})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Plate, IconTint::Iron})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Bottle, IconTint::Steel})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Stone, IconTint::Stone}))};
    return window;
}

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

// ---- the menu's side ----

// The scene being built is not loaded yet, so finding by type does not reach it: look
// through its roots (inactive objects included).
template <class T>
T* inBuiltScene() {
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

}  // namespace

void setProgressionDebugTools(bool on) {
    debugTools = on;
}

MissionClear* missionEvaluator() {
    return evaluator.get();
}

void buildProgressionWindows() {
    BagHandler* bags = inBuiltScene<BagHandler>();
    registerProgressionSprites();
    ProgressionAssets& assets = ProgressionAssets::Instance();
    const MissionRankList& missions = assets._missionList;

    GameObject* canvas = build::canvas("ProgressionCanvas", 6);
    Missions m = buildMissionWindow(*canvas, missions);
    GameObject* evaluatorObject = buildMissionEvaluator(*canvas, m, missions);
    RankUp* rankUp = nullptr;
    GameObject* rankUpWindow = buildRankUpWindow(*canvas, m, rankUp);
    GameObject* achievements = buildAchievementWindow(*canvas, bags);

    // Records of every achievement, and the per-frame rules with their badges.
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

    // The menu: its buttons open the windows and carry the badges.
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
    if (debugTools) {
        buildDebugPanel(*canvas, m, missions);
    }

    // Wake last, wired: the rows of the current rank are built now (the observer and the
    // all-clear check need them from the first frame) and the evaluator looks at them once.
    m.creator->setActive(true);
    evaluatorObject->setActive(true);
    system->setActive(true);
}

}  // namespace scenes

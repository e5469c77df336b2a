// The achievement window: a row for each achievement and the notice of a new one.

#include "game/scenes/progression_windows.parts.h"

namespace scenes::progression_parts {

// ---- achievements ----

GameObject* achievementRowTemplate() {
    // The order is plain, clear, taken. The line's list below has the same order, so one state
    // index suits both changers; reorder them together.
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
    // Has to be on the row before the claim button is wired, as the button's data component
    // fetches it from there.
    row->addComponent<AchievementTempData>();

    label(*row, "DescriptionText", "", 24, pal::ink, {-10.0f, 18.0f}, {380.0f, 64.0f},
          TextAnchor::MiddleLeft);
    label(*row, "PresentNameText", "", 22, pal::woodDark, {-10.0f, -32.0f}, {380.0f, 36.0f},
          TextAnchor::MiddleLeft);
    bk::Image* off = build::image(*row, "ClearImageOff", "progression_clear_off", kCentre,
                                  {-230.0f, 0.0f}, {56.0f, 56.0f});
    // The stamp is a child of the empty mark and covers it at the same size, so it can be switched
    // without touching the mark.
    build::image(off->gameObject(), "ClearImageOn", "progression_stamp", kCentre, {0.0f, 0.0f},
                 {56.0f, 56.0f});
    bk::Image* present =
        build::image(*row, "PresentImage", "icon_coin", kCentre, {206.0f, 22.0f}, {56.0f, 56.0f});
    // The taken mark hangs on the present's picture and starts hidden, as does the claim button; a
    // fresh row thus shows neither.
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
    // The button reaches everything that changes with a claim: the row's plate, its line and the
    // taken mark.
    data->_changerList = {changer, lineChanger};
    data->_reservedImage = &taken->gameObject();
    claim->onClick.bindMessage(data, "clickAchievementButton");
    return row;
}

// Makes a hidden notice over the whole window and returns it. Pass bodyText when the message is
// written later; null means the given body stays as it is.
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
    // OK only hides the notice, so the same object can be shown again for the next achievement.
    ok->onClick.bindMessage(switcher(ok->gameObject(), {}, {g}), "changeVisible");
    return g;
}

// Builds the window closed. The rows are not made here: the creator gets the template, the list's
// content and the two notices, and works with them later.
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
    // The content's height follows its rows, so the scroll range grows with the number of
    // achievements.
    layout->fitHeightToRows = true;
    layout->spacing = 8.0f;
    bk::Button* close =
        paintedButton(*frame, "CloseButton", sceneLabel("离开"), {0.0f, -360.0f}, {240.0f, 80.0f});
    close->onClick.bindMessage(switcher(close->gameObject(), {}, {window}), "changeVisible");

    bk::Text* presentText = nullptr;
    // The body is empty because its text depends on the reward; presentText takes the pointer that
    // the creator writes through. The full-bag notice has a fixed message and so passes null.
    GameObject* present =
        notice(*window, "PresentWindow", tr("UI_ACHIEVEMENT_GET_TITLE_TEXT", "実績達成！"), "",
               &presentText);
    GameObject* full =
        notice(*window, "FullBagWindow", tr("UI_BAGWINDOW_COMFIRM_TITLE_TEXT", "確認"),
               tr("UI_FULLBAG_MESSAGE_TEXT", "バッグがいっぱい"), nullptr);

    auto* creator = window->addComponent<AchievementCreator>();
    // Points at the list inside the shared assets instead of copying it, so the creator sees that
    // very list and relies on it staying alive.
    creator->_achievementList = &ProgressionAssets::Instance()._achievementList;
    creator->_prefab = achievementRowTemplate();
    creator->_parent = content;
    creator->_bagHandler = bags;
    creator->_presentWindow = present;
    creator->_presentText = presentText;
    creator->_fullBagWindow = full;
    using art::IconShape;
    using art::IconTint;
    // The pictures carry no key, only their place: 0 coin, 1 sword, 2 plate, 3 bottle, 4 stone.
    // Putting a new one in the middle would shift those after it.
    creator->_itemThumbnailList = {
        bk::Sprites::get("icon_coin"),
        bk::Sprites::get(art::itemIconSprite({IconShape::Sword, IconTint::Steel})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Plate, IconTint::Iron})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Bottle, IconTint::Steel})),
        bk::Sprites::get(art::itemIconSprite({IconShape::Stone, IconTint::Stone}))};
    return window;
}

}  // namespace scenes::progression_parts

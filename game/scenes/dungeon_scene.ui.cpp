// The dungeon scene's widgets over the stage: the area banners, the message window, the choice
// and battle bars, the equipment windows, the pedlar's offer and the tutorial's hints.

#include "game/scenes/dungeon_scene.parts.h"

namespace scenes::dungeon_parts {

namespace {

// A button of the run: it greys out when disabled and sends `message` to the controller.
bk::Button* commandButton(bk::GameObject& parent, const std::string& name, const std::string& label,
                          Vec2 pos, Vec2 size, DungeonCtrl* target, const char* message) {
    auto* img = build::image(parent, name, "ui_button", kCentre, pos, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    b->setDisabledSprite(bk::Sprites::get("ui_button_disabled"));
    build::text(img->gameObject(), "Label", label, 28, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 3.0f}, size);
    if (message != nullptr) {
        b->onClick.bindMessage(target, message);
    }
    return b;
}

bk::Text* panelText(bk::GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    int fontSize, bk::Color color) {
    auto* t = build::text(parent, name, "", fontSize, color, bk::TextAnchor::UpperLeft, kCentre,
                          pos, size);
    t->wrap = true;
    return t;
}

// The two titles shown at each area's entry, over a dark band, and the plate with the area's number
// that slides in.
void areaBanners(bk::GameObject& ui) {
    const bk::Color ink = art::palette::ink;
    auto* areaBand = build::rect(ui, "DungeonAreaBG", kCentre, {0.0f, 170.0f}, {640.0f, 300.0f})
                         ->addComponent<bk::Image>();
    areaBand->sprite = bk::Sprites::white();
    areaBand->raycastTarget = false;
    areaBand->color = {0.0f, 0.0f, 0.0f, 0.45f};
    areaBand->gameObject().setActive(false);
    for (auto [name, y] :
         {std::pair<const char*, float>{"DungeonTitle", 230.0f}, {"DungeonAreaNum", 100.0f}}) {
        auto* img =
            build::rect(ui, name, kCentre, {0.0f, y}, {240.0f, 64.0f})->addComponent<bk::Image>();
        img->color.a = 0.0f;  // shown at each area entry
        img->raycastTarget = false;
    }
    auto* plate =
        build::image(ui, "AreaNumBG", "ui_panel", kCentre, {-200.0f, 330.0f}, {210.0f, 64.0f});
    build::text(plate->gameObject(), "Text", "", 30, ink, bk::TextAnchor::MiddleCenter, kCentre,
                {0.0f, 0.0f}, {200.0f, 56.0f});
    auto* plateAnim = plate->gameObject().addComponent<bk::Animator>();
    plateAnim->addState("Idle", clip(named("Idle", 1.0f, true)));
    plateAnim->addState("AreaNumBG_Enter",
                        clip(named("AreaNumBG_Enter", 0.4f)
                                 .position("", {{0.0f, {-460.0f, 330.0f, 0.0f}},
                                                {0.4f, {-200.0f, 330.0f, 0.0f}}})));
    plate->gameObject().setActive(false);
}

// The window the run writes its messages in.
void messageWindow(bk::GameObject& ui) {
    const bk::Color white = bk::Color::white();
    // The message window.
    auto* window = build::rect(ui, "MessageWindow", kCentre, {0.0f, -334.0f}, {620.0f, 240.0f});
    auto* frame = build::stretched(*window, "Frame");
    auto* frameImg = frame->addComponent<bk::Image>();
    frameImg->setSprite("dungeon_message");
    frameImg->raycastTarget = false;
    panelText(*window, "Text", {0.0f, -4.0f}, {570.0f, 200.0f}, 28, white)->lineSpacing = 1.15f;
}

// The choice buttons between encounters, and the yes and no of the return question.
void choiceBar(bk::GameObject& ui, DungeonCtrl* ctrl) {
    // The choice buttons and the return question.
    auto* choose = build::rect(ui, "ChooseUI", kCentre, {0.0f, -510.0f}, {620.0f, 110.0f});
    commandButton(*choose, "GoNext", dungeon_texts::label(Label::GoNext), {-228.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "GoToNextWave_Button");
    commandButton(*choose, "BackHome", dungeon_texts::label(Label::BackHome), {-76.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "ConfirmFinishDungeon");
    commandButton(*choose, "EquipButton", dungeon_texts::tr("UI_EQUIPWINDOW_TEXT", "装備"),
                  {76.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "SetEquipUI");
    commandButton(*choose, "ToolButton", dungeon_texts::tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "どうぐ"),
                  {228.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "OpenToolWindow");
    commandButton(*choose, "Button_Yes", dungeon_texts::label(Label::Yes), {-130.0f, 0.0f},
                  {220.0f, 96.0f}, ctrl, "FinishDungeon")
        ->gameObject()
        .setActive(false);
    commandButton(*choose, "Button_No", dungeon_texts::label(Label::No), {130.0f, 0.0f},
                  {220.0f, 96.0f}, ctrl, "CancelFinishDungeon")
        ->gameObject()
        .setActive(false);
    choose->setActive(false);
}

// The battle's attack button, with the equipment and tool buttons where the choice bar has them.
void battleBar(bk::GameObject& ui, DungeonCtrl* ctrl) {
    // The battle's buttons.
    auto* battle = build::rect(ui, "BattleUI", kCentre, {0.0f, -510.0f}, {620.0f, 110.0f});
    auto* attack = commandButton(*battle, "Button_Attack", dungeon_texts::label(Label::Attack),
                                 {-152.0f, 0.0f}, {300.0f, 96.0f}, ctrl, "Attack_Hero");
    attack->gameObject().getComponent<bk::Image>()->setSprite("ui_battle_attack");
    // The equipment and tool buttons stand where they stand in the choice bar.
    commandButton(*battle, "Button_Equip", dungeon_texts::tr("UI_EQUIPWINDOW_TEXT", "装備"),
                  {76.0f, 0.0f}, {148.0f, 96.0f}, ctrl, "SetEquipUI");
    commandButton(*battle, "Button_Tool",
                  dungeon_texts::tr("UI_TOOLWINDOW_BUTTON_TEXT_0", "どうぐ"), {228.0f, 0.0f},
                  {148.0f, 96.0f}, ctrl, "OpenToolWindow");
    battle->setActive(false);
}

void equipmentWindows(bk::GameObject& ui) {
    const bk::Color white = bk::Color::white();
    // The weapon and armour windows lie on the earth under the stage, where nothing stands and
    // no window opens: name on the left, durability on the right, the warning badge between
    // them. The frame and the texts turn red at low hit points.
    for (auto [name, x] :
         {std::pair<const char*, float>{"WeaponWIndow", -158.0f}, {"ArmorWindow", 158.0f}}) {
        auto* w = build::image(ui, name, "ui_equip_window", kCentre, {x, -172.0f}, {300.0f, 66.0f});
        w->raycastTarget = false;
        build::text(w->gameObject(), "Text", "", 26, white, bk::TextAnchor::MiddleLeft, kCentre,
                    {-57.0f, 1.0f}, {160.0f, 40.0f});
        build::text(w->gameObject(), "Num", "", 26, white, bk::TextAnchor::MiddleRight, kCentre,
                    {84.0f, 1.0f}, {100.0f, 40.0f});
        auto* frameLine = build::stretched(w->gameObject(), "Frame")->addComponent<bk::Image>();
        frameLine->setSprite("ui_equip_frame");
        frameLine->raycastTarget = false;
        auto* warn = build::image(w->gameObject(), "NearBreak", "ui_near_break", kCentre,
                                  {46.0f, 0.0f}, {34.0f, 34.0f});
        warn->raycastTarget = false;
        auto* blink = warn->gameObject().addComponent<bk::Animator>();
        blink->addState("Blink", clip(named("Blink", 0.8f, true)
                                          .scale("", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                                      {0.4f, {1.25f, 1.25f, 1.0f}},
                                                      {0.8f, {1.0f, 1.0f, 1.0f}}})));
        warn->gameObject().setActive(false);
        w->gameObject().setActive(false);
    }
}

// The pedlar's offer: what he sells, its figures, and the buy and decline buttons.
void pedlarOffer(bk::GameObject& ui, DungeonCtrl* ctrl) {
    const bk::Color ink = art::palette::ink;
    // The pedlar's offer.
    auto* pedlar =
        build::image(ui, "PedlarConfirm", "ui_panel", kCentre, {0.0f, 90.0f}, {560.0f, 400.0f});
    pedlar->raycastTarget = true;  // the stage below takes no taps while he asks
    panelText(pedlar->gameObject(), "ItemName", {0.0f, 150.0f}, {500.0f, 44.0f}, 34, ink);
    panelText(pedlar->gameObject(), "ItemInfo", {0.0f, 82.0f}, {500.0f, 80.0f}, 22, ink);
    panelText(pedlar->gameObject(), "ItemInfo_Stats", {-125.0f, 20.0f}, {250.0f, 34.0f}, 24,
              art::palette::woodDark);
    panelText(pedlar->gameObject(), "ItemInfo_Durable", {125.0f, 20.0f}, {250.0f, 34.0f}, 24,
              art::palette::woodDark);
    auto* ask = build::rect(pedlar->gameObject(), "MessageWindow", kCentre, {0.0f, -50.0f},
                            {500.0f, 70.0f});
    panelText(*ask, "Text", {0.0f, 0.0f}, {500.0f, 70.0f}, 26, ink);
    commandButton(pedlar->gameObject(), "Button_Yes", dungeon_texts::label(Label::Buy),
                  {-120.0f, -140.0f}, {200.0f, 86.0f}, ctrl, "GetPedlarItem")
        ->gameObject()
        .setActive(false);
    commandButton(pedlar->gameObject(), "Button_No", dungeon_texts::label(Label::Decline),
                  {120.0f, -140.0f}, {200.0f, 86.0f}, ctrl, "CanclePedlarItem")
        ->gameObject()
        .setActive(false);
    pedlar->gameObject().setActive(false);
}

}  // namespace

void buildUi(bk::GameObject& ui, DungeonCtrl* ctrl) {
    areaBanners(ui);
    messageWindow(ui);
    choiceBar(ui, ctrl);
    battleBar(ui, ctrl);
    equipmentWindows(ui);
    pedlarOffer(ui, ctrl);
}

namespace {

// A hint banner of the tutorial; it goes by itself and never takes a tap.
class TutorialHint : public bk::ComponentT<TutorialHint> {
  public:
    void onEnable() override { startRoutine(hideLater()); }

  private:
    bk::Routine hideLater() {
        co_await bk::seconds(3.0f);
        gameObject().setActive(false);
    }
};

}  // namespace

bk::GameObject* hint(bk::GameObject& canvas, const char* name, const std::string& text) {
    auto* img = build::image(canvas, name, "ui_panel", kCentre, {0.0f, 250.0f}, {560.0f, 80.0f});
    build::text(img->gameObject(), "Text", text, 26, art::palette::ink,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, {540.0f, 70.0f});
    img->gameObject().addComponent<TutorialHint>();
    img->gameObject().setActive(false);
    return &img->gameObject();
}

}  // namespace scenes::dungeon_parts

/*
 * Builds the tip, full-heal and review windows in code, and a test room that brings them together
 * with advert and share buttons. The window builders assemble images, texts and buttons through
 * the small helpers at the top, then connect them either by filling a manager's fields or by
 * binding clicks to messages, whose names must match those the receiving component registers. The
 * heal and review windows are returned switched off, while the tip builder returns the object that
 * carries its manager. Registering the scene only stores its builder under a name.
 */
#include "game/scenes/advert_scenes.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/sprites.h"
#include "game/foundation/init_data.h"
#include "game/foundation/ui_components.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/glue/game_iap_manager.h"
#include "game/services/glue/game_share_manager.h"
#include "game/services/glue/push_ctrl.h"
#include "game/services/glue/review_manager.h"
#include "game/text/localized_components.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using build::kCentre;
namespace pal = art::palette;

// The Button sits on the same object as its image and the label is a child, so the whole picture
// is the tap area. The Button is returned so that callers can bind onClick in the same expression.
bk::Button* labelledButton(bk::GameObject& parent, const std::string& name,
                           const std::string& label, bk::Vec2 pos, bk::Vec2 size) {
    auto* img = build::image(parent, name, "ui_button", kCentre, pos, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    build::text(img->gameObject(), "Text", label, 28, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 3.0f}, size);
    return b;
}

// A window over the whole screen: a shade that takes the taps and a panel in the middle.
bk::GameObject* modal(bk::GameObject& parent, const std::string& name, bk::Vec2 panelSize) {
    // The result is the shade, not the panel: switching it off hides the whole window. Callers
    // that place things inside the panel look it up by the name "Panel".
    auto* root = build::shade(parent, name, 0.55f);
    auto* panel = build::image(*root, "Panel", "ui_panel", kCentre, {0.0f, 0.0f}, panelSize);
    panel->raycastTarget = true;
    return root;
}

// A scene template rather than a live object. Its label is left empty, and buildTipPanel hands it
// to the manager as the sample for the tip buttons.
bk::GameObject* tipButtonTemplate() {
    auto* root = bk::GameObject::createSceneTemplate("DonateButton");
    bk::rectOf(*root).setSizeDelta({440.0f, 78.0f});
    auto* img = root->addComponent<bk::Image>();
    img->setSprite("ui_button");
    img->raycastTarget = true;
    root->addComponent<bk::Button>();
    build::text(*root, "Text", "", 30, bk::Color::white(), bk::TextAnchor::MiddleCenter, kCentre,
                {0.0f, 3.0f}, {440.0f, 78.0f});
    return root;
}

// The test room's own buttons and the adverts line.
class AdvertTestMenu : public bk::ComponentT<AdvertTestMenu> {
  public:
    // These names are the ones buildAdvertTestScene binds to the menu buttons; a name changed on
    // one side only leaves its button without a handler.
    AdvertTestMenu() {
        onMessage("PlayVideo", &AdvertTestMenu::playVideo);
        onMessage("ShowInterstitial", &AdvertTestMenu::showInterstitial);
    }
    bk::Ref<bk::Text> adState;

    void start() override {
        // Opened from the command line, the splash never started the adverts.
        GameAdManager::Instance()->Init();
    }
    void update() override {
        // Asked anew each frame, so the line follows a removal of the adverts without any
        // notification. It tolerates a text that is not set or has been destroyed.
        if (bk::Text* t = adState.get()) {
            t->setText(GameAdManager::Instance()->IsAdRemoved() ? "广告：已去除" : "广告：开启");
        }
    }
    void playVideo() { GameAdManager::Instance()->PlayMovieReward(); }
    void showInterstitial() { GameAdManager::Instance()->ShowInterstitial(); }
    void remapRefs(const bk::RefRemap& remap) override { remap(adState); }
};

}  // namespace

// Returns the manager's object, not the canvas; callers fetch GameIAPManager from it to open the
// window.
bk::GameObject* buildTipPanel() {
    // Registered before the first image is made, since the widgets below refer to their sprites by
    // name.
    art::registerUiSprites();
    auto* canvas = build::canvas("IAPCanvas", 300);
    build::shade(*canvas, "Shade", 0.55f);

    auto* panelImage =
        build::image(*canvas, "Panel", "ui_panel", kCentre, {0.0f, 0.0f}, {560.0f, 940.0f});
    panelImage->raycastTarget = true;
    bk::GameObject& panel = panelImage->gameObject();
    auto* title =
        build::text(panel, "TitleText", sceneLabel("打赏"), 40, pal::woodDark,
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 400.0f}, {480.0f, 60.0f});
    auto* note =
        build::text(panel, "MessageText", sceneLabel("打赏后可以去除游戏中的广告"), 26, pal::ink,
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 340.0f}, {480.0f, 44.0f});

    auto* donate = build::rect(panel, "DonatePanel", kCentre, {0.0f, 20.0f}, {460.0f, 560.0f});
    auto* rows = donate->addComponent<bk::VerticalLayoutGroup>();
    // At the template's height of 78, six rows take 6 × 78 + 5 × 16 = 548 of the 560 units
    // available; a seventh would run past the bottom.
    rows->spacing = 16.0f;
    // Takes the same rectangle as the tip list, so the two would overlap if shown together. The
    // manager receives both.
    auto* purchased =
        build::rect(panel, "PurchasedPanel", kCentre, {0.0f, 20.0f}, {460.0f, 560.0f});
    build::text(*purchased, "Text", sceneLabel("感谢您的支持！\n游戏中的广告已去除"), 32, pal::ink,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, {460.0f, 200.0f})
        ->wrap = true;
    auto* restore = labelledButton(panel, "RestoreButton", sceneLabel("恢复购买"),
                                   {-125.0f, -380.0f}, {230.0f, 84.0f});
    auto* close = labelledButton(panel, "CloseButton", sceneLabel("关闭"), {125.0f, -380.0f},
                                 {230.0f, 84.0f});

    // The busy panel covers the tips but leaves the close button free, so a purchase whose
    // answer never comes does not lock the player in. The message box takes every tap.
    auto* busy =
        build::image(panel, "ProgressPanel", "ui_panel", kCentre, {0.0f, 20.0f}, {460.0f, 560.0f});
    // Taking the taps itself keeps them from the tip buttons beneath. The panel reaches from 20 -
    // 280 = -260 up to 300, and the close button's top edge lies at -380 + 42 = -338, so that
    // button stays clear of it.
    busy->raycastTarget = true;
    bk::GameObject* progress = &busy->gameObject();
    build::text(*progress, "Text", "", 34, pal::ink, bk::TextAnchor::MiddleCenter, kCentre,
                {0.0f, 0.0f}, {420.0f, 80.0f});
    // Parented to the canvas and not to the panel, so its shade spans the screen and also covers
    // the close and restore buttons.
    auto* message = modal(*canvas, "MessagePanel", {520.0f, 400.0f});
    // Text and button hang on the shade beside the modal's panel, not inside it. The panel is
    // centred, so the offsets come out the same.
    auto* messageText =
        build::text(*message, "MessageBoxText", "", 30, pal::ink, bk::TextAnchor::MiddleCenter,
                    kCentre, {0.0f, 50.0f}, {460.0f, 220.0f});
    messageText->wrap = true;
    auto* closeMessage = labelledButton(*message, "CloseMessageButton", sceneLabel("确定"),
                                        {0.0f, -120.0f}, {220.0f, 84.0f});

    // The manager gets an object of its own outside the canvas, so switching the canvas off does
    // not switch off the component that has to open it again.
    auto* host = bk::GameObject::create("GameIAPManager");
    auto* iap = host->addComponent<GameIAPManager>();
    iap->IAPCanvas = canvas;
    iap->CloseButton = close;
    iap->RestoreButton = restore;
    iap->CloseMessageButton = closeMessage;
    iap->DonatePanel = donate;
    iap->PurchasedPanel = purchased;
    iap->ProgressPanel = progress;
    iap->MessagePanel = message;
    iap->MessageBoxText = messageText;
    // The manager gets the template here, not finished rows: this function leaves DonatePanel
    // without any.
    iap->donateButtonSample = tipButtonTemplate();
    iap->TitleText = title;
    iap->MessageText = note;
    return host;
}

bk::GameObject* buildFullHealWindow(bk::GameObject& canvas) {
    auto* window = modal(canvas, "FullHealWindow", {500.0f, 450.0f});
    // Relies on the child name given in modal. The result of find is used without a check, so
    // renaming the panel there breaks this builder and the review window.
    bk::GameObject& panel = window->transform().find("Panel")->gameObject();
    build::image(panel, "HeartIcon", "icon_heart", kCentre, {0.0f, 140.0f}, {80.0f, 80.0f});
    build::text(panel, "Message", sceneLabel("体力已完全恢复！"), 34, pal::ink,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 60.0f}, {460.0f, 60.0f});
    auto* description =
        build::text(panel, "Description", "HP回复了！\n又可以去冒险了", 26, pal::ink,
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -25.0f}, {460.0f, 90.0f});
    auto* localized = description->gameObject().addComponent<LocalizedText>();
    localized->_languageNameTag = "UI_HEELCOMPLETE_DESCRIPTION";
    // Read back from the text just created, so the fallback wording is written in one place only.
    localized->DefaultText = description->text();
    // The switch sits on the window and lists that same window as the object to disable, so the OK
    // button needs only this one message to close it.
    auto* hide = window->addComponent<VisibleGameObject>();
    hide->addDisableObject(window);
    labelledButton(panel, "OKButton", sceneLabel("确定"), {0.0f, -140.0f}, {220.0f, 84.0f})
        ->onClick.bindMessage(hide, "changeVisible");
    // Switched off last, once everything is attached. The returned pointer is the caller's handle
    // for showing it.
    window->setActive(false);
    return window;
}

bk::GameObject* buildReviewWindow(bk::GameObject& canvas) {
    auto* window = modal(canvas, "ReviewWindow", {520.0f, 420.0f});
    bk::GameObject& panel = window->transform().find("Panel")->gameObject();
    auto* text =
        build::text(panel, "Message", "喜欢这个游戏吗？\n请给我们打个分吧", 32, pal::ink,
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 60.0f}, {460.0f, 160.0f});
    text->wrap = true;
    auto* localized = text->gameObject().addComponent<LocalizedText>();
    localized->_languageNameTag = "UI_REVIEW_TEXT";
    localized->DefaultText = text->text();

    // The manager lives on a separate object, so hiding the window leaves it active while it
    // handles the request. Each call of this builder creates another one.
    auto* review = bk::GameObject::create("ReviewManager")->addComponent<ReviewManager>();
    auto* hide = window->addComponent<VisibleGameObject>();
    hide->addDisableObject(window);
    auto* go = labelledButton(panel, "ReviewButton", sceneLabel("去评价"), {-120.0f, -130.0f},
                              {220.0f, 84.0f});
    // One click carries two bindings, the request and the hiding of the window. The other button
    // binds only the hiding, so declining sends no request.
    go->onClick.bindMessage(review, "reviewRequest");
    go->onClick.bindMessage(hide, "changeVisible");
    labelledButton(panel, "CloseButton", sceneLabel("以后再说"), {120.0f, -130.0f}, {220.0f, 84.0f})
        ->onClick.bindMessage(hide, "changeVisible");
    window->setActive(false);
    return window;
}

void buildAdvertTestScene(bk::Scene& /*scene*/) {
    bk::GameObject::create("InitData")->addComponent<InitData>();
    build::hubBase();
    buildStatusDisplay();
    bk::GameObject::create("PushCtrl")->addComponent<PushCtrl>();

    // Kept as the target for the tip button's "OpenUI" message below.
    auto* iap = buildTipPanel()->getComponent<GameIAPManager>();

    // The returned component serves twice: its object is the parent of the buttons, and it
    // receives their video and interstitial messages itself.
    auto* state = build::testMenu<AdvertTestMenu>("AdvertMenu", "广告测试");
    bk::GameObject* menu = &state->gameObject();
    // The buttons step down by 110 units, from 170 to -160; at a height of 86 that leaves 24
    // between neighbours, and the status line takes the next place at -270.
    labelledButton(*menu, "TipButton", "打赏", {0.0f, 170.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(iap, "OpenUI");
    labelledButton(*menu, "VideoButton", "看视频回复体力", {0.0f, 60.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "PlayVideo");
    labelledButton(*menu, "InterstitialButton", "插页广告", {0.0f, -50.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "ShowInterstitial");
    auto* share =
        labelledButton(*menu, "ShareButton", "分享截图", {0.0f, -160.0f}, {360.0f, 86.0f});
    // The capture component is added to the button's own object, so the button is both sender and
    // receiver of "Shoot".
    share->onClick.bindMessage(share->gameObject().addComponent<CaptureAndShareImage>(), "Shoot");
    state->adState = build::text(*menu, "AdState", "", 30, pal::ink, bk::TextAnchor::MiddleCenter,
                                 kCentre, {0.0f, -270.0f}, {540.0f, 60.0f});

    // The two windows get a canvas apart from the menu. Both start hidden, so their shades do not
    // block the menu buttons.
    auto* canvas = build::canvas("Canvas", 200);
    buildFullHealWindow(*canvas);
    buildReviewWindow(*canvas);
}

void registerAdvertTestScene() {
    // Nothing is built here; the function is passed on for when the scene is opened, so
    // registration has to come before any attempt to open it by name.
    bk::SceneManager::registerScene("AdvertTestScene", 92, buildAdvertTestScene);
}

}  // namespace scenes

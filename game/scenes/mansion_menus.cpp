/*
 * Builds the mansion hub's menus in code: the sliding menu board, the heal and option dialogs, the
 * notices, the title and the small top menu. The one public function builds the board first and
 * passes its buttons, in a Board, to the helpers that give them their work. The heal and option
 * helpers create windows on the shared dialog canvas and connect buttons to them, either through a
 * switcher or by naming a handler on a component. What happens on a tap lives in those components;
 * the code here only creates objects, fills component fields and binds clicks.
 */
#include "game/scenes/mansion_menus.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/foundation/sound_player.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/menus/dungeon_menu.h"
#include "game/mansion/menus/heal_menu.h"
#include "game/mansion/menus/menu_board.h"
#include "game/mansion/menus/option_menu.h"
#include "game/mansion/menus/title_menu.h"
#include "game/mansion/popup.h"
#include "game/mansion/rent.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::GameObject;
using bk::Vec2;
using build::button;
namespace pal = art::palette;

using build::kCentre;

using build::switcher;

// Centres a line of text in a fixed 460 by 120 box, offset vertically by y from the panel's
// middle. In the 500 wide dialogs that use it, this leaves 20 units of margin on each side.
bk::Text* message(GameObject& panel, const std::string& name, const std::string& text, float y,
                  int size = 30) {
    bk::Text* t = build::text(panel, name, text, size, pal::ink, bk::TextAnchor::MiddleCenter,
                              kCentre, {0.0f, y}, {460.0f, 120.0f});
    // The box width is fixed while localized strings differ in length, so long text has to break
    // into lines.
    t->wrap = true;
    return t;
}

// A notice with one OK button that closes it.
GameObject* notice(GameObject& canvas, const std::string& name, const std::string& text) {
    // build::dialog returns the window's root and hands back the inner panel through this pointer.
    // Contents go on the panel, while the root is what gets shown or hidden.
    GameObject* panel = nullptr;
    GameObject* root = build::dialog(canvas, name, {500.0f, 320.0f}, &panel);
    message(*panel, "Message", text, 40.0f);
    bk::Button* ok = button(*panel, "OkButton", "ui_button", kCentre, {0.0f, -90.0f},
                            {220.0f, 84.0f}, sceneLabel("确定"));
    // The first list holds what the click shows and the second what it hides, so OK shows nothing
    // and hides the whole notice.
    switcher(ok, {}, {root});
    return root;
}

// Makes a quarter-second clip that moves the child called "Panel" vertically between two heights.
// That name has to match the child created in buildBoard. The x and z keys are zero, so the panel
// has to rest at x 0 or it would jump sideways when the clip starts.
std::shared_ptr<bk::AnimationClip> slide(const std::string& name, float from, float to) {
    auto clip = std::make_shared<bk::AnimationClip>(name, 0.25f);
    clip->position("Panel", {{0.0f, {0.0f, from, 0.0f}}, {0.25f, {0.0f, to, 0.0f}}});
    return clip;
}

// Carries the board's root and the three buttons that later helpers connect. The pointers do not
// own the objects. The heal, dungeon and option pointers are filled by name in buildBoard's loop
// and are used afterwards without a null check, so renaming an entry there must be matched in the
// comparisons.
struct Board {
    GameObject* heal = nullptr;
    GameObject* dungeon = nullptr;
    GameObject* option = nullptr;
    GameObject* root = nullptr;
};

// The board slides up from under the screen; a tap beside it slides it back.
Board buildBoard(GameObject& canvas) {
    GameObject* root = build::stretched(canvas, "MenuBoard");
    GameObject* close = build::stretched(*root, "CloseArea");
    close->addComponent<bk::HitGraphic>()->raycastTarget = true;
    auto* closeButton = close->addComponent<bk::Button>();
    GameObject* panel = &build::image(*root, "Panel", "mansion_menu_board", kCentre,
                                      {0.0f, -690.0f}, {620.0f, 200.0f})
                             ->gameObject();
    // The panel takes taps itself, so one that lands between two icons does not count as a tap on
    // the close area around the board.
    panel->getComponent<bk::Image>()->raycastTarget = true;

    auto* anim = root->addComponent<bk::Animator>();
    // Positions from the screen's middle: shown over the collect-all control, hidden under the
    // screen's foot.
    auto open = slide("OpenMenu", -690.0f, -300.0f);
    // Clip events name their handler as a string. Nothing in this function calls these handlers
    // directly, so a search for the name is the way to find both ends.
    open->event(0.02f, "openMenuBoard");
    auto shut = slide("CloseMenu", -300.0f, -690.0f);
    shut->event(0.99f, "closeMenuBoard");
    shut->event(0.99f, "closeEnd");
    // The state names repeat the clip names. The animator is shared: the close-area component gets
    // it here, and the menu button's component gets it in buildMansionMenus.
    anim->addState("OpenMenu", open);
    anim->addState("CloseMenu", shut);
    auto* stage = root->addComponent<MansionMenuBackStage>();
    stage->_closeArea = close;
    auto* closer = root->addComponent<MansionMenuCloseArea>();
    closer->_stgMenuAnime = anim;
    auto* sound = root->addComponent<SoundPlayer>();
    sound->_soundInfoList = {{SoundPlayer::MOVE_KIND::CLICK, "click"}};
    closer->_soundPlayer = sound;
    // The tap goes to the component holding the animator and the click sound rather than to a
    // switcher, because the board has to slide out instead of vanishing at once.
    closeButton->onClick.bindMessage(closer, "handleButton");
    close->setActive(false);

    Board b;
    b.root = root;
    struct Entry {
        const char* name;
        const char* sprite;
        const char* label;
    };
    // The tutorial gates the buttons named "Menu...Button"; the build list, the missions and the
    // achievements bind theirs.
    const Entry entries[] = {{"HealButton", "mansion_menu_heal", "回复药"},
                             {"MenuDungeonButton", "mansion_menu_dungeon", "地下城"},
                             {"MenuBuildButton", "mansion_menu_build", "建造"},
                             {"MenuMissionButton", "mansion_menu_mission", "任务"},
                             {"MenuAchievementButton", "mansion_menu_achievement", "成就"},
                             {"OptionButton", "mansion_menu_option", "设置"}};
    // Six buttons at a step of 100 run from -250 to 250, which centres the row. Each is 90 wide,
    // so the outer edges reach 295 either way, just inside the panel's half width of 310. A
    // seventh entry would need a new start and step.
    float x = -250.0f;
    for (const Entry& e : entries) {
        bk::Button* btn = button(*panel, e.name, e.sprite, kCentre, {x, 12.0f}, {90.0f, 90.0f});
        build::text(btn->gameObject(), "Label", sceneLabel(e.label), 24, pal::woodDark,
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -66.0f}, {100.0f, 34.0f});
        // Held as a std::string so that the comparisons below compare characters and not pointers.
        const std::string n = e.name;
        if (n == "HealButton") {
            b.heal = &btn->gameObject();
        } else if (n == "MenuDungeonButton") {
            b.dungeon = &btn->gameObject();
        } else if (n == "OptionButton") {
            b.option = &btn->gameObject();
        } else {
            btn->setInteractable(false);  // the build list and the missions bind these
        }
        if (n == "MenuBuildButton") {
            // The build list shows this when something new can be built.
            GameObject* badge = &build::image(btn->gameObject(), "BuildBadge", "mansion_menu_badge",
                                              kCentre, {36.0f, 36.0f}, {30.0f, 30.0f})
                                     ->gameObject();
            badge->setActive(false);
        }
        x += 100.0f;
    }
    // The board starts hidden with its wiring complete. Later helpers work through the pointers in
    // Board, so they do not need it to be visible.
    root->setActive(false);
    return b;
}

// Builds the heal dialog and the notice for having no bottle, then connects the board's heal
// button to both. Needs board.heal to be set. The components keep the address of the tool bag
// inside the InventoryAssets instance, so that instance must outlive these windows.
void buildHeal(GameObject& dialogs, Board& board) {
    InventoryAssets& assets = InventoryAssets::Instance();
    GameObject* bottle = assets.findTemplate("T00_HealBottle");
    GameObject* panel = nullptr;
    GameObject* window = build::dialog(dialogs, "HealWindow", {500.0f, 420.0f}, &panel);
    message(*panel, "Message", sceneLabel("使用回复药吗？"), 110.0f);
    build::text(*panel, "NowLabel", sceneLabel("现在"), 26, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {-90.0f, 40.0f}, {120.0f, 36.0f});
    build::text(*panel, "AfterLabel", sceneLabel("使用后"), 26, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {90.0f, 40.0f}, {120.0f, 36.0f});
    // The zero here and in the text beside it is only a starting value; both texts are handed to
    // the counting components below.
    bk::Text* now = build::text(*panel, "NowText", "0", 40, pal::ink, bk::TextAnchor::MiddleCenter,
                                kCentre, {-90.0f, -8.0f}, {120.0f, 50.0f});
    bk::Text* after =
        build::text(*panel, "AfterText", "0", 40, pal::ink, bk::TextAnchor::MiddleCenter, kCentre,
                    {90.0f, -8.0f}, {120.0f, 50.0f});
    build::text(*panel, "Arrow", "→", 40, pal::woodDark, bk::TextAnchor::MiddleCenter, kCentre,
                {0.0f, -8.0f}, {60.0f, 50.0f});
    bk::Button* use = button(*panel, "UseButton", "ui_button", kCentre, {-115.0f, -130.0f},
                             {210.0f, 84.0f}, sceneLabel("使用"));
    bk::Button* cancel = button(*panel, "CancelButton", "ui_button_disabled", kCentre,
                                {115.0f, -130.0f}, {210.0f, 84.0f}, sceneLabel("取消"));
    switcher(cancel, {}, {window});
    auto* useVisible = use->gameObject().addComponent<VisibleGameObject>();
    // Unlike Cancel, the use button has no switcher. The window goes to a VisibleGameObject that
    // the click handler's component holds, which leaves closing in that component's hands.
    useVisible->addDisableObject(window);
    auto* calc = use->gameObject().addComponent<MansionCalcHeelNum>();
    calc->_textList = {now, after};
    calc->_multiBagList = &assets._toolBag;
    calc->_heelBottle = bottle;
    calc->_visible = useVisible;
    use->onClick.bindMessage(calc, "clickUseHeelButton");
    // The counts are written each time the dialog opens.
    auto* counts = window->addComponent<MansionCalcHeelNum>();
    // This second instance, on the window, shares the texts, bag and bottle with the one on the
    // use button, so both must be given the same sources or the numbers would disagree. It gets no
    // VisibleGameObject, as it handles no click.
    counts->_textList = {now, after};
    counts->_multiBagList = &assets._toolBag;
    counts->_heelBottle = bottle;

    GameObject* none = notice(dialogs, "NoHealWindow", sceneLabel("没有回复药"));
    auto* healButton = board.heal->addComponent<MansionMenuHeelButton>();
    healButton->_toolBag = &assets._toolBag;
    healButton->_heelBottle = bottle;
    // The order matters: the heal dialog comes first and the empty-handed notice second. The list
    // has no names, so position alone tells them apart.
    healButton->_windowList = {window, none};
    board.heal->getComponent<bk::Button>()->onClick.bindMessage(healButton, "clickMenuHeelButton");
}

// Builds the option window with two toggles, four action buttons and a close button, and makes the
// board's option button open it.
void buildOptions(GameObject& dialogs, Board& board, GameObject* system) {
    GameObject* panel = nullptr;
    GameObject* window = build::dialog(dialogs, "OptionWindow", {540.0f, 720.0f}, &panel);
    build::text(*panel, "Title", Localizer::Translate("UI_OPTIONWINDOW_TITLE_TEXT", "せってい"), 36,
                pal::ink, bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 300.0f}, {480.0f, 50.0f});
    // The system object may be null; the fader is then null too and is passed on like that to the
    // sound toggle's component.
    MansionBGMFader* fader = system != nullptr ? system->getComponent<MansionBGMFader>() : nullptr;

    // Builds a label and a toggle at height y and returns the toggle with its "off" picture, which
    // the caller hands to the row's own component. The label object takes the row's name plus
    // "Label", so "SoundToggle" gives "SoundToggleLabel".
    auto toggleRow = [&](const std::string& name, const std::string& label, float y) {
        build::text(*panel, name + "Label", label, 30, pal::ink, bk::TextAnchor::MiddleLeft,
                    kCentre, {-110.0f, y}, {240.0f, 60.0f});
        bk::Image* face =
            build::image(*panel, name, "mansion_toggle_on", kCentre, {130.0f, y}, {160.0f, 64.0f});
        // The face is the toggle's tap surface, so it has to accept raycasts.
        face->raycastTarget = true;
        auto* toggle = face->gameObject().addComponent<bk::Toggle>();
        // Off: the grey face over the orange one.
        bk::Image* off = build::image(face->gameObject(), "OffImage", "mansion_toggle_off", kCentre,
                                      {0.0f, 0.0f}, {160.0f, 64.0f});
        return std::pair{toggle, off};
    };
    auto [sound, soundOff] = toggleRow("SoundToggle", sceneLabel("声音"), 200.0f);
    auto* soundButton = sound->gameObject().addComponent<OptionSoundButton>();
    soundButton->_offImage = soundOff;
    soundButton->_toggle = sound;
    soundButton->_fader = fader;
    sound->onValueChanged.bindMessage(soundButton, "clickSoundButton");
    auto [noticeToggle, noticeOff] = toggleRow("NoticeToggle", sceneLabel("通知"), 110.0f);
    auto* noticeButton = noticeToggle->gameObject().addComponent<OptionNoticeButton>();
    noticeButton->_offImage = noticeOff;
    noticeButton->_toggle = noticeToggle;
    noticeToggle->onValueChanged.bindMessage(noticeButton, "clickNoticeButton");

    struct Entry {
        const char* name;
        const char* label;
        const char* handler;
        float y;
    };
    // Rows are 90 apart and 76 high, which leaves a gap of 14. The last one shares its height,
    // -260, with the close button: it ends at x 100 and the close button begins at 150.
    const Entry entries[] = {{"InfoButton", "游戏信息", "clickGameInfoButton", 10.0f},
                             {"TweetButton", "分享截图", "clickTweetButton", -80.0f},
                             {"AdvertiseButton", "看广告回复HP", "clickAdvertiseButton", -170.0f},
                             {"CreditButton", "制作人员", "clickCreditButton", -260.0f}};
    for (const Entry& e : entries) {
        bk::Button* b = button(*panel, e.name, "ui_button", kCentre, {-60.0f, e.y}, {320.0f, 76.0f},
                               sceneLabel(e.label), 28);
        // Each button gets its own manager of the same class; the handler string from the table
        // decides what the click does. The compiler does not check that string against the class.
        auto* manager = b->gameObject().addComponent<OptionButtonManager>();
        b->onClick.bindMessage(manager, e.handler);
    }
    bk::Button* close = button(*panel, "CloseButton", "ui_button_close", kCentre, {190.0f, -260.0f},
                               {80.0f, 80.0f});
    switcher(close, {}, {window});
    // Only shows the option window; the menu board is left as it is.
    switcher(board.option->getComponent<bk::Button>(), {window}, {});
}

// Builds the title screen and the top menu. nonTitle lists the objects from elsewhere that the
// visibility changer handles as the opposite group to the title.
void buildTitle(std::vector<GameObject*> nonTitle) {
    GameObject* canvas = build::canvas("TitleCanvas", 8);
    GameObject* title = build::stretched(*canvas, "Title");
    auto* back = title->addComponent<bk::Image>();
    back->color = bk::Color{0.0f, 0.0f, 0.0f, 0.35f};
    // The tint is only a picture. Taps are taken by the stretched start button below, so the
    // player can tap anywhere on the title to begin.
    back->raycastTarget = false;
    bk::Image* plate =
        build::image(*title, "Plate", "ui_panel", kCentre, {0.0f, 200.0f}, {520.0f, 220.0f});
    build::text(plate->gameObject(), "Name", "Brightkeep", 64, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 20.0f}, {480.0f, 90.0f});
    build::text(plate->gameObject(), "Subtitle", sceneLabel("公寓与地下城"), 30, pal::wood,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -50.0f}, {480.0f, 44.0f});
    GameObject* start = build::stretched(*title, "StartButton");
    // The start area has no picture of its own, so this graphic is what gives the button something
    // to hit.
    start->addComponent<bk::HitGraphic>()->raycastTarget = true;
    auto* startButton = start->addComponent<bk::Button>();
    bk::Text* blink =
        build::text(*title, "StartImage", sceneLabel("点击开始"), 40, bk::Color::white(),
                    bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -420.0f}, {480.0f, 60.0f});

    // The changer and the viewer sit on the canvas and not on the title object, so they stay
    // active while the title is hidden.
    auto* changer = canvas->addComponent<TitleVisibleChanger>();
    changer->_titleViewList = {title};
    for (GameObject* g : nonTitle) {
        changer->_nonTitleViewList.emplace_back(g);
    }
    auto* startComponent = start->addComponent<TitleStartButton>();
    startComponent->_titleVisible = changer;
    startComponent->_image = blink;

    GameObject* topCanvas = build::canvas("TopMenuCanvas", 4);
    GameObject* top =
        build::rect(*topCanvas, "TopMenu", {1.0f, 1.0f}, {-70.0f, -330.0f}, {120.0f, 240.0f});
    top->addComponent<TopMenuButtons>();
    // The tip panel binds the donate button; the debugging menu is never shown.
    bk::Button* donate =
        button(*top, "DonateButton", "mansion_menu_tip", kCentre, {0.0f, 50.0f}, {90.0f, 90.0f});
    build::text(donate->gameObject(), "Label", sceneLabel("支持"), 22, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -60.0f}, {110.0f, 30.0f});
    button(*top, "DebugMenuButton", "mansion_menu_option", kCentre, {0.0f, -70.0f}, {90.0f, 90.0f});

    auto* viewer = canvas->addComponent<TitleViewer>();
    viewer->_titleVisible = changer;
    viewer->topMenuObjects = top;
    // One click has two listeners: the first leaves the title, the second lets the viewer check
    // the top menu. Both components hold the same changer, so they work from the same title state.
    startButton->onClick.bindMessage(startComponent, "clickTitleStartButton");
    startButton->onClick.bindMessage(viewer, "CheckActiveTopMenus");
    title->setActive(false);
}

}  // namespace

// Builds everything on the building's menu canvas and on new canvases, and returns the dialog
// canvas so that callers can add windows to it. The board must come first, since the heal, dungeon
// and option wiring attaches to its buttons. building.menuCanvas must not be null, while
// building.system may be.
GameObject* buildMansionMenus(const MansionBuilding& building) {
    GameObject* menuCanvas = building.menuCanvas;
    GameObject* dialogs = build::canvas("DialogCanvas", 6);

    Board board = buildBoard(*menuCanvas);
    bk::Button* menu = button(*menuCanvas, "MenuButton", "mansion_menu_button", {0.0f, 0.0f},
                              {76.0f, 80.0f}, {110.0f, 110.0f});
    auto* menuButton = menu->gameObject().addComponent<MansionMenuButton>();
    // This is the animator that the close area also holds, so opening and closing run on the same
    // set of states.
    menuButton->_windowAnime = board.root->getComponent<bk::Animator>();
    menu->onClick.bindMessage(menuButton, "handleButton");

    buildHeal(*dialogs, board);
    GameObject* hpNotice = notice(*dialogs, "HpNotEnoughWindow",
                                  Localizer::Translate("UI_HPNOTENOUGH_TEXT", "HPが たりない！"));
    auto* dungeonVisible = board.dungeon->addComponent<VisibleGameObject>();
    // Here the window is registered to be shown, the reverse of the heal dialog's use button,
    // which registers its window to be disabled.
    dungeonVisible->addVisibleObject(hpNotice);
    auto* dungeon = board.dungeon->addComponent<MansionDungeonButton>();
    dungeon->_visible = dungeonVisible;
    board.dungeon->getComponent<bk::Button>()->onClick.bindMessage(dungeon, "clickDungeonButton");
    buildOptions(*dialogs, board, building.system);

    // The video heal shows itself under the hit points while they are low, clear of the menu
    // board (whose heal bottle lies over the menu button when it is open).
    bk::Button* advert = button(*menuCanvas, "AdvertiseHealButton", "mansion_menu_advert",
                                {0.0f, 1.0f}, {70.0f, -262.0f}, {96.0f, 96.0f});
    auto* advertManager = advert->gameObject().addComponent<OptionButtonManager>();
    // The same message as the advert row in the option window, so both buttons lead to the same
    // handler.
    advert->onClick.bindMessage(advertManager, "clickAdvertiseButton");
    // The check lives on a separate tiny object without a graphic. If it sat on the advert button,
    // hiding that button would also deactivate the component that has to bring it back.
    GameObject* checker =
        build::rect(*menuCanvas, "AdvertiseCheck", kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* view = checker->addComponent<MansionViewAdvertise>();
    view->_advertiseButton = &advert->gameObject();

    // Only the menu button goes in the non-title group here. The top menu reaches the viewer
    // through its own field inside buildTitle.
    buildTitle({&menu->gameObject()});
    return dialogs;
}

}  // namespace scenes

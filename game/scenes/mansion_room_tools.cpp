/*
 * Builds the room popup's two tools and the effects of building work, all as objects made once and
 * wired by pointers. buildRoomTools takes the room creator, floor creator and coin updater from
 * the building's system object and hands them to three builders: buildEffects, buildLevelUp and
 * buildMove. These add components, point their fields at one another and bind clicks to methods by
 * name, so the behaviour itself runs later inside those components. The level-up parts share one
 * set of record components, which the popup's button fills and the material list and confirm
 * button read. The move parts share the overlay and its source and destination frames.
 */
#include "game/scenes/mansion_room_tools.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/build_effects.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/level_up.h"
#include "game/mansion/rent.h"
#include "game/mansion/room_move.h"
#include "game/scenes/ui_build.h"
#include "game/shops/composition_shop.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::GameObject;
using bk::Vec2;
namespace pal = art::palette;

using build::kCentre;

// A puff, sparkle or builder: its picture on a child the clip moves, gone at the clip's end.
GameObject* effectTemplate(const std::string& name, const std::string& sprite, Vec2 size,
                           std::shared_ptr<bk::AnimationClip> clip, Vec2 pivot = {0.5f, 0.5f}) {
    // The clip addresses the child by the name "Picture", so this name and the one used in the
    // clips' tracks must match. The root has no track of its own, which leaves its position free
    // for whoever places the effect.
    GameObject* g = GameObject::createSceneTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    GameObject* pic = GameObject::create("Picture", &g->transform());
    bk::RectTransform& pr = bk::rectOf(*pic);
    pr.setSizeDelta(size);
    pr.setPivot(pivot);
    pic->addComponent<bk::Image>()->setSprite(sprite);
    pic->getComponent<bk::Image>()->raycastTarget = false;
    // The event is written into the clip object itself, which is shared and not copied. Each clip
    // should therefore pass through here once; a second template made from the same clip would add
    // the event again.
    clip->event(1.0f, "endEffectAnimation");
    auto* anim = g->addComponent<bk::Animator>();
    // The state's key and _animeName below are both clip->name, so the effect can find its state
    // in the animator; change one and the other must follow.
    anim->addState(clip->name, clip);
    auto* effect = g->addComponent<EffectAnimation>();
    effect->_animator = anim;
    effect->_animeName = clip->name;
    return g;
}

// Puts the spawner on the system object, next to the creators, and gives it three templates. The
// last key of the smoke and the shine falls on the clip's length, where both have vanished, so
// their removal is not seen.
void buildEffects(GameObject& system, MansionFloorCreator* floors) {
    auto* spawner = system.addComponent<BuildEffectCreator>();
    spawner->_floorCreator = floors;
    auto dust = std::make_shared<bk::AnimationClip>("BuildSmoke", 0.7f);
    // The puff rises 26 units and grows from half to one and a half times its size. Its alpha
    // barely drops up to 0.4 (0.9 to 0.8), then goes to 0 at 0.7.
    dust->position("Picture", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.7f, {0.0f, 26.0f, 0.0f}}});
    dust->scale("Picture", {{0.0f, {0.5f, 0.5f, 1.0f}}, {0.7f, {1.5f, 1.5f, 1.0f}}});
    dust->alpha("Picture", {{0.0f, 0.9f}, {0.4f, 0.8f}, {0.7f, 0.0f}});
    auto shine = std::make_shared<bk::AnimationClip>("BuildShine", 0.5f);
    // The sparkle overshoots to 1.2 at 0.2 seconds and shrinks to nothing at 0.5, making a quarter
    // turn meanwhile.
    shine->scale(
        "Picture",
        {{0.0f, {0.2f, 0.2f, 1.0f}}, {0.2f, {1.2f, 1.2f, 1.0f}}, {0.5f, {0.0f, 0.0f, 1.0f}}});
    shine->rotation("Picture", {{0.0f, 0.0f}, {0.5f, 90.0f}});
    auto hammer = std::make_shared<bk::AnimationClip>("BuildOldman", 1.0f);
    // Two hammer strokes in one second: the tilt peaks at 0.15 and 0.65 and is back at 0.3 and
    // 0.8. The paired zero keys (0.3 and 0.5, 0.8 and 1.0) hold the builder still between strokes.
    hammer->rotation("Picture", {{0.0f, 0.0f},
                                 {0.15f, 10.0f},
                                 {0.3f, 0.0f},
                                 {0.5f, 0.0f},
                                 {0.65f, 10.0f},
                                 {0.8f, 0.0f},
                                 {1.0f, 0.0f}});
    // The lift peaks at the same moments as the tilt, 0.15 and 0.65, so a change to one track's
    // timing needs the same change in the other.
    hammer->position("Picture", {{0.0f, {0.0f, 0.0f, 0.0f}},
                                 {0.15f, {0.0f, 4.0f, 0.0f}},
                                 {0.3f, {0.0f, 0.0f, 0.0f}},
                                 {0.65f, {0.0f, 4.0f, 0.0f}},
                                 {0.8f, {0.0f, 0.0f, 0.0f}}});
    spawner->_effectList = {
        effectTemplate("BuildSmoke", "mansion_effect_smoke", {48.0f, 48.0f}, dust),
        effectTemplate("BuildShine", "mansion_effect_sparkle", {32.0f, 32.0f}, shine)};
    // The pivot at the bottom centre makes the tilt swing about the feet; with the default centre
    // pivot the feet would slide sideways.
    spawner->_oldmanObject =
        effectTemplate("BuildOldman", "mansion_oldman", {44.0f, 60.0f}, hammer, {0.5f, 0.0f});
}

// The level-up dialog's list: what each material asks for beside what the bags hold, and the
// coins the level costs; gives the list's creator (its total in `_paymentText`).
CompositionMaterialDataCreator* levelUpMaterials(GameObject& panel, BagHandler* bags,
                                                 CompositionProductTempData* comp) {
    // The headings stand at x 120 and 200, the same as UseText and HaveText in a row. Panel, row
    // holder and row all measure from their centres and the holder sits at x 0, so the numbers
    // line up only while they stay equal.
    build::text(panel, "NeedLabel", sceneLabel("需要"), 24, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {120.0f, 180.0f}, {90.0f, 34.0f});
    build::text(panel, "HaveLabel", sceneLabel("持有"), 24, pal::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {200.0f, 180.0f}, {90.0f, 34.0f});
    GameObject* rows = build::rect(panel, "Materials", kCentre, {0.0f, 140.0f}, {480.0f, 40.0f});
    rows->addComponent<WindowContentDelete>();
    // Only a pattern for the creator below, which gets it with the parent for its rows. The
    // columns just miss each other: the name spans -230 to 70, the need 80 to 160 and the stock
    // 160 to 240.
    GameObject* row = GameObject::createSceneTemplate("MaterialRow");
    bk::rectOf(*row).setSizeDelta({480.0f, 38.0f});
    build::text(*row, "NameText", "", 26, pal::ink, bk::TextAnchor::MiddleLeft, kCentre,
                {-80.0f, 0.0f}, {300.0f, 38.0f});
    build::text(*row, "UseText", "", 26, pal::ink, bk::TextAnchor::MiddleCenter, kCentre,
                {120.0f, 0.0f}, {80.0f, 38.0f});
    build::text(*row, "HaveText", "", 26, pal::ink, bk::TextAnchor::MiddleCenter, kCentre,
                {200.0f, 0.0f}, {80.0f, 38.0f});
    build::image(panel, "SumPlate", "shop_plate", kCentre, {40.0f, -100.0f}, {300.0f, 72.0f});
    build::image(panel, "Coin", "icon_coin", kCentre, {-150.0f, -100.0f}, {52.0f, 52.0f});
    // Right-aligned with its right edge at 140 (40 plus half of 200), while the "G" box begins at
    // 144. A longer sum grows to the left, over the plate, and never pushes the unit.
    bk::Text* sum =
        build::text(panel, "Sum", "0", 36, bk::Color::white(), bk::TextAnchor::MiddleRight, kCentre,
                    {40.0f, -100.0f}, {200.0f, 60.0f});
    bk::Text* gold =
        build::text(panel, "Gold", "G", 32, bk::Color::white(), bk::TextAnchor::MiddleLeft, kCentre,
                    {164.0f, -100.0f}, {40.0f, 60.0f});
    // The list's creator shares `comp` with the confirm button, and its _paymentText is handed on
    // to that button too, so both work from one recipe and one total.
    auto* materials = panel.addComponent<CompositionMaterialDataCreator>();
    materials->_materialPrefab = row;
    materials->_materialParent = rows;
    materials->_paymentText = sum;
    materials->_goldText = gold;
    materials->_bagHandler = bags;
    materials->_tempData = comp;
    return materials;
}

// The window a finished level-up shows and the guard over the menus while its effect plays;
// gives the effect that opens them.
BuildLevelUpEffect* levelUpComplete(GameObject& dialogs) {
    // build::dialog returns the whole dialog and gives its inner panel through the last argument.
    // Contents go on the panel, but closing must switch the dialog, or its surroundings would stay
    // on screen.
    GameObject* completePanel = nullptr;
    GameObject* complete =
        build::dialog(dialogs, "LevelUpCompleteWindow", {500.0f, 320.0f}, &completePanel);
    build::text(
        *completePanel, "Message",
        Localizer::Translate("UI_BUILDLEVELUP_COMPLETE_TITLE_TEXT", "レベルアップ かんりょう"), 34,
        pal::ink, bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 50.0f}, {440.0f, 100.0f});
    bk::Button* ok = build::button(*completePanel, "OkButton", "ui_button", kCentre, {0.0f, -90.0f},
                                   {220.0f, 84.0f}, sceneLabel("确定"));
    build::switcher(ok, {}, {complete});
    // A hit area without a picture of its own, stretched over the dialogs' canvas. It starts
    // inactive because an active one would take the taps meant for the menus.
    GameObject* guard = build::stretched(dialogs, "LevelUpGuard");
    guard->addComponent<bk::HitGraphic>()->raycastTarget = true;
    guard->setActive(false);
    // The effect sits on the dialogs' canvas and not on the window or the guard, since both of
    // those are switched off at times.
    auto* effect = dialogs.addComponent<BuildLevelUpEffect>();
    effect->_completeWindow = complete;
    effect->_menuGuard = guard;
    return effect;
}

// Builds the dialog even when levelUpButton is null; then just the way in is missing. The order
// matters: records first, then the material list that reads them, then the confirm button that
// needs the list, the records and the effect.
void buildLevelUp(GameObject& dialogs, BagHandler* bags, MansionRoomCreator* rooms,
                  GameObject* popupLayer, GameObject* levelUpButton) {
    // The records the dialog reads.
    GameObject* records =
        build::rect(dialogs, "LevelUpRecords", kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* product = records->addComponent<ProductTempData>();
    auto* comp = records->addComponent<CompositionProductTempData>();
    records->addComponent<BuildLevelUpTempData>();

    GameObject* panel = nullptr;
    GameObject* dialog = build::dialog(dialogs, "LevelUpWindow", {540.0f, 620.0f}, &panel);
    build::text(*panel, "Title",
                Localizer::Translate("UI_BUILDLEVELUP_WINDOW_TITLE_TEXT", "へやの レベルアップ"),
                34, pal::ink, bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 248.0f},
                {480.0f, 50.0f});
    CompositionMaterialDataCreator* materials = levelUpMaterials(*panel, bags, comp);

    bk::Button* confirm = build::button(*panel, "ConfirmButton", "ui_button", kCentre,
                                        {-120.0f, -230.0f}, {220.0f, 84.0f}, sceneLabel("升级"));
    bk::Button* cancel = build::button(*panel, "CancelButton", "ui_button_disabled", kCentre,
                                       {120.0f, -230.0f}, {220.0f, 84.0f}, sceneLabel("取消"));
    build::switcher(cancel, {}, {dialog});
    BuildLevelUpEffect* effect = levelUpComplete(dialogs);

    // Here the switcher goes on the button's object, while the click is bound further down to
    // clickLevelUpButton.
    build::switcher(confirm->gameObject(), {}, {dialog});
    auto* check = confirm->gameObject().addComponent<MaterialCheckButton>();
    check->_materialCreator = materials;
    auto* levelUp = confirm->gameObject().addComponent<MansionLevelUpConfirmButton>();
    // The same Text the material list holds as its total, so the button and the list refer to one
    // figure instead of two that could drift apart.
    levelUp->_paymentText = materials->_paymentText;
    levelUp->_tempData = product;
    levelUp->_bagHandler = bags;
    levelUp->_roomCreator = rooms;
    levelUp->_buildUpEffect = effect;
    levelUp->_materialCheck = check;
    levelUp->_compTempData = comp;
    confirm->onClick.bindMessage(levelUp, "clickLevelUpButton");

    // The popup's button fills the records and swaps the popup for the dialog.
    if (levelUpButton != nullptr) {
        // Switched on at this point because the dialog and the records it leads to now exist.
        levelUpButton->getComponent<bk::Button>()->setInteractable(true);
        auto* visible = build::switcher(*levelUpButton, {dialog}, {popupLayer});
        auto* enter = levelUpButton->addComponent<EnterLevelUpButton>();
        // The click is bound to `enter` alone, which holds both the records and the switch.
        // Filling the data and swapping the windows are thus one action, and the dialog need not
        // appear with the last room's data.
        enter->_tempData = records;
        enter->_visible = visible;
        levelUpButton->getComponent<bk::Button>()->onClick.bindMessage(enter, "clickLevelUpButton");
    }
}

// A frame of one room's size, 81 by 100, centred on its holder. It takes no taps, so a tap on it
// still reaches the overlay below.
bk::Image* frame(GameObject& holder, const std::string& name, const std::string& sprite) {
    bk::Image* img = build::image(holder, name, sprite, kCentre, {0.0f, 0.0f}, {81.0f, 100.0f});
    img->raycastTarget = false;
    return img;
}

// Builds the overlay hidden and returns it, though the room creator also keeps it under
// MOVE_OVERLAY. `rooms`, `floors` and `sweep` are used without a null test, so they must exist;
// moveButton may be null, and then nothing here opens the overlay.
GameObject* buildMove(MansionRoomCreator* rooms, MansionFloorCreator* floors,
                      HouseCoinUpdator* sweep, GameObject* popupLayer, GameObject* moveButton) {
    // Over the menus: while a room moves, only the overlay takes taps. Its controls sit under
    // the status display, above the storeys.
    GameObject* canvas = build::canvas("MoveCanvas", 5);
    GameObject* overlay = build::stretched(*canvas, "MoveTouchArea");
    auto* overlayHits = overlay->addComponent<bk::HitGraphic>();
    overlayHits->raycastTarget = true;
    overlayHits->passDragThrough = true;  // a drag scrolls the building, a tap picks
    auto* dFloor = overlay->addComponent<FloorTouchDelegate>();
    overlay->addComponent<RoomTouchDelegate>();
    auto* area = overlay->addComponent<MoveTouchArea>();
    // The overlay joins lists the building already keeps: its floor delegate goes to the floor
    // creator and the overlay itself to the coin sweep's touch areas.
    floors->_dFloorList.emplace_back(dFloor);
    sweep->_touchAreaList.add(overlay);

    build::text(*overlay, "Hint", sceneLabel("移动"), 34, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 260.0f}, {400.0f, 50.0f});
    // The holders are bare points of 1 by 1. Moving a holder carries the frames on it, and for the
    // destination the error pictures as well.
    GameObject* source = build::rect(*overlay, "SourceFrame", kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject* destination =
        build::rect(*overlay, "DestinationFrame", kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
    bk::Image* sourceFrame = frame(*source, "Frame", "mansion_move_frame_1");
    bk::Image* validFrame = frame(*destination, "Frame", "mansion_move_frame_1");
    // The two lists run in parallel, index 0 for the source and 1 for the destination; the cancel
    // button's _windowList below keeps the same order.
    area->_windowParentList = {source, destination};
    area->_windowList = {sourceFrame, validFrame};
    for (int w = 1; w <= 3; ++w) {
        const std::string n = std::to_string(w);
        bk::Image* err = frame(*destination, "Error" + n, "mansion_move_error_" + n);
        // Replaces the one-room size set by frame(): w rooms of 81 with a gap of 12 between
        // neighbours. That gives 81 for one, 174 for two and 267 for three.
        bk::rectOf(err->gameObject())
            .setSizeDelta(
                {static_cast<float>(w) * 81.0f + static_cast<float>(w - 1) * 12.0f, 100.0f});
        err->gameObject().setActive(false);
        // Both lists grow once per pass, so the entries for width w lie at index w - 1 in each.
        area->_errorList.emplace_back(err);
        area->_frameSprites.push_back(bk::Sprites::get("mansion_move_frame_" + n));
    }

    bk::Button* ok = build::button(*overlay, "OkButton", "ui_button", kCentre, {-130.0f, 330.0f},
                                   {220.0f, 84.0f}, sceneLabel("确定"));
    bk::Button* cancel = build::button(*overlay, "CancelButton", "ui_button_disabled", kCentre,
                                       {130.0f, 330.0f}, {220.0f, 84.0f}, sceneLabel("取消"));
    auto* cancelVisible = build::switcher(cancel->gameObject(), {}, {canvas});
    auto* cancelButton = cancel->gameObject().addComponent<MansionMoveCancelButton>();
    // The overlay appears twice so that each of the two windows has a parent at its own index.
    cancelButton->_parentList = {overlay, overlay};
    cancelButton->_windowList = {source, destination};
    cancelButton->_visible = cancelVisible;
    cancel->onClick.bindMessage(cancelButton, "clickMoveCancelButton");
    auto* okButton = ok->gameObject().addComponent<MansionMoveOKButton>();
    okButton->_touchArea = area;
    // OK has no switcher of its own; it is given the cancel button, which holds the switch that
    // hides the canvas.
    okButton->_cancelButton = cancelButton;
    ok->onClick.bindMessage(okButton, "clickMoveOKButton");

    rooms->_enterObjectList[MansionRoomCreator::MOVE_OVERLAY] = overlay;
    if (moveButton != nullptr) {
        auto* b = moveButton->getComponent<bk::Button>();
        b->setInteractable(true);
        build::switcher(b, {canvas}, {popupLayer});
    }
    // Hides the canvas, the same object that the move button shows and the cancel switch hides, so
    // the overlay starts closed with it.
    canvas->setActive(false);
    return overlay;
}

}  // namespace

// Must run after the building is made, since the creators are looked up on its system object.
// Without that object nothing is built and the popup's buttons are left as they were.
void buildRoomTools(const MansionBuilding& building, GameObject& dialogs, BagHandler* bags) {
    GameObject* system = building.system;
    if (system == nullptr) {
        return;
    }
    auto* rooms = system->getComponent<MansionRoomCreator>();
    auto* floors = system->getComponent<MansionFloorCreator>();
    auto* sweep = system->getComponent<HouseCoinUpdator>();
    buildEffects(*system, floors);
    buildLevelUp(dialogs, bags, rooms, building.popupLayer, building.levelUpButton);
    buildMove(rooms, floors, sweep, building.popupLayer, building.moveButton);
}

}  // namespace scenes

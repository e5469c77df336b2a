#include "game/scenes/mansion_construction.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/rent.h"
#include "game/mansion/room.h"
#include "game/progression/build_list.h"
#include "game/progression/build_templates.h"
#include "game/progression/construction.h"
#include "game/progression/placement.h"
#include "game/progression/progression_content.h"
#include "game/scenes/ui_build.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

namespace pal = art::palette;
using bk::Color;
using bk::GameObject;
using bk::TextAnchor;
using bk::Vec2;
using Kind = ConstData::ROOM_KIND;

using build::kCentre;

using build::tr;

// The alignment comes last, unlike in build::text, so that the centred default can be left out;
// the anchor is fixed to the parent's middle.
bk::Text* label(GameObject& parent, const std::string& name, const std::string& value, int size,
                Color color, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter) {
    return build::text(parent, name, value, size, color, align, kCentre, pos, box);
}

// A wide button with its caption a little above the middle, as the construction windows draw it.
bk::Button* captionButton(GameObject& parent, const std::string& name, const std::string& caption,
                          Vec2 anchor, Vec2 pos, const std::string& sprite = "ui_button",
                          Vec2 size = {280.0f, 96.0f}) {
    bk::Image* img = build::image(parent, name, sprite, anchor, pos, size);
    img->raycastTarget = true;
    if (!caption.empty()) {
        build::text(img->gameObject(), "Label", caption, 32, Color::white(),
                    TextAnchor::MiddleCenter, kCentre, {0.0f, 4.0f}, size);
    }
    return img->gameObject().addComponent<bk::Button>();
}

using build::switcher;

// A window over a shade that keeps taps from reaching what lies below.
GameObject* window(GameObject& canvas, const std::string& name) {
    GameObject* w = build::shade(canvas, name, 0.4f);
    w->setActive(false);
    return w;
}

// The row of the build list: the entry's name on a plate, the whole plate a button.
GameObject* rowTemplate() {
    GameObject* row = GameObject::createSceneTemplate("BuildRow");
    bk::RectTransform& r = bk::rectOf(*row);
    r.setSizeDelta({520.0f, 92.0f});
    // Hung from the list's top edge: the first row 70 below it, the next ones 120 lower each.
    r.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    r.setAnchoredPosition({0.0f, -70.0f});
    auto* plate = row->addComponent<bk::Image>();
    plate->setSprite("shop_row");
    plate->raycastTarget = true;
    auto* b = row->addComponent<bk::Button>();
    row->addComponent<VisibleGameObject>();
    auto* keeper = row->addComponent<BuildDataKeeper>();
    b->onClick.bindMessage(keeper, "clickBuildMaterialConfirm");
    build::image(*row, "Icon", "icon_rank", {0.0f, 0.5f}, {46.0f, 0.0f}, {52.0f, 52.0f});
    // A long entry ("...加盖到11层 已经快碰到云了") wraps inside the row.
    build::text(*row, "BuildText", "", 26, pal::ink, TextAnchor::MiddleLeft, kCentre, {48.0f, 0.0f},
                {390.0f, 84.0f})
        ->wrap = true;
    return row;
}

// The columns at x = 120 and x = 200 match the "NeedLabel" and "HaveLabel" headings on the
// material panel, whose "Materials" holder is centred at x = 0. Move a column here and its heading
// has to move by the same amount.
GameObject* materialRowTemplate() {
    GameObject* row = GameObject::createSceneTemplate("MaterialRow");
    bk::rectOf(*row).setSizeDelta({480.0f, 38.0f});
    label(*row, "NameText", "", 26, pal::ink, {-80.0f, 0.0f}, {300.0f, 38.0f},
          TextAnchor::MiddleLeft);
    label(*row, "UseText", "", 26, pal::ink, {120.0f, 0.0f}, {80.0f, 38.0f});
    label(*row, "HaveText", "", 26, pal::ink, {200.0f, 0.0f}, {80.0f, 38.0f});
    return row;
}

// The red warning over an overlapping preview, clear until the preview overlaps.
void addAlertImages(MansionRoomCreator& rooms) {
    // The kinds are written out one by one, so a new ROOM_KIND gets no alert image until it is
    // added to this list.
    for (Kind k : {Kind::NORMAL_HOUSE, Kind::WEAPON, Kind::ARMOR, Kind::TOOL, Kind::COMPOSITION,
                   Kind::PAWN, Kind::SMITH, Kind::BIG_HOUSE, Kind::CELEB_HOUSE}) {
        MansionRoomCreator::Templates* list = rooms.templateList(k);
        if (list == nullptr) {
            continue;
        }
        for (auto& t : *list) {
            // Skips empty slots and templates that already carry the image, so a second pass over
            // the same templates does not stack another one on top.
            if (!t || t->transform().find("AlertImage") != nullptr) {
                continue;
            }
            GameObject* alert = build::stretched(*t, "AlertImage");
            auto* img = alert->addComponent<bk::Image>();
            // The object stays active with an alpha of 0, so showing the warning takes no more
            // than a change of colour. It is no raycast target, or it would catch the taps meant
            // for the room beneath it.
            img->color = Color{0.9f, 0.1f, 0.1f, 0.0f};
            img->raycastTarget = false;
        }
    }
}

// The mansion's pieces the construction works on, found among the roots of the scene being built.
struct MansionParts {
    GameObject* system = nullptr;
    MansionFloorCreator* floors = nullptr;
    MansionRoomCreator* rooms = nullptr;
    BagHandler* bags = nullptr;
};

MansionParts findMansionParts() {
    // The scene is still being built: its objects are found among its own roots.
    GameObject* system = nullptr;
    GameObject* bagObject = nullptr;
    if (bk::Scene* scene = bk::SceneManager::targetScene()) {
        for (GameObject* root : scene->rootObjects()) {
            if (root->name() == "MansionSystem") {
                system = root;
            } else if (root->name() == "BagHandler") {
                bagObject = root;
            }
        }
    }
    MansionFloorCreator* floors =
        system != nullptr ? system->getComponent<MansionFloorCreator>() : nullptr;
    MansionRoomCreator* rooms =
        system != nullptr ? system->getComponent<MansionRoomCreator>() : nullptr;
    BagHandler* bags = bagObject != nullptr ? bagObject->getComponent<BagHandler>() : nullptr;
    return {system, floors, rooms, bags};
}

// The building's templates and alerts, and the storey piece's build routines.
void prepareMansion(const MansionParts& house, BuildDataListScript& catalogue) {
    MansionFloorCreator* floors = house.floors;
    MansionRoomCreator* rooms = house.rooms;
    floors->_roomCreator = rooms;  // as its awake will, which has not run in a scene being built
    wireBuildTemplates(catalogue, *floors);
    addAlertImages(*rooms);
    // A new storey plays its build routines as the storey piece it is.
    if (GameObject* storeyTemplate = floors->_floorObj.get()) {
        if (storeyTemplate->getComponent<MansionFloor>() == nullptr) {
            storeyTemplate->addComponent<MansionFloor>();
        }
    }
}

// While a room is placed the menu board steps aside (it would hide floor 1 and keep the
// drags from the building); it comes back with the materials or after the build.
std::vector<GameObject*> menuBoard(GameObject* menuCanvas) {
    std::vector<GameObject*> board;
    if (menuCanvas != nullptr) {
        for (const char* path : {"MenuBoard/Panel", "MenuBoard/CloseArea"}) {
            if (bk::Transform* t = menuCanvas->transform().find(path)) {
                board.push_back(&t->gameObject());
            }
        }
    }
    return board;
}

// The placement overlay over the building, and its controls above it.
struct Placement {
    GameObject* overlay = nullptr;
    BuildTouchRoomAccessor* accessor = nullptr;
    BuildTouchArea* area = nullptr;
    GameObject* controls = nullptr;
    bk::Button* decide = nullptr;
    bk::Button* cancel = nullptr;
};

Placement buildPlacement(GameObject* canvas, BuildTempData* temp, const MansionParts& house) {
    MansionRoomCreator* rooms = house.rooms;
    GameObject* system = house.system;
    GameObject* overlay = build::stretched(*canvas, "BuildTouchArea");
    auto* overlayHits = overlay->addComponent<bk::HitGraphic>();
    overlayHits->raycastTarget = true;
    overlayHits->passDragThrough = true;  // a drag scrolls the building, a tap places
    auto* dFloor = overlay->addComponent<FloorTouchDelegate>();
    overlay->addComponent<RoomTouchDelegate>();
    auto* accessor = overlay->addComponent<BuildTouchRoomAccessor>();
    auto* area = overlay->addComponent<BuildTouchArea>();
    area->_tempData = temp;
    area->_mansionCreator = rooms;
    house.floors->_dFloorList.emplace_back(dFloor);
    if (auto* sweep = system->getComponent<HouseCoinUpdator>()) {
        sweep->_touchAreaList.add(overlay);  // no rent sweep while a room is being placed
    }
    overlay->setActive(false);

    GameObject* controls =
        build::rect(*canvas, "PlacementControls", {0.5f, 0.0f}, {0.0f, 250.0f}, {600.0f, 300.0f});
    build::image(*controls, "Plate", "shop_plate", kCentre, {0.0f, 84.0f}, {300.0f, 72.0f});
    label(*controls, "Hint",
          tr("UI_BUILD_COMFIRM_TEXT", "ここに たてますか？\nざいりょうとコインを つかいます"), 22,
          Color::white(), {0.0f, 84.0f}, {290.0f, 66.0f});
    bk::Button* decide =
        captionButton(*controls, "DecideButton", sceneLabel("确定"), kCentre, {-150.0f, -30.0f});
    bk::Button* cancel =
        captionButton(*controls, "CancelButton", sceneLabel("取消"), kCentre, {150.0f, -30.0f});
    controls->setActive(false);
    return {overlay, accessor, area, controls, decide, cancel};
}

// The build list: a scrolling column of the catalogue's rows.
struct ListWindow {
    GameObject* list = nullptr;
    GameObject* rows = nullptr;
};

ListWindow buildListWindow(GameObject* canvas, BuildListOpener* opener) {
    GameObject* list = window(*canvas, "BuildListWindow");
    opener->_buildList = list;
    GameObject* frame =
        &build::image(*list, "Frame", "shop_window", kCentre, {0.0f, -80.0f}, {600.0f, 1000.0f})
             ->gameObject();
    frame->getComponent<bk::Image>()->raycastTarget = true;
    label(*frame, "Title", tr("UI_BUILDMANAGER_WINDOW_TITLE_TEXT", "けんせつ リスト"), 36, pal::ink,
          {0.0f, 390.0f}, {420.0f, 60.0f});
    // The rows scroll inside the list's rectangle once there are more than it shows.
    // Between the title and the frame's foot.
    GameObject* view = build::rect(*frame, "List", kCentre, {0.0f, -45.0f}, {540.0f, 790.0f});
    GameObject* rows = &bk::makeScrollList(*view);  // sized by its builder at each showing
    bk::Button* close = captionButton(*frame, "CloseButton", "", {1.0f, 1.0f}, {-40.0f, -80.0f},
                                      "ui_button_close", {80.0f, 80.0f});
    close->onClick.bindMessage(switcher(close->gameObject(), {}, {list}), "changeVisible");
    return {list, rows};
}

// The material window: the chosen entry's materials and price, and the way on.
struct MaterialWindow {
    GameObject* materials = nullptr;
    bk::Button* place = nullptr;
    bk::Button* storey = nullptr;
};

MaterialWindow buildMaterialWindow(GameObject* canvas, BuildTempData* temp, BagHandler* bags,
                                   GameObject* list, const Placement& placing,
                                   const std::vector<GameObject*>& board) {
    GameObject* overlay = placing.overlay;
    GameObject* controls = placing.controls;
    GameObject* materials = window(*canvas, "MaterialWindow");
    GameObject* panel =
        &build::image(*materials, "Panel", "shop_dialog", kCentre, {0.0f, 40.0f}, {540.0f, 660.0f})
             ->gameObject();
    panel->getComponent<bk::Image>()->raycastTarget = true;
    auto* title = label(*panel, "Title", "", 30, pal::ink, {0.0f, 266.0f}, {480.0f, 80.0f});
    title->wrap = true;  // the entry's name, long ones on two lines
    auto* titleText = title->gameObject().addComponent<BuildTitleText>();
    titleText->_tempData = temp;
    titleText->_titleText = title;
    label(*panel, "Subtitle", tr("UI_BUILDMATERIALWINDOW_TITLE_TEXT", "ひつような ざいりょう"), 24,
          pal::woodDark, {-80.0f, 210.0f}, {300.0f, 34.0f}, TextAnchor::MiddleLeft);
    label(*panel, "NeedLabel", sceneLabel("需要"), 24, pal::woodDark, {120.0f, 210.0f},
          {90.0f, 34.0f});
    label(*panel, "HaveLabel", sceneLabel("持有"), 24, pal::woodDark, {200.0f, 210.0f},
          {90.0f, 34.0f});
    GameObject* materialRows =
        build::rect(*panel, "Materials", kCentre, {0.0f, 170.0f}, {480.0f, 40.0f});
    materialRows->addComponent<WindowContentDelete>();
    build::image(*panel, "SumPlate", "shop_plate", kCentre, {40.0f, -60.0f}, {300.0f, 72.0f});
    build::image(*panel, "Coin", "icon_coin", kCentre, {-150.0f, -60.0f}, {52.0f, 52.0f});
    auto* sum = label(*panel, "Sum", "0", 36, Color::white(), {40.0f, -60.0f}, {200.0f, 60.0f},
                      TextAnchor::MiddleRight);
    auto* gold = label(*panel, "Gold", "G", 32, Color::white(), {164.0f, -60.0f}, {40.0f, 60.0f},
                       TextAnchor::MiddleLeft);
    auto* materialPanel = panel->addComponent<BuildMaterialDataCreator>();
    materialPanel->_materialPrefab = materialRowTemplate();
    materialPanel->_materialParent = materialRows;
    materialPanel->_paymentText = sum;
    materialPanel->_goldText = gold;
    materialPanel->_bagHandler = bags;
    materialPanel->_tempData = temp;

    const std::string buildLabel = tr("UI_BUILDTOPWINDOW_TITLE_TEXT", "けんせつ");
    bk::Button* place = captionButton(*panel, "PlaceButton", buildLabel, kCentre, {0.0f, -160.0f});
    bk::Button* storey =
        captionButton(*panel, "StoreyButton", buildLabel, kCentre, {0.0f, -160.0f});
    bk::Button* back =
        captionButton(*panel, "BackButton", sceneLabel("取消"), kCentre, {0.0f, -265.0f});
    back->onClick.bindMessage(switcher(back->gameObject(), {list}, {materials}), "changeVisible");
    // A room goes on to its placement only when the panel found the purse and bags enough.
    auto* check = place->gameObject().addComponent<MaterialCheckButton>();
    check->_materialCreator = materialPanel;
    check->_visibleExecute = true;
    std::vector<GameObject*> placeHides = {materials};
    placeHides.insert(placeHides.end(), board.begin(), board.end());
    switcher(place->gameObject(), {overlay, controls}, placeHides);
    place->onClick.bindMessage(check, "clickMaterialCheckButton");
    return {materials, place, storey};
}

// The completion window; its OK brings the menu board back.
BuildCompleteOKButton* buildCompleteWindow(GameObject* canvas, BuildTempData* temp,
                                           const std::vector<GameObject*>& board,
                                           GameObject** completeOut) {
    GameObject* complete = window(*canvas, "BuildComplete");
    GameObject* donePanel =
        &build::image(*complete, "Panel", "shop_dialog", kCentre, {0.0f, 40.0f}, {540.0f, 660.0f})
             ->gameObject();
    donePanel->getComponent<bk::Image>()->raycastTarget = true;
    label(*donePanel, "Title", tr("UI_BUILDMANAGER_COMPLETE_TITLE_TEXT", "けんせつ かんりょう"), 36,
          pal::ink, {0.0f, 250.0f}, {480.0f, 60.0f});
    auto* doneName =
        label(*donePanel, "Name", "", 30, pal::woodDark, {0.0f, 120.0f}, {480.0f, 84.0f});
    doneName->wrap = true;  // the entry's name, long ones on two lines
    auto* doneTitle = doneName->gameObject().addComponent<BuildTitleText>();
    doneTitle->_tempData = temp;
    doneTitle->_titleText = doneName;
    auto* message =
        label(*donePanel, "Message",
              tr("UI_BUILD_COPLETE_TEXT", "けんせつ かんりょう！\nあたらしいへやが できたよ"), 30,
              pal::ink, {0.0f, -10.0f}, {460.0f, 150.0f});
    message->wrap = true;
    bk::Button* ok =
        captionButton(*donePanel, "OkButton", sceneLabel("确定"), kCentre, {0.0f, -220.0f});
    auto* okButton = ok->gameObject().addComponent<BuildCompleteOKButton>();
    okButton->_visible = switcher(ok->gameObject(), {}, {complete});
    for (GameObject* g : board) {
        okButton->_visible->addVisibleObject(g);
    }
    ok->onClick.bindMessage(okButton, "clickBuildCompleteOKButton");
    *completeOut = complete;
    return okButton;
}

// The guard over the menus while a build animates, and the building work a player watches.
void buildWorks(GameObject* canvas, BuildTouchRoomAccessor* accessor) {
    // The guard takes every tap.
    GameObject* guard = build::stretched(*canvas, "MenuGuard");
    guard->addComponent<bk::HitGraphic>()->raycastTarget = true;
    guard->setActive(false);
    accessor->_menuGuard = guard;
    // The building work a player watches: dust and sparkle, the old builders, a rising storey.
    using Done = BuildEffectRoutines::Done;
    accessor->_effects = {
        .effect =
            [](BaseMansionRoom& piece, Done done, float smokeSec, float shineSec, bool move) {
                piece.createBuildEffectAnimation(std::move(done), smokeSec, shineSec, move);
            },
        .oldman = [](BaseMansionRoom& piece, Done done, float sec,
                     bool move) { piece.createBuildOldmanAnimation(std::move(done), sec, move); },
        .rise =
            [](BaseMansionRoom& floor, Done done, float sec) {
                if (auto* rising = dynamic_cast<MansionFloor*>(&floor)) {
                    rising->createBuildAnimation(std::move(done), sec);
                } else {
                    done(1);  // not a storey: nothing rises
                }
            },
    };
}

}  // namespace

void buildMansionConstruction(GameObject* menuCanvas) {
    art::registerUiSprites();
    art::registerShopSprites();
    const MansionParts house = findMansionParts();
    MansionFloorCreator* floors = house.floors;
    BagHandler* bags = house.bags;
    GameObject* system = house.system;
    if (floors == nullptr || house.rooms == nullptr) {
        bk::Log::error("Construction: the mansion's builder is not in the scene");
        return;
    }
    BuildDataListScript& catalogue = ProgressionAssets::Instance()._buildList;
    prepareMansion(house, catalogue);

    GameObject* canvas = build::canvas("BuildCanvas", 7);
    canvas->setActive(false);  // wired before it wakes
    auto* temp = canvas->addComponent<BuildTempData>();
    auto* opener = canvas->addComponent<BuildListOpener>();

    // The menu board's build button opens the list (the progression's wiring binds it).
    if (menuCanvas != nullptr) {
        if (bk::Transform* t = menuCanvas->transform().find("MenuBoard/Panel/MenuBuildButton")) {
            t->gameObject().getComponent<bk::Button>()->setInteractable(true);
        }
    } else {
        bk::Log::error("BuildCanvas: no menu board to open the build list from");
    }

    const Placement placing = buildPlacement(canvas, temp, house);
    GameObject* overlay = placing.overlay;
    GameObject* controls = placing.controls;
    BuildTouchArea* area = placing.area;
    bk::Button* decide = placing.decide;
    bk::Button* cancel = placing.cancel;
    const auto [list, rows] = buildListWindow(canvas, opener);
    const std::vector<GameObject*> board = menuBoard(menuCanvas);
    const auto [materials, place, storey] =
        buildMaterialWindow(canvas, temp, bags, list, placing, board);
    GameObject* complete = nullptr;
    BuildCompleteOKButton* okButton = buildCompleteWindow(canvas, temp, board, &complete);
    buildWorks(canvas, placing.accessor);

    // The confirmation, on the placement's controls; a storey's build control calls it too.
    auto* yes = controls->addComponent<BuildConfirmYesButton>();
    yes->_tempData = temp;
    yes->_buildComplete = complete;
    yes->_buildCompOKButton = okButton;
    yes->_floorCreator = floors;
    yes->_touchArea = area;
    yes->_bagHandler = bags;
    yes->_backgroundCreator = system;  // the backdrop lives on the mansion's system object
    yes->_visible = switcher(*controls, {}, {controls, materials});
    auto* inMenu = controls->addComponent<BuildInMenuButton>();
    inMenu->_touchArea = area;
    inMenu->_yesButton = yes;
    std::vector<GameObject*> cancelShows = {materials};
    cancelShows.insert(cancelShows.end(), board.begin(), board.end());
    inMenu->_visible = switcher(cancel->gameObject(), cancelShows, {overlay, controls});
    decide->onClick.bindMessage(inMenu, "clickDecideButton");
    cancel->onClick.bindMessage(inMenu, "clickCancelButton");
    storey->onClick.bindMessage(yes, "clickBuildConfirmYesButton");

    // The list's builder, wired last: it builds its rows whenever the list opens.
    auto* creator = rows->addComponent<BuildDataCreator>();
    creator->_buildList = &catalogue;
    creator->_buildPrefab = rowTemplate();
    creator->_buildParent = rows;
    creator->_tempData = temp;
    creator->_buildButtonList = {&place->gameObject(), &storey->gameObject()};
    creator->_buildSetList = {list, materials};
    canvas->setActive(true);
}

}  // namespace scenes

/*
 * Builds the mansion screen: the scrolling sky, templates for storeys and rooms, the popup over a
 * tapped room, the collect-all button, the shop windows and the system object whose components run
 * them. Small helpers make placed pictures, and larger ones assemble these into live objects or
 * into templates for the creator components. buildMansionBuilding sets the order: sprites are
 * registered, the canvases are built, then components are added to an inactive system object,
 * given their templates and references to one another, and woken last. Much of the wiring goes by
 * string (message names, child paths, animation states), so a rename has to be made at both ends.
 */
#include "game/scenes/mansion_building.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/art/mansion_sprites.h"
#include "game/art/paint.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/foundation/number_image_creator.h"
#include "game/foundation/sound_player.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/backdrop.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/house_animation.h"
#include "game/mansion/level_up.h"
#include "game/mansion/popup.h"
#include "game/mansion/rent.h"
#include "game/mansion/room.h"
#include "game/mansion/room_catalogue.h"
#include "game/mansion/room_move.h"
#include "game/scenes/ui_build.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_windows.h"

namespace scenes {

namespace {

using bk::GameObject;
using bk::Vec2;
using Kind = ConstData::ROOM_KIND;

using build::kCentre;
constexpr float kFloorWidth = 555.0f;  // six slots of 92.5
constexpr float kFloorHeight = 111.0f;
// A room's template x: its leftmost slot's centre, less the builder's gap for slot 1.
constexpr float kRoomX = ConstData::POS_X_START_FLOOR - 1.5f;
constexpr float kRoomY = 0.5f;  // on the slab, under the ceiling beam

// A rectangle of `size` whose local position is measured from the parent's centre.
GameObject* piece(const std::string& name, Vec2 size, Vec2 pos, GameObject* parent = nullptr) {
    // Without a parent the piece becomes a scene template for a creator component to use later;
    // with one it joins the parent's tree and is moved, hidden and shown along with it.
    GameObject* g = parent != nullptr ? GameObject::create(name, &parent->transform())
                                      : GameObject::createSceneTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return g;
}

// Adds a picture to an object. Hits are off unless asked for, so decoration such as flags, wisps
// and clouds does not take a tap meant for a button or a drag meant for the sky.
bk::Image* picture(GameObject& g, const std::string& sprite, bool hits = false) {
    auto* img = g.addComponent<bk::Image>();
    img->setSprite(sprite);
    img->raycastTarget = hits;
    return img;
}

// An empty container the size of the building, laid out from its lower-left corner.
GameObject* container(const std::string& name) {
    // Anchors and pivot sit in the lower-left corner, so the container's own position counts from
    // there. Children made with piece() still count from its middle, which is (320, 568) in a box
    // of 640 by 1136.
    GameObject* g = GameObject::createSceneTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    r.setPivot({0.0f, 0.0f});
    r.setSizeDelta({640.0f, 1136.0f});
    r.setAnchoredPosition({0.0f, 0.0f});
    return g;
}

// Shared by the entrance and the roof. The y offset is kept in the template because these pictures
// are taller than a storey and have to meet its edge, not its middle.
GameObject* storeyTemplate(const std::string& name, const std::string& sprite, Vec2 size, float y) {
    GameObject* g = piece(name, size, {0.0f, y});
    picture(*g, sprite);
    // A rooftop whose place is every third storey's flies the pennant from its left slope,
    // on the roof and inside the screen (its eaves reach nearly to the screen's edges).
    GameObject* flag = piece("FlagManager", {40.0f, 48.0f}, {-size.x / 4, 30.0f}, g);
    picture(*flag, "mansion_flag");
    // The negative x scale mirrors the pennant so that it points away to the left. It starts
    // hidden, since not every storey flies one.
    flag->transform().localScale = {-1.0f, 1.0f, 1.0f};
    flag->setActive(false);
    return g;
}

// A storey: beam, slab and pilasters, and six vacant flats that hide under rooms.
GameObject* floorTemplate() {
    // The children are made from back to front: flats, pilasters, beam, slab and flag. Later
    // siblings draw over earlier ones, so the pilasters cover the seams between flats and the beam
    // and slab cover the pilasters' ends.
    GameObject* g = piece("MansionFloor", {kFloorWidth, kFloorHeight}, {0.0f, 0.0f});
    auto* vacancy = g->addComponent<FloorVacancy>();
    for (int i = 0; i < ConstData::NUM_FLOOR_ROOM; ++i) {
        const float x = ConstData::POS_X_START_FLOOR +
                        ConstData::SIZE_WIDTH_FLOOR * static_cast<float>(i) + 1.25f;
        // A flat 96 high and centred at 0.5 reaches from -47.5 to 48.5, which is exactly the gap
        // between the slab's top and the beam's underside. Changing the height of one of these
        // means changing the others.
        GameObject* flat = piece("Vacant" + std::to_string(i + 1), {89.0f, 96.0f}, {x, kRoomY}, g);
        picture(*flat, "mansion_floor_vacant");
        // The list is filled from left to right, so entry i is the flat of slot i, while the
        // object's name counts from 1.
        vacancy->_vacancyList.emplace_back(flat);
    }
    // One more pilaster than there are rooms, so that both ends of the storey get one. The clamp
    // moves the outer two inwards by half their width: the first would stand at -277.5 and is put
    // at -275.5, which keeps its whole 4 units on the storey.
    for (int i = 0; i <= ConstData::NUM_FLOOR_ROOM; ++i) {
        const float x =
            std::clamp(-kFloorWidth / 2 + ConstData::SIZE_WIDTH_FLOOR * static_cast<float>(i),
                       -kFloorWidth / 2 + 2.0f, kFloorWidth / 2 - 2.0f);
        picture(*piece("Pilaster", {4.0f, 96.0f}, {x, kRoomY}, g), "mansion_floor_pilaster");
    }
    picture(*piece("Beam", {kFloorWidth, 7.0f}, {0.0f, kFloorHeight / 2 - 3.5f}, g),
            "mansion_floor_beam");
    picture(*piece("Slab", {kFloorWidth, 8.0f}, {0.0f, -kFloorHeight / 2 + 4.0f}, g),
            "mansion_floor_slab");
    // The pennant stands outside the storey's left edge: centred at -277.5 - 14 = -291.5 and 40
    // wide, it ends at -311.5, still inside the 640-wide screen's edge at -320.
    GameObject* flag = piece("FlagManager", {40.0f, 48.0f}, {-kFloorWidth / 2 - 14.0f, 12.0f}, g);
    picture(*flag, "mansion_flag");
    flag->transform().localScale = {-1.0f, 1.0f, 1.0f};
    flag->setActive(false);
    return g;
}

// Gives a room template its behaviour. The kind picks the room class, then the fields common to
// the room classes are filled through the base pointer, so a new kind needs its own case before
// the shared part below.
void addRoomComponent(GameObject& g, Kind kind, const RoomKindInfo& info,
                      const RoomLevelInfo& level) {
    BaseMansionRoom* room = nullptr;
    switch (kind) {
        case Kind::NORMAL_HOUSE:
        case Kind::BIG_HOUSE:
        case Kind::CELEB_HOUSE: {
            auto* house = g.addComponent<MansionHouseRoom>();
            // Rent and payment interval come from the level, not the kind, so each house template
            // carries its own level's figures. Shops get neither.
            house->_rent = level._rent;
            house->_updateTimeSpace = level._updateTimeSpace;
            auto* sound = g.addComponent<SoundPlayer>();
            sound->_soundInfoList = {{SoundPlayer::MOVE_KIND::CLICK, "click"},
                                     {SoundPlayer::MOVE_KIND::CLICK, "hanko"}};
            house->_soundPlayer = sound;
            room = house;
            break;
        }
        case Kind::WEAPON:
            room = g.addComponent<MansionWeaponRoom>();
            break;
        case Kind::ARMOR:
            room = g.addComponent<MansionArmorRoom>();
            break;
        case Kind::TOOL:
            room = g.addComponent<MansionToolRoom>();
            break;
        case Kind::COMPOSITION:
            room = g.addComponent<MansionCompositionRoom>();
            break;
        case Kind::PAWN:
            room = g.addComponent<MansionPawnshopRoom>();
            break;
        case Kind::SMITH:
            room = g.addComponent<MansionSmithRoom>();
            break;
        case Kind::FLOOR:
            // A plain floor is not a room. It leaves here without a room component, window changer
            // or button, and the shared lines below never see a null room.
            return;
    }
    room->_kind = kind;
    room->_level = level._level;
    room->_width = info._width;
    room->_houseName = info._houseName;
    room->_languageNameTag = info._languageNameTag;
    // Houses are left out here, as they have no shop window to enter.
    if (floor_rules::isShop(kind)) {
        g.addComponent<MansionEnterAccessor>();
    }
    auto* changer = g.addComponent<MansionEnterWindowChanger>();
    changer->_houseWindowSprite = bk::Sprites::get("mansion_popup_house");
    changer->_shopWindowSprite = bk::Sprites::get("mansion_popup_shop");
    changer->_houseNameSprite = bk::Sprites::get("mansion_plate_house");
    changer->_shopNameSprite = bk::Sprites::get("mansion_plate_shop");
    // The touch control.
    auto* button = g.addComponent<bk::Button>();
    // The method is bound by its name in a string, so the compiler does not notice if enterRoom is
    // renamed in the room classes.
    button->onClick.bindMessage(room, "enterRoom");
}

// Makes the template for one kind at one level: the picture, the coin bubble and chimney wisp if
// it is a house, and last the room component with its button. The links to the next level are
// added later by addRoomTemplates.
GameObject* roomTemplate(const RoomKindInfo& info, const RoomLevelInfo& level) {
    const Kind kind = info._kind;
    const std::string name =
        "Room_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(level._level);
    GameObject* g = piece(name,
                          {static_cast<float>(art::roomPixelWidth(info._width)),
                           static_cast<float>(art::kRoomPixelHeight)},
                          {kRoomX, kRoomY});
    // The room's own picture takes hits, because the button added by addRoomComponent is tapped
    // through it.
    picture(*g, art::roomSprite(kind, level._level, info._width), true);
    if (floor_rules::isHouse(kind)) {
        // The coin bubble of a due house bobs over its roof line.
        GameObject* label = piece("CoinLabel", {56.0f, 62.0f}, {0.0f, 56.0f}, g);
        picture(*label, "mansion_coin_label");
        // The bob ends at the height where it began, 56, so the loop has no visible jump. The
        // bubble itself stays hidden until a payment is due.
        auto bob = std::make_shared<bk::AnimationClip>("CoinLabelBob", 1.2f, true);
        bob->position("", {{0.0f, {0.0f, 56.0f, 0.0f}},
                           {0.6f, {0.0f, 62.0f, 0.0f}},
                           {1.2f, {0.0f, 56.0f, 0.0f}}});
        label->addComponent<bk::Animator>()->addState("CoinLabelBob", bob);
        label->setActive(false);
        // A wisp from the chimney, each house in its own time.
        const float x = static_cast<float>(art::roomPixelWidth(info._width)) / 2.0f - 18.0f;
        GameObject* wisp = piece("Wisp", {14.0f, 14.0f}, {x, 40.0f}, g);
        picture(*wisp, "mansion_house_wisp");
        bk::Image* wispImage = wisp->getComponent<bk::Image>();
        // The wisp starts transparent because the Still state animates nothing. Without this it
        // would hang over the roof as a fixed blot until the house's delay has passed.
        wispImage->color.a = 0.0f;
        auto puff = std::make_shared<bk::AnimationClip>("HouseIdle", 3.0f, true);
        // The animator sits on the room, so the clip reaches the wisp by its child name, which
        // must stay the same as the piece's. The alpha is 0 at both ends of the loop, which hides
        // the jump from height 64 back to 40.
        puff->position("Wisp", {{0.0f, {x, 40.0f, 0.0f}}, {3.0f, {x + 6.0f, 64.0f, 0.0f}}});
        puff->alpha("Wisp", {{0.0f, 0.0f}, {0.6f, 0.8f}, {2.2f, 0.5f}, {3.0f, 0.0f}});
        auto* idle = g->addComponent<bk::Animator>();
        idle->addState("Still", nullptr);  // nothing moves until the house's own delay is up
        idle->addState("HouseIdle", puff);
        auto* houseAnimation = g->addComponent<MansionHouseAnimation>();
        houseAnimation->_animation = idle;
        houseAnimation->_animeName = "HouseIdle";
        // The same 3 seconds as the puff clip's length, so the houses' delays can spread over one
        // whole cycle.
        houseAnimation->_startMaxTime = 3.0f;
    }
    addRoomComponent(*g, kind, info, level);
    return g;
}

// The picture takes hits so that the button can be tapped. With `working` false the button is made
// non-interactable, and whoever adds its dialog has to enable it.
bk::Button* iconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                       Vec2 pos, bool working) {
    GameObject* g = piece(name, {96.0f, 64.0f}, pos, &parent);
    picture(*g, sprite, true);
    auto* b = g->addComponent<bk::Button>();
    // Level-up and moves open their own dialogs; until they are there the buttons stay grey.
    b->setInteractable(working);
    return b;
}

// What buildPopup hands back. The array is indexed by MansionRoomCreator's enum and copied slot by
// slot into that component, so a slot left unfilled arrives there as null.
struct Popup {
    GameObject* root = nullptr;
    std::array<GameObject*, MansionRoomCreator::ENTER_OBJECT_COUNT> objects{};
};

// Builds the popup's canvas and its layer, with the close area first and the window after it. That
// order matters: the window lies above the close area, so its picture catches taps that would
// otherwise close the popup.
Popup buildPopup() {
    Popup p;
    GameObject* canvas = build::canvas("EnterCanvas", 3);
    GameObject* layer = GameObject::create("EnterManager", &canvas->transform());
    bk::rectOf(*layer).stretchToParent();
    auto* mover = layer->addComponent<MansionEnterMover>();

    // A tap beside the window closes the popup.
    GameObject* close = GameObject::create("CloseArea", &layer->transform());
    bk::rectOf(*close).stretchToParent();
    close->addComponent<bk::HitGraphic>()->raycastTarget = true;
    auto* closeButton = close->addComponent<bk::Button>();
    auto* closer = close->addComponent<VisibleGameObject>();
    // The whole layer is hidden, not the close area alone, so the window and the tap catcher
    // disappear together and the rooms beneath can be tapped again.
    closer->addDisableObject(layer);
    closeButton->onClick.bindMessage(closer, "changeVisible");

    GameObject* window = piece("EnterWindow", {336.0f, 130.0f}, {0.0f, 0.0f}, layer);
    GameObject* image = piece("WindowImage", {336.0f, 90.0f}, {0.0f, 0.0f}, window);
    picture(*image, "mansion_popup_shop", true);  // taps on the window stay in it
    GameObject* arrow = piece("Arrow", {40.0f, 24.0f}, {0.0f, -56.0f}, window);
    picture(*arrow, "mansion_popup_arrow");
    // The plate spans 37.5 to 77.5 and the window image ends at 45, so the two overlap by 7.5 and
    // no gap shows between them.
    GameObject* plate = piece("NamePlate", {336.0f, 40.0f}, {0.0f, 57.5f}, window);
    picture(*plate, "mansion_plate_shop");
    build::text(*plate, "NameText", "", 26, bk::Color::white(), bk::TextAnchor::MiddleCenter,
                kCentre, {0.0f, 1.0f}, {320.0f, 36.0f});

    // The time gauge takes nearly the same place as the name plate, 30 to 74 against 37.5 to 77.5.
    // Built later, it covers the plate where both are shown.
    GameObject* gauge = piece("TimeGauge", {200.0f, 44.0f}, {0.0f, 52.0f}, window);
    picture(*gauge, "mansion_time_gauge");
    auto* timeText =
        build::text(*gauge, "TimeText", "00:00", 28, art::palette::cream,
                    bk::TextAnchor::MiddleCenter, kCentre, {16.0f, 0.0f}, {150.0f, 40.0f});
    timeText->gameObject().addComponent<MansionEnterCoinTime>();

    bk::Button* enter =
        iconButton(*window, "EnterButton", "mansion_button_enter", {-108.0f, 0.0f}, true);
    // Unlike the one on the close area, this component is given the layer but not bound to the
    // click; the tap goes to MansionEnterButton.
    auto* enterVisible = enter->gameObject().addComponent<VisibleGameObject>();
    enterVisible->addDisableObject(layer);
    auto* enterButton = enter->gameObject().addComponent<MansionEnterButton>();
    enter->onClick.bindMessage(enterButton, "clickEnterButton");
    // The three buttons are 96 wide and stand 108 apart, which leaves 12 between neighbours. The
    // outer ones end at 156, again 12 short of the window's edge at 168.
    bk::Button* move =
        iconButton(*window, "MoveButton", "mansion_button_move", {0.0f, 0.0f}, false);
    bk::Button* levelUp =
        iconButton(*window, "LevelUpButton", "mansion_button_levelup", {108.0f, 0.0f}, false);
    // The mark is a child of the level-up button, so hiding the button hides it as well.
    GameObject* maxLevel = piece("MaxLevel", {96.0f, 40.0f}, {0.0f, 0.0f}, &levelUp->gameObject());
    picture(*maxLevel, "mansion_max_level");
    maxLevel->setActive(false);

    mover->_enterManager = layer;
    mover->_enterWindow = window;
    mover->_enterArrow = arrow;
    mover->_windowImage = image->getComponent<bk::Image>();
    // Hidden once it is fully built; the popup is not meant to show until a room is tapped.
    layer->setActive(false);

    using R = MansionRoomCreator;
    p.root = layer;
    p.objects[R::POPUP_ROOT] = layer;
    p.objects[R::ENTER_BUTTON] = &enter->gameObject();
    // LEVEL_UP and LEVEL_UP_OBJECT below both hold the same button. If the button is ever split
    // into two objects, both slots need looking at.
    p.objects[R::LEVEL_UP] = &levelUp->gameObject();
    p.objects[R::LEVEL_MAX] = maxLevel;
    p.objects[R::LEVEL_UP_OBJECT] = &levelUp->gameObject();
    p.objects[R::MOVE_OBJECT] = &move->gameObject();
    p.objects[R::WINDOW_IMAGE] = image;
    p.objects[R::TIME_GAUGE] = gauge;
    p.objects[R::NAME_PLATE] = plate;
    return p;
}

// The pop-up that rises over a house that paid: the coin, "+" and the rent in golden digits.
GameObject* coinPopupTemplate() {
    // Narrower than a house and a half, so two houses' pop-ups side by side never overlap.
    GameObject* g = piece("HouseCoinWindow", {136.0f, 56.0f}, {0.0f, 40.0f});
    picture(*g, "mansion_coin_popup");
    g->addComponent<HouseCoinWindowAnime>();
    auto rise = std::make_shared<bk::AnimationClip>("HouseCoinWindowAnimation", 1.2f);
    // The first key repeats the template's own height of 40, so the pop-up does not jump when the
    // clip starts. It rises fast at first, 56 units in half a second, then drifts 24 more while it
    // fades.
    rise->position(
        "",
        {{0.0f, {0.0f, 40.0f, 0.0f}}, {0.5f, {0.0f, 96.0f, 0.0f}}, {1.2f, {0.0f, 120.0f, 0.0f}}});
    rise->alpha("", {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.2f, 0.0f}});
    // The event is keyed before the clip's last key at 1.2, and it calls endAnimation by name, the
    // method HouseCoinWindowAnime has to offer.
    rise->event(0.99f, "endAnimation");
    auto* anim = g->addComponent<bk::Animator>();
    anim->addState("HouseCoinWindowAnimation", rise);

    GameObject* coin = piece("CoinImage", {40.0f, 40.0f}, {-42.0f, 0.0f}, g);
    picture(*coin, "icon_coin");
    auto spin = std::make_shared<bk::AnimationClip>("HouseCoinAnimation", 0.6f, true);
    // Squeezing the width to a tenth and back makes a flat picture look like a turning coin; the
    // height stays as it is.
    spin->scale(
        "", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.3f, {0.1f, 1.0f, 1.0f}}, {0.6f, {1.0f, 1.0f, 1.0f}}});
    coin->addComponent<bk::Animator>()->addState("HouseCoinAnimation", spin);

    // The digit is made without a parent because it serves as the prefab for the number, not as a
    // visible part of the pop-up.
    GameObject* digitTemplate = piece("Digit", {22.0f, 30.0f}, {0.0f, 0.0f});
    picture(*digitTemplate, art::numberSpriteName(0));
    GameObject* rent = piece("RentText", {100.0f, 30.0f}, {-22.0f, 0.0f}, g);
    auto* digits = rent->addComponent<NumberImageCreator>();
    for (int d = 0; d < 10; ++d) {
        // Entry d must be the picture of digit d, so the list has to be filled in order from 0 to
        // 9.
        digits->_numberImageList.push_back(bk::Sprites::get(art::numberSpriteName(d)));
    }
    digits->_anotherImageList = {bk::Sprites::get("mansion_plus")};
    digits->_prefab = digitTemplate;
    digits->_space = -2.0f;
    return g;
}

// The collect-all control and the back stage whose animation pays.
MenuMoneyCollectButton* buildCollectAll() {
    GameObject* canvas = build::canvas("MenuCanvas", 4);
    GameObject* stage =
        build::rect(*canvas, "MenuBackStage", {1.0f, 0.0f}, {-82.0f, 88.0f}, {130.0f, 130.0f});
    // The tap takes an indirect path: the button's click goes to the collect component, which
    // holds this stage's animator, and the clip's moneyCollect event does the paying through the
    // back stage, which in turn holds the collect component.
    auto* backStage = stage->addComponent<MansionMenuBackStage>();
    auto* anim = stage->addComponent<bk::Animator>();
    auto shake = std::make_shared<bk::AnimationClip>("MoneyCollect", 0.5f);
    // The path names the child built below, so the two strings have to stay equal. The last key
    // returns to full scale, and the button is not left squashed.
    shake->scale("MoneyCollectButton", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                        {0.15f, {1.15f, 0.9f, 1.0f}},
                                        {0.3f, {0.95f, 1.08f, 1.0f}},
                                        {0.5f, {1.0f, 1.0f, 1.0f}}});
    shake->event(0.6f, "moneyCollect");
    // Idle has no clip, so the button rests until the MoneyCollect state is played.
    anim->addState("Idle", nullptr);
    anim->addState("MoneyCollect", shake);
    GameObject* button =
        build::rect(*stage, "MoneyCollectButton", kCentre, {0.0f, 0.0f}, {120.0f, 120.0f});
    picture(*button, "mansion_collect_all", true);
    auto* b = button->addComponent<bk::Button>();
    auto* collect = button->addComponent<MenuMoneyCollectButton>();
    auto* sound = button->addComponent<SoundPlayer>();
    sound->_soundInfoList = {{SoundPlayer::MOVE_KIND::CLICK, "hanko"}};
    collect->_backStageAnimator = anim;
    collect->_soundPlayer = sound;
    b->onClick.bindMessage(collect, "clickMoneyCollectButton");
    backStage->_bMoneyCollect = collect;
    return collect;
}

// The cost of raising a room of that kind from `level`, as the content sets it.
MansionRoomLevelUpInfo* levelUpInfo(const RoomKindInfo& info, const RoomLevelInfo& level) {
    // The caller must have checked that `level` has a level-up entry, as it is dereferenced here
    // without a test; the top level has none.
    GameObject* g = GameObject::createSceneTemplate("LevelUpInfo_" +
                                                    std::to_string(static_cast<int>(info._kind)) +
                                                    "_" + std::to_string(level._level));
    auto* cost = g->addComponent<MansionRoomLevelUpInfo>();
    cost->_money = level._levelUp->_money;
    for (const auto& m : level._levelUp->_materialList) {
        MansionRoomLevelUpInfo::MaterialData d;
        // The content refers to a material by its key, while the cost object holds the item's
        // template, so the key is resolved once here.
        d._material = InventoryAssets::Instance().findTemplate(m._material);
        d._needNum = m._needNum;
        cost->_materialList.push_back(d);
    }
    return cost;
}

// A drifting cloud, placed from the middle of the building's cloud container.
GameObject* cloudTemplate(const std::string& sprite, Vec2 size) {
    GameObject* g = piece("Cloud", size, {0.0f, 0.0f});
    picture(*g, sprite);
    g->addComponent<GameCloud>();
    return g;
}

// Decorative clouds that stand still in a sky piece: a few sets, one of them shown.
void decorativeClouds(GameObject& sky) {
    auto* random = sky.addComponent<CloudRandom>();
    // The third number of each entry is not a depth but a size mark: above 0.5 means the big
    // cloud. {150, 90, 1} gives a normal cloud of 180 by 68 at (150, 90), and {-190, 300, 0} a
    // small one of 120 by 48.
    const std::array<std::array<bk::Vec3, 2>, 3> sets = {{
        {{{-190.0f, 300.0f, 0.0f}, {150.0f, 90.0f, 1.0f}}},
        {{{170.0f, 380.0f, 0.0f}, {-120.0f, 40.0f, 1.0f}}},
        {{{-60.0f, 250.0f, 0.0f}, {220.0f, -80.0f, 1.0f}}},
    }};
    for (size_t i = 0; i < sets.size(); ++i) {
        GameObject* set =
            piece("CloudSet" + std::to_string(i), {640.0f, 1136.0f}, {0.0f, 0.0f}, &sky);
        for (const bk::Vec3& c : sets[i]) {
            const bool big = c.z > 0.5f;
            GameObject* puff =
                piece("Cloud", big ? Vec2{180.0f, 68.0f} : Vec2{120.0f, 48.0f}, {c.x, c.y}, set);
            picture(*puff, big ? "mansion_cloud_normal" : "mansion_cloud_small");
        }
        random->CloudSet.emplace_back(set);
    }
}

// The sky piece the building stands in. Named "Building": the builder makes the storeys and
// rooms as its children, at fixed places among them, so nothing else lives in it.
GameObject* buildingPiece() {
    return container("Building");
}

// The cloud container, drawn behind the storeys: the yard at the building's foot with its
// standing clouds, and the drifting clouds the spawner puts behind them.
GameObject* cloudContainer() {
    GameObject* g = container("CloudParent");
    GameObject* yard = piece("Yard", {640.0f, 1136.0f}, {0.0f, 0.0f}, g);
    // The clouds are made before the ground picture so that the ground draws over them.
    decorativeClouds(*yard);
    // 620 high and centred at -258, the ground reaches from -568, the bottom edge of the 1136-high
    // yard, up to 52, a little above its middle.
    GameObject* ground = piece("YardImage", {640.0f, 620.0f}, {0.0f, -258.0f}, yard);
    picture(*ground, "bg_mansion_yard");
    return g;
}

// A repeated piece of sky over the first.
GameObject* skyPiece() {
    GameObject* g = container("SkyPiece");
    decorativeClouds(*g);
    return g;
}

// The sky scrolls: the canvas is the scroll view, the stage its column of sky pieces, and
// the building stands in the column's first piece. The coin pop-ups fly over it.
struct SkyView {
    // Pointers to the view's parts, which buildMansionBuilding passes on to the components that
    // scroll, fill and cover the sky.
    GameObject* canvas = nullptr;
    bk::HitGraphic* dragArea = nullptr;
    GameObject* stage = nullptr;
    bk::ScrollRect* scroll = nullptr;
    BackgroundScroll* clamp = nullptr;
    GameObject* coinHolder = nullptr;
};

SkyView buildSkyView() {
    GameObject* canvas = build::canvas("MansionCanvas", 0);
    // The scroll view sits on the canvas, and it needs a graphic there that takes hits; otherwise
    // a drag starting on empty sky would reach nothing.
    auto* dragArea = canvas->addComponent<bk::HitGraphic>();
    dragArea->raycastTarget = true;
    GameObject* stage = GameObject::create("MansionStage", &canvas->transform());
    {
        bk::RectTransform& r = bk::rectOf(*stage);
        // Anchor and pivot are both at the top centre, so the stage hangs from the canvas's top
        // edge and a change of its height moves the lower end.
        r.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        r.setPivot({0.5f, 1.0f});
        r.setSizeDelta({640.0f, 1136.0f});
        r.setAnchoredPosition({0.0f, 0.0f});
    }
    auto* scroll = canvas->addComponent<bk::ScrollRect>();
    scroll->content = &bk::rectOf(*stage);
    scroll->vertical = true;
    scroll->horizontal = false;
    auto* clamp = canvas->addComponent<BackgroundScroll>();
    // The clamp is not complete yet: its display scale belongs to the system object and is set in
    // buildMansionBuilding.
    clamp->_content = stage;
    scroll->onValueChanged.bindMessage(clamp, "changeScrollPosition");
    // A sibling of the stage and not a part of the scrolled content. Made after the stage, it
    // draws over the building.
    GameObject* coinHolder = build::stretched(*canvas, "CoinPopups");
    return {canvas, dragArea, stage, scroll, clamp, coinHolder};
}

// The shops the rooms open, in kind order WEAPON to SMITH.
void buildShops(MansionRoomCreator* rooms, GameObject* shopCanvas, BagHandler* bags) {
    InventoryAssets& assets = InventoryAssets::Instance();
    shop_windows::Sources sources;
    // The windows are given pointers to the lists inside InventoryAssets, not copies of them.
    sources.items = &assets._itemList;
    sources.recipes = &assets._compositionList;
    sources.bags = assets.bags();
    sources.bagHandler = bags;

    using shop_windows::Kind;
    // Inside this function Kind means the shop windows' own enum and hides the room kind alias
    // used elsewhere. The two lists filled below grow together, so one index serves both: Weapon
    // is 0 and Smith is 5.
    for (Kind k :
         {Kind::Weapon, Kind::Armor, Kind::Tool, Kind::Composition, Kind::Pawn, Kind::Smith}) {
        GameObject* window = shop_windows::build(k, *shopCanvas, sources);
        rooms->_windowList.emplace_back(window);
        rooms->_shopInfoList.emplace_back(window->getComponent<ProductWindowInfo>());
        // Leaving a shop brings the hub's music back.
        if (bk::Transform* t = window->transform().find("Frame/CloseButton")) {
            // Added to the close button beside its other duties. A window without a child at that
            // path is left as it is.
            auto* cancel = t->gameObject().addComponent<MansionShopBGMCancel>();
            t->gameObject().getComponent<bk::Button>()->onClick.bindMessage(cancel,
                                                                            "cancelShopBGM");
        }
    }
}

// Room templates by kind and level, from the content.
void addRoomTemplates(MansionRoomCreator* rooms, const RoomCatalogue& catalogue) {
    for (const RoomKindInfo& info : catalogue.kinds()) {
        MansionRoomCreator::Templates* list = rooms->templateList(info._kind);
        // A kind the creator keeps no list for gets no templates.
        if (list == nullptr) {
            continue;
        }
        for (const RoomLevelInfo& level : info._levels) {
            list->emplace_back(roomTemplate(info, level));
        }
        // Each level names the next and what it costs; the top level neither.
        for (size_t i = 0; i < list->size(); ++i) {
            // The linking needs a second pass, because a level points at the next one's template,
            // which must exist by then. With three levels, entries 0 and 1 link to 1 and 2, and
            // entry 2 keeps both fields unset. Pairing list entry i with level i relies on the
            // list being empty before the first pass.
            GameObject* t = (*list)[i].get();
            auto* levelUp = t->addComponent<MansionLevelUpAccessor>();
            t->addComponent<MansionMoveAccessor>();
            const RoomLevelInfo& level = info._levels[i];
            if (i + 1 < list->size() && level._levelUp) {
                levelUp->_levelUpRoomObject = (*list)[i + 1];
                levelUp->_levelUpInfo = levelUpInfo(info, level);
            }
        }
    }
}

// The storey, entrance and roof templates and the containers the builder fills.
void addStoreyTemplates(MansionFloorCreator* floors) {
    floors->_floorObj = floorTemplate();
    for (int level = 1; level <= 4; ++level) {
        // The offsets bring the tall pictures to a storey's edges at 55.5 and -55.5: the lobby's
        // top is at -9.5 + 65 = 55.5, and the roof's lower edge at 19.5 - 75 = -55.5.
        const std::string lv = std::to_string(level);
        // The lobby's top and the roof's eaves overlap the storeys by the builder's 3 units.
        floors->_entranceObjList[static_cast<size_t>(level - 1)] =
            storeyTemplate("Entrance", "mansion_entrance_" + lv, {600.0f, 130.0f}, -9.5f);
        floors->_roofTopObjList[static_cast<size_t>(level - 1)] =
            storeyTemplate("RoofTop", "mansion_rooftop_" + lv, {600.0f, 150.0f}, 19.5f);
    }
    floors->_cloudParent = cloudContainer();
    floors->_effectParent = container("EffectParent");
    floors->_oldmanParent = container("OldmanParent");
}

}  // namespace

// Builds everything and returns the few parts the caller needs to add more wiring. `bags` is
// passed through to the shop windows.
MansionBuilding buildMansionBuilding(BagHandler* bags) {
    // Must come first, since the pictures and the sprite lists below look their sprites up by name
    // while they are being built.
    art::registerMansionSprites();
    const RoomCatalogue& catalogue = RoomCatalogue::Instance();
    const SkyView view = buildSkyView();
    Popup popup = buildPopup();
    MenuMoneyCollectButton* collect = buildCollectAll();

    GameObject* shopCanvas = build::canvas("ShopCanvas", 5);

    GameObject* system = GameObject::create("MansionSystem");
    // Components added from here on can be wired in whatever order their pointers become
    // available.
    system->setActive(false);  // wired before it wakes
    system->addComponent<MansionDataKeeper>();
    auto* fader = system->addComponent<MansionBGMFader>();
    fader->_mansionBGM = art::sound("mansion");
    fader->_shopBGM = art::sound("shop");
    auto* sweep = system->addComponent<HouseCoinUpdator>();
    auto* coins = system->addComponent<CoinAnimationCreator>();
    coins->_prefab = coinPopupTemplate();
    // The container is a template without a parent, while the holder on the next line is a live
    // object on the sky's canvas.
    coins->_parent = piece("HouseCoinContainer", {1.0f, 1.0f}, {0.0f, 0.0f});
    coins->_parentParent = view.coinHolder;
    auto* scale = system->addComponent<GameDisplayScale>();
    view.clamp->_displayScale = scale;
    auto* sky = system->addComponent<BackgroundCreator>();
    // The order counts: the building's piece comes first, as the foot of the column, and the
    // second is the sky repeated above it.
    sky->_backgroundList = {buildingPiece(), skyPiece()};
    sky->_parent = view.stage;
    sky->_scrollRect = view.scroll;
    sky->_displayScale = scale;
    sky->_scrollImage = view.dragArea;
    auto* clouds = system->addComponent<GameCloudCreator>();
    clouds->_cloudSmallObject = cloudTemplate("mansion_cloud_small", {120.0f, 48.0f});
    clouds->_cloudNormalObject = cloudTemplate("mansion_cloud_normal", {180.0f, 68.0f});
    clouds->_cloudBigObject = cloudTemplate("mansion_cloud_big", {260.0f, 96.0f});
    clouds->_scaler = scale;
    auto* rooms = system->addComponent<MansionRoomCreator>();
    auto* floors = system->addComponent<MansionFloorCreator>();
    sky->_floorCreator = floors;
    floors->_cloudCreator = clouds;

    buildShops(rooms, shopCanvas, bags);
    // Both arrays use the same enum as index, so the copy keeps each object in its slot.
    for (size_t i = 0; i < popup.objects.size(); ++i) {
        rooms->_enterObjectList[i] = popup.objects[i];
    }
    // The entries are told apart by position. The first two are the same object, the system
    // itself, because both components sit on it; the third is the collect-all button.
    rooms->_coinList = {&coins->gameObject(), &sweep->gameObject(), &collect->gameObject()};

    addRoomTemplates(rooms, catalogue);
    addStoreyTemplates(floors);
    // Waking comes last on purpose. Moved further up, it would start the components with empty
    // template lists and null references.
    system->setActive(true);

    MansionBuilding parts;
    parts.system = system;
    // The collect button lies two levels below its canvas, under the back stage, so the canvas is
    // found as the root of its tree.
    parts.menuCanvas = &collect->gameObject().transform().root()->gameObject();
    parts.popupLayer = popup.root;
    // This button and the move button are handed out still non-interactable, so that the caller
    // can attach their dialogs and enable them.
    parts.levelUpButton = popup.objects[MansionRoomCreator::LEVEL_UP];
    parts.moveButton = popup.objects[MansionRoomCreator::MOVE_OBJECT];
    return parts;
}

}  // namespace scenes

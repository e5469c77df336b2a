// Building in the mansion: the overlap rule, the list and its material window, placing a room
// on a floor, and the confirmation: what it pays and saves, the storey it adds, its animation's
// timing and the completion window, and the confirms it refuses without changing anything.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/item_list.h"
#include "game/inventory/item_stats.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/rent.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/build_list.h"
#include "game/progression/build_save_data.h"
#include "game/progression/construction.h"
#include "game/progression/placement.h"
#include "game/progression/placement_rules.h"

namespace {

using bk::GameObject;
using Kind = ConstData::ROOM_KIND;
using Item = ConstData::ITEM_KIND;

TEST(OverlapRule, RoomsThatShareASlotOverlapAndRoomsThatOnlyTouchDoNot) {
    using placement_rules::overlaps;
    // The new room's slot is 0-based while the standing room's number is 1-based. In the case {0,
    // 2, 2, 1} the new room covers slots 0..1 and the other stands on slot 1, so they overlap.
    const struct {
        int slot, width, number, otherWidth;
        bool overlap;
    } cases[] = {
        {0, 1, 1, 1, true},                       // the same slot
        {0, 1, 2, 1, false},                      // side by side
        {1, 1, 1, 1, false}, {0, 2, 2, 1, true},  // the new room's right half on the other
        {0, 2, 3, 1, false},                      // it ends on slot 1, the other starts on 2
        {3, 3, 1, 3, false},                      // 3..5 beside 0..2
        {2, 3, 1, 3, true},                       // 2..4 over 0..2's last slot
        {4, 2, 6, 1, true},                       // 4..5 over slot 5
        {5, 1, 4, 2, false},                      // the other covers 3..4
        {1, 1, 1, 3, true},                       // inside a wide room
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlaps(c.slot, c.width, {c.number, c.otherWidth}), c.overlap)
            << "slot " << c.slot << " width " << c.width << " against " << c.number << "/"
            << c.otherWidth;
    }
    // With no rooms nothing can overlap, and one hit among several is enough: slots 0..2 miss the
    // room on slot 4 but meet the one on 2..3.
    EXPECT_FALSE(placement_rules::layered(0, 3, {}));
    EXPECT_TRUE(placement_rules::layered(0, 3, {{5, 1}, {3, 2}}));
}

// Answers the build's mission question as told and counts the builds it heard of.
class FakeEvaluator : public bk::ComponentT<FakeEvaluator, MissionEvaluator> {
  public:
    // Decides whether the completion window's OK button goes on to open the mission window.
    bool answer = false;
    int builds = 0;
    // Starts at -1 because 0 is a real kind, the normal house.
    int lastKind = -1;
    bool updateLevelUpClear(int, int) override { return false; }
    bool updateBuildClear(int kind) override {
        ++builds;
        lastKind = kind;
        return answer;
    }
};

// Counts the new backdrop pieces.
class FakeBackdrop : public bk::ComponentT<FakeBackdrop> {
  public:
    // The backdrop is reached by message name rather than by type, so this string has to match the
    // one the build sends.
    FakeBackdrop() { onMessage("addBackground", &FakeBackdrop::addBackground); }
    int pieces = 0;
    void addBackground() { ++pieces; }
};

// A file that was never written reads as an empty string, which lets a test compare the text
// before and after a step even when there is no file at all.
std::string fileText(const std::string& name) {
    return bk::Files::readText(bk::Files::dataDir() + "/" + name).value_or("");
}

// A building of one storey with a house (width 1, rent every 180 s), a celebrity's house
// (width 3) and a weapon shop (width 2) to build, a material, the placement overlay and the
// confirmation wired as the hub wires them.
class ConstructionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The storey count has to be stored before the system wakes, because the building is made
        // from it at the first frame.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        wood = GameObject::createTemplate("Wood");
        auto* m = wood->addComponent<MaterialStatus>();
        m->_name = "Wood";
        m->_itemKind = Item::MATERIAL;
        items._materialList = {wood};
        // Each bag list needs the item list to look items up in; both are members of the fixture
        // and are shared by address.
        for (BagList* b : bagLists()) {
            b->_itemList = &items;
        }
        GameObject* bagObject = GameObject::create("Bags");
        bagObject->addComponent<EquipmentBagHandler>();
        bagObject->addComponent<MultipleBagHandler>();
        bags = bagObject->addComponent<BagHandler>();
        bags->_bagList = bagLists();
        stats = GameObject::create("PlayerStats")->addComponent<PlayerStats>();

        GameObject* canvas = GameObject::create("MansionCanvas");
        canvas->addComponent<bk::Canvas>();
        building = GameObject::create("Building", &canvas->transform());
        bk::RectTransform& r = bk::rectOf(*building);
        // Anchored and pivoted at the lower left with a fixed size, the building has known
        // coordinates, and the storey heights computed in the tests can use 1136 directly.
        r.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.setPivot({0.0f, 0.0f});
        r.setSizeDelta({640.0f, 1136.0f});
        r.setAnchoredPosition({0.0f, 0.0f});

        GameObject* system = GameObject::create("MansionSystem");
        // Kept inactive while its components are added and their templates assigned; waking it
        // earlier would start the creators with empty fields.
        system->setActive(false);
        system->addComponent<MansionDataKeeper>();
        rooms = system->addComponent<MansionRoomCreator>();
        floors = system->addComponent<MansionFloorCreator>();
        backdrop = system->addComponent<FakeBackdrop>();
        floors->_floorObj = piece("MansionFloor", {555.0f, 111.0f});
        floors->_floorObj->addComponent<MansionFloor>();
        // One entrance and one rooftop piece for each of the four entrance levels, so a rise in
        // level finds its pieces.
        for (size_t i = 0; i < 4; ++i) {
            floors->_entranceObjList[i] = piece("Entrance", {600.0f, 130.0f});
            floors->_roofTopObjList[i] = piece("RoofTop", {600.0f, 150.0f});
        }
        floors->_parent = building;
        house = room("Room_0_1", Kind::NORMAL_HOUSE, 1);
        celeb = room("Room_8_1", Kind::CELEB_HOUSE, 3);
        shop = room("Room_1_1", Kind::WEAPON, 2);
        rooms->_houseRoomList = {house};
        rooms->_celebHouseRoomList = {celeb};
        rooms->_weaponRoomList = {shop};

        // The overlay over the building and the controls above it.
        GameObject* ui = GameObject::create("BuildCanvas");
        // Sorted above the mansion's canvas, so that a release over a storey lands on the overlay
        // first.
        ui->addComponent<bk::Canvas>()->sortingOrder = 7;
        overlay = GameObject::create("BuildTouchArea", &ui->transform());
        bk::rectOf(*overlay).stretchToParent();
        overlay->addComponent<bk::HitGraphic>()->raycastTarget = true;
        // The delegate is registered before the system is switched on, so it is already in the
        // list when the storeys are created.
        floors->_dFloorList.emplace_back(overlay->addComponent<FloorTouchDelegate>());
        overlay->addComponent<RoomTouchDelegate>();
        accessor = overlay->addComponent<BuildTouchRoomAccessor>();
        area = overlay->addComponent<BuildTouchArea>();
        temp = GameObject::create("BuildTemp")->addComponent<BuildTempData>();
        area->_tempData = temp;
        area->_mansionCreator = rooms;
        guard = GameObject::create("MenuGuard", &ui->transform());
        guard->setActive(false);
        accessor->_menuGuard = guard;
        complete = GameObject::create("BuildComplete");
        complete->setActive(false);
        missionWindow = GameObject::create("MissionWindow");
        missionWindow->setActive(false);
        // The button sits on the completion window itself, and the component added below hides
        // that same window when OK is clicked.
        okButton = complete->addComponent<BuildCompleteOKButton>();
        okButton->_missionWindow = missionWindow;
        complete->addComponent<VisibleGameObject>()->addDisableObject(complete);
        evaluator = GameObject::create("MissionClear")->addComponent<FakeEvaluator>();
        GameObject* controls = GameObject::create("PlacementControls");
        // The confirm button owns none of its parts; it ties together the selection, the overlay,
        // the bags, the creators and the completion window, all of which have to be set before a
        // click.
        yes = controls->addComponent<BuildConfirmYesButton>();
        yes->_tempData = temp;
        yes->_missionClear = evaluator;
        yes->_buildComplete = complete;
        yes->_buildCompOKButton = okButton;
        yes->_floorCreator = floors;
        yes->_touchArea = area;
        yes->_bagHandler = bags;
        yes->_backgroundCreator = system;
        // The overlay starts hidden, as it is before a placement, and the tests that place a room
        // show it themselves.
        overlay->setActive(false);
        system->setActive(true);
        world.step();  // the building is built at its first frame
    }

    GameObject* piece(const std::string& name, bk::Vec2 size) {
        GameObject* g = GameObject::createTemplate(name);
        bk::rectOf(*g).setSizeDelta(size);
        return g;
    }

    // Six slots of 92.5 make up a storey's 555 units, so a room of width 3 is 277.5 wide. Only
    // houses get a rent interval; other kinds become a weapon shop room.
    GameObject* room(const std::string& name, Kind kind, int width) {
        GameObject* g = piece(name, {92.5f * static_cast<float>(width), 96.0f});
        BaseMansionRoom* data = nullptr;
        if (floor_rules::isHouse(kind)) {
            auto* h = g->addComponent<MansionHouseRoom>();
            h->_updateTimeSpace = 180;
            data = h;
        } else {
            data = g->addComponent<MansionWeaponRoom>();
        }
        data->_kind = kind;
        data->_width = width;
        GameObject* alert = GameObject::create("AlertImage", &g->transform());
        // Red but fully transparent: the overlap warning only raises the alpha, so 0 reads as no
        // warning.
        alert->addComponent<bk::Image>()->color = {1.0f, 0.0f, 0.0f, 0.0f};
        return g;
    }

    // Pointers to the fixture's own lists, so the loop in SetUp and the bag handler work on the
    // same four objects.
    std::array<BagList*, 4> bagLists() { return {&weapons, &armours, &tools, &materials}; }

    // The name carries the kind's number, for example "Entry8" for the celebrity's house, which is
    // what the list rows are checked against. A wood count of 0 leaves the material list empty.
    std::shared_ptr<BuildData> entry(Kind kind, int money, int woodNeeded, GameObject* t) {
        auto b = std::make_shared<BuildData>();
        b->_name = b->_info = "Entry" + std::to_string(static_cast<int>(kind));
        b->_languageNameTag = b->_name;
        b->_detailKind = kind;
        b->_money = money;
        if (woodNeeded > 0) {
            b->_materialList.push_back({wood, woodNeeded});
        }
        b->_roomObject = t;
        return b;
    }

    // The row click: the selection takes the entry and its record exists unbuilt.
    void choose(const std::shared_ptr<BuildData>& e, int index) {
        // Clears the floor and number left by an earlier choice before the new entry is filled in.
        temp->deleteTempData();
        temp->setBuildData(e);
        temp->BuildName(e->_info);
        temp->Rank(1);
        temp->Index(index);
        temp->TimeSpace(BuildDataCreator::timeSpaceOf(*e));
        // The record is made only if it is missing, since lookups return the first match and a
        // second one would never be seen.
        if (BuildSaveData::Instance().searchBuildData(1, index) == nullptr) {
            BuildSaveData::Instance().createBuildData(1, index);
        }
    }

    // Storeys are found by their 1-based object name; the result is null when that storey has not
    // been built.
    GameObject* storey(int n) {
        bk::Transform* t = building->transform().find("MansionFloor" + std::to_string(n));
        return t != nullptr ? &t->gameObject() : nullptr;
    }

    // A release over the 0-based column of storey n.
    void tapSlot(int n, int column) {
        GameObject* f = storey(n);
        // In a helper this assertion only leaves the helper: the calling test goes on after the
        // failure.
        ASSERT_NE(f, nullptr);
        const bk::Vec3 c = f->transform().position();
        const float scale = bk::Canvas::screenScale();
        // The storey is centred on its position, so columns are measured from its left edge.
        // Column 2 has its centre at -277.5 + 92.5 * 2.5 = -46.25 units, which the screen scale
        // turns into pixels.
        const bk::Vec2 at{
            c.x + scale * (-555.0f / 2.0f + 92.5f * (static_cast<float>(column) + 0.5f)), c.y};
        // Press and release are queued together and both are handled in the single frame that
        // follows.
        bk::Pointer::pushDown(at);
        bk::Pointer::pushUp(at);
        world.step();
    }

    // Coins can only be added here, so the difference is added; it is negative when the purse has
    // to shrink, for example -50 from 120 to 70.
    void setCoins(int coins) { stats->addCoin(coins - stats->getHasCoin()); }
    int woodInBag() { return bags->getBagItemNum(wood, Item::MATERIAL); }
    // Works only while a preview stands, because neither the preview nor its alert image is
    // checked for null.
    float alertAlpha() const {
        return area->RoomPrefab()
            ->transform()
            .find("AlertImage")
            ->gameObject()
            .getComponent<bk::Image>()
            ->color.a;
    }

    bk::testkit::TestWorld world;
    // The components built in SetUp keep only the addresses of these lists, so they are members
    // here rather than locals of SetUp.
    ItemList items;
    WeaponBagList weapons;
    ArmorBagList armours;
    ToolBagList tools;
    MaterialBagList materials;
    GameObject* wood = nullptr;
    BagHandler* bags = nullptr;
    PlayerStats* stats = nullptr;
    GameObject* building = nullptr;
    MansionRoomCreator* rooms = nullptr;
    MansionFloorCreator* floors = nullptr;
    FakeBackdrop* backdrop = nullptr;
    GameObject* house = nullptr;
    GameObject* celeb = nullptr;
    GameObject* shop = nullptr;
    GameObject* overlay = nullptr;
    GameObject* guard = nullptr;
    GameObject* complete = nullptr;
    GameObject* missionWindow = nullptr;
    BuildTouchRoomAccessor* accessor = nullptr;
    BuildTouchArea* area = nullptr;
    BuildTempData* temp = nullptr;
    BuildCompleteOKButton* okButton = nullptr;
    FakeEvaluator* evaluator = nullptr;
    BuildConfirmYesButton* yes = nullptr;
};

TEST_F(ConstructionTest, AWideRoomIsPushedLeftToFitAndWarnsWhileItSharesASlot) {
    // A weapon shop stands on slots 2-3 (1-based).
    rooms->createRoom(*storey(1), 1, Kind::WEAPON, 1, 1, 2);
    choose(entry(Kind::CELEB_HOUSE, 100, 0, celeb), 0);
    overlay->setActive(true);
    // A frame has to pass after the overlay opens, because a release in the frame that opens it
    // places nothing.
    world.step();

    tapSlot(1, 5);  // the last column: a width of 3 takes slots 3..5
    ASSERT_TRUE(area->hasRoomPrefab());
    // The selection counts floors and slots from 0, so storey 1 is floor 0 and number 3 is the
    // fourth slot. Saved records count both from 1.
    EXPECT_EQ(temp->Floor(), 0);
    EXPECT_EQ(temp->Number(), 3);
    EXPECT_FALSE(area->Layered());
    EXPECT_FLOAT_EQ(alertAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(area->RoomPrefab()->transform().localPosition.x, floor_rules::previewX(3, 3));

    // In 0-based slots the shop covers 1..2 and the new room 2..4, so they share slot 2. The tap
    // is accepted and the room still moves there; only the warning shows the conflict.
    tapSlot(1, 2);  // slots 2..4 cover the shop's second slot
    EXPECT_EQ(temp->Number(), 2);
    EXPECT_TRUE(area->Layered());
    EXPECT_FLOAT_EQ(alertAlpha(), 0.5f);
    // Decide while overlapping builds nothing; the warning stays.
    BuildInMenuButton* controls = GameObject::create("Controls")->addComponent<BuildInMenuButton>();
    controls->_touchArea = area;
    controls->_yesButton = yes;
    controls->clickDecideButton();
    EXPECT_FALSE(accessor->Animation());
    // The shop was put up through the creator without a saved record, so a count of zero shows
    // that the decision saved nothing.
    EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
    EXPECT_FLOAT_EQ(alertAlpha(), 0.5f);

    // The same preview moves on the next tap; cancel takes it away.
    GameObject* preview = area->RoomPrefab();
    // Width 3 from column 4 would end past the last slot, so the room is pushed back to 3..5,
    // clear of the shop.
    tapSlot(1, 4);
    EXPECT_EQ(area->RoomPrefab(), preview);
    EXPECT_FALSE(area->Layered());
    controls->clickCancelButton();
    EXPECT_FALSE(area->hasRoomPrefab());
    EXPECT_TRUE(preview->destroyed());
}

TEST_F(ConstructionTest, TheReleaseThatOpensThePlacementDoesNotAlsoPlaceTheRoom) {
    choose(entry(Kind::NORMAL_HOUSE, 50, 0, house), 0);
    // The material window's go-on control lies over floor 1: its click opens the overlay and
    // hides the control, so in that frame nothing but the overlay is under the pointer.
    GameObject* ui = GameObject::create("MaterialCanvas");
    // One above the overlay's order of 7, so the button takes the first tap even once both are
    // over the storey.
    ui->addComponent<bk::Canvas>()->sortingOrder = 8;
    GameObject* place = GameObject::create("PlaceButton", &ui->transform());
    bk::RectTransform& r = bk::rectOf(*place);
    r.setSizeDelta({200.0f, 80.0f});
    const bk::Vec3 c = storey(1)->transform().position();
    r.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // The storey's position is in screen pixels while anchored positions are in canvas units,
    // hence the division by the scale. Column 2 lies 46.25 units left of the centre, well inside
    // the 200-wide button.
    r.setAnchoredPosition({c.x / bk::Canvas::screenScale(), c.y / bk::Canvas::screenScale()});
    place->addComponent<bk::Image>()->raycastTarget = true;
    auto* open = place->addComponent<VisibleGameObject>();
    open->addVisibleObject(overlay);
    open->addDisableObject(place);
    place->addComponent<bk::Button>()->onClick.bindMessage(open, "changeVisible");
    world.step();

    // This tap is the button's click. The overlay appears during the same release, and it must not
    // treat that release as a choice of slot.
    tapSlot(1, 2);
    ASSERT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(area->hasRoomPrefab());
    tapSlot(1, 2);  // the next release on the floor places it
    EXPECT_TRUE(area->hasRoomPrefab());
    EXPECT_EQ(temp->Number(), 2);
}

TEST_F(ConstructionTest, ARoomBuildIsPaidAndSavedAtOnceAndCompletesAfterFiveAndAHalfSeconds) {
    setCoins(120);
    bags->addItem(wood, Item::MATERIAL, 5);
    choose(entry(Kind::NORMAL_HOUSE, 50, 2, house), 0);
    overlay->setActive(true);
    world.step();
    tapSlot(1, 2);
    // Read before the confirm, because the first rent is due 180 seconds after this moment and no
    // frame runs in between.
    const int64_t confirmed = world.clock();
    yes->clickBuildConfirmYesButton();

    // Everything is on disk before the animation has shown a frame.
    EXPECT_EQ(stats->getHasCoin(), 70);
    EXPECT_EQ(woodInBag(), 3);
    EXPECT_EQ(fileText("BuildSaveData.json"),
              R"({"_buildList":[{"_rank":1,"_index":0,"_build":true}]})");
    const int due = static_cast<int>(confirmed + 180);
    // Floor 0 and slot 2 of the selection are written as 1 and 3, and the due time is already in
    // the record.
    EXPECT_EQ(fileText("RoomSaveData.json"),
              R"({"_roomList":[{"_floor":1,"_number":3,"_level":1,"_kind":0,"_updateTime":)" +
                  std::to_string(due) + "}]}");
    // The preview becomes the room: it is renamed after its 1-based slot and given its rent time
    // rather than replaced by a new object.
    GameObject* built = area->RoomPrefab();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "Room3");
    EXPECT_EQ(built->getComponent<MansionHouseRoom>()->UpdateTime(), due);
    EXPECT_EQ(evaluator->builds, 1);
    EXPECT_EQ(evaluator->lastKind, static_cast<int>(Kind::NORMAL_HOUSE));

    // The animation: the guard is up, taps on the building move nothing, a second confirm waits.
    EXPECT_TRUE(accessor->Animation());
    EXPECT_TRUE(guard->activeSelf());
    const float x = built->transform().localPosition.x;
    tapSlot(1, 5);
    EXPECT_FLOAT_EQ(built->transform().localPosition.x, x);
    // Repeating the confirm during the animation must not charge a second time, so the purse stays
    // at 70.
    yes->clickBuildConfirmYesButton();
    EXPECT_EQ(stats->getHasCoin(), 70);
    // The two steps check both sides of the five and a half seconds: still closed after 5.3, open
    // after 5.6.
    world.advance(5.3);
    EXPECT_FALSE(complete->activeSelf());
    world.advance(0.3);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(accessor->Animation());
    EXPECT_FALSE(guard->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    // The new room stays on its floor and earns rent from now on.
    EXPECT_FALSE(area->hasRoomPrefab());
    EXPECT_FALSE(built->destroyed());
    EXPECT_EQ(built->transform().parent(), &storey(1)->transform());

    // No mission goal: OK only closes.
    okButton->clickBuildCompleteOKButton();
    EXPECT_FALSE(complete->activeSelf());
    EXPECT_FALSE(missionWindow->activeSelf());
}

TEST_F(ConstructionTest,
       AStoreyBuildAddsTheTopFloorItsEntranceAndABackdropPieceAfterEightAndAHalf) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 2);
    // SetUp made a building of one storey, so the stored count and the building itself are both
    // brought to two before the third is added.
    floors->createAllFloor(2);
    setCoins(700);
    bags->addItem(wood, Item::MATERIAL, 3);
    // A reached mission goal is remembered by the confirm and used later, when OK is clicked.
    evaluator->answer = true;
    choose(entry(Kind::FLOOR, 600, 3, floors->_floorObj.get()), 1);
    // A storey has no slot to choose, so the confirm comes straight after the selection, with no
    // overlay and no tap.
    yes->clickBuildConfirmYesButton();

    GameObject* third = storey(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 0), 3);
    // The third storey also lifts the entrance level to 2, which replaces the entrance and rooftop
    // pieces checked below.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 0), 2);
    EXPECT_NE(building->transform().find("entranceLv2"), nullptr);
    EXPECT_NE(building->transform().find("roofTopLv2"), nullptr);
    EXPECT_EQ(backdrop->pieces, 1);
    EXPECT_EQ(stats->getHasCoin(), 100);
    EXPECT_EQ(woodInBag(), 0);
    EXPECT_EQ(evaluator->lastKind, static_cast<int>(Kind::FLOOR));
    EXPECT_NE(fileText("BuildSaveData.json").find(R"({"_rank":1,"_index":1,"_build":true})"),
              std::string::npos);
    // A storey is kept in the stored floor count, not as a room, so no room file may appear.
    EXPECT_FALSE(bk::Files::exists(bk::Files::dataDir() + "/RoomSaveData.json"));

    // It starts one storey lower (its rise has begun) and rises into its place, the rooftop
    // riding on it.
    const float h = bk::rectOf(*third).height();
    const float place = floor_rules::storeyY(0.0f, 1136.0f, 4, h);
    // The tolerance of one unit covers the small part of the rise that has already happened by the
    // time of the confirm.
    EXPECT_NEAR(third->transform().localPosition.y, place - h, 1.0f);
    // Checks both sides of the eight and a half seconds, at 8.3 and at 8.6.
    world.advance(8.3);
    EXPECT_FALSE(complete->activeSelf());
    world.advance(0.3);
    EXPECT_TRUE(complete->activeSelf());
    // The rise has to end exactly on the place the floor rules give, not merely near it, and the
    // rooftop follows at a fixed offset from the storey.
    EXPECT_FLOAT_EQ(third->transform().localPosition.y, place);
    GameObject* roof = &building->transform().find("roofTopLv2")->gameObject();
    EXPECT_FLOAT_EQ(roof->transform().localPosition.y, place + h - 3.0f);

    // A mission goal was reached: OK opens the mission window.
    okButton->clickBuildCompleteOKButton();
    EXPECT_TRUE(missionWindow->activeSelf());
    EXPECT_FALSE(complete->activeSelf());
}

// The pieces' own routines, each calling back after its own delay.
bk::Routine after(float sec, BuildEffectRoutines::Done done) {
    // Both parameters are taken by value, so they live in the coroutine's frame and the callback
    // still exists after the wait, when the caller has long returned.
    co_await bk::seconds(sec);
    done(1);
}

TEST_F(ConstructionTest, TheCompletionWaitsForEveryRoutineOfThePiece) {
    // The expected end is the slowest routine's time, with a different one last: for the first
    // storey case 3.0, 1.0 and 0.5 give 3.0, and in the next the third routine decides with 2.5.
    const struct {
        Kind kind;
        float rise, effect, oldman;  // seconds until each calls back
        float end;
    } cases[] = {
        {Kind::NORMAL_HOUSE, 0.0f, 1.0f, 2.0f, 2.0f},
        {Kind::NORMAL_HOUSE, 0.0f, 2.0f, 0.5f, 2.0f},
        {Kind::FLOOR, 3.0f, 1.0f, 0.5f, 3.0f},
        {Kind::FLOOR, 0.5f, 1.0f, 2.5f, 2.5f},
    };
    setCoins(0);
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BuildEffectRoutines& fx = accessor->_effects;
        // The replacements capture the case by reference, which holds because each animation
        // finishes inside its own pass through the loop.
        fx.rise = [&c](BaseMansionRoom& p, BuildEffectRoutines::Done d, float) {
            p.startRoutine(after(c.rise, std::move(d)));
        };
        fx.effect = [&c](BaseMansionRoom& p, BuildEffectRoutines::Done d, float, float, bool) {
            p.startRoutine(after(c.effect, std::move(d)));
        };
        fx.oldman = [&c](BaseMansionRoom& p, BuildEffectRoutines::Done d, float, bool) {
            p.startRoutine(after(c.oldman, std::move(d)));
        };
        const bool storeyBuild = c.kind == Kind::FLOOR;
        // A new index for each case gives it its own unbuilt record; reusing one would be refused
        // as already built. The increment comes before the tap, so the two houses go to columns 1
        // and 2 and do not overlap.
        choose(entry(c.kind, 0, 0, storeyBuild ? floors->_floorObj.get() : house), index++);
        if (!storeyBuild) {
            overlay->setActive(true);
            world.step();
            tapSlot(1, index);
        }
        // The window is still open from the previous case and would make the first check fail.
        complete->setActive(false);
        yes->clickBuildConfirmYesButton();
        ASSERT_TRUE(accessor->Animation());
        // Stops 0.1 seconds before the last callback, and the next step ends 0.1 seconds after it.
        world.advance(c.end - 0.1);
        EXPECT_FALSE(complete->activeSelf());
        world.advance(0.2);
        EXPECT_TRUE(complete->activeSelf());
        EXPECT_FALSE(accessor->Animation());
    }
}

TEST_F(ConstructionTest, AConfirmThatNoLongerChecksOutChangesNothingOnScreenOrOnDisk) {
    const auto houseEntry = entry(Kind::NORMAL_HOUSE, 50, 2, house);
    // Each case breaks exactly one condition of an entry that costs 50 coins and 2 wood, so the
    // refusal can have only one cause.
    const struct {
        const char* what;
        int coins;
        int wood;
        bool built;
        BuildAction::Refusal refusal;
    } cases[] = {
        {"short of coins", 49, 2, false, BuildAction::Refusal::ShortOfCoins},
        {"short of materials", 50, 1, false, BuildAction::Refusal::ShortOfMaterials},
        {"built already", 50, 2, true, BuildAction::Refusal::AlreadyBuilt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setCoins(c.coins);
        // The bag is emptied first because adding is relative; without this, wood from the
        // previous case would be counted too.
        bags->removeItem(wood, Item::MATERIAL, woodInBag(), -1);
        if (c.wood > 0) {
            bags->addItem(wood, Item::MATERIAL, c.wood);
        }
        choose(houseEntry, 0);
        // The record is shared by all the cases, so its flag has to be set each time, after the
        // choice has made sure that it exists.
        BuildSaveData::Instance().searchBuildData(1, 0)->Build(c.built);
        overlay->setActive(true);
        world.step();
        tapSlot(1, 0);
        const std::string builds = fileText("BuildSaveData.json");
        // Asks for the reason with the same parts the button uses. The click afterwards shows that
        // the button stops at that check, before any payment, save, animation or mission question.
        EXPECT_EQ(BuildAction(yes->actionParts()).check(), c.refusal);
        yes->clickBuildConfirmYesButton();
        EXPECT_EQ(stats->getHasCoin(), c.coins);
        EXPECT_EQ(woodInBag(), c.wood);
        EXPECT_EQ(fileText("BuildSaveData.json"), builds);
        EXPECT_FALSE(bk::Files::exists(bk::Files::dataDir() + "/RoomSaveData.json"));
        EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
        EXPECT_FALSE(accessor->Animation());
        EXPECT_FALSE(guard->activeSelf());
        EXPECT_EQ(evaluator->builds, 0);
        // Removes the preview and its selection, so the next case starts with an empty overlay
        // that is opened anew.
        area->deleteData(true);
        overlay->setActive(false);
    }
}

TEST_F(ConstructionTest, TheListShowsWhatIsNotBuiltYetAndThePanelWeighsTheCosts) {
    BuildDataListScript catalogue;
    catalogue._buildDataList.resize(2);
    catalogue._buildDataList[0]._rank = 1;
    catalogue._buildDataList[0]._buildList = {entry(Kind::NORMAL_HOUSE, 50, 0, house),
                                              entry(Kind::WEAPON, 150, 2, shop),
                                              entry(Kind::CELEB_HOUSE, 90, 0, celeb)};
    catalogue._buildDataList[1]._rank = 2;
    catalogue._buildDataList[1]._buildList = {entry(Kind::FLOOR, 600, 3, floors->_floorObj.get())};
    // The weapon shop is the middle entry of rank 1, so leaving it out would show as a hole
    // between the other two rows.
    BuildSaveData::Instance().createBuildData(1, 1)->Build(true);

    GameObject* row = GameObject::createTemplate("Row");
    row->addComponent<BuildDataKeeper>();
    row->addComponent<VisibleGameObject>();
    GameObject::create("BuildText", &row->transform())->addComponent<bk::Text>();
    // The template's position is that of the first row; the second row is expected 120 lower, at
    // 180.
    row->transform().localPosition = {0.0f, 300.0f, 0.0f};
    GameObject* listWindow = GameObject::create("BuildListWindow");
    GameObject* materialWindow = GameObject::create("MaterialWindow");
    materialWindow->setActive(false);
    GameObject* place = GameObject::create("PlaceButton");
    GameObject* storeyButton = GameObject::create("StoreyButton");
    GameObject* rowsObject = GameObject::create("List", &listWindow->transform());
    // The rows are made when the object is shown, so it stays hidden until the creator has all its
    // fields.
    rowsObject->setActive(false);
    auto* creator = rowsObject->addComponent<BuildDataCreator>();
    creator->_buildList = &catalogue;
    creator->_buildPrefab = row;
    creator->_buildParent = rowsObject;
    creator->_tempData = temp;
    // The room's control comes first and the storey's second; the windows below follow as the one
    // to hide and the one to open.
    creator->_buildButtonList = {place, storeyButton};
    creator->_buildSetList = {listWindow, materialWindow};
    rowsObject->setActive(true);  // shown: rank 1 offers the house and the celebrity's house

    ASSERT_EQ(rowsObject->transform().childCount(), 2);
    auto rowText = [&](int i) {
        return rowsObject->transform()
            .child(i)
            ->find("BuildText")
            ->gameObject()
            .getComponent<bk::Text>()
            ->text();
    };
    EXPECT_EQ(rowText(0), "Entry0");
    EXPECT_EQ(rowText(1), "Entry8");  // the built shop leaves no gap
    EXPECT_FLOAT_EQ(rowsObject->transform().child(1)->localPosition.y, 180.0f);

    // Shown again at rank 2: the rows are built anew, the storey with them.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 2);
    // The rank is read when the list is shown, so it has to be hidden and shown again. Three rows,
    // not five, prove that the earlier two were removed.
    rowsObject->setActive(false);
    rowsObject->setActive(true);
    ASSERT_EQ(rowsObject->transform().childCount(), 3);
    EXPECT_EQ(rowText(2), "Entry9");

    // The storey's row: the selection takes it, the storey's control shows, the panel opens.
    GameObject* panelObject = GameObject::create("Panel", &materialWindow->transform());
    // Hidden while it is wired; its parent window is closed as well, so the panel becomes active
    // only when the row's click opens that window.
    panelObject->setActive(false);
    auto* panel = panelObject->addComponent<BuildMaterialDataCreator>();
    panel->_bagHandler = bags;
    panel->_tempData = temp;
    panelObject->setActive(true);
    // An empty selection makes sure that the values checked next come from the click.
    temp->deleteTempData();
    rowsObject->transform()
        .child(2)
        ->gameObject()
        .getComponent<BuildDataKeeper>()
        ->clickBuildMaterialConfirm();
    EXPECT_EQ(temp->Rank(), 2);
    // The index counts within the entry's own rank: the storey is the third row but the first
    // entry of rank 2.
    EXPECT_EQ(temp->Index(), 0);
    EXPECT_FALSE(place->activeSelf());
    EXPECT_TRUE(storeyButton->activeSelf());
    EXPECT_TRUE(materialWindow->activeSelf());
    EXPECT_FALSE(listWindow->activeSelf());

    // 600 coins and 3 wood: enough only with both.
    const struct {
        int coins, wood;
        bool enough;
    } costs[] = {{600, 3, true}, {599, 3, false}, {600, 2, false}};
    for (const auto& c : costs) {
        setCoins(c.coins);
        bags->removeItem(wood, Item::MATERIAL, woodInBag(), -1);
        bags->addItem(wood, Item::MATERIAL, c.wood);
        // Showing the panel again makes it weigh the costs against the new purse and bag.
        panelObject->setActive(false);
        panelObject->setActive(true);
        world.step();
        EXPECT_EQ(panel->Create(), c.enough) << c.coins << " coins, " << c.wood << " wood";
        EXPECT_EQ(panel->checkNow(), c.enough);
    }
    // An entry without materials within the purse is enough.
    choose(catalogue._buildDataList[0]._buildList[0], 0);
    // Exactly the price is enough, and an empty material list has nothing that could fall short.
    setCoins(50);
    panelObject->setActive(false);
    panelObject->setActive(true);
    world.step();
    EXPECT_TRUE(panel->Create());
}

}  // namespace

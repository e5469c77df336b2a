// The popup's room tools on small fixtures: where a moved room may go (the destination test on
// a floor of plain rooms), the move's exchange in the building and the store, the level-up's
// refusals and a level-up with nothing but coins to pay, and the building work's routines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/item_list.h"
#include "game/mansion/build_effects.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/house_animation.h"
#include "game/mansion/level_up.h"
#include "game/mansion/room.h"
#include "game/mansion/room_move.h"
#include "game/mansion/room_save_data.h"
#include "game/shops/composition_shop.h"
#include "game/shops/product_window.h"

namespace {

using bk::GameObject;
using Kind = ConstData::ROOM_KIND;

// Builds a room directly under the given floor, with no store record and no position. Numbers
// repeat from floor to floor, so two rooms may both be called "Room1"; the expected lists below
// compare these names.
GameObject* room(GameObject& floor, int floorNo, int number, int width) {
    GameObject* g = GameObject::create("Room" + std::to_string(number), &floor.transform());
    // A width of 1 gives 90 and a width of 2 gives 182, the same size the level-up fixture sets on
    // its width-2 templates.
    bk::rectOf(*g).setSizeDelta({static_cast<float>(width) * 92.0f - 2.0f, 96.0f});
    auto* r = g->addComponent<MansionWeaponRoom>();
    r->_kind = Kind::WEAPON;
    r->_floor = floorNo;
    r->_number = number;
    r->_width = width;
    return g;
}

// Two floors without rooms and one overlay, made anew for each test. The tests place their own
// rooms, then ask the overlay which objects a place holds.
class MoveTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* floor1 = nullptr;
    GameObject* floor2 = nullptr;
    MoveTouchArea* area = nullptr;

    void SetUp() override {
        floor1 = GameObject::create("MansionFloor1");
        floor2 = GameObject::create("MansionFloor2");
        for (GameObject* f : {floor1, floor2}) {
            f->addComponent<MansionFloor>();
        }
        GameObject* overlay = GameObject::create("MoveTouchArea");
        // Switched off before the component is added, so the overlay does not wake; the tests call
        // its methods directly and set its fields by hand.
        overlay->setActive(false);
        area = overlay->addComponent<MoveTouchArea>();
    }

    // Turns the result into names in the same order, so a failed comparison prints readable text.
    // An empty reference becomes "null" instead of being followed.
    std::vector<std::string> names(const std::vector<bk::Ref<GameObject>>& list) const {
        std::vector<std::string> out;
        for (const auto& g : list) {
            out.push_back(g ? g->name() : "null");
        }
        return out;
    }
};

TEST_F(MoveTest, ThePlaceIsValidWhenItsRoomsCanTradePlacesWithTheMovedRoom) {
    // Floor 1: a width-2 room on 1-2, width-1 rooms on 3 and 4, a width-2 room on 5-6.
    GameObject* wide = room(*floor1, 1, 1, 2);
    room(*floor1, 1, 3, 1);
    room(*floor1, 1, 4, 1);
    room(*floor1, 1, 5, 2);
    // Floor 2: a width-1 room on 1, a width-2 room on 4-5.
    GameObject* single = room(*floor2, 2, 1, 1);
    room(*floor2, 2, 4, 2);
    // One search: the room being moved, the floor and first slot aimed at, the width of the place,
    // and the answer. A refused place expects an empty list; a place that holds no other room
    // expects the floor itself.
    struct Case {
        const char* what;
        GameObject* moved;
        GameObject* floor;
        int tNum;
        int tWidth;
        bool valid;
        std::vector<std::string> list;
    };
    // With the wide room leaving 1-2 for 3-4, Room3 and Room4 keep their order and take 1-2. For
    // the place 2-3, Room3 is one slot in, so it would go to 1 + 1 = 2, which the moved room still
    // covers. The place 4-5 cuts through Room5 on 5-6. A width-1 place on 5 is refused for the
    // same reason, while a width of 2 holds Room5 whole, even though the moved room itself has
    // width 1.
    const std::vector<Case> cases = {
        {"two width-1 rooms move where the width-2 room leaves",
         wide,
         floor1,
         3,
         2,
         true,
         {"Room3", "Room4"}},
        {"a room would land inside the place again", wide, floor1, 2, 2, false, {}},
        {"a room straddles the place's right edge", wide, floor1, 4, 2, false, {}},
        {"the first slot of a width-2 room on another floor", single, floor1, 5, 1, false, {}},
        {"a width-2 room inside a place on another floor", single, floor1, 5, 2, true, {"Room5"}},
        {"the room's own place", wide, floor1, 1, 2, true, {"MansionFloor1"}},
        {"an empty slot of the moved room's floor", single, floor2, 2, 1, true, {"MansionFloor2"}},
        {"the room's own slot", single, floor2, 1, 1, true, {"MansionFloor2"}},
    };
    for (const Case& c : cases) {
        // The target comes first, because the search judges the place against the room that
        // leaves.
        area->TargetRoom(c.moved);
        const auto list = area->searchLayerRoom(*c.floor, c.tNum, c.tWidth);
        // Exchange() tells the outcome of the latest search. One overlay serves all the cases, and
        // valid places follow refused ones, so an answer left over from an earlier case would show
        // here.
        EXPECT_EQ(area->Exchange(), c.valid) << c.what;
        EXPECT_EQ(names(list), c.list) << c.what;
    }
}

TEST_F(MoveTest, AWidthOneRoomSwapsWithItsNeighbourAndAnEmptyFloorTakesTheRoomAlone) {
    GameObject* a = room(*floor1, 1, 1, 1);
    room(*floor1, 1, 2, 1);
    area->TargetRoom(a);
    auto list = area->searchLayerRoom(*floor1, 2, 1);
    EXPECT_TRUE(area->Exchange());
    EXPECT_EQ(names(list), std::vector<std::string>{"Room2"});
    // Same overlay and target as before: the new search must replace Room2 in the answer with the
    // floor, since floor 2 holds no room at all.
    list = area->searchLayerRoom(*floor2, 3, 1);
    EXPECT_TRUE(area->Exchange());
    EXPECT_EQ(names(list), std::vector<std::string>{"MansionFloor2"});
}

// Adds the confirmation button to the two floors. The search result and the chosen slot reach the
// button through the overlay, which both share.
class MoveConfirmTest : public MoveTest {
  protected:
    MansionMoveOKButton* ok = nullptr;

    // The store as it stands on disk, not in memory. A file that is not there reads as an empty
    // string, so a comparison fails with a readable difference.
    static std::string file() {
        return bk::Files::readText(bk::Files::dataDir() + "/RoomSaveData.json").value_or("");
    }
    // Fills by hand what the popup would hold at the moment of confirming, then clicks. The place
    // always has width 1 here, so the moved room should be a width-1 room. The target must be set
    // before the search, and the list, floor and slot before the click.
    void confirmAt(GameObject* moved, GameObject* floor, int floorNo, int tNum) {
        area->TargetRoom(moved);
        area->_changeRoomList = area->searchLayerRoom(*floor, tNum, 1);
        area->_windowFloor = floorNo;
        area->_windowNumber = tNum;
        ok->clickMoveOKButton();
    }
    void SetUp() override {
        // The base set-up comes first: it makes the overlay that the button is given below.
        MoveTest::SetUp();
        ok = GameObject::create("OkButton")->addComponent<MansionMoveOKButton>();
        ok->_touchArea = area;
    }
};

TEST_F(MoveConfirmTest, TheMovedRoomAndTheRoomInsideTradeFloorsAndSlotsInOneSave) {
    GameObject* a = room(*floor1, 1, 1, 1);
    GameObject* b = room(*floor2, 2, 3, 1);
    RoomSaveData& store = RoomSaveData::Instance();
    store.createRoomData(1, 1, 1, Kind::WEAPON, 0);
    // The record says TOOL at level 2 although the room object is a WEAPON. The saved text keeps
    // kind 3 and level 2, so a move changes the floor and slot of a record and leaves its other
    // values alone.
    store.createRoomData(2, 3, 2, Kind::TOOL, 0);
    store.Save();
    confirmAt(a, floor2, 2, 3);
    // The two records stay in the order they were created; only their floor and number pairs are
    // exchanged, (1, 1) with (2, 3).
    EXPECT_EQ(file(), R"({"_roomList":[{"_floor":2,"_number":3,"_level":1,"_kind":1,)"
                      R"("_updateTime":0},{"_floor":1,"_number":1,"_level":2,"_kind":3,)"
                      R"("_updateTime":0}]})");
    // The objects must follow the store: each room hangs under the other floor, and the component
    // of the room that gave way carries its new slot.
    EXPECT_EQ(a->transform().parent(), &floor2->transform());
    EXPECT_EQ(b->transform().parent(), &floor1->transform());
    EXPECT_EQ(b->getComponent<BaseMansionRoom>()->Number(), 1);
    // The slot's place on the floor, without the builder's gap.
    EXPECT_FLOAT_EQ(a->transform().localPosition.x, -232.5f + 2.0f * 92.5f);
}

TEST_F(MoveConfirmTest, ARoomWithoutItsRecordMovesNothingAndAnInvalidPlaceIsNoMove) {
    GameObject* a = room(*floor1, 1, 1, 1);
    GameObject* b = room(*floor2, 2, 3, 1);
    RoomSaveData& store = RoomSaveData::Instance();
    store.createRoomData(1, 1, 1, Kind::WEAPON, 0);  // none for the room on floor 2
    store.Save();
    const std::string before = file();
    // The place itself is valid, since the other room lies wholly inside it. The exchange needs
    // the records of both rooms, and with one absent the file, the components and the parents all
    // have to stay as they were.
    confirmAt(a, floor2, 2, 3);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(a->getComponent<BaseMansionRoom>()->Floor(), 1);
    EXPECT_EQ(b->getComponent<BaseMansionRoom>()->Floor(), 2);
    EXPECT_EQ(a->transform().parent(), &floor1->transform());

    room(*floor2, 2, 5, 2);
    area->TargetRoom(a);
    // Slot 6 is the second half of the room on 5-6, so the search gives an empty list and
    // Exchange() is false. The window's floor and slot still hold 2 and 3 from the confirmation
    // above, and the click must not act on them.
    area->_changeRoomList = area->searchLayerRoom(*floor2, 6, 1);  // straddles 5-6
    ok->clickMoveOKButton();
    EXPECT_EQ(file(), before);
}

// ---- level-up ----

class LevelUpTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* floor = nullptr;
    GameObject* base = nullptr;
    GameObject* next = nullptr;
    GameObject* records = nullptr;
    GameObject* dialog = nullptr;
    GameObject* ore = nullptr;
    // The bag handler gets the address of the bag, and the bag that of the item list, so what a
    // test adds to the bag is what the panel and the confirmation count.
    ItemList items;
    MaterialBagList materials;
    BagHandler* bags = nullptr;
    EnterLevelUpButton* enter = nullptr;
    MansionLevelUpConfirmButton* confirm = nullptr;
    CompositionMaterialDataCreator* panel = nullptr;
    BuildLevelUpEffect* effect = nullptr;

    // A width-2 shop template of the given level. Its accessor has neither a cost nor a next
    // template, which is the state of a room at its top level; tests that raise the room fill in
    // both.
    static GameObject* shopTemplate(int level) {
        GameObject* t = GameObject::createTemplate("Weapon" + std::to_string(level));
        bk::rectOf(*t).setSizeDelta({182.0f, 96.0f});
        auto* r = t->addComponent<MansionWeaponRoom>();
        r->_kind = Kind::WEAPON;
        r->_level = level;
        r->_width = 2;
        t->addComponent<MansionLevelUpAccessor>();
        return t;
    }

    // The price of one level-up. With no ores the material list stays empty, not holding a line
    // that needs zero, so only the coins decide.
    MansionRoomLevelUpInfo* cost(int money, int ores) {
        auto* info = GameObject::createTemplate("Cost")->addComponent<MansionRoomLevelUpInfo>();
        info->_money = money;
        if (ores > 0) {
            MansionRoomLevelUpInfo::MaterialData d;
            d._material = ore;
            d._needNum = ores;
            info->_materialList.push_back(d);
        }
        return info;
    }

    void SetUp() override {
        // The starting balance for every expectation below; the tests read the coins back from
        // this same key.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 500);
        GameObject::create("PlayerStats")->addComponent<PlayerStats>();
        ore = GameObject::createTemplate("Ore");
        auto* m = ore->addComponent<MaterialStatus>();
        m->_name = "Ore";
        m->_itemKind = ConstData::ITEM_KIND::MATERIAL;
        items._materialList = {ore};
        materials._itemList = &items;
        auto* g = GameObject::create("Bags");
        g->addComponent<EquipmentBagHandler>();
        g->addComponent<MultipleBagHandler>();
        bags = g->addComponent<BagHandler>();
        bags->_bagList = {nullptr, nullptr, nullptr, &materials};

        // Made but not linked to the room yet, so that a test without further wiring sees a room
        // with nowhere to go.
        next = shopTemplate(2);
        floor = GameObject::create("MansionFloor1");
        base = bk::instantiate(*shopTemplate(1), &floor->transform());
        // The name, the floor and the slot have to agree with the record created below, which is
        // how the level-up finds what to change. The raised room is later looked up as "Room2".
        base->setName("Room2");
        base->getComponent<BaseMansionRoom>()->_floor = 1;
        base->getComponent<BaseMansionRoom>()->_number = 2;
        RoomSaveData::Instance().createRoomData(1, 2, 1, Kind::WEAPON, 0);
        RoomSaveData::Instance().Save();

        // The three records of a level-up in progress sit on one object. The room's button is
        // given the whole object, while the panel and the confirmation point at single components
        // of it, so what the opening fills in is what they read.
        records = GameObject::create("Records");
        auto* product = records->addComponent<ProductTempData>();
        auto* comp = records->addComponent<CompositionProductTempData>();
        records->addComponent<BuildLevelUpTempData>();
        dialog = GameObject::create("LevelUpWindow");
        // Closed while its children are built and wired; the parts inside come to life when the
        // level-up button opens it.
        dialog->setActive(false);
        GameObject* panelObject = GameObject::create("Panel", &dialog->transform());
        panel = panelObject->addComponent<CompositionMaterialDataCreator>();
        panel->_tempData = comp;
        panel->_bagHandler = bags;
        // The price line the panel writes is what the confirmation pays.
        auto* sum = GameObject::create("Sum", &panelObject->transform())->addComponent<bk::Text>();
        panel->_paymentText = sum;
        GameObject* button = GameObject::create("ConfirmButton", &dialog->transform());
        auto* closes = button->addComponent<VisibleGameObject>();
        // A confirmation that goes through hides the dialog by this component, so an open dialog
        // in the tests means the confirmation was refused.
        closes->addDisableObject(dialog);
        auto* check = button->addComponent<MaterialCheckButton>();
        check->_materialCreator = panel;
        confirm = button->addComponent<MansionLevelUpConfirmButton>();
        confirm->_tempData = product;
        confirm->_paymentText = sum;
        confirm->_bagHandler = bags;
        confirm->_materialCheck = check;
        confirm->_compTempData = comp;
        // On an object of its own, outside the dialog: the work goes on for seconds after the
        // confirmation has hidden the window.
        effect = GameObject::create("Effect")->addComponent<BuildLevelUpEffect>();
        effect->_completeWindow = GameObject::create("Complete");
        effect->_completeWindow->setActive(false);
        confirm->_buildUpEffect = effect;

        GameObject* enterObject = GameObject::create("LevelUpButton");
        auto* opens = enterObject->addComponent<VisibleGameObject>();
        opens->addVisibleObject(dialog);
        enter = enterObject->addComponent<EnterLevelUpButton>();
        enter->_tempData = records;
        base->getComponent<MansionLevelUpAccessor>()->EnterLevelUp(enter);
    }

    // The room is entered before the button is clicked, as the button acts for the room last
    // entered. The two steps are needed before any confirmation, because the panel settles whether
    // the price can be met after it opens. Whether it opened is left to the caller to check.
    void tapAndOpen() {
        base->getComponent<BaseMansionRoom>()->enterRoom();
        enter->clickLevelUpButton();
        world.step(2);  // the panel decides
    }
    std::string file() const {
        return bk::Files::readText(bk::Files::dataDir() + "/RoomSaveData.json").value_or("");
    }
};

TEST_F(LevelUpTest, AtTheTopLevelTheButtonOpensNothingAndFillsNothing) {
    tapAndOpen();  // no cost and no next template on this template
    EXPECT_FALSE(dialog->activeSelf());
    // Besides the closed window, the records must be empty, so nothing is left for a confirmation
    // to act on.
    EXPECT_EQ(records->getComponent<ProductTempData>()->ProductData(), nullptr);
    EXPECT_FALSE(records->getComponent<CompositionProductTempData>()->isFilled());
}

TEST_F(LevelUpTest, WithoutTheMaterialsOrTheCoinsNothingIsPaidOrRaised) {
    auto* accessor = base->getComponent<MansionLevelUpAccessor>();
    accessor->_levelUpRoomObject = next;
    // Each pass fails on one thing only. In the first, 500 coins cover 100 but the bag holds 1 ore
    // of the 2 needed; in the second no ore is asked for, but 900 is more than 500.
    for (auto [money, ores] : {std::pair{100, 2}, std::pair{900, 0}}) {
        materials.addMultipleItem(ore, 1, ConstData::ITEM_KIND::MATERIAL, false);
        accessor->_levelUpInfo = cost(money, ores);
        const std::string before = file();
        tapAndOpen();
        // Without an open dialog the refusal below would prove nothing.
        ASSERT_TRUE(dialog->activeSelf());
        confirm->clickLevelUpButton();
        EXPECT_TRUE(dialog->activeSelf()) << money;
        EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0), 500) << money;
        EXPECT_EQ(file(), before) << money;
        EXPECT_FALSE(base->destroyed()) << money;
        // The refused confirmation leaves the dialog open. It is closed by hand so the next pass
        // has to open it again, and the check above cannot pass on what this one left.
        dialog->setActive(false);
    }
}

TEST_F(LevelUpTest, CoinsAloneRaiseTheRoomInPlaceAndTheWorkEndsInTheCompletion) {
    auto* accessor = base->getComponent<MansionLevelUpAccessor>();
    accessor->_levelUpRoomObject = next;
    accessor->_levelUpInfo = cost(300, 0);
    // A place set by hand, which the raised room must take over from the room it replaces.
    base->transform().localPosition = {-140.0f, 0.5f, 0.0f};
    tapAndOpen();
    confirm->clickLevelUpButton();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0), 200);
    EXPECT_EQ(file(), R"({"_roomList":[{"_floor":1,"_number":2,"_level":2,"_kind":1,)"
                      R"("_updateTime":0}]})");
    // The room is replaced, not changed: the old object is gone and a new one of level 2 stands
    // under the same floor with the same name and slot.
    EXPECT_TRUE(base->destroyed());
    bk::Transform* t = floor->transform().find("Room2");
    ASSERT_NE(t, nullptr);
    auto* raised = t->gameObject().getComponent<BaseMansionRoom>();
    EXPECT_EQ(raised->Level(), 2);
    EXPECT_EQ(raised->Number(), 2);
    EXPECT_FLOAT_EQ(t->localPosition.x, -140.0f);
    EXPECT_TRUE(effect->running());
    // A second confirm while the work goes on does nothing.
    confirm->clickLevelUpButton();
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0), 200);
    // The completion window must open between 2.9 and 5.2 seconds after the confirmation.
    world.advance(2.9);
    EXPECT_FALSE(effect->_completeWindow->activeSelf());
    world.advance(2.3);
    EXPECT_TRUE(effect->_completeWindow->activeSelf());
    EXPECT_FALSE(effect->running());
}

TEST_F(LevelUpTest, TheWorkEndsAtOnceWhenTheRoomGoes) {
    effect->_menuGuard = GameObject::create("Guard");
    // Started directly, without a price or a dialog. Only a few frames pass below, far less than
    // the 2.9 seconds the work lasts at the least, so the end can only come from the room's
    // destruction. The guard has to be lifted then too, or it would stay up over the menu.
    effect->startBuildEffect(*base);
    EXPECT_TRUE(effect->_menuGuard->activeSelf());
    world.step();
    bk::destroy(base);
    world.step(3);
    EXPECT_FALSE(effect->_menuGuard->activeSelf());
    EXPECT_TRUE(effect->_completeWindow->activeSelf());
}

// ---- the building work's routines ----

class EffectTest : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    GameObject* piece = nullptr;
    GameObject* effects = nullptr;
    GameObject* oldmen = nullptr;

    void SetUp() override {
        GameObject* system = GameObject::create("System");
        // Inactive while the two components are linked to each other and to their parents and
        // templates, then switched on once everything is in place.
        system->setActive(false);
        auto* spawner = system->addComponent<BuildEffectCreator>();
        auto* floors = system->addComponent<MansionFloorCreator>();
        effects = GameObject::create("Effects");
        oldmen = GameObject::create("Oldmen");
        floors->_efParentObj = effects;
        floors->_oldmanParentObj = oldmen;
        spawner->_floorCreator = floors;
        // The order matters: the first entry is spawned in the first phase and the second in the
        // phase after it. Effects and builders go under separate parents, so each can be counted
        // alone.
        spawner->_effectList = {GameObject::createTemplate("Dust"),
                                GameObject::createTemplate("Sparkle")};
        spawner->_oldmanObject = GameObject::createTemplate("Oldman");
        system->setActive(true);
        piece = GameObject::create("Floor");
        bk::rectOf(*piece).setSizeDelta({555.0f, 111.0f});
        piece->addComponent<MansionFloor>();
    }
    // Counts direct children only, by exact name; spawned copies carry the name of their template.
    int count(GameObject* g, const std::string& name) const {
        int n = 0;
        for (int i = 0; i < g->transform().childCount(); ++i) {
            n += g->transform().child(i)->gameObject().name() == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EffectTest, DustThenSparkleAtMostOneEach20MillisecondsAndOneCallBack) {
    // Shared with the callback, which the running routine keeps. It adds up the argument, so a
    // total of 1 stands for one call with 1, and a second call would raise it.
    auto calls = std::make_shared<int>(0);
    piece->getComponent<BaseMansionRoom>()->createBuildEffectAnimation(
        [calls](int n) { *calls += n; }, 3.0f, 2.5f, false);
    world.advance(3.0);
    const int dust = count(effects, "Dust");
    EXPECT_GT(dust, 60);
    // 3.0 seconds at one each 0.02 seconds is 150, plus one at the very start. The lower bound is
    // loose because the frames may allow fewer.
    EXPECT_LE(dust, 151);
    EXPECT_EQ(count(effects, "Sparkle"), 0);
    world.advance(2.6);
    EXPECT_GT(count(effects, "Sparkle"), 50);
    EXPECT_EQ(*calls, 1);
    // Time for a late second call to show itself.
    world.advance(1.0);
    EXPECT_EQ(*calls, 1);
}

TEST_F(EffectTest, ARisingStoreyBringsThreeBuildersASideTwoHundredApart) {
    auto calls = std::make_shared<int>(0);
    piece->getComponent<BaseMansionRoom>()->createBuildOldmanAnimation(
        [calls](int n) { *calls += n; }, 2.5f, true);
    world.step();
    ASSERT_EQ(oldmen->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const bk::Transform& t = *oldmen->transform().child(i);
        EXPECT_FLOAT_EQ(t.localScale.x, -1.0f);
    }
    // Later distances are measured from the first builder, so the test does not depend on where
    // the floor stands.
    const float x0 = oldmen->transform().child(0)->position().x;
    EXPECT_NEAR(oldmen->transform().child(1)->position().x - x0, 200.0f, 0.01f);
    // The second three arrive about a second after the first, who are still there. They face the
    // other way, and the first of them stands 100 to the left of the first builder.
    world.advance(1.05);
    ASSERT_EQ(oldmen->transform().childCount(), 6);
    EXPECT_FLOAT_EQ(oldmen->transform().child(3)->localScale.x, 1.0f);
    EXPECT_NEAR(oldmen->transform().child(3)->position().x - x0, -100.0f, 0.01f);
    world.advance(2.0);
    EXPECT_EQ(*calls, 1);
}

TEST_F(EffectTest, AStoreyRisesByItsHeightLessThreeAndSnapsTheRestWithTheRooftop) {
    GameObject* keeperObject = GameObject::create("Keeper");
    auto* keeper = keeperObject->addComponent<MansionDataKeeper>();
    // The rooftop was made where it stands over the finished storey (h - 3 above it, and its
    // template's own 19.5): it rides at that distance all the way up, so the end is exact.
    GameObject* roof = GameObject::create("roofTopLv1");
    // The animation is not handed the rooftop; the keeper's list is the link this test sets up
    // between them.
    keeper->addMansion(roof);
    roof->transform().localPosition = {0.0f, 211.0f + 108.0f + 19.5f, 0.0f};
    piece->transform().localPosition = {0.0f, 100.0f, 0.0f};
    auto calls = std::make_shared<int>(0);
    // The cast holds because a MansionFloor is the only room component the fixture puts on this
    // object.
    static_cast<MansionFloor*>(piece->getComponent<BaseMansionRoom>())
        ->createBuildAnimation([calls](int n) { *calls += n; }, 6.0f);
    world.advance(3.0);
    const float mid = piece->transform().localPosition.y;
    // The storey is 111 high, so 108 of it is animated. Half of the 6 seconds gives 100 + 54 =
    // 154, with some tolerance for the frame steps. The last 3 units are set at the end, which is
    // why 211 is compared exactly below.
    EXPECT_NEAR(mid, 100.0f + 108.0f / 2.0f, 2.0f);
    EXPECT_FLOAT_EQ(roof->transform().localPosition.y, mid + 108.0f + 19.5f);
    world.advance(3.1);
    EXPECT_EQ(*calls, 1);
    EXPECT_FLOAT_EQ(piece->transform().localPosition.y, 211.0f);
    EXPECT_FLOAT_EQ(roof->transform().localPosition.y, 211.0f + 108.0f + 19.5f);
}

}  // namespace

namespace {

TEST(HouseAnimationTest, TheIdleStartsWithinItsRandomDelayAndAgainAtOnceOnFocus) {
    bk::testkit::TestWorld world;
    auto* house = bk::GameObject::create("House");
    auto* anim = house->addComponent<bk::Animator>();
    anim->addState("Still", nullptr);  // the default state: nothing moves until the delay
    anim->addState("HouseIdle", std::make_shared<bk::AnimationClip>("HouseIdle", 3.0f, true));
    auto* idle = house->addComponent<MansionHouseAnimation>();
    idle->_animation = anim;
    idle->_animeName = "HouseIdle";
    idle->_startMaxTime = 2.0f;
    world.step();
    // The delay is drawn by the time the first step is over, so it can be read only here.
    const float delay = idle->_startTime;
    EXPECT_GE(delay, 0.0f);
    EXPECT_LE(delay, 2.0f);
    // A very short delay may already have run out in that first step, so the still state is
    // checked only for a longer one.
    if (delay > 0.1f) {
        EXPECT_FALSE(anim->currentState().isName("HouseIdle"));
    }
    // Just over the longest possible delay, so the idle must be playing whatever was drawn.
    world.advance(2.1);
    ASSERT_TRUE(anim->currentState().isName("HouseIdle"));
    // A second is a third of the 3-second clip, which gives the restarted state an earlier time to
    // be compared with.
    world.advance(1.0);
    const float before = anim->currentState().normalizedTime;
    // Back in the foreground the delay has passed: the state plays again from its start.
    idle->onApplicationFocus(true);
    world.step();
    EXPECT_LT(anim->currentState().normalizedTime, before);
}

}  // namespace

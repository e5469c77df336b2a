// The building rebuilt from the floor count and the room store, its houses' rent, the sweep,
// collect-all and the popup, on a small fixture: plain templates of two levels per kind, a
// popup with its countdown, the rent objects, and the status keeper for the coins.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/popup.h"
#include "game/mansion/rent.h"
#include "game/mansion/room.h"
#include "game/mansion/room_save_data.h"

namespace {

using bk::GameObject;
using Kind = ConstData::ROOM_KIND;

// Rent of a level 1 house. roomTemplate multiplies it by the level, so a level 2 house pays 50.
constexpr int kRent = 25;
// In seconds: a house that pays at `now` is next due at now + 3600, and the popup shows that wait
// as 60:00.
constexpr int kInterval = 3600;

// Size and position are set on the template itself, so what is built from it starts with these
// values. For rooms the x matters most, because the slot's offset is added to it.
GameObject* rectTemplate(const std::string& name, bk::Vec2 size, bk::Vec2 pos = {}) {
    GameObject* g = GameObject::createTemplate(name);
    bk::RectTransform& r = bk::rectOf(*g);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return g;
}

// The 10 by 10 default serves nodes whose size plays no part in the tests.
GameObject* child(GameObject& parent, const std::string& name, bk::Vec2 size = {10, 10}) {
    GameObject* g = GameObject::create(name, &parent.transform());
    bk::rectOf(*g).setSizeDelta(size);
    return g;
}

// The width counts slots: 3 for the celebrity's house, 2 for the weapon shop, 1 for the rest,
// which gives 90, 182 or 274 units. The x of -234 is the base of the room positions checked below,
// such as -234 + 1.5 for a one-slot room in slot 1.
GameObject* roomTemplate(Kind kind, int level) {
    const int width = kind == Kind::CELEB_HOUSE ? 3 : (kind == Kind::WEAPON ? 2 : 1);
    GameObject* g = rectTemplate("Room", {width * 92.0f - 2.0f, 96.0f}, {-234.0f, 0.5f});
    BaseMansionRoom* room = nullptr;
    if (kind == Kind::NORMAL_HOUSE || kind == Kind::BIG_HOUSE || kind == Kind::CELEB_HOUSE) {
        // Only houses get a rent, an interval and a coin label. The label starts hidden, so
        // finding it active after build() shows that the due house switched it on.
        auto* house = g->addComponent<MansionHouseRoom>();
        house->_rent = kRent * level;
        house->_updateTimeSpace = kInterval;
        GameObject* label = child(*g, "CoinLabel");
        label->setActive(false);
        room = house;
    } else if (kind == Kind::WEAPON) {
        room = g->addComponent<MansionWeaponRoom>();
        g->addComponent<MansionEnterAccessor>();
    } else {
        room = g->addComponent<MansionToolRoom>();
        g->addComponent<MansionEnterAccessor>();
    }
    room->_kind = kind;
    room->_level = level;
    room->_width = width;
    room->_houseName = "room" + std::to_string(static_cast<int>(kind));
    // A tag without a text, so the popup falls back to _houseName: kind 0 at level 2 reads
    // "room0:Lv2".
    room->_languageNameTag = "NO_SUCH_TAG";
    g->addComponent<MansionEnterWindowChanger>();
    return g;
}

// Stands in for the mission evaluator: counts the collect-mission checks it is asked for.
class MissionCounter : public bk::ComponentT<MissionCounter> {
  public:
    // The handler is found by message name, so the string has to match the one sent when rent is
    // paid. build() leaves this object inactive, and the tap test still expects the call to be
    // counted.
    MissionCounter() { onMessage("updateCoinClear", &MissionCounter::updateCoinClear); }
    void updateCoinClear() { ++checks; }
    int checks = 0;
};

// A test first writes its room file and any preference of its own, may set beforeWake, and then
// calls build() once, which lays out canvas, popup and rent objects, fills the creators' lists and
// switches the system on. From then on the test drives frames and clock through world and reads
// results from the objects, the saved file and the preferences. The pointers are null until
// build() has run and do not own what they point to.
class BuildingTest : public ::testing::Test {
  protected:
    // Declared first, so it exists before the other members and is destroyed after them.
    bk::testkit::TestWorld world;
    GameObject* buildingParent = nullptr;
    MansionFloorCreator* floors = nullptr;
    MansionRoomCreator* rooms = nullptr;
    HouseCoinUpdator* sweep = nullptr;
    MenuMoneyCollectButton* collect = nullptr;
    MansionEnterCoinTime* countdown = nullptr;
    GameObject* popupLayer = nullptr;
    GameObject* overlay = nullptr;
    PlayerStats* stats = nullptr;
    MissionCounter* missions = nullptr;
    std::function<void()> beforeWake;  // more wiring, as a scene builder would add

    // Call it before build(), which loads the store. The ASSERT returns from this helper only: a
    // failed write marks the test as failed, but the test body goes on.
    void writeRooms(const std::string& json) {
        ASSERT_TRUE(bk::Files::writeAtomic(bk::Files::dataDir() + "/RoomSaveData.json", json));
    }
    // A missing file reads as an empty string, so a comparison with the expected JSON simply
    // fails.
    static std::string roomFile() {
        return bk::Files::readText(bk::Files::dataDir() + "/RoomSaveData.json").value_or("");
    }

    // The building with `floorCount` floors, the rooms from the store, after its first frame.
    void build(int floorCount) {
        // The preferences are written before the status keeper and the creators exist, so that
        // these start from them. The 100 coins are the base of the coin sums in the tests.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, floorCount);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        // The sweep far away unless a test brings it near.
        if (!bk::Prefs::hasKey(DataKey::DATAKEY_INT_CREATE_RENT_TIME)) {
            bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME,
                              static_cast<int32_t>(world.clock()) + 100'000);
        }
        GameObject* keeper = GameObject::create("PlayerStats");
        stats = keeper->addComponent<PlayerStats>();

        GameObject* canvas = GameObject::create("Canvas");
        bk::rectOf(*canvas);
        canvas->addComponent<bk::Canvas>();
        buildingParent = child(*canvas, "Building", {640, 1136});

        // The popup with its countdown.
        popupLayer = child(*canvas, "EnterManager", {640, 1136});
        auto* mover = popupLayer->addComponent<MansionEnterMover>();
        // Names and nesting in this window matter: tests look up paths such as
        // EnterWindow/NamePlate/NameText, so renaming or moving a node breaks them.
        GameObject* window = child(*popupLayer, "EnterWindow", {336, 130});
        GameObject* image = child(*window, "WindowImage", {336, 90});
        image->addComponent<bk::Image>();
        GameObject* plate = child(*window, "NamePlate", {336, 40});
        plate->addComponent<bk::Image>();
        child(*plate, "NameText")->addComponent<bk::Text>();
        GameObject* gauge = child(*window, "TimeGauge");
        GameObject* text = child(*gauge, "TimeText");
        text->addComponent<bk::Text>();
        // Sits on the same object as the Text, which is how the tests get from the countdown to
        // the digits shown.
        countdown = text->addComponent<MansionEnterCoinTime>();
        GameObject* enter = child(*window, "EnterButton");
        enter->addComponent<MansionEnterButton>();
        mover->_enterManager = popupLayer;
        mover->_enterWindow = window;
        mover->_enterArrow = child(*window, "Arrow");
        mover->_windowImage = image->getComponent<bk::Image>();
        // Closed at the start, so an active popup later means that a tap opened it.
        popupLayer->setActive(false);

        overlay = child(*canvas, "MoveTouchArea", {640, 1136});
        overlay->setActive(false);

        GameObject* system = GameObject::create("MansionSystem");
        // Stays inactive while its components are added and their lists filled. It is switched on
        // only at the end of build(), so the creators wake with complete wiring; waking them
        // earlier would build from empty lists.
        system->setActive(false);
        system->addComponent<MansionDataKeeper>();
        sweep = system->addComponent<HouseCoinUpdator>();
        // An active object in this list holds the sweep back. The overlay starts hidden, so the
        // sweep is free to run unless a test opens it.
        sweep->_touchAreaList.add(overlay);
        GameObject* collectObject = GameObject::create("MoneyCollectButton");
        collect = collectObject->addComponent<MenuMoneyCollectButton>();
        rooms = system->addComponent<MansionRoomCreator>();
        floors = system->addComponent<MansionFloorCreator>();
        // Templates go in from level 1 up, and only for these four kinds. A test that stores a
        // room of another kind, BIG_HOUSE for example, has to add its templates first, or the
        // builder will skip the record.
        for (Kind k : {Kind::NORMAL_HOUSE, Kind::WEAPON, Kind::TOOL, Kind::CELEB_HOUSE}) {
            for (int level = 1; level <= 2; ++level) {
                rooms->templateList(k)->emplace_back(roomTemplate(k, level));
            }
        }
        // The entries are placed by the creator's own index names, so the order of these lines
        // does not matter, but each index must get the matching node.
        rooms->_enterObjectList[MansionRoomCreator::POPUP_ROOT] = popupLayer;
        rooms->_enterObjectList[MansionRoomCreator::ENTER_BUTTON] = enter;
        rooms->_enterObjectList[MansionRoomCreator::WINDOW_IMAGE] = image;
        rooms->_enterObjectList[MansionRoomCreator::NAME_PLATE] = plate;
        rooms->_enterObjectList[MansionRoomCreator::TIME_GAUGE] = gauge;
        // The list goes by position: the first place is left empty, then come the sweep's object
        // and the collect button's. Houses built later end up in the _houseList of both, which the
        // collect-all test counts.
        rooms->_coinList = {nullptr, &sweep->gameObject(), collectObject};
        GameObject* evaluator = GameObject::create("MissionClear");
        missions = evaluator->addComponent<MissionCounter>();
        evaluator->setActive(false);
        rooms->_enterObjectList[MansionRoomCreator::MISSIONS] = evaluator;
        // The floor's size fixes the expected positions: 555 is six slots of 92.5, and a height of
        // 111 puts storeys 111 - 3 = 108 apart.
        floors->_floorObj = rectTemplate("Floor", {555, 111});
        // The flag starts hidden here and on the entrance and rooftop pieces below, so an active
        // one was raised by the builder.
        GameObject::create("FlagManager", &floors->_floorObj->transform())->setActive(false);
        // Index 0 holds level 1. The eight pieces share one name, so entranceLv1 or roofTopLv1 in
        // a test is a name given by the builder.
        for (int level = 0; level < 4; ++level) {
            for (auto* list : {&floors->_entranceObjList, &floors->_roofTopObjList}) {
                GameObject* t = rectTemplate("Piece", {600, 130});
                GameObject* flag = GameObject::create("FlagManager", &t->transform());
                flag->setActive(false);
                (*list)[static_cast<size_t>(level)] = t;
            }
        }
        floors->_cloudParent = rectTemplate("Clouds", {640, 1136});
        floors->_effectParent = rectTemplate("Effects", {640, 1136});
        floors->_oldmanParent = rectTemplate("Oldmen", {640, 1136});
        floors->Parent(buildingParent);
        // Runs after the standard wiring and before the system wakes, so a test can still extend
        // the floor template or replace a list and have it count for the first build.
        if (beforeWake) {
            beforeWake();
        }
        system->setActive(true);
        world.step();
    }

    // Names in sibling order, which is the drawing order. Children already marked destroyed are
    // left out, so a replaced piece is not counted beside its successor.
    std::vector<std::string> childNames() const {
        std::vector<std::string> out;
        for (int i = 0; i < buildingParent->transform().childCount(); ++i) {
            const GameObject& g = buildingParent->transform().child(i)->gameObject();
            if (!g.destroyed()) {
                out.push_back(g.name());
            }
        }
        return out;
    }

    // Floors are numbered from 1; a floor that was not built gives null.
    GameObject* floorPiece(int n) const {
        bk::Transform* t = buildingParent->transform().find("MansionFloor" + std::to_string(n));
        return t != nullptr ? &t->gameObject() : nullptr;
    }

    // Slots count from 1, and a wide room is found only under its first slot. The result is null
    // when the floor or the room is absent, or when the room is not a T, so a test can use it to
    // show that a record was skipped.
    template <class T = BaseMansionRoom>
    T* room(int floor, int slot) const {
        GameObject* f = floorPiece(floor);
        bk::Transform* t =
            f != nullptr ? f->transform().find("Room" + std::to_string(slot)) : nullptr;
        return t != nullptr ? t->gameObject().getComponent<T>() : nullptr;
    }
};

TEST_F(BuildingTest, EntranceFloorsAndRooftopStandInTheirDrawingOrder) {
    build(2);
    // Clouds, rooftop, floor 2, floor 1, entrance, effects, old-man figures.
    const std::vector<std::string> names = childNames();
    // An ASSERT, because names[0] to names[6] are read next.
    ASSERT_EQ(names.size(), 7u);
    // rfind at position 0 is a starts-with test: a copy of this template may carry a suffix after
    // the name.
    EXPECT_EQ(names[0].rfind("Clouds", 0), 0u);
    EXPECT_EQ(names[1], "roofTopLv1");
    EXPECT_EQ(names[2], "MansionFloor2");
    EXPECT_EQ(names[3], "MansionFloor1");
    EXPECT_EQ(names[4], "entranceLv1");
    EXPECT_EQ(names[5].rfind("Effects", 0), 0u);
    EXPECT_EQ(names[6].rfind("Oldmen", 0), 0u);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL), 1);
    // Two floors: floor 2 (position 3) flies the flag, the rooftop (position 4) does not.
    EXPECT_TRUE(floorPiece(2)->transform().find("FlagManager")->gameObject().activeSelf());
    EXPECT_FALSE(floorPiece(1)->transform().find("FlagManager")->gameObject().activeSelf());
    GameObject* roof = &buildingParent->transform().find("roofTopLv1")->gameObject();
    EXPECT_FALSE(roof->transform().find("FlagManager")->gameObject().activeSelf());
    // Storeys 108 apart, from the entrance at 1136 / 2 - 217.3.
    EXPECT_NEAR(floorPiece(1)->transform().localPosition.y, 458.7f, 1e-3);
    EXPECT_NEAR(floorPiece(2)->transform().localPosition.y, 566.7f, 1e-3);
    // Half of the parent's width of 640.
    EXPECT_NEAR(floorPiece(1)->transform().localPosition.x, 320.0f, 1e-3);
    ASSERT_NE(MansionDataKeeper::Instance(), nullptr);
    // The keeper's key has no level in it, unlike the object's name, and leads to the piece now
    // standing.
    EXPECT_EQ(MansionDataKeeper::Instance()->getMansion("roofTop"), roof);
}

TEST_F(BuildingTest, AStoreyShowsItsVacantFlatsOnlyWhereNoRoomStands) {
    writeRooms(R"({"_roomList":[{"_floor":1,"_number":2,"_level":1,"_kind":8,"_updateTime":0},)"
               R"({"_floor":1,"_number":6,"_level":1,"_kind":3,"_updateTime":0}]})");
    // The flats are added to the floor template, before any floor is made from it. Each built
    // floor must switch its own copies, since the lookup below reads the children of floor 1 and
    // not of the template.
    beforeWake = [this] {
        auto* vacancy = floors->_floorObj->addComponent<FloorVacancy>();
        for (int i = 1; i <= 6; ++i) {
            vacancy->_vacancyList.emplace_back(
                child(*floors->_floorObj, "Vacant" + std::to_string(i)));
        }
    };
    build(1);
    world.step();
    auto vacant = [this](int slot) {
        return floorPiece(1)
            ->transform()
            .find("Vacant" + std::to_string(slot))
            ->gameObject()
            .activeSelf();
    };
    // The celebrity's house takes slots 2 to 4, the tool shop slot 6.
    const bool expected[6] = {true, false, false, false, true, false};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(vacant(s), expected[s - 1]) << "slot " << s;
    }
    // A room moved away frees its flats in the next frame.
    room(1, 6)->transform().localPosition.x = -234.0f + 1.5f;  // to slot 1
    world.step();
    EXPECT_FALSE(vacant(1));
    EXPECT_TRUE(vacant(6));
}

TEST_F(BuildingTest, EntranceLevelAndItsPreferenceFollowTheFloorCount) {
    build(1);
    // The level rises at 3, 6 and 10 floors. The first case keeps level 1, as built, so it also
    // covers a call that changes no level.
    const struct { int floors, level; } cases[] = {{2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}};
    for (const auto& c : cases) {
        floors->changeEntrance(c.floors);
        // The pieces are looked up one frame after the change, when the exchange is complete.
        world.step();
        const std::string lv = std::to_string(c.level);
        EXPECT_NE(buildingParent->transform().find("entranceLv" + lv), nullptr) << c.floors;
        EXPECT_NE(buildingParent->transform().find("roofTopLv" + lv), nullptr) << c.floors;
        EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL), c.level);
        // Exactly one entrance and one rooftop: the old ones are gone.
        int pieces = 0;
        for (const std::string& n : childNames()) {
            // The conditional binds more loosely than || and ==, so this adds 1 if either prefix
            // matches and 0 otherwise.
            pieces += n.rfind("entranceLv", 0) == 0 || n.rfind("roofTopLv", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(pieces, 2) << c.floors;
    }
}

TEST_F(BuildingTest, StoredRoomsGoToTheirFloorAndSlotUnknownKindsAreSkippedAndTheRestIsRepaired) {
    // Records count from 0: two good ones, an unknown kind, a level that is too high, one without
    // a level, and one above the top floor. The first four stay in the file, and only the first
    // two become rooms.
    const std::string file =
        R"({"_roomList":[{"_floor":1,"_number":3,"_level":2,"_kind":1,"_updateTime":0},)"
        R"({"_floor":2,"_number":4,"_level":1,"_kind":8,"_updateTime":1800000500},)"
        R"({"_floor":2,"_number":1,"_level":1,"_kind":42,"_updateTime":0},)"
        R"({"_floor":1,"_number":6,"_level":7,"_kind":3,"_updateTime":0},)"
        R"({"_floor":1,"_number":1,"_kind":0},)"
        R"({"_floor":4,"_number":1,"_level":1,"_kind":0,"_updateTime":0}]})";
    writeRooms(file);
    build(2);
    auto* weapon = room(1, 3);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Kind(), Kind::WEAPON);
    EXPECT_EQ(weapon->Level(), 2);
    EXPECT_EQ(weapon->Floor(), 1);
    // Slot 3 with width 2: 2.5 x 92.5 + 1.25 = 232.5.
    EXPECT_FLOAT_EQ(weapon->transform().localPosition.x, -234.0f + 232.5f);
    auto* celeb = room<MansionHouseRoom>(2, 4);
    ASSERT_NE(celeb, nullptr);
    // Slot 4 with width 3: 4 x 92.5 + 3.5 = 373.5, which fills the floor up to slot 6.
    EXPECT_FLOAT_EQ(celeb->transform().localPosition.x, -234.0f + 373.5f);
    EXPECT_EQ(celeb->UpdateTime(), 1800000500);
    // Kind 42 is skipped by the builder. Level 7 of a kind whose content stops at 5 is brought
    // to 5 at load (and these test templates stop at 2, so the builder skips it too).
    EXPECT_EQ(room(2, 1), nullptr);
    EXPECT_EQ(room(1, 6), nullptr);
    EXPECT_EQ(room(1, 1), nullptr);
    // The two skips log different lines, one for an unknown kind and one for a known kind without
    // a template at that level. A count of 1 shows that neither record set off the other's
    // message.
    EXPECT_EQ(bk::Log::countContaining("has no known kind or level"), 1);
    EXPECT_TRUE(
        bk::Log::contains("RoomSaveData: the room of kind 3 on floor 1, slot 6: level 7 is "
                          "outside 1..5; set to 5"));
    EXPECT_EQ(bk::Log::countContaining("no room of kind 3 at level 5"), 1);
    // The record without a level is no room at all: dropped at load, never guessed; the one on
    // floor 4 of a building of two stands outside it and is dropped too.
    EXPECT_TRUE(bk::Log::contains("RoomSaveData: record 4 cannot be loaded"));
    EXPECT_TRUE(bk::Log::contains("RoomSaveData: the room of kind 0 on floor 4, slot 1: outside"));
    // The file is saved back at once to hold what the mansion shows.
    const std::string repaired =
        R"({"_roomList":[{"_floor":1,"_number":3,"_level":2,"_kind":1,"_updateTime":0},)"
        R"({"_floor":2,"_number":4,"_level":1,"_kind":8,"_updateTime":1800000500},)"
        R"({"_floor":2,"_number":1,"_level":1,"_kind":42,"_updateTime":0},)"
        R"({"_floor":1,"_number":6,"_level":5,"_kind":3,"_updateTime":0}]})";
    // The whole text is compared, so record order and field order count too. The level 5 record is
    // kept although no room was built for it.
    EXPECT_EQ(roomFile(), repaired);

    // A later save keeps the unknown kind's record exactly as it was, and leaves out the ones
    // dropped at load.
    world.moveClock(500);
    world.step();
    // If the house were not due, enterRoom() would open the popup instead of paying, and there
    // would be no save to look at.
    ASSERT_TRUE(celeb->RentEnable());
    celeb->enterRoom();
    const std::string after = roomFile();
    EXPECT_NE(after.find(R"({"_floor":2,"_number":1,"_level":1,"_kind":42,"_updateTime":0})"),
              std::string::npos);
    EXPECT_EQ(after.find(R"({"_floor":1,"_number":1,"_kind":0})"), std::string::npos);
    // The new due time is 1800000500 + 3600.
    EXPECT_NE(
        after.find(R"({"_floor":2,"_number":4,"_level":1,"_kind":8,"_updateTime":1800004100})"),
        std::string::npos);
}

TEST_F(BuildingTest, ATapOnADueHousePaysItsRentOnceThenTheNextTapShowsTheCountdown) {
    const int64_t now = world.clock();
    writeRooms(R"({"_roomList":[{"_floor":1,"_number":2,"_level":2,"_kind":0,"_updateTime":)" +
               std::to_string(now) + "}]}");
    build(1);
    auto* house = room<MansionHouseRoom>(1, 2);
    ASSERT_NE(house, nullptr);
    // A due time equal to the present second already counts as due.
    EXPECT_TRUE(house->RentEnable());
    EXPECT_TRUE(house->transform().find("CoinLabel")->gameObject().activeSelf());

    house->enterRoom();
    // 100 + 2 x 25 = 150.
    EXPECT_EQ(stats->getHasCoin(), 100 + 2 * kRent);
    EXPECT_FALSE(house->RentEnable());
    EXPECT_EQ(missions->checks, 1);  // the collect missions are looked at again
    // A tap that pays does not open the popup as well.
    EXPECT_FALSE(popupLayer->activeSelf());
    const std::string saved =
        R"({"_roomList":[{"_floor":1,"_number":2,"_level":2,"_kind":0,"_updateTime":)" +
        std::to_string(now + kInterval) + "}]}";
    EXPECT_EQ(roomFile(), saved);
    // The coins reach the preferences with the payment, not at some later save.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN), 100 + 2 * kRent);

    world.step();
    house->enterRoom();  // the same second: not due, the popup with a full interval
    EXPECT_EQ(stats->getHasCoin(), 100 + 2 * kRent);
    EXPECT_EQ(missions->checks, 1);
    EXPECT_TRUE(popupLayer->activeSelf());
    EXPECT_EQ(countdown->_remainTime, kInterval);
    // Minutes are not carried into hours, so a full interval reads 60:00.
    EXPECT_EQ(countdown->getComponent<bk::Text>()->text(), "60:00");
    world.advance(1.1);  // the popup counts down by itself
    EXPECT_EQ(countdown->getComponent<bk::Text>()->text(), "59:59");
    auto* name = popupLayer->transform().find("EnterWindow/NamePlate/NameText");
    EXPECT_EQ(name->gameObject().getComponent<bk::Text>()->text(), "room0:Lv2");
    // The house popup shows the countdown and no enter button.
    EXPECT_FALSE(
        popupLayer->transform().find("EnterWindow/EnterButton")->gameObject().activeSelf());
    EXPECT_TRUE(popupLayer->transform().find("EnterWindow/TimeGauge")->gameObject().activeSelf());

    // Due again one interval later, not a second before.
    world.moveClock(kInterval - 1);
    world.step();
    EXPECT_FALSE(house->RentEnable());
    world.moveClock(1);
    world.step();
    EXPECT_TRUE(house->RentEnable());
}

TEST_F(BuildingTest, TheSweepMakesEveryHouseDueButWaitsWhileAnOverlayIsOpen) {
    const int64_t now = world.clock();
    // By their own times the houses are due far later than this test runs, so only the sweep can
    // make them due.
    const std::string due = std::to_string(now + 100'000);
    writeRooms(R"({"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":)" +
               due + R"(},{"_floor":1,"_number":2,"_level":1,"_kind":0,"_updateTime":)" + due +
               "}]}");
    bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, static_cast<int32_t>(now + 600));
    build(1);
    auto* a = room<MansionHouseRoom>(1, 1);
    auto* b = room<MansionHouseRoom>(1, 2);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_FALSE(a->RentEnable());

    overlay->setActive(true);
    world.moveClock(600);
    // The sweep time has been reached, and three frames pass with the overlay open. The sweep must
    // be put off, not dropped.
    world.step(3);
    EXPECT_FALSE(a->RentEnable());
    EXPECT_FALSE(b->RentEnable());
    overlay->setActive(false);
    world.step();  // the first frame after it closes runs the overdue sweep
    EXPECT_TRUE(a->RentEnable());
    EXPECT_TRUE(b->RentEnable());
    // The clock stands at now + 600 when the sweep runs, and the next one is set 600 seconds on.
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME), now + 1200);
}

TEST_F(BuildingTest, CollectAllPaysEveryDueHouseInOneSaveAndDoesNothingWhenNoneIsDue) {
    const int64_t now = world.clock();
    const std::string t = std::to_string(now);
    const std::string later = std::to_string(now + 50);
    // Two houses are due, worth 25 and 50, the third is due 50 seconds later, and the tool shop
    // earns no rent.
    writeRooms(R"({"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":)" + t +
               R"(},{"_floor":1,"_number":2,"_level":2,"_kind":0,"_updateTime":)" + t +
               R"(},{"_floor":1,"_number":3,"_level":1,"_kind":0,"_updateTime":)" + later +
               R"(},{"_floor":1,"_number":5,"_level":1,"_kind":3,"_updateTime":0}]})");
    build(1);
    // Each house is in the list once, however often it was wired.
    rooms->addAccessorData(room(1, 1)->gameObject(), Kind::NORMAL_HOUSE, 1, 1);
    // Three houses and not four rooms: the tool shop is left out of both lists.
    EXPECT_EQ(collect->_houseList.size(), 3u);
    EXPECT_EQ(sweep->_houseList.size(), 3u);

    // Saves are counted by their log line. The count is taken here so that saves made during
    // build() do not matter.
    const int saves = bk::Log::countContaining("RoomSaveDataをセーブする");
    collect->moneyCollect();
    // 100 + 25 + 50 = 175; the house in slot 3 adds nothing.
    EXPECT_EQ(stats->getHasCoin(), 100 + kRent + 2 * kRent);
    EXPECT_EQ(bk::Log::countContaining("RoomSaveDataをセーブする"), saves + 1);
    const std::string file = roomFile();
    EXPECT_NE(file.find(R"("_number":1,"_level":1,"_kind":0,"_updateTime":)" +
                        std::to_string(now + kInterval)),
              std::string::npos);
    // The house that was not due keeps its old time.
    EXPECT_NE(file.find(R"("_number":3,"_level":1,"_kind":0,"_updateTime":)" + later),
              std::string::npos);
    EXPECT_FALSE(collect->isMoneyCollect());
    collect->moneyCollect();  // nothing due: nothing paid, nothing written
    EXPECT_EQ(stats->getHasCoin(), 100 + 3 * kRent);
    EXPECT_EQ(bk::Log::countContaining("RoomSaveDataをセーブする"), saves + 1);
}

TEST_F(BuildingTest, AHouseWithoutARecordIsDueAtOnceAndPaysWithoutTouchingTheStore) {
    build(1);
    GameObject* f = floorPiece(1);
    // The room is made directly by the creator, with no record in the store behind it.
    BaseMansionRoom* made = rooms->createRoom(*f, 1, Kind::NORMAL_HOUSE, 1, 1, 4);
    ASSERT_NE(made, nullptr);
    auto* house = dynamic_cast<MansionHouseRoom*>(made);
    world.step();
    EXPECT_TRUE(house->RentEnable());
    house->enterRoom();
    EXPECT_EQ(stats->getHasCoin(), 100 + kRent);
    EXPECT_TRUE(bk::Log::contains("no record of the house on floor 1 slot 4"));
    // Paying must not create a record for the missing one: the miss is logged and the store stays
    // empty.
    EXPECT_EQ(RoomSaveData::Instance().getRoomCount(), 0);
}

TEST_F(BuildingTest, AShopRoomSetsItsLevelOnItsWindowAndTheEnterButtonOpensIt) {
    writeRooms(R"({"_roomList":[{"_floor":1,"_number":1,"_level":2,"_kind":3,"_updateTime":0}]})");
    GameObject* shopWindow = GameObject::create("ToolShopWindow");
    auto* info = shopWindow->addComponent<ProductWindowInfo>();
    shopWindow->setActive(false);
    // The tool shop is the third of the kind-ordered windows.
    beforeWake = [&] {
        // Both lists go by the same index, so the window and its info belong at the same place,
        // here index 2.
        rooms->_windowList = {nullptr, nullptr, shopWindow};
        rooms->_shopInfoList = {nullptr, nullptr, info};
    };
    build(1);
    auto* tool = room(1, 1);
    ASSERT_NE(tool, nullptr);
    tool->enterRoom();
    // The level is already set by the tap, while the shop window is still inactive.
    EXPECT_EQ(info->Level(), 2);
    EXPECT_TRUE(popupLayer->activeSelf());
    GameObject* enter = &popupLayer->transform().find("EnterWindow/EnterButton")->gameObject();
    // The reverse of the house popup: a shop shows the enter button and no countdown.
    EXPECT_TRUE(enter->activeSelf());
    EXPECT_FALSE(popupLayer->transform().find("EnterWindow/TimeGauge")->gameObject().activeSelf());
    enter->getComponent<MansionEnterButton>()->clickEnterButton();
    EXPECT_TRUE(shopWindow->activeSelf());
    // Opening the window must leave the level from the tap in place.
    EXPECT_EQ(info->Level(), 2);
}

}  // namespace

// The build catalogue's offer by rank, its progress store's file form, and the selection that
// carries a chosen entry through the build windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/testing/test_world.h"
#include "game/foundation/ui_components.h"
#include "game/mansion/floor_creator.h"
#include "game/progression/build_catalogue.h"
#include "game/progression/build_save_data.h"
#include "game/progression/build_temp_data.h"
#include "game/progression/build_templates.h"
#include "game/progression/progression_content.h"

namespace {

using Kind = ConstData::ROOM_KIND;

// Reads the store from disk; a missing file gives an empty string, so tests that must prove there
// is no file look for it by path instead.
std::string buildFile() {
    return bk::Files::readText(bk::Files::dataDir() + "/BuildSaveData.json").value_or("");
}

// The tag doubles as the asset name and the info text, so any of the three identifies the entry in
// an expectation.
std::shared_ptr<BuildData> entry(const std::string& tag, Kind kind, int money) {
    auto b = std::make_shared<BuildData>();
    b->_name = tag;
    b->_languageNameTag = tag;
    b->_info = tag;
    b->_detailKind = kind;
    b->_money = money;
    return b;
}

// Rank 1 lists a house and a shop, rank 2 nothing, rank 3 a storey.
BuildDataListScript smallCatalogue() {
    BuildDataListScript c;
    // The rank entry at position i has rank i + 1. Rank 2 is left without builds, to show that an
    // empty rank counts as a rank entry but yields no offers and no records.
    c._buildDataList.resize(3);
    c._buildDataList[0]._rank = 1;
    c._buildDataList[0]._buildList = {entry("BuildDataNormalHouse", Kind::NORMAL_HOUSE, 50),
                                      entry("BuildDataWeapon", Kind::WEAPON, 150)};
    c._buildDataList[1]._rank = 2;
    c._buildDataList[2]._rank = 3;
    c._buildDataList[2]._buildList = {entry("BuildDataFloor3", Kind::FLOOR, 600)};
    return c;
}

TEST(BuildStore, WritesTheExactFileAndReadsItBack) {
    bk::testkit::TestWorld world;
    // The records name entries of this catalogue (a load checks them against the content).
    ProgressionAssets::Instance()._buildList = smallCatalogue();
    BuildSaveData& store = BuildSaveData::Instance();
    store.createBuildData(1, 0)->Build(true);
    store.createBuildData(1, 1);
    ASSERT_TRUE(store.Save());
    // Records are written in the order of creation; the rank counts from 1 and the index from 0
    // within its rank.
    EXPECT_EQ(buildFile(), R"({"_buildList":[{"_rank":1,"_index":0,"_build":true},)"
                           R"({"_rank":1,"_index":1,"_build":false}]})");

    // Drops the instance in memory, so the next Instance() has to load what was just saved. The
    // old reference must not be used after this.
    BuildSaveData::resetClass();
    BuildSaveData& again = BuildSaveData::Instance();
    ASSERT_EQ(again.getBuildCount(), 2);
    EXPECT_TRUE(again.searchBuildData(1, 0)->Build());
    EXPECT_FALSE(again.searchBuildData(1, 1)->Build());
    // A lookup that finds nothing returns null and does not create the record.
    EXPECT_EQ(again.searchBuildData(2, 0), nullptr);
}

TEST(BuildStore, LookupsTakeTheFirstRecordAndRefusePositionsOutOfRange) {
    bk::testkit::TestWorld world;
    bk::Log::startCapture();
    BuildSaveData& store = BuildSaveData::Instance();
    store.createBuildData(2, 1)->Build(true);
    store.createBuildData(2, 1);  // a second record of the same entry is never seen
    EXPECT_TRUE(store.searchBuildData(2, 1)->Build());
    // By position the second record can still be reached, and it is unbuilt; the search by rank
    // and index stopped at the first, built one.
    EXPECT_EQ(store.getBuildData(1)->Build(), false);
    EXPECT_EQ(store.getBuildData(2), nullptr);
    EXPECT_EQ(store.getBuildData(-1), nullptr);
    // Position 2 equals the number of records and -1 lies below the first, and each of the two
    // refusals logs one line.
    EXPECT_EQ(bk::Log::countContaining("BuildSaveData.jsonのIndex範囲外!"), 2);
    bk::Log::stopCapture();
}

TEST(BuildStore, ARecordWithAMissingOrMistypedFieldIsRefused) {
    struct Case {
        const char* json;
        bool ok;
    };
    // Only the fields are wrong, never the JSON itself, since the parse result is dereferenced
    // below. 2.5 is no whole number, 1 is no boolean, and 4294967296 is 2 to the power of 32,
    // which would turn into 0 if it were cut down to 32 bits.
    const Case cases[] = {
        {R"({"_rank":3,"_index":2,"_build":true})", true},
        {R"({"_index":2,"_build":true})", false},
        {R"({"_rank":3,"_build":true})", false},
        {R"({"_rank":3,"_index":2})", false},
        {R"({"_rank":"3","_index":2,"_build":true})", false},
        {R"({"_rank":3,"_index":2.5,"_build":true})", false},
        {R"({"_rank":3,"_index":2,"_build":1})", false},
        {R"({"_rank":3,"_index":4294967296,"_build":false})", false},
    };
    for (const Case& c : cases) {
        // Starts from 7 and 7, values that none of the cases contain, so a field taken over before
        // the refusal would be visible.
        BuildSaveData::BuildData r(7, 7, false);
        EXPECT_EQ(r.readJson(*bk::parseJson(c.json)), c.ok) << c.json;
        if (!c.ok) {
            // Nothing half-read: the record keeps what it had.
            EXPECT_EQ(r.Rank(), 7) << c.json;
            EXPECT_EQ(r.Index(), 7) << c.json;
        }
    }
}

TEST(BuildOffers, TheCatalogueOffersTheRankEntriesUpToTheRank) {
    bk::testkit::TestWorld world;
    const BuildDataListScript catalogue = smallCatalogue();
    struct Case {
        int rank;
        size_t entries;
    };
    // The sizes count rank entries, not builds: rank 2 gives two although the second is empty. A
    // rank beyond the catalogue gives all three instead of failing.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{99, 3}}) {
        EXPECT_EQ(catalogue.getBuildDataList(c.rank).size(), c.entries) << "rank " << c.rank;
    }
    bk::Log::startCapture();
    EXPECT_TRUE(catalogue.getBuildDataList(-1).empty());
    EXPECT_TRUE(bk::Log::contains("建築データランクのIndex範囲外!"));
    bk::Log::stopCapture();
    // The entries themselves, in catalogue order.
    EXPECT_EQ(catalogue.getBuildDataList(3)[2], &catalogue._buildDataList[2]);
}

TEST(BuildOffers, OfferingCreatesMissingRecordsUnbuiltInMemoryAndSkipsBuiltEntries) {
    bk::testkit::TestWorld world;
    const BuildDataListScript catalogue = smallCatalogue();
    BuildSaveData& store = BuildSaveData::Instance();

    // Neither a negative rank nor rank 0 offers anything, and neither may leave a record behind.
    EXPECT_TRUE(offerBuildData(catalogue, -1, store).empty());
    EXPECT_TRUE(offerBuildData(catalogue, 0, store).empty());
    EXPECT_EQ(store.getBuildCount(), 0);

    auto offers = offerBuildData(catalogue, 2, store);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]._rank, 1);
    EXPECT_EQ(offers[0]._index, 0);
    EXPECT_EQ(offers[1]._index, 1);
    EXPECT_EQ(offers[1]._buildData->_languageNameTag, "BuildDataWeapon");
    // The empty rank entry 2 made no record; nothing was written.
    EXPECT_EQ(store.getBuildCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(bk::Files::dataDir() + "/BuildSaveData.json"));

    // Offering again makes no second record; a built entry is no longer offered.
    store.searchBuildData(1, 0)->Build(true);
    // The house is built, so the shop at rank 1 and the storey at rank 3 remain. The index is the
    // place within the entry's own rank, hence 0 for the storey although it comes second in the
    // offer. Only the storey needed a new record, which makes three.
    offers = offerBuildData(catalogue, 3, store);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]._buildData->_languageNameTag, "BuildDataWeapon");
    EXPECT_EQ(offers[1]._rank, 3);
    EXPECT_EQ(offers[1]._index, 0);
    EXPECT_EQ(store.getBuildCount(), 3);

    // The next save (a build) writes the offered records unbuilt beside the built one.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(buildFile(),
              R"({"_buildList":[{"_rank":1,"_index":0,"_build":true},)"
              R"({"_rank":1,"_index":1,"_build":false},{"_rank":3,"_index":0,"_build":false}]})");
}

TEST(BuildOffers, AnEntryWithoutATagSaysWhichAssetItIs) {
    bk::testkit::TestWorld world;
    bk::Log::startCapture();
    BuildData b;
    b._name = "HouseAsset";
    b._info = "ふつうのいえ";
    // This call produces the log line checked next: without a tag the raw text is returned and the
    // asset is named. Once a tag is set, the text no longer comes from this field.
    EXPECT_EQ(b.Info(), "ふつうのいえ");
    EXPECT_TRUE(bk::Log::contains("error HouseAsset has no languageNameTag"));
    bk::Log::stopCapture();
    b._languageNameTag = "BuildDataNormalHouse";
    EXPECT_NE(b.Info(), "ふつうのいえ");  // the table's text
}

// One catalogue row, the selection it fills and the two windows it switches between. The wiring is
// done in the constructor, which can create objects because the world, a member, is already built
// when the body runs.
class BuildSelection : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    BuildTempData* temp = nullptr;
    BuildDataKeeper* keeper = nullptr;
    bk::GameObject* catalogueWindow = nullptr;
    bk::GameObject* materialWindow = nullptr;
    bk::GameObject* placeButton = nullptr;
    bk::GameObject* storeyButton = nullptr;

    BuildSelection() {
        temp = bk::GameObject::create("BuildTempData")->addComponent<BuildTempData>();
        catalogueWindow = bk::GameObject::create("BuildList");
        materialWindow = bk::GameObject::create("MaterialWindow");
        // Only the window is switched off. The two controls keep their own active flags, so the
        // tests can read which one was chosen regardless of the window.
        materialWindow->setActive(false);
        placeButton = bk::GameObject::create("PlaceButton", &materialWindow->transform());
        storeyButton = bk::GameObject::create("StoreyButton", &materialWindow->transform());
        auto* row = bk::GameObject::create("Row", &catalogueWindow->transform());
        auto* visible = row->addComponent<VisibleGameObject>();
        visible->addVisibleObject(materialWindow);
        visible->addDisableObject(catalogueWindow);
        keeper = row->addComponent<BuildDataKeeper>();
        keeper->TempData(temp);
        // The order is fixed: the first control is for rooms that still need a place, the second
        // for a storey.
        keeper->ButtonList({placeButton, storeyButton});
    }

    void choose(std::shared_ptr<BuildData> data, int rank, int index, int timeSpace) {
        // The info text has to be read before the next line moves the pointer away. All the
        // setters come before the click, which passes the row's values on to the selection.
        keeper->BuildName(data->_info);
        keeper->setBuildData(std::move(data));
        keeper->Rank(rank);
        keeper->Index(index);
        keeper->TimeSpace(timeSpace);
        keeper->clickBuildMaterialConfirm();
    }
};

TEST_F(BuildSelection, ARowFillsTheSelectionAndOpensTheMaterialWindowWithTheRightControl) {
    choose(entry("BuildDataBigHouse", Kind::BIG_HOUSE, 1000), 7, 1, 300);
    EXPECT_EQ(temp->getBuildData()->_languageNameTag, "BuildDataBigHouse");
    EXPECT_EQ(temp->BuildName(), "BuildDataBigHouse");
    EXPECT_EQ(temp->Rank(), 7);
    EXPECT_EQ(temp->Index(), 1);
    EXPECT_EQ(temp->TimeSpace(), 300);
    EXPECT_TRUE(materialWindow->activeSelf());
    EXPECT_FALSE(catalogueWindow->activeSelf());
    EXPECT_TRUE(placeButton->activeSelf());
    EXPECT_FALSE(storeyButton->activeSelf());

    // A storey goes straight to its confirmation: the other control.
    choose(entry("BuildDataFloor3", Kind::FLOOR, 600), 4, 0, 0);
    EXPECT_FALSE(placeButton->activeSelf());
    EXPECT_TRUE(storeyButton->activeSelf());
    EXPECT_EQ(temp->TimeSpace(), 0);

    // The row does not set the floor and the slot, so they get values here; otherwise their -1
    // after the reset would prove nothing. The time is the one number that goes back to 0 rather
    // than -1.
    temp->Floor(2);
    temp->Number(3);
    temp->deleteTempData();
    EXPECT_EQ(temp->getBuildData(), nullptr);
    EXPECT_EQ(temp->BuildName(), "");
    EXPECT_EQ(temp->Rank(), -1);
    EXPECT_EQ(temp->Index(), -1);
    EXPECT_EQ(temp->Floor(), -1);
    EXPECT_EQ(temp->Number(), -1);
    EXPECT_EQ(temp->TimeSpace(), 0);
}

}  // namespace

namespace {

TEST(BuildTemplates, EachEntryIsPointedAtTheLevelOneRoomOfItsKindOrTheStorey) {
    bk::testkit::TestWorld world;
    BuildDataListScript catalogue = smallCatalogue();
    auto* g = bk::GameObject::create("Mansion");
    g->setActive(false);  // wiring only: the builder does not wake
    auto* rooms = g->addComponent<MansionRoomCreator>();
    auto* floors = g->addComponent<MansionFloorCreator>();
    floors->_roomCreator = rooms;
    auto* house1 = bk::GameObject::createTemplate("Room_0_1");
    auto* house2 = bk::GameObject::createTemplate("Room_0_2");
    // Two levels are listed so the test can tell that the house entry takes the level-one template
    // and not just any house.
    rooms->_houseRoomList = {house1, house2};
    auto* storey = bk::GameObject::createTemplate("MansionFloor");
    floors->_floorObj = storey;

    bk::Log::startCapture();
    // The result counts the entries that got a template: the house and the storey, but not the
    // weapon shop, out of three.
    EXPECT_EQ(wireBuildTemplates(catalogue, *floors), 2);
    EXPECT_EQ(catalogue._buildDataList[0]._buildList[0]->RoomObject(), house1);
    EXPECT_EQ(catalogue._buildDataList[2]._buildList[0]->RoomObject(), storey);
    // No weapon shop template: logged, left without one.
    EXPECT_EQ(catalogue._buildDataList[0]._buildList[1]->RoomObject(), nullptr);
    EXPECT_TRUE(bk::Log::contains("BuildData BuildDataWeapon: no template"));
    bk::Log::stopCapture();
}

}  // namespace

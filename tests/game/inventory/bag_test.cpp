#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "game/foundation/data_key.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_list.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_item_save_data.h"

namespace {

using Kind = ConstData::ITEM_KIND;

// Three templates (a sword, a cloth, a potion), their master lists, the four bags, a facade
// and a temporary data folder. restart() is a new process on the same folder.
class BagFixture : public ::testing::Test {
  protected:
    void SetUp() override { build(); }

    void build() {
        sword = bk::GameObject::createTemplate("Sword");
        auto* w = sword->addComponent<WeaponStats>();
        w->_name = "Sword";
        w->_languageNameTag = "X_Sword";
        w->_maxDurable = 20;
        cloth = bk::GameObject::createTemplate("Cloth");
        auto* a = cloth->addComponent<ArmorStats>();
        a->_name = "Cloth";
        a->_languageNameTag = "X_Cloth";
        a->_maxDurable = 15;
        potion = bk::GameObject::createTemplate("Potion");
        auto* p = potion->addComponent<HealToolStats>();
        p->_name = "Potion";
        p->_languageNameTag = "X_Potion";

        items = std::make_unique<ItemList>();
        items->_weaponList = {sword};
        items->_armorList = {cloth};
        items->_toolList = {potion};
        weapons = std::make_unique<WeaponBagList>();
        armours = std::make_unique<ArmorBagList>();
        tools = std::make_unique<ToolBagList>();
        materials = std::make_unique<MaterialBagList>();
        for (BagList* b : bags()) {
            b->_itemList = items.get();
        }
        bk::GameObject* g = bk::GameObject::create("Bag");
        g->addComponent<EquipmentBagHandler>();
        g->addComponent<MultipleBagHandler>();
        facade = g->addComponent<BagHandler>();
        facade->_bagList = bags();
    }

    std::array<BagList*, 4> bags() {
        return {weapons.get(), armours.get(), tools.get(), materials.get()};
    }

    // A bag loader like the scenes hold; enabling it loads the bags.
    BagDataLoad* makeLoader() {
        bk::GameObject* g = bk::GameObject::create("BagDataLoad");
        g->setActive(false);
        auto* load = g->addComponent<BagDataLoad>();
        load->_bags = bags();
        load->_itemList = items.get();
        load->_firstWeapon = sword;
        load->_firstArmor = cloth;
        g->setActive(true);
        return load;
    }

    void restart() {
        bk::Engine::reset();
        bk::Prefs::reset();
        bk::Files::setDataDir(world.dataDir());
        build();
    }

    static std::string file(const char* name) {
        auto t = bk::Files::readText(bk::Files::dataDir() + "/" + name + ".json");
        return t ? *t : std::string("(no file)");
    }
    static std::string equipFile() { return file("EquipmentSaveData"); }
    static std::string toolFile() { return file("ToolItemSaveData"); }
    static void writeFile(const char* name, const std::string& text) {
        ASSERT_TRUE(bk::Files::writeAtomic(bk::Files::dataDir() + "/" + name + ".json", text));
    }

    std::vector<int> durables(const EquipmentBagList& bag) const {
        std::vector<int> out;
        for (const auto& p : bag.getBag()) {
            out.push_back(p.Durable());
        }
        return out;
    }
    int stackOf(bk::GameObject* item) { return facade->getBagItemNum(item, Kind::TOOL); }

    bk::testkit::TestWorld world;
    bk::GameObject* sword = nullptr;
    bk::GameObject* cloth = nullptr;
    bk::GameObject* potion = nullptr;
    std::unique_ptr<ItemList> items;
    std::unique_ptr<WeaponBagList> weapons;
    std::unique_ptr<ArmorBagList> armours;
    std::unique_ptr<ToolBagList> tools;
    std::unique_ptr<MaterialBagList> materials;
    BagHandler* facade = nullptr;
};

TEST_F(BagFixture, EquipmentBagTakes99PiecesAndRefusesMore) {
    // 98 pieces on file; the loader brings them into the bag.
    std::string text = R"({"_equipmentList":[)";
    for (int i = 0; i < 98; ++i) {
        text += std::string(i ? "," : "") + R"({"_index":0,"_durable":20,"_kind":0})";
    }
    text += "]}";
    writeFile("EquipmentSaveData", text);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    makeLoader();
    ASSERT_EQ(weapons->getBag().size(), 98u);
    EXPECT_FALSE(facade->isOverBag(sword, Kind::WEAPON, 1));
    EXPECT_TRUE(facade->isOverBag(sword, Kind::WEAPON, 2));

    // Three asked for, one fits.
    facade->addItem(sword, Kind::WEAPON, 3);
    EXPECT_EQ(weapons->getBag().size(), 99u);
    EXPECT_EQ(EquipmentSaveData::Instance().getEquipmentCount(), 99);
    EXPECT_EQ(equipFile(), EquipmentSaveData::Instance().getJSONText());
    EXPECT_TRUE(facade->isOverBag(sword, Kind::WEAPON, 1));
    EXPECT_FALSE(weapons->addDurableItem(sword, 20, Kind::WEAPON, true));
    EXPECT_EQ(EquipmentSaveData::Instance().getEquipmentCount(), 99);
    // A template without weapon or armour values is not equipment.
    facade->addItem(potion, Kind::WEAPON, 1);
    EXPECT_TRUE(bk::Log::contains("AddEquipmentBag;アイテムが装備でない!"));
}

TEST_F(BagFixture, StacksFillTo99ThenRefuseAndEmptyToNothing) {
    facade->addItem(potion, Kind::TOOL, 97);
    EXPECT_EQ(stackOf(potion), 97);
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":97,"_kind":0}]})");
    EXPECT_TRUE(facade->isOverBag(potion, Kind::TOOL, 3));
    facade->addItem(potion, Kind::TOOL, 3);  // refused: bag and file unchanged
    EXPECT_EQ(stackOf(potion), 97);
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":97,"_kind":0}]})");
    facade->addItem(potion, Kind::TOOL, 2);
    EXPECT_EQ(stackOf(potion), 99);
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":99,"_kind":0}]})");
    EXPECT_TRUE(facade->isEnoughMultipleItem(potion, Kind::TOOL, 99));
    EXPECT_FALSE(facade->isEnoughMultipleItem(potion, Kind::TOOL, 100));
    EXPECT_FALSE(facade->isEnoughMultipleItem(sword, Kind::WEAPON, 0));

    facade->removeItem(potion, Kind::TOOL, 96, 0);
    EXPECT_EQ(stackOf(potion), 3);
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":3,"_kind":0}]})");
    facade->removeItem(potion, Kind::TOOL, 5, 0);  // more than held: the stack goes
    EXPECT_TRUE(tools->getBag().empty());
    EXPECT_EQ(toolFile(), R"({"_toolList":[]})");
    // Nothing to take from: nothing changes.
    facade->removeItem(potion, Kind::TOOL, 1, 0);
    EXPECT_EQ(toolFile(), R"({"_toolList":[]})");
    // Adding nothing or less makes no stack.
    tools->addMultipleItem(potion, 0, Kind::TOOL, true);
    tools->addMultipleItem(potion, -2, Kind::TOOL, true);
    EXPECT_TRUE(tools->getBag().empty());
}

TEST_F(BagFixture, StackingWithoutTheSaveFlagStillUpdatesTheRecord) {
    tools->addMultipleItem(potion, 4, Kind::TOOL, false);  // new stack, no record
    EXPECT_EQ(toolFile(), R"({"_toolList":[]})");
    tools->addMultipleItem(potion, 1, Kind::TOOL, true);  // record created with the stack
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":5,"_kind":0}]})");
    tools->addMultipleItem(potion, 2, Kind::TOOL, false);
    EXPECT_EQ(stackOf(potion), 7);
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":7,"_kind":0}]})");
}

TEST_F(BagFixture, DurabilityUpdatesAndRemovalsHitTheRightRecord) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    // Weapons and armour interleaved: weapon 20, armour 15, weapon 20, armour 15, weapon 20.
    for (int i = 0; i < 3; ++i) {
        facade->addItem(sword, Kind::WEAPON, 1);
        if (i < 2) {
            facade->addItem(cloth, Kind::ARMOR, 1);
        }
    }
    facade->updateDurableItem(1, Kind::WEAPON, 20, 7);   // facade: position, kind, old, new
    weapons->updateDurableItem(2, 20, 4, Kind::WEAPON);  // bag: position, old, new, kind
    armours->updateDurableItem(1, 15, -1, Kind::ARMOR);  // bag shows 0, record keeps -1
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20, 7, 4}));
    EXPECT_EQ(durables(*armours), (std::vector<int>{15, 0}));
    EXPECT_EQ(equipFile(),
              R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0},)"
              R"({"_index":0,"_durable":15,"_kind":1},{"_index":0,"_durable":7,"_kind":0},)"
              R"({"_index":0,"_durable":-1,"_kind":1},{"_index":0,"_durable":4,"_kind":0}]})");

    // Bad positions change nothing.
    const std::string before = equipFile();
    weapons->updateDurableItem(-1, 0, 1, Kind::WEAPON);
    EXPECT_TRUE(bk::Log::contains("更新する同じ装備アイテムがない!"));
    weapons->removeDurableItem(3, Kind::WEAPON);
    EXPECT_TRUE(bk::Log::contains("削除する同じ装備アイテムがセーブにない!"));
    EXPECT_EQ(equipFile(), before);

    // Pieces are found by name and exact durability; min and count by name.
    EXPECT_EQ(facade->getBagItemNum(sword, Kind::WEAPON), 3);
    EXPECT_EQ(facade->getMinDurableEquipmentItem(sword, Kind::WEAPON), 4);
    EXPECT_EQ(facade->getMinDurableEquipmentItem(potion, Kind::WEAPON), -1);
    bk::Log::clearCaptured();
    facade->removeItem(sword, Kind::WEAPON, 1, 8);  // nobody at 8
    EXPECT_TRUE(bk::Log::contains("削除する同じ装備アイテムがセーブにない!"));
    EXPECT_EQ(weapons->getBag().size(), 3u);

    // Removing the middle weapon: the last one moves up and still matches its record.
    facade->removeItem(sword, Kind::WEAPON, 1, 7);
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20, 4}));
    weapons->updateDurableItem(1, 4, 3, Kind::WEAPON);
    EXPECT_EQ(equipFile(),
              R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0},)"
              R"({"_index":0,"_durable":15,"_kind":1},{"_index":0,"_durable":-1,"_kind":1},)"
              R"({"_index":0,"_durable":3,"_kind":0}]})");

    // After a restart the bags come back in the same order.
    restart();
    makeLoader();
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20, 3}));
    EXPECT_EQ(durables(*armours), (std::vector<int>{15, 0}));
}

TEST_F(BagFixture, StartingGearIsGivenExactlyOnceAcrossRestarts) {
    BagDataLoad* load = makeLoader();
    EXPECT_TRUE(weapons->getBag().empty());  // nothing before the first update
    world.step(3);
    const std::string first = R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0},)"
                              R"({"_index":0,"_durable":15,"_kind":1}]})";
    EXPECT_EQ(equipFile(), first);
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20}));
    EXPECT_EQ(durables(*armours), (std::vector<int>{15}));
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_START_EQUIPMENT), 1);
    // Enabling the loader again reloads, it does not add.
    load->gameObject().setActive(false);
    load->gameObject().setActive(true);
    world.step();
    EXPECT_EQ(weapons->getBag().size(), 1u);

    // A new process: the mark was flushed with the file.
    restart();
    makeLoader();
    world.step(2);
    EXPECT_EQ(equipFile(), first);
    EXPECT_EQ(weapons->getBag().size(), 1u);

    // Sold everything: still not given again.
    facade->removeItem(sword, Kind::WEAPON, 1, 20);
    facade->removeItem(cloth, Kind::ARMOR, 1, 15);
    EXPECT_EQ(equipFile(), R"({"_equipmentList":[]})");
    restart();
    makeLoader();
    world.step(2);
    EXPECT_EQ(equipFile(), R"({"_equipmentList":[]})");
    EXPECT_TRUE(weapons->getBag().empty());
}

TEST_F(BagFixture, RecordsThatCannotBeLoadedAreDroppedWithoutMisaligningTheRest) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    writeFile("EquipmentSaveData",
              R"({"_equipmentList":[{"_index":0,"_durable":11,"_kind":0},)"
              R"({"_index":5,"_durable":9,"_kind":0},{"_index":0,"_durable":8,"_kind":1},)"
              R"({"_index":0,"_durable":7,"_kind":4},{"_index":0,"_durable":6,"_kind":0}]})");
    writeFile("ToolItemSaveData",
              R"({"_toolList":[{"_index":0,"_num":3,"_kind":0},{"_index":9,"_num":1,"_kind":0},)"
              R"({"_index":0,"_num":2,"_kind":0},{"_index":0,"_num":-4,"_kind":0},)"
              R"({"_index":0,"_num":5,"_kind":1}]})");
    makeLoader();
    EXPECT_EQ(durables(*weapons), (std::vector<int>{11, 6}));
    EXPECT_EQ(durables(*armours), (std::vector<int>{8}));
    EXPECT_EQ(equipFile(),
              R"({"_equipmentList":[{"_index":0,"_durable":11,"_kind":0},)"
              R"({"_index":0,"_durable":8,"_kind":1},{"_index":0,"_durable":6,"_kind":0}]})");
    // The repeated potion record is folded into the first; the others are dropped.
    EXPECT_EQ(stackOf(potion), 5);
    EXPECT_TRUE(materials->getBag().empty());
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":5,"_kind":0}]})");
    EXPECT_TRUE(bk::Log::contains("cannot be loaded"));

    // The second weapon of the bag is the second weapon record.
    weapons->updateDurableItem(1, 6, 2, Kind::WEAPON);
    EXPECT_EQ(equipFile(),
              R"({"_equipmentList":[{"_index":0,"_durable":11,"_kind":0},)"
              R"({"_index":0,"_durable":8,"_kind":1},{"_index":0,"_durable":2,"_kind":0}]})");
    // A clean load writes nothing.
    restart();
    bk::Log::clearCaptured();
    makeLoader();
    EXPECT_FALSE(bk::Log::contains("をセーブする"));
    EXPECT_EQ(durables(*weapons), (std::vector<int>{11, 2}));
}

TEST_F(BagFixture, LoadingRepairsRecordsAndValuesInOneCommit) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 1000);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, -1);
    ASSERT_TRUE(bk::Prefs::flush());
    // Mistyped and missing fields, durabilities out of range, an overfull stack.
    writeFile(
        "EquipmentSaveData",
        R"({"_equipmentList":[{"_index":"0","_durable":5,"_kind":0},{"_durable":5,"_kind":1},)"
        R"({"_index":0,"_durable":5},{},{"_index":0,"_durable":-1,"_kind":0},)"
        R"({"_index":0,"_durable":2147483648,"_kind":1}]})");
    writeFile("ToolItemSaveData", R"({"_toolList":[{"_index":0,"_num":150,"_kind":0}]})");
    const int commits = bk::Commit::commitCount();
    makeLoader();
    world.step(2);
    EXPECT_EQ(durables(*weapons), (std::vector<int>{0}));
    EXPECT_EQ(durables(*armours), (std::vector<int>{15}));
    EXPECT_EQ(stackOf(potion), 99);
    EXPECT_EQ(equipFile(), R"({"_equipmentList":[{"_index":0,"_durable":0,"_kind":0},)"
                           R"({"_index":0,"_durable":15,"_kind":1}]})");
    EXPECT_EQ(toolFile(), R"({"_toolList":[{"_index":0,"_num":99,"_kind":0}]})");
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM), 999);
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM), 999);
    EXPECT_EQ(bk::Commit::commitCount(), commits + 1);  // both files and the positions together
    EXPECT_FALSE(bk::Prefs::dirty());
    for (const char* line :
         {"EquipmentSaveData: record 0 cannot be loaded", "EquipmentSaveData: record 3 cannot",
          "durability -1 is out of range; set to 0", "durability 2147483647 is out of range",
          "count 150 is above 99; set to 99", "position 1000 names no piece",
          "position -1 names no piece"}) {
        EXPECT_TRUE(bk::Log::contains(line)) << line;
    }
    // An absent position is the first piece, and a position that names a piece stays.
    restart();
    bk::Prefs::deleteKey(PrefKey::EQUIP_WEAPON_INVENTORY_NUM);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    makeLoader();
    EXPECT_FALSE(bk::Prefs::hasKey(PrefKey::EQUIP_WEAPON_INVENTORY_NUM));
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM), 0);
}

TEST_F(BagFixture, WithoutItemContentNothingIsLoadedDroppedOrSaved) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);
    const std::string equipment = R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0}]})";
    const std::string stacks = R"({"_toolList":[{"_index":0,"_num":3,"_kind":0}]})";
    writeFile("EquipmentSaveData", equipment);
    writeFile("ToolItemSaveData", stacks);
    items->_weaponList.clear();
    items->_armorList.clear();
    items->_toolList.clear();
    makeLoader();
    world.step(2);
    EXPECT_TRUE(weapons->getBag().empty());
    EXPECT_EQ(equipFile(), equipment);
    EXPECT_EQ(toolFile(), stacks);
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_START_EQUIPMENT), 0);  // not given, not marked
    EXPECT_TRUE(bk::Log::contains("the item content is not loaded"));
}

TEST_F(BagFixture, StartingGearGoesOnlyIntoAnEmptyBagAndTogetherWithItsMark) {
    // The preferences were lost (a new game's mark of 0) but the bag holds a sword.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);
    writeFile("EquipmentSaveData", R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0}]})");
    const int commits = bk::Commit::commitCount();
    makeLoader();
    world.step(3);
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20}));  // no second sword
    EXPECT_EQ(durables(*armours), (std::vector<int>{15}));  // the empty armour bag gets its piece
    EXPECT_EQ(equipFile(), R"({"_equipmentList":[{"_index":0,"_durable":20,"_kind":0},)"
                           R"({"_index":0,"_durable":15,"_kind":1}]})");
    EXPECT_EQ(bk::Commit::commitCount(), commits + 1);  // the piece and the mark in one commit
    EXPECT_FALSE(bk::Prefs::dirty());
    restart();
    EXPECT_EQ(bk::Prefs::getInt(DataKey::DATAKEY_INT_START_EQUIPMENT), 1);
}

TEST_F(BagFixture, DurabilityUpdateNamesWhatIsMissing) {
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    facade->addItem(sword, Kind::WEAPON, 2);
    const std::string before = equipFile();
    // A position past the records: the record is what is missing.
    bk::Log::clearCaptured();
    weapons->updateDurableItem(5, 20, 3, Kind::WEAPON);
    EXPECT_TRUE(bk::Log::contains("更新する同じ装備アイテムがセーブにない!"));
    EXPECT_FALSE(bk::Log::contains("更新する同じ装備アイテムがない!"));
    // No position at all: the piece is what is missing.
    bk::Log::clearCaptured();
    weapons->updateDurableItem(-1, 20, 3, Kind::WEAPON);
    EXPECT_TRUE(bk::Log::contains("更新する同じ装備アイテムがない!"));
    EXPECT_FALSE(bk::Log::contains("更新する同じ装備アイテムがセーブにない!"));
    // A record without its piece in the bag changes nothing either.
    EquipmentSaveData::Instance().createEquipmentData(0, 9, Kind::WEAPON);
    bk::Log::clearCaptured();
    weapons->updateDurableItem(2, 9, 1, Kind::WEAPON);
    EXPECT_TRUE(bk::Log::contains("更新する同じ装備アイテムがない!"));
    EXPECT_EQ(EquipmentSaveData::Instance()._equipmentList.back().Durable(), 9);
    EXPECT_EQ(durables(*weapons), (std::vector<int>{20, 20}));
    EXPECT_EQ(equipFile(), before);
}

TEST_F(BagFixture, StoreLookupsAndKindMapping) {
    auto& eq = EquipmentSaveData::Instance();
    eq.createEquipmentData(0, 1, Kind::WEAPON);
    eq.createEquipmentData(0, 2, Kind::ARMOR);
    eq.createEquipmentData(0, 3, Kind::WEAPON);
    eq.createEquipmentData(0, 4, Kind::TOOL);  // anything but WEAPON is armour
    eq.createEquipmentData(0, 5, Kind::ARMOR);
    EXPECT_EQ(eq.searchEquipmentIndex(2, Kind::ARMOR), 4);  // third armour skips the weapons
    EXPECT_EQ(eq.searchEquipmentIndex(1, Kind::WEAPON), 2);
    EXPECT_EQ(eq.searchEquipmentIndex(2, Kind::WEAPON), -1);
    EXPECT_EQ(eq.searchEquipmentIndex(0, Kind::TOOL), -1);
    EXPECT_EQ(eq.getEquipmentData(9), nullptr);
    EXPECT_TRUE(bk::Log::contains("EquipmentSaveData.jsonのIndex範囲外!"));

    auto& tl = ToolItemSaveData::Instance();
    EXPECT_EQ(tl.createMultipleData(-1, 1, Kind::TOOL), nullptr);
    tl.createMultipleData(2, 150, Kind::MATERIAL);
    tl.createMultipleData(2, 1, Kind::TOOL);
    EXPECT_EQ(tl.getToolData(0)->Num(), 99);
    EXPECT_EQ(tl.searchToolIndex(2, Kind::TOOL), 1);  // a file position
    EXPECT_EQ(tl.searchToolIndex(2, Kind::MATERIAL), 0);
    EXPECT_EQ(tl.searchToolIndex(2, Kind::WEAPON), -1);
    EXPECT_EQ(tl.getToolData(5), nullptr);
    EXPECT_TRUE(bk::Log::contains("ToolSaveData.jsonのIndex範囲外!"));
    tl.Save();
    EXPECT_EQ(
        toolFile(),
        R"({"_toolList":[{"_index":2,"_num":99,"_kind":1},{"_index":2,"_num":1,"_kind":0}]})");
}

TEST_F(BagFixture, LookupsByTranslatedNameAndByObjectName) {
    // A second template with the same name shares the first one's master index.
    bk::GameObject* twin = bk::GameObject::createTemplate("SwordTwin");
    auto* w = twin->addComponent<WeaponStats>();
    w->_name = "Sword";
    w->_languageNameTag = "X_Twin";
    w->_maxDurable = 9;
    items->_weaponList.push_back(twin);
    EXPECT_EQ(weapons->searchItemListIndex(twin), 0);
    EXPECT_EQ(weapons->searchItemListIndex(potion), -1);  // no WeaponStats
    EXPECT_EQ(weapons->searchItemListIndex(nullptr), -1);
    EXPECT_EQ(tools->searchItemListIndex(potion), 0);
    EXPECT_EQ(tools->isExistItem(0), -1);
    EXPECT_FALSE(tools->isAddItem(nullptr, 1));
    EXPECT_FALSE(tools->isAddItem(sword, 1));  // not in the tool list
    // The material bag wants a MaterialStatus, and says so.
    EXPECT_EQ(materials->searchItemListIndex(potion), -1);
    EXPECT_TRUE(bk::Log::contains("資材情報なし"));
    // A copy named differently from the template is not found by object name.
    facade->addItem(potion, Kind::TOOL, 2);
    bk::GameObject* copy = bk::instantiate(*potion);
    copy->setName("Potion(Clone)");
    EXPECT_EQ(tools->searchBagListIndex(potion), 0);
    EXPECT_EQ(tools->searchBagListIndex(copy), -1);
    EXPECT_EQ(facade->getBagItemNum(copy, Kind::TOOL), 0);
}

}  // namespace

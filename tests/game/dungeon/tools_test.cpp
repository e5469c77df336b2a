// Tools and equipment in the scene the game builds for "Nuts": the rows of the tool and
// equipment windows, what a confirmed tool does to the hero and the bags, and the list's scroll
// to the equipped row.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/player_inventory.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/tool_use_controller.h"
#include "game/scenes/registry.h"
#include "game/text/localizer.h"

namespace {

using RunState = DungeonCtrl::RunState;
using Kind = ConstData::ITEM_KIND;

TEST(EquipScroll, OneRowRestsInTheMiddleAndManyRowsBringTheChosenOneIntoView) {
    struct Case {
        int index;
        int rows;
        float rowHeight;
        float viewHeight;
        float position;
    };
    const Case cases[] = {
        // One row: whatever the sizes, it sits half way (the list does not scroll anyway).
        {0, 1, 76.0f, 290.0f, 0.5f},
        {0, 1, 50.0f, 500.0f, 0.5f},
        // Ten rows of 76 in a view of 290: the first at the top, the last at the bottom.
        {0, 10, 76.0f, 290.0f, 1.0f},
        {9, 10, 76.0f, 290.0f, 0.0f},
        // Row 4 of 10: (4.5 / 10 - 0.5 x 0.2621) / (1 - 0.2621) = 0.4322 -> 1 - p.
        {4, 10, 76.0f, 290.0f, 0.56782f},
        // No rows, no height, or rows as tall as the view: the top, never a division by zero.
        {0, 0, 76.0f, 290.0f, 1.0f},
        {3, 10, 76.0f, 0.0f, 1.0f},
        {3, 10, 0.0f, 290.0f, 1.0f},
        {1, 4, 290.0f, 290.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(
            inventory_rows::scrollPositionForRow(c.index, c.rows, c.rowHeight, c.viewHeight),
            c.position, 1e-4f)
            << "row " << c.index << " of " << c.rows << ", " << c.rowHeight << " in "
            << c.viewHeight;
    }
}

// A rank-1 hero in area 1 of Nuts at `hp` of 30 hit points, the given weapons and armour in his
// bags (club equipped), stepped until the choice is his (or the first monster stands).
class ToolsRun : public ::testing::Test {
  protected:
    void enter(int hp, bool battle = false) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);  // the club and clothes
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, hp);
        bk::Prefs::setInt("isFirstBattleStart", 1);
        bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(world.clock()));
        bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
        scenes::registerGameScenes({});
        ASSERT_TRUE(bk::SceneManager::loadSceneNow("DungeonScene1"));
        ctrl = bk::findObjectOfType<DungeonCtrl>();
        ASSERT_NE(ctrl, nullptr);
        inv = ctrl->_myInventory.get();
        ASSERT_NE(inv, nullptr);
        // Every wave empty, or every wave a monster.
        for (auto& w : ctrl->_encountSelecter.SelectWeight) {
            w = battle ? std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f, 0.0f}
                       : std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        }
        world.step(2);  // the bags are loaded at the first update
        addWeapon("W02_DaggerKnife", 24);
        world.advance(battle ? 4.0 : 3.0);
        ASSERT_EQ(ctrl->state(), battle ? RunState::Battle : RunState::Choice);
    }

    bk::GameObject* item(const char* tag) const {
        bk::GameObject* g = InventoryAssets::Instance().findTemplate(tag);
        EXPECT_NE(g, nullptr) << tag;
        return g;
    }
    BagHandler& bags() const { return *inv->_bagHandler; }
    void addTool(const char* tag, int n) { bags().addItem(item(tag), Kind::TOOL, n); }
    void addWeapon(const char* tag, int durable) {
        inv->_weaponBag->addDurableItem(item(tag), durable, Kind::WEAPON, true);
    }
    int count(const char* tag) { return bags().getBagItemNum(item(tag), Kind::TOOL); }
    std::string message() const { return ctrl->windows()._messageText->text(); }
    static std::string tr(const char* key) { return Localizer::Translate(key, "?"); }

    // The rows under a list's container that are not on their way out.
    template <class Row>
    std::vector<Row*> rows(const bk::Ref<bk::GameObject>& content) const {
        std::vector<Row*> out;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            bk::GameObject& g = content->transform().child(i)->gameObject();
            if (!g.destroyed()) {
                out.push_back(g.getComponent<Row>());
            }
        }
        return out;
    }
    static std::string childText(const bk::GameObject* parent, const char* child) {
        return parent->transform().find(child)->gameObject().getComponent<bk::Text>()->text();
    }
    static std::string childText(const bk::Component* row, const char* child) {
        return childText(&row->gameObject(), child);
    }
    // Presses the tool row showing `tag` and confirms it.
    void useRow(const char* tag) {
        for (ToolItemButton* row : rows<ToolItemButton>(inv->_toolContent)) {
            if (row->_tool.get() == item(tag)) {
                row->SelectTool();
                ctrl->UseItem();
                return;
            }
        }
        ADD_FAILURE() << "no row for " << tag;
    }

    bk::testkit::TestWorld world;
    DungeonCtrl* ctrl = nullptr;
    PlayerInventory* inv = nullptr;
};

TEST_F(ToolsRun, TheToolsFindTheToolUseOfTheLiveRunControllerAndACloneItsOwn) {
    enter(20);
    EXPECT_EQ(ToolUseController::find(), &ctrl->tools());
    EXPECT_EQ(&ctrl->tools().toolUser(), ctrl);
    // A copy of the controller works for the copy: its part is re-pointed with its Refs.
    bk::GameObject* copy = bk::instantiate(ctrl->gameObject());
    auto* clone = copy->getComponent<DungeonCtrl>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(&clone->tools().toolUser(), clone);
    EXPECT_EQ(ToolUseController::find(), &ctrl->tools());  // the first made still
    ctrl->gameObject().setActive(false);
    EXPECT_EQ(ToolUseController::find(), &clone->tools());
    bk::destroyImmediate(copy);
    EXPECT_EQ(ToolUseController::find(), nullptr);
    ctrl->gameObject().setActive(true);
    EXPECT_EQ(ToolUseController::find(), &ctrl->tools());
}

TEST_F(ToolsRun, TheToolListFollowsTheMasterListAndSoDoesTheBag) {
    enter(20);
    addTool("T07_MagicBall_Tree1", 7);
    addTool("T01_EscapeBomb", 1);
    addTool("T00_HealBottle", 2);
    ctrl->SetToolWindow(true);
    world.step();
    const auto list = rows<ToolItemButton>(inv->_toolContent);
    ASSERT_EQ(list.size(), 3u);
    const char* order[] = {"T00_HealBottle", "T01_EscapeBomb", "T07_MagicBall_Tree1"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->_tool.get(), item(order[i])) << i;
        EXPECT_EQ(list[i]->_indexNum, static_cast<int>(i));
        EXPECT_EQ(inv->_toolBag->getBag()[i].ItemObject(), item(order[i])) << "bag " << i;
    }
    // Only heal and repair tools may be used between the waves.
    EXPECT_TRUE(list[0]->_enableUseInChoisePhase);
    EXPECT_FALSE(list[1]->_enableUseInChoisePhase);
    EXPECT_FALSE(list[2]->_enableUseInChoisePhase);
    EXPECT_EQ(childText(list[2], "ItemNum"), "7" + Localizer::Translate("ITEM_NUMS", "コ"));

    // In the choice phase the bomb and the leaf ball say why not, without "yes".
    for (ToolItemButton* row : {list[1], list[2]}) {
        row->SelectTool();
        EXPECT_FALSE(ctrl->windows()
                         ._toolConfirm->transform()
                         .find("Button_Yes")
                         ->gameObject()
                         .activeSelf());
        EXPECT_EQ(childText(ctrl->windows()._toolConfirm.get(), "MessageWindow/Text"),
                  tr("DUNGEONCTRL_CONFIRM_INFO_1"));
        ctrl->UseItem();  // a stray "yes" uses nothing
        ctrl->SetConfirmWindow(false);
    }
    EXPECT_EQ(count("T01_EscapeBomb"), 1);
    EXPECT_EQ(count("T07_MagicBall_Tree1"), 7);
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    list[0]->SelectTool();
    EXPECT_TRUE(
        ctrl->windows()._toolConfirm->transform().find("Button_Yes")->gameObject().activeSelf());

    // Materials are shown and cannot be pressed.
    bags().addItem(InventoryAssets::Instance()._itemList._materialList[3].get(), Kind::MATERIAL, 4);
    inv->SetMaterialBagNode();
    world.step();
    const auto materials = rows<ToolItemButton>(inv->_toolContent);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_FALSE(materials[0]->getComponent<bk::Button>()->isInteractable());
}

TEST_F(ToolsRun, ARowWhoseStackWasUsedUpUsesNothing) {
    enter(10);
    addTool("T00_HealBottle", 1);
    addTool("T02_PoisonVaccine", 3);
    ctrl->SetToolWindow(true);
    world.step();
    const auto before = rows<ToolItemButton>(inv->_toolContent);
    ASSERT_EQ(before.size(), 2u);
    bk::Ref<ToolItemButton> oldBottleRow(before[0]);

    useRow("T00_HealBottle");  // the last bottle: its stack goes, the vaccine moves to row 0
    world.advance(3.0);
    ASSERT_EQ(count("T00_HealBottle"), 0);
    ASSERT_EQ(inv->_toolBag->getBag()[0].ItemObject(), item("T02_PoisonVaccine"));

    // The bottle's old row, pressed again: the vaccine now at its position is not touched, and
    // the list is built anew from the bag.
    ASSERT_TRUE(oldBottleRow);
    oldBottleRow->SelectTool();
    ctrl->UseItem();
    world.step();
    EXPECT_EQ(count("T02_PoisonVaccine"), 3);
    EXPECT_EQ(ctrl->battle().PoisonVaccine, 0);
    const auto after = rows<ToolItemButton>(inv->_toolContent);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->_tool.get(), item("T02_PoisonVaccine"));
    EXPECT_TRUE(ctrl->windows()._toolUI->activeSelf());
}

TEST_F(ToolsRun, HealToolsHealToFullCureWhatTheyNameAndSetTheirVaccines) {
    struct Case {
        const char* tool;
        int hp;
        bool poisoned, paralysed, confused;
        std::string text;
        bool poisonAfter, paralysedAfter, confusedAfter;
        int poisonVaccine, paralyzeVaccine, confusionVaccine;
    };
    const std::string healed = Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_10", "?");
    auto amount = [&healed](int n) {
        std::string s = healed;
        s.replace(s.find("{0}"), 3, std::to_string(n));
        return s;
    };
    const Case cases[] = {
        // The bottle heals to full whatever its figure: 5 of 30 gives 25; at full it gives 0.
        {"T00_HealBottle", 5, false, false, false, amount(25), false, false, false, 0, 0, 0},
        {"T00_HealBottle", 30, false, false, false, amount(0), false, false, false, 0, 0, 0},
        // The poison vaccine on a poisoned, paralysed hero: the poison only.
        {"T02_PoisonVaccine", 20, true, true, false, tr("DUNGEONCTRL_ATTACK_TEXT_13"), false, true,
         false, 1, 0, 0},
        {"T03_ParalyzeVaccine", 20, false, false, false, tr("DUNGEONCTRL_ATTACK_TEXT_16"), false,
         false, false, 0, 1, 0},
        // The all-cure on a healthy hero: nothing happens, and all three vaccines hold.
        {"T04_AllVaccine", 20, false, false, false, tr("DUNGEONCTRL_ATTACK_TEXT_11"), false, false,
         false, 1, 1, 1},
        {"T04_AllVaccine", 20, true, false, true, tr("DUNGEONCTRL_ATTACK_TEXT_12"), false, false,
         false, 1, 1, 1},
    };
    enter(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " at " + std::to_string(c.hp));
        HeroBattleStats* h = ctrl->hero();
        h->_HP = c.hp;
        h->_isPoison = c.poisoned;
        h->_isParalyzed = c.paralysed;
        h->_isConfusion = c.confused;
        ctrl->battle().PoisonVaccine = ctrl->battle().ParalyzeVaccine =
            ctrl->battle().ConfusionVaccine = 0;
        addTool(c.tool, 1);
        ctrl->SetToolWindow(true);
        world.step();
        useRow(c.tool);
        world.advance(3.0);
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(h->_HP, c.tool == std::string("T00_HealBottle") ? 30 : c.hp);
        EXPECT_EQ(h->_isPoison, c.poisonAfter);
        EXPECT_EQ(h->_isParalyzed, c.paralysedAfter);
        EXPECT_EQ(h->_isConfusion, c.confusedAfter);
        EXPECT_EQ(ctrl->battle().PoisonVaccine, c.poisonVaccine);
        EXPECT_EQ(ctrl->battle().ParalyzeVaccine, c.paralyzeVaccine);
        EXPECT_EQ(ctrl->battle().ConfusionVaccine, c.confusionVaccine);
        EXPECT_EQ(count(c.tool), 0);
        // Between the waves no monster phase follows: the choice is the hero's again.
        EXPECT_EQ(ctrl->state(), RunState::Choice);
        EXPECT_TRUE(bk::EventSystem::inputEnabled());
    }
}

// A kill may come at any frame of a heal: what is on disk then is the bottle with the old hit
// points, or the bottle gone with the hit points it gave, never the bottle gone for nothing.
TEST_F(ToolsRun, AHealReachesTheDiskWithTheBottleItCost) {
    enter(12);
    addTool("T00_HealBottle", 2);
    const int bottleIndex = inv->_toolBag->searchItemListIndex(item("T00_HealBottle"));
    auto onDisk = [this, bottleIndex] {
        int hp = -1;
        int bottles = 0;
        const std::string dir = world.dataDir();
        if (auto j = bk::parseJson(bk::Files::readText(dir + "/prefs.json").value_or(""))) {
            bk::readField((*j)["ints"], DataKey::DATAKEY_INT_PLAYER_HP.c_str(), hp);
        }
        if (auto j =
                bk::parseJson(bk::Files::readText(dir + "/ToolItemSaveData.json").value_or(""))) {
            for (const bk::Json& r : (*j)["_toolList"]) {
                if (r.value("_index", -1) == bottleIndex && r.value("_kind", -1) == 0) {
                    bottles += r.value("_num", 0);
                }
            }
        }
        return std::pair{bottles, hp};
    };
    ASSERT_EQ(onDisk(), std::pair(2, 12));
    ctrl->SetToolWindow(true);
    world.step();
    useRow("T00_HealBottle");
    for (int frame = 0; frame < 120; ++frame) {
        const auto [bottles, hp] = onDisk();
        EXPECT_TRUE((bottles == 2 && hp == 12) || (bottles == 1 && hp == 30))
            << "frame " << frame << ": " << bottles << " bottles, " << hp << " hit points";
        world.step();
    }
    EXPECT_EQ(onDisk(), std::pair(1, 30));
}

TEST_F(ToolsRun, APieceThatBreaksLeavesTheBagAndStopsBeingWornInOneCommit) {
    enter(20);
    // The club worn (position 0) at its last point, the dagger behind it at position 1.
    inv->_weaponBag->updateDurableItem(0, 20, 1, Kind::WEAPON);
    ctrl->HeroWeaponChange(0);
    ASSERT_TRUE(ctrl->hero()->ConsumeWeapon());
    // On disk at once: one weapon left and nothing worn, never the old position, which now
    // names the dagger.
    const std::string dir = world.dataDir();
    int worn = -1;
    if (auto j = bk::parseJson(bk::Files::readText(dir + "/prefs.json").value_or(""))) {
        bk::readField((*j)["ints"], PrefKey::EQUIP_WEAPON_INVENTORY_NUM.c_str(), worn);
    }
    int weapons = 0;
    if (auto j = bk::parseJson(bk::Files::readText(dir + "/EquipmentSaveData.json").value_or(""))) {
        for (const bk::Json& r : (*j)["_equipmentList"]) {
            weapons += r.value("_kind", -1) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(worn, 999);
}

TEST_F(ToolsRun, ARepairRestoresTheWornPieceAndIsUsedUpEvenWithNothingWorn) {
    enter(20);
    // The club worn down to 2: the window warns.
    inv->_weaponBag->updateDurableItem(0, 20, 2, Kind::WEAPON);
    ctrl->HeroWeaponChange(0);
    bk::GameObject* window = ctrl->windows()._weaponWindow.get();
    auto windowText = [window](const char* child) {
        return window->transform().find(child)->gameObject().getComponent<bk::Text>()->text();
    };
    ASSERT_TRUE(window->transform().find("NearBreak")->gameObject().activeSelf());

    addTool("T05_WeaponRepair", 2);
    ctrl->SetToolWindow(true);
    world.step();
    useRow("T05_WeaponRepair");
    world.advance(3.0);
    const int max = item("W01_TogeTogeNoBo")->getComponent<WeaponStats>()->MaxDurable();
    EXPECT_EQ(message(), tr("DUNGEONCTRL_ATTACK_TEXT_18"));
    EXPECT_EQ(inv->_weaponBag->getBag()[0].Durable(), max);
    EXPECT_EQ(windowText("Num"), "：" + std::to_string(max));
    EXPECT_FALSE(window->transform().find("NearBreak")->gameObject().activeSelf());
    EXPECT_EQ(count("T05_WeaponRepair"), 1);
    // The next blow wears the restored value.
    EXPECT_FALSE(ctrl->hero()->ConsumeWeapon());
    EXPECT_EQ(inv->_weaponBag->getBag()[0].Durable(), max - 1);

    // Nothing worn: the kit is spent for nothing.
    ctrl->HeroWeaponChange(999);
    ctrl->SetToolWindow(true);
    world.step();
    useRow("T05_WeaponRepair");
    world.advance(3.0);
    EXPECT_EQ(message(), tr("DUNGEONCTRL_ATTACK_TEXT_17"));
    EXPECT_EQ(count("T05_WeaponRepair"), 0);
    EXPECT_EQ(inv->_weaponBag->getBag()[0].Durable(), max - 1);
}

TEST_F(ToolsRun, AnEquipmentRowEquipsAndAPressOnTheWornOneTakesItOff) {
    enter(20);
    ctrl->SetEquipUI();
    world.step(3);
    const auto list = rows<EquipItemButton>(inv->_equipContent);
    ASSERT_EQ(list.size(), 2u);  // the club and the dagger
    EXPECT_EQ(childText(list[0], "EquipName").rfind("E:", 0), 0u);
    EXPECT_EQ(childText(list[1], "Element"), "\u3000");  // a Normal weapon

    struct Press {
        int row;
        int weaponAfter;  // the stored position
        const char* heroWeapon;
        int markedRow;  // -1: no row reads "E:"
    };
    const Press presses[] = {
        {1, 1, "W02_DaggerKnife", 1},
        {1, 999, "Weapon00", -1},  // the worn one again: off, the default in the hand
        {0, 0, "W01_TogeTogeNoBo", 0},
        {1, 1, "W02_DaggerKnife", 1},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE("row " + std::to_string(p.row));
        list[static_cast<size_t>(p.row)]->EquipChange();
        EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), p.weaponAfter);
        EXPECT_EQ(ctrl->hero()->_equipWeapon.get(),
                  p.weaponAfter == 999 ? InventoryAssets::Instance()._defaultWeapon.get()
                                       : item(p.heroWeapon));
        for (size_t i = 0; i < list.size(); ++i) {
            const bool marked = childText(list[i], "EquipName").rfind("E:", 0) == 0;
            EXPECT_EQ(marked, static_cast<int>(i) == p.markedRow) << "row " << i;
        }
    }
    // No turn passed and the rows were not rebuilt.
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    EXPECT_EQ(rows<EquipItemButton>(inv->_equipContent), list);
    // The change reached the disk with its own commit.
    bk::Prefs::reset();
    bk::Prefs::setPath(world.dataDir() + "/prefs.json");
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 1);
}

TEST_F(ToolsRun, TheWeaponListOpensOnTheEquippedRowOrAtTheTopWithNothingEquipped) {
    enter(20);
    for (int i = 0; i < 8; ++i) {
        addWeapon("W02_DaggerKnife", 10 + i);
    }
    auto* view = inv->_equipContent->transform()
                     .parent()
                     ->parent()
                     ->gameObject()
                     .getComponent<bk::ScrollRect>();
    ASSERT_NE(view, nullptr);
    const float viewHeight = view->getComponent<bk::RectTransform>()->height();
    for (int equipped : {7, 999}) {
        SCOPED_TRACE(equipped);
        ctrl->HeroWeaponChange(equipped);
        ctrl->SetEquipUI();
        world.step(3);
        const auto list = rows<EquipItemButton>(inv->_equipContent);
        ASSERT_EQ(list.size(), 10u);  // the club, the first dagger and eight more
        const float rowHeight = list[0]->getComponent<bk::RectTransform>()->height();
        const float expected = equipped == 999 ? 1.0f
                                               : inventory_rows::scrollPositionForRow(
                                                     equipped, 10, rowHeight, viewHeight);
        EXPECT_NEAR(view->verticalNormalizedPosition(), expected, 1e-4f);
        ctrl->SetBattleUI();
    }
}

TEST_F(ToolsRun, TheArmourTabShowsTheArmourAndTakesItOff) {
    enter(20);
    ctrl->SetEquipUI();
    inv->SetArmorBagNode();
    world.step(3);
    const auto list = rows<EquipItemButton>(inv->_equipContent);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->_isWeapon);
    EXPECT_EQ(childText(list[0], "EquipName").rfind("E:", 0), 0u);
    list[0]->EquipChange();
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, -1), 999);
    EXPECT_EQ(childText(list[0], "EquipName").rfind("E:", 0), std::string::npos);
    // The weapon is left as it was.
    EXPECT_EQ(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, -1), 0);
}

TEST_F(ToolsRun, InBattleAHealAtFullHitPointsStillCostsTheTurn) {
    enter(30, true);
    addTool("T00_HealBottle", 1);
    ctrl->SetToolWindow(true);
    EXPECT_FALSE(ctrl->windows()._battleUI->activeSelf());
    world.step();
    useRow("T00_HealBottle");
    world.step(2);
    EXPECT_EQ(message(), [] {
        std::string s = Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_10", "?");
        return s.replace(s.find("{0}"), 3, "0");
    }());
    world.advance(6.0);
    // The monster phase ran: its attack replaced the message and the buttons are back.
    EXPECT_NE(message().find(ctrl->battleMonster()->Name()), std::string::npos);
    EXPECT_TRUE(ctrl->windows()._battleUI->activeSelf());
    EXPECT_EQ(count("T00_HealBottle"), 0);
}

// A bottle from the choice panel heals and hands the choice back: the choice's buttons, not the
// battle's, and "go on" walks on.
TEST_F(ToolsRun, AHealFromTheChoicePanelLeavesTheChoiceAndGoingOnWalks) {
    enter(10);
    addTool("T00_HealBottle", 1);
    ctrl->SetToolWindow(true);
    world.step();
    useRow("T00_HealBottle");
    world.advance(4.0);
    EXPECT_EQ(ctrl->hero()->_HP, 30);
    EXPECT_EQ(ctrl->state(), RunState::Choice);
    EXPECT_TRUE(ctrl->windows()._choiceUI->activeSelf());
    EXPECT_FALSE(ctrl->windows()._battleUI->activeSelf());
    EXPECT_FALSE(ctrl->windows()._toolUI->activeSelf());
    EXPECT_TRUE(bk::EventSystem::inputEnabled());
    ctrl->GoToNextWave_Button();
    EXPECT_EQ(ctrl->state(), RunState::Walk);
}

}  // namespace

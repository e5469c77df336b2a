// The monster book: the weakness and area lines, the drop rows named only once found, and the
// book the game builds, whose cells open only for monsters met.

#include "game/dungeon/monster_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/foundation/data_key.h"
#include "game/inventory/item_stats.h"
#include "game/scenes/registry.h"

namespace {

TEST(MonsterBookRules, WeaknessFollowsTheElementThatBeatsTheDefence) {
    // The test world reads the Simplified table.
    const std::pair<int, const char*> table[] = {
        {0, "弱点：无"}, {1, "弱点：水"}, {2, "弱点：木"}, {3, "弱点：火"}};
    bk::testkit::TestWorld world;
    for (const auto& [element, text] : table) {
        ASSERT_TRUE(monster_book::weakElementText(element).has_value());
        EXPECT_EQ(*monster_book::weakElementText(element), text) << element;
    }
    EXPECT_FALSE(monster_book::weakElementText(4).has_value());
    EXPECT_FALSE(monster_book::weakElementText(-1).has_value());
}

TEST(MonsterBookRules, AreasFollowTheHeadingWithCommasBetween) {
    EXPECT_EQ(monster_book::encountAreaText("出现区域 ", {3, 4}), "出现区域 3 , 4");
    EXPECT_EQ(monster_book::encountAreaText("出现区域 ", {9}), "出现区域 9");
    EXPECT_EQ(monster_book::encountAreaText("出现区域 ", {}), "出现区域 ");
}

// An info window of the book's shape, filled for a fire monster with three drops of which the
// battle has recorded only the second.
TEST(MonsterBookInfo, OnlyFoundDropsAreNamed) {
    bk::testkit::TestWorld world;
    auto item = [](const std::string& name) {
        bk::GameObject* t = bk::GameObject::createTemplate(name);
        t->addComponent<BaseItemStats>()->_name = name;
        return t;
    };
    bk::GameObject* monster = bk::GameObject::createTemplate("Firefly");
    auto* stats = monster->addComponent<MonsterStats>();
    stats->_name = "ホタル";
    stats->_languageNameTag = "ENEMY_TEST_Firefly";
    stats->_elementType_Defence = MonsterStats::ElementType::FIRE;
    stats->EncountArea = {3, 4};
    stats->_dropItem = {item("Ember"), item("Lantern"), item("Ash")};
    bk::Prefs::setInt("Firefly_Drop1", 1);
    bk::Prefs::setInt("Firefly_Drop2", 2);  // only 1 means found

    bk::GameObject* window = bk::GameObject::create("Window");
    auto* setter = window->addComponent<MonsterBook_InfoSetter>();
    auto text = [&](const char* name) {
        auto* t = bk::GameObject::create(name, &window->transform())->addComponent<bk::Text>();
        t->setText("unchanged");
        return t;
    };
    setter->_monsterName = text("Name");
    setter->_weakElement = text("Weak");
    setter->_encountArea = text("Area");
    setter->_monsterImage =
        bk::GameObject::create("Image", &window->transform())->addComponent<bk::Image>();
    bk::GameObject* content = bk::GameObject::create("Content", &window->transform());
    setter->_dropItemContent = &bk::rectOf(*content);
    bk::GameObject* node = bk::GameObject::createTemplate("Monster_DropItemNode");
    bk::GameObject::create("Label", &node->transform())->addComponent<bk::Text>();
    setter->_dropItemNode = node;

    setter->SetInfo(*monster);
    EXPECT_EQ(setter->_monsterName->text(), "ホタル");
    EXPECT_EQ(setter->_weakElement->text(), "弱点：水");
    EXPECT_EQ(setter->_encountArea->text(), "出现区域 3 , 4");
    EXPECT_TRUE(setter->_monsterImage->sprite != nullptr);
    std::vector<std::string> rows;
    for (int i = 0; i < content->transform().childCount(); ++i) {
        rows.push_back(
            content->transform().child(i)->gameObject().getComponentInChildren<bk::Text>()->text());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"？？？", "Lantern", "？？？"}));
    EXPECT_EQ(bk::Prefs::getInt("Firefly_BookOpen"), 1);

    // A monster of an unknown element keeps the line as it was; one without drops has no rows.
    bk::GameObject* odd = bk::GameObject::createTemplate("Odd");
    auto* oddStats = odd->addComponent<MonsterStats>();
    oddStats->_languageNameTag = "ENEMY_TEST_Odd";
    oddStats->_elementType_Defence = static_cast<MonsterStats::ElementType>(7);
    setter->_weakElement->setText("unchanged");
    setter->SetInfo(*odd);
    EXPECT_EQ(setter->_weakElement->text(), "unchanged");
    EXPECT_EQ(setter->_encountArea->text(), "出现区域 ");
    EXPECT_EQ(content->transform().childCount(), 3);
}

// The book as the game builds it: Koronuts met, the other monsters of Nuts not.
TEST(MonsterBookScreen, OnlyMetMonstersCellsOpenTheirInfo) {
    bk::testkit::TestWorld world;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt("Koronuts", 1);
    scenes::registerGameScenes({});
    ASSERT_TRUE(bk::SceneManager::loadSceneNow("MonsterBook_SelectDungeon"));
    world.step(2);
    ASSERT_TRUE(bk::testkit::tap(world, "BookCanvas/Tabs/Book1"));
    world.step(1);
    bk::GameObject* page = bk::GameObject::find("Canvas_Monsters_Dungeon1");
    ASSERT_NE(page, nullptr);
    auto cell = [&](const std::string& name) {
        return &page->transform().find("Grid/" + name)->gameObject();
    };
    EXPECT_EQ(page->transform().find("Grid")->childCount(), 15);
    EXPECT_TRUE(cell("Koronuts")->transform().find("Image")->gameObject().activeSelf());
    EXPECT_FALSE(cell("Koronuts")->transform().find("Hatena")->gameObject().activeSelf());
    EXPECT_FALSE(cell("Yowamushi")->transform().find("Image")->gameObject().activeSelf());
    EXPECT_TRUE(cell("Yowamushi")->transform().find("Hatena")->gameObject().activeSelf());

    // The unmet cell takes no tap; the met one opens its window.
    ASSERT_TRUE(bk::testkit::tap(world, "Canvas_Monsters_Dungeon1/Grid/Yowamushi"));
    EXPECT_EQ(bk::GameObject::find("Canvas_Monster_Info"), nullptr);
    ASSERT_TRUE(bk::testkit::tap(world, "Canvas_Monsters_Dungeon1/Grid/Koronuts"));
    EXPECT_NE(bk::GameObject::find("Canvas_Monster_Info"), nullptr);
    EXPECT_EQ(bk::Prefs::getInt("Koronuts_BookOpen"), 1);
    EXPECT_FALSE(bk::Prefs::hasKey("Yowamushi_BookOpen"));

    // Another tab replaces the page; none of the first page's cells is left.
    ASSERT_TRUE(bk::testkit::tap(world, "Canvas_Monster_Info/Window/CloseButton"));
    world.step(1);
    EXPECT_EQ(bk::GameObject::find("Canvas_Monster_Info"), nullptr);
    ASSERT_TRUE(bk::testkit::tap(world, "BookCanvas/Tabs/Book2"));
    world.step(1);
    EXPECT_EQ(bk::GameObject::find("Canvas_Monsters_Dungeon1"), nullptr);
    EXPECT_NE(bk::GameObject::find("Canvas_Monsters_Dungeon2"), nullptr);
}

}  // namespace

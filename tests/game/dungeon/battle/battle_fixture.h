/*
 * Builds the object tree a battle turn works on and ties it together with pointers, refs and child
 * names. SetUp makes the shared templates, bags and windows; a test then fills the bags and makes
 * a hero, a monster and last the host, which links to the other two and to the windows. From there
 * the host's BattleTurn calls back through BattleHost, and the host answers from its fields or
 * counts the call. Hit points and coins also live in PlayerStats and Prefs, outside these objects.
 */
#pragma once
// A small battle stage for tests: a sword, a cloth and a herb as templates with their bags and
// save records, the bare fist and body, a hero with the status frame, the message window, the
// battle buttons, the monster bar and the weapon and armour windows, and a run controller stand-in
// that records what the battle hands back to it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/dungeon/battle/battle_turn.h"
#include "game/dungeon/battle/hero_battle_stats.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_list.h"
#include "game/inventory/item_stats.h"

namespace battle_test {

// The run controller as the battle sees it: every answer is a field the test sets, every call
// back is counted.
class TestBattleHost : public bk::ComponentT<TestBattleHost>, public BattleHost {
  public:
    BattleTurn turn{*this};
    BattleTurn& battle() { return turn; }
    // The turn works through the host it was given, so after a remap it is pointed at this object
    // again; otherwise its calls could reach a different host.
    void remapRefs(const bk::RefRemap&) override { turn.rebind(*this); }

    bk::Ref<HeroBattleStats> hero;
    // Turns false once the monster is destroyed, so tests ask this ref whether the monster still
    // exists; their own raw pointer cannot tell them.
    bk::Ref<MonsterStats> monster;
    BattleScreen screen;
    bk::Ref<bk::GameObject> effect;
    std::vector<std::string> effectsAsked;
    // Holds accepted items only. An item refused because of bagFull leaves no entry here.
    std::vector<bk::GameObject*> itemsGot;
    bool bagFull = false;
    int sounds = 0;
    int choicePhases = 0;
    int defeatExits = 0;
    int defeatChecks = 0;

    bk::Component& battleOwner() override { return *this; }
    HeroBattleStats* battleHero() override { return hero.get(); }
    MonsterStats* battleMonster() override { return monster.get(); }
    BattleScreen battleScreen() override { return screen; }
    // One template serves whatever name is asked for, so a test tells effects apart by the names
    // recorded in effectsAsked, not by the object returned.
    bk::GameObject* battleEffect(const std::string& name) override {
        effectsAsked.push_back(name);
        return effect.get();
    }
    // Counts the request without looking at the clip, so a null clip counts too.
    void playBattleSound(const bk::AudioClipPtr&) override { ++sounds; }
    bk::AudioClipPtr victoryJingle() override { return nullptr; }
    bk::AudioClipPtr dungeonMusic() override { return nullptr; }
    // The result is true when the item was refused, not when it was taken: a full bag returns true
    // and records nothing.
    bool GetItem(bk::GameObject* item) override {
        if (bagFull) {
            return true;
        }
        itemsGot.push_back(item);
        return false;
    }
    // Switches input on as well as counting, because a turn runs with input off and a victory ends
    // here.
    void enterChoicePhase() override {
        ++choicePhases;
        bk::EventSystem::setInputEnabled(true);
    }
    // As the run controller does: only a hero at 0 leaves, halving the coins once.
    void WithdrawDungeon() override {
        // Counted before the hit points are looked at, so this grows for a living hero too, while
        // defeatExits grows only for a fallen one. Comparing the two shows whether the turn merely
        // asked or the hero really left.
        ++defeatChecks;
        if (hero && hero->_HP < 1) {
            ++defeatExits;
            const int coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
            // Integer division rounds the loss down: 99 coins lose 49 and leave 50.
            bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, coins - coins / 2);
            if (screen.battleUI) {
                screen.battleUI->setActive(false);
            }
        }
    }
};

inline bk::GameObject* child(bk::GameObject* parent, const std::string& name) {
    return bk::GameObject::create(name, &parent->transform());
}

inline bk::GameObject* textChild(bk::GameObject* parent, const std::string& name) {
    bk::GameObject* g = child(parent, name);
    g->addComponent<bk::Text>();
    return g;
}

inline std::string textOf(bk::GameObject* parent, const std::string& path) {
    bk::Transform* t = parent->transform().find(path);
    bk::Text* text = t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string("<none>");
}

// A missing child counts as inactive, so false alone does not prove that the child exists.
inline bool activeChild(bk::GameObject* parent, const std::string& path) {
    bk::Transform* t = parent->transform().find(path);
    return t != nullptr && t->gameObject().activeSelf();
}

class BattleStage : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so standing first makes the world outlive the item
    // list and the bags below.
    bk::testkit::TestWorld world{2024};
    using Kind = ConstData::ITEM_KIND;

    bk::GameObject* sword = nullptr;
    bk::GameObject* cloth = nullptr;
    bk::GameObject* herb = nullptr;
    bk::GameObject* fist = nullptr;
    bk::GameObject* body = nullptr;
    // Both bags keep a raw pointer to this list, so it is declared before them and is destroyed
    // after them.
    std::unique_ptr<ItemList> items;
    std::unique_ptr<WeaponBagList> weapons;
    std::unique_ptr<ArmorBagList> armours;

    bk::GameObject* weaponWindow = nullptr;
    bk::GameObject* armorWindow = nullptr;
    bk::GameObject* message = nullptr;
    bk::GameObject* battleUI = nullptr;
    bk::GameObject* bar = nullptr;
    bk::Image* gauge = nullptr;
    bk::Text* hpText = nullptr;

    void SetUp() override {
        // These are static and keep their values from one test to the next, so they are set afresh
        // here. The maximum of 30 is also the base of several expected results, such as a poison
        // loss of 3.
        PlayerStats::PLAYER_MAX_HP = 30;
        PlayerStats::PLAYER_CURRENT_HP = 30;
        sword = bk::GameObject::createTemplate("Sword");
        auto* w = sword->addComponent<WeaponStats>();
        w->_name = "Sword";
        w->_languageNameTag = "X_Sword";
        w->_maxDurable = 20;
        // With a monster defence of 0 and a middle spread draw this takes exactly 40 hit points,
        // the figure the turn tests count with. Changing it changes their expected results.
        w->_power = 40;
        cloth = bk::GameObject::createTemplate("Cloth");
        auto* a = cloth->addComponent<ArmorStats>();
        a->_name = "Cloth";
        a->_languageNameTag = "X_Cloth";
        a->_maxDurable = 15;
        a->_defence = 4;
        a->_elementType = ArmorStats::ElementType::WATER;
        herb = bk::GameObject::createTemplate("Herb");
        auto* m = herb->addComponent<MaterialStatus>();
        m->_name = "Herb";
        m->_languageNameTag = "X_Herb";
        m->_itemKind = ConstData::ITEM_KIND::MATERIAL;
        fist = bk::GameObject::createTemplate("Weapon00");
        auto* f = fist->addComponent<WeaponStats>();
        f->_name = "Fist";
        f->_languageNameTag = "X_Fist";
        // The bare hand does 4 against no defence, so fights without a bag weapon are slow: 80 hit
        // points become 76 after one blow.
        f->_power = 4;
        body = bk::GameObject::createTemplate("Armor00");
        auto* b = body->addComponent<ArmorStats>();
        b->_name = "Body";
        b->_languageNameTag = "X_Body";

        items = std::make_unique<ItemList>();
        items->_weaponList = {sword};
        items->_armorList = {cloth};
        items->_materialList = {herb};
        weapons = std::make_unique<WeaponBagList>();
        armours = std::make_unique<ArmorBagList>();
        // Bag and templates meet in this list, so it must be linked before a piece is added to
        // either bag.
        weapons->_itemList = items.get();
        armours->_itemList = items.get();

        weaponWindow = window("WeaponWIndow");
        armorWindow = window("ArmorWindow");
        message = bk::GameObject::create("MessageWindow");
        textChild(message, "Text");
        child(message, "Frame")->addComponent<bk::Image>();
        battleUI = bk::GameObject::create("BattleUI");
        bar = bk::GameObject::create("HPBar_Monster");
        child(bar, "HPBarPivot");
        bk::GameObject* status = bk::GameObject::create("StatusDisplay");
        gauge = child(status, "Gauge")->addComponent<bk::Image>();
        hpText = textChild(status, "HP")->getComponent<bk::Text>();
    }

    // Tests reach these children by path, for example "Num" and "Frame" when they check the
    // warning colour, so the names must stay as they are.
    bk::GameObject* window(const std::string& name) {
        bk::GameObject* g = bk::GameObject::create(name);
        textChild(g, "Text");
        textChild(g, "Num");
        child(g, "NearBreak");
        child(g, "Frame")->addComponent<bk::Image>();
        return g;
    }

    // A weapon (armour) piece in its bag, with its save record.
    void addWeapon(int durable) { weapons->addDurableItem(sword, durable, Kind::WEAPON, true); }
    // Like addWeapon, call it before the hero's first update, since that update decides what he
    // wears.
    void addArmor(int durable) { armours->addDurableItem(cloth, durable, Kind::ARMOR, true); }

    // A hero with the status frame, not yet updated.
    HeroBattleStats* makeHero(int hp) {
        bk::GameObject* g = bk::GameObject::create("Hero");
        bk::GameObject* frame = child(g, "ConditonFrame");
        for (const char* slot : {"Slot_Left", "Slot_Middle", "Slot_Right"}) {
            child(frame, slot);
        }
        // The outer slots sit at -1 and 1 with the middle one left between them, so an icon's
        // position shows which slot it took.
        frame->transform().find("Slot_Left")->localPosition = {-1, 0, 0};
        frame->transform().find("Slot_Right")->localPosition = {1, 0, 0};
        for (const char* icon : {"Poison", "Paralyze", "Confuse"}) {
            child(frame, icon);
        }
        child(g, "HandPosition");
        auto* h = g->addComponent<HeroBattleStats>();
        // The fields are filled after the component is added but before the world steps, so the
        // first update already finds the bags, the default gear and the windows.
        h->_HP = hp;
        h->_weaponBag = weapons.get();
        h->_armorBag = armours.get();
        // The fist and the body stand in whenever the bag gives nothing to equip, and again after
        // a worn piece breaks.
        h->_defaultWeapon = fist;
        h->_defaultArmor = body;
        h->_weaponWindow = weaponWindow;
        h->_armorWindow = armorWindow;
        h->_handPosition = &g->transform().find("HandPosition")->gameObject();
        return h;
    }

    // A monster template with one attack, copied onto the stage as the encounter does.
    MonsterStats* makeMonster(const std::string& name, int hp, int attackPower) {
        // The monster is built as a template first and then instantiated, so what a test receives
        // and changes is the copy on the stage.
        bk::GameObject* t = bk::GameObject::createTemplate(name);
        auto* s = t->addComponent<MonsterStats>();
        s->_name = name;
        s->_languageNameTag = "X_" + name;
        s->_HP = hp;
        // Without defence the hero's damage before the spread is simply the weapon's power; tests
        // that need another figure set this on the copy.
        s->_defence = 0;
        // Being a child of the template, the attack is cloned together with the monster.
        bk::GameObject* a = bk::GameObject::create("Bite", &t->transform());
        auto* act = a->addComponent<MonsterBattleAction>();
        act->ActionName = "Bite";
        act->_languageNameTag = "X_Bite";
        act->_power = attackPower;
        s->_actionList = {act};
        // Rates pair with _actionList by position. With a single weight the choice is Bite at
        // whatever draw, yet the turn still uses up one draw for it, which scripts must include.
        s->_actionRate = {1.0f};
        bk::GameObject* copy = bk::GameObject::instantiate(*t);
        // Named again so that the copy carries the plain name whatever instantiate calls it; saved
        // keys such as Slime_Drop0 begin with the monster's name.
        copy->setName(name);
        return copy->getComponent<MonsterStats>();
    }

    // Comes last when staging, as it needs the finished hero and monster. The screen receives the
    // same windows the hero was given, so both work on one set of objects.
    TestBattleHost* makeHost(HeroBattleStats* hero, MonsterStats* monster) {
        bk::GameObject* g = bk::GameObject::create("DungeonCtrl");
        auto* host = g->addComponent<TestBattleHost>();
        host->hero = hero;
        host->monster = monster;
        host->screen.messageText =
            message->transform().find("Text")->gameObject().getComponent<bk::Text>();
        host->screen.messageFrame = &message->transform().find("Frame")->gameObject();
        host->screen.battleUI = battleUI;
        host->screen.monsterHPBar = bar;
        host->screen.weaponWindow = weaponWindow;
        host->screen.armorWindow = armorWindow;
        host->screen.playerHPGauge = gauge;
        host->screen.playerHPNum = hpText;
        // The name matters: the tool attack test looks for a child called "Fx" under the hero.
        host->effect = bk::GameObject::createTemplate("Fx");
        return host;
    }

    std::string messageText() { return textOf(message, "Text"); }
};

}  // namespace battle_test

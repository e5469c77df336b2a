#pragma once
// What a battle needs from the run controller that holds it, and nothing more. The run
// controller implements this and holds a BattleTurn made with itself; the battle's routines then
// run as routines of the run controller's component.
//
//   class DungeonCtrl : public bk::ComponentT<DungeonCtrl>, public BattleHost, ... {
//       bk::Component& battleOwner() override { return *this; }
//       ...
//       BattleTurn _battle{*this};
//   };
//
// Pointers returned here are for the current call only: keep a Ref, never the pointer.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

class HeroBattleStats;
class MonsterStats;

// The run controller's objects that the battle draws on; any of them may be gone.
struct BattleScreen {
    bk::Ref<bk::Text> messageText;         // "MessageWindow/Text"
    bk::Ref<bk::GameObject> messageFrame;  // "MessageWindow/Frame"
    bk::Ref<bk::GameObject> battleUI;      // "BattleUI": the attack, tool and equip buttons
    bk::Ref<bk::GameObject> monsterHPBar;  // "HPBar_Monster", with the child "HPBarPivot"
    bk::Ref<bk::GameObject> weaponWindow;  // "WeaponWIndow"
    bk::Ref<bk::GameObject> armorWindow;   // "ArmorWindow"
    // The status display's hit-point gauge and text (taken again from the status keeper when
    // they are gone).
    bk::Ref<bk::Image> playerHPGauge;
    bk::Ref<bk::Text> playerHPNum;
};

// The run controller as the battle sees it.
class BattleHost {
  public:
    // Released through the component that implements it.
    virtual ~BattleHost() = default;

    // The component the battle's routines belong to (they stop with it).
    virtual bk::Component& battleOwner() = 0;
    // The hero on stage; null between areas.
    virtual HeroBattleStats* battleHero() = 0;
    // The monster of the current wave; null when there is none (or it has been destroyed).
    virtual MonsterStats* battleMonster() = 0;
    virtual BattleScreen battleScreen() = 0;

    // An effect template by its resource name ("PoisonEffect", "UseItem", ...); null when the
    // resources have none.
    virtual bk::GameObject* battleEffect(const std::string& name) = 0;
    // Plays a sound once on the run controller's audio source (a null clip plays nothing).
    virtual void playBattleSound(const bk::AudioClipPtr& clip) = 0;
    // The victory jingle and the exploration music it hands back to.
    virtual bk::AudioClipPtr victoryJingle() = 0;
    virtual bk::AudioClipPtr dungeonMusic() = 0;

    // Puts a dropped item into its bag (saved at once); true when the bag refused it.
    virtual bool GetItem(bk::GameObject* item) = 0;
    // After a victory: input on, the choice panel shown, the choice phase in force.
    virtual void enterChoicePhase() = 0;
    // The defeat check: with the hero at 0 hit points, the one defeat exit (coins halved,
    // back to the mansion); otherwise nothing.
    virtual void WithdrawDungeon() = 0;

    // The host of the running dungeon, or null.
    static BattleHost* find();

  protected:
    BattleHost() = default;
    BattleHost(const BattleHost&) = default;
    BattleHost& operator=(const BattleHost&) = default;
};

#pragma once
// Rent. A house (NORMAL_HOUSE, BIG_HOUSE, CELEB_HOUSE) is due when the game clock passes its
// saved due second, and every house is due at the sweep that runs every 600 s of device time
// (also across the game being closed), unless an overlay is open. A due house shows its coin
// label; a tap collects it. The collect-all control pays every due house at once.
//
// Deals, each one save of the room store at its end (the coins and the records change in
// memory first, so the store's save carries both): MansionHouseRoom::getCoin (one house) and
// MenuMoneyCollectButton::moneyCollect (every due house).

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/sound_player.h"
#include "game/mansion/overlay_stack.h"
#include "game/mansion/room.h"

// The popup's countdown ("TimeText" under the time gauge).
class MansionEnterCoinTime : public bk::ComponentT<MansionEnterCoinTime> {
  public:
    // The label (found on awake), the seconds left and the time since the last tick.
    bk::Ref<bk::Text> _text;
    int _remainTime = 0;
    float _spendTime = 0.0f;

    void awake() override;
    // Starts counting down from `time` seconds and shows it at once.
    void setCoinTime(int time);
    // Shows the seconds left as "mm:ss".
    void updateText();
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_text); }
};

// Makes the coin pop-up over a house that paid.
class CoinAnimationCreator : public bk::ComponentT<CoinAnimationCreator> {
  public:
    bk::Ref<bk::GameObject> _prefab;        // the pop-up ("RentText", "CoinImage")
    bk::Ref<bk::GameObject> _parent;        // its container
    bk::Ref<bk::GameObject> _parentParent;  // holds every pop-up on screen
    // A pop-up of its own per call: several can be on screen at once. A one-slot house on an
    // even slot shows it this much higher, clear of its neighbour's.
    static constexpr float kNeighbourRise = 60.0f;
    // Shows `rent` over `house`; the pop-up removes itself when its animation ends.
    void createCoinAnimation(int rent, bk::GameObject& house);
    void remapRefs(const bk::RefRemap& remap) override;
};

// On the pop-up: its animation's last event removes it with its container.
class HouseCoinWindowAnime : public bk::ComponentT<HouseCoinWindowAnime> {
  public:
    HouseCoinWindowAnime();
    // Bound to the animation event "endAnimation".
    void endAnimation();
};

// A house: turns due once its second has passed, shows the coin label while it is due, and pays on
// a tap.
class MansionHouseRoom : public bk::ComponentT<MansionHouseRoom, BaseMansionRoom> {
  public:
    // Fixed per template: the coins one collection pays and the seconds until it is due again.
    int _rent = 0;
    int _updateTimeSpace = 0;
    // Entry 0 when the popup opens, entry 1 when rent is collected.
    bk::Ref<SoundPlayer> _soundPlayer;
    // The game-clock second it is due (from its stored record), and the parts the builder wires.
    int _updateTime = 0;
    bk::Ref<MansionEnterCoinTime> _enterCoinTime;
    bk::Ref<CoinAnimationCreator> _coinAnimeCreate;
    // The mission evaluator: told "updateCoinClear" after each paid tap (collect missions).
    bk::Ref<bk::GameObject> _missionClearAccessor;
    // Due now: stays due until collected.
    bool _rentEnable = false;
    bool _building = false;  // the placement preview of a house not built yet

    // Read and wiring access for the builder, the sweep and the collect-all control.
    int UpdateTimeSpace() const { return _updateTimeSpace; }
    void UpdateTime(int t) { _updateTime = t; }
    int UpdateTime() const { return _updateTime; }
    void EnterCoinTime(MansionEnterCoinTime* t) { _enterCoinTime = t; }
    void CoinAnimeCreate(CoinAnimationCreator* c) { _coinAnimeCreate = c; }
    void MissionClearAccessor(bk::GameObject* m) { _missionClearAccessor = m; }
    bool RentEnable() const { return _rentEnable; }
    // Due or not, with the coin label to match.
    void RentEnable(bool due);
    // A placement preview never shows its coin label.
    void Building(bool building);

    // A due house pays; any other opens the popup with the countdown.
    void enterRoom() override;
    // Pays, re-arms and saves the room store: the collect-one deal.
    void getCoin();
    // The same in memory only (coins, due second, record); false when the house was not due.
    // The caller saves the room store.
    bool collectRent();
    // Bound to the message "moneyCollect": getCoin when due, else nothing.
    void moneyCollect();

    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void showCoinLabel(bool on);
};

// The rent sweep, one on the screen.
class HouseCoinUpdator : public bk::ComponentT<HouseCoinUpdator> {
  public:
    // Seconds between sweeps.
    static inline int TIME_RENT_SPACE = 600;
    // The houses on screen, and the overlays that hold the sweep back while one is open.
    std::vector<bk::Ref<MansionHouseRoom>> _houseList;
    OverlayStack _touchAreaList;

    // Registers a house once.
    void addHouse(MansionHouseRoom* house);
    // The sweep itself: when no overlay is open and the saved sweep second has passed, every house
    // turns due and the next sweep second is saved.
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The collect-all control of the mansion menu.
class MenuMoneyCollectButton : public bk::ComponentT<MenuMoneyCollectButton> {
  public:
    MenuMoneyCollectButton();
    // Set by the scene builder: the back stage's animator and the collect sound; the houses are
    // registered by the builder.
    bk::Ref<bk::Animator> _backStageAnimator;
    bk::Ref<SoundPlayer> _soundPlayer;
    std::vector<bk::Ref<MansionHouseRoom>> _houseList;

    // Registers a house once.
    void addHouse(MansionHouseRoom* house);
    // Plays the back stage's "MoneyCollect" when some house is due; else nothing.
    void clickMoneyCollectButton();
    // Some house on screen is due (houses gone are dropped on the way).
    bool isMoneyCollect();
    // Pays every due house in list order and saves the room store once: the collect-all deal.
    void moneyCollect();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The menu's back stage: the events of its animations.
class MansionMenuBackStage : public bk::ComponentT<MansionMenuBackStage> {
  public:
    MansionMenuBackStage();
    // Set by the scene builder: the tap-to-close area behind the board and the collect-all control.
    bk::Ref<bk::GameObject> _closeArea;
    bk::Ref<MenuMoneyCollectButton> _bMoneyCollect;

    // The animations' events "openMenuBoard" and "closeMenuBoard": the close area on or off.
    void openMenuBoard();
    void closeMenuBoard();
    // The "MoneyCollect" animation's event: the board closes and every due house pays.
    void moneyCollect();
    void remapRefs(const bk::RefRemap& remap) override;
};

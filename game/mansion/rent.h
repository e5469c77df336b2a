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
    bk::Ref<bk::Text> _text;
    int _remainTime = 0;
    float _spendTime = 0.0f;

    void awake() override;
    // Starts counting down from `time` seconds and shows it at once.
    void setCoinTime(int time);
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
    void createCoinAnimation(int rent, bk::GameObject& house);
    void remapRefs(const bk::RefRemap& remap) override;
};

// On the pop-up: its animation's last event removes it with its container.
class HouseCoinWindowAnime : public bk::ComponentT<HouseCoinWindowAnime> {
  public:
    HouseCoinWindowAnime();
    void endAnimation();
};

class MansionHouseRoom : public bk::ComponentT<MansionHouseRoom, BaseMansionRoom> {
  public:
    int _rent = 0;
    int _updateTimeSpace = 0;
    // Entry 0 when the popup opens, entry 1 when rent is collected.
    bk::Ref<SoundPlayer> _soundPlayer;
    int _updateTime = 0;
    bk::Ref<MansionEnterCoinTime> _enterCoinTime;
    bk::Ref<CoinAnimationCreator> _coinAnimeCreate;
    // The mission evaluator: told "updateCoinClear" after each paid tap (collect missions).
    bk::Ref<bk::GameObject> _missionClearAccessor;
    bool _rentEnable = false;
    bool _building = false;  // the placement preview of a house not built yet

    int UpdateTimeSpace() const { return _updateTimeSpace; }
    void UpdateTime(int t) { _updateTime = t; }
    int UpdateTime() const { return _updateTime; }
    void EnterCoinTime(MansionEnterCoinTime* t) { _enterCoinTime = t; }
    void CoinAnimeCreate(CoinAnimationCreator* c) { _coinAnimeCreate = c; }
    void MissionClearAccessor(bk::GameObject* m) { _missionClearAccessor = m; }
    bool RentEnable() const { return _rentEnable; }
    void RentEnable(bool due);
    void Building(bool building);

    // A due house pays; any other opens the popup with the countdown.
    void enterRoom() override;
    // Pays, re-arms and saves the room store: the collect-one deal.
    void getCoin();
    // The same in memory only (coins, due second, record); false when the house was not due.
    // The caller saves the room store.
    bool collectRent();
    void moneyCollect();

    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void showCoinLabel(bool on);
};

// The rent sweep, one on the screen.
class HouseCoinUpdator : public bk::ComponentT<HouseCoinUpdator> {
  public:
    static inline int TIME_RENT_SPACE = 600;
    std::vector<bk::Ref<MansionHouseRoom>> _houseList;
    OverlayStack _touchAreaList;

    // Registers a house once.
    void addHouse(MansionHouseRoom* house);
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The collect-all control of the mansion menu.
class MenuMoneyCollectButton : public bk::ComponentT<MenuMoneyCollectButton> {
  public:
    MenuMoneyCollectButton();
    bk::Ref<bk::Animator> _backStageAnimator;
    bk::Ref<SoundPlayer> _soundPlayer;
    std::vector<bk::Ref<MansionHouseRoom>> _houseList;

    void addHouse(MansionHouseRoom* house);
    // Plays the back stage's "MoneyCollect" when some house is due; else nothing.
    void clickMoneyCollectButton();
    bool isMoneyCollect();
    // Pays every due house in list order and saves the room store once: the collect-all deal.
    void moneyCollect();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The menu's back stage: the events of its animations.
class MansionMenuBackStage : public bk::ComponentT<MansionMenuBackStage> {
  public:
    MansionMenuBackStage();
    bk::Ref<bk::GameObject> _closeArea;
    bk::Ref<MenuMoneyCollectButton> _bMoneyCollect;

    void openMenuBoard();
    void closeMenuBoard();
    // The "MoneyCollect" animation's event: the board closes and every due house pays.
    void moneyCollect();
    void remapRefs(const bk::RefRemap& remap) override;
};

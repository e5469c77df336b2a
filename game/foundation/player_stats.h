#pragma once
// The hero's status keeper, kept across scenes: hit points, maximum, rank and coins, with the
// status display shown over every scene. Hit points refill one every TIME_TO_HEAL seconds of
// device time, also while the game is closed; a dungeon run holds the refill.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

// The one status keeper; the first copy stays and later ones remove themselves.
class PlayerStats : public bk::ComponentT<PlayerStats> {
  public:
    // Class-wide status, shared with the rest of the game.
    static inline int32_t PLAYER_MAX_HP = 100;
    static inline int32_t PLAYER_CURRENT_HP = 70;
    static inline int32_t TIME_TO_HEAL = 30;
    static inline int32_t PLAYER_START_HP = 25;
    static inline int32_t HEAL_COMPLETE_TIME = 0;
    static constexpr int32_t MAX_COIN = 99'999'999;

    // The keeper ("PlayerStatsis nothing" when there is none).
    static PlayerStats* InstancePlayerStats();

    PlayerStats();

    // Scene data.
    int32_t _healTimeCount = 30;
    bk::Ref<bk::Image> _playerHPGauge;
    bk::Ref<bk::GameObject> _maskObject;
    bk::Ref<bk::Text> _playerHPNum;
    bk::Ref<bk::Text> _playerHealTime;
    bk::Ref<bk::Text> _playerRankNum;
    bk::Ref<bk::Text> _playerCoinNum;
    // The part of the keeper's object that is the status display (hidden in some scenes).
    bk::Ref<bk::GameObject> _statusDisplay;
    bool isPause = false;
    bool isFocus = false;

    // Coins: 64-bit sum clamped to 0 .. 99,999,999; the text and the preference follow.
    void addCoin(int32_t amount);
    int32_t getHasCoin() const { return coin_; }
    int32_t getRank() const { return rank_; }
    // One rank up (at most 99): the maximum for the new rank (25 + 5 x rank), 5 more hit points,
    // the rank stored.
    void rankUp();
    // The rank set directly (the rank-change panel): its maximum, hit points full, the rank stored.
    void rankReset(int32_t newRank);
    // The display update; subscribed to the active-scene change.
    void UpdateStats(const std::string& previousScene, const std::string& newScene);
    void UpdateStats();  // with the active scene as the new one

    // The keeper's own steps.
    void TimeHeal(bool startCount);
    void SetTimeCount();
    void OnPause(bool paused);
    void HPHealingUpadate();

    // Countdown text for a number of seconds ("00：29").
    static std::string countdownText(int32_t seconds);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    static inline bk::Ref<PlayerStats> _instancePlayerStats;
    friend struct PlayerStatsReset;
    void setCountdownVisible(bool visible);
    void writeHealCompleteTime();
    // Working values beside the texts; nothing is parsed back from a label.
    int32_t coin_ = 0;
    int32_t rank_ = 1;
    int sceneChangedId_ = 0;
    bool primary_ = false;
};

// The debug buttons that add or take the amount written on them.
class MoneyChangeButton : public bk::ComponentT<MoneyChangeButton> {
  public:
    MoneyChangeButton();
    // The amount, read from this text at each click; a text that is no number counts 0.
    bk::Ref<bk::Text> _paymentText;
    // The amount added to the coins, or taken from them, saved at once.
    void clickUpButton();
    void clickDownButton();
    void remapRefs(const bk::RefRemap& remap) override { remap(_paymentText); }

  private:
    int32_t amount() const;
};

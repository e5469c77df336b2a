/*
 * Keeps the player's hit points, coins and rank, shows them on the status display and heals over
 * time. Preferences are the lasting store: awake loads them, changes write them back and
 * UpdateStats reads rank and coins from them again before refreshing its fields. Healing has two
 * paths that share _healTimeCount: TimeHeal credits time that passed while the game was away, and
 * SetTimeCount ticks once a second while it runs. The hit-point values are static, so they are
 * shared beyond the one surviving instance.
 */
#include "game/foundation/player_stats.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/dungeon_run_presence.h"
#include "game/foundation/save_deal.h"
#include "game/foundation/singleton_lookup.h"
#include "game/foundation/time_tool.h"

struct PlayerStatsReset {
    PlayerStatsReset() {
        // Statics outlive the components, so an engine reset has to put them back by hand.
        bk::Engine::addResetHook([] {
            PlayerStats::_instancePlayerStats.reset();
            PlayerStats::PLAYER_MAX_HP = 100;
            PlayerStats::PLAYER_CURRENT_HP = 70;
            PlayerStats::TIME_TO_HEAL = 30;
            PlayerStats::PLAYER_START_HP = 25;
            PlayerStats::HEAL_COMPLETE_TIME = 0;
        });
    }
};
static PlayerStatsReset playerStatsReset;

namespace {

// Takes 64 bits so that callers can add a large credit before the limit is applied without
// overflowing.
int32_t clampHp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, PlayerStats::PLAYER_MAX_HP));
}

// Rank 1 gives 25 + 5 = 30 and rank 99 gives 25 + 495 = 520.
int32_t maxHpForRank(int64_t rank) {
    const int64_t v = PlayerStats::PLAYER_START_HP + 5 * rank;
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

void setText(const bk::Ref<bk::Text>& t, std::string s) {
    if (bk::Text* text = t.get()) {
        text->setText(std::move(s));
    }
}

}  // namespace

PlayerStats* PlayerStats::InstancePlayerStats() {
    return foundation::findInstance(_instancePlayerStats, "PlayerStats");
}

PlayerStats::PlayerStats() {
    onMessage("SetTimeCount", &PlayerStats::SetTimeCount);
}

void PlayerStats::remapRefs(const bk::RefRemap& remap) {
    remap(_playerHPGauge);
    remap(_maskObject);
    remap(_playerHPNum);
    remap(_playerHealTime);
    remap(_playerRankNum);
    remap(_playerCoinNum);
    remap(_statusDisplay);
}

void PlayerStats::awake() {
    if (foundation::anotherInstanceExists(_instancePlayerStats, this)) {
        // A second keeper brought by a scene load steps aside.
        bk::destroy(&gameObject());
        return;
    }
    // Marks the instance that was kept. A duplicate may still receive start, pause and focus calls
    // before it is gone, and must not credit healing from them.
    primary_ = true;
    bk::Engine::keepAcrossScenes(&gameObject());
    bk::Log::info("前HP " + std::to_string(PLAYER_CURRENT_HP));
    PLAYER_CURRENT_HP = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, 30);
    bk::Log::info("後HP " + std::to_string(PLAYER_CURRENT_HP));
    coin_ = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    rank_ = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    // The maximum follows the stored rank from the start, so the first display and the first
    // credit do not measure against the class's initial 100.
    PLAYER_MAX_HP = maxHpForRank(rank_);
    sceneChangedId_ = bk::SceneManager::addActiveSceneChanged(
        [ref = bk::Ref<PlayerStats>(this)](const std::string& previous, const std::string& next) {
            if (PlayerStats* self = ref.get()) {
                self->UpdateStats(previous, next);
            }
        });
}

void PlayerStats::onDestroy() {
    if (sceneChangedId_ != 0) {
        bk::SceneManager::removeActiveSceneChanged(sceneChangedId_);
        sceneChangedId_ = 0;
    }
}

void PlayerStats::start() {
    if (primary_) {
        TimeHeal(true);
    }
}

void PlayerStats::update() {
    HPHealingUpadate();
}

// Stamps the time on each update, so the absence that TimeHeal later measures begins at about the
// last frame that ran.
void PlayerStats::HPHealingUpadate() {
    bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, TimeTool::getNowUnixTime());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PLAYER_CURRENT_HP);
}

void PlayerStats::addCoin(int32_t amount) {
    // The sum is made in 64 bits and then limited: 50 coins with an amount of -80 leaves 0. A
    // shortfall is not reported, so a caller that charges a price must check the balance first.
    const int64_t v = std::clamp<int64_t>(static_cast<int64_t>(amount) + coin_, 0, MAX_COIN);
    coin_ = static_cast<int32_t>(v);
    setText(_playerCoinNum, std::to_string(coin_));
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, coin_);
}

void PlayerStats::rankUp() {
    const int32_t next = std::min(rank_ + 1, 99);
    // Stored before UpdateStats runs, because that reads the rank back from the preferences and
    // would otherwise show the old one. Going from rank 4 to 5 raises the maximum from 45 to 50
    // and the current points by 5. At rank 99 the rank stays, but the 5 points are still added up
    // to the maximum.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, next);
    PLAYER_MAX_HP = maxHpForRank(next);
    PLAYER_CURRENT_HP = clampHp(static_cast<int64_t>(PLAYER_CURRENT_HP) + 5);
    UpdateStats();
    rank_ = next;
    setText(_playerRankNum, std::to_string(rank_));
    bk::Log::info("ランクアップ:" + std::to_string(next));
}

void PlayerStats::rankReset(int32_t newRank) {
    rank_ = newRank;
    setText(_playerRankNum, std::to_string(rank_));
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, newRank);
    PLAYER_MAX_HP = maxHpForRank(newRank);
    // A reset fills the hit points completely, unlike rankUp, which adds 5.
    PLAYER_CURRENT_HP = PLAYER_MAX_HP;
    UpdateStats();
}

void PlayerStats::UpdateStats() {
    const std::string scene = bk::SceneManager::activeSceneName();
    UpdateStats(scene, scene);
}

void PlayerStats::UpdateStats(const std::string& /*previousScene*/, const std::string& newScene) {
    bk::Log::info("UIアップデート" + std::to_string(PLAYER_CURRENT_HP));
    // Uses the maximum as it stands on entry; it is worked out from the stored rank further down.
    // Callers that change the rank therefore set PLAYER_MAX_HP first.
    const float ratio = PLAYER_MAX_HP > 0 ? static_cast<float>(PLAYER_CURRENT_HP) /
                                                static_cast<float>(PLAYER_MAX_HP)
                                          : 0.0f;
    if (bk::Image* gauge = _playerHPGauge.get()) {
        gauge->fillAmount = bk::clamp01(ratio);
        // The limit is inclusive: 9 of 30 shows red, 10 of 30 green.
        gauge->color = ratio <= 0.3f ? bk::Color::rgb8(230, 60, 60) : bk::Color::rgb8(80, 200, 90);
    }
    setText(_playerHPNum,
            std::to_string(PLAYER_CURRENT_HP) + " / " + std::to_string(PLAYER_MAX_HP));
    rank_ = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    coin_ = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    setText(_playerRankNum, std::to_string(rank_));
    setText(_playerCoinNum, std::to_string(coin_));
    PLAYER_MAX_HP = maxHpForRank(rank_);
    PLAYER_CURRENT_HP = clampHp(PLAYER_CURRENT_HP);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PLAYER_CURRENT_HP);
    if (bk::GameObject* display = _statusDisplay.get()) {
        display->setActive(newScene != "MonsterBook_SelectDungeon" && newScene != "CreditScene");
    }
    // At full hit points outside a dungeon run neither branch applies and the countdown keeps its
    // state; SetTimeCount is what hides it then.
    if (IDungeonRunPresence::exists()) {
        setCountdownVisible(false);
    } else if (PLAYER_CURRENT_HP < PLAYER_MAX_HP) {
        setCountdownVisible(true);
    }
}

void PlayerStats::setCountdownVisible(bool visible) {
    if (bk::Text* t = _playerHealTime.get()) {
        // When the label sits on the keeper's own object, just the text is disabled, since
        // deactivating the object would switch the keeper off as well.
        if (&t->gameObject() == &gameObject()) {
            t->setEnabled(visible);
        } else {
            t->gameObject().setActive(visible);
        }
    }
}

void PlayerStats::writeHealCompleteTime() {
    // The time to the next point plus a full interval for each further one: at 27 of 30 with 12 s
    // left, 12 + 30 * 2 = 72. At the maximum with a fresh count of 30 it comes to 0.
    const int64_t v = _healTimeCount +
                      static_cast<int64_t>(TIME_TO_HEAL) * (PLAYER_MAX_HP - PLAYER_CURRENT_HP - 1);
    HEAL_COMPLETE_TIME = TimeTool::saturate(v);
}

void PlayerStats::TimeHeal(bool startCount) {
    PLAYER_CURRENT_HP = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, 0);
    const int64_t e = TimeTool::getTimeProgress();
    // Whole intervals become points and the rest is taken off the saved countdown. With 20 s left
    // and 100 s away, that is 3 points and 20 - 10 = 10 s to the next.
    int64_t heals = e / TIME_TO_HEAL;
    int64_t count = bk::Prefs::getInt(PrefKey::LAST_HEAL_COUNT, 0) - e % TIME_TO_HEAL;
    bk::Log::info("経過時間を消費後の回復必要時間" + std::to_string(count));
    if (count <= 0) {
        // The remainder used up the saved countdown too, which earns one more point. With 20 s
        // left and 115 s away, 20 - 25 = -5 becomes 25 s, and 3 points become 4.
        count += TIME_TO_HEAL;
        heals += 1;
        bk::Log::info("あまった時間で、前回終了時の回復必要時間もクリアしてさらに回復する。");
    }
    bk::Log::info(std::to_string(e) + "秒の時間経過により" + std::to_string(heals) + "回復");
    bk::Log::info("次の回復まで" + std::to_string(count) + "秒");
    PLAYER_CURRENT_HP = clampHp(static_cast<int64_t>(PLAYER_CURRENT_HP) + heals);
    UpdateStats();
    _healTimeCount = TimeTool::saturate(count);
    writeHealCompleteTime();
    bk::Log::info("全回復まで" + std::to_string(HEAL_COMPLETE_TIME) + "秒");
    if (PLAYER_CURRENT_HP >= PLAYER_MAX_HP) {
        // Once full, the count returns to a whole interval, so the next loss of points does not
        // begin with a partly spent wait.
        _healTimeCount = TIME_TO_HEAL;
    }
    // The credit is spent: the next credit counts from now, so running this twice in a row
    // (the first update and the first focus report of a start) credits nothing more.
    bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, TimeTool::getNowUnixTime());
    bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, _healTimeCount);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PLAYER_CURRENT_HP);
    // SetTimeCount schedules itself again on each of its paths, so it needs starting once. start
    // passes true; a focus report passes false and leaves the running ticks alone.
    if (startCount) {
        SetTimeCount();
    }
}

// Expects a count that is not negative. 95 gives 01：35 and 600 gives 10：00; minutes are not turned
// into hours, so 3600 gives 60：00.
std::string PlayerStats::countdownText(int32_t seconds) {
    const int32_t m = seconds / 60;
    const int32_t s = seconds % 60;
    std::string out = (seconds < 600 ? "0" : "") + std::to_string(m);
    out += "：";
    out += (s < 10 ? "0" : "") + std::to_string(s);
    return out;
}

void PlayerStats::SetTimeCount() {
    // During a dungeon run the tick goes on but the count does not move, so no points are healed
    // until the run is over.
    if (IDungeonRunPresence::exists()) {
        invoke("SetTimeCount", 1.0f);
        setCountdownVisible(false);
        return;
    }
    setCountdownVisible(true);
    if (PLAYER_CURRENT_HP >= PLAYER_MAX_HP) {
        setCountdownVisible(false);
        HEAL_COMPLETE_TIME = 0;
        _healTimeCount = TIME_TO_HEAL;
        invoke("SetTimeCount", 1.0f);
        return;
    }
    _healTimeCount -= 1;
    // The tick that reaches zero adds the point and refills the count before the text is set, so
    // the label goes from 00：01 to a full interval and does not show 00：00.
    if (_healTimeCount <= 0) {
        PLAYER_CURRENT_HP = std::min(PLAYER_CURRENT_HP + 1, PLAYER_MAX_HP);
        _healTimeCount = TIME_TO_HEAL;
    }
    bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, _healTimeCount);
    setText(_playerHealTime, countdownText(_healTimeCount));
    invoke("SetTimeCount", 1.0f);
    UpdateStats();
    if (PLAYER_CURRENT_HP < PLAYER_MAX_HP) {
        setCountdownVisible(true);
    } else {
        setCountdownVisible(false);
        _healTimeCount = TIME_TO_HEAL;
    }
    writeHealCompleteTime();
}

void PlayerStats::OnPause(bool paused) {
    if (!paused) {
        return;
    }
    // Written out now because the process may be ended while it is paused. Nothing is credited on
    // resuming here; the focus report does that.
    bk::Prefs::flush();
    bk::Log::info("ポーズ時次の回復まで" +
                  std::to_string(bk::Prefs::getInt(PrefKey::LAST_HEAL_COUNT, 0)));
    writeHealCompleteTime();
}

void PlayerStats::onApplicationPause(bool paused) {
    isPause = paused;
    bk::Log::warning(std::string("OnApplicationPause:") + (paused ? "true" : "false") +
                     " isPause:" + (isPause ? "true" : "false") +
                     " isFocus:" + (isFocus ? "true" : "false"));
    if (!primary_) {
        return;
    }
    OnPause(paused);
}

void PlayerStats::onApplicationFocus(bool focused) {
    isFocus = focused;
    bk::Log::warning(std::string("OnApplicationFocus:") + (focused ? "true" : "false") +
                     " isPause:" + (isPause ? "true" : "false") +
                     " isFocus:" + (isFocus ? "true" : "false"));
    if (!primary_ || !focused) {
        return;
    }
    // Time spent away in the middle of a dungeon run is not credited as healing.
    if (!IDungeonRunPresence::exists()) {
        TimeHeal(false);
    }
}

MoneyChangeButton::MoneyChangeButton() {
    onMessage("clickUpButton", &MoneyChangeButton::clickUpButton);
    onMessage("clickDownButton", &MoneyChangeButton::clickDownButton);
}

int32_t MoneyChangeButton::amount() const {
    int32_t v = 0;
    if (bk::Text* t = _paymentText.get()) {
        const std::string& s = t->text();
        // Reads the leading integer and ignores the rest, so "120G" gives 120 and "1,200" gives 1.
        // Text without a leading number, or one too large for 32 bits, leaves v at 0.
        std::from_chars(s.data(), s.data() + s.size(), v);
    }
    return v;
}

void MoneyChangeButton::clickUpButton() {
    if (PlayerStats* p = PlayerStats::InstancePlayerStats()) {
        SaveDeal deal("coins");  // on disk at once, not at the next flush
        p->addCoin(amount());
    }
}

void MoneyChangeButton::clickDownButton() {
    if (PlayerStats* p = PlayerStats::InstancePlayerStats()) {
        SaveDeal deal("coins");
        const int32_t a = amount();
        // Negating INT32_MIN would overflow, so the largest positive value stands in for it;
        // addCoin then limits the result to MAX_COIN.
        p->addCoin(a == INT32_MIN ? INT32_MAX : -a);
    }
}

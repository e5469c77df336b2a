#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// The mansion: the tasks at home, one at a time, and the waits between them.

#include <algorithm>

#include "engine/core/engine.h"
#include "game/foundation/player_stats.h"
#include "game/mansion/rent.h"

namespace player {

// Windows that only wait for their OK, and the guards of running animations.
bool Player::dismissModals() {
    if (live("BuildCanvas/MenuGuard") != nullptr || live("DialogCanvas/LevelUpGuard") != nullptr) {
        idle(30);
        return true;
    }
    if (pressable("Canvas/ReviewWindow/Panel/CloseButton")) {
        tap("Canvas/ReviewWindow/Panel/CloseButton", 3);  // the rating prompt: later
        return true;
    }
    if (pressable("TitleCanvas/Title/StartButton")) {
        tap("TitleCanvas/Title/StartButton", 3);
        record("title");
        return true;
    }
    if (bk::GameObject* tutorial = live("TutorialCanvas/TutorialManager")) {
        if (bk::GameObject* next = findActive(*tutorial, "NextButton");
            next && buttonReady(*next)) {
            tapObject(*next, 3);
            return true;
        }
    }
    if (pressable("ProgressionCanvas/RankUpWindow/Frame/OKButton")) {
        tap("ProgressionCanvas/RankUpWindow/Frame/OKButton", 3);
        return true;
    }
    static const char* const kOk[] = {
        "BuildCanvas/BuildComplete/Panel/OkButton",
        "DialogCanvas/LevelUpCompleteWindow/Panel/OkButton",
        "ProgressionCanvas/AchievementWindow/PresentWindow/OKButton",
        "ProgressionCanvas/AchievementWindow/FullBagWindow/OKButton",
        "DialogCanvas/NoHealWindow/Panel/OkButton",
        "DialogCanvas/HpNotEnoughWindow/Panel/OkButton",
    };
    for (const char* path : kOk) {
        if (pressable(path)) {
            if (std::string(path).find("BuildComplete") != std::string::npos) {
                record("build", textAt("BuildCanvas/BuildComplete/Panel/Name"));
                missionsDue_ = true;
            } else if (std::string(path).find("LevelUpComplete") != std::string::npos) {
                record("level_up");
                missionsDue_ = true;
            }
            tap(path, 3);
            return true;
        }
    }
    // The mission window stays until its stamps have landed: close it, then give it a second.
    if (live("ProgressionCanvas/MissionWindow") != nullptr) {
        if (task_ == Task::Missions && taskStep_ < 3) {
            return false;  // the mission look closes it itself
        }
        tap("ProgressionCanvas/MissionWindow/Frame/CloseButton", 60);
        return true;
    }
    return false;
}

bool Player::collectRent() {
    auto* collect = bk::Engine::findObjectOfType<MenuMoneyCollectButton>();
    if (collect == nullptr || !collect->isMoneyCollect()) {
        return false;
    }
    const int before = coins();
    if (!tapObject(collect->gameObject(), 45)) {
        return false;
    }
    record("rent", std::to_string(before));
    return true;
}

bool Player::openMenuBoard() {
    if (live(std::string(kBoard) + "MenuBuildButton") != nullptr) {
        return false;
    }
    if (tap("MenuCanvas/MenuButton", 25)) {
        return true;
    }
    return false;
}

bool Player::closeMenuBoard() {
    if (live("MenuCanvas/MenuBoard/CloseArea") == nullptr) {
        return false;
    }
    tap("MenuCanvas/MenuBoard/CloseArea", 25);
    return true;
}

// The mission window: opening it counts what the bags and purse hold; closing it with every
// mission of the rank done raises the rank.
bool Player::stepMissions() {
    switch (taskStep_) {
        case 0:
            ++taskStep_;
            if (openMenuBoard()) {
                return true;
            }
            [[fallthrough]];
        case 1:
            ++taskStep_;
            if (tap(std::string(kBoard) + "MenuMissionButton", 30)) {
                return true;
            }
            [[fallthrough]];
        case 2:
            ++taskStep_;
            if (live("ProgressionCanvas/MissionWindow") != nullptr) {
                tap("ProgressionCanvas/MissionWindow/Frame/CloseButton", 60);
                return true;
            }
            [[fallthrough]];
        default:
            missionsDue_ = false;
            return false;
    }
}

bool Player::stepAchievements() {
    const std::string window = "ProgressionCanvas/AchievementWindow";
    if (taskStep_ == 0) {
        ++taskStep_;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        ++taskStep_;
        if (tap(std::string(kBoard) + "MenuAchievementButton", 3)) {
            return true;
        }
    }
    if (bk::GameObject* list = live(window + "/Frame/List/Content")) {
        if (taskStep_ < 40) {
            if (bk::GameObject* present = findActive(*list, "PresentButton");
                present != nullptr && buttonReady(*present)) {
                ++taskStep_;
                record("achievement", pathOf(present->transform().parent()->gameObject()));
                tapObject(*present, 3);
                return true;
            }
        }
        tap(window + "/Frame/CloseButton", 3);
        return true;
    }
    achievementsDue_ = false;
    return false;
}

// The wait for the hit points a run sets out with is longer than a bottle is worth waiting
// for: three minutes and more.
bool Player::hpWaitIsLong() const {
    const int missing = (hpMax() * 8 + 9) / 10 - hp();
    return static_cast<int64_t>(missing) * PlayerStats::TIME_TO_HEAL > kBottleWorthSeconds;
}

// A tool shop stands and the purse pays for bottles (the shop's own rule: four times the
// price), with more coins than at the last such visit: rent gathered while waiting may pay
// for them later.
bool Player::bottlesAffordable() const {
    return spareCoins() >= kBottlePurse && coins() >= bottleShopCoins_ + kBottlePurse &&
           roomOf(kToolShopRoom).has_value();
}

// A wait for the next rent, within half a minute and an hour.
void Player::waitForRent() {
    waitClock(std::clamp<int64_t>(secondsToNextRent(), 30, 3600), "rent");
}

// The worn pieces the smith's last round left unpaid, once the purse has grown since and can
// spare their price: the smith's round comes next. True when it was made due. (A round whose
// list refused a piece left the purse as it was; without the growth it came round again and
// again, for hours of frames.)
bool Player::smithPaidFromRent() {
    if (repairCoins_ == 0 || coins() <= repairSkipCoins_ || !spareable(repairCoins_, coins())) {
        return false;
    }
    repairCoins_ = 0;
    repairDue_ = true;
    return true;
}

void Player::waitAtHome() {
    const int64_t toRent = secondsToNextRent();
    const int missing = std::max(0, hpMax() - hp());
    const int64_t toHeal = static_cast<int64_t>(missing) * PlayerStats::TIME_TO_HEAL;
    int64_t step = std::min<int64_t>(std::max<int64_t>(toRent, 1), std::max<int64_t>(toHeal, 1));
    step = std::clamp<int64_t>(step, 30, 3600);
    waitClock(step, toRent <= toHeal ? "rent" : "hit points");
}

void Player::mansion() {
    if (inRun_) {
        endRun(hp() <= 0 ? "defeat" : "home");  // a way home the run did not show
    }
    if (config_.trialDungeon != 0 && runsEnded_ > 0) {
        stop("trial run over", true);
        return;
    }
    if (dismissModals()) {
        return;
    }
    if (config_.trialDungeon != 0 && task_ == Task::None) {
        task_ = Task::Dungeon;  // a trial goes straight out
        taskStep_ = 0;
        taskStarted_ = frames_;
    }
    if (taskOverBudget() || stepTask()) {
        return;
    }
    task_ = Task::None;
    if (finishedAtHome()) {
        return;
    }
    if (collectRent()) {
        homeIdle_ = 0;
        return;
    }
    if (beginDueTask() || closeMenuBoard()) {
        return;
    }
    // Hurt, with bottles to spare (one stays for the run): a bottle rather than the wait.
    // Without one to spare, a purse that pays for them sends the hero to the tool shop first:
    // nobody with a tool shop and the coins sits out twenty minutes of hit points.
    if (hpWaitIsLong() && !healedAtHome_) {
        // The rent that came in while he rested pays the smith the round after the run could not.
        if (smithPaidFromRent()) {
            return;
        }
        if (bottlesHeld() >= 2) {
            beginTask(Task::Heal);
            return;
        }
        // Not after two knock-outs in a row, nor with a worn piece the smith waits to be paid
        // for: the rent that comes in while he rests buys the gear that loses less, where
        // bought bottles sent a weak hero out to lose again and again.
        if (consecutiveLosses_ < 2 && repairCoins_ == 0 && bottlesAffordable()) {
            bottleShopCoins_ = coins();
            bottlesOnly_ = true;
            beginTask(Task::Shops);
            return;
        }
    }
    // Nothing to pay for at home: out to the dungeon when the hit points allow, else wait.
    if (hp() * 10 >= hpMax() * 8) {
        setOut();
        return;
    }
    missionsDue_ = true;  // collect missions count what is held: look again after the wait
    waitAtHome();
}

// A task keeps the floor until it says it is done, within a budget of its own: true once the
// player has stopped over one that never ends.
bool Player::taskOverBudget() {
    if (task_ == Task::None || frames_ - taskStarted_ <= 120 * kFramesPerSecond) {
        return false;
    }
    static constexpr const char* kTaskNames[] = {
        "none",    "missions", "achievements",     "build",      "level-up", "shops",
        "dungeon", "smith",    "composition room", "heal bottle"};
    static_assert(std::size(kTaskNames) == static_cast<size_t>(Task::Heal) + 1);
    stop(std::string("a task that never ends at home: ") + kTaskNames[static_cast<size_t>(task_)],
         false);
    return true;
}

// One step of the task in hand: true while it is busy.
bool Player::stepTask() {
    switch (task_) {
        case Task::Missions:
            return stepMissions();
        case Task::Achievements:
            return stepAchievements();
        case Task::Build:
            return stepBuild();
        case Task::LevelUp:
            return stepLevelUp();
        case Task::Dungeon:
            return stepDungeon();
        case Task::Shops:
            return stepShops();
        case Task::Repair:
            return stepRepair();
        case Task::Craft:
            return stepCraft();
        case Task::Heal:
            return stepHeal();
        default:
            return false;
    }
}

// The goal: rank and every dungeon's goal, or the prefix's rank and runs. True once reached.
bool Player::finishedAtHome() {
    if (config_.stopAfterRank > 0 && rank() >= config_.stopAfterRank &&
        runsEnded_ >= config_.stopAfterRuns) {
        stop("prefix reached: rank " + std::to_string(rank()), true);
        return true;
    }
    bool goals = true;
    for (int d = 1; d <= 4; ++d) {
        goals = goals && goalReached(d);
    }
    if (rank() >= config_.goalRank && (goals || !config_.allGoals)) {
        stop("rank " + std::to_string(rank()) + (goals ? " and all four goals" : ""), true);
        return true;
    }
    return false;
}

void Player::beginTask(Task t) {
    task_ = t;
    taskStep_ = 0;
    taskStarted_ = frames_;
}

// The first task at home that is due, in the order the mansion takes them: true when one began.
bool Player::beginDueTask() {
    if (missionsDue_) {
        beginTask(Task::Missions);
        return true;
    }
    if (achievementsDue_) {
        beginTask(Task::Achievements);
        return true;
    }
    // A weapon of an earlier shop level than the rank keeps the runs short of the areas the
    // missions send him to: the shops come before the builds eat the purse.
    if (shopsDue_ && reach() < rank() && betterWeaponOnSale()) {
        beginTask(Task::Shops);
        return true;
    }
    const std::string now = snapshot();
    if (now != builtAt_) {
        beginTask(Task::Build);
        return true;
    }
    if (now != leveledAt_) {
        beginTask(Task::LevelUp);
        return true;
    }
    if (repairDue_) {
        beginTask(Task::Repair);
        return true;
    }
    if (craftDue_) {
        beginTask(Task::Craft);
        return true;
    }
    if (shopsDue_) {
        beginTask(Task::Shops);
        return true;
    }
    return false;
}

// Whole enough to go out: the dungeon, unless the rent serves better than a run, or the purse
// has grown enough to shop first.
void Player::setOut() {
    if (consecutiveLosses_ >= 12) {
        stop("a dungeon it cannot win: " + std::to_string(consecutiveLosses_) +
                 " runs in a row without progress; last refusal at home: " + lastRefusal_,
             false);
        return;
    }
    // A worn piece the smith waits to be paid for: the rent comes first, where runs in it
    // lost the purse by halves for days after rank 30 and the smith never got his price.
    if (smithPaidFromRent()) {
        return;
    }
    if (repairCoins_ > 0 || goalWaitsOnPurse()) {
        waitForRent();
        return;
    }
    // The rank's missions want no more materials and a build or level-up waits on coins alone: the
    // rent brings them in, where a run risks half of them. Rank 29's storey costs 40,000;
    // runs for a craft's materials lost the purse by halves for hours while it waited.
    if (shortMaterials(rank(), false).empty() &&
        (buildWaitsOnCoins(rank(), coins()) || levelUpWaitsOnCoins(rank(), coins()))) {
        waitForRent();
        return;
    }
    // A material only a goal run can bring, and too few coins to risk one: the rent
    // that fills the purse comes in faster than a day's run brings coins home.
    // Once it is full, the smith and the shops come first.
    if (consecutiveLosses_ == 0 && lastAreasDue() != 0) {
        if (coins() < goalPurse()) {
            purseWaited_ = true;
            waitForRent();
            return;
        }
        if (purseWaited_) {
            purseWaited_ = false;
            repairDue_ = true;
            shopsDue_ = true;
            return;
        }
    }
    // Rent gathered while the hit points came back buys the gear first: a hero whose
    // pieces wore out on the last run does not set out in rags with the coins in his pocket.
    if (coins() > shopCoins_ + shopCoins_ / 2 + kWaitShopCoins) {
        beginTask(Task::Shops);
        return;
    }
    beginTask(Task::Dungeon);
}

// The menu board's heal bottle: the board, its heal button, then "use" in the dialog.
bool Player::stepHeal() {
    const std::string use = "DialogCanvas/HealWindow/Panel/UseButton";
    switch (taskStep_) {
        case 0:
            ++taskStep_;
            healedAtHome_ = true;
            if (openMenuBoard()) {
                return true;
            }
            [[fallthrough]];
        case 1:
            ++taskStep_;
            if (tap(std::string(kBoard) + "HealButton", 10)) {
                return true;
            }
            [[fallthrough]];
        case 2:
            ++taskStep_;
            if (pressable(use)) {
                record("heal_home", std::to_string(hp()));
                tap(use, 10);
                return true;
            }
            [[fallthrough]];
        default:
            return false;
    }
}

}  // namespace player

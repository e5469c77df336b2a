#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// The run: the equipment, the tools, the battles, the choices between waves and the way home.

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/text/localizer.h"

namespace player {

void Player::wantTool(int index, const std::string& button) {
    toolWanted_ = Localizer::Translate(kToolTags[index] + std::string("_name"), "");
    toolBetweenWaves_ = button.rfind("Canvas_UI/ChooseUI/", 0) == 0;
    toolTried_ = true;
    if (toolWanted_.empty() || !tap(button, 4)) {
        toolWanted_.clear();
    }
}

// The tool window and its confirmation, for the tool asked for: its row, then "yes".
bool Player::useTool() {
    const std::string confirm = "Canvas_UI/ToolConfirm";
    if (live(confirm) != nullptr) {
        if (!toolWanted_.empty() && textAt(confirm + "/ItemName") == toolWanted_ &&
            pressable(confirm + "/Button_Yes")) {
            record("tool", toolWanted_ + (toolBetweenWaves_ ? " between waves" : ""));
            toolWanted_.clear();
            tap(confirm + "/Button_Yes", 10);
        } else {
            toolWanted_.clear();
            tap(confirm + "/Button_No", 3);
        }
        return true;
    }
    const std::string window = "Canvas_UI/ToolWindow";
    if (live(window) == nullptr) {
        return false;
    }
    if (bk::GameObject* content = live(window + "/List/Viewport/Content");
        content && !toolWanted_.empty()) {
        for (int i = 0; i < content->transform().childCount(); ++i) {
            bk::GameObject& row = content->transform().child(i)->gameObject();
            bk::Transform* name = row.transform().find("ItemName");
            const bk::Text* t = name ? textOf(name->gameObject()) : nullptr;
            if (row.activeInHierarchy() && t != nullptr && t->text() == toolWanted_) {
                tapObject(row, 4);
                return true;
            }
        }
    }
    toolWanted_.clear();
    tap(window + "/Close", 3);
    return true;
}

// Once a run, at its first choice: the strongest weapon and armour in the bags, each weighed by
// how its element fares against the dungeon's monsters (the weighing the crafting uses).
bool Player::equip(const std::string& opener) {
    const std::string window = "Canvas_UI/EquipWindow";
    if (live(window) == nullptr) {
        if (equipStep_ == 0 && tap(opener, 4)) {
            equipStep_ = 1;
            equipDrags_ = 0;
            return true;
        }
        equipped_ = true;
        equipStep_ = 0;
        return false;
    }
    bk::GameObject* content = live(window + "/List/Viewport/Content");
    bk::GameObject* best = nullptr;
    bool bestWorn = false;
    std::string bestName;  // for the report
    double bestScore = -1.0;
    for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i) {
        bk::GameObject& row = content->transform().child(i)->gameObject();
        if (!row.activeInHierarchy()) {
            continue;
        }
        auto part = [&](const char* n) {
            bk::Transform* t = row.transform().find(n);
            const bk::Text* x = t ? textOf(t->gameObject()) : nullptr;
            return x ? x->text() : std::string();
        };
        const int power = toInt(part("PerformanceNum"), 0);
        const int durable = toInt(part("DurableNum"), 0);
        if (durable <= 0) {
            continue;
        }
        const int kind = equipStep_ <= 2 ? 0 : 1;  // the weapon tab first, then the armour
        std::string name = part("EquipName");
        if (name.rfind("E:", 0) == 0) {
            name.erase(0, 2);
        }
        // Armour rows show no element mark: the player knows the piece by its name.
        const int element =
            kind == 0 ? elementOfGlyph(part("Element")) : elementOfPieceNamed(kind, name);
        const double score = pieceScore(kind, power, element, runDungeon_);
        if (score > bestScore) {
            bestScore = score;
            best = &row;
            bestWorn = part("EquipName").rfind("E:", 0) == 0;
            bestName = name + " " + std::to_string(power) + " element " + std::to_string(element);
        }
    }
    if (best != nullptr && !bestWorn && equipStep_ != 2 && equipStep_ != 4) {
        // A row below the list's edge is dragged into sight first: a tap where it lies would
        // miss the list, and the hero would fight bare-handed.
        if (equipDrags_ < 8 && scrollIntoView(*best, window + "/List")) {
            ++equipDrags_;
            return true;
        }
        record("equip", bestName);
        tapObject(*best, 4);
        equipStep_ = equipStep_ == 1 ? 2 : 4;
        return true;
    }
    if (equipStep_ <= 2) {
        equipStep_ = 3;
        tap(window + "/Button_Armor", 4);
        return true;
    }
    equipStep_ = 0;
    equipped_ = true;
    tap(window + "/Close", 3);
    return true;
}

// A run is over: reported, and what it teaches the next choices kept.
void Player::endRun(const std::string& result) {
    reportRun(result);
    ++runsEnded_;
    runOver_ = bk::SceneManager::activeSceneName() != "MansionScene";
    // Only a defeat is a run without progress: a run that ends at a gate its rank cannot pass
    // came through its areas and brought their finds home.
    consecutiveLosses_ = result == "defeat" ? consecutiveLosses_ + 1 : 0;
    if (runDungeon_ >= 1 && runDungeon_ <= 4) {
        int& back = stepBack_[static_cast<size_t>(runDungeon_ - 1)];
        // A step back holds for the rank it was taken at: a new rank tries the deep start again.
        if (stepBackRank_[static_cast<size_t>(runDungeon_ - 1)] != rank()) {
            stepBackRank_[static_cast<size_t>(runDungeon_ - 1)] = rank();
            back = 0;
        }
        if (result == "defeat") {
            back = std::min(back + 1, 2);
            wins_ = 0;
        } else if (++wins_ >= 2) {
            back = std::max(back - 1, 0);
            wins_ = 0;
        }
        Loss& lost = lostAt_[static_cast<size_t>(runDungeon_ - 1)];
        if (result == "defeat") {
            lost = {rank(), lost.rank == rank() ? std::min(lost.area, runArea_) : runArea_, 0};
        } else if (++lost.homesSince >= 4) {
            lost.area = 99;  // try the deeper areas again
        }
    }
    inRun_ = false;
    goalRun_ = false;
    healedAtHome_ = false;
    bottleShopCoins_ = 0;
    missionsDue_ = true;
    achievementsDue_ = true;
    shopsDue_ = true;
    repairDue_ = true;
    craftDue_ = true;
    craftedKinds_ = {};
    craftsThisRound_ = 0;
    builtAt_.clear();
    leveledAt_.clear();
}

// A new run's bookkeeping, at its first frame in the dungeon.
void Player::startRun() {
    inRun_ = true;
    sawDefeat_ = false;
    refused_ = false;
    equipped_ = false;
    reequips_ = 0;
    toolTried_ = false;
    runRank_ = rank();
    if (config_.trialDungeon != 0) {
        runDungeon_ = config_.trialDungeon;
        runStart_ = DungeonCtrl::StartArea;
    }
    runArea_ = 0;
    runSought_ = shortMaterials(rank(), false);
    foundAtArea_ = -1;
    // What the run is for, beside the goals: the materials the missions still wait on.
    std::string missing;
    for (const auto& tag : shortMaterials(rank())) {
        missing += (missing.empty() ? "" : " ") + tag;
    }
    record("run_start", goalRun_ ? "goal " + missing : missing);
}

// A run that stays in one state too long is a screen the player cannot leave: true once it
// has stopped for that.
bool Player::runStalled(const DungeonCtrl& ctrl) {
    using S = DungeonCtrl::RunState;
    const S state = ctrl.state();
    if (static_cast<int>(state) != lastRunState_) {
        lastRunState_ = static_cast<int>(state);
        runStateSince_ = frames_;
    } else if (state != S::Leaving &&
               frames_ - runStateSince_ >
                   // A late battle of bottles against a strong monster may run for minutes.
                   (state == S::Battle ? 300 : 90) * kFramesPerSecond) {
        stop(std::string("a screen it cannot leave: the run stays in ") +
                 DungeonCtrl::stateName(state),
             false);
        return true;
    }
    return false;
}

// The run's tutorials wait for a tap.
bool Player::passRunTutorial() {
    if (bk::GameObject* tutorial = live("Canvas_Tutorial")) {
        for (const char* name : {"NextButton", "CloseButton", "OkButton", "Button"}) {
            if (bk::GameObject* b = findActive(*tutorial, name); b != nullptr && buttonReady(*b)) {
                tapObject(*b, 3);
                return true;
            }
        }
    }
    return false;
}

// A piece that wore out on this run, with a spare in the bag: the equipment is looked at again.
void Player::noteBrokenPiece() {
    if (equipped_ && reequips_ < 3 && brokeWithSpare()) {
        equipped_ = false;
        ++reequips_;
    }
}

void Player::dungeon() {
    auto* ctrl = bk::Engine::findObjectOfType<DungeonCtrl>();
    if (ctrl == nullptr) {
        return;
    }
    using S = DungeonCtrl::RunState;
    const S state = ctrl->state();
    if (runOver_) {
        return;  // the fade home has not begun yet
    }
    if (!inRun_) {
        startRun();
    }
    runArea_ = std::max(runArea_, ctrl->_currentAreaNum + 1);
    if (runStalled(*ctrl) || passRunTutorial() || useTool()) {
        return;
    }
    if (static_cast<int>(state) != lastToolState_) {
        lastToolState_ = static_cast<int>(state);
        toolTried_ = false;  // a new turn or phase may use a tool again
    }
    const std::string message = textAt("Canvas_UI/MessageWindow/Text");
    if (state == S::WarpGate &&
        message.find(dungeon_texts::tr("DUNGEONCTRL_FINISH_DUNGEON_0",
                                       "このゲートをつかうには ちからぶそくだ")) !=
            std::string::npos) {
        refused_ = true;
    }
    switch (state) {
        case S::Battle:
            battle();
            return;
        case S::PedlarOffer:
            // The coins go to the mansion: the pedlar is thanked and sent on.
            if (pressable("Canvas_UI/PedlarConfirm/Button_No")) {
                tap("Canvas_UI/PedlarConfirm/Button_No", 10);
            }
            return;
        case S::Choice:
            choice(*ctrl);
            return;
        case S::Defeat:
            sawDefeat_ = true;
            return;
        case S::Leaving:
            leaving(message);
            return;
        default:
            return;
    }
}

// A battle frame: the best pieces on before the first blow, then a bottle, the smoke bomb or
// the attack.
void Player::battle() {
    // A piece that wears out mid-battle: the spare goes on before the next blow.
    noteBrokenPiece();
    // A run's first battle: the best pieces on before the first blow (a piece worn
    // out on the last run leaves bare hands).
    if (!equipped_ &&
        (live("Canvas_UI/EquipWindow") != nullptr ||
         pressable("Canvas_UI/BattleUI/Button_Attack")) &&
        equip("Canvas_UI/BattleUI/Button_Equip")) {
        return;
    }
    // The attack button coming back is a new turn: a bottle may be drunk again (the
    // run's state stays in the battle for all of its turns).
    if (const bool ready = pressable("Canvas_UI/BattleUI/Button_Attack"); ready != attackReady_) {
        attackReady_ = ready;
        toolTried_ = toolTried_ && !ready;
    }
    if (pressable("Canvas_UI/BattleUI/Button_Attack")) {
        // Twenty blows that move neither side's hit points nor the message (bare
        // hands on a hard shell that only watches) are a battle no player sits out.
        const bool stalled = repeats_ >= 20 && lastTap_ == "Canvas_UI/BattleUI/Button_Attack";
        // Low: a heal bottle; nearly gone with none left, or stalled: the smoke bomb
        // home.
        if (hp() * 100 < hpMax() * 40 && toolHeld(kHealBottle) && !toolTried_) {
            wantTool(kHealBottle, "Canvas_UI/BattleUI/Button_Tool");
        } else if ((hp() * 100 < hpMax() * 20 || stalled) && toolHeld(kEscapeBomb) && !toolTried_) {
            wantTool(kEscapeBomb, "Canvas_UI/BattleUI/Button_Tool");
        } else {
            tap("Canvas_UI/BattleUI/Button_Attack", 10);
        }
    }
}

// The choice between waves: the equipment, a bottle, then home or on.
void Player::choice(const DungeonCtrl& ctrl) {
    // A piece that broke on this run left bare hands (or clothes): a spare from the
    // bag goes on at the next choice, as a player would put it on.
    noteBrokenPiece();
    if (!equipped_ && equip("Canvas_UI/ChooseUI/EquipButton")) {
        return;
    }
    // A hurt hero drinks a bottle between the waves, before the next monster.
    if (hp() * 100 < hpMax() * 50 && toolHeld(kHealBottle) && !toolTried_ &&
        pressable("Canvas_UI/ChooseUI/ToolButton")) {
        wantTool(kHealBottle, "Canvas_UI/ChooseUI/ToolButton");
        return;
    }
    // A "go home?" already asked is answered.
    if (pressable("Canvas_UI/ChooseUI/Button_Yes")) {
        tap("Canvas_UI/ChooseUI/Button_Yes", 10);
        return;
    }
    if (turnsHome(ctrl) && pressable("Canvas_UI/ChooseUI/BackHome")) {
        tap("Canvas_UI/ChooseUI/BackHome", 5);
        return;
    }
    if (pressable("Canvas_UI/ChooseUI/GoNext")) {
        tap("Canvas_UI/ChooseUI/GoNext", 10);
    }
}

// Whether the run turns home at this choice: too weak to go on, or about to enter an area too
// deep for its rank.
bool Player::turnsHome(const DungeonCtrl& ctrl) const {
    const int area = ctrl._currentAreaNum;
    const int waves = ctrl._area_WaveSetting[static_cast<size_t>(std::clamp(area, 0, 8))];
    const bool areaEnd = ctrl._currentWaveNum + 1 >= waves;
    const int nextRec = area + 1 < 9 ? ctrl._recommendedRank[static_cast<size_t>(area + 1)] : 0;
    // A goal run pushes on while it has bottles; a day's run turns home early, earlier
    // still without a bottle or before an area above its rank: a defeat costs half the
    // coins, which is dearer than the hit points a return waits for.
    const bool bottle = toolHeld(kHealBottle);
    const int enterNext = nextRec > rank() ? 80 : 60;
    // A weapon worn out with no spare leaves bare hands: a day's run goes home for one.
    const bool pushOn = config_.trialDungeon != 0 || goalRun_;
    const bool weak = pushOn ? hp() * 100 < hpMax() * 25 && !bottle
                             : hp() * 100 < hpMax() * (bottle ? 35 : 50) || bareHanded() ||
                                   (areaEnd && area + 1 < 9 && hp() * 100 < hpMax() * enterNext);
    // Not into an area (1-based: area + 2) where a run of this rank was knocked out.
    const Loss& lost = lostAt_[static_cast<size_t>(std::clamp(runDungeon_, 1, 4) - 1)];
    const bool tooDeep = areaEnd && area + 1 < 9 && !pushOn &&
                         (nextRec > reach() || (lost.rank == rank() && area + 2 >= lost.area));
    return weak || tooDeep || (areaEnd && !pushOn && foundSought(area));
}

// A day's run that set out for the missions' materials and has them all in the bag by the end
// of this area: home with them, where the runs that went on for wood met the forest's seventh
// area at rank 6 and lost half the purse there. The bags are read once an area.
bool Player::foundSought(int area) const {
    if (runSought_.empty()) {
        return false;
    }
    if (foundAtArea_ != area) {
        foundAtArea_ = area;
        const std::set<std::string> still = shortMaterials(rank(), false);
        foundAll_ = std::none_of(runSought_.begin(), runSought_.end(),
                                 [&](const std::string& m) { return still.count(m) != 0; });
    }
    return foundAll_;
}

// The run's first frame of leaving: the way home shows in the message the run leaves with.
void Player::leaving(const std::string& message) {
    if (runs_.size() != static_cast<size_t>(runsEnded_) || !inRun_ ||
        frames_ - runStateSince_ != 0) {
        return;
    }
    std::string result = "home";
    if (sawDefeat_ || hp() <= 0) {
        result = "defeat";
    } else if (message.find(dungeon_texts::tr("DUNGEONCTRL_FINISH_DUNGEON_9",
                                              "勇者は マンションへとワープした")) !=
               std::string::npos) {
        result = "goal";
    } else if (refused_) {
        result = "gate";
    }
    endRun(result);
}

}  // namespace player

/*
 * Turns the player's rank and a few stored preferences into what the dungeon select screen shows.
 * The "SetRankSetting" message hands a dungeon's number and ranks to the shared panel, which works
 * out its buttons and is then shown. The button rules sit in a function that touches no scene
 * object, and the panel only carries its answers over to the buttons. The player's choice leaves
 * here as DungeonCtrl::StartArea and as the scene name written into each button's fader. The
 * notice and the tutorial arrows work apart from the panel and make their first decision in start.
 */
#include "game/dungeon/dungeon_select.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"

namespace dungeon_select {

std::string rankShortageText(int rank) {
    return "必须等级" + std::to_string(rank);
}

// Example: rank 5, required {1, 4, 8}, only the first warp point activated. Button 0 and button 1
// can be pressed; button 2 keeps the "not activated" picture and shows no rank label, because rank
// is not the only thing it waits for.
std::array<StartButtonState, 3> startButtonStates(int rank, const std::array<int, 3>& required,
                                                  const std::array<bool, 2>& warpActivated) {
    std::array<StartButtonState, 3> out{};
    // A warp point not yet activated keeps its "not activated" picture whatever the rank.
    for (size_t j = 1; j < 3; ++j) {
        out[j].disabled = warpActivated[j - 1] ? DisabledLook::None : DisabledLook::NotActivated;
    }
    // Area 1 has no activation of its own: it begins closed, and reaching its rank is what clears
    // this picture below.
    out[0].disabled = DisabledLook::Closed;
    for (size_t j = 0; j < 3; ++j) {
        StartButtonState& s = out[j];
        if (rank < required[j]) {
            s.interactable = false;
            // An activated warp point and the closed first area say which rank they wait for.
            s.rankShortage = s.disabled == DisabledLook::None || j == 0;
        } else {
            s.rankShortage = false;
            if (j == 0) {
                s.disabled = DisabledLook::None;
            }
            // With the rank reached, a warp point that was never activated still cannot be
            // pressed, and it shows its picture without a rank label.
            s.interactable = s.disabled == DisabledLook::None;
        }
    }
    return out;
}

std::string warpPointKey(int dungeon, int point) {
    return "Dungeon" + std::to_string(dungeon) + "_" + std::to_string(point);
}

std::string areaNoticeKey(int dungeon, int point) {
    return "DungeonAreaNotice" + std::to_string(dungeon) + "_" + std::to_string(point);
}

}  // namespace dungeon_select

namespace {

// A player without a stored rank counts as rank 0, which still opens a start point that requires
// 0.
int playerRank() {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
}

bk::GameObject* childOf(bk::Component& c, const std::string& path) {
    bk::Transform* t = c.transform().find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

}  // namespace

// ---- the start panel ----

DungeonAreaSelecter::DungeonAreaSelecter() {
    // Messages are matched by these strings, so a name changed here must change at its senders
    // too.
    onMessage("ChangeStartArea", &DungeonAreaSelecter::ChangeStartArea);
    onMessage("SetDungeonNum", &DungeonAreaSelecter::SetDungeonNum);
    onMessage("ActivateSelecter", &DungeonAreaSelecter::activateSelecterMessage);
}

void DungeonAreaSelecter::start() {
    // The panel waits hidden until a dungeon's button opens it.
    gameObject().setActive(false);
}

// A short rank list is allowed: with {3} the three start points require 3, 0 and 0.
int DungeonAreaSelecter::requiredRank(size_t j) const {
    return j < _requiredRank.size() ? _requiredRank[j] : 0;
}

void DungeonAreaSelecter::ActivateStartButton(const std::vector<int>& ranks) {
    // Stored before anything else, since requiredRank reads this member and not the parameter, and
    // ActivateSelecter reads it again later.
    _requiredRank = ranks;
    const int d = _dungeonNum;
    const std::array<int, 3> required = {requiredRank(0), requiredRank(1), requiredRank(2)};
    // Exactly 1 means activated; an absent key reads as 0 and leaves the warp point shut.
    const std::array<bool, 2> activated = {
        bk::Prefs::getInt(dungeon_select::warpPointKey(d, 1), 0) == 1,
        bk::Prefs::getInt(dungeon_select::warpPointKey(d, 2), 0) == 1};
    const auto states = dungeon_select::startButtonStates(playerRank(), required, activated);

    for (size_t j = 0; j < _startButtons.size() && j < states.size(); ++j) {
        bk::Button* button = _startButtons[j].get();
        if (button == nullptr) {
            continue;
        }
        const dungeon_select::StartButtonState& s = states[j];
        switch (s.disabled) {
            case dungeon_select::DisabledLook::None:
                // The panel is shared, so a picture set for the dungeon opened before must be
                // taken off again.
                button->clearDisabledSprite();
                break;
            case dungeon_select::DisabledLook::Closed:
                button->setDisabledSprite(_closeSprite);
                break;
            case dungeon_select::DisabledLook::NotActivated:
                button->setDisabledSprite(_disableSprite);
                break;
        }
        button->setInteractable(s.interactable);
        if (bk::GameObject* shortage = childOf(*button, "RankShortage")) {
            shortage->setActive(s.rankShortage);
        }
        // Of the buttons showing the label, this writes the text for activated warp points only;
        // the text of the closed first area comes from ActivateSelecter.
        if (s.rankShortage && s.disabled == dungeon_select::DisabledLook::None) {
            if (bk::Text* t = button->gameObject().getComponentInChildren<bk::Text>(true)) {
                t->setText(dungeon_select::rankShortageText(required[j]));
            }
        }
        if (SceneFader* fader = button->gameObject().getComponent<SceneFader>()) {
            // Dungeon 2 gives "DungeonScene2". This is set on buttons that cannot be pressed as
            // well, and it relies on _dungeonNum being set before the call.
            fader->FadeTo = "DungeonScene" + std::to_string(d);
        }
    }
    if (bk::Image* title = _dungeonTitle.get()) {
        const auto index = static_cast<size_t>(d - 1);
        // Dungeon 1 uses picture 0; a number without a picture leaves the title as it was.
        if (d >= 1 && index < _dungeonTitleImage.size()) {
            title->sprite = _dungeonTitleImage[index];
        }
    }
}

// Rewrites the label texts whether the panel opens or closes, but leaves each label's visibility
// as ActivateStartButton set it.
void DungeonAreaSelecter::ActivateSelecter(bool IsActive) {
    gameObject().setActive(IsActive);
    for (size_t j = 0; j < _startButtons.size(); ++j) {
        bk::Button* button = _startButtons[j].get();
        bk::GameObject* shortage = button != nullptr ? childOf(*button, "RankShortage") : nullptr;
        if (shortage == nullptr) {
            continue;
        }
        if (bk::Text* t = shortage->getComponentInChildren<bk::Text>(true)) {
            t->setText(dungeon_select::rankShortageText(requiredRank(j)));
        }
    }
}

void DungeonAreaSelecter::activateSelecterMessage(const bk::MessageArg& IsActive) {
    ActivateSelecter(IsActive.asBool());
}

void DungeonAreaSelecter::ChangeStartArea(int StartArea) {
    // StartArea belongs to the class and not to an object, so the choice outlives this screen when
    // the dungeon's scene loads.
    DungeonCtrl::StartArea = StartArea;
}

void DungeonAreaSelecter::SetDungeonNum(int Num) {
    _dungeonNum = Num;
}

// Only handles to scene objects need remapping; the pictures and ranks refer to nothing in the
// scene.
void DungeonAreaSelecter::remapRefs(const bk::RefRemap& remap) {
    remap(_dungeonTitle);
    remap(_startButtons);
}

// ---- a dungeon's button ----

AreaRankSetting::AreaRankSetting() {
    onMessage("SetRankSetting", &AreaRankSetting::SetRankSetting);
}

void AreaRankSetting::SetRankSetting() {
    DungeonAreaSelecter* panel = _mySelecter.get();
    if (panel == nullptr) {
        bk::Log::warning("AreaRankSetting: no start panel");
        return;
    }
    // The labels written by ActivateSelecter read the ranks ActivateStartButton has just stored.
    panel->_dungeonNum = DungeonNum;
    // The dungeon number must already be in the panel here, because the warp point keys, the scene
    // name and the title are all built from it.
    panel->ActivateStartButton(RankSetting);
    panel->ActivateSelecter(true);
}

void AreaRankSetting::remapRefs(const bk::RefRemap& remap) {
    remap(_mySelecter);
}

// ---- the notice ----

SelectAreaNotice::SelectAreaNotice() {
    onMessage("ColseSelf", &SelectAreaNotice::ColseSelf);
}

// The canvas is hidden first, so the early return below leaves no notice on the screen. At most
// one notice is shown per start.
void SelectAreaNotice::start() {
    bk::GameObject* canvas = _myCanvas.get();
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
    std::vector<std::array<int, 3>> ranks;
    for (const auto& ref : _areaRanks) {
        // Ranks missing from a button's list stay 0, which counts as reached for any player of
        // rank 0 or more.
        std::array<int, 3> r{};
        if (const AreaRankSetting* setting = ref.get()) {
            for (size_t a = 0; a < 3 && a < setting->RankSetting.size(); ++a) {
                r[a] = setting->RankSetting[a];
            }
        } else {
            r = {100, 100, 100};  // a dungeon without its button is never announced
        }
        // An entry is added even for a missing button, because the position in this list is the
        // dungeon number minus 1.
        ranks.push_back(r);
    }
    // Example: at rank 5 with ranks {1, 4, 8} and {3, 6, 9}, successive visits announce dungeon 1
    // point 0, dungeon 2 point 0, dungeon 1 point 1, then nothing. Warp activation plays no part
    // in this.
    const auto choice = dungeon_select::noticeToShow(playerRank(), ranks, [](int n, int a) {
        return bk::Prefs::getInt(dungeon_select::areaNoticeKey(n, a), 0) != 0;
    });
    if (!choice) {
        return;
    }
    if (canvas != nullptr) {
        canvas->setActive(true);
    }
    const auto n = static_cast<size_t>(choice->dungeon - 1);
    const auto a = static_cast<size_t>(choice->point);
    if (bk::GameObject* name = childOf(*this, "AreaName")) {
        if (auto* img = name->getComponent<bk::Image>(); img != nullptr && n < _areaName.size()) {
            img->sprite = _areaName[n];
            img->setNativeSize();
            // The scale is multiplied from its present value, so running this twice on one object
            // would enlarge the name ninefold.
            bk::Vec3 s = name->transform().localScale;
            name->transform().localScale = {s.x * 3.0f, s.y * 3.0f, s.z};
        }
    }
    if (bk::GameObject* num = childOf(*this, "AreaNum")) {
        if (auto* img = num->getComponent<bk::Image>(); img != nullptr && a < _areaNum.size()) {
            img->sprite = _areaNum[a];
        }
    }
    // Marked as shown when it appears, not when it is closed, so leaving the screen with the
    // notice open does not bring it back.
    bk::Prefs::setInt(dungeon_select::areaNoticeKey(choice->dungeon, choice->point), 1);
}

void SelectAreaNotice::ColseSelf() {
    if (bk::GameObject* canvas = _myCanvas.get()) {
        canvas->setActive(false);
    }
}

void SelectAreaNotice::remapRefs(const bk::RefRemap& remap) {
    remap(_myCanvas);
    remap(_areaRanks);
}

// ---- the tutorial arrows ----

namespace {
// Read afresh on each call, so the arrows obey the preference as soon as it changes.
bool firstRunDone() {
    return bk::Prefs::getInt("FirstEnterDungeon", 0) != 0;
}
}  // namespace

DungeonSelectTutorial::DungeonSelectTutorial() {
    onMessage("ActivateArrows", &DungeonSelectTutorial::ActivateArrows);
    onMessage("DeActivateArrows", &DungeonSelectTutorial::DeActivateArrows);
}

void DungeonSelectTutorial::start() {
    const bool done = firstRunDone();
    for (size_t i = 0; i < _tutorialArrows.size(); ++i) {
        if (bk::GameObject* arrow = _tutorialArrows[i].get()) {
            arrow->setActive(!done && i == 0);
        }
    }
}

// Once the first run is done, requests to hide are ignored along with requests to show. Negative
// numbers are turned away before the cast to an unsigned index.
void DungeonSelectTutorial::setArrow(int num, bool on) {
    if (firstRunDone() || num < 0 || static_cast<size_t>(num) >= _tutorialArrows.size()) {
        return;
    }
    if (bk::GameObject* arrow = _tutorialArrows[static_cast<size_t>(num)].get()) {
        arrow->setActive(on);
    }
}

void DungeonSelectTutorial::ActivateArrows(int num) {
    setArrow(num, true);
}

void DungeonSelectTutorial::DeActivateArrows(int num) {
    setArrow(num, false);
}

void DungeonSelectTutorial::remapRefs(const bk::RefRemap& remap) {
    remap(_tutorialArrows);
}

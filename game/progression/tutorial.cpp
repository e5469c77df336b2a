/*
 * Drives message panels step by step and stores how far the player has come. The manager's start
 * launches a routine that sets the menu buttons, has the due actor show its first panel and waits;
 * messages then move the actor from panel to panel until it marks itself finished, which lets the
 * routine store the next step and go on. The stored step number also decides whether an actor
 * still accepts those messages. The rank-up step runs in a routine of its own, with its own
 * preference.
 */
#include "game/progression/tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"

namespace {

// Null for an index outside the list, so callers can ask for a panel past the end and simply show
// or hide nothing.
bk::GameObject* panelAt(const std::vector<bk::Ref<bk::GameObject>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[static_cast<size_t>(i)].get();
}

// Must equal the kind that GameTutorialDungeonActor returns; baseTutorial stops for the visit
// after this step.
constexpr int kDungeonStep = 3;

// A scene without a FadeManager counts as not fading, so the tutorial does not wait there.
bool fading() {
    const FadeManager* fader = bk::findObjectOfType<FadeManager>();
    return fader != nullptr && fader->isFading;
}

}  // namespace

BaseTutorialActor::BaseTutorialActor() {
    // The handler calls the virtual nextTutorial, so a message to the build step runs its override
    // with the button locks.
    registerMessage("nextTutorial", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<BaseTutorialActor&>(c).nextTutorial();
    });
}

bool BaseTutorialActor::takesClicks() const {
    // With 2 stored, kind 1 is refused while kinds 2 and 3 are accepted. The rank-up step's kind 6
    // lies above the highest base value, 5, so finished base steps do not shut it out.
    return getTutorialKind() >= bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0);
}

void BaseTutorialActor::executeTutorial() {
    if (bk::GameObject* panel = panelAt(_messageManagerList, _tutorialCount)) {
        panel->setActive(true);
    }
}

void BaseTutorialActor::nextTutorial() {
    if (!takesClicks() || _finishTutorial) {
        return;
    }
    // The panel is hidden before the count moves, because the count is still its index.
    if (bk::GameObject* panel = panelAt(_messageManagerList, _tutorialCount)) {
        panel->setActive(false);
    }
    // With two panels the count goes 0 to 1 and shows the second, then 1 to 2, which equals the
    // size and finishes the step. An empty list finishes on the first call.
    _tutorialCount += 1;
    if (_tutorialCount < static_cast<int>(_messageManagerList.size())) {
        executeTutorial();
    } else {
        _finishTutorial = true;
    }
}

void GameTutorialBuildActor::nextTutorial() {
    // The base method makes the same check, but only after the locks below; without it here a late
    // message would still change the two buttons.
    if (!takesClicks() || _finishTutorial) {
        return;
    }
    // Both conditions read the count before the base call advances it: leaving the first panel
    // (count 0) locks the close button, and leaving the second (count 1) frees it again.
    if (bk::Selectable* close = _buildableCloseButton.get()) {
        close->setInteractable(_tutorialCount != 0);
    }
    if (bk::Selectable* house = _buildHouseButton.get()) {
        house->setInteractable(_tutorialCount != 4);
    }
    BaseTutorialActor::nextTutorial();
    // The locks are for the step only: with one panel the first advance locked the list's close
    // button for the rest of the session, a window the player could no longer leave.
    if (_finishTutorial) {
        for (const auto& control : {_buildableCloseButton, _buildHouseButton}) {
            if (bk::Selectable* c = control.get()) {
                c->setInteractable(true);
            }
        }
    }
}

GameTutorialBuildActor::GameTutorialBuildActor() {
    onMessage("houseChosen", &GameTutorialBuildActor::houseChosen);
    onMessage("houseBuilt", &GameTutorialBuildActor::houseBuilt);
}

// Only while the build step is the one shown: a house chosen or built during the welcome
// (every button free) must not pass panels the player has not seen.
bool GameTutorialBuildActor::current() const {
    // Stricter than takesClicks, which would also let this step through while the stored step is 0
    // or 1.
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0) == getTutorialKind();
}

void GameTutorialBuildActor::houseChosen() {
    // The count check makes a second choice harmless: after the first the count is 1, and only
    // houseBuilt moves it from there.
    if (_tutorialCount == 0 && current()) {
        nextTutorial();
    }
}

void GameTutorialBuildActor::houseBuilt() {
    if (_tutorialCount == 1 && current()) {
        nextTutorial();
    }
}

void GameTutorialBuildActor::remapRefs(const bk::RefRemap& remap) {
    BaseTutorialActor::remapRefs(remap);
    remap(_buildableCloseButton);
    remap(_buildHouseButton);
}

// ---- the manager ----

void GameTutorialManager::awake() {
    // Before the title has been passed the tutorial waits: the title's start switches it on.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0) == 0) {
        gameObject().setActive(false);
    }
}

void GameTutorialManager::start() {
    // A list given by the scene wins; the search by name is only the fallback.
    if (_menuButtonList.empty()) {
        for (bk::Selectable* b : findMenuButtons()) {
            _menuButtonList.emplace_back(b);
        }
    }
    startRoutine(baseTutorial());
}

void GameTutorialManager::remapRefs(const bk::RefRemap& remap) {
    remap(_menuButtonList);
    remap(_tutorialList);
}

std::vector<bk::Selectable*> GameTutorialManager::findMenuButtons() {
    std::vector<bk::Selectable*> out;
    for (bk::GameObject* root : bk::Engine::liveRoots()) {
        for (bk::Button* b : root->getComponentsInChildren<bk::Button>(true)) {
            const std::string& n = b->gameObject().name();
            // "MenuButton" itself passes both the prefix and the suffix test, so it has to be
            // excluded by its full name.
            if (n != "MenuButton" && n.starts_with("Menu") && n.ends_with("Button")) {
                out.push_back(b);
            }
        }
    }
    return out;
}

void GameTutorialManager::changeEnableButton(const std::string& bName) {
    for (auto& ref : _menuButtonList) {
        if (bk::Selectable* b = ref.get()) {
            // An empty bName is found at position 0 of any name, which is how the steps without a
            // button of their own free the whole list.
            b->setInteractable(b->gameObject().name().find(bName) != std::string::npos);
        }
    }
}

BaseTutorialActor* GameTutorialManager::actorAt(size_t i) const {
    return i < _tutorialList.size() ? _tutorialList[i].get() : nullptr;
}

// A missing actor counts as over so that a routine waiting on it wakes up; baseTutorial then
// checks which of the two cases it was.
bool GameTutorialManager::stepOver(size_t i) const {
    const BaseTutorialActor* actor = actorAt(i);
    return actor == nullptr || actor->FinishTutorial();
}

bk::Routine GameTutorialManager::baseTutorial() {
    int base = bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0);
    bk::Log::info("tutorialBase:" + std::to_string(base));
    while (base < BASE_STEPS) {
        // Checked again before each step, so a fade that begins between two steps also holds back
        // the next panel.
        while (fading()) {
            co_await bk::nextFrame();
        }
        bk::Log::info("通ったtutorialBase:" + std::to_string(base));
        // A negative stored value is clamped before the unsigned cast and gets no actor, so it
        // ends in the error below instead of indexing the list.
        const size_t step = static_cast<size_t>(base < 0 ? 0 : base);
        BaseTutorialActor* actor = base < 0 ? nullptr : actorAt(step);
        if (actor == nullptr) {
            bk::Log::error("GameTutorialManager: no step " + std::to_string(base));
            co_return;
        }
        changeEnableButton(actor->getEnableButtonName());
        actor->executeTutorial();
        // The wait keeps the index, not the pointer, and looks the actor up anew at each test, so
        // an actor destroyed meanwhile is not touched.
        co_await bk::until([this, step] { return stepOver(step); });
        // If the actor is gone, the routine ends without storing progress, and the same step is
        // due at the next start.
        if (actorAt(step) == nullptr) {
            co_return;
        }
        base += 1;
        // Stored only once the step is finished. From here on takesClicks refuses the passed
        // step's messages.
        bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, base);
        bk::Log::info("tutorialBase:" + std::to_string(base));
        // The return step welcomes the player back from the dungeon the last step sent them
        // to: it waits for the next visit. The buttons are all free again meanwhile, as the
        // return step leaves them.
        if (actor->getTutorialKind() == kDungeonStep && base < BASE_STEPS) {
            changeEnableButton("");
            co_return;
        }
    }
    // The tutorial is over; the buttons keep their state.
}

void GameTutorialManager::rankUpTutorial() {
    // The preference blocks repeats across launches, rankRunning_ a second call while the step's
    // panels are still open.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 0) > 0 || rankRunning_) {
        return;
    }
    if (!gameObject().activeInHierarchy()) {
        bk::Log::warning("GameTutorialManager: the rank-up step waits for an active tutorial");
        return;
    }
    startRoutine(rankTutorial());
}

bk::Routine GameTutorialManager::rankTutorial() {
    // The list needs more than the five base entries: with exactly five, back() would be the
    // return step.
    if (_tutorialList.size() <= BASE_STEPS || !_tutorialList.back()) {
        bk::Log::error("GameTutorialManager: no rank-up step");
        co_return;
    }
    // Set after the check above, so a missing step does not leave the flag on and block later
    // calls.
    rankRunning_ = true;
    const size_t step = _tutorialList.size() - 1;
    BaseTutorialActor* actor = actorAt(step);
    changeEnableButton(actor->getEnableButtonName());
    actor->executeTutorial();
    co_await bk::until([this, step] { return stepOver(step); });
    rankRunning_ = false;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 1);
}

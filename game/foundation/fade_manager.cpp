#include "game/foundation/fade_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/world/render.h"
#include "game/foundation/singleton_lookup.h"

struct FadeManagerReset {
    FadeManagerReset() {
        bk::Engine::addResetHook([] { FadeManager::instance.reset(); });
    }
};
static FadeManagerReset fadeManagerReset;

namespace {

// Whatever ends a transition (its last step, or the routine being stopped with its owner),
// the flag is cleared and input is back on: the fader never leaves the game locked.
struct TransitionGuard {
    bk::Ref<FadeManager> fader;
    ~TransitionGuard() {
        if (FadeManager* f = fader.get()) {
            f->isFading = false;
        }
        bk::EventSystem::setInputEnabled(true);
    }
};

}  // namespace

FadeManager* FadeManager::Instance() {
    return foundation::findInstance(instance, "FadeManager");
}

void FadeManager::awake() {
    if (foundation::anotherInstanceExists(instance, this)) {
        bk::destroy(&gameObject());
        return;
    }
    bk::Engine::keepAcrossScenes(&gameObject());
    overlay_ = bk::Overlays::add([ref = bk::Ref<FadeManager>(this)](bk::DrawList& list) {
        FadeManager* f = ref.get();
        if (f == nullptr || !f->isFading) {
            return;
        }
        // Over the whole screen, above everything: the renderer applies it as the finished
        // picture is shown, so a fade costs no redraw of what lies under it.
        bk::Color c = f->fadeColor;
        c.a = f->fadeAlpha;
        list.veil(c);
    });
}

void FadeManager::onDestroy() {
    // Zero means no overlay was registered, as for a duplicate that awake turned away before
    // reaching the add call.
    if (overlay_ != 0) {
        bk::Overlays::remove(overlay_);
        overlay_ = 0;
    }
}

void FadeManager::LoadLevel(const std::string& scene, float exitInterval, float enterInterval) {
    startRoutine(TransScene(scene, exitInterval, enterInterval));
}

// The scene name is taken by value because the coroutine runs on after LoadLevel has returned,
// when the caller's string may no longer exist.
bk::Routine FadeManager::TransScene(std::string scene, float exitInterval, float enterInterval) {
    TransitionGuard guard{this};
    bk::EventSystem::setInputEnabled(false);
    isFading = true;
    float t = 0.0f;
    // Fade-out: the first frame draws the alpha it starts from.
    while (fadeAlpha < 1.0f) {
        // With an exit interval of 0.5, t = 0.25 gives an alpha of 0.5. An interval of zero or
        // less gives 1 at once, so the loop ends after one frame and nothing is divided by zero.
        const float k = exitInterval > 0.0f ? bk::clamp01(t / exitInterval) : 1.0f;
        fadeAlpha = bk::lerp(0.0f, 1.0f, k);
        t += bk::Time::deltaTime();
        co_await bk::nextFrame();
    }
    // Behind the black: load, then activate.
    std::shared_ptr<bk::AsyncOperation> op = bk::SceneManager::loadSceneAsync(scene);
    if (op) {
        op->allowSceneActivation = false;
        co_await bk::nextFrame();
        op->allowSceneActivation = true;
        co_await bk::nextFrame();
        co_await bk::wait(op);
        co_await bk::nextFrame();
    } else {
        bk::Log::error("FadeManager: the scene \"" + scene + "\" cannot be loaded");
    }
    if (fadeAlpha >= 1.0f) {
        t = 0.0f;
        // With an interval of 0.5 and frames of 0.2 s, alpha goes 1, 0.6, 0.2 and the loop ends at
        // t = 0.6. The remainder is not drawn, since the guard clears isFading, and the next
        // fade-out starts again from 0.
        while (t <= enterInterval) {
            const float k = enterInterval > 0.0f ? bk::clamp01(t / enterInterval) : 1.0f;
            fadeAlpha = bk::lerp(1.0f, 0.0f, k);
            t += bk::Time::deltaTime();
            co_await bk::nextFrame();
        }
        // A negative interval skips the loop above; without this line alpha would stay at 1 and
        // the next fade-out would be skipped.
        if (enterInterval <= 0.0f) {
            fadeAlpha = 0.0f;
        }
    }
    // The guard clears the flag and switches input back on.
}

SceneFader::SceneFader() {
    onMessage("FadeScene", &SceneFader::FadeScene);
}

void SceneFader::start() {
    FadeManager* f = FadeManager::Instance();
    FadeManagerObject = f != nullptr ? &f->gameObject() : nullptr;
    if (bk::GameObject* go = FadeManagerObject.get()) {
        FadeScript = go->getComponent<FadeManager>();
    }
}

void SceneFader::FadeScene() {
    FadeManager* script = FadeScript.get();
    if (script == nullptr || script->isFading) {
        return;
    }
    if (FadeManager* f = FadeManager::Instance()) {
        f->LoadLevel(FadeTo, ExitTime, EnterTime);
    }
}

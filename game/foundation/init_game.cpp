/*
 * Runs the splash and the first scene load side by side, and holds small start-up and navigation
 * components. InitGame's start launches the fade, the services and the loading coroutine; update
 * then joins the two results, isTweenCompleted and the load's progress, and lets the scene
 * activate when both are ready. The other components act once on awake or on a button message.
 */
#include "game/foundation/init_game.h"

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/world/camera.h"
#include "engine/world/screen.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/startup_services.h"
#include "game/text/localizer.h"

void InitGame::start() {
    FadeScene();
    startServices();
    startRoutine(loadMainScene());
}

void InitGame::startServices() {
    StartupServices::guarded("Localizer.Init",
                             [] { Localizer::Init(Localizer::GameLanguage::Default); });
    StartupServices::call(StartupServices::kPellorksSystem);
    StartupServices::call(StartupServices::kAppRate);
    StartupServices::call(StartupServices::kGameAdManager);
}

void InitGame::FadeScene() {
    bk::Image* image = splashScreen.get();
    // Without a splash image there is no tween to report its end, so the flag is set here;
    // otherwise update would wait for ever.
    if (image == nullptr) {
        isTweenCompleted = true;
        return;
    }
    // The delay of 2.5 s and the fade of 1 s put the earliest activation at about 3.5 s. The
    // callback holds a Ref because the component may be gone by then.
    bk::Tween::alpha(image->gameObject(), 0.0f, kSplashFade)
        ->setDelay(kSplashDelay)
        ->onComplete([ref = bk::Ref<InitGame>(this)] {
            if (InitGame* self = ref.get()) {
                self->isTweenCompleted = true;
            }
        });
}

bk::Routine InitGame::loadMainScene() {
    co_await bk::endOfFrame();
    mAsyncOperation = bk::SceneManager::loadSceneAsync(MainSceneName);
    if (!mAsyncOperation) {
        co_return;
    }
    // Held back so that a quick load cannot replace the splash before its fade has ended; update
    // releases it.
    mAsyncOperation->allowSceneActivation = false;
    // Capture only `this` here: GCC 12 destroys a temporary predicate of a co_await operand
    // twice, which breaks any capture that owns something (a shared or weak pointer).
    co_await bk::until([this] {
        return !mAsyncOperation || mAsyncOperation->isDone() ||
               mAsyncOperation->progress() >= kShowAt;
    });
}

void InitGame::update() {
    bk::AsyncOperation* op = mAsyncOperation.get();
    // A load that reaches 0.8 after 1 s still waits for the fade, while one that reaches it after
    // 5 s activates then. callFadeScene makes this a one-time step.
    if (op != nullptr && !op->allowSceneActivation && op->progress() >= kShowAt && !callFadeScene &&
        isTweenCompleted) {
        bk::Log::info("allowSceneActivation:true");
        callFadeScene = true;
        op->allowSceneActivation = true;
    }
}

void FPSSetting::awake() {
    vSyncCount = 0;
    targetFrameRate = 60;
}

bk::Rect CameraAspect::viewportFor(int screenWidth, int screenHeight, float sizeW, float sizeH,
                                   bk::Rect current) {
    // The engine applies the same rule to the desktop window when it is resized.
    return bk::Camera::aspectViewport(screenWidth, screenHeight, sizeW, sizeH, current);
}

void CameraAspect::awake() {
    if (auto* cam = getComponent<bk::Camera>()) {
        cam->rect =
            viewportFor(bk::Screen::width(), bk::Screen::height(), _sizeW, _sizeH, cam->rect);
    }
    // Destroys this component and not its object, so the camera stays with the viewport just set.
    bk::destroy(this);
}

Navigator::Navigator() {
    onMessage("NavigateTo", static_cast<void (Navigator::*)(int)>(&Navigator::NavigateTo));
}

void Navigator::NavigateTo(int level) {
    bk::SceneManager::loadScene(level);
}

CreditCloseButton::CreditCloseButton() {
    onMessage("clickCloseButton", &CreditCloseButton::clickCloseButton);
}

void CreditCloseButton::clickCloseButton() {
    if (FadeManager* f = FadeManager::Instance()) {
        f->LoadLevel("MansionScene", 0.5f, 0.1f);
    }
}

#pragma once
// The splash scene's start-up: the splash fades out while the services start, and the main
// scene loads in the background; it is shown once it is 80 % loaded and the fade has ended.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

// On the splash scene: starts the services and brings in the main scene.
class InitGame : public bk::ComponentT<InitGame> {
  public:
    // The scene loaded; the splash waits 2.5 s, fades over 1 s, and the scene shows from 80 %
    // loaded.
    static inline std::string MainSceneName = "MansionScene";
    static constexpr float kSplashDelay = 2.5f;
    static constexpr float kSplashFade = 1.0f;
    static constexpr float kShowAt = 0.8f;

    // The main scene's load, the splash image, whether its fade has ended, and whether the scene
    // has been let in.
    std::shared_ptr<bk::AsyncOperation> mAsyncOperation;
    bk::Ref<bk::Image> splashScreen;
    bool isTweenCompleted = false;
    bool callFadeScene = false;

    void start() override;
    void update() override;
    // Starts the splash's fade (ended at once without an image).
    void FadeScene();
    void remapRefs(const bk::RefRemap& remap) override { remap(splashScreen); }

    // Localizer, publisher systems, app rating, adverts: each guarded.
    static void startServices();

  private:
    bk::Routine loadMainScene();
};

// The frame-rate setting of the whole process: vertical sync off, 60 frames per second.
class FPSSetting : public bk::ComponentT<FPSSetting> {
  public:
    // The process's settings, written on awake.
    static inline int vSyncCount = 1;
    static inline int targetFrameRate = -1;
    void awake() override;
};

// Fits the camera's viewport to the design resolution, with bars on the long sides, then
// removes itself.
class CameraAspect : public bk::ComponentT<CameraAspect> {
  public:
    // The design resolution.
    float _sizeH = 1136.0f;
    float _sizeW = 640.0f;

    void awake() override;
    // The viewport for a screen; `current` when the ratios are equal.
    static bk::Rect viewportFor(int screenWidth, int screenHeight, float sizeW, float sizeH,
                                bk::Rect current);
};

// Button handler: a direct jump to a scene by build index, without the fader.
class Navigator : public bk::ComponentT<Navigator> {
  public:
    Navigator();
    // Message "NavigateTo": loads scene `level` at once.
    void NavigateTo(int level);
};

// The credits' close button: back to the mansion through the fader.
class CreditCloseButton : public bk::ComponentT<CreditCloseButton> {
  public:
    CreditCloseButton();
    // A fade to "MansionScene", 0.5 s out and 0.1 s in.
    void clickCloseButton();
};

#pragma once
// The splash scene's start-up: the splash fades out while the services start, and the main
// scene loads in the background; it is shown once it is 80 % loaded and the fade has ended.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

class InitGame : public bk::ComponentT<InitGame> {
  public:
    static inline std::string MainSceneName = "MansionScene";
    static constexpr float kSplashDelay = 2.5f;
    static constexpr float kSplashFade = 1.0f;
    static constexpr float kShowAt = 0.8f;

    std::shared_ptr<bk::AsyncOperation> mAsyncOperation;
    bk::Ref<bk::Image> splashScreen;
    bool isTweenCompleted = false;
    bool callFadeScene = false;

    void start() override;
    void update() override;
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
    static inline int vSyncCount = 1;
    static inline int targetFrameRate = -1;
    void awake() override;
};

// Fits the camera's viewport to the design resolution, with bars on the long sides, then
// removes itself.
class CameraAspect : public bk::ComponentT<CameraAspect> {
  public:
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
    void NavigateTo(int level);
};

// The credits' close button: back to the mansion through the fader.
class CreditCloseButton : public bk::ComponentT<CreditCloseButton> {
  public:
    CreditCloseButton();
    void clickCloseButton();
};

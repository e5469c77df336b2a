#pragma once
// The scene fader, kept across scenes: every change of scene after the splash fades to black,
// switches input off, loads the next scene behind the black, and fades back in before input
// returns. SceneFader lets a button (or the dungeon) start a faded change to a set scene.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// The one fader; a transition runs as one routine that always gives input back.
class FadeManager : public bk::ComponentT<FadeManager> {
  public:
    // The fader ("FadeManageris nothing" when there is none).
    static FadeManager* Instance();

    // The black's opacity now, whether a transition runs, and the colour faded to.
    float fadeAlpha = 0.0f;
    bool isFading = false;
    bk::Color fadeColor = bk::Color::black();

    // Starts a transition; it does not look at isFading (callers that must not start a second
    // one check it first).
    void LoadLevel(const std::string& scene, float exitInterval, float enterInterval);
    // The transition itself: fade out over `exitInterval`, load, fade in over `enterInterval`.
    bk::Routine TransScene(std::string scene, float exitInterval, float enterInterval);

    void awake() override;
    void onDestroy() override;

  private:
    static inline bk::Ref<FadeManager> instance;
    friend struct FadeManagerReset;
    int overlay_ = 0;
};

// On a button: a faded change to a set scene.
class SceneFader : public bk::ComponentT<SceneFader> {
  public:
    SceneFader();

    // Set by the scene builder: the scene and the fade times; the fader, found at start.
    std::string FadeTo;
    float ExitTime = 0.5f;
    float EnterTime = 0.5f;
    bk::Ref<bk::GameObject> FadeManagerObject;
    bk::Ref<FadeManager> FadeScript;

    // Button handler: a faded change to FadeTo, unless a transition is running.
    void FadeScene();
    void start() override;
};

#pragma once
// The windows of the tips, the rewarded-video heal and the review prompt, as the scene that
// hosts them builds them, and a test room where they can be reached before the mansion's
// menus exist.
//
// buildTipPanel(): the canvas "IAPCanvas" (see game_iap_manager.h for its paths) and the
//   object "GameIAPManager"; bind the tip button's click to the manager's message "OpenUI".
// buildFullHealWindow(canvas): "FullHealWindow" under the scene's root "Canvas", hidden; the
//   rewarded video's success shows it. Its "OKButton" hides it again.
// buildReviewWindow(canvas): "ReviewWindow" under "Canvas", hidden, with "ReviewButton" (the
//   store page) and "CloseButton"; the object "ReviewManager" shows it once at rank 3.
//
// Test room "AdvertTestScene", paths under "MenuCanvas/AdvertMenu/": TipButton (the tip
// panel), VideoButton (the rewarded video), InterstitialButton, ShareButton, and AdState, the
// line that says whether adverts are on ("广告：开启") or removed ("广告：已去除").

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace scenes {

// The tip panel and its manager, as described above; gives the manager's object.
bk::GameObject* buildTipPanel();
// The rewarded video's heal notice on `canvas`, hidden until a video pays out.
bk::GameObject* buildFullHealWindow(bk::GameObject& canvas);
// The review prompt on `canvas` and the manager that shows it once.
bk::GameObject* buildReviewWindow(bk::GameObject& canvas);

// The test room with the tip, video, interstitial and share buttons.
void buildAdvertTestScene(bk::Scene& scene);
// Registers "AdvertTestScene".
void registerAdvertTestScene();

}  // namespace scenes

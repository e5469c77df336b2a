#pragma once
// Screenshot sharing: one capture of the screen, written to the screenshots folder (emptied of
// old captures when the manager first comes up), handed a second later with the game's text
// to the share sheet. One share at a time: a second request while one runs is ignored.

#include <string>

#include "engine/core/component.h"
#include "game/services/singleton_mono.h"

// The one screenshot sharer of the process.
class GameShareManager
    : public bk::ComponentT<GameShareManager, pellorks::SingletonMono<GameShareManager>> {
  public:
    // The share's title and text.
    static constexpr const char* TITLE = "Brightkeep";
    static constexpr const char* MESSAGE =
        "公寓又升级了哈哈！什么魔王，什么拯救世界，老子不干了！只有成为富豪才是硬道理！ "
        "#Brightkeep";
    static std::string URL();  // services.json: share_url
    // The captures' folder under the data folder, and their file ending.
    static constexpr const char* SCREENSHOTS = "screenshots/";
    static constexpr const char* EXTENSION = ".png";

    // True while a share runs; requests meanwhile are ignored.
    bool isShoot = false;

    // The data folder followed by "/screenshots/".
    static std::string GetImgPath();
    // "ScreenShot 2026-12-17 15.30.45.png" for that local time.
    static std::string captureName(const std::tm& localTime);

    void awake() override;
    // Captures the screen and shares it, unless a share already runs.
    void Shoot();

  private:
    bk::Routine shootRoutine();
};

// The option menu's share control.
class CaptureAndShareImage : public bk::ComponentT<CaptureAndShareImage> {
  public:
    CaptureAndShareImage();
    CaptureAndShareImage(const CaptureAndShareImage&) = default;
    // Shares a screenshot through GameShareManager.
    void Shoot();
};

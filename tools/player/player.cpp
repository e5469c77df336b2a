#include "tools/player/player.h"
#include "tools/player/player_look.h"

// The player's frame driver: the budgets, the clock's moves and the scene it answers.

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/foundation/fade_manager.h"

namespace player {

Player::Player(Config config)
    : config_(std::move(config)), trace_(std::getenv("BK_PLAYER_TRACE") != nullptr) {
    if (!config_.csvPath.empty()) {
        csv_ = std::fopen(config_.csvPath.c_str(), "w");
        if (csv_ != nullptr) {
            std::setvbuf(csv_, nullptr, _IOLBF, 1 << 16);  // a killed run keeps its lines
            std::fputs(
                "play_s,wait_s,acting_s,rank,coins,hp,hp_max,event,dungeon,start_area,"
                "area_reached,run_rank,result,detail\n",
                csv_);
        }
    }
}

Player::~Player() {
    if (csv_ != nullptr) {
        std::fclose(csv_);
    }
}

// ---- the frame driver ----

bool Player::beforeFrame(int& exitCode) {
    if (done_) {
        exitCode = outcome_.exitCode;
        return true;
    }
    ++frames_;
    if (frames_ > config_.maxFrames) {
        stop("acting budget spent", false);
        exitCode = outcome_.exitCode;
        return false;  // one more frame for the screenshot
    }
    if (waited_ > config_.maxWaitSeconds) {
        stop("waiting budget spent", false);
        exitCode = outcome_.exitCode;
        return false;
    }
    const std::string scene = bk::SceneManager::activeSceneName();
    if (scene != scene_) {
        scene_ = scene;
        sceneSince_ = frames_;
        runOver_ = false;
        task_ = Task::None;  // whatever the last scene was busy with went with it
    }
    if (pause_ > 0) {
        --pause_;
        return false;
    }
    if (away_ > 0) {
        bk::DeviceClock::addOffset(away_);
        waited_ += away_;
        away_ = 0;
        bk::Engine::postApplicationPause(false);
        bk::Engine::postApplicationFocus(true);
        idle(3);
        return false;
    }
    // Looked up without Instance(), which logs its absence before the splash has made it.
    if (auto* fader = bk::Engine::findObjectOfType<FadeManager>(); fader && fader->isFading) {
        return false;
    }
    if (rank() != lastRank_) {
        if (lastRank_ != 0) {
            record("rank_up", std::to_string(rank()));
            missionsDue_ = true;
            achievementsDue_ = true;
        }
        lastRank_ = rank();
    }
    if (frames_ - lastSampleFrame_ >= 60 * kFramesPerSecond) {
        lastSampleFrame_ = frames_;
        record("sample");
    }
    if (scene == "MansionScene") {
        mansion();
    } else if (scene == "DungeonSelect") {
        select();
    } else if (scene.rfind("DungeonScene", 0) == 0) {
        dungeon();
    } else if (frames_ - sceneSince_ > 60 * kFramesPerSecond) {
        stop("a screen it cannot leave: " + scene, false);
    }
    return false;
}

}  // namespace player

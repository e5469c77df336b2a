/*
 * Writes the player's progress as rows of one CSV series and settles how the session ends. Rows
 * from record() and the run row of reportRun() share one 14-column layout, so a change to one
 * format string must be made in the other. Without an open series no rows are written, yet the
 * outcome and the run list are still kept.
 */
#include "tools/player/player.h"
#include "tools/player/player_look.h"

// Reporting: the time series' lines and the stop report.

#include <algorithm>
#include <filesystem>

#include "engine/backend/backend.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"

namespace player {

void Player::record(const std::string& event, const std::string& detail) {
    if (csv_ == nullptr) {
        return;
    }
    std::string d = detail;
    // A comma would start a new column: "a, b" is stored as "a; b".
    std::replace(d.begin(), d.end(), ',', ';');
    std::replace(d.begin(), d.end(), '\n', ' ');  // a message's line breaks stay on one row
    std::fprintf(csv_, "%.1f,%lld,%.1f,%d,%d,%d,%d,%s,%d,%d,%d,%d,%s,%s\n",
                 static_cast<double>(waited_) + actingSeconds(), static_cast<long long>(waited_),
                 actingSeconds(), rank(), coins(), hp(), hpMax(), event.c_str(),
                 inRun_ ? runDungeon_ : 0, inRun_ ? runStart_ : 0, inRun_ ? runArea_ : 0,
                 inRun_ ? runRank_ : 0, "", d.c_str());
}

void Player::stop(const std::string& reason, bool success) {
    done_ = true;
    outcome_.reason = reason;
    outcome_.reachedGoal = success;
    outcome_.exitCode = success ? 0 : 3;
    if (!success) {
        record("stuck", reason + " | scene " + bk::SceneManager::activeSceneName() +
                            " | controls: " + pressableButtons());
        if (!config_.shotDir.empty()) {
            bk::Files::makeDirs(config_.shotDir);
            bk::Backend::captureScreen(
                (std::filesystem::path(config_.shotDir) / "player_stuck.png").string());
        }
    } else {
        record("finished", reason);
    }
    // A null csv_ makes fflush flush every open output stream.
    std::fflush(csv_);
}

// A run's end: its event, the run line the win-rate figures read, and its line in runs().
void Player::reportRun(const std::string& result) {
    record("run_end", result);
    if (csv_ != nullptr) {
        // Fills the result column that record() leaves empty, and takes the run fields whatever
        // inRun_ says.
        std::fprintf(csv_, "%.1f,%lld,%.1f,%d,%d,%d,%d,run,%d,%d,%d,%d,%s,\n",
                     static_cast<double>(waited_) + actingSeconds(),
                     static_cast<long long>(waited_), actingSeconds(), rank(), coins(), hp(),
                     hpMax(), runDungeon_, runStart_, runArea_, runRank_, result.c_str());
    }
    // Rank comes before area here, the reverse of the CSV row.
    runs_.push_back(std::to_string(runDungeon_) + "," + std::to_string(runStart_) + "," +
                    std::to_string(runRank_) + "," + std::to_string(runArea_) + "," + result);
}

}  // namespace player

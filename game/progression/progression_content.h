#pragma once
// The progression's design-time data, loaded once for the process from content/: the build
// catalogue (build_catalogue.json), the missions per rank (missions.json) and the achievements
// with their presents (achievements.json). Materials and presents name item templates of the
// inventory's content. A fresh world (Engine::reset) forgets it.

#include <string>
#include <vector>

#include "game/progression/achievement_list.h"
#include "game/progression/build_catalogue.h"
#include "game/progression/mission_data.h"

class InventoryAssets;

// The catalogue, missions and achievements the progression's windows read.
class ProgressionAssets {
  public:
    // The process-wide data, loaded from contentDir() over the inventory's templates at first
    // use (problems are logged).
    static ProgressionAssets& Instance();
    // Forgets the loaded data, so the next Instance() reads the content again.
    static void resetInstance();

    // Reads the three files of `dir`, resolving item tags in `items`. Every inconsistency is
    // appended to `problems`; what can be loaded still is. True when nothing was wrong.
    bool load(const std::string& dir, const InventoryAssets& items,
              std::vector<std::string>& problems);

    // What load() read: the build catalogue, the missions per rank and the achievements.
    BuildDataListScript _buildList;
    MissionRankList _missionList;
    AchievementList _achievementList;
};

// Loads the progression content of `dir` (over the inventory content of the same folder) and
// lists what is wrong: unknown or mistyped fields, rank entries that do not run 1, 2, 3, ...,
// tags outside the key catalogue or missing from it, values that differ from what a tag's
// text promises, rooms and room levels that rooms.json does not hold, costs naming anything but a
// material, build costs that fall with rank, presents that do not resolve, and missing texts in the
// Chinese tables. Empty when sound.
std::vector<std::string> checkProgressionContent(const std::string& dir);

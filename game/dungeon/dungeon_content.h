#pragma once
// The dungeons' design-time data, loaded once for the process from content/monsters.json and
// content/dungeons/dungeon1.json .. dungeon4.json: the monster templates and, per dungeon, the
// nine areas with their wave counts and encounter tables, the gates' ranks, the recommended
// ranks and the goal treasure. Items are named by their tags and resolved against the
// inventory's templates. A fresh world (Engine::reset) forgets it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/dungeon/encounter_table.h"

class InventoryAssets;

// One dungeon as its content file describes it; the dungeon scene hands it to the run controller.
struct DungeonData {
    std::string _dungeonNum;   // "1" to "4": part of every dungeon preference key
    std::string _dungeonName;  // "Nuts", "Marga", "Gararia", "Abra"
    std::string _backdrop;     // the scenery's look: "forest", "cave", "undersea", "volcano"
    // The item template of the goal's treasure, null when the dungeon has none.
    bk::Ref<bk::GameObject> _treasureDX;
    // The player's rank needed to warp from the first and the second warp point.
    std::array<int, 2> _requiredRankToWarp{};
    // By area number 1 to 9 at index 0 to 8 (the area-end line reads the next area's).
    std::array<int, encounter::kAreaCount> _recommendedRank{};
    std::array<int, encounter::kAreaCount> _area_WaveSetting{};
    std::array<int, 3> _startPoints{};
    EncountSelecter _encountSelecter;
    AreaEncountSetting _monsterSetting;
    AreaEncountSetting _treasureBoxSetting;
    TorCSetting _treasureOrCoinSetting;
    AreaEncountSetting _pedlarStock;
};

// The monster templates and the four dungeons, loaded from the content directory.
class DungeonAssets {
  public:
    // Empty until load; one per process (Instance), never copied.
    DungeonAssets() = default;
    DungeonAssets(const DungeonAssets&) = delete;
    DungeonAssets& operator=(const DungeonAssets&) = delete;

    // The process-wide data, loaded from contentDir() at first use against the inventory's
    // templates (problems are logged).
    static DungeonAssets& Instance();
    static void resetInstance();

    // Creates the monster templates and the dungeons from `dir`. Every inconsistency is
    // appended to `problems`; what can be loaded still is. True when nothing was wrong.
    bool load(const std::string& dir, const InventoryAssets& items,
              std::vector<std::string>& problems);
    void destroyTemplates();

    // Dungeon 1 to 4; null when it did not load.
    const DungeonData* dungeon(int number) const;
    // A monster template by its name; null when there is none.
    bk::GameObject* monster(const std::string& name) const;
    const std::vector<bk::Ref<bk::GameObject>>& monsters() const { return monsters_; }

  private:
    // content/monsters.json, and dungeons/dungeonD.json for dungeon `d`; true when no problem.
    bool loadMonsters(const std::string& dir, const InventoryAssets& items,
                      std::vector<std::string>& problems);
    bool loadDungeon(int d, const std::string& dir, const InventoryAssets& items,
                     std::vector<std::string>& problems);

    std::vector<bk::Ref<bk::GameObject>> monsters_;
    std::array<std::optional<DungeonData>, 4> dungeons_;
};

// Loads the dungeon content of `dir` (with the items of the same folder) and lists every
// problem: unparsable files, unknown or mistyped fields, names that do not resolve, areas with
// fewer than two waves, empty or unweighted tables, monsters without both Chinese texts.
std::vector<std::string> checkDungeonContent(const std::string& dir);

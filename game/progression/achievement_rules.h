#pragma once
// When an achievement is met, and what claiming its present does.
//
// The counters are lasting preferences written elsewhere: the rank (status keeper), monsters
// defeated (the battle), a dungeon's goal flag "Dungeon<n>ReachedGoal" (the run), coins held
// now (status keeper) and crafts (the composition shop). Met means at least the threshold; a
// dungeon achievement is met once its dungeon's goal flag is above 0.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/progression/achievement_list.h"
#include "game/progression/achievement_save_data.h"

class BagHandler;
class PlayerStats;

namespace achievement_rules {

// The dungeons in their number order (dungeon n is position n - 1).
inline constexpr std::array<std::string_view, 4> kDungeonNames = {"Nuts", "Marga", "Gararia",
                                                                  "Abra"};
// 1..4 for a dungeon's name, 0 for any other text.
int dungeonNumber(std::string_view name);
// "Dungeon" + n + "ReachedGoal".
std::string dungeonGoalKey(int number);

// The lasting counters the achievements watch.
struct Counters {
    int rank = 0;
    int enemies = 0;
    int coins = 0;
    int compositions = 0;
    std::array<int, 4> goals{};  // the goal flag of dungeons 1..4

    // The counters as the preferences hold them now.
    static Counters fromPrefs();
};

// Whether the entry's threshold is met; false for a kind outside the five and for a dungeon
// name outside the four.
bool isAchieved(const AchievementList::AchievementData& entry, const Counters& counters);

// Creates the record of every list position that has none (idempotent: records that exist are
// left as they are). Gives how many were created.
int createMissingRecords(const AchievementList& list, AchievementSaveData& store);

// One evaluation: every record not yet cleared whose entry is met is cleared (in memory).
// Gives whether a cleared present waits to be claimed, counting only records that were
// already cleared before this call, so a new clear lights the badge from the next frame.
bool updateClears(const AchievementList& list, AchievementSaveData& store,
                  const Counters& counters);

// The order of the achievement window's rows: first the achievements whose present waits
// (cleared, not taken), then all others, each pass in list order.
std::vector<int> windowOrder(const AchievementList& list, AchievementSaveData& store);
// The present as a row names it: the item's name, or the coins as "<n>G".
std::string presentName(const AchievementList::AchievementData& entry);

// How a claim went.
enum class ClaimResult {
    Paid,          // the present was given and the record marked taken
    NotClaimable,  // no such achievement, not cleared, or already taken
    BagFull,       // the item does not fit: nothing given, still claimable
    NoPresent,     // the present cannot be given (no keeper, no bags, no item): still claimable
};

// A claim's outcome and what the present window says.
struct Claim {
    // How the claim went.
    ClaimResult result = ClaimResult::NotClaimable;
    std::string noticeText;  // "<n>G" or the item's name, for the present window
};

// Claims the present of the achievement at `index`: coins through the keeper, an item through
// the bags (checked for room first), then the record is marked taken and the store saved.
Claim claimPresent(const AchievementList& list, int index, AchievementSaveData& store,
                   PlayerStats* keeper, BagHandler* bags);

}  // namespace achievement_rules

// When the mansion screen starts: every achievement of the list gets its record (also those
// appended to the list after the save was made); the store is saved when one was created, and
// the creation preference is set.
class AchievementSaveCreator : public bk::ComponentT<AchievementSaveCreator> {
  public:
    const AchievementList* _achievementList = nullptr;  // the process-wide list

    void start() override;
    // Creates the missing records; without a loaded list the store is left as it is.
    void createAchievementSaves();
};

// Each frame on the mansion screen: clears what is met and shows the attention badges while a
// present waits.
class AchievementClearUpdator : public bk::ComponentT<AchievementClearUpdator> {
  public:
    // The process-wide list, and the badges shown while a present waits.
    const AchievementList* _achieveList = nullptr;
    std::vector<bk::Ref<bk::GameObject>> _attentionLabelList;

    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

#pragma once
// What the player's tasks share for looking at the game: the saved files and the content it
// reads to decide, and the small readers of screen objects. Reading only: nothing here writes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/ui/graphic.h"

namespace player {

inline constexpr const char* kBoard = "MenuCanvas/MenuBoard/Panel/";
inline constexpr const char* kBuilding = "MansionCanvas/MansionStage/Building/MansionFloor";

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kSlots = 6;
inline constexpr int kHealBottle = 0;  // positions in the tool list
inline constexpr int kEscapeBomb = 1;
inline constexpr int kBottlesForDeep = 3;  // heal bottles a run past a knock-out or to a goal takes
inline constexpr const char* kToolTags[] = {"T00_HealBottle", "T01_EscapeBomb"};
// The durability below which a shop piece is too fragile to buy: about a run's blows.
inline constexpr int kSturdy = 20;
// Coins beyond half as much again as the last shop trip left that send the hero shopping again.
inline constexpr int kWaitShopCoins = 200;
// A wait for hit points longer than this sends a hurt hero to a bottle instead.
inline constexpr int64_t kBottleWorthSeconds = 180;
// The purse the tool shop's round asks for a bottle: four times a bottle's 40 coins.
inline constexpr int kBottlePurse = 160;

std::optional<bk::Json> readJsonFile(const std::filesystem::path& path);
// A file of the data folder, parsed (nullopt when absent or unreadable).
std::optional<bk::Json> savedFile(const char* name);

// The content the player reads to know what a build or a level-up will ask, so that it opens
// a list only when it can pay a row of it.
struct Catalogue {
    bk::Json builds;                      // the build catalogue's rank entries
    bk::Json rooms;                       // room kinds with their levels
    bk::Json missions;                    // the missions' rank entries
    std::map<std::string, int> material;  // material tag -> position in the material list
    std::map<std::string, int> kind;      // room kind name -> kind number
};
const Catalogue& catalogue();

// The first start point of each dungeon's three (areas 1, 4, 7) and what each area asks.
struct DungeonFacts {
    std::array<int, 9> recommended{};
    std::array<int, 2> warpRank{};
    // The materials its boxes and monsters give, each with the chance a wave gives it.
    std::array<std::map<std::string, double>, 9> finds;
};
const std::array<DungeonFacts, 4>& dungeonFacts();

// What the rank's open missions hold back: the materials an open build or collect mission
// needs, and the room kinds an open level-up mission asks for. A player keeps the wood for the
// floor the rank asks for rather than spending it on a level-up nobody asked for.
struct MissionNeeds {
    std::set<std::string> materials;
    std::map<std::string, int> counts;  // how many of each, over the open missions
    std::set<int> levelUpKinds;
    std::map<int, int> levelUpTargets;  // by room kind: the level its open mission asks for
    int coins = 0;                      // the purse a coin mission asks the hero to hold
};
MissionNeeds openMissionNeeds(int rank, const std::optional<bk::Json>& saved);
// The level-up that raises a room of that kind from that level (null at the top or for an
// unknown kind), as the room catalogue writes it ("_money", "_materialList").
const bk::Json* levelUpFrom(int kind, int level);
// The deepest dungeon whose first area the rank reaches.
int deepestOpen(int rank);
bool goalReachedIn(int dungeon);
// The materials the rank's open missions need more of than the bags hold, and (withCrafts)
// those of the element-matched pieces the composition room could make.
std::set<std::string> shortMaterials(int rank, bool withCrafts = true);
// The chance, summed over the areas' waves from `first` to `last` (0-based), that they give
// one of the wanted materials.
double areasGive(const DungeonFacts& f, int first, int last, const std::set<std::string>& wanted);
// Whether a dungeon's last two areas give one of `wanted` that no dungeon's first seven give.
bool onlyLastAreasGive(int dungeon, const std::set<std::string>& wanted);
// What a day's run looks for: the short materials, less those only a dungeon's last areas give.
std::set<std::string> dayWants(int rank, bool withCrafts = true);
// What a day's run goes for: the missions' materials first, the crafts' once those are in.
std::set<std::string> runWants(int rank);
// The lowest floor's first free run of `width` slots: {floor (from 1), slot (from 1)}.
std::optional<std::pair<int, int>> freeSlot(int width);
// A room kind's width in slots, as the building draws it.
int widthOf(int kind);
// The catalogue entries built so far, by (rank entry, position).
std::set<std::pair<int, int>> builtEntries();
// Whether a build of the rank's own entry, not yet built, waits on coins alone.
bool buildWaitsOnCoins(int rank, int purse);
// Whether an open level-up mission of the rank costs more coins than the purse holds.
bool levelUpWaitsOnCoins(int rank, int purse);

// Material position -> count held, from the tool and material bag's file.
std::map<int, int> heldMaterials();
// Material position -> count the rank's open missions still ask for: kept from the crafts.
std::map<int, int> missionReserve(int rank);
// What a cost asks beyond what is held ("" when it can be paid); materials as the build
// catalogue writes them ("_material", "_needNum").
std::string shortOf(int money, const bk::Json& materials, int purse,
                    const std::map<int, int>& held);

// A number at the start of a text ("120G", " +5"), or the fallback.
int toInt(const std::string& s, int fallback);
const bk::Text* textOf(const bk::GameObject& g);
// The first active descendant of `root` with that name, depth first.
bk::GameObject* findActive(bk::GameObject& root, const std::string& name);
// Whether the first graphic hit at the centre of `g` is `g` or a part of it;
// `whereNothingHits` answers for a point where nothing takes hits.
bool firstHitIs(const bk::GameObject& g, bool whereNothingHits);
// Active, interactable when it is a button, and not under another window.
bool buttonReady(const bk::GameObject& g);

// How well a piece of an element suits a dungeon's monsters (1 for no lean either way): for a
// weapon (kind 0) the mean element rate of its strikes, for an armour (kind 1) the inverse of
// the mean rate of the strikes it takes.
double elementFactor(int kind, int element, int dungeon);
// The element that suits a dungeon best for that kind of piece, -1 when none does better than
// no element (with today's monsters the forest takes fire for both, the cave a wood weapon and
// no armour's element).
int matchedElement(int kind, int dungeon);
// A piece's attack or defence weighed by that factor: what the player compares pieces by.
double pieceScore(int kind, int power, int element, int dungeon);
// The element number of the mark a bag row shows (0 for none).
int elementOfGlyph(const std::string& glyph);
// The element of the weapon (kind 0) or armour (kind 1) that shows that name (0 when unknown).
int elementOfPieceNamed(int kind, const std::string& name);
// Its full durability (0 for a name that is no piece of that kind).
int maxDurableOfPieceNamed(int kind, const std::string& name);
// The price of the dearest weapon (kind 0) or armour (kind 1) in the bag; 0 with none.
int dearestHeldCost(int kind);
// Material positions short for the strongest element-matched weapon and armour that the
// composition room of that level lists for the dungeon and that beat what the bag holds,
// beyond the reserve the missions keep.
std::set<int> craftShort(int dungeon, int roomLevel, const std::map<int, int>& reserve);
// The highest level of a standing composition room, 0 with none.
int compositionLevel();

}  // namespace player

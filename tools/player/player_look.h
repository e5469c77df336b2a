#pragma once
// What the player's tasks share for looking at the game: the saved files and the content it
// reads to decide, and the small readers of screen objects. Reading only: nothing here writes.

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

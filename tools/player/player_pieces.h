#pragma once
// What the player knows of the weapons, the armour and the composition room's recipes, read
// from the content and the bags: shared by the smith, the crafting and the weighing of pieces.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace player {

inline constexpr int kWeaponShopRoom = 1;  // room kind numbers
inline constexpr int kToolShopRoom = 3;
inline constexpr int kCompositionRoom = 4;
inline constexpr int kSmithRoom = 6;

// A weapon or armour template of the master lists, as the player weighs it.
struct Piece {
    std::string tag;
    int cost = 0;
    int maxDurable = 0;
    int element = 0;
    int power = 0;  // attack for a weapon, defence for an armour
    int shopLevel = 0;
};
// By kind (0 weapon, 1 armour), in master-list order: the positions the saves use.
const std::array<std::vector<Piece>, 2>& pieces();
// The piece at that position of the kind's master list (null outside it).
const Piece* pieceAt(int kind, int index);
// The name a piece's tag shows.
std::string shownName(const std::string& tag);

// A weapon or armour recipe of the composition room.
struct Recipe {
    int kind = 0;
    int item = 0;  // position in the kind's master list
    int rank = 1;  // the room level that lists it
    int cost = 0;
    std::vector<std::pair<int, int>> needs;  // material position, count
};
// Every weapon and armour recipe of the composition room.
const std::vector<Recipe>& recipes();

// One piece in the equipment bag: its kind, master-list position, durability and place in its
// kind's bag (the position the equipped keys hold).
struct Held {
    int kind = 0;
    int index = 0;
    int durable = 0;
    int bagPos = 0;
};
std::vector<Held> heldPieces();
// The highest recommended rank the sound weapons in the bag are made for: the shop level of the
// best of them sets the period (the first level's pieces serve areas up to rank 4, the second's
// up to 10, then 16 and 22, the fifth's every area).
int gearReach();
// The weapon shop sells pieces of a later shop level than the best sound weapon in the bag.
bool betterWeaponOnSale();
// The standing room of that kind with the highest level: {floor, number, level}.
std::optional<std::array<int, 3>> roomOf(int kind);
// The purse's usual reserve, as the shops keep it: a deal takes at most six tenths of it.
bool spareable(int price, int purse);
// The best score of a sound weapon and armour in the bag, for that dungeon.
std::array<double, 2> bestHeldScores(const std::vector<Held>& held, int dungeon);
// How many of a material the bag can give up beyond what the missions keep.
int spareOf(const std::map<int, int>& held, const std::map<int, int>& reserve, int material);

}  // namespace player

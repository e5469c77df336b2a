/*
 * Loads the master lists, recipes and monster mixes from the content folder once each and keeps
 * them in function-local statics, while the bag and the rooms are read from the save files anew on
 * each call. Saved positions are turned into master entries by pieceAt, and pieceScore multiplies
 * an entry's power by elementFactor, which reads the monster mixes. craftShort joins these paths:
 * it compares what the recipes could make with the best sound pieces held and returns the
 * materials still short. A content file that could not be read at first use leaves its table empty
 * for the rest of the process.
 */
#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// Weighing pieces: the master lists, the recipes, the bag's pieces, and how well each suits a
// dungeon, for the smith, the crafting and the dungeon's equipment window.
//
// How a piece suits a dungeon is read from the battle's own element rule over the dungeon's
// monsters, weighted as the areas draw them: a weapon by the mean rate of its element on the
// monsters' defence, an armour by how much less (or more) the monsters' attacks hurt it. The
// same weighing chooses what to craft and what to wear in the dungeon's equipment window, so a
// crafted piece is worn exactly when it is the better one.

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/player_inventory.h"
#include "game/inventory/inventory_assets.h"
#include "game/text/localizer.h"

namespace player {

namespace {

// The result indexes the four-wide arrays of Mix, so it must stay within 0 to 3. Any name not
// listed here, "NORMAL" included, becomes 0.
int elementNumber(const std::string& name) {
    if (name == "FIRE") {
        return 1;
    }
    if (name == "WATER") {
        return 2;
    }
    if (name == "WOOD") {
        return 3;
    }
    return 0;
}

float rate(int attack, int defence) {
    return battle_rules::CalElementRate(static_cast<battle_rules::ElementType>(attack),
                                        static_cast<battle_rules::ElementType>(defence));
}

}  // namespace

// By kind (0 weapon, 1 armour), in master-list order: the positions the saves use.
const std::array<std::vector<Piece>, 2>& pieces() {
    // Built on first use and never changed afterwards, so pointers handed out by pieceAt and
    // pieceNamed stay valid.
    static const std::array<std::vector<Piece>, 2> all = [] {
        std::array<std::vector<Piece>, 2> out;
        auto j = readJsonFile(std::filesystem::path(contentDir()) / "items.json");
        if (!j) {
            return out;
        }
        const char* lists[] = {"_weaponList", "_armorList"};
        for (size_t k = 0; k < 2; ++k) {
            for (const auto& x : (*j)[lists[k]]) {
                // No entry is skipped, even one with missing fields, because dropping one would
                // shift every later position and saved indices would point at the wrong piece.
                // Weapon power and armour defence share one field, which lets pieceScore treat
                // both kinds alike.
                out[k].push_back(
                    {x.value("_languageNameTag", ""), x.value("_cost", 0),
                     x.value("_maxDurable", 0), elementNumber(x.value("_elementType", "NORMAL")),
                     x.value(k == 0 ? "_power" : "_defence", 0), x.value("_shopLevel", 0)});
            }
        }
        return out;
    }();
    return all;
}

const Piece* pieceAt(int kind, int index) {
    // Saved data can carry -1 or an old position, so both numbers are checked before the casts to
    // size_t; callers have to handle null.
    if (kind < 0 || kind > 1 || index < 0) {
        return nullptr;
    }
    const auto& list = pieces()[static_cast<size_t>(kind)];
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

namespace {

// The kind must already be 0 or 1, as it is not checked here. If a tag occurs twice the first
// position wins, and -1 means the tag is not in the list.
int pieceIndex(int kind, const std::string& tag) {
    const auto& list = pieces()[static_cast<size_t>(kind)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].tag == tag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::string shownName(const std::string& tag) {
    return Localizer::Translate(tag + "_name", tag);
}

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> out;
        auto j = readJsonFile(std::filesystem::path(contentDir()) / "recipes.json");
        if (!j) {
            return out;
        }
        const char* lists[] = {"_weaponList", "_armorList"};
        for (int k = 0; k < 2; ++k) {
            for (const auto& x : (*j)[lists[k]]) {
                Recipe r;
                r.kind = k;
                r.item = pieceIndex(k, x.value("_compositionObject", ""));
                r.rank = x.value("_compositionRank", 1);
                r.cost = x.value("_compositionCost", 0);
                // Once false this stays false: a recipe is dropped whole when its product or any
                // one of its materials is unknown, rather than kept with a shorter list of needs
                // that would look cheaper than it is.
                bool known = r.item >= 0;
                for (const auto& m : x["_needMaterialList"]) {
                    auto it = catalogue().material.find(m.value("_material", ""));
                    known = known && it != catalogue().material.end();
                    if (it != catalogue().material.end()) {
                        r.needs.emplace_back(it->second, m.value("_num", 1));
                    }
                }
                if (known) {
                    out.push_back(std::move(r));
                }
            }
        }
        return out;
    }();
    return all;
}

namespace {

// A dungeon's monsters by element, weighted as its areas draw them: their defence, and the
// element of the attacks they make (each action by its share of the monster's choices).
struct Mix {
    // Indexed by element number. These are raw sums of weights, not shares; elementFactor divides
    // by the total when it reads them.
    std::array<double, 4> defence{};
    std::array<double, 4> attack{};
};

const std::array<Mix, 4>& mixes() {
    static const std::array<Mix, 4> all = [] {
        std::array<Mix, 4> out{};
        const std::filesystem::path dir = contentDir();
        std::map<std::string, bk::Json> monsters;
        if (auto j = readJsonFile(dir / "monsters.json")) {
            for (const auto& m : (*j)["_monsterList"]) {
                monsters[m.value("name", "")] = m;
            }
        }
        for (size_t d = 0; d < 4; ++d) {
            auto j = readJsonFile(dir / "dungeons" / ("dungeon" + std::to_string(d + 1) + ".json"));
            if (!j) {
                // The dungeon's sums stay at zero, which elementFactor later reads as neutral,
                // 1.0.
                continue;
            }
            for (const auto& area : (*j)["_areas"]) {
                for (const auto& entry : area["_monsters"]) {
                    auto it = monsters.find(entry.value("_name", ""));
                    if (it == monsters.end()) {
                        continue;
                    }
                    const double w = entry.value("_weight", 0);
                    const bk::Json& m = it->second;
                    out[d].defence[static_cast<size_t>(
                        elementNumber(m.value("_elementType_Defence", "NORMAL")))] += w;
                    const auto& actions = m["_actionList"];
                    const auto& shares = m["_actionRate"];
                    double total = 0.0;
                    for (size_t a = 0; a < actions.size() && a < shares.size(); ++a) {
                        total += shares[a].get<double>();
                    }
                    // Only actions that have a matching share count, and a total of zero adds
                    // nothing, which avoids dividing by it. With weight 30 and shares 1 and 3, the
                    // two actions add 30 * 1 / 4 = 7.5 and 30 * 3 / 4 = 22.5 to their elements.
                    for (size_t a = 0; total > 0.0 && a < actions.size() && a < shares.size();
                         ++a) {
                        out[d].attack[static_cast<size_t>(
                            elementNumber(actions[a].value("_elementType_Attack", "NORMAL")))] +=
                            w * shares[a].get<double>() / total;
                    }
                }
            }
        }
        return out;
    }();
    return all;
}

}  // namespace

std::vector<Held> heldPieces() {
    std::vector<Held> out;
    std::array<int, 2> next{};
    if (auto j = savedFile("EquipmentSaveData.json"); j && j->contains("_equipmentList")) {
        for (const auto& r : (*j)["_equipmentList"]) {
            const int k = r.value("_kind", -1);
            if (k != 0 && k != 1) {
                continue;
            }
            // The last field is the piece's position among those of its own kind, not in the whole
            // file: saved kinds 0, 1, 0 get 0, 0, 1. The counter also advances for pieces with an
            // unknown index, so later positions still match the bag.
            out.push_back(
                {k, r.value("_index", -1), r.value("_durable", 0), next[static_cast<size_t>(k)]++});
        }
    }
    return out;
}

// The standing room of that kind with the highest level: {floor, number, level}.
std::optional<std::array<int, 3>> roomOf(int kind) {
    std::optional<std::array<int, 3>> best;
    if (auto j = savedFile("RoomSaveData.json"); j && j->contains("_roomList")) {
        for (const auto& r : (*j)["_roomList"]) {
            const int level = r.value("_level", 1);
            // Strictly greater, so among rooms of equal level the first in the file is kept.
            if (r.value("_kind", -1) == kind && (!best || level > (*best)[2])) {
                best = std::array<int, 3>{r.value("_floor", 1), r.value("_number", 1), level};
            }
        }
    }
    return best;
}

// The purse's usual reserve, as the shops keep it: a deal takes at most six tenths of it.
bool spareable(int price, int purse) {
    // Whole numbers widened to 64 bits avoid both rounding and overflow. With a purse of 100 a
    // price of 60 passes (600 <= 600) and 61 does not; a negative price is refused.
    return price >= 0 && static_cast<int64_t>(price) * 10 <= static_cast<int64_t>(purse) * 6;
}

double elementFactor(int kind, int element, int dungeon) {
    if (dungeon < 1 || dungeon > 4) {
        return 1.0;
    }
    const Mix& m = mixes()[static_cast<size_t>(dungeon - 1)];
    double sum = 0.0;
    double total = 0.0;
    for (int e = 0; e < 4; ++e) {
        // The sides swap with the kind: a weapon's element attacks the monsters' defences, while
        // an armour's element defends against their attacks. Each side keeps its own total, since
        // a monster without usable action shares adds to defence only.
        if (kind == 0) {
            sum += m.defence[static_cast<size_t>(e)] * rate(element, e);
            total += m.defence[static_cast<size_t>(e)];
        } else {
            sum += m.attack[static_cast<size_t>(e)] * rate(e, element);
            total += m.attack[static_cast<size_t>(e)];
        }
    }
    if (total <= 0.0 || sum <= 0.0) {
        return 1.0;
    }
    const double mean = sum / total;
    // The armour's mean is damage taken, so it is inverted to make higher better for both kinds: a
    // mean of 0.5 gives a factor of 2.
    return kind == 0 ? mean : 1.0 / mean;
}

int elementOfGlyph(const std::string& glyph) {
    for (int e = 1; e < 4; ++e) {
        if (glyph == inventory_rows::elementGlyph(e)) {
            return e;
        }
    }
    return 0;
}

// Returns -1 when no element does better than the neutral 1.0. No piece has element -1, so
// craftShort then finds nothing to craft for that kind. On a tie the lower number stays.
int matchedElement(int kind, int dungeon) {
    int best = -1;
    double bestFactor = 1.0;
    for (int e = 1; e < 4; ++e) {
        if (const double f = elementFactor(kind, e, dungeon); f > bestFactor) {
            best = e;
            bestFactor = f;
        }
    }
    return best;
}

namespace {

// Matches the translated name, not the tag, so the name must be in the language Localizer
// currently gives. If two pieces show the same name, the first in the master list is returned.
const Piece* pieceNamed(int kind, const std::string& name) {
    if (kind < 0 || kind > 1) {
        return nullptr;
    }
    for (const Piece& p : pieces()[static_cast<size_t>(kind)]) {
        if (shownName(p.tag) == name) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

// An unknown name gives 0, the same answer as for a piece without an element.
int elementOfPieceNamed(int kind, const std::string& name) {
    const Piece* p = pieceNamed(kind, name);
    return p != nullptr ? p->element : 0;
}

int maxDurableOfPieceNamed(int kind, const std::string& name) {
    const Piece* p = pieceNamed(kind, name);
    return p != nullptr ? p->maxDurable : 0;
}

// The best score of a sound weapon and armour in the bag, for that dungeon.
std::array<double, 2> bestHeldScores(const std::vector<Held>& held, int dungeon) {
    std::array<double, 2> best{};
    for (const Held& h : held) {
        // Worn-out pieces and unknown indices are passed over, so a kind with nothing usable keeps
        // a score of 0 and any craft with a positive score beats it.
        if (const Piece* p = pieceAt(h.kind, h.index); p != nullptr && h.durable > 0) {
            auto& b = best[static_cast<size_t>(h.kind)];
            b = std::max(b, pieceScore(h.kind, p->power, p->element, dungeon));
        }
    }
    return best;
}

// How many of a material the bag can give up beyond what the missions keep.
int spareOf(const std::map<int, int>& held, const std::map<int, int>& reserve, int material) {
    auto it = held.find(material);
    auto kept = reserve.find(material);
    // The result may be negative: 2 held with 5 reserved gives -3, which craftShort counts as
    // short for any need.
    return (it != held.end() ? it->second : 0) - (kept != reserve.end() ? kept->second : 0);
}

namespace {

int heldWeaponLevel() {
    int level = 0;
    for (const Held& h : heldPieces()) {
        if (const Piece* p = pieceAt(h.kind, h.index);
            h.kind == 0 && p != nullptr && h.durable > 0) {
            level = std::max(level, p->shopLevel);
        }
    }
    return level;
}

}  // namespace

// False without a weapon shop. With no sound weapon the held level is 0, so a shop of level 1 is
// already enough.
bool betterWeaponOnSale() {
    const auto shop = roomOf(kWeaponShopRoom);
    return shop && (*shop)[2] > heldWeaponLevel();
}

int gearReach() {
    const int level = heldWeaponLevel();
    static constexpr int kReach[] = {1, 4, 10, 16, 22};
    // The level is the table position: 0 gives 1, 2 gives 10, and 5 or more gives 999. It cannot
    // be negative, because heldWeaponLevel starts its maximum at 0.
    return level < static_cast<int>(std::size(kReach)) ? kReach[level] : 999;
}

int dearestHeldCost(int kind) {
    int best = 0;
    for (const Held& h : heldPieces()) {
        // Durability is not looked at here, so a worn-out piece still counts, unlike in
        // bestHeldScores.
        if (const Piece* p = pieceAt(h.kind, h.index); h.kind == kind && p != nullptr) {
            best = std::max(best, p->cost);
        }
    }
    return best;
}

std::set<int> craftShort(int dungeon, int roomLevel, const std::map<int, int>& reserve) {
    const std::array<double, 2> best = bestHeldScores(heldPieces(), dungeon);
    std::array<const Recipe*, 2> pick{};
    std::array<double, 2> pickScore{};
    for (const Recipe& r : recipes()) {
        const Piece* p = pieceAt(r.kind, r.item);
        // The null check comes first because the element test further on reads through the
        // pointer. A recipe also needs a room level that reaches its rank and the one element that
        // suits the dungeon best.
        if (p == nullptr || r.kind < 0 || r.kind > 1 || r.rank > roomLevel ||
            p->element != matchedElement(r.kind, dungeon)) {
            continue;
        }
        const auto k = static_cast<size_t>(r.kind);
        const double score = pieceScore(r.kind, p->power, p->element, dungeon);
        // At most one recipe per kind survives: it must beat the sound piece in the bag and the
        // earlier picks. With a held score of 30, crafts scoring 28, 36 and 33 leave the 36.
        if (score > best[k] && score > pickScore[k]) {
            pick[k] = &r;
            pickScore[k] = score;
        }
    }
    std::set<int> out;
    const auto held = heldMaterials();
    for (const Recipe* r : pick) {
        if (r == nullptr) {
            continue;
        }
        for (const auto& [material, count] : r->needs) {
            // Material needed by open missions is not counted as available: holding 6 with 4
            // reserved leaves 2, so a need of 3 reports the material.
            if (spareOf(held, reserve, material) < count) {
                out.insert(material);
            }
        }
    }
    return out;
}

// 0 stands for no composition room, and shortMaterials then leaves crafts out.
int compositionLevel() {
    const auto room = roomOf(kCompositionRoom);
    return room ? (*room)[2] : 0;
}

double pieceScore(int kind, int power, int element, int dungeon) {
    // A matching element can outweigh raw power: power 20 at factor 1.5 scores 30 and beats a
    // neutral piece of power 25.
    return static_cast<double>(power) * elementFactor(kind, element, dungeon);
}

}  // namespace player

#include "tools/player/player.h"
#include "tools/player/player_look.h"

// Reading: the saved files, the preferences and the content the player decides from, never
// written here.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/time_tool.h"
#include "game/inventory/inventory_assets.h"

namespace player {

namespace {

// Room widths in slots by kind number (normal house, weapon, armour, tool, composition, pawn,
// smith, big house, celebrity house), as the building draws them.
constexpr std::array<int, 9> kRoomWidth = {1, 2, 2, 1, 2, 1, 1, 2, 3};

}  // namespace

const std::array<DungeonFacts, 4>& dungeonFacts() {
    static const std::array<DungeonFacts, 4> facts = [] {
        std::array<DungeonFacts, 4> f{};
        // By monster: each drop with the chance a defeat gives it.
        std::map<std::string, std::vector<std::pair<std::string, double>>> drops;
        if (auto text = bk::Files::readText(
                (std::filesystem::path(contentDir()) / "monsters.json").string())) {
            if (auto j = bk::parseJson(*text); j && j->contains("_monsterList")) {
                for (const auto& m : (*j)["_monsterList"]) {
                    auto& list = drops[m.value("name", "")];
                    const auto& items = m["_dropItem"];
                    const auto& rates = m["_dropRate"];
                    double sum = 0;
                    for (const auto& r : rates) {
                        sum += r.get<double>();
                    }
                    const double supply = m.value("SupplyRate", 0) / 100.0;
                    for (size_t i = 0; i < items.size(); ++i) {
                        const double rate =
                            i < rates.size() && sum > 0 ? rates[i].get<double>() / sum : 0.0;
                        list.emplace_back(items[i].get<std::string>(), supply * rate);
                    }
                }
            }
        }
        // The share of a list's weights that one entry has.
        auto shares = [](const bk::Json& list, const char* weight) {
            std::vector<double> out;
            double sum = 0;
            for (const auto& e : list) {
                out.push_back(e.is_number() ? e.get<double>() : e.value(weight, 1.0));
                sum += out.back();
            }
            for (double& x : out) {
                x = sum > 0 ? x / sum : 0.0;
            }
            return out;
        };
        for (int d = 0; d < 4; ++d) {
            const std::string path = (std::filesystem::path(contentDir()) / "dungeons" /
                                      ("dungeon" + std::to_string(d + 1) + ".json"))
                                         .string();
            auto text = bk::Files::readText(path);
            auto j = text ? bk::parseJson(*text) : std::nullopt;
            if (!j) {
                continue;
            }
            const auto& areas = (*j)["_areas"];
            for (size_t a = 0; a < 9 && a < areas.size(); ++a) {
                f[static_cast<size_t>(d)].recommended[a] = areas[a].value("_recommendedRank", 1);
                auto& finds = f[static_cast<size_t>(d)].finds[a];
                // Encounter kinds: monster, treasure (a box or coins), pedlar, priest, nothing.
                const auto kinds = shares(areas[a]["_encounterWeights"], "");
                const auto boxOrCoin = shares(areas[a]["_treasureOrCoin"], "");
                const double monster = kinds.empty() ? 0.0 : kinds[0];
                const double box =
                    kinds.size() > 1 && !boxOrCoin.empty() ? kinds[1] * boxOrCoin[0] : 0.0;
                const auto& boxes = areas[a]["_treasureBox"];
                const auto boxShares = shares(boxes, "_weight");
                for (size_t b = 0; b < boxes.size(); ++b) {
                    finds[boxes[b].value("_item", "")] += box * boxShares[b];
                }
                const auto& monsters = areas[a]["_monsters"];
                const auto monsterShares = shares(monsters, "_weight");
                for (size_t m = 0; m < monsters.size(); ++m) {
                    for (const auto& [item, chance] : drops[monsters[m].value("_name", "")]) {
                        finds[item] += monster * monsterShares[m] * chance;
                    }
                }
            }
            const auto& warp = (*j)["_requiredRankToWarp"];
            for (size_t g = 0; g < 2 && g < warp.size(); ++g) {
                f[static_cast<size_t>(d)].warpRank[g] = warp[g].get<int>();
            }
        }
        return f;
    }();
    return facts;
}

std::optional<bk::Json> readJsonFile(const std::filesystem::path& path) {
    auto text = bk::Files::readText(path.string());
    return text ? bk::parseJson(*text) : std::nullopt;
}

std::optional<bk::Json> savedFile(const char* name) {
    return readJsonFile(std::filesystem::path(bk::Files::dataDir()) / name);
}

const Catalogue& catalogue() {
    static const Catalogue c = [] {
        Catalogue out;
        const std::filesystem::path dir = contentDir();
        if (auto j = readJsonFile(dir / "build_catalogue.json")) {
            out.builds = (*j)["_buildDataList"];
        }
        if (auto j = readJsonFile(dir / "rooms.json")) {
            out.rooms = (*j)["_roomKinds"];
        }
        if (auto j = readJsonFile(dir / "missions.json")) {
            out.missions = (*j)["_missionRankList"];
        }
        if (auto j = readJsonFile(dir / "items.json")) {
            int i = 0;
            for (const auto& m : (*j)["_materialList"]) {
                out.material[m.value("_languageNameTag", "")] = i++;
            }
        }
        const char* kinds[] = {"NORMAL_HOUSE", "WEAPON", "ARMOR",     "TOOL",        "COMPOSITION",
                               "PAWN",         "SMITH",  "BIG_HOUSE", "CELEB_HOUSE", "FLOOR"};
        for (int k = 0; k < 10; ++k) {
            out.kind[kinds[k]] = k;
        }
        return out;
    }();
    return c;
}

// Material position -> count held, from the tool and material bag's file.
std::map<int, int> heldMaterials() {
    std::map<int, int> held;
    if (auto j = savedFile("ToolItemSaveData.json"); j && j->contains("_toolList")) {
        for (const auto& r : (*j)["_toolList"]) {
            if (r.value("_kind", -1) == 1) {
                held[r.value("_index", -1)] += r.value("_num", 0);
            }
        }
    }
    return held;
}

// The level-up that raises a room of that kind from that level (null at the top or for an
// unknown kind), as the room catalogue writes it ("_money", "_materialList").
const bk::Json* levelUpFrom(int kind, int level) {
    for (const auto& k : catalogue().rooms) {
        auto it = catalogue().kind.find(k.value("_kind", ""));
        if (it == catalogue().kind.end() || it->second != kind) {
            continue;
        }
        for (const auto& l : k["_levels"]) {
            if (l.value("_level", 0) == level && l.contains("_levelUp")) {
                return &l["_levelUp"];
            }
        }
    }
    return nullptr;
}

namespace {

// The materials of the `count` cheapest level-ups of the standing rooms of that kind that
// reach `target` or more (a room may be raised twice when there are fewer rooms than
// level-ups), with the steps below the level that some of them must take first.
std::map<std::string, int> levelUpMaterials(int kind, int target, int count) {
    std::map<std::string, int> out;
    std::vector<int> rooms;  // their levels
    if (auto j = savedFile("RoomSaveData.json"); j && j->contains("_roomList")) {
        for (const auto& r : (*j)["_roomList"]) {
            if (r.value("_kind", -1) == kind) {
                rooms.push_back(r.value("_level", 1));
            }
        }
    }
    auto upFrom = [kind](int level) { return levelUpFrom(kind, level); };
    int detours = 0;
    for (int n = 0; n < count; ++n) {
        // The room whose next level-up counts and costs least.
        int pick = -1;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const bk::Json* up = upFrom(rooms[i]);
            if (up == nullptr || rooms[i] + 1 < target) {
                continue;
            }
            if (pick < 0 || up->value("_money", 0) <
                                upFrom(rooms[static_cast<size_t>(pick)])->value("_money", 0)) {
                pick = static_cast<int>(i);
            }
        }
        if (pick < 0) {
            // No room is one step from the level: the highest one below it takes a step on
            // the way (a big house at level 1 must pass level 2 to count at level 3).
            int below = -1;
            for (size_t i = 0; i < rooms.size(); ++i) {
                if (upFrom(rooms[i]) != nullptr && rooms[i] + 1 < target &&
                    (below < 0 || rooms[i] > rooms[static_cast<size_t>(below)])) {
                    below = static_cast<int>(i);
                }
            }
            if (below < 0 || ++detours > 8) {
                break;
            }
            for (const auto& need : (*upFrom(rooms[static_cast<size_t>(below)]))["_materialList"]) {
                out[need.value("_material", "")] += need.value("_needNum", 0);
            }
            ++rooms[static_cast<size_t>(below)];
            --n;  // the mission's level-up is still to plan
            continue;
        }
        for (const auto& need : (*upFrom(rooms[static_cast<size_t>(pick)]))["_materialList"]) {
            out[need.value("_material", "")] += need.value("_needNum", 0);
        }
        ++rooms[static_cast<size_t>(pick)];
    }
    return out;
}

}  // namespace

MissionNeeds openMissionNeeds(int rank, const std::optional<bk::Json>& saved) {
    MissionNeeds out;
    for (const auto& entry : catalogue().missions) {
        if (entry.value("_rank", 0) != rank) {
            continue;
        }
        int index = 0;
        for (const auto& m : entry["_missionList"]) {
            bool done = false;
            int progress = 0;
            if (saved && saved->contains("_missionList")) {
                for (const auto& r : (*saved)["_missionList"]) {
                    if (r.value("_rank", 0) == rank && r.value("_index", -1) == index) {
                        done = r.value("_clear", false) || r.value("_tempClear", false);
                        progress = r.value("_num", 0);
                    }
                }
            }
            ++index;
            if (done) {
                continue;
            }
            const std::string cls = m.value("class", "");
            const std::string kind = m.value("_detailKind", "");
            if (cls == "CollectMissionData" && m.contains("_material")) {
                out.materials.insert(m.value("_material", ""));
                out.counts[m.value("_material", "")] += m.value("_maxNum", 0);
            } else if (cls == "CollectMissionData") {
                out.coins = std::max(out.coins, m.value("_maxNum", 0));
            } else if (cls == "LevelUpMissionData") {
                if (auto it = catalogue().kind.find(kind); it != catalogue().kind.end()) {
                    out.levelUpKinds.insert(it->second);
                    out.levelUpTargets[it->second] = m.value("_targetLevel", 0);
                    // The level-ups still to do, the cheapest first: their materials are
                    // what the runs must bring home.
                    const int left = std::max(0, m.value("_maxNum", 1) - progress);
                    for (const auto& [material, count] :
                         levelUpMaterials(it->second, m.value("_targetLevel", 0), left)) {
                        out.materials.insert(material);
                        out.counts[material] += count;
                    }
                }
            } else if (cls == "BuildMissionData") {
                // The entry the catalogue offers at this rank: the latest one of that kind.
                const bk::Json* offered = nullptr;
                for (const auto& b : catalogue().builds) {
                    if (b.value("_rank", 0) > rank) {
                        continue;
                    }
                    for (const auto& d : b["_buildList"]) {
                        if (d.value("_detailKind", "") == kind) {
                            offered = &d;
                        }
                    }
                }
                if (offered != nullptr && offered->contains("_materialList")) {
                    for (const auto& need : (*offered)["_materialList"]) {
                        out.materials.insert(need.value("_material", ""));
                        out.counts[need.value("_material", "")] += need.value("_needNum", 0);
                    }
                }
            }
        }
    }
    return out;
}

// The deepest dungeon whose first area the rank reaches.
int deepestOpen(int rank) {
    int deepest = 1;
    for (int d = 1; d <= 4; ++d) {
        if (dungeonFacts()[static_cast<size_t>(d - 1)].recommended[0] <= rank) {
            deepest = d;
        }
    }
    return deepest;
}

bool goalReachedIn(int dungeon) {
    return bk::Prefs::getInt("Dungeon" + std::to_string(dungeon) + "ReachedGoal", 0) == 1;
}

namespace {

// The dungeon the composition room's pieces are sought for: the deepest open one, unless a goal
// the rank passed two ranks ago is still unreached. A rank-30 hero who had not reached the sea's
// goal went there with the volcano's water sword, and never looked for the wood sword's holy
// branch: 48 goal runs, none through.
int craftDungeon(int rank) {
    for (int d = 1; d <= 4; ++d) {
        if (dungeonFacts()[static_cast<size_t>(d - 1)].recommended[8] + 2 <= rank &&
            !goalReachedIn(d)) {
            return d;
        }
    }
    return deepestOpen(rank);
}

}  // namespace

std::map<int, int> missionReserve(int rank) {
    std::map<int, int> out;
    const MissionNeeds needs = openMissionNeeds(rank, savedFile("MissionSaveData.json"));
    for (const auto& [tag, count] : needs.counts) {
        if (auto it = catalogue().material.find(tag); it != catalogue().material.end()) {
            out[it->second] += count;
        }
    }
    return out;
}

// The materials the rank's open missions need more of than the bags hold, and those of the
// element-matched pieces the composition room could make for the dungeon of craftDungeon: its
// late areas are not won in shop pieces, and no mission asks for a rainbow shell.
std::set<std::string> shortMaterials(int rank, bool withCrafts) {
    std::set<std::string> out;
    const MissionNeeds needs = openMissionNeeds(rank, savedFile("MissionSaveData.json"));
    const auto held = heldMaterials();
    for (const auto& [tag, count] : needs.counts) {
        auto it = catalogue().material.find(tag);
        const int have =
            it != catalogue().material.end() && held.count(it->second) ? held.at(it->second) : 0;
        if (have < count) {
            out.insert(tag);
        }
    }
    if (const int level = compositionLevel(); withCrafts && level > 0) {
        const std::set<int> crafts = craftShort(craftDungeon(rank), level, missionReserve(rank));
        for (const auto& [tag, position] : catalogue().material) {
            if (crafts.count(position) != 0) {
                out.insert(tag);
            }
        }
    }
    return out;
}

// Whether one of the areas from `first` to `last` (0-based) of a dungeon gives one of `wanted`.
// The chance, summed over the areas' waves, that they give one of the wanted materials.
double areasGive(const DungeonFacts& f, int first, int last, const std::set<std::string>& wanted) {
    double chance = 0;
    for (int a = std::max(first, 0); a <= last && a < 9; ++a) {
        for (const auto& w : wanted) {
            if (auto it = f.finds[static_cast<size_t>(a)].find(w);
                it != f.finds[static_cast<size_t>(a)].end()) {
                chance += it->second;
            }
        }
    }
    return chance;
}

// Whether a dungeon's last two areas give one of `wanted` that no dungeon's first seven give: a
// day's run turns home by the seventh area, so it never finds it.
bool onlyLastAreasGive(int dungeon, const std::set<std::string>& wanted) {
    const auto& facts = dungeonFacts();
    for (const auto& w : wanted) {
        const std::set<std::string> one{w};
        bool early = false;
        for (const auto& f : facts) {
            early = early || areasGive(f, 0, 6, one) > 0;
        }
        if (!early && areasGive(facts[static_cast<size_t>(dungeon - 1)], 7, 8, one) > 0) {
            return true;
        }
    }
    return false;
}

// What a day's run looks for: the short materials, less those only a dungeon's last areas
// give. Runs after the emblem a craft wanted went to the volcano's seventh area for it, which
// it never gives, and were knocked out there one time in three.
std::set<std::string> dayWants(int rank, bool withCrafts) {
    std::set<std::string> out = shortMaterials(rank, withCrafts);
    std::erase_if(out, [](const std::string& m) {
        for (int d = 1; d <= 4; ++d) {
            if (onlyLastAreasGive(d, {m})) {
                return true;
            }
        }
        return false;
    });
    return out;
}

// What a day's run goes for: the missions' materials first, the crafts' once those are in. A
// rank-17 hero whose big houses waited on lime stone from the cave spent twelve hours in the
// sea's middle areas, whose big coral (for a craft) outweighed it.
std::set<std::string> runWants(int rank) {
    std::set<std::string> out = dayWants(rank, false);
    return out.empty() ? dayWants(rank) : out;
}

// What a cost asks beyond what is held ("" when it can be paid).
std::string shortOf(int money, const bk::Json& materials, int purse,
                    const std::map<int, int>& held) {
    std::string missing;
    if (money > purse) {
        missing += std::to_string(money - purse) + " coins";
    }
    for (const auto& m : materials) {
        const std::string tag = m.value("_material", "");
        auto it = catalogue().material.find(tag);
        const int have = it != catalogue().material.end() && held.count(it->second) != 0
                             ? held.at(it->second)
                             : 0;
        const int need = m.value("_needNum", 0);
        if (have < need) {
            missing += (missing.empty() ? "" : " ") + std::to_string(need - have) + " " + tag;
        }
    }
    return missing;
}

// The lowest floor's first free run of `width` slots: {floor (from 1), slot (from 1)}.
std::optional<std::pair<int, int>> freeSlot(int width) {
    const int floors = bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    std::vector<std::array<bool, kSlots>> used(static_cast<size_t>(std::max(floors, 0)) + 1);
    if (auto j = savedFile("RoomSaveData.json"); j && j->contains("_roomList")) {
        for (const auto& r : (*j)["_roomList"]) {
            const int f = r.value("_floor", 0);
            const int n = r.value("_number", 0);
            const int k = r.value("_kind", 0);
            if (f < 1 || f > floors || k < 0 || k >= static_cast<int>(kRoomWidth.size())) {
                continue;
            }
            for (int slot = n - 1; slot < n - 1 + kRoomWidth[static_cast<size_t>(k)]; ++slot) {
                if (slot >= 0 && slot < kSlots) {
                    used[static_cast<size_t>(f)][static_cast<size_t>(slot)] = true;
                }
            }
        }
    }
    for (int f = 1; f <= floors; ++f) {
        for (int slot = 0; slot + width <= kSlots; ++slot) {
            bool free = true;
            for (int k = slot; k < slot + width; ++k) {
                free = free && !used[static_cast<size_t>(f)][static_cast<size_t>(k)];
            }
            if (free) {
                return std::pair<int, int>{f, slot + 1};
            }
        }
    }
    return std::nullopt;
}

int widthOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(kRoomWidth.size())
               ? kRoomWidth[static_cast<size_t>(kind)]
               : 1;
}

// The catalogue entries built so far, by (rank entry, position).
std::set<std::pair<int, int>> builtEntries() {
    std::set<std::pair<int, int>> built;
    if (auto j = savedFile("BuildSaveData.json"); j && j->contains("_buildList")) {
        for (const auto& b : (*j)["_buildList"]) {
            if (b.value("_build", false)) {
                built.insert({b.value("_rank", 0), b.value("_index", 0)});
            }
        }
    }
    return built;
}

// Whether a build of the rank's own entry, not yet built, has all its materials in the bag and
// waits on coins alone.
bool buildWaitsOnCoins(int rank, int purse) {
    const auto held = heldMaterials();
    const auto built = builtEntries();
    for (const auto& entry : catalogue().builds) {
        if (entry.value("_rank", 0) != rank) {
            continue;
        }
        int index = 0;
        for (const auto& b : entry["_buildList"]) {
            if (built.count({rank, index++}) == 0 && b.value("_money", 0) > purse &&
                shortOf(0, b["_materialList"], purse, held).empty()) {
                return true;
            }
        }
    }
    return false;
}

// Whether an open level-up mission of the rank waits on coins alone: the level-up to its target
// level costs more than the purse holds (the missions' materials are looked at by the caller).
bool levelUpWaitsOnCoins(int rank, int purse) {
    const MissionNeeds needs = openMissionNeeds(rank, savedFile("MissionSaveData.json"));
    for (const auto& [kind, target] : needs.levelUpTargets) {
        if (const bk::Json* up = levelUpFrom(kind, target - 1);
            up != nullptr && up->value("_money", 0) > purse) {
            return true;
        }
    }
    return false;
}

// ---- reading the saved game ----

int Player::rank() const {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
}

int Player::coins() const {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
}

// The coins the shops may have: what the purse holds beyond a coin mission's sum. A player
// told to save 500 coins does not spend them on a better sword first.
int Player::spareCoins() const {
    const int kept = openMissionNeeds(rank(), savedFile("MissionSaveData.json")).coins;
    return std::max(0, coins() - kept);
}

int Player::hp() const {
    return PlayerStats::PLAYER_CURRENT_HP;
}

int Player::hpMax() const {
    return PlayerStats::PLAYER_MAX_HP;
}

bool Player::goalReached(int dungeon) const {
    return goalReachedIn(dungeon);
}

// What the purse, the rank, the building and the material bag hold: a look at a list that
// found nothing to do is not repeated until this changes.
std::string Player::snapshot() const {
    const std::string dir = bk::Files::dataDir();
    auto tools =
        bk::Files::readText((std::filesystem::path(dir) / "ToolItemSaveData.json").string());
    auto rooms = bk::Files::readText((std::filesystem::path(dir) / "RoomSaveData.json").string());
    return std::to_string(coins()) + "|" + std::to_string(rank()) + "|" +
           std::to_string(bk::Prefs::getInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1)) + "|" +
           tools.value_or("") + "|" + rooms.value_or("");
}

// Seconds until the first house is due (0 when one is due now; a day when there is none).
int64_t Player::secondsToNextRent() const {
    auto text = bk::Files::readText(
        (std::filesystem::path(bk::Files::dataDir()) / "RoomSaveData.json").string());
    auto j = text ? bk::parseJson(*text) : std::nullopt;
    int64_t best = 24 * 3600;
    if (!j || !j->contains("_roomList")) {
        return best;
    }
    const int64_t now = TimeTool::getNowUnixTime();
    for (const auto& r : (*j)["_roomList"]) {
        const int kind = r.value("_kind", -1);
        if (kind == 0 || kind == 7 || kind == 8) {
            best = std::min<int64_t>(best, std::max<int64_t>(0, r.value("_updateTime", 0) - now));
        }
    }
    return best;
}

// ---- the bags the run draws on ----

// Weapons and armour in the bag, and whether the one of each kind that is worn is among them.
std::array<bool, 2> Player::wornPieces(std::array<int, 2>* heldOut) const {
    std::array<int, 2> held{};
    if (auto j = savedFile("EquipmentSaveData.json"); j && j->contains("_equipmentList")) {
        for (const auto& r : (*j)["_equipmentList"]) {
            const int k = r.value("_kind", -1);
            if (k == 0 || k == 1) {
                ++held[static_cast<size_t>(k)];
            }
        }
    }
    const std::array<const std::string*, 2> worn = {&PrefKey::EQUIP_WEAPON_INVENTORY_NUM,
                                                    &PrefKey::EQUIP_ARMOR_INVENTORY_NUM};
    std::array<bool, 2> on{};
    for (size_t k = 0; k < 2; ++k) {
        const int at = bk::Prefs::getInt(*worn[k], 0);
        on[k] = at >= 0 && at < held[k];
    }
    if (heldOut != nullptr) {
        *heldOut = held;
    }
    return on;
}

bool Player::brokeWithSpare() const {
    std::array<int, 2> held{};
    const std::array<bool, 2> on = wornPieces(&held);
    return (held[0] > 0 && !on[0]) || (held[1] > 0 && !on[1]);
}

bool Player::bareHanded() const {
    return !wornPieces(nullptr)[0];
}

int Player::bottlesHeld() const {
    int n = 0;
    if (auto j = savedFile("ToolItemSaveData.json"); j && j->contains("_toolList")) {
        for (const auto& r : (*j)["_toolList"]) {
            if (r.value("_kind", -1) == 0 && r.value("_index", -1) == kHealBottle) {
                n += r.value("_num", 0);
            }
        }
    }
    return n;
}

bool Player::toolHeld(int index) const {
    if (auto j = savedFile("ToolItemSaveData.json"); j && j->contains("_toolList")) {
        for (const auto& r : (*j)["_toolList"]) {
            if (r.value("_kind", -1) == 0 && r.value("_index", -1) == index &&
                r.value("_num", 0) > 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace player

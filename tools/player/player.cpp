#include "tools/player/player.h"
#include "tools/player/player_look.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "app/script_driver.h"
#include "engine/backend/backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_frame.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/time_tool.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/rent.h"
#include "game/progression/build_temp_data.h"
#include "game/text/localizer.h"

namespace player {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSlots = 6;
constexpr int kHealBottle = 0;  // positions in the tool list
constexpr int kEscapeBomb = 1;
constexpr int kBottlesForDeep = 3;  // heal bottles a run past a knock-out or to a goal takes
constexpr const char* kToolTags[] = {"T00_HealBottle", "T01_EscapeBomb"};
// The durability below which a shop piece is too fragile to buy: about a run's blows.
constexpr int kSturdy = 20;
// Coins beyond half as much again as the last shop trip left that send the hero shopping again.
constexpr int kWaitShopCoins = 200;

// Room widths in slots by kind number (normal house, weapon, armour, tool, composition, pawn,
// smith, big house, celebrity house), as the building draws them.
constexpr std::array<int, 9> kRoomWidth = {1, 2, 2, 1, 2, 1, 1, 2, 3};

// The first start point of each dungeon's three (areas 1, 4, 7) and what each area asks.
struct DungeonFacts {
    std::array<int, 9> recommended{};
    std::array<int, 2> warpRank{};
    // The materials its boxes and monsters give, each with the chance a wave gives it.
    std::array<std::map<std::string, double>, 9> finds;
};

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

}  // namespace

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

// What the rank's open missions hold back: the materials an open build or collect mission
// needs, and the room kinds an open level-up mission asks for. A player keeps the wood for the
// floor the rank asks for rather than spending it on a level-up nobody asked for.
struct MissionNeeds {
    std::set<std::string> materials;
    std::map<std::string, int> counts;  // how many of each, over the open missions
    std::set<int> levelUpKinds;
};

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
            } else if (cls == "LevelUpMissionData") {
                if (auto it = catalogue().kind.find(kind); it != catalogue().kind.end()) {
                    out.levelUpKinds.insert(it->second);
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

// The dungeon the composition room's pieces are sought for: the deepest open one, unless a goal
// the rank passed two ranks ago is still unreached. A rank-30 hero who had not reached the sea's
// goal went there with the volcano's water sword, and never looked for the wood sword's holy
// branch: 48 goal runs, none through.
bool goalReachedIn(int dungeon) {
    return bk::Prefs::getInt("Dungeon" + std::to_string(dungeon) + "ReachedGoal", 0) == 1;
}

int craftDungeon(int rank) {
    for (int d = 1; d <= 4; ++d) {
        if (dungeonFacts()[static_cast<size_t>(d - 1)].recommended[8] + 2 <= rank &&
            !goalReachedIn(d)) {
            return d;
        }
    }
    return deepestOpen(rank);
}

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
std::set<std::string> shortMaterials(int rank, bool withCrafts = true) {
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
std::set<std::string> dayWants(int rank, bool withCrafts = true) {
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

int toInt(const std::string& s, int fallback) {
    int v = fallback;
    const char* b = s.data();
    while (b < s.data() + s.size() && (*b == ' ' || *b == '+')) {
        ++b;
    }
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
    return ec == std::errc() ? v : fallback;
}

const bk::Text* textOf(const bk::GameObject& g) {
    if (auto* t = g.getComponent<bk::Text>()) {
        return t;
    }
    return g.getComponentInChildren<bk::Text>();
}

// The first active descendant of `root` with that name, depth first.
bk::GameObject* findActive(bk::GameObject& root, const std::string& name) {
    for (int i = 0; i < root.transform().childCount(); ++i) {
        bk::GameObject& c = root.transform().child(i)->gameObject();
        if (!c.activeInHierarchy()) {
            continue;
        }
        if (c.name() == name) {
            return &c;
        }
        if (bk::GameObject* deeper = findActive(c, name)) {
            return deeper;
        }
    }
    return nullptr;
}

bool firstHitIs(const bk::GameObject& g, bool whereNothingHits) {
    const auto p = bk::Ui::screenCenterOf(g);
    if (!p) {
        return false;
    }
    const auto hits = bk::EventSystem::raycastAll(*p);
    if (hits.empty() || hits.front().gameObject == nullptr) {
        return whereNothingHits;
    }
    for (const bk::Transform* t = &hits.front().gameObject->transform(); t != nullptr;
         t = t->parent()) {
        if (&t->gameObject() == &g) {
            return true;
        }
    }
    return false;
}

// A control under another window cannot be pressed, as a person could not press it. A point
// where nothing takes hits is left to the tap itself.
bool buttonReady(const bk::GameObject& g) {
    if (!g.activeInHierarchy()) {
        return false;
    }
    const bk::Button* b = g.getComponent<bk::Button>();
    return (b == nullptr || b->isInteractable()) && firstHitIs(g, true);
}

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

// ---- looking ----

bk::GameObject* Player::live(const std::string& path) {
    return bk::GameObject::find(path);
}

bool Player::pressable(const std::string& path) {
    bk::GameObject* g = live(path);
    return g != nullptr && buttonReady(*g);
}

std::string Player::textAt(const std::string& path) {
    bk::GameObject* g = live(path);
    const bk::Text* t = g != nullptr ? textOf(*g) : nullptr;
    return t != nullptr ? t->text() : std::string();
}

int Player::numberAt(const std::string& path, int fallback) {
    return toInt(textAt(path), fallback);
}

std::string Player::pathOf(const bk::GameObject& g) {
    std::string path = g.name();
    for (bk::Transform* p = g.transform().parent(); p != nullptr; p = p->parent()) {
        path = p->gameObject().name() + "/" + path;
    }
    return path;
}

// Every control that a tap would reach now: the stuck report lists them.
std::string Player::pressableButtons() const {
    std::string out;
    bk::Engine::forEachLiveComponent([&](bk::Component* c) {
        if (auto* b = dynamic_cast<bk::Button*>(c); b != nullptr && b->isInteractable()) {
            out += (out.empty() ? "" : "; ") + pathOf(b->gameObject());
        }
    });
    return out;
}

// ---- acting ----

// The same control pressed again and again with nothing changing is a screen the player
// cannot leave. A long battle presses "attack" many times, but each turn moves the hit points
// or the message on.
void Player::noteTap(const std::string& path) {
    // The monster's hit points count as a change: a blow of 1 on a rock that never strikes
    // back is slow, not stuck.
    const auto* monster = bk::Engine::findObjectOfType<MonsterStats>();
    const std::string mark = std::to_string(hp()) + "/" + std::to_string(coins()) + "/" +
                             (monster ? std::to_string(monster->_HP) : std::string("-")) + "/" +
                             textAt("Canvas_UI/MessageWindow/Text");
    repeats_ = path == lastTap_ && mark == lastMark_ ? repeats_ + 1 : 0;
    lastTap_ = path;
    lastMark_ = mark;
    if (repeats_ == 20) {
        record("stall", path + " " + mark);
    }
    if (repeats_ >= 40) {
        stop("a screen it cannot leave: pressing " + path + " changes nothing (" + mark + ")",
             false);
    }
}

bool Player::tap(const std::string& path, int waitFrames) {
    std::string why;
    if (!app::pressObject(path, why)) {
        return false;
    }
    noteTap(path);
    if (trace_) {
        std::fprintf(stderr, "player %.1f: tap %s\n", actingSeconds(), path.c_str());
    }
    idle(waitFrames);
    return true;
}

bool Player::scrollIntoView(bk::GameObject& row, const std::string& listPath, float margin) {
    bk::GameObject* list = live(listPath);
    auto* frame = list ? list->getComponent<bk::RectTransform>() : nullptr;
    const auto centre = bk::Ui::screenCenterOf(row);
    if (frame == nullptr || !centre) {
        return false;
    }
    const bk::Rect view = frame->worldBounds();
    // The margin (half a row by default) keeps the whole row, not only its centre, in sight.
    const float x = view.x + view.width / 2.0f;
    float shift = 0.0f;  // how far the content must move up (screen y grows upwards)
    if (centre->y < view.y + margin) {
        shift = view.y + margin - centre->y;
    } else if (centre->y > view.y + view.height - margin) {
        shift = view.y + view.height - margin - centre->y;
    }
    if (shift == 0.0f) {
        return false;
    }
    shift = std::clamp(shift, -view.height / 2.0f, view.height / 2.0f);
    const float from = view.y + view.height / 2.0f - shift / 2.0f;
    app::dragBetween({x, from}, {x, from + shift});
    if (trace_) {
        std::fprintf(stderr, "player %.1f: drag %s by %.0f\n", actingSeconds(), listPath.c_str(),
                     shift);
    }
    idle(3);
    return true;
}

// A room of the building, dragged towards the middle of the screen first: the popup a tap opens
// stands by the room, and on a tall building one off the screen cannot be pressed.
bool Player::tapRoom(int floor, int number, int waitFrames) {
    const std::string path = kBuilding + std::to_string(floor) + "/Room" + std::to_string(number);
    roomDragged_ = false;
    if (bk::GameObject* room = live(path);
        room != nullptr && roomDrags_ < 6 && scrollIntoView(*room, "MansionCanvas", 300.0f)) {
        ++roomDrags_;
        roomDragged_ = true;  // the caller taps again next frame: the popup is not open yet
        return true;
    }
    roomDrags_ = 0;
    return tap(path, waitFrames);
}

bool Player::tapObject(bk::GameObject& g, int waitFrames) {
    auto p = bk::Ui::screenCenterOf(g);
    if (!p) {
        return false;
    }
    app::pressAt(*p);
    noteTap(pathOf(g));
    if (trace_) {
        std::fprintf(stderr, "player %.1f: tap %s\n", actingSeconds(), pathOf(g).c_str());
    }
    idle(waitFrames);
    return true;
}

// Waiting is what a player does with the phone put away: the game goes to the background, the
// clock moves on, and the game comes back (hit points are credited for the time away then).
void Player::waitClock(int64_t seconds, const char* why) {
    bk::Engine::postApplicationFocus(false);
    bk::Engine::postApplicationPause(true);
    away_ = seconds;
    record("wait", std::string(why) + " " + std::to_string(seconds) + "s");
    idle(1);
}

// ---- reading the saved game ----

int Player::rank() const {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
}

int Player::coins() const {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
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

// ---- report ----

void Player::record(const std::string& event, const std::string& detail) {
    if (csv_ == nullptr) {
        return;
    }
    std::string d = detail;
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
    std::fflush(csv_);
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

// ---- the mansion ----

// Windows that only wait for their OK, and the guards of running animations.
bool Player::dismissModals() {
    if (live("BuildCanvas/MenuGuard") != nullptr || live("DialogCanvas/LevelUpGuard") != nullptr) {
        idle(30);
        return true;
    }
    if (pressable("Canvas/ReviewWindow/Panel/CloseButton")) {
        tap("Canvas/ReviewWindow/Panel/CloseButton", 3);  // the rating prompt: later
        return true;
    }
    if (pressable("TitleCanvas/Title/StartButton")) {
        tap("TitleCanvas/Title/StartButton", 3);
        record("title");
        return true;
    }
    if (bk::GameObject* tutorial = live("TutorialCanvas/TutorialManager")) {
        if (bk::GameObject* next = findActive(*tutorial, "NextButton");
            next && buttonReady(*next)) {
            tapObject(*next, 3);
            return true;
        }
    }
    if (pressable("ProgressionCanvas/RankUpWindow/Frame/OKButton")) {
        tap("ProgressionCanvas/RankUpWindow/Frame/OKButton", 3);
        return true;
    }
    static const char* const kOk[] = {
        "BuildCanvas/BuildComplete/Panel/OkButton",
        "DialogCanvas/LevelUpCompleteWindow/Panel/OkButton",
        "ProgressionCanvas/AchievementWindow/PresentWindow/OKButton",
        "ProgressionCanvas/AchievementWindow/FullBagWindow/OKButton",
        "DialogCanvas/NoHealWindow/Panel/OkButton",
        "DialogCanvas/HpNotEnoughWindow/Panel/OkButton",
    };
    for (const char* path : kOk) {
        if (pressable(path)) {
            if (std::string(path).find("BuildComplete") != std::string::npos) {
                record("build", textAt("BuildCanvas/BuildComplete/Panel/Name"));
                missionsDue_ = true;
            } else if (std::string(path).find("LevelUpComplete") != std::string::npos) {
                record("level_up");
                missionsDue_ = true;
            }
            tap(path, 3);
            return true;
        }
    }
    // The mission window stays until its stamps have landed: close it, then give it a second.
    if (live("ProgressionCanvas/MissionWindow") != nullptr) {
        if (task_ == Task::Missions && taskStep_ < 3) {
            return false;  // the mission look closes it itself
        }
        tap("ProgressionCanvas/MissionWindow/Frame/CloseButton", 60);
        return true;
    }
    return false;
}

bool Player::collectRent() {
    auto* collect = bk::Engine::findObjectOfType<MenuMoneyCollectButton>();
    if (collect == nullptr || !collect->isMoneyCollect()) {
        return false;
    }
    const int before = coins();
    if (!tapObject(collect->gameObject(), 45)) {
        return false;
    }
    record("rent", std::to_string(before));
    return true;
}

bool Player::openMenuBoard() {
    if (live(std::string(kBoard) + "MenuBuildButton") != nullptr) {
        return false;
    }
    if (tap("MenuCanvas/MenuButton", 25)) {
        return true;
    }
    return false;
}

bool Player::closeMenuBoard() {
    if (live("MenuCanvas/MenuBoard/CloseArea") == nullptr) {
        return false;
    }
    tap("MenuCanvas/MenuBoard/CloseArea", 25);
    return true;
}

// The mission window: opening it counts what the bags and purse hold; closing it with every
// mission of the rank done raises the rank.
bool Player::stepMissions() {
    switch (taskStep_) {
        case 0:
            ++taskStep_;
            if (openMenuBoard()) {
                return true;
            }
            [[fallthrough]];
        case 1:
            ++taskStep_;
            if (tap(std::string(kBoard) + "MenuMissionButton", 30)) {
                return true;
            }
            [[fallthrough]];
        case 2:
            ++taskStep_;
            if (live("ProgressionCanvas/MissionWindow") != nullptr) {
                tap("ProgressionCanvas/MissionWindow/Frame/CloseButton", 60);
                return true;
            }
            [[fallthrough]];
        default:
            missionsDue_ = false;
            return false;
    }
}

bool Player::stepAchievements() {
    const std::string window = "ProgressionCanvas/AchievementWindow";
    if (taskStep_ == 0) {
        ++taskStep_;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        ++taskStep_;
        if (tap(std::string(kBoard) + "MenuAchievementButton", 3)) {
            return true;
        }
    }
    if (bk::GameObject* list = live(window + "/Frame/List/Content")) {
        if (taskStep_ < 40) {
            if (bk::GameObject* present = findActive(*list, "PresentButton");
                present != nullptr && buttonReady(*present)) {
                ++taskStep_;
                record("achievement", pathOf(present->transform().parent()->gameObject()));
                tapObject(*present, 3);
                return true;
            }
        }
        tap(window + "/Frame/CloseButton", 3);
        return true;
    }
    achievementsDue_ = false;
    return false;
}

// The material rows of a panel as "name use/have" lines, for the report.
std::string Player::materialRows(const std::string& panel) {
    std::string out;
    if (bk::GameObject* rows = live(panel + "/Materials")) {
        for (int i = 0; i < rows->transform().childCount(); ++i) {
            bk::GameObject& row = rows->transform().child(i)->gameObject();
            if (!row.activeInHierarchy()) {
                continue;
            }
            for (const char* part : {"NameText", "UseText", "HaveText"}) {
                bk::Transform* t = row.transform().find(part);
                const bk::Text* x = t ? textOf(t->gameObject()) : nullptr;
                out += (x ? x->text() : std::string("?")) + " ";
            }
            out += "| ";
        }
    }
    return out;
}

// Whether the purse and the bags hold what a material panel asks.
bool Player::materialsSuffice(const std::string& panel, int purse) const {
    const int sum = numberAt(panel + "/Sum", -1);
    if (sum < 0 || sum > purse) {
        return false;
    }
    bk::GameObject* rows = live(panel + "/Materials");
    if (rows == nullptr) {
        return true;
    }
    for (int i = 0; i < rows->transform().childCount(); ++i) {
        bk::GameObject& row = rows->transform().child(i)->gameObject();
        if (!row.activeInHierarchy() || row.name() != "MaterialRow") {
            continue;
        }
        bk::Transform* use = row.transform().find("UseText");
        bk::Transform* have = row.transform().find("HaveText");
        const bk::Text* u = use ? textOf(use->gameObject()) : nullptr;
        const bk::Text* h = have ? textOf(have->gameObject()) : nullptr;
        if (u == nullptr || h == nullptr || toInt(h->text(), 0) < toInt(u->text(), 1 << 30)) {
            return false;
        }
    }
    return true;
}

// The placement overlay is up: the first free run of slots wide enough, lowest floor first.
namespace {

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

}  // namespace

// The placement overlay is up: the first free run of slots wide enough, lowest floor first.
bool Player::placeRoom() {
    auto* temp = bk::Engine::findObjectOfType<BuildTempData>();
    const BuildData* entry = temp != nullptr ? temp->getBuildData() : nullptr;
    const int kind = entry != nullptr ? static_cast<int>(entry->DetailKind()) : 0;
    if (auto at = freeSlot(widthOf(kind))) {
        return tap(kBuilding + std::to_string(at->first) + "/Vacant" + std::to_string(at->second),
                   3);
    }
    return false;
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

// The build list: the first row the purse and bags can pay is opened and built. The list is
// opened only then, so the player never needs its close control.
int Player::affordableBuildRow() {
    const int r = rank();
    const int purse = coins();
    const auto held = heldMaterials();
    const auto built = builtEntries();
    int row = 0;
    std::string refusals;
    for (const auto& entry : catalogue().builds) {
        const int entryRank = entry.value("_rank", 0);
        if (entryRank > r) {
            break;
        }
        int index = 0;
        for (const auto& b : entry["_buildList"]) {
            if (built.count({entryRank, index++}) != 0) {
                continue;
            }
            std::string missing = shortOf(b.value("_money", 0), b["_materialList"], purse, held);
            auto kind = catalogue().kind.find(b.value("_detailKind", ""));
            const bool storey = kind != catalogue().kind.end() && kind->second == 9;
            if (!storey && kind != catalogue().kind.end() && !freeSlot(widthOf(kind->second))) {
                missing += (missing.empty() ? "" : " ") + std::string("a free slot");
            }
            if (missing.empty()) {
                return row;
            }
            refusals += (refusals.empty() ? "" : "; ") + b.value("_languageNameTag", "") +
                        " needs " + missing;
            ++row;
        }
    }
    lastRefusal_ = refusals.empty() ? "nothing left to build at this rank" : refusals;
    return -1;
}

bool Player::stepBuild() {
    const std::string list = "BuildCanvas/BuildListWindow";
    const std::string material = "BuildCanvas/MaterialWindow/Panel";
    if (live("BuildCanvas/PlacementControls/DecideButton") != nullptr) {
        if (taskStep_ == 10) {
            taskStep_ = 11;
            tap("BuildCanvas/PlacementControls/DecideButton", 5);
            return true;
        }
        if (placeRoom()) {
            taskStep_ = 10;
            return true;
        }
        lastRefusal_ = "no free slots for the room";
        tap("BuildCanvas/PlacementControls/CancelButton", 3);
        builtAt_ = snapshot();
        taskStep_ = 20;
        return true;
    }
    if (live(material) != nullptr) {
        if (taskStep_ < 5) {
            idle(3);  // the panel fills its verdict in the frames after it shows
            taskStep_ = 5;
            return true;
        }
        if (taskStep_ == 5) {
            taskStep_ = 6;
            if (materialsSuffice(material, coins()) &&
                (tap(material + "/PlaceButton", 3) || tap(material + "/StoreyButton", 5))) {
                return true;
            }
        }
        // Still here: the window does not agree with what the saved files say.
        lastRefusal_ = "the material window refused " + textAt(material + "/Title") + " (" +
                       textAt(material + "/Sum") + " coins of " + std::to_string(coins()) +
                       "; materials " + materialRows(material) + ")";
        record("refused", lastRefusal_);
        builtAt_ = snapshot();
        tap(material + "/BackButton", 3);
        taskStep_ = 20;
        return true;
    }
    if (live(list) != nullptr) {
        if (taskStep_ == 3) {
            taskStep_ = 4;
            if (tap(list + "/Frame/List/Content/Row" + std::to_string(row_), 3)) {
                return true;
            }
        }
        // The row lay below the window's edge: the list is dragged up a screen, and tried again.
        if (taskStep_ == 4 && drags_ < 8) {
            ++drags_;
            taskStep_ = 3;
            app::dragBetween({320.0f, 200.0f}, {320.0f, 900.0f});
            idle(3);
            return true;
        }
        // A list it cannot leave: the close control is the only way out.
        if (!tap(list + "/Frame/CloseButton", 3) || !pressable(list + "/Frame/CloseButton")) {
            stop(
                "a screen it cannot leave: the build list's close control does not answer "
                "(row " +
                    std::to_string(row_) + ")",
                false);
        }
        return true;
    }
    if (taskStep_ == 0) {
        row_ = affordableBuildRow();
        if (row_ < 0) {
            builtAt_ = snapshot();
            return false;
        }
        taskStep_ = 1;
        drags_ = 0;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 3;
        if (tap(std::string(kBoard) + "MenuBuildButton", 3)) {
            return true;
        }
    }
    return false;
}

// The first room the purse and bags can raise a level, cheapest first.
int Player::affordableLevelUp() {
    auto j = savedFile("RoomSaveData.json");
    if (!j || !j->contains("_roomList")) {
        return -1;
    }
    const int purse = coins();
    const auto held = heldMaterials();
    const MissionNeeds needs = openMissionNeeds(rank(), savedFile("MissionSaveData.json"));
    int best = -1;
    int bestCost = 1 << 30;
    int i = 0;
    for (const auto& r : (*j)["_roomList"]) {
        const int kind = r.value("_kind", -1);
        const int level = r.value("_level", 0);
        const bool asked = needs.levelUpKinds.count(kind) != 0;
        if (const bk::Json* up = levelUpFrom(kind, level)) {
            const int money = up->value("_money", 0);
            bool holdsBack = false;
            for (const auto& need : (*up)["_materialList"]) {
                holdsBack = holdsBack || needs.materials.count(need.value("_material", "")) != 0;
            }
            if ((!holdsBack || asked) &&
                shortOf(money, (*up)["_materialList"], purse, held).empty() && money < bestCost) {
                best = i;
                bestCost = money;
            }
        }
        ++i;
    }
    return best;
}

bool Player::stepLevelUp() {
    const std::string dialog = "DialogCanvas/LevelUpWindow/Panel";
    const std::string popup = "EnterCanvas/EnterManager";
    if (live(dialog) != nullptr) {
        if (taskStep_ != 5) {
            taskStep_ = 5;
            idle(3);
            return true;
        }
        taskStep_ = 6;
        if (materialsSuffice(dialog, coins())) {
            tap(dialog + "/ConfirmButton", 5);
            return true;
        }
        leveledAt_ = snapshot();
        tap(dialog + "/CancelButton", 3);
        return true;
    }
    if (live(popup + "/EnterWindow") != nullptr) {
        const bool maxed = live(popup + "/EnterWindow/LevelUpButton/MaxLevel") != nullptr;
        if (taskStep_ == 2 && !maxed && pressable(popup + "/EnterWindow/LevelUpButton")) {
            taskStep_ = 3;
            tap(popup + "/EnterWindow/LevelUpButton", 3);
            return true;
        }
        leveledAt_ = snapshot();
        tap(popup + "/CloseArea", 3);
        return true;
    }
    if (taskStep_ == 0) {
        const int room = affordableLevelUp();
        if (room < 0) {
            leveledAt_ = snapshot();
            return false;
        }
        taskStep_ = 1;
        room_ = static_cast<size_t>(room);
        if (closeMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        auto j = savedFile("RoomSaveData.json");
        if (!j || !j->contains("_roomList") || room_ >= (*j)["_roomList"].size()) {
            return false;
        }
        const auto& r = (*j)["_roomList"][room_];
        taskStep_ = 2;
        if (tapRoom(r.value("_floor", 1), r.value("_number", 1), 3)) {
            taskStep_ = roomDragged_ ? 1 : 2;
            return true;
        }
        leveledAt_ = snapshot();
    }
    return false;
}

// A round of the weapon, armour and tool shops: the dearest piece the purse can spare that is
// dearer than the last one bought there (the dungeon's equipment window then wears the
// strongest), and heal bottles up to five.
bool Player::stepShops() {
    static const std::array<std::pair<int, const char*>, 3> kShops = {
        std::pair<int, const char*>{1, "ShopCanvas/WeaponShopWindow"},
        {2, "ShopCanvas/ArmorShopWindow"},
        {3, "ShopCanvas/ToolShopWindow"}};
    for (const auto& [kind, window] : kShops) {
        const std::string w = window;
        if (live(w) == nullptr) {
            continue;
        }
        if (pressable(w + "/Complete/Panel/OkButton")) {
            // The shop's own notice is what says the piece was bought.
            if (pendingPrice_ > 0) {
                if (kind == 3) {
                    bottles_ += pendingBomb_ ? 0 : 1;
                } else {
                    boughtPrice_[static_cast<size_t>(kind)] = pendingPrice_;
                }
                record("buy", w.substr(w.find('/') + 1) + " " + std::to_string(pendingPrice_));
                pendingPrice_ = 0;
            }
            tap(w + "/Complete/Panel/OkButton", 3);
            return true;
        }
        if (live(w + "/Dialog/Panel") != nullptr) {
            if (shopStep_ == 2) {
                shopStep_ = 3;
                tap(w + "/Dialog/Panel/ConfirmButton", 3);
                return true;
            }
            tap(w + "/Dialog/Panel/CancelButton", 3);
            pendingPrice_ = 0;
            shopStep_ = 4;
            return true;
        }
        if (shopStep_ == 0) {
            shopStep_ = 4;
            bk::GameObject* content = live(w + "/Frame/List/Content");
            const std::string heal = Localizer::Translate("T00_HealBottle_name", "");
            // One smoke bomb rides along for a battle that cannot be won or sat out.
            const std::string bomb = Localizer::Translate("T01_EscapeBomb_name", "");
            const bool bombHeld = toolHeld(kEscapeBomb);
            bk::GameObject* pick = nullptr;
            int pickPrice = 0;
            for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i) {
                bk::GameObject& row = content->transform().child(i)->gameObject();
                bk::Transform* name = row.transform().find("NameText");
                bk::Transform* price = row.transform().find("PriceText");
                const bk::Text* n = name ? textOf(name->gameObject()) : nullptr;
                const bk::Text* p = price ? textOf(price->gameObject()) : nullptr;
                if (!row.activeInHierarchy() || n == nullptr || p == nullptr) {
                    continue;
                }
                const int cost = toInt(p->text(), 1 << 30);
                // A fragile piece (its description says so) would not last a run.
                const int lasts = kind != 3 ? maxDurableOfPieceNamed(kind - 1, n->text()) : 0;
                const bool fragile = lasts > 0 && lasts < kSturdy;
                const bool wanted =
                    !fragile && (kind == 3 ? ((n->text() == heal && bottles_ < 5) ||
                                              (n->text() == bomb && !bombHeld)) &&
                                                 cost * 4 <= coins()
                                           : cost > boughtPrice_[static_cast<size_t>(kind)] &&
                                                 cost * 10 <= coins() * 6 && cost > pickPrice);
                if (wanted) {
                    pick = &row;
                    pickPrice = cost;
                    pendingBomb_ = kind == 3 && n->text() == bomb;
                }
            }
            if (pick != nullptr) {
                // A row below the list's edge is scrolled up first: a tap there would land on
                // whatever lies under the list.
                if (shopDrags_ < 8 && scrollIntoView(*pick, w + "/Frame/List")) {
                    ++shopDrags_;
                    shopStep_ = 0;
                    return true;
                }
                shopDrags_ = 0;
                tapObject(*pick, 2);
                pendingPrice_ = pickPrice;
                shopStep_ = 1;
                return true;
            }
            shopDrags_ = 0;
        }
        if (shopStep_ == 1) {
            shopStep_ = 2;
            tap(w + "/Frame/OkButton", 3);
            return true;
        }
        if (shopStep_ == 3 && kind == 3 && bottles_ < 5) {
            shopStep_ = 0;  // another bottle
            return true;
        }
        shopStep_ = 0;
        pendingPrice_ = 0;  // no dialog came: nothing was bought
        tap(w + "/Frame/CloseButton", 3);
        ++shopIndex_;
        return true;
    }
    if (live("EnterCanvas/EnterManager/EnterWindow") != nullptr) {
        if (!tap("EnterCanvas/EnterManager/EnterWindow/EnterButton", 5)) {
            tap("EnterCanvas/EnterManager/CloseArea", 3);
            ++shopIndex_;
        }
        return true;
    }
    if (taskStep_ == 0) {
        taskStep_ = 1;
        shopIndex_ = 0;
        bottles_ = bottlesHeld();
        // What the bag holds now sets the bar: a piece worn out in the dungeon leaves it, and
        // the old spares left behind are no reason to pass over a better piece the purse
        // can spare.
        for (int k = 0; k < 2; ++k) {
            boughtPrice_[static_cast<size_t>(k + 1)] =
                dearestHeldCost(k);  // rooms: 1 weapon, 2 armour
        }
        if (closeMenuBoard()) {
            return true;
        }
    }
    // The next shop room standing, in the order weapon, armour, tool.
    auto j = savedFile("RoomSaveData.json");
    while (j && j->contains("_roomList") && shopIndex_ < kShops.size()) {
        const int kind = kShops[shopIndex_].first;
        for (const auto& r : (*j)["_roomList"]) {
            if (r.value("_kind", -1) == kind) {
                shopStep_ = 0;
                if (tapRoom(r.value("_floor", 1), r.value("_number", 1), 3)) {
                    return true;
                }
            }
        }
        ++shopIndex_;
    }
    shopsDue_ = false;
    shopCoins_ = coins();
    return false;
}

// The dungeon whose first area the rank reaches, the deepest of them.
int Player::stepBackAt(int dungeon) const {
    const auto d = static_cast<size_t>(std::clamp(dungeon, 1, 4) - 1);
    return stepBackRank_[d] == rank() ? stepBack_[d] : 0;
}

// A dungeon whose goal is still unreached and whose last area the rank has reached, with its
// last start point open: when the hero is ready for it, one run in three goes for it, and every
// run once a day's run has nothing more to look for (after rank 30 the goals are what is left,
// and the maison pieces' emblem is not looked for in the seventh area). A mission
// material only the last areas give sends every run that is ready there (see lastAreasDue).
int Player::goalDue() const {
    if (config_.trialDungeon != 0 || !readyForDeep() || coins() < goalPurse()) {
        return 0;
    }
    const int wall = lastAreasDue();
    std::optional<bool> nothingWanted;  // the bags are read once, when asked
    for (int d = 1; d <= 4; ++d) {
        const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(d - 1)];
        const bool goal = !goalReached(d) && f.recommended[8] <= rank() && f.warpRank[1] <= rank();
        if (goal && runsEnded_ % 3 != 0 && !nothingWanted) {
            nothingWanted = dayWants(rank()).empty();
        }
        if ((goal && (runsEnded_ % 3 == 0 || *nothingWanted)) || d == wall) {
            return d;
        }
    }
    return 0;
}

// The dungeon whose last two areas alone give a material the rank's missions wait on (the
// maison emblem: the volcano's dragon, or its goal), from one rank below its last area and with
// its last start point open; 0 for none. A day's run turns home by the seventh area and never
// finds it.
int Player::lastAreasDue() const {
    if (config_.trialDungeon != 0) {
        return 0;
    }
    std::optional<std::set<std::string>> missing;  // the bags are read once, when asked
    for (int d = 1; d <= 4; ++d) {
        const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(d - 1)];
        if (f.warpRank[1] > rank() || f.recommended[8] > rank() + 1) {
            continue;
        }
        if (!missing) {
            missing = shortMaterials(rank(), false);
        }
        if (onlyLastAreasGive(d, *missing)) {
            return d;
        }
    }
    return 0;
}

// Ready to go past a knock-out or for a goal: bottles to spare, and not straight after a
// knock-out. Each one halves the coins, and a row of them left a hero who could pay for
// neither bottles nor repairs: after one he comes home whole from a start point he wins first.
bool Player::readyForDeep() const {
    return bottlesHeld() >= kBottlesForDeep && consecutiveLosses_ == 0;
}

// The coins a goal run sets out with: the price of the dearest weapon and armour in the bag, so
// that the half a knock-out leaves still pays the smith. Without it, goal runs in worn pieces
// lost the purse by halves until neither repairs nor bottles could be paid.
int Player::goalPurse() const {
    return dearestHeldCost(0) + dearestHeldCost(1);
}

int Player::chosenDungeon() const {
    if (const int goal = goalDue(); goal != 0) {
        return goal;
    }
    const int dungeon = deepestOpen(rank());
    // A material the rank's missions still need sends the hero to the dungeon whose start
    // point, among those the rank opens, most likely gives it (the deeper dungeon of two as
    // likely): the forest's stone is not sought in the cave.
    const auto missing = runWants(rank());
    if (missing.empty()) {
        return dungeon;
    }
    // First only the start points the select screen would take (one that knocked the hero out
    // is left for the one before it); when none of those gives the material, any of them.
    bool limited = true;
    auto chance = [&](int d) {
        const DungeonFacts& f = dungeonFacts()[static_cast<size_t>(d - 1)];
        const int deepest = limited ? 2 - std::clamp(stepBackAt(d), 0, 2) : 2;
        double best = 0;
        for (int k = 0; k <= deepest; ++k) {
            // A later start point opens behind its warp gate, whose rank may be above the
            // area's recommended one (the volcano's fourth area: 24, its gate: 25).
            if (f.recommended[static_cast<size_t>(3 * k)] <= rank() &&
                (k == 0 || f.warpRank[static_cast<size_t>(k - 1)] <= rank())) {
                best = std::max(best, areasGive(f, 3 * k, 3 * k + 2, missing));
            }
        }
        return best;
    };
    int pick = dungeon;
    // The second pass sends the hero past a start point that knocked it out: only when he is
    // ready for it.
    const int passes = readyForDeep() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        limited = pass == 0;
        pick = dungeon;
        double best = chance(dungeon);
        for (int d = dungeon - 1; d >= 1; --d) {
            if (const double c = chance(d); c > best * 1.001) {
                best = c;
                pick = d;
            }
        }
        if (best > 0) {
            break;
        }
    }
    return pick;
}

// The mansion's dungeon button: the board, then the gate to the select screen.
bool Player::stepDungeon() {
    if (taskStep_ == 0) {
        taskStep_ = 1;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 2;
        if (tap(std::string(kBoard) + "MenuDungeonButton", 30)) {
            return true;
        }
    }
    return false;
}

// The select screen: the dungeon that fits the rank, and its deepest start point that is open
// and whose area the rank reaches.
void Player::select() {
    const int dungeon = config_.trialDungeon != 0 ? config_.trialDungeon : chosenDungeon();
    const std::string panel = "SelectCanvas/AreaSelecter/Panel/";
    if (pressable("NoticeCanvas/Notice/CloseButton")) {
        tap("NoticeCanvas/Notice/CloseButton", 5);  // a start point the rank has opened
        return;
    }
    if (live(panel + "StartButton0") == nullptr) {
        if (!tap("SelectCanvas/Dungeon" + std::to_string(dungeon), 5)) {
            stop("a screen it cannot leave: no dungeon " + std::to_string(dungeon) +
                     " on the select screen",
                 false);
        }
        return;
    }
    const auto& f = dungeonFacts()[static_cast<size_t>(dungeon - 1)];
    // A start point that has just knocked the hero out is left for the one before it.
    const int back = stepBackAt(dungeon);
    // First the start point whose areas most likely give a material the missions still need
    // (the deeper one of two as likely), then the deepest the rank reaches.
    const auto missing = config_.trialDungeon != 0 ? std::set<std::string>{} : runWants(rank());
    auto open = [&](int k) {
        const int area = 3 * k;  // start points are areas 1, 4 and 7
        const bool wanted =
            config_.trialDungeon != 0 ? k == config_.trialStart : f.recommended[area] <= rank();
        const std::string start = panel + "StartButton" + std::to_string(k);
        return wanted && pressable(start) && live(start + "/RankShortage") == nullptr;
    };
    const bool goal = goalDue() == dungeon;  // reads the bags: once per choice
    int pick = goal && open(2) ? 2 : -1;
    double best = 0;
    // The same two passes as the dungeon's choice: the allowed start points, then any.
    const int passes = readyForDeep() ? 2 : 1;
    for (int pass = 0; pass < passes && pick < 0; ++pass) {
        for (int k = pass == 0 ? 2 - std::clamp(back, 0, 2) : 2; k >= 0 && !missing.empty(); --k) {
            if (const double chance = areasGive(f, 3 * k, 3 * k + 2, missing);
                open(k) && chance > 0 && chance > best * 1.001) {
                best = chance;
                pick = k;
            }
        }
    }
    for (int k = 2 - std::clamp(back, 0, 2); k >= 0 && pick < 0; --k) {
        if (open(k)) {
            pick = k;
        }
    }
    if (pick >= 0) {
        runDungeon_ = dungeon;
        runStart_ = 3 * pick + 1;
        goalRun_ = goal && pick == 2;
        tap(panel + "StartButton" + std::to_string(pick), 30);
        return;
    }
    stop(
        "a screen it cannot leave: no start point of dungeon " + std::to_string(dungeon) + " opens",
        false);
}

void Player::waitAtHome() {
    const int64_t toRent = secondsToNextRent();
    const int missing = std::max(0, hpMax() - hp());
    const int64_t toHeal = static_cast<int64_t>(missing) * PlayerStats::TIME_TO_HEAL;
    int64_t step = std::min<int64_t>(std::max<int64_t>(toRent, 1), std::max<int64_t>(toHeal, 1));
    step = std::clamp<int64_t>(step, 30, 3600);
    waitClock(step, toRent <= toHeal ? "rent" : "hit points");
}

void Player::mansion() {
    if (inRun_) {
        endRun(hp() <= 0 ? "defeat" : "home");  // a way home the run did not show
    }
    if (config_.trialDungeon != 0 && runsEnded_ > 0) {
        stop("trial run over", true);
        return;
    }
    if (dismissModals()) {
        return;
    }
    if (config_.trialDungeon != 0 && task_ == Task::None) {
        task_ = Task::Dungeon;  // a trial goes straight out
        taskStep_ = 0;
        taskStarted_ = frames_;
    }
    // A task keeps the floor until it says it is done, within a budget of its own.
    if (task_ != Task::None && frames_ - taskStarted_ > 120 * kFramesPerSecond) {
        static constexpr const char* kTaskNames[] = {
            "none",    "missions", "achievements",     "build",      "level-up", "shops",
            "dungeon", "smith",    "composition room", "heal bottle"};
        static_assert(std::size(kTaskNames) == static_cast<size_t>(Task::Heal) + 1);
        stop(std::string("a task that never ends at home: ") +
                 kTaskNames[static_cast<size_t>(task_)],
             false);
        return;
    }
    bool busy = false;
    switch (task_) {
        case Task::Missions:
            busy = stepMissions();
            break;
        case Task::Achievements:
            busy = stepAchievements();
            break;
        case Task::Build:
            busy = stepBuild();
            break;
        case Task::LevelUp:
            busy = stepLevelUp();
            break;
        case Task::Dungeon:
            busy = stepDungeon();
            break;
        case Task::Shops:
            busy = stepShops();
            break;
        case Task::Repair:
            busy = stepRepair();
            break;
        case Task::Craft:
            busy = stepCraft();
            break;
        case Task::Heal:
            busy = stepHeal();
            break;
        default:
            break;
    }
    if (busy) {
        return;
    }
    task_ = Task::None;
    // The goal: rank and every dungeon's goal, or the prefix's rank and runs.
    if (config_.stopAfterRank > 0 && rank() >= config_.stopAfterRank &&
        runsEnded_ >= config_.stopAfterRuns) {
        stop("prefix reached: rank " + std::to_string(rank()), true);
        return;
    }
    bool goals = true;
    for (int d = 1; d <= 4; ++d) {
        goals = goals && goalReached(d);
    }
    if (rank() >= config_.goalRank && (goals || !config_.allGoals)) {
        stop("rank " + std::to_string(rank()) + (goals ? " and all four goals" : ""), true);
        return;
    }
    if (collectRent()) {
        homeIdle_ = 0;
        return;
    }
    auto begin = [&](Task t) {
        task_ = t;
        taskStep_ = 0;
        taskStarted_ = frames_;
    };
    if (missionsDue_) {
        begin(Task::Missions);
        return;
    }
    if (achievementsDue_) {
        begin(Task::Achievements);
        return;
    }
    const std::string now = snapshot();
    if (now != builtAt_) {
        begin(Task::Build);
        return;
    }
    if (now != leveledAt_) {
        begin(Task::LevelUp);
        return;
    }
    if (repairDue_) {
        begin(Task::Repair);
        return;
    }
    if (craftDue_) {
        begin(Task::Craft);
        return;
    }
    if (shopsDue_) {
        begin(Task::Shops);
        return;
    }
    if (closeMenuBoard()) {
        return;
    }
    // Hurt, with bottles to spare (one stays for the run): a bottle rather than the wait.
    if (hp() * 10 < hpMax() * 6 && bottlesHeld() >= 2 && !healedAtHome_) {
        begin(Task::Heal);
        return;
    }
    // Nothing to pay for at home: out to the dungeon when the hit points allow, else wait.
    if (hp() * 10 >= hpMax() * 8) {
        if (consecutiveLosses_ >= 12) {
            stop("a dungeon it cannot win: " + std::to_string(consecutiveLosses_) +
                     " runs in a row without progress; last refusal at home: " + lastRefusal_,
                 false);
            return;
        }
        // The rank's missions want no more materials and its build waits on coins alone: the
        // rent brings them in, where a run risks half of them. Rank 29's storey costs 40,000;
        // runs for a craft's materials lost the purse by halves for hours while it waited.
        if (shortMaterials(rank(), false).empty() && buildWaitsOnCoins(rank(), coins())) {
            waitClock(std::clamp<int64_t>(secondsToNextRent(), 30, 3600), "rent");
            return;
        }
        // A material only a goal run can bring, and too few coins to risk one: the rent
        // that fills the purse comes in faster than a day's run brings coins home.
        // Once it is full, the smith and the shops come first.
        if (consecutiveLosses_ == 0 && lastAreasDue() != 0) {
            if (coins() < goalPurse()) {
                purseWaited_ = true;
                waitClock(std::clamp<int64_t>(secondsToNextRent(), 30, 3600), "rent");
                return;
            }
            if (purseWaited_) {
                purseWaited_ = false;
                repairDue_ = true;
                shopsDue_ = true;
                return;
            }
        }
        // Rent gathered while the hit points came back buys the gear first: a hero whose
        // pieces wore out on the last run does not set out in rags with the coins in his pocket.
        if (coins() > shopCoins_ + shopCoins_ / 2 + kWaitShopCoins) {
            begin(Task::Shops);
            return;
        }
        begin(Task::Dungeon);
        return;
    }
    missionsDue_ = true;  // collect missions count what is held: look again after the wait
    waitAtHome();
}

// ---- the dungeon ----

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

// The menu board's heal bottle: the board, its heal button, then "use" in the dialog.
bool Player::stepHeal() {
    const std::string use = "DialogCanvas/HealWindow/Panel/UseButton";
    switch (taskStep_) {
        case 0:
            ++taskStep_;
            healedAtHome_ = true;
            if (openMenuBoard()) {
                return true;
            }
            [[fallthrough]];
        case 1:
            ++taskStep_;
            if (tap(std::string(kBoard) + "HealButton", 10)) {
                return true;
            }
            [[fallthrough]];
        case 2:
            ++taskStep_;
            if (pressable(use)) {
                record("heal_home", std::to_string(hp()));
                tap(use, 10);
                return true;
            }
            [[fallthrough]];
        default:
            return false;
    }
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

void Player::wantTool(int index, const std::string& button) {
    toolWanted_ = Localizer::Translate(kToolTags[index] + std::string("_name"), "");
    toolTried_ = true;
    if (toolWanted_.empty() || !tap(button, 4)) {
        toolWanted_.clear();
    }
}

// The tool window and its confirmation, for the tool asked for: its row, then "yes".
bool Player::useTool() {
    const std::string confirm = "Canvas_UI/ToolConfirm";
    if (live(confirm) != nullptr) {
        if (!toolWanted_.empty() && textAt(confirm + "/ItemName") == toolWanted_ &&
            pressable(confirm + "/Button_Yes")) {
            record("tool", toolWanted_);
            toolWanted_.clear();
            tap(confirm + "/Button_Yes", 10);
        } else {
            toolWanted_.clear();
            tap(confirm + "/Button_No", 3);
        }
        return true;
    }
    const std::string window = "Canvas_UI/ToolWindow";
    if (live(window) == nullptr) {
        return false;
    }
    if (bk::GameObject* content = live(window + "/List/Viewport/Content");
        content && !toolWanted_.empty()) {
        for (int i = 0; i < content->transform().childCount(); ++i) {
            bk::GameObject& row = content->transform().child(i)->gameObject();
            bk::Transform* name = row.transform().find("ItemName");
            const bk::Text* t = name ? textOf(name->gameObject()) : nullptr;
            if (row.activeInHierarchy() && t != nullptr && t->text() == toolWanted_) {
                tapObject(row, 4);
                return true;
            }
        }
    }
    toolWanted_.clear();
    tap(window + "/Close", 3);
    return true;
}

// Once a run, at its first choice: the strongest weapon and armour in the bags, each weighed by
// how its element fares against the dungeon's monsters (the weighing the crafting uses).
bool Player::equip(const std::string& opener) {
    const std::string window = "Canvas_UI/EquipWindow";
    if (live(window) == nullptr) {
        if (equipStep_ == 0 && tap(opener, 4)) {
            equipStep_ = 1;
            equipDrags_ = 0;
            return true;
        }
        equipped_ = true;
        equipStep_ = 0;
        return false;
    }
    bk::GameObject* content = live(window + "/List/Viewport/Content");
    bk::GameObject* best = nullptr;
    bool bestWorn = false;
    std::string bestName;  // for the report
    double bestScore = -1.0;
    for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i) {
        bk::GameObject& row = content->transform().child(i)->gameObject();
        if (!row.activeInHierarchy()) {
            continue;
        }
        auto part = [&](const char* n) {
            bk::Transform* t = row.transform().find(n);
            const bk::Text* x = t ? textOf(t->gameObject()) : nullptr;
            return x ? x->text() : std::string();
        };
        const int power = toInt(part("PerformanceNum"), 0);
        const int durable = toInt(part("DurableNum"), 0);
        if (durable <= 0) {
            continue;
        }
        const int kind = equipStep_ <= 2 ? 0 : 1;  // the weapon tab first, then the armour
        std::string name = part("EquipName");
        if (name.rfind("E:", 0) == 0) {
            name.erase(0, 2);
        }
        // Armour rows show no element mark: the player knows the piece by its name.
        const int element =
            kind == 0 ? elementOfGlyph(part("Element")) : elementOfPieceNamed(kind, name);
        const double score = pieceScore(kind, power, element, runDungeon_);
        if (score > bestScore) {
            bestScore = score;
            best = &row;
            bestWorn = part("EquipName").rfind("E:", 0) == 0;
            bestName = name + " " + std::to_string(power) + " element " + std::to_string(element);
        }
    }
    if (best != nullptr && !bestWorn && equipStep_ != 2 && equipStep_ != 4) {
        // A row below the list's edge is dragged into sight first: a tap where it lies would
        // miss the list, and the hero would fight bare-handed.
        if (equipDrags_ < 8 && scrollIntoView(*best, window + "/List")) {
            ++equipDrags_;
            return true;
        }
        record("equip", bestName);
        tapObject(*best, 4);
        equipStep_ = equipStep_ == 1 ? 2 : 4;
        return true;
    }
    if (equipStep_ <= 2) {
        equipStep_ = 3;
        tap(window + "/Button_Armor", 4);
        return true;
    }
    equipStep_ = 0;
    equipped_ = true;
    tap(window + "/Close", 3);
    return true;
}

void Player::endRun(const std::string& result) {
    record("run_end", result);
    if (csv_ != nullptr) {
        // The run line the win-rate figures read.
        std::fprintf(csv_, "%.1f,%lld,%.1f,%d,%d,%d,%d,run,%d,%d,%d,%d,%s,\n",
                     static_cast<double>(waited_) + actingSeconds(),
                     static_cast<long long>(waited_), actingSeconds(), rank(), coins(), hp(),
                     hpMax(), runDungeon_, runStart_, runArea_, runRank_, result.c_str());
    }
    runs_.push_back(std::to_string(runDungeon_) + "," + std::to_string(runStart_) + "," +
                    std::to_string(runRank_) + "," + std::to_string(runArea_) + "," + result);
    ++runsEnded_;
    runOver_ = bk::SceneManager::activeSceneName() != "MansionScene";
    // Only a defeat is a run without progress: a run that ends at a gate its rank cannot pass
    // came through its areas and brought their finds home.
    consecutiveLosses_ = result == "defeat" ? consecutiveLosses_ + 1 : 0;
    if (runDungeon_ >= 1 && runDungeon_ <= 4) {
        int& back = stepBack_[static_cast<size_t>(runDungeon_ - 1)];
        // A step back holds for the rank it was taken at: a new rank tries the deep start again.
        if (stepBackRank_[static_cast<size_t>(runDungeon_ - 1)] != rank()) {
            stepBackRank_[static_cast<size_t>(runDungeon_ - 1)] = rank();
            back = 0;
        }
        if (result == "defeat") {
            back = std::min(back + 1, 2);
            wins_ = 0;
        } else if (++wins_ >= 2) {
            back = std::max(back - 1, 0);
            wins_ = 0;
        }
        Loss& lost = lostAt_[static_cast<size_t>(runDungeon_ - 1)];
        if (result == "defeat") {
            lost = {rank(), lost.rank == rank() ? std::min(lost.area, runArea_) : runArea_, 0};
        } else if (++lost.homesSince >= 4) {
            lost.area = 99;  // try the deeper areas again
        }
    }
    inRun_ = false;
    goalRun_ = false;
    healedAtHome_ = false;
    missionsDue_ = true;
    achievementsDue_ = true;
    shopsDue_ = true;
    repairDue_ = true;
    craftDue_ = true;
    craftedKinds_ = {};
    craftsThisRound_ = 0;
    builtAt_.clear();
    leveledAt_.clear();
}

void Player::dungeon() {
    auto* ctrl = bk::Engine::findObjectOfType<DungeonCtrl>();
    if (ctrl == nullptr) {
        return;
    }
    using S = DungeonCtrl::RunState;
    const S state = ctrl->state();
    if (runOver_) {
        return;  // the fade home has not begun yet
    }
    if (!inRun_) {
        inRun_ = true;
        sawDefeat_ = false;
        refused_ = false;
        equipped_ = false;
        reequips_ = 0;
        toolTried_ = false;
        runRank_ = rank();
        if (config_.trialDungeon != 0) {
            runDungeon_ = config_.trialDungeon;
            runStart_ = DungeonCtrl::StartArea;
        }
        runArea_ = 0;
        // What the run is for, beside the goals: the materials the missions still wait on.
        std::string missing;
        for (const auto& tag : shortMaterials(rank())) {
            missing += (missing.empty() ? "" : " ") + tag;
        }
        record("run_start", goalRun_ ? "goal " + missing : missing);
    }
    runArea_ = std::max(runArea_, ctrl->_currentAreaNum + 1);
    if (static_cast<int>(state) != lastRunState_) {
        lastRunState_ = static_cast<int>(state);
        runStateSince_ = frames_;
    } else if (state != S::Leaving &&
               frames_ - runStateSince_ >
                   // A late battle of bottles against a strong monster may run for minutes.
                   (state == S::Battle ? 300 : 90) * kFramesPerSecond) {
        stop(std::string("a screen it cannot leave: the run stays in ") +
                 DungeonCtrl::stateName(state),
             false);
        return;
    }
    // The run's tutorials wait for a tap.
    if (bk::GameObject* tutorial = live("Canvas_Tutorial")) {
        for (const char* name : {"NextButton", "CloseButton", "OkButton", "Button"}) {
            if (bk::GameObject* b = findActive(*tutorial, name); b != nullptr && buttonReady(*b)) {
                tapObject(*b, 3);
                return;
            }
        }
    }
    if (useTool()) {
        return;
    }
    if (static_cast<int>(state) != lastToolState_) {
        lastToolState_ = static_cast<int>(state);
        toolTried_ = false;  // a new turn or phase may use a tool again
    }
    const std::string message = textAt("Canvas_UI/MessageWindow/Text");
    if (state == S::WarpGate &&
        message.find(dungeon_texts::tr("DUNGEONCTRL_FINISH_DUNGEON_0",
                                       "このゲートをつかうには ちからぶそくだ")) !=
            std::string::npos) {
        refused_ = true;
    }
    switch (state) {
        case S::Battle:
            // A piece that wears out mid-battle: the spare goes on before the next blow.
            if (equipped_ && reequips_ < 3 && brokeWithSpare()) {
                equipped_ = false;
                ++reequips_;
            }
            // A run's first battle: the best pieces on before the first blow (a piece worn
            // out on the last run leaves bare hands).
            if (!equipped_ &&
                (live("Canvas_UI/EquipWindow") != nullptr ||
                 pressable("Canvas_UI/BattleUI/Button_Attack")) &&
                equip("Canvas_UI/BattleUI/Button_Equip")) {
                return;
            }
            // The attack button coming back is a new turn: a bottle may be drunk again (the
            // run's state stays in the battle for all of its turns).
            if (const bool ready = pressable("Canvas_UI/BattleUI/Button_Attack");
                ready != attackReady_) {
                attackReady_ = ready;
                toolTried_ = toolTried_ && !ready;
            }
            if (pressable("Canvas_UI/BattleUI/Button_Attack")) {
                // Twenty blows that move neither side's hit points nor the message (bare
                // hands on a hard shell that only watches) are a battle no player sits out.
                const bool stalled =
                    repeats_ >= 20 && lastTap_ == "Canvas_UI/BattleUI/Button_Attack";
                // Low: a heal bottle; nearly gone with none left, or stalled: the smoke bomb
                // home.
                if (hp() * 100 < hpMax() * 40 && toolHeld(kHealBottle) && !toolTried_) {
                    wantTool(kHealBottle, "Canvas_UI/BattleUI/Button_Tool");
                } else if ((hp() * 100 < hpMax() * 20 || stalled) && toolHeld(kEscapeBomb) &&
                           !toolTried_) {
                    wantTool(kEscapeBomb, "Canvas_UI/BattleUI/Button_Tool");
                } else {
                    tap("Canvas_UI/BattleUI/Button_Attack", 10);
                }
            }
            return;
        case S::PedlarOffer:
            // The coins go to the mansion: the pedlar is thanked and sent on.
            if (pressable("Canvas_UI/PedlarConfirm/Button_No")) {
                tap("Canvas_UI/PedlarConfirm/Button_No", 10);
            }
            return;
        case S::Choice: {
            // A piece that broke on this run left bare hands (or clothes): a spare from the
            // bag goes on at the next choice, as a player would put it on.
            if (equipped_ && reequips_ < 3 && brokeWithSpare()) {
                equipped_ = false;
                ++reequips_;
            }
            if (!equipped_ && equip("Canvas_UI/ChooseUI/EquipButton")) {
                return;
            }
            // Bottles are kept for battles. A "go home?" already asked is answered.
            if (pressable("Canvas_UI/ChooseUI/Button_Yes")) {
                tap("Canvas_UI/ChooseUI/Button_Yes", 10);
                return;
            }
            const int area = ctrl->_currentAreaNum;
            const int waves = ctrl->_area_WaveSetting[static_cast<size_t>(std::clamp(area, 0, 8))];
            const bool areaEnd = ctrl->_currentWaveNum + 1 >= waves;
            const int nextRec =
                area + 1 < 9 ? ctrl->_recommendedRank[static_cast<size_t>(area + 1)] : 0;
            // A goal run pushes on while it has bottles; a day's run turns home early, earlier
            // still without a bottle or before an area above its rank: a defeat costs half the
            // coins, which is dearer than the hit points a return waits for.
            const bool bottle = toolHeld(kHealBottle);
            const int enterNext = nextRec > rank() ? 80 : 60;
            // A weapon worn out with no spare leaves bare hands: a day's run goes home for one.
            const bool pushOn = config_.trialDungeon != 0 || goalRun_;
            const bool weak =
                pushOn ? hp() * 100 < hpMax() * 25 && !bottle
                       : hp() * 100 < hpMax() * (bottle ? 35 : 50) || bareHanded() ||
                             (areaEnd && area + 1 < 9 && hp() * 100 < hpMax() * enterNext);
            // Not into an area (1-based: area + 2) where a run of this rank was knocked out.
            const Loss& lost = lostAt_[static_cast<size_t>(std::clamp(runDungeon_, 1, 4) - 1)];
            const bool tooDeep =
                areaEnd && area + 1 < 9 && !pushOn &&
                (nextRec > rank() + 1 || (lost.rank == rank() && area + 2 >= lost.area));
            if ((weak || tooDeep) && pressable("Canvas_UI/ChooseUI/BackHome")) {
                tap("Canvas_UI/ChooseUI/BackHome", 5);
                return;
            }
            if (pressable("Canvas_UI/ChooseUI/GoNext")) {
                tap("Canvas_UI/ChooseUI/GoNext", 10);
            }
            return;
        }
        case S::Defeat:
            sawDefeat_ = true;
            return;
        case S::Leaving:
            if (runs_.size() == static_cast<size_t>(runsEnded_) && inRun_ &&
                frames_ - runStateSince_ == 0) {
                // The way home shows in the message the run leaves with.
                std::string result = "home";
                if (sawDefeat_ || hp() <= 0) {
                    result = "defeat";
                } else if (message.find(dungeon_texts::tr("DUNGEONCTRL_FINISH_DUNGEON_9",
                                                          "勇者は マンションへとワープした")) !=
                           std::string::npos) {
                    result = "goal";
                } else if (refused_) {
                    result = "gate";
                }
                endRun(result);
            }
            return;
        default:
            return;
    }
}

}  // namespace player

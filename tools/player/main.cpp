// brightkeep_player: plays the game headless with a seed in a data folder of its own and writes
// what happened as a CSV time series.
//
//   brightkeep_player --data-dir D [--seed N] [--csv F] [--goal-rank R] [--prefix RANK RUNS]
//                     [--trial DUNGEON RANK [--trial-from AREA]] [--max-frames N]
//                     [--max-wait S] [--shots D]
//
// --prefix stops once the rank and the number of dungeon runs are reached (the short run CI
// plays). --trial prepares a hero of that rank for one run to a dungeon's goal from its last
// start point, dressed from the shops a hero of that rank has, and plays that run only, from
// the mansion through the select screen; the files are written before the game starts, as a
// player's old saves would be. --trial-from starts it at area 1, 4 or 7 instead (7 unless told),
// to see how far a hero of that rank gets in the dungeon's first areas.
//
// At home, besides building, levelling rooms and shopping, it has the worn weapon and armour
// repaired at the smith and crafts at the composition room the weapon and armour whose element
// suits the dungeon it goes to next ("repair" and "craft" lines in the CSV);
// tools/player/workshop_run.sh shows both from a save made by hand.
//
// BK_PLAYER_TRACE prints every tap, BK_PLAYER_LOG the game's own info lines (both to stderr).
//
// Exit status: 0 at the goal (or the prefix, or the trial's end), 3 when the player got stuck
// (the reason is printed and is the CSV's last line), 2 on a bad command line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/inventory/inventory_assets.h"
#include "tools/player/player.h"

namespace {

// A fixed moment in 2027: the same seed and the same clock moves give the same run.
constexpr int64_t kStartClock = 1'800'000'000;

// What a hero of a given rank carries to a goal run: the strongest weapon and the sturdiest
// armour his shops can hand him, new, plus five heal bottles and an escape bomb (the tool shop
// sells both from its first level). Which shops he has follows from the rank alone: a rank-up
// needs every mission of the rank cleared, so a hero of rank R has done all the missions of the
// ranks below R and each shop stands at the highest level those missions asked for (level 1
// once one asked for it to be built). The weapon and armour shops sell their buyable pieces up
// to that level; the composition room crafts the recipes its level offers whose materials drop
// from the monsters, or lie in the boxes or the pedlar's stock, of the areas recommended for
// ranks up to R. The weapon is chosen by its power times its element rate against the
// dungeon's leaning, the armour by its defence against an even mix of plain and leaning
// attacks; on a tie the first in the master list.
struct Piece {
    int index = -1;
    int durable = 0;
    double strength = 0;  // the score it was chosen by
};
struct Kit {
    Piece weapon;
    Piece armor;
};

enum class Element { Normal, Fire, Water, Wood };

Element elementOf(const bk::Json& item, const char* key) {
    const std::string e = item.value(key, std::string("NORMAL"));
    return e == "FIRE"    ? Element::Fire
           : e == "WATER" ? Element::Water
           : e == "WOOD"  ? Element::Wood
                          : Element::Normal;
}

// The battle's element rate: fire beats wood, wood beats water, water beats fire.
double elementRate(Element attack, Element defence) {
    auto beats = [](Element a, Element b) {
        return (a == Element::Fire && b == Element::Wood) ||
               (a == Element::Wood && b == Element::Water) ||
               (a == Element::Water && b == Element::Fire);
    };
    if (attack == Element::Normal || defence == Element::Normal) {
        return 1.0;
    }
    return beats(attack, defence) ? 2.0 : beats(defence, attack) ? 0.5 : 1.0;
}

// Nuts is a wood-heavy forest, Marga a cave of every element, Gararia leans to water and Abra
// to fire.
constexpr Element kLeaning[4] = {Element::Wood, Element::Normal, Element::Water, Element::Fire};

// A list field, or an empty list when it is missing or not a list.
const bk::Json& listAt(const bk::Json& j, const char* key) {
    static const bk::Json none = bk::Json::array();
    if (!j.is_object()) {
        return none;
    }
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : none;
}

std::optional<bk::Json> contentJson(const std::string& name) {
    auto text = bk::Files::readText((std::filesystem::path(contentDir()) / name).string());
    return text ? bk::parseJson(*text) : std::nullopt;
}

int shopLevel(const bk::Json& missions, const std::string& kind, int rank) {
    int level = 0;
    for (const auto& r : listAt(missions, "_missionRankList")) {
        if (r.value("_rank", 0) >= rank) {
            continue;
        }
        for (const auto& m : listAt(r, "_missionList")) {
            if (m.value("_detailKind", std::string()) != kind) {
                continue;
            }
            const std::string cls = m.value("class", std::string());
            if (cls == "BuildMissionData") {
                level = std::max(level, 1);
            } else if (cls == "LevelUpMissionData") {
                level = std::max(level, m.value("_targetLevel", 0));
            }
        }
    }
    return level;
}

// Every item tag a hero of `rank` may have found: drops, boxes and pedlars of the areas
// recommended for his rank or below.
std::set<std::string> foundItems(const bk::Json& monsters, int rank) {
    std::map<std::string, const bk::Json*> byName;
    for (const auto& m : listAt(monsters, "_monsterList")) {
        const std::string tag = m.value("_languageNameTag", std::string());
        const size_t cut = tag.find('_', tag.find('_') + 1);
        byName[cut == std::string::npos ? tag : tag.substr(cut + 1)] = &m;
    }
    std::set<std::string> found;
    for (int d = 1; d <= 4; ++d) {
        auto dungeon = contentJson("dungeons/dungeon" + std::to_string(d) + ".json");
        if (!dungeon) {
            continue;
        }
        for (const auto& a : listAt(*dungeon, "_areas")) {
            if (a.value("_recommendedRank", 99) > rank) {
                continue;
            }
            for (const auto& m : listAt(a, "_monsters")) {
                auto it = byName.find(m.value("_name", std::string()));
                if (it != byName.end()) {
                    for (const auto& drop : listAt(*it->second, "_dropItem")) {
                        if (drop.is_string()) {
                            found.insert(drop.get<std::string>());
                        }
                    }
                }
            }
            for (const char* list : {"_treasureBox", "_pedlarStock"}) {
                for (const auto& t : listAt(a, list)) {
                    found.insert(t.value("_item", std::string()));
                }
            }
        }
    }
    return found;
}

std::optional<Kit> trialKit(int dungeon, int rank) {
    auto items = contentJson("items.json");
    auto recipes = contentJson("recipes.json");
    auto missions = contentJson("missions.json");
    auto monsters = contentJson("monsters.json");
    if (!items || !recipes || !missions || !monsters) {
        return std::nullopt;
    }
    const int composition = shopLevel(*missions, "COMPOSITION", rank);
    const std::set<std::string> found = foundItems(*monsters, rank);
    std::set<std::string> crafted;
    for (const char* list : {"_weaponList", "_armorList"}) {
        for (const auto& r : listAt(*recipes, list)) {
            bool have = r.value("_compositionRank", 99) <= composition;
            for (const auto& m : listAt(r, "_needMaterialList")) {
                have = have && found.count(m.value("_material", std::string())) != 0;
            }
            if (have) {
                crafted.insert(r.value("_compositionObject", std::string()));
            }
        }
    }
    const Element leaning = kLeaning[dungeon - 1];
    auto best = [&](const char* list, int level, auto score) {
        Piece pick;
        double top = 0;
        const auto& pieces = listAt(*items, list);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& p = pieces[i];
            const int need = p.value("_shopLevel", 0);
            const bool sold = p.value("_shopBuy", false) && need >= 1 && need <= level;
            if (!sold && crafted.count(p.value("_languageNameTag", std::string())) == 0) {
                continue;
            }
            if (const double s = score(p); s > top) {
                top = s;
                pick = {static_cast<int>(i), p.value("_maxDurable", 1), s};
            }
        }
        return pick;
    };
    Kit kit;
    kit.weapon = best("_weaponList", shopLevel(*missions, "WEAPON", rank), [&](const bk::Json& w) {
        return w.value("_power", 0) * elementRate(elementOf(w, "_elementType"), leaning);
    });
    kit.armor = best("_armorList", shopLevel(*missions, "ARMOR", rank), [&](const bk::Json& a) {
        return a.value("_defence", 0) * 2.0 /
               (1.0 + elementRate(leaning, elementOf(a, "_elementType")));
    });
    return kit;
}

bool writeTrialSaves(const std::filesystem::path& data, int dungeon, int rank) {
    std::filesystem::create_directories(data);
    bk::Prefs::reset();
    bk::Prefs::setPath((data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, rank);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 25 + 5 * rank);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 1000);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 5);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0);
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0);
    const std::string key = "Dungeon" + std::to_string(dungeon);
    for (const char* gate : {"_1", "_2"}) {
        bk::Prefs::setInt(key + gate, 1);
        bk::Prefs::setInt(key + gate + "_Clear", 1);
    }
    for (const char* seen : {"FirstEnterDungeon", "isFirstBattleStart", "isFirstBattleFinish",
                             "isAreaClearTutorialDone"}) {
        bk::Prefs::setInt(seen, 1);
    }
    if (!bk::Prefs::flush()) {
        return false;
    }
    bk::Prefs::reset();
    const std::optional<Kit> kit = trialKit(dungeon, rank);
    if (!kit || kit->weapon.index < 0 || kit->armor.index < 0) {
        return false;
    }
    std::printf(
        "trial kit: weapon %d (strength %.1f, durability %d), armour %d (strength %.1f, "
        "durability %d)\n",
        kit->weapon.index, kit->weapon.strength, kit->weapon.durable, kit->armor.index,
        kit->armor.strength, kit->armor.durable);
    std::ofstream(data / "EquipmentSaveData.json")
        << R"({"_equipmentList":[{"_index":)" << kit->weapon.index << R"(,"_durable":)"
        << kit->weapon.durable << R"(,"_kind":0},{"_index":)" << kit->armor.index
        << R"(,"_durable":)" << kit->armor.durable << R"(,"_kind":1}]})";
    std::ofstream(data / "ToolItemSaveData.json")
        << R"({"_toolList":[{"_index":0,"_num":5,"_kind":0},{"_index":1,"_num":1,"_kind":0}]})";
    return true;
}

// --help: what each option does, on standard output.
int help() {
    std::fputs(
        "usage: brightkeep_player --data-dir D [options]\n"
        "Plays Brightkeep headless from a new game (or the saves in D) as a player would.\n"
        "  --data-dir D           the saves and preferences to play (required)\n"
        "  --seed N               seed of the random source (default 1)\n"
        "  --csv F                write the game's time series to F\n"
        "  --goal-rank R          play until rank R and every dungeon's goal (default 30)\n"
        "  --prefix RANK RUNS     stop after rank RANK and RUNS dungeon runs\n"
        "  --trial DUNGEON RANK   one goal run: dungeon 1-4 with the kit of a rank 1-99 hero\n"
        "  --trial-from AREA      start the goal run at area 1, 4 or 7 (default 7)\n"
        "  --max-frames N         give up after N frames of play (default ten hours)\n"
        "  --max-wait S           give up after S seconds of waiting in all (default sixty days)\n"
        "  --shots D              draw the screens; a screenshot of a stuck screen goes to D\n"
        "  --help                 show this text\n",
        stdout);
    return 0;
}

int usage(const char* why) {
    std::fprintf(
        stderr,
        "brightkeep_player: %s\nusage: brightkeep_player --data-dir D [--seed N] [--csv "
        "F] [--goal-rank R] [--prefix RANK RUNS] [--trial DUNGEON RANK] [--trial-from AREA] "
        "[--max-frames N] "
        "[--max-wait S] [--shots D]\n",
        why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    player::Config config;
    app::Options o;
    o.headless = true;
    o.lang = "zh-CN";
    o.seed = 1;
    o.render = false;  // the rules and the input need no pixels; --shots draws them
    int trialRank = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        auto need = [&](size_t n) { return i + n < a.size(); };
        const std::string& k = a[i];
        try {
            if (k == "--help" || k == "-h") {
                return help();
            }
            if (k == "--data-dir" && need(1)) {
                o.dataDir = a[++i];
            } else if (k == "--seed" && need(1)) {
                o.seed = std::stoull(a[++i]);
            } else if (k == "--csv" && need(1)) {
                config.csvPath = a[++i];
            } else if (k == "--goal-rank" && need(1)) {
                config.goalRank = std::stoi(a[++i]);
            } else if (k == "--prefix" && need(2)) {
                config.stopAfterRank = std::stoi(a[++i]);
                config.stopAfterRuns = std::stoi(a[++i]);
            } else if (k == "--trial" && need(2)) {
                config.trialDungeon = std::stoi(a[++i]);
                trialRank = std::stoi(a[++i]);
            } else if (k == "--trial-from" && need(1)) {
                const int area = std::stoi(a[++i]);
                if (area != 1 && area != 4 && area != 7) {
                    return usage("--trial-from takes area 1, 4 or 7");
                }
                config.trialStart = (area - 1) / 3;
            } else if (k == "--max-frames" && need(1)) {
                config.maxFrames = std::stoll(a[++i]);
            } else if (k == "--max-wait" && need(1)) {
                config.maxWaitSeconds = std::stoll(a[++i]);
            } else if (k == "--shots" && need(1)) {
                config.shotDir = a[++i];
                o.render = true;
            } else {
                return usage(("unknown or incomplete option " + k).c_str());
            }
        } catch (const std::exception&) {
            return usage(("not a number after " + k).c_str());
        }
    }
    if (o.dataDir.empty()) {
        return usage("--data-dir is required");
    }
    if (config.trialDungeon < 0 || config.trialDungeon > 4 ||
        (config.trialDungeon != 0 && (trialRank < 1 || trialRank > 99))) {
        return usage("--trial takes a dungeon 1-4 and a rank 1-99");
    }
    if (config.trialDungeon != 0) {
        if (!writeTrialSaves(o.dataDir, config.trialDungeon, trialRank)) {
            return usage("cannot write the trial's saves");
        }
    }
    bk::Log::setPrintLevel(std::getenv("BK_PLAYER_LOG") ? bk::LogLevel::Info
                                                        : bk::LogLevel::Warning);
    bk::DeviceClock::setSource([] { return kStartClock; });

    player::Player p(config);
    const int code = app::run(o, [&](int& exitCode) { return p.beforeFrame(exitCode); });
    const auto& out = p.outcome();
    std::printf("player: %s after %.0f s acting and %lld s waiting (%zu dungeon runs)\n",
                out.reason.empty() ? "the game ended" : out.reason.c_str(), p.actingSeconds(),
                static_cast<long long>(p.waitedSeconds()), p.runs().size());
    for (const auto& r : p.runs()) {
        std::printf("run: %s\n", r.c_str());
    }
    if (code != 0 && out.reason.empty()) {
        return code;
    }
    return out.exitCode;
}

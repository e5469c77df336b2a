#include "tools/player/player.h"

// The trial's saves: a hero of the rank asked for, dressed from the shops and the composition
// room such a hero has, written before the game starts as a player's old saves would be.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/inventory/inventory_assets.h"

namespace player {

namespace {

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

}  // namespace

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

}  // namespace player

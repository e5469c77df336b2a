/*
 * Turns monsters.json and the four dungeon files into monster templates and per-area tables of
 * waves, encounters, treasure and stock. Items must be loaded beforehand and monsters come before
 * dungeons, because the names in the tables are resolved to templates while each file is read. A
 * fault is appended to a list of problems and reading mostly goes on with a fallback value, so one
 * run can report many faults. The game reaches the result through one shared instance, while the
 * content check at the end builds its own copy, inspects it against the text tables and destroys
 * its templates again.
 */
#include "game/dungeon/dungeon_content.h"
#include "game/foundation/content_instance.h"
#include "game/foundation/content_reader.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/inventory/inventory_assets.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

namespace {

// The function-local static is built on the first call, so the slot is ready whenever Instance or
// resetInstance asks for it. It owns the shared assets and stays empty until something is put in.
std::unique_ptr<DungeonAssets>& instanceSlot() {
    static std::unique_ptr<DungeonAssets> slot;
    return slot;
}

// The largest values a content file may give. Both fit an int, which the range check in
// Reader::integer relies on when it narrows.
constexpr int kMaxWaves = 20;
constexpr int kMaxCoins = 99'999'999;

// The shared content reader, with the lists of numbers and weights the dungeon tables use.
class Reader : public ContentReader {
  public:
    using ContentReader::ContentReader;

    // The result points into `obj`, so it is valid only while that document lives and is not
    // changed. A key that is present with a wrong type, even a JSON null, is returned, and the
    // caller has to check its type.
    const bk::Json* field(const bk::Json& obj, const std::string& where, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            problem(where, std::string("missing ") + key);
            return nullptr;
        }
        return &*it;
    }

    // Every fault yields `min`, so the caller always gets a value within its range and needs no
    // check of its own. A wave count of 25 with the range 2..20 is reported and read as 2.
    int integer(const bk::Json& v, const std::string& where, int min, int max) {
        if (!v.is_number_integer()) {
            problem(where, "must be an integer");
            return min;
        }
        // Read as 64 bits and compared before the cast: 3000000000 would not fit an int, but here
        // it is still seen whole and rejected as out of range.
        const auto n = v.get<int64_t>();
        if (n < min || n > max) {
            problem(where, "is " + std::to_string(n) + ", outside " + std::to_string(min) + ".." +
                               std::to_string(max));
            return min;
        }
        return static_cast<int>(n);
    }

    // A missing key also gives `min`, after `field` has reported it.
    int integer(const bk::Json& obj, const std::string& where, const char* key, int min, int max) {
        const bk::Json* v = field(obj, where, key);
        return v == nullptr ? min : integer(*v, where + " " + key, min, max);
    }

    // A list of integers of exactly `size` entries (any size when 0).
    std::vector<int> integers(const bk::Json& obj, const std::string& where, const char* key,
                              size_t size, int min, int max) {
        // The result is either empty, when the key is missing or the list has the wrong shape, or
        // exactly as long as the list in the file. With a `size` given, callers may therefore
        // index up to it as soon as the result is not empty.
        std::vector<int> out;
        const bk::Json* v = field(obj, where, key);
        if (v == nullptr) {
            return out;
        }
        if (!v->is_array() || (size != 0 && v->size() != size)) {
            problem(where, std::string(key) + " must be a list of " +
                               (size != 0 ? std::to_string(size) + " " : std::string()) +
                               "integers");
            return out;
        }
        for (size_t i = 0; i < v->size(); ++i) {
            out.push_back(
                integer((*v)[i], where + " " + key + "[" + std::to_string(i) + "]", min, max));
        }
        return out;
    }

    // Weights: non-negative numbers with a positive sum.
    std::vector<float> weights(const bk::Json& obj, const std::string& where, const char* key,
                               size_t size) {
        // As with `integers`, the result is empty or has one entry per weight in the file. A size
        // of 0 accepts any length but still refuses an empty list.
        std::vector<float> out;
        const bk::Json* v = field(obj, where, key);
        if (v == nullptr) {
            return out;
        }
        if (!v->is_array() || v->empty() || (size != 0 && v->size() != size)) {
            problem(where, std::string(key) + " must be a list of " +
                               (size != 0 ? std::to_string(size) + " " : std::string()) +
                               "weights");
            return out;
        }
        double sum = 0.0;
        for (size_t i = 0; i < v->size(); ++i) {
            const bk::Json& w = (*v)[i];
            if (!w.is_number() || w.get<double>() < 0.0 || w.get<double>() > 1e6) {
                problem(where, std::string(key) + "[" + std::to_string(i) +
                                   "] must be a weight from 0 to 1000000");
                // A faulty weight becomes 0 instead of being skipped, since a weight's position
                // says which choice it belongs to. [0, 2, -1] gives 0, 2, 0 with one problem, and
                // its sum of 2 passes the check below.
                out.push_back(0.0f);
                continue;
            }
            out.push_back(w.get<float>());
            sum += w.get<double>();
        }
        if (sum <= 0.0) {
            problem(where, std::string(key) + " has no weight above 0");
        }
        return out;
    }
};

// Candidates of a table: a list of {name key: template, "_weight": w}.
void readCandidates(Reader& r, const bk::Json& area, const std::string& where, const char* key,
                    const char* nameKey, size_t a, AreaEncountSetting& out,
                    const std::function<bk::GameObject*(const std::string&)>& resolve,
                    const char* whatItIs) {
    // Appends to the lists of area `a` only, so `a` must be a valid area index. `resolve` turns a
    // name into its template and returns null for an unknown one; `whatItIs` only completes the
    // message for that case.
    const bk::Json* list = r.field(area, where, key);
    if (list == nullptr) {
        return;
    }
    if (!list->is_array() || list->empty()) {
        r.problem(where, std::string(key) + " must list at least one candidate");
        return;
    }
    double sum = 0.0;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string w = where + " " + key + "[" + std::to_string(i) + "]";
        const bk::Json& e = (*list)[i];
        if (!e.is_object()) {
            r.problem(w, "is not an object");
            continue;
        }
        r.onlyKeys(e, w, {nameKey, "_weight"});
        const std::string name = r.text(e, w, nameKey);
        // An empty name is not looked up.
        bk::GameObject* g = name.empty() ? nullptr : resolve(name);
        if (g == nullptr && !name.empty()) {
            r.problem(w, name + " is not " + whatItIs);
        }
        const bk::Json* weight = r.field(e, w, "_weight");
        float wv = 0.0f;
        if (weight != nullptr) {
            if (!weight->is_number() || weight->get<double>() < 0.0 ||
                weight->get<double>() > 1e6) {
                r.problem(w, "_weight must be a weight from 0 to 1000000");
            } else {
                // The weight counts towards the sum even if the name was not found, so an unknown
                // name does not also bring the complaint that no weight is above 0.
                wv = weight->get<float>();
                sum += weight->get<double>();
            }
        }
        // Candidates and weights stay paired even when one is faulty, so a loaded table
        // never has lists of different lengths.
        if (g != nullptr) {
            // With three candidates weighted 5, 3 and 2 whose second name is unknown, both lists
            // end up with two entries, weighted 5 and 2. A known name with a faulty weight stays
            // in, with weight 0.
            out._encounterList[a].emplace_back(g);
            out.SelectWeight[a].push_back(wv);
        }
    }
    if (sum <= 0.0) {
        r.problem(where, std::string(key) + " has no weight above 0");
    }
}

// One area of a dungeon file: its waves, rank and the tables of what it places.
void readArea(Reader& r, const bk::Json& area, size_t a, DungeonData& data,
              const InventoryAssets& items, const DungeonAssets& assets) {
    // The lookups hold references to the caller's assets and are used only during this call.
    // Monsters are found among those loaded so far, so the monster list has to be complete by now.
    auto item = [&items](const std::string& tag) { return items.findTemplate(tag); };
    auto monsterByName = [&assets](const std::string& name) { return assets.monster(name); };
    const std::string where = "_areas[" + std::to_string(a) + "]";
    if (!area.is_object()) {
        r.problem(where, "is not an object");
        return;
    }
    r.onlyKeys(area, where,
               {"_waves", "_recommendedRank", "_encounterWeights", "_monsters", "_treasureBox",
                "_treasureOrCoin", "_coins", "_pedlarStock"});
    // One wave would be the area's end marker and nothing else: the area would show
    // no encounter at all.
    data._area_WaveSetting[a] = r.integer(area, where, "_waves", 2, kMaxWaves);
    data._recommendedRank[a] = r.integer(area, where, "_recommendedRank", 1, 99);
    // Exactly five weights, one for each kind of encounter; any other count is reported and leaves
    // the area's list empty.
    data._encountSelecter.SelectWeight[a] = r.weights(area, where, "_encounterWeights", 5);
    readCandidates(r, area, where, "_monsters", "_name", a, data._monsterSetting, monsterByName,
                   "a monster");
    readCandidates(r, area, where, "_treasureBox", "_item", a, data._treasureBoxSetting, item,
                   "an item");
    readCandidates(r, area, where, "_pedlarStock", "_item", a, data._pedlarStock, item, "an item");
    data._treasureOrCoinSetting.SelectWeight[a] = r.weights(area, where, "_treasureOrCoin", 0);
    const auto& toc = data._treasureOrCoinSetting.SelectWeight[a];
    // A second weight means that a box may hold coins, so amounts are then required, even if that
    // weight is 0. With a single weight an empty `_coins` list is accepted, though the key itself
    // must still be there.
    const bool coinsPossible = toc.size() > 1;
    for (int c : r.integers(area, where, "_coins", 0, 0, kMaxCoins)) {
        data._treasureOrCoinSetting.Coins[a].push_back(c);
    }
    if (coinsPossible && data._treasureOrCoinSetting.Coins[a].empty()) {
        r.problem(where, "_coins must list the amounts a box can hold");
    }
}

}  // namespace

DungeonAssets& DungeonAssets::Instance() {
    // The shared items are fetched inside the loader, so they are at hand before the first drop or
    // treasure is looked up.
    return contentInstance(instanceSlot, [](DungeonAssets& a, std::vector<std::string>& problems) {
        return a.load(contentDir(), InventoryAssets::Instance(), problems);
    });
}

void DungeonAssets::resetInstance() {
    // Destroys the shared object, so references and pointers obtained from Instance before this
    // call must not be used afterwards.
    instanceSlot().reset();
}

void DungeonAssets::destroyTemplates() {
    for (auto& t : monsters_) {
        // A reference may already be empty when its template was destroyed elsewhere; such entries
        // are just dropped with the list.
        if (bk::GameObject* g = t.get()) {
            bk::destroyImmediate(g);
        }
    }
    // The dungeon tables are not cleared here and their encounter lists still refer to the
    // destroyed templates, so call this only once the tables are no longer needed.
    monsters_.clear();
}

const DungeonData* DungeonAssets::dungeon(int number) const {
    // Dungeons count from 1 and the array from 0. The range is tested first, since 0 would
    // otherwise turn into a huge index. Null also stands for a dungeon whose file could not be
    // parsed; one that was read with problems is still returned.
    if (number < 1 || number > 4 || !dungeons_[static_cast<size_t>(number - 1)]) {
        return nullptr;
    }
    return &*dungeons_[static_cast<size_t>(number - 1)];
}

bk::GameObject* DungeonAssets::monster(const std::string& name) const {
    // A linear search for the exact name, also used while loading to detect duplicates and to
    // resolve the area tables.
    for (const auto& t : monsters_) {
        if (bk::GameObject* g = t.get(); g != nullptr && g->name() == name) {
            return g;
        }
    }
    return nullptr;
}

bool DungeonAssets::load(const std::string& dir, const InventoryAssets& items,
                         std::vector<std::string>& problems) {
    // Monsters first: the `_monsters` tables of the dungeons look their names up in `monsters_`.
    bool ok = loadMonsters(dir, items, problems);
    for (int d = 1; d <= 4; ++d) {
        // The call stands left of `&&` so that it runs even when `ok` is already false. The other
        // way round, the first failure would keep the remaining dungeons from being read and their
        // faults from being reported.
        ok = loadDungeon(d, dir, items, problems) && ok;
    }
    return ok;
}

bool DungeonAssets::loadMonsters(const std::string& dir, const InventoryAssets& items,
                                 std::vector<std::string>& problems) {
    Reader mr("monsters.json", problems);
    MonsterContentResources resources;
    // Drops are resolved through this lookup. Only the item lookup is filled in here; the ones for
    // sounds and effects stay empty, which MonsterContentResources allows.
    resources.item = [&items](const std::string& tag) { return items.findTemplate(tag); };
    if (auto root = mr.parse(bk::Files::join(dir, "monsters.json"))) {
        mr.onlyKeys(*root, "", {"_monsterList"});
        const bk::Json* list = mr.field(*root, "", "_monsterList");
        if (list != nullptr && (!list->is_array() || list->empty())) {
            mr.problem("_monsterList", "must list the monsters");
            // A null list ends the loop below before its first round, so a bad list needs no
            // separate way out.
            list = nullptr;
        }
        for (size_t i = 0; list != nullptr && i < list->size(); ++i) {
            const bk::Json& e = (*list)[i];
            std::string where = "_monsterList[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                mr.problem(where, "is not an object");
                continue;
            }
            std::set<std::string> allowed(MonsterStats::jsonKeys().begin(),
                                          MonsterStats::jsonKeys().end());
            // MonsterStats does not read "name" and so does not list it among its keys; without
            // this line it would count as unknown.
            allowed.insert("name");
            mr.onlyKeys(e, where, allowed);
            const std::string name = mr.text(e, where, "name");
            where += " (" + name + ")";
            if (name.empty()) {
                continue;
            }
            // Each accepted monster is added at the end of its round, so the first one of a name
            // is kept and later ones are skipped. For the same reason, a second load into the same
            // object needs destroyTemplates first, or every name would be found twice.
            if (monster(name) != nullptr) {
                mr.problem(where, "the name " + name + " is used twice");
                continue;
            }
            bk::GameObject* g = bk::GameObject::createTemplate(name);
            std::vector<std::string> found;
            MonsterStats::readJson(*g, e, resources, found, where);
            for (const std::string& f : found) {
                // readJson puts "<where>: " before each fault and `problem` takes the place
                // separately, so the prefix is cut off. For "_monsterList[3] (A)", 19 characters
                // long, the text starts at position 21. The `min` keeps substr from throwing on a
                // shorter string.
                mr.problem(where, f.substr(std::min(f.size(), where.size() + 2)));
            }
            // A monster with faults is kept as well, with defaults in the faulty fields, so
            // dungeons naming it do not report it as unknown.
            monsters_.emplace_back(g);
        }
    }
    return mr.ok();
}

bool DungeonAssets::loadDungeon(int d, const std::string& dir, const InventoryAssets& items,
                                std::vector<std::string>& problems) {
    const std::string file = "dungeons/dungeon" + std::to_string(d) + ".json";
    Reader r(file, problems);
    auto root = r.parse(bk::Files::join(dir, file));
    // Without a readable document nothing is stored, and `dungeon(d)` stays null if it was null
    // before.
    if (!root) {
        return false;
    }
    r.onlyKeys(*root, "",
               {"_dungeonNum", "_dungeonName", "_backdrop", "_treasureDX", "_requiredRankToWarp",
                "_startPoints", "_areas"});
    DungeonData data;
    data._dungeonNum = r.text(*root, "", "_dungeonNum");
    if (!data._dungeonNum.empty() && data._dungeonNum != std::to_string(d)) {
        r.problem("_dungeonNum",
                  "is " + data._dungeonNum + ", the file is dungeon " + std::to_string(d));
    }
    // The number in the file name wins. If dungeon2.json says "3", the mismatch is reported and
    // the dungeon is still number 2; a missing number is filled in the same way.
    data._dungeonNum = std::to_string(d);
    data._dungeonName = r.text(*root, "", "_dungeonName");
    data._backdrop = r.text(*root, "", "_backdrop");
    if (!data._backdrop.empty() && data._backdrop != "forest" && data._backdrop != "cave" &&
        data._backdrop != "undersea" && data._backdrop != "volcano") {
        r.problem("_backdrop", "has no look " + data._backdrop);
    }
    const std::string dx = r.text(*root, "", "_treasureDX");
    data._treasureDX = dx.empty() ? nullptr : items.findTemplate(dx);
    if (!dx.empty() && !data._treasureDX) {
        r.problem("_treasureDX", dx + " is not an item");
    }
    auto ranks = r.integers(*root, "", "_requiredRankToWarp", 2, 1, 99);
    // `ranks` holds either no entry or exactly two, so the index stays in range; when it is empty
    // the defaults remain.
    for (size_t i = 0; i < ranks.size(); ++i) {
        data._requiredRankToWarp[i] = ranks[i];
    }
    auto starts = r.integers(*root, "", "_startPoints", 3, 1, 9);
    if (starts.size() == 3) {
        // Other values within 1..9 are reported but still stored below.
        if (starts != std::vector<int>{1, 4, 7}) {
            r.problem("_startPoints", "must be 1, 4 and 7: the areas after the gates");
        }
        for (size_t i = 0; i < 3; ++i) {
            data._startPoints[i] = starts[i];
        }
    }
    const bk::Json* areas = r.field(*root, "", "_areas");
    // The count is checked before any area is read, because readArea uses the position in this
    // list as an index into tables with one place per area.
    if (areas != nullptr && (!areas->is_array() || areas->size() != encounter::kAreaCount)) {
        r.problem("_areas", "must hold nine areas");
        areas = nullptr;
    }
    for (size_t a = 0; areas != nullptr && a < areas->size(); ++a) {
        readArea(r, (*areas)[a], a, data, items, *this);
    }
    const bool ok = r.ok();
    // Stored whether or not there were problems; the return value alone tells the caller about
    // them. This lets the content check go through the tables of a faulty dungeon too.
    dungeons_[static_cast<size_t>(d - 1)] = std::move(data);
    return ok;
}

std::vector<std::string> checkDungeonContent(const std::string& dir) {
    std::vector<std::string> problems;
    // Local copies, separate from the shared instances. The monsters and tables refer to item
    // templates, so the items have to last until the checks are done.
    InventoryAssets items;
    std::vector<std::string> itemProblems;  // the item check reports these itself
    items.load(dir, itemProblems);
    DungeonAssets assets;
    assets.load(dir, items, problems);

    LocTextZhCN zhCN;
    LocTextZhTW zhTW;
    for (auto [name, table] : {std::pair<const char*, LocTextBase*>{"zh-CN table", &zhCN},
                               std::pair<const char*, LocTextBase*>{"zh-TW table", &zhTW}}) {
        // Each monster is checked once per language, so a text missing from both tables is
        // reported twice, each time with the table's name.
        const TextMap& map = table->GetDictionary();
        for (const auto& t : assets.monsters()) {
            const MonsterStats* s = t.get() != nullptr ? t->getComponent<MonsterStats>() : nullptr;
            if (s == nullptr) {
                continue;
            }
            // A monster's tag is only the stem of its keys: the tag "m01" needs "m01_name" and
            // "m01_info". An attack's tag is the whole key and is looked up as it stands.
            if (map.find(s->_languageNameTag + "_name") == nullptr ||
                map.find(s->_languageNameTag + "_info") == nullptr) {
                problems.push_back(std::string(name) + ": monster " + t->name() + " (" +
                                   s->_languageNameTag + ") lacks its _name or _info text");
            }
            for (const auto& a : s->_actionList) {
                if (a && map.find(a->_languageNameTag) == nullptr) {
                    problems.push_back(std::string(name) + ": monster " + t->name() +
                                       " has an attack without a text (" + a->_languageNameTag +
                                       ")");
                }
            }
        }
    }
    // A monster that drops nothing gives a fight nothing to win.
    for (const auto& t : assets.monsters()) {
        const MonsterStats* s = t.get() != nullptr ? t->getComponent<MonsterStats>() : nullptr;
        if (s != nullptr && s->_dropItem.empty()) {
            problems.push_back("monsters.json: " + t->name() + " drops nothing");
        }
    }
    // Every monster of the book should be met somewhere.
    std::set<std::string> named;
    // Gathers the names from the monster tables of all areas. Being listed is enough, even with
    // weight 0. A dungeon that could not be parsed adds nothing, so monsters found only there are
    // reported as well.
    for (int d = 1; d <= 4; ++d) {
        if (const DungeonData* data = assets.dungeon(d)) {
            for (const auto& list : data->_monsterSetting._encounterList) {
                for (const auto& m : list) {
                    if (m.get() != nullptr) {
                        named.insert(m->name());
                    }
                }
            }
        }
    }
    for (const auto& t : assets.monsters()) {
        if (t.get() != nullptr && named.count(t->name()) == 0) {
            problems.push_back("monsters.json: " + t->name() + " is met in no dungeon");
        }
    }
    // Templates are destroyed explicitly, the monsters before the items they drop. The problems
    // hold copies of the names, so they stay valid afterwards.
    assets.destroyTemplates();
    items.destroyTemplates();
    return problems;
}

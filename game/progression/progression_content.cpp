/*
 * Loads the build catalogue, the missions and the achievements from JSON, and checks them against
 * the data they must agree with. Reading goes through one ContentReader per file, which gathers
 * faults in a shared list of problems, and material and present names are resolved to item
 * templates on the way, so the inventory has to be loaded first. ProgressionAssets::Instance()
 * serves the game and also tells the mansion how many storeys can be built.
 * checkProgressionContent loads separate copies and compares them with the tag catalogue, the room
 * catalogue and both Chinese text tables, reporting faults as text.
 */
#include "game/progression/progression_content.h"
#include "game/foundation/content_instance.h"
#include "game/foundation/content_reader.h"
#include "game/progression/build_catalogue_entries.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/foundation/mansion_floors.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_catalogue.h"
#include "game/progression/progression_tags.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

namespace {

using Room = ConstData::ROOM_KIND;
using ItemKind = ConstData::ITEM_KIND;

// Upper bound for prices, mission goals, achievement thresholds and present counts;
// readAchievements holds item presents to a much lower one.
constexpr int kMaxValue = 99'999'999;
constexpr int kMinMissionRanks = 29;
// The message in checkMissions spells this limit out as "three", so the two have to change
// together.
constexpr size_t kMaxMissionsPerRank = 3;

// The spellings content may use for `_detailKind`, shared by the build catalogue and the build and
// level-up missions. A new room kind has to be added here before either file can name it.
const std::map<std::string, Room> kRoomKinds = {
    {"NORMAL_HOUSE", Room::NORMAL_HOUSE},
    {"WEAPON", Room::WEAPON},
    {"ARMOR", Room::ARMOR},
    {"TOOL", Room::TOOL},
    {"COMPOSITION", Room::COMPOSITION},
    {"PAWN", Room::PAWN},
    {"SMITH", Room::SMITH},
    {"BIG_HOUSE", Room::BIG_HOUSE},
    {"CELEB_HOUSE", Room::CELEB_HOUSE},
    {"FLOOR", Room::FLOOR},
};
const std::map<std::string, AchievementList::ACHIEVEMENT_KIND> kAchieveKinds = {
    {"RANK", AchievementList::ACHIEVEMENT_KIND::RANK},
    {"ENEMY_NUM", AchievementList::ACHIEVEMENT_KIND::ENEMY_NUM},
    {"DUNGEON", AchievementList::ACHIEVEMENT_KIND::DUNGEON},
    {"COIN", AchievementList::ACHIEVEMENT_KIND::COIN},
    {"COMPOSITION", AchievementList::ACHIEVEMENT_KIND::COMPOSITION},
};
const std::map<std::string, AchievementList::PRESENT_KIND> kPresentKinds = {
    {"COIN", AchievementList::PRESENT_KIND::COIN},
    {"WEAPON", AchievementList::PRESENT_KIND::WEAPON},
    {"ARMOR", AchievementList::PRESENT_KIND::ARMOR},
    {"TOOL", AchievementList::PRESENT_KIND::TOOL},
    {"MATERIAL", AchievementList::PRESENT_KIND::MATERIAL},
};

// Reads one content file, noting every fault with where it was found.
using Reader = ContentReader;

// Builds the path that problem messages show. at("_buildDataList[2]", "_buildList", 0) gives
// "_buildDataList[2]._buildList[0]"; an empty `where` leaves out the leading dot.
std::string at(const std::string& where, const char* key, size_t i) {
    return (where.empty() ? "" : where + ".") + key + "[" + std::to_string(i) + "]";
}

// The template of `tag` in the list of `kind`, or null.
bk::GameObject* itemOfKind(const InventoryAssets& items, ItemKind kind, const std::string& tag) {
    // The name must match exactly and the first match wins. Empty places in the list are passed
    // over, and the search stays within one kind, so a weapon's name is not found among the
    // materials.
    for (const auto& t : items._itemList.listOf(kind)) {
        if (t.get() != nullptr && t->name() == tag) {
            return t.get();
        }
    }
    return nullptr;
}

// Goes on after a fault wherever it can, so that one run reports as many problems as possible.
// What was read stays in `out` even when the file has faults; the caller learns of those from the
// reader's ok().
void readBuildCatalogue(Reader& r, const bk::Json& root, const InventoryAssets& items,
                        BuildDataListScript& out) {
    r.onlyKeys(root, "", {"_buildDataList"});
    const bk::Json* ranks = r.list(root, "", "_buildDataList");
    if (ranks == nullptr) {
        return;
    }
    for (size_t p = 0; p < ranks->size(); ++p) {
        const std::string where = at("", "_buildDataList", p);
        const bk::Json& e = (*ranks)[p];
        if (!r.object(e, where)) {
            continue;
        }
        r.onlyKeys(e, where, {"_rank", "_buildList"});
        BuildDataListScript::BuildRankData rank;
        rank._rank = r.integer(e, where, "_rank", 1, ConstData::CONST_MAX_RANK);
        if (const bk::Json* list = r.list(e, where, "_buildList")) {
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string w = at(where, "_buildList", i);
                const bk::Json& b = (*list)[i];
                if (!r.object(b, w)) {
                    continue;
                }
                r.onlyKeys(b, w,
                           {"_languageNameTag", "_info", "_detailKind", "_roomObject", "_money",
                            "_materialList"});
                auto data = std::make_shared<BuildData>();
                data->_languageNameTag = r.text(b, w, "_languageNameTag");
                // An entry without a tag is named by its path, for example
                // "_buildDataList[0]._buildList[2]", so it can still be told apart.
                data->_name = data->_languageNameTag.empty() ? w : data->_languageNameTag;
                data->_info = r.text(b, w, "_info");
                data->_detailKind = r.choice(b, w, "_detailKind", Room::NORMAL_HOUSE, kRoomKinds);
                data->_roomObjectName = r.text(b, w, "_roomObject");
                data->_money = r.integer(b, w, "_money", 0, kMaxValue);
                if (const bk::Json* mats = r.list(b, w, "_materialList")) {
                    for (size_t m = 0; m < mats->size(); ++m) {
                        const std::string mw = at(w, "_materialList", m);
                        const bk::Json& me = (*mats)[m];
                        if (!r.object(me, mw)) {
                            continue;
                        }
                        r.onlyKeys(me, mw, {"_material", "_needNum"});
                        const std::string tag = r.text(me, mw, "_material");
                        BuildData::BuildMaterialData need;
                        need._material = itemOfKind(items, ItemKind::MATERIAL, tag);
                        need._needNum = r.integer(me, mw, "_needNum", 1, 99);
                        // A requirement whose material is not found is left out, so the stored
                        // ones each have a template; checkBuildCatalogue relies on that when it
                        // prints a material's name. An empty tag adds no message of its own here.
                        if (need._material.get() == nullptr) {
                            if (!tag.empty()) {
                                r.problem(mw, tag + " is not a material");
                            }
                            continue;
                        }
                        data->_materialList.push_back(std::move(need));
                    }
                }
                // Stored even when some of its fields had faults, but not as null:
                // checkBuildCatalogue dereferences the entries without a test.
                rank._buildList.push_back(std::move(data));
            }
        }
        out._buildDataList.push_back(std::move(rank));
    }
}

// The "class" text picks the concrete type, and each branch reads its own fields and adds their
// keys to the allowed ones. The common fields follow once the object exists. Returns null for an
// unknown class, and readMissions then leaves the mission out.
std::shared_ptr<BaseMissionData> readMission(Reader& r, const bk::Json& e, const std::string& w,
                                             const InventoryAssets& items) {
    const std::string cls = r.text(e, w, "class");
    std::shared_ptr<BaseMissionData> mission;
    std::set<std::string> allowed = {"class", "_languageNameTag", "_info", "_maxNum"};
    if (cls == "BuildMissionData") {
        auto m = std::make_shared<BuildMissionData>();
        m->_detailKind = r.choice(e, w, "_detailKind", Room::NORMAL_HOUSE, kRoomKinds);
        allowed.insert("_detailKind");
        mission = m;
    } else if (cls == "CollectMissionData") {
        auto m = std::make_shared<CollectMissionData>();
        // The material is optional, and a collect mission without one counts coins. A misspelt
        // name leaves the template null as well, so the problem noted below is what tells it apart
        // from a coin mission.
        const std::string tag = r.text(e, w, "_material", false);
        if (!tag.empty()) {
            m->_material = itemOfKind(items, ItemKind::MATERIAL, tag);
            if (m->_material.get() == nullptr) {
                r.problem(w, tag + " is not a material");
            }
        }
        allowed.insert("_material");
        mission = m;
    } else if (cls == "LevelUpMissionData") {
        auto m = std::make_shared<LevelUpMissionData>();
        m->_detailKind = r.choice(e, w, "_detailKind", Room::NORMAL_HOUSE, kRoomKinds);
        // A broad range for the file alone; checkMissions later compares the level with the
        // highest one the room kind really has.
        m->_targetLevel = r.integer(e, w, "_targetLevel", 2, 99);
        allowed.insert({"_detailKind", "_targetLevel"});
        mission = m;
    } else {
        if (!cls.empty()) {
            r.problem(w, "class " + cls + " is not a mission class");
        }
        return nullptr;
    }
    // Has to wait until the class has added its keys. A "_targetLevel" on a BuildMissionData, for
    // instance, is then reported as a key that does not belong there.
    r.onlyKeys(e, w, allowed);
    mission->_languageNameTag = r.text(e, w, "_languageNameTag");
    mission->_name = mission->_languageNameTag.empty() ? w : mission->_languageNameTag;
    mission->_info = r.text(e, w, "_info");
    // The goal is at least 1, since a goal of 0 would be reached before anything was done.
    mission->_maxNum = r.integer(e, w, "_maxNum", 1, kMaxValue);
    return mission;
}

// Same shape as readBuildCatalogue: a faulty rank or mission is noted and reading goes on with the
// next one.
void readMissions(Reader& r, const bk::Json& root, const InventoryAssets& items,
                  MissionRankList& out) {
    r.onlyKeys(root, "", {"_missionRankList"});
    const bk::Json* ranks = r.list(root, "", "_missionRankList");
    if (ranks == nullptr) {
        return;
    }
    for (size_t p = 0; p < ranks->size(); ++p) {
        const std::string where = at("", "_missionRankList", p);
        const bk::Json& e = (*ranks)[p];
        if (!r.object(e, where)) {
            continue;
        }
        r.onlyKeys(e, where, {"_rank", "_missionList"});
        MissionRankList::MissionListData rank;
        rank._rank = r.integer(e, where, "_rank", 1, ConstData::CONST_MAX_RANK);
        if (const bk::Json* list = r.list(e, where, "_missionList")) {
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string w = at(where, "_missionList", i);
                if (!r.object((*list)[i], w)) {
                    continue;
                }
                // A mission of unknown class comes back as null and is dropped, so checkMissions
                // can dereference the list's entries without a test.
                if (auto m = readMission(r, (*list)[i], w, items)) {
                    rank._missionList.push_back(std::move(m));
                }
            }
        }
        out._missionRankList.push_back(std::move(rank));
    }
}

// Fills one flat list whose order matters, since checkAchievements pairs the entry at position i
// with the tag ACHIEVEMENT_i.
void readAchievements(Reader& r, const bk::Json& root, const InventoryAssets& items,
                      AchievementList& out) {
    r.onlyKeys(root, "", {"_achievementList"});
    const bk::Json* list = r.list(root, "", "_achievementList");
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string w = at("", "_achievementList", i);
        const bk::Json& e = (*list)[i];
        if (!r.object(e, w)) {
            continue;
        }
        r.onlyKeys(e, w,
                   {"_discription", "_achieveKind", "_achieveDetailKind", "_achieveNum",
                    "_presentKind", "_presentNum", "_presentObj", "_languageNameTag"});
        AchievementList::AchievementData a;
        a._discription = r.text(e, w, "_discription");
        a._achieveKind =
            r.choice(e, w, "_achieveKind", AchievementList::ACHIEVEMENT_KIND::RANK, kAchieveKinds);
        a._achieveDetailKind = r.text(e, w, "_achieveDetailKind", false);
        a._achieveNum = r.integer(e, w, "_achieveNum", 0, kMaxValue);
        a._presentKind =
            r.choice(e, w, "_presentKind", AchievementList::PRESENT_KIND::COIN, kPresentKinds);
        a._presentNum = r.integer(e, w, "_presentNum", 1, kMaxValue);
        a._languageNameTag = r.text(e, w, "_languageNameTag");
        const std::string present = r.text(e, w, "_presentObj", false);
        ItemKind kind{};
        // presentItemKind answers whether the present is an item and, if so, sets the list to
        // search. An item present must then name a template of that very kind, while a coin
        // present must name nothing.
        if (presentItemKind(a._presentKind, &kind)) {
            a._presentObj = itemOfKind(items, kind, present);
            if (a._presentObj.get() == nullptr) {
                r.problem(w, "_presentObj " + (present.empty() ? "(nothing)" : present) +
                                 " is not in the item list of its present kind");
            }
            // The general limit above suits coins; an item present has to fit one stack. A present
            // of 100 coins passes, one of 100 weapons is reported.
            if (a._presentNum > 99) {
                r.problem(w, "_presentNum of an item is more than a bag stack holds (99)");
            }
        } else if (!present.empty()) {
            r.problem(w, "a coin present names the item " + present);
        }
        // Kept even with faults, so that the entries after it keep the positions their tags are
        // checked against.
        out._achievementList.push_back(std::move(a));
    }
}

}  // namespace

// ---- the assets ----

namespace {
// A static inside a function is created on first use, so the slot exists however early Instance()
// is called. resetInstance empties this same slot.
std::unique_ptr<ProgressionAssets>& instanceSlot() {
    static std::unique_ptr<ProgressionAssets> slot;
    return slot;
}
}  // namespace

// The callback does the loading and then passes on the storey count, which therefore comes from
// the same catalogue the game offers.
ProgressionAssets& ProgressionAssets::Instance() {
    return contentInstance(
        instanceSlot, [](ProgressionAssets& a, std::vector<std::string>& problems) {
            // Asking for the inventory here makes sure that its item lists exist before material
            // and present names are looked up in them.
            const bool ok = a.load(contentDir(), InventoryAssets::Instance(), problems);
            // The mansion never stands taller than its catalogue can build it.
            int storeys = 0;
            // Each storey entry adds one, over the ranks together: one in rank 1 and two in rank 4
            // make 3. The count is taken whatever load returned, from the entries that could be
            // read.
            for (const auto& rank : a._buildList._buildDataList) {
                for (const auto& entry : rank._buildList) {
                    storeys += entry != nullptr && entry->isFloor() ? 1 : 0;
                }
            }
            mansion_floors::setCatalogueStoreys(storeys);
            return ok;
        });
}

// Destroys the lists, so a reference or entry pointer taken from the earlier Instance() must not
// be used afterwards. The storey count already given to the mansion is not changed here.
void ProgressionAssets::resetInstance() {
    instanceSlot().reset();
}

// The three files are read independently, so a fault in one does not keep the others from being
// read and reported. Entries are appended to the lists, so this belongs on a fresh object; a
// second call would double them.
bool ProgressionAssets::load(const std::string& dir, const InventoryAssets& items,
                             std::vector<std::string>& problems) {
    Reader builds("build_catalogue.json", problems);
    Reader missions("missions.json", problems);
    Reader achievements("achievements.json", problems);
    if (auto root = builds.parseIn(dir)) {
        readBuildCatalogue(builds, *root, items, _buildList);
    }
    if (auto root = missions.parseIn(dir)) {
        readMissions(missions, *root, items, _missionList);
    }
    if (auto root = achievements.parseIn(dir)) {
        readAchievements(achievements, *root, items, _achievementList);
    }
    // True when none of the three readers found a fault. The check further down does not use this
    // answer and goes by the list of problems.
    return builds.ok() && missions.ok() && achievements.ok();
}

// ---- the content check ----

namespace {

using Problems = std::vector<std::string>;

// The text tables the content is checked against. A key has to be in both, and a key missing from
// both gives two messages, one per table name.
struct Tables {
    LocTextZhCN zhCN;
    LocTextZhTW zhTW;

    void require(const std::string& file, const std::string& where, const std::string& key,
                 Problems& problems) {
        for (auto [name, table] : {std::pair<const char*, LocTextBase*>{"zh-CN", &zhCN},
                                   std::pair<const char*, LocTextBase*>{"zh-TW", &zhTW}}) {
            if (!table->GetDictionary().contains(key)) {
                problems.push_back(file + " " + where + ": the " + name + " table lacks " + key);
            }
        }
    }
};

// Walks the ranks in order and carries the highest storey and the highest price along, because
// storeys must be offered in ascending order and a later rank must not sell below an earlier one.
// The final loop over the tags catches what the catalogue leaves out.
void checkBuildCatalogue(const BuildDataListScript& catalogue, const RoomCatalogue& rooms,
                         Tables& tables, Problems& out) {
    const std::string file = "build_catalogue.json";
    std::map<std::string_view, int> uses;
    int lastStorey = 0;
    int costSoFar = 0;  // the dearest entry of the earlier rank entries
    for (size_t p = 0; p < catalogue._buildDataList.size(); ++p) {
        const auto& rank = catalogue._buildDataList[p];
        const std::string where = at("", "_buildDataList", p);
        if (rank._rank != static_cast<int>(p) + 1) {
            out.push_back(file + " " + where + ": _rank is " + std::to_string(rank._rank) +
                          ", the rank entries must run 1, 2, 3, ... (this one " +
                          std::to_string(p + 1) + ")");
        }
        // Collected apart from costSoFar so that entries of the same rank are not held against
        // each other. If rank 1 asks 100 and 300, rank 2 may ask 500 and then 300 but not 250, and
        // rank 3 must start from 500.
        int dearest = costSoFar;
        for (size_t i = 0; i < rank._buildList.size(); ++i) {
            const BuildData& b = *rank._buildList[i];
            const std::string w = at(where, "_buildList", i) + " (" + b._languageNameTag + ")";
            const auto* tagged = std::find_if(
                progression_tags::kBuildTags.begin(), progression_tags::kBuildTags.end(),
                [&](const auto& t) { return t.tag == b._languageNameTag; });
            if (tagged == progression_tags::kBuildTags.end()) {
                out.push_back(file + " " + w + ": not a build tag of the key catalogue");
                // Without a known tag there is nothing to compare the other fields with, so they
                // are skipped; the entry's price does not raise the limit for later ranks either.
                continue;
            }
            // Counted only to find unused tags later. The same room tag may appear in several
            // entries; storeys are held to one use by the order check below. The key views the tag
            // catalogue's own text, not the entry's.
            ++uses[tagged->tag];
            tables.require(file, w, b._languageNameTag + "_info", out);
            if (b._detailKind != tagged->kind) {
                out.push_back(file + " " + w + ": _detailKind does not match the tag");
            }
            // A storey is exempt, as it is not looked up among the kinds of rooms.json.
            if (!b.isFloor() && rooms.kind(b._detailKind) == nullptr) {
                out.push_back(file + " " + w + ": rooms.json has no room of this kind");
            }
            if (b._roomObjectName != buildRoomObjectName(tagged->kind)) {
                out.push_back(file + " " + w + ": _roomObject is " + b._roomObjectName +
                              ", the tag builds " + buildRoomObjectName(tagged->kind));
            }
            if (tagged->storey != 0) {
                // Equal counts as out of order, so offering storey 3 twice is reported. A gap such
                // as 2 followed by 4 passes here, but the loop at the end then reports the tag of
                // storey 3 as missing.
                if (tagged->storey <= lastStorey) {
                    out.push_back(file + " " + w + ": storeys must be offered in order, once");
                }
                // Keeps the highest storey seen, so one that comes too early exposes the ones it
                // overtook: in 2, 5, 3, 4 both 3 and 4 are reported.
                lastStorey = std::max(lastStorey, tagged->storey);
            }
            if (b._money < costSoFar) {
                out.push_back(file + " " + w + ": costs " + std::to_string(b._money) +
                              ", less than an entry of a lower rank (" + std::to_string(costSoFar) +
                              ")");
            }
            dearest = std::max(dearest, b._money);
            std::set<const bk::GameObject*> seen;
            for (const auto& m : b._materialList) {
                // Materials are compared by template, and insert reports a failure when the same
                // one is already there.
                if (!seen.insert(m.Material()).second) {
                    out.push_back(file + " " + w + ": names the material " + m.Material()->name() +
                                  " twice");
                }
            }
        }
        // Raised after the whole rank is done, which keeps the price rule between ranks and out of
        // a single rank.
        costSoFar = dearest;
    }
    for (const auto& t : progression_tags::kBuildTags) {
        if (uses.count(t.tag) == 0) {
            out.push_back(file + ": no entry has the tag " + std::string(t.tag));
        }
    }
}

// Compares each mission with what its tag promises: class, goal, room kind, level or material. The
// mission text states these facts, so a mismatch would show the player one goal while the
// evaluator counts another.
void checkMissions(const MissionRankList& list, const RoomCatalogue& rooms, Tables& tables,
                   Problems& out) {
    const std::string file = "missions.json";
    if (list.getMissionCount() < kMinMissionRanks) {
        out.push_back(file + ": missions for " + std::to_string(list.getMissionCount()) +
                      " ranks, at least " + std::to_string(kMinMissionRanks) + " wanted");
    }
    std::map<std::string_view, int> uses;
    for (size_t p = 0; p < list._missionRankList.size(); ++p) {
        const auto& rank = list._missionRankList[p];
        const std::string where = at("", "_missionRankList", p);
        if (rank._rank != static_cast<int>(p) + 1) {
            out.push_back(file + " " + where + ": _rank is " + std::to_string(rank._rank) +
                          ", the ranks must run 1, 2, 3, ... (this one " + std::to_string(p + 1) +
                          ")");
        }
        if (rank._missionList.empty() || rank._missionList.size() > kMaxMissionsPerRank) {
            out.push_back(file + " " + where + ": holds " +
                          std::to_string(rank._missionList.size()) +
                          " missions, one to three wanted");
        }
        for (size_t i = 0; i < rank._missionList.size(); ++i) {
            const BaseMissionData& m = *rank._missionList[i];
            const std::string w = at(where, "_missionList", i) + " (" + m._languageNameTag + ")";
            const auto* tagged = std::find_if(
                progression_tags::kMissionTags.begin(), progression_tags::kMissionTags.end(),
                [&](const auto& t) { return t.tag == m._languageNameTag; });
            if (tagged == progression_tags::kMissionTags.end()) {
                out.push_back(file + " " + w + ": not a mission tag of the key catalogue");
                // An unknown tag gives nothing to compare with, and it is not counted as a use of
                // a known one.
                continue;
            }
            // Unlike build tags, a mission tag may be used once. Testing for exactly 2 gives one
            // message even when the tag appears three or more times.
            if (++uses[tagged->tag] == 2) {
                out.push_back(file + " " + w + ": the tag is used twice");
            }
            tables.require(file, w, m._languageNameTag + "_info", out);
            if (m._missionKind != tagged->kind) {
                out.push_back(file + " " + w + ": the mission class does not match the tag");
                // With the wrong class the fields below would not be the ones the tag describes,
                // so they are skipped. The tag already counts as used, which spares a second
                // message about it being missing.
                continue;
            }
            if (m._maxNum != tagged->maxNum) {
                out.push_back(file + " " + w + ": _maxNum is " + std::to_string(m._maxNum) +
                              ", the tag's text says " + std::to_string(tagged->maxNum));
            }
            // The cast gives null for the other mission classes, so each of these three blocks
            // applies to its own class alone.
            if (const auto* b = dynamic_cast<const BuildMissionData*>(&m);
                b != nullptr && b->_detailKind != tagged->room) {
                out.push_back(file + " " + w + ": _detailKind does not match the tag");
            }
            if (const auto* l = dynamic_cast<const LevelUpMissionData*>(&m)) {
                if (l->_detailKind != tagged->room) {
                    out.push_back(file + " " + w + ": _detailKind does not match the tag");
                }
                if (l->_targetLevel != tagged->targetLevel) {
                    out.push_back(file + " " + w + ": _targetLevel does not match the tag");
                }
                const RoomKindInfo* room = rooms.kind(l->_detailKind);
                // Catches a goal no room could reach: with a highest level of 10, a target of 11
                // is reported, as is a kind that rooms.json does not have.
                if (room == nullptr || l->_targetLevel > room->maxLevel()) {
                    out.push_back(file + " " + w + ": rooms.json has no level " +
                                  std::to_string(l->_targetLevel) + " of this kind");
                }
            }
            if (const auto* c = dynamic_cast<const CollectMissionData*>(&m)) {
                // An empty name stands for coins on both sides, so a coin mission agrees with a
                // tag that has no material, and a mission with a material does not.
                const std::string got = c->Material() != nullptr ? c->Material()->name() : "";
                if (got != tagged->material) {
                    out.push_back(
                        file + " " + w + ": _material is " + (got.empty() ? "(coins)" : got) +
                        ", the tag's text wants " +
                        (tagged->material.empty() ? "(coins)" : std::string(tagged->material)));
                }
            }
        }
    }
    for (const auto& t : progression_tags::kMissionTags) {
        if (uses.count(t.tag) == 0) {
            out.push_back(file + ": no mission has the tag " + std::string(t.tag));
        }
    }
}

// Goes by position where the other checks go by tag: entry i must carry ACHIEVEMENT_i and match
// the i-th row of the tag catalogue. The presents are not compared here.
void checkAchievements(const AchievementList& list, Tables& tables, Problems& out) {
    const std::string file = "achievements.json";
    const size_t want = progression_tags::kAchievements.size();
    if (list._achievementList.size() != want) {
        out.push_back(file + ": holds " + std::to_string(list._achievementList.size()) +
                      " achievements, the texts describe " + std::to_string(want));
    }
    // Stops at the shorter of the two lists, so neither is read past its end; a difference in
    // length has been reported above.
    for (size_t i = 0; i < list._achievementList.size() && i < want; ++i) {
        const auto& a = list._achievementList[i];
        const auto& tagged = progression_tags::kAchievements[i];
        const std::string w = at("", "_achievementList", i);
        const std::string tag = "ACHIEVEMENT_" + std::to_string(i);
        if (a._languageNameTag != tag) {
            out.push_back(file + " " + w + ": _languageNameTag is " + a._languageNameTag +
                          ", position " + std::to_string(i) + " is described by " + tag);
        }
        // The tag itself is the text key here, while builds and missions are looked up with
        // "_info" added.
        tables.require(file, w, tag, out);
        if (a._achieveKind != tagged.kind || a._achieveNum != tagged.num ||
            a._achieveDetailKind != tagged.dungeon) {
            out.push_back(file + " " + w + ": its counter and threshold differ from what " + tag +
                          " says");
        }
    }
}

}  // namespace

// Works on objects of its own, so it neither fills nor changes the process-wide instances and does
// not touch the mansion's storey count. The checks run even when loading had faults, so the result
// can hold messages about a file's form together with messages about its meaning.
std::vector<std::string> checkProgressionContent(const std::string& dir) {
    Problems problems;
    InventoryAssets items;
    std::vector<std::string> itemProblems;  // reported by the inventory's own check
    // Has to come before assets.load, which looks up materials and presents in these lists.
    items.load(dir, itemProblems);
    ProgressionAssets assets;
    assets.load(dir, items, problems);
    RoomCatalogue rooms;
    std::vector<std::string> roomProblems;  // reported by the mansion's own check
    rooms.load(dir, roomProblems);
    Tables tables;
    checkBuildCatalogue(assets._buildList, rooms, tables, problems);
    checkMissions(assets._missionList, rooms, tables, problems);
    checkAchievements(assets._achievementList, tables, problems);
    // Done last because the progression lists refer to these item templates, and the checks above
    // still read their names.
    items.destroyTemplates();
    return problems;
}

// Keyed by the rank written in the entry, not by its position. If a rank appears twice, emplace
// keeps the first count; a rank with an empty list gives 0, and one that is not in the catalogue
// has no key, so a caller has to allow for a missing one.
std::map<int, int> buildCatalogueEntryCounts() {
    std::map<int, int> entries;
    for (const auto& r : ProgressionAssets::Instance()._buildList._buildDataList) {
        entries.emplace(r._rank, static_cast<int>(r._buildList.size()));
    }
    return entries;
}

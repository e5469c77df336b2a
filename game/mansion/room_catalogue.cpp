/*
 * Reads rooms.json into a list of room kinds with their levels, collecting problems as it goes
 * rather than stopping at the first bad entry. load() hands each entry to readKind(), which passes
 * level-up costs to readCost(); load() then drops unusable or repeated kinds and reports the ones
 * still absent. Instance() keeps one catalogue in slot(), filled at first use and emptied by
 * resetInstance(). checkRoomContent() runs the same load() on a catalogue of its own and also
 * looks the names up in the two Chinese text tables.
 */
#include "game/mansion/room_catalogue.h"
#include "game/foundation/content_instance.h"
#include "game/foundation/content_reader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/item_catalogue.h"
#include "game/mansion/floor_rules.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

namespace {

using Kind = ConstData::ROOM_KIND;

// Serves both to parse `_kind` and, in load(), as the list of kinds the content must hold, so a
// name added here becomes required in rooms.json. FLOOR is left out because readKind() uses it to
// mark a bad entry.
const std::map<std::string, Kind>& kindNames() {
    static const std::map<std::string, Kind> names = {
        {"NORMAL_HOUSE", Kind::NORMAL_HOUSE},
        {"WEAPON", Kind::WEAPON},
        {"ARMOR", Kind::ARMOR},
        {"TOOL", Kind::TOOL},
        {"COMPOSITION", Kind::COMPOSITION},
        {"PAWN", Kind::PAWN},
        {"SMITH", Kind::SMITH},
        {"BIG_HOUSE", Kind::BIG_HOUSE},
        {"CELEB_HOUSE", Kind::CELEB_HOUSE},
    };
    return names;
}

constexpr int kMaxValue = 99'999'999;

// Reads one file's values and notes every fault with where it was found.
using Reader = ContentReader;

bool isMaterialTag(const std::string& tag) {
    const auto& tags = item_catalogue::kMaterialTags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Gives no cost only when the entry is not an object. A faulty material is noted but still
// appended, so the problem list, not the returned cost, tells whether the entry was sound.
std::optional<RoomLevelUpCost> readCost(Reader& r, const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        r.problem(where, "must be an object");
        return std::nullopt;
    }
    r.onlyKeys(e, where, {"_money", "_materialList"});
    RoomLevelUpCost cost;
    cost._money = r.integer(e, where, "_money", 0, kMaxValue);
    if (const bk::Json* materials = r.list(e, where, "_materialList")) {
        for (size_t i = 0; i < materials->size(); ++i) {
            const bk::Json& m = (*materials)[i];
            const std::string at = where + "._materialList[" + std::to_string(i) + "]";
            if (!m.is_object()) {
                r.problem(at, "must be an object");
                continue;
            }
            r.onlyKeys(m, at, {"_material", "_needNum"});
            RoomLevelUpCost::MaterialData d;
            d._material = r.nonEmptyText(m, at, "_material");
            d._needNum = r.integer(m, at, "_needNum", 1, 99);
            // An empty tag skips this test, so it is not also reported as an unknown material.
            if (!d._material.empty() && !isMaterialTag(d._material)) {
                r.problem(at, d._material + " is not a material");
            }
            cost._materialList.push_back(d);
        }
    }
    return cost;
}

RoomKindInfo readKind(Reader& r, const bk::Json& e, const std::string& where) {
    RoomKindInfo info;
    r.onlyKeys(e, where, {"_kind", "_languageNameTag", "_houseName", "_width", "_levels"});
    const std::string kindName = r.nonEmptyText(e, where, "_kind");
    auto k = kindNames().find(kindName);
    if (k == kindNames().end()) {
        if (!kindName.empty()) {
            r.problem(where, "_kind has no value " + kindName);
        }
        // The rest of the entry is still read after this, so its other mistakes show up in the
        // same run; load() then discards it.
        info._kind = Kind::FLOOR;  // marks the entry unusable
    } else {
        info._kind = k->second;
    }
    info._languageNameTag = r.nonEmptyText(e, where, "_languageNameTag");
    info._houseName = r.nonEmptyText(e, where, "_houseName");
    info._width = r.integer(e, where, "_width", 1, 3, 1);
    const bool house = floor_rules::isHouse(info._kind);
    const bk::Json* levels = r.list(e, where, "_levels");
    if (levels == nullptr || levels->empty()) {
        r.problem(where, "has no levels");
        // The kind is returned without levels, so maxLevel() is 0 and level() gives null for any
        // number.
        return info;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
        const bk::Json& l = (*levels)[i];
        const std::string at = where + "._levels[" + std::to_string(i) + "]";
        if (!l.is_object()) {
            r.problem(at, "must be an object");
            continue;
        }
        r.onlyKeys(l, at, {"_level", "_rent", "_updateTimeSpace", "_levelUp"});
        RoomLevelInfo level;
        level._level = r.integer(l, at, "_level", 1, 99);
        // RoomKindInfo::level() finds a level by position alone, so entry 0 must be level 1, entry
        // 1 level 2 and so on.
        if (level._level != static_cast<int>(i) + 1) {
            r.problem(at, "_level must be " + std::to_string(i + 1) +
                              " (levels run from 1 without gaps)");
        }
        if (house) {
            level._rent = r.integer(l, at, "_rent", 1, kMaxValue);
            // The interval is in seconds, so the upper bound is one day.
            level._updateTimeSpace = r.integer(l, at, "_updateTimeSpace", 1, 86'400);
        } else if (l.contains("_rent") || l.contains("_updateTimeSpace")) {
            r.problem(at, "only houses earn rent");
        }
        // The top level is known by its place in the list: with three entries, i = 2 is the top
        // and must have no cost, while entries 0 and 1 must each have one.
        const bool top = i + 1 == levels->size();
        auto up = l.find("_levelUp");
        if (up != l.end()) {
            if (top) {
                r.problem(at, "the top level has nothing to rise to, so no _levelUp");
            } else {
                level._levelUp = readCost(r, *up, at + "._levelUp");
            }
        } else if (!top) {
            // Entry i holds level i + 1 and its cost buys the one after, hence i + 2: a cost
            // missing from entry 0 is reported as the cost of level 2.
            r.problem(at, "missing _levelUp (the cost of level " + std::to_string(i + 2) + ")");
        }
        info._levels.push_back(level);
    }
    return info;
}

// Only checkRoomContent() calls this; loading through Instance() does not look at the text tables.
// Empty tags are skipped, as readKind() has already required one.
void checkNames(const std::vector<RoomKindInfo>& kinds, std::vector<std::string>& problems) {
    LocTextZhCN zhCN;
    LocTextZhTW zhTW;
    for (auto [name, table] : {std::pair<const char*, LocTextBase*>{"zh-CN table", &zhCN},
                               std::pair<const char*, LocTextBase*>{"zh-TW table", &zhTW}}) {
        const TextMap& map = table->GetDictionary();
        for (const auto& k : kinds) {
            if (!k._languageNameTag.empty() && map.find(k._languageNameTag) == nullptr) {
                problems.push_back(std::string("rooms.json: ") + name + " lacks the room name " +
                                   k._languageNameTag);
            }
        }
    }
}

// A static inside a function is built on the first call, so the catalogue can be asked for during
// start-up whatever the order in which other globals are built.
std::unique_ptr<RoomCatalogue>& slot() {
    static std::unique_ptr<RoomCatalogue> s;
    return s;
}

}  // namespace

// Level 3 is _levels[2]; 0, negative numbers and anything past the top give null. The pointer
// leads into _levels, so it lasts only as long as that list is left unchanged.
const RoomLevelInfo* RoomKindInfo::level(int level) const {
    if (level < 1 || level > maxLevel()) {
        return nullptr;
    }
    return &_levels[static_cast<size_t>(level - 1)];
}

const RoomCatalogue& RoomCatalogue::Instance() {
    return contentInstance(slot, [](RoomCatalogue& c, std::vector<std::string>& problems) {
        return c.load(contentDir(), problems);
    });
}

void RoomCatalogue::resetInstance() {
    // References from Instance() and pointers taken from its kinds or levels dangle after this, so
    // callers must fetch them again.
    slot().reset();
}

bool RoomCatalogue::load(const std::string& dir, std::vector<std::string>& problems) {
    // Emptied before anything can fail, so a load that returns early leaves no kinds from a
    // previous one.
    _kinds.clear();
    Reader r("rooms.json", problems);
    auto text = bk::Files::readText(dir + "/rooms.json");
    if (!text) {
        r.problem("", "cannot be read in " + dir);
        return false;
    }
    auto root = bk::parseJson(*text);
    if (!root || !root->is_object()) {
        r.problem("", "is not a JSON object");
        return false;
    }
    r.onlyKeys(*root, "", {"_roomKinds"});
    const bk::Json* list = r.list(*root, "", "_roomKinds");
    if (list == nullptr) {
        // Without a list there is nothing to go through, and returning here avoids reporting each
        // kind as absent as well.
        return false;
    }
    std::set<Kind> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const bk::Json& e = (*list)[i];
        const std::string where = "_roomKinds[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            r.problem(where, "must be an object");
            continue;
        }
        RoomKindInfo info = readKind(r, e, where);
        // A misspelt kind never reaches `seen`, so it gives two problems: the unknown value here
        // and, below, the kind it should have supplied.
        if (info._kind == Kind::FLOOR) {
            continue;
        }
        // The first entry of a kind wins and later ones are dropped, so kind() has a single match
        // to find.
        if (!seen.insert(info._kind).second) {
            r.problem(where, "the kind is given twice");
            continue;
        }
        _kinds.push_back(std::move(info));
    }
    for (const auto& [name, kind] : kindNames()) {
        if (seen.count(kind) == 0) {
            r.problem("_roomKinds", "has no " + name);
        }
    }
    // The sound entries stay in _kinds even when the result is false.
    return r.ok();
}

const RoomKindInfo* RoomCatalogue::kind(ConstData::ROOM_KIND kind) const {
    for (const auto& k : _kinds) {
        if (k._kind == kind) {
            return &k;
        }
    }
    return nullptr;
}

std::vector<std::string> checkRoomContent(const std::string& dir) {
    std::vector<std::string> problems;
    RoomCatalogue catalogue;
    catalogue.load(dir, problems);
    // Runs even after a failed load, on whatever kinds were kept; when the file could not be read
    // there are none and it adds nothing.
    checkNames(catalogue.kinds(), problems);
    return problems;
}

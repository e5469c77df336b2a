/*
 * Opens the inner groups of the three text tables to tests, so that they can be compared with the
 * key catalogue and altered before the merge. The Chinese probe reaches its groups through holders
 * that the first lookup releases, so its group pointers must be taken and used before any lookup.
 * The Japanese probe points at maps that are its own members and outlive the merge. Both use the
 * same eleven group names, so one loop can check all tables.
 */
#pragma once
// Views into the tables' groups and holders, for tests only.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/text/loc_text_jp.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

// Group name -> that group's map, in the merge order of the Chinese tables.
using GroupView = std::map<std::string, const TextMap*>;

template <class Table>
class ChineseProbe : public Table {
  public:
    using Table::achievementData;
    using Table::attackData;
    using Table::textData;
    using Table::uiData;

    // True only when all four holders are gone; a partly released table still counts as not
    // cleared.
    bool holdersCleared() const { return !textData && !attackData && !achievementData && !uiData; }

    // Only before the first lookup: the holders are released by the merge.
    GroupView groups() const {
        // Dereferences all four holders, so a call after the merge would go through null pointers.
        return {{"uitext", &textData->uitextDictionary},
                {"dungeonCtrl", &textData->dungeonCtrlDictionary},
                {"item", &textData->itemDictionary},
                {"material", &textData->materialDictionary},
                {"tool", &textData->toolDictionary},
                {"weapon", &textData->weaponDictionary},
                {"build", &textData->buildDictionary},
                {"enemy", &textData->enemyDictionary},
                {"attackAction", &attackData->attackActionDictionary},
                {"achievement", &achievementData->achievementDictionary},
                {"uiData", &uiData->uiDataDictionary}};
    }
};
using ZhCNProbe = ChineseProbe<LocTextZhCN>;
using ZhTWProbe = ChineseProbe<LocTextZhTW>;

class JpProbe : public LocTextJp {
  public:
    using LocTextJp::uiDataDictionary;
    using LocTextJp::uitextDictionary;

    // The pointers stay good for as long as this probe lives, before and after a lookup.
    GroupView groups() const {
        return {{"uitext", &uitextDictionary},
                {"dungeonCtrl", &dungeonCtrlDictionary},
                {"item", &itemDictionary},
                {"material", &materialDictionary},
                {"tool", &toolDictionary},
                {"weapon", &weaponDictionary},
                {"build", &buildDictionary},
                {"enemy", &enemyDictionary},
                {"attackAction", &attackActionDictionary},
                {"achievement", &achievementDictionary},
                {"uiData", &uiDataDictionary}};
    }
};

// Copies the keys into owned, sorted strings, so the result can be compared with a catalogue set
// and does not depend on the map's lifetime.
inline std::set<std::string> keysOf(const TextMap& map) {
    std::set<std::string> keys;
    for (const auto& [key, text] : map) {
        keys.emplace(key);
    }
    return keys;
}

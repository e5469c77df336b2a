// The three tables against the key catalogue and the texts the game's code relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "game/text/loc_data.h"
#include "tests/game/text/catalogue_list.h"
#include "tests/game/text/given_texts.h"
#include "tests/game/text/table_probes.h"

namespace {

// Which group holds the keys of each catalogue class.
const std::map<std::string, std::string>& groupOfClass() {
    // BuildData, MissionData and MonsterBook share the build group, so thirteen classes fall into
    // eleven groups, and build expects 27 + 45 + 5 = 77 keys.
    static const std::map<std::string, std::string> m = {
        {"UIData", "uiData"},          {"Item", "item"},
        {"Material", "material"},      {"Tool", "tool"},
        {"Weapon", "weapon"},          {"BuildData", "build"},
        {"MissionData", "build"},      {"DungeonCtrl", "dungeonCtrl"},
        {"MonsterBook", "build"},      {"Enemy", "enemy"},
        {"UIText", "uitext"},          {"AttackAction", "attackAction"},
        {"Achievement", "achievement"}};
    return m;
}

std::map<std::string, std::set<std::string>> catalogueByGroup() {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& cls : catalogueClasses()) {
        for (auto key : cls.keys) {
            // at() throws for a class without a group, so a class added to the catalogue but not
            // to groupOfClass stops the test instead of going unchecked.
            out[groupOfClass().at(cls.name)].emplace(key);
        }
    }
    return out;
}

// The set folds equal keys together, so its size falls below the sum of the class sizes when two
// constants name the same key.
std::set<std::string> catalogueKeys() {
    std::set<std::string> keys;
    for (const auto& cls : catalogueClasses()) {
        keys.insert(cls.keys.begin(), cls.keys.end());
    }
    return keys;
}

// All three tables, as (name, groups before the merge, merged map) built fresh.
struct BuiltTables {
    // The probes must stay declared above the views: members are initialised in declaration order,
    // and each view takes pointers into its probe. A lookup on a Chinese probe here would leave
    // its view dangling.
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    GroupView zhCNGroups = zhCN.groups();
    GroupView zhTWGroups = zhTW.groups();
    GroupView jpGroups = jp.groups();
};

std::string textOf(const TextMap& map, std::string_view key) {
    const std::string_view* t = map.find(key);
    return t ? std::string(*t) : std::string("<missing>");
}

}  // namespace

TEST(KeyCatalogue, HasThirteenClassesOf733DistinctKeys) {
    ASSERT_EQ(catalogueClasses().size(), 13u);
    std::map<std::string, size_t> sizes;
    size_t total = 0;
    for (const auto& cls : catalogueClasses()) {
        sizes[cls.name] = cls.keys.size();
        total += cls.keys.size();
    }
    const std::map<std::string, size_t> expected = {
        {"UIData", 1},      {"Item", 34},      {"Material", 118},   {"Tool", 32},
        {"Weapon", 64},     {"BuildData", 27}, {"MissionData", 45}, {"DungeonCtrl", 78},
        {"MonsterBook", 5}, {"Enemy", 120},    {"UIText", 83},      {"AttackAction", 107},
        {"Achievement", 19}};
    EXPECT_EQ(sizes, expected);
    // The thirteen sizes above add up to 733; a new key has to change its class's size, this sum
    // and the distinct count below.
    EXPECT_EQ(total, 733u);
    EXPECT_EQ(catalogueKeys().size(), 733u) << "two constants name the same key";
}

TEST(KeyCatalogue, NamesFollowTheirRules) {
    // The first message has no number in its key while the second ends in _2, so a key cannot be
    // derived from the constant's name.
    EXPECT_EQ(LocData::DungeonCtrl::MEET_MONSTER_MSG1, "DUNGEONCTRL_MEET_MONSTER_MSGTEXT");
    EXPECT_EQ(LocData::DungeonCtrl::MEET_MONSTER_MSG2, "DUNGEONCTRL_MEET_MONSTER_MSGTEXT_2");
    EXPECT_EQ(LocData::DungeonCtrl::ATTACK_TEXT_1_B, "DUNGEONCTRL_ATTACK_TEXT_1_B");
    EXPECT_EQ(LocData::MonsterBook::ENCOUNT_AREA, "MONSTERBOOK_ENCOUNT_AREA");
    EXPECT_EQ(LocData::Item::A01_BoroNoHuku_NAME, "A01_BoroNoHuku_name");
    EXPECT_EQ(LocData::Enemy::ENEMY_DUNG1_Beatoldier_INFO, "ENEMY_DUNG1_Beatoldier_info");
    EXPECT_EQ(LocData::BuildData::MASION_SMITH_HOUSE_NAME, "MASION_SMITH_HOUSE_NAME");
    EXPECT_EQ(LocData::UIData::ITEM_NUMS, "ITEM_NUMS");

    // Keys formed from a tag carry the suffix in lower case.
    for (const auto& cls : catalogueClasses()) {
        std::string c = cls.name;
        if (c != "Item" && c != "Material" && c != "Tool" && c != "Weapon" && c != "Enemy" &&
            c != "MissionData" && c != "BuildData") {
            continue;
        }
        for (auto key : cls.keys) {
            // Room names are the exception: MASION_SMITH_HOUSE_NAME ends in upper case and would
            // fail the suffix check that the other BuildData keys must pass.
            bool roomName = c == "BuildData" && key.starts_with("MASION_");
            EXPECT_TRUE(roomName || key.ends_with("_name") || key.ends_with("_info")) << key;
        }
    }
    std::set<std::string> keys = catalogueKeys();
    // Attack keys exist only for the attacks a monster has: KarakuriRock has a name and an info
    // but no first attack, Koronuts has a first but no second, and Beatoldier has a second.
    EXPECT_TRUE(keys.count("ENEMY_DUNG4_KarakuriRock_name"));
    EXPECT_TRUE(keys.count("ENEMY_DUNG4_KarakuriRock_info"));
    EXPECT_FALSE(keys.count("KarakuriRock_ATTACK1_ACTION"));
    EXPECT_TRUE(keys.count("Koronuts_ATTACK1_ACTION"));
    EXPECT_FALSE(keys.count("Koronuts_ATTACK2_ACTION"));
    EXPECT_TRUE(keys.count("Beatoldier_ATTACK2_ACTION"));
}

TEST(TextTables, EachGroupHoldsExactlyItsCatalogueClasses) {
    // The capture has to start before the tables are built, because a repeated key is logged while
    // a group is being filled.
    bk::Log::startCapture();
    BuiltTables t;
    auto expected = catalogueByGroup();
    ASSERT_EQ(expected.size(), 11u);
    // The pairs copy the views but not the maps behind them, so t must stay alive and unmerged
    // through the loop.
    for (const auto& [name, groups] :
         {std::pair{"zh-CN", t.zhCNGroups}, std::pair{"zh-TW", t.zhTWGroups},
          std::pair{"ja", t.jpGroups}}) {
        ASSERT_EQ(groups.size(), 11u);
        for (const auto& [group, map] : groups) {
            std::set<std::string> want = expected.at(group);
            // The Japanese table has one key outside the catalogue. It is added to a copy of the
            // expected set, so the Chinese tables are still held to the catalogue alone. The name
            // is a C string and is wrapped in std::string to compare its characters, not its
            // address.
            if (std::string(name) == "ja" && group == "dungeonCtrl") {
                want.emplace("japanese");
            }
            EXPECT_EQ(keysOf(*map), want) << name << " " << group;
        }
    }
    // Building the tables found no repeated key.
    EXPECT_EQ(bk::Log::countContaining("repeated"), 0);
    bk::Log::stopCapture();
}

TEST(TextTables, MergedMapsHoldTheCatalogueAndNothingElse) {
    std::set<std::string> keys = catalogueKeys();
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    EXPECT_EQ(zhCN.GetDictionary().size(), 733u);
    EXPECT_EQ(keysOf(zhCN.GetDictionary()), keys);
    EXPECT_EQ(zhTW.GetDictionary().size(), 733u);
    EXPECT_EQ(keysOf(zhTW.GetDictionary()), keys);
    // Added only after both Chinese tables have been compared, which makes the Japanese count 733
    // + 1 = 734.
    keys.emplace("japanese");
    EXPECT_EQ(jp.GetDictionary().size(), 734u);
    EXPECT_EQ(keysOf(jp.GetDictionary()), keys);
    EXPECT_EQ(textOf(jp.GetDictionary(), "japanese"), "日本語");
    EXPECT_FALSE(zhCN.GetDictionary().contains("japanese"));
    EXPECT_FALSE(zhTW.GetDictionary().contains("japanese"));
}

TEST(TextTables, GivenTextsMatchCharacterForCharacter) {
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    // A fixed count keeps the loop from passing on a shortened or empty list.
    ASSERT_EQ(givenTexts().size(), 104u);
    for (const GivenText& g : givenTexts()) {
        EXPECT_EQ(textOf(zhCN.GetDictionary(), g.key), g.zhCN) << g.key;
        EXPECT_EQ(textOf(zhTW.GetDictionary(), g.key), g.zhTW) << g.key;
        // An empty Japanese entry means that no text is given for that key, so it is left
        // unchecked here.
        if (!g.ja.empty()) {
            EXPECT_EQ(textOf(jp.GetDictionary(), g.key), g.ja) << g.key;
        }
    }
    // Blanks at either end belong to the text.
    EXPECT_EQ(textOf(zhCN.GetDictionary(), "DUNGEONCTRL_MEET_MONSTER"), " 出现了！");
    EXPECT_EQ(textOf(zhCN.GetDictionary(), "DUNGEONCTRL_ATTACK_TEXT_28"), "但是已经拿不下了 ");
}

TEST(TextTables, LineBreaksPerGroupAreTheSameKeysInAllTables) {
    // Reads the groups before the merge, so nothing in this test may look up a text in t.
    BuiltTables t;
    const std::map<std::string, int> expected = {
        {"uitext", 18},      {"dungeonCtrl", 13}, {"item", 17}, {"material", 57},
        {"tool", 13},        {"weapon", 30},      {"build", 0}, {"enemy", 59},
        {"attackAction", 0}, {"achievement", 0},  {"uiData", 0}};
    std::map<std::string, std::set<std::string>> broken[3];
    int i = 0;
    for (const GroupView* groups : {&t.zhCNGroups, &t.zhTWGroups, &t.jpGroups}) {
        std::map<std::string, int> counts;
        for (const auto& [group, map] : *groups) {
            // A group without line breaks must still appear with 0, because the comparison with
            // expected covers the keys of the map as well as the counts.
            counts[group] = 0;
            for (const auto& [key, text] : *map) {
                if (text.find('\n') != std::string_view::npos) {
                    // Counts texts, not breaks: a text with three line breaks adds 1.
                    ++counts[group];
                    broken[i][group].emplace(key);
                }
            }
        }
        EXPECT_EQ(counts, expected) << "table " << i;
        ++i;
    }
    // Equal counts could hide different keys, so the key sets are compared too. Index 0 is zh-CN,
    // 1 is zh-TW and 2 is ja; a group without breaks has no entry in any of them.
    EXPECT_EQ(broken[0], broken[1]);
    EXPECT_EQ(broken[0], broken[2]);
}

TEST(TextTables, PlaceholdersOnlyInTheRunControllerMessagesAndAlike) {
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    // Matches digits in braces only: {0} and {12} are placeholders, while {x} or a lone brace is
    // not and falls to the stray-brace check below.
    const std::regex placeholder(R"(\{(\d+)\})");
    auto placeholders = [&](std::string_view text) {
        // A set ignores order and repeats, so a translation may put {1} before {0} or use one
        // twice, but may not drop one or add another.
        std::set<std::string> found;
        // The regex iterators point into this copy, so it has to be a named string that lives
        // until the loop ends.
        std::string s(text);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            found.emplace((*it)[0]);
        }
        return found;
    };
    int withPlaceholders = 0;
    for (const auto& [key, text] : zhCN.GetDictionary()) {
        auto cn = placeholders(text);
        // A key absent from the other table yields "<missing>", which holds no placeholder, so it
        // fails here only when the Simplified text has one. The merged-map test is what catches
        // absent keys.
        EXPECT_EQ(placeholders(textOf(zhTW.GetDictionary(), key)), cn) << key;
        EXPECT_EQ(placeholders(textOf(jp.GetDictionary(), key)), cn) << key;
        if (!cn.empty()) {
            ++withPlaceholders;
            // rfind with position 0 tests only the start of the key, so 0 means that it begins
            // with the prefix.
            EXPECT_EQ(key.rfind("DUNGEONCTRL_", 0), 0u) << key;
            for (const auto& p : cn) {
                EXPECT_TRUE(p == "{0}" || p == "{1}" || p == "{2}") << key;
            }
        }
        // No stray braces in written texts: a formatter would trip over them.
        if (cn.empty()) {
            EXPECT_EQ(text.find_first_of("{}"), std::string_view::npos) << key;
        }
    }
    // Counts messages with at least one placeholder, so a text with {0} and {1} adds 1.
    EXPECT_EQ(withPlaceholders, 19);
}

TEST(TextTables, IdeographicSpaceOnlyWhereTheMessagesUseIt) {
    const std::set<std::string> expected = {"DUNGEONCTRL_FINISH_DUNGEON_10",
                                            "DUNGEONCTRL_FINISH_DUNGEON_11", "T01_EscapeBomb_info"};
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    // The braces hold pointers to three different classes, from which no common type is deduced,
    // so the list type is spelled out.
    for (LocTextBase* table : std::initializer_list<LocTextBase*>{&zhCN, &zhTW, &jp}) {
        std::set<std::string> found;
        for (const auto& [key, text] : table->GetDictionary()) {
            if (text.find("\u3000") != std::string_view::npos) {
                found.emplace(key);
            }
        }
        // Equality works both ways: a table fails when it uses the wide space elsewhere and also
        // when it lacks it in one of the three texts.
        EXPECT_EQ(found, expected);
    }
}

TEST(TextTables, WrittenTextsHaveNoStrayBlanksAndOnlyTheDazeLineIsEmpty) {
    std::set<std::string> given;
    for (const GivenText& g : givenTexts()) {
        given.emplace(g.key);
    }
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    for (LocTextBase* table : std::initializer_list<LocTextBase*>{&zhCN, &zhTW, &jp}) {
        for (const auto& [key, text] : table->GetDictionary()) {
            // Given texts are skipped because their outer blanks are part of the wording, as in
            // the message that starts with a blank before 出现了.
            if (given.count(std::string(key))) {
                continue;
            }
            // An assertion that ends the test, because front() and back() below are undefined on
            // an empty view.
            ASSERT_FALSE(text.empty()) << key;
            EXPECT_NE(text.front(), ' ') << key;
            EXPECT_NE(text.back(), ' ') << key;
            EXPECT_EQ(text.find(" \n"), std::string_view::npos) << key;
            EXPECT_EQ(text.find("\n "), std::string_view::npos) << key;
            EXPECT_EQ(text.find("  "), std::string_view::npos) << key;
        }
    }
}

// Bags find an item's master index by its translated name, and the monster book lists monsters by
// name: names must not repeat.
TEST(TextTables, NamesAreUniqueAmongItemsAndAmongMonsters) {
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    for (LocTextBase* table : std::initializer_list<LocTextBase*>{&zhCN, &zhTW, &jp}) {
        // Fresh maps for each table, so the same name in two languages is no clash. Items and
        // monsters are kept apart, so an item may share its name with a monster.
        std::map<std::string, std::string> itemNames, monsterNames;
        for (const auto& cls : catalogueClasses()) {
            std::string c = cls.name;
            bool items = c == "Item" || c == "Material" || c == "Tool" || c == "Weapon";
            if (!items && c != "Enemy") {
                continue;
            }
            auto& seen = items ? itemNames : monsterNames;
            for (auto key : cls.keys) {
                if (!key.ends_with("_name")) {
                    continue;
                }
                std::string name = textOf(table->GetDictionary(), key);
                // emplace does not overwrite, so on a clash the iterator still points at the first
                // key with that name, and the message can show both.
                auto [it, fresh] = seen.emplace(name, std::string(key));
                EXPECT_TRUE(fresh) << name << " names both " << it->second << " and " << key;
            }
        }
        // Half of each class's keys are names: 34, 118, 32 and 64 keys give 17, 59, 16 and 32
        // names, 124 in all. The 120 Enemy keys give 60. A repeated name would also lower these
        // counts.
        EXPECT_EQ(itemNames.size(), 17u + 59u + 16u + 32u);
        EXPECT_EQ(monsterNames.size(), 60u);
    }
}

TEST(TextTables, TraditionalTableIsWrittenInTraditionalCharacters) {
    // A handful of characters whose Simplified and Traditional forms differ, seen often in the
    // written texts: none of the Simplified forms may appear in the Traditional table outside
    // the given messages (which keep their own wording).
    std::set<std::string> given;
    for (const GivenText& g : givenTexts()) {
        given.emplace(g.key);
    }
    ZhTWProbe zhTW;
    for (const auto& [key, text] : zhTW.GetDictionary()) {
        if (given.count(std::string(key))) {
            continue;
        }
        for (std::string_view simplified :
             {"这", "们", "剑", "铁", "钢", "铠", "属", "对", "击", "东", "见", "说", "时", "会",
              "里", "发", "过", "还", "从", "头", "龙", "鱼", "鸟", "虫", "宝", "级", "务", "铺",
              "盖", "层", "买", "卖", "钱", "币", "让", "强", "样", "复", "药", "战", "斗", "带"}) {
            // The search compares UTF-8 bytes. No character's encoding can begin inside another's,
            // so a match is always the whole character.
            EXPECT_EQ(text.find(simplified), std::string_view::npos)
                << key << " holds the Simplified " << simplified;
        }
    }
}

// The holders must be there before the first lookup and gone after it. The second lookup has to
// return the very same map, at the same address and size, which shows that the groups are merged
// once.
TEST(TextTables, FirstLookupMergesReleasesTheHoldersAndMergesOnce) {
    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    EXPECT_FALSE(zhCN.holdersCleared());
    const TextMap& first = zhCN.GetDictionary();
    EXPECT_TRUE(zhCN.holdersCleared());
    EXPECT_EQ(first.size(), 733u);
    const TextMap& second = zhCN.GetDictionary();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), 733u);

    EXPECT_FALSE(zhTW.holdersCleared());
    EXPECT_EQ(zhTW.GetDictionary().size(), 733u);
    EXPECT_TRUE(zhTW.holdersCleared());
    // The "x" is the fallback text, so getting the real text shows that lookups still work once
    // the holders are released.
    EXPECT_EQ(zhTW.GetString("ITEM_NUMS", "x"), "个");

    // The Japanese table keeps its groups; a later change to them is not merged again.
    JpProbe jp;
    EXPECT_EQ(jp.GetDictionary().size(), 734u);
    EXPECT_EQ(jp.uitextDictionary.size(), 83u);
    // The group grows to 84 entries, but the merged map was filled by the lookup above and stays
    // at 734.
    jp.uitextDictionary.add("LATE_KEY", "late");
    EXPECT_EQ(jp.GetDictionary().size(), 734u);
    EXPECT_FALSE(jp.GetDictionary().contains("LATE_KEY"));
}

TEST(TextTables, AKeyInTwoGroupsKeepsTheTextOfTheGroupMergedFirst) {
    // The extra keys must go in before the first lookup: that lookup does the merge, and
    // afterwards the Chinese holders are gone.
    ZhCNProbe zhCN;
    zhCN.textData->uitextDictionary.add("TWICE", "from uitext");
    zhCN.uiData->uiDataDictionary.add("TWICE", "from uiData");
    EXPECT_EQ(zhCN.GetString("TWICE", "-"), "from uitext");
    // Two entries were added under one key, so the merged map grows by one only: 733 + 1.
    EXPECT_EQ(zhCN.GetDictionary().size(), 734u);

    ZhTWProbe zhTW;
    zhTW.textData->uitextDictionary.add("TWICE", "from uitext");
    zhTW.uiData->uiDataDictionary.add("TWICE", "from uiData");
    EXPECT_EQ(zhTW.GetString("TWICE", "-"), "from uitext");

    JpProbe jp;
    jp.uitextDictionary.add("TWICE", "from uitext");
    jp.uiDataDictionary.add("TWICE", "from uiData");
    // The opposite winner from the Chinese tables: here the text from uiData is kept, so the merge
    // order of the Japanese table differs and must not be aligned with theirs without changing
    // this result.
    EXPECT_EQ(jp.GetString("TWICE", "-"), "from uiData");
}

TEST(TextGroups, ARepeatedKeyFailsIsLoggedAndKeepsTheFirstText) {
    bk::Log::startCapture();
    const TextEntry entries[] = {{"A", "first"}, {"B", "b"}, {"A", "second"}};
    TextMap group;
    // The third entry repeats A: the fill returns false, yet A and B are both in the group, and A
    // keeps "first".
    EXPECT_FALSE(fillTextGroup(group, entries, "probe"));
    EXPECT_EQ(group.size(), 2u);
    EXPECT_EQ(*group.find("A"), "first");
    // Stops the test unless there is exactly one line, since the checks below index the first one.
    ASSERT_EQ(bk::Log::captured().size(), 1u);
    EXPECT_EQ(bk::Log::captured()[0].level, bk::LogLevel::Error);
    EXPECT_EQ(bk::Log::captured()[0].text, "Text key [A] is repeated in group probe");

    const TextEntry clean[] = {{"A", "a"}, {"a", "lower case is another key"}};
    TextMap other;
    EXPECT_TRUE(fillTextGroup(other, clean, "probe"));
    EXPECT_EQ(other.size(), 2u);
    bk::Log::stopCapture();
}

namespace {
// Adds nothing to the base, so lookups on it show the base's own map and its way of comparing
// keys.
class PlainTable : public LocTextBase {};
}  // namespace

TEST(TextTables, TheBaseMapIgnoresCaseButTheTablesDoNot) {
    bk::Log::startCapture();
    PlainTable base;
    EXPECT_EQ(base.GetString("JAPANESE", "-"), "日本語");
    EXPECT_EQ(base.GetString("japanese", "-"), "日本語");
    // Both spellings were found although the map holds one entry, so it is the comparison that
    // ignores case, not a second key.
    EXPECT_EQ(base.GetDictionary().size(), 1u);
    EXPECT_EQ(bk::Log::captured().size(), 0u);

    JpProbe jp;
    EXPECT_EQ(jp.GetString("japanese", "-"), "日本語");
    EXPECT_EQ(jp.GetString("JAPANESE", "-"), "-");
    EXPECT_EQ(jp.GetString("item_nums", "-"), "-");
    EXPECT_EQ(jp.GetString("ITEM_NUMS", "-"), "コ");
    // The two misses are JAPANESE and item_nums on the Japanese table; each returned its fallback
    // and logged one line.
    EXPECT_EQ(bk::Log::countContaining("is not translated"), 2);
    bk::Log::stopCapture();
}

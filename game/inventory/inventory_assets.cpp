/*
 * Builds the item templates, master lists and recipes from items.json and recipes.json, and can
 * check a content folder against the catalogue and two text tables. Items are read first, each
 * usable entry becoming a template that carries its stats; recipes then find their products and
 * materials in the finished lists by tag. A fault is added to a list of problems and reading goes
 * on, so one run can report many. Sound and effect callbacks are used while loading, so
 * setResources must come before the load that needs them.
 */
#include "game/inventory/inventory_assets.h"
#include "game/foundation/content_instance.h"
#include "game/foundation/content_reader.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_stats.h"
#include "game/text/loc_text_zh_cn.h"
#include "game/text/loc_text_zh_tw.h"

#ifndef BK_CONTENT_DIR_DEFAULT
// Used only when neither the environment nor setContentDir names a folder; a build can define
// another value beforehand.
#define BK_CONTENT_DIR_DEFAULT "content"
#endif

namespace {
// A function-local static is made on first use, so the folder can be set even while other statics
// are being initialised.
std::string& chosenContentDir() {
    static std::string dir;
    return dir;
}
}  // namespace

// The environment variable wins even over setContentDir, and an empty variable counts as unset.
std::string contentDir() {
    if (const char* env = std::getenv("BK_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    if (!chosenContentDir().empty()) {
        return chosenContentDir();
    }
    return BK_CONTENT_DIR_DEFAULT;
}

// Only affects loads that start later; content already loaded stays as it is. An empty string
// brings back the default folder.
void setContentDir(std::string dir) {
    chosenContentDir() = std::move(dir);
}

namespace {

// The one owner of the shared instance. Keeping the slot separate lets hasInstance look at it
// without starting a load.
std::unique_ptr<InventoryAssets>& instanceSlot() {
    static std::unique_ptr<InventoryAssets> slot;
    return slot;
}
// Held outside the instance, so the callbacks can be given before it exists and outlast
// resetInstance.
ContentResources& pendingResources() {
    static ContentResources res;
    return res;
}

// ---- reading one content file, noting every fault ----

using Reader = ContentReader;

// The words content may use for _elementType, shared by weapons, attacking tools and armour.
const std::map<std::string, ElementType> kElements = {
    {"NORMAL", ElementType::NORMAL},
    {"FIRE", ElementType::FIRE},
    {"WATER", ElementType::WATER},
    {"WOOD", ElementType::WOOD},
};
const std::map<std::string, ToolStats::ToolStatsKind> kToolKinds = {
    {"TOOL_DEFAULT", ToolStats::ToolStatsKind::TOOL_DEFAULT},
    {"TOOL_HEEL", ToolStats::ToolStatsKind::TOOL_HEEL},
    {"TOOL_WOOD_MAGIC", ToolStats::ToolStatsKind::TOOL_WOOD_MAGIC},
    {"TOOL_WATER_MAGIC", ToolStats::ToolStatsKind::TOOL_WATER_MAGIC},
    {"TOOL_FIRE_MAGIC", ToolStats::ToolStatsKind::TOOL_FIRE_MAGIC},
};

// The keys readBase, readShop and readAttack take. They are handed to onlyKeys as the allowed
// ones, so a new field belongs both in its read function and in its set.
const std::set<std::string> kBaseKeys = {"_languageNameTag", "_name", "_info", "_cost"};
const std::set<std::string> kShopKeys = {"_shopLevel", "_shopBuy"};
const std::set<std::string> kAttackKeys = {"_elementType",       "_power",
                                           "_isPoisonAttack",    "_poisonEffectRate",
                                           "_isParalyzeAttack",  "_paralyzeEffectRate",
                                           "_isConfusionAttack", "_confusionEffectRate",
                                           "_weaponSE",          "_weaponEffect"};

// Joins the shared sets with a kind's own keys. For a weapon that is 4 base, 2 shop and 10 attack
// keys plus _maxDurable, 17 in all. The sets are passed by pointer so that the list does not copy
// them.
std::set<std::string> keys(std::initializer_list<const std::set<std::string>*> sets,
                           std::initializer_list<const char*> more = {}) {
    std::set<std::string> out;
    for (const auto* s : sets) {
        out.insert(s->begin(), s->end());
    }
    for (const char* k : more) {
        out.insert(k);
    }
    return out;
}

// Upper limit for costs, power, defence, durability and healing. About 21 such values can be added
// up before a 32-bit integer overflows.
constexpr int kMaxValue = 99'999'999;

// The template gets a clone, so `def` may be a local of the caller. becomeDefinition has to be
// called on that clone, not on `def`.
void addDefinition(bk::GameObject& g, const BaseItemStats& def) {
    static_cast<BaseItemStats*>(g.addComponentClone(def))->becomeDefinition();
}

void readBase(Reader& r, const bk::Json& e, const std::string& where, BaseItemStats& s,
              ConstData::ITEM_KIND kind) {
    // The tag is more than text: makeTemplate uses it as the template's object name, by which
    // recipes and start gear find the item.
    s._languageNameTag = r.text(e, where, "_languageNameTag", true);
    s._name = r.text(e, where, "_name", true);
    s._info = r.text(e, where, "_info", true);
    s._cost = r.optionalInteger(e, where, "_cost", 0, 0, kMaxValue);
    // The kind comes from the list being read, not from the entry itself.
    s._itemKind = kind;
}

void readShop(Reader& r, const bk::Json& e, const std::string& where, BaseShopItemStats& s) {
    s._shopLevel = r.optionalInteger(e, where, "_shopLevel", 0, 0, 99);
    s._shopBuy = r.flag(e, where, "_shopBuy");
}

// Serves weapons and attacking tools alike. With a null `res` the sound and effect names are still
// stored, but no asset is fetched.
void readAttack(Reader& r, const bk::Json& e, const std::string& where, WeaponStats& s,
                const ContentResources* res) {
    s._elementType =
        r.choice(e, where, "_elementType", WeaponStats::ElementType::NORMAL, kElements, false);
    s._power = r.optionalInteger(e, where, "_power", 0, 0, kMaxValue);
    // Ties each ailment's two keys to the two members they fill, so that one loop reads and checks
    // all three. The pointers lead into `s` and are used only inside the loop.
    struct Status {
        const char* flagKey;
        const char* rateKey;
        bool* flag;
        int32_t* rate;
    };
    for (const Status& st :
         {Status{"_isPoisonAttack", "_poisonEffectRate", &s._isPoisonAttack, &s._poisonEffectRate},
          Status{"_isParalyzeAttack", "_paralyzeEffectRate", &s._isParalyzeAttack,
                 &s._paralyzeEffectRate},
          Status{"_isConfusionAttack", "_confusionEffectRate", &s._isConfusionAttack,
                 &s._confusionEffectRate}}) {
        *st.flag = r.flag(e, where, st.flagKey);
        *st.rate = r.optionalInteger(e, where, st.rateKey, 0, 0, 100);
        // Flag and rate must tell the same story: true with 30 or false with 0 passes, while true
        // with 0 or false with 30 is reported.
        if (*st.flag != (*st.rate > 0)) {
            r.problem(where, std::string(st.flagKey) + " and " + st.rateKey + " disagree");
        }
    }
    s._weaponSEName = r.text(e, where, "_weaponSE", false);
    s._weaponEffectName = r.text(e, where, "_weaponEffect", false);
    if (res != nullptr) {
        // Each callback may be unset on its own, and calling an empty std::function throws, so it
        // is tested before the name.
        if (res->sound && !s._weaponSEName.empty()) {
            s._weaponSE = res->sound(s._weaponSEName);
        }
        if (res->effect && !s._weaponEffectName.empty()) {
            s._weaponEffect = res->effect(s._weaponEffectName);
        }
    }
}

// Reads items.json: each list's entries made templates, named by their tags.
class ItemsLoader {
  public:
    // Holds references to the reader and the template list, so both must outlive the loader;
    // InventoryAssets::load uses it as a temporary.
    ItemsLoader(Reader& reader, const ContentResources* resources,
                std::vector<bk::Ref<bk::GameObject>>& made)
        : items(reader), res(resources), templates(made) {}

    // The two default pieces, the four lists and the first weapon and armour, in file order.
    void load(const bk::Json& root, ItemList& itemList, bk::Ref<bk::GameObject>& defaultWeapon,
              bk::Ref<bk::GameObject>& defaultArmor, bk::Ref<bk::GameObject>& firstWeapon,
              bk::Ref<bk::GameObject>& firstArmor);

  private:
    // Null means no template was made. A second use of a tag is reported and the first template
    // keeps it. An empty tag is not reported here, since readBase already asked for it as required
    // text.
    bk::GameObject* makeTemplate(const std::string& where, const std::string& tag) {
        if (tag.empty()) {
            return nullptr;
        }
        if (byTag.count(tag) != 0) {
            items.problem(where, "tag " + tag + " is used twice");
            return nullptr;
        }
        bk::GameObject* g = bk::GameObject::createTemplate(tag);
        // Every template is entered here whichever list it ends up in, because destroyTemplates
        // walks this vector.
        templates.emplace_back(g);
        byTag[tag] = g;
        return g;
    }
    bk::GameObject* weapon(const bk::Json& e, const std::string& where);
    bk::GameObject* armor(const bk::Json& e, const std::string& where);
    bk::GameObject* tool(const bk::Json& e, const std::string& where);
    // The definition of a tool of class `cls`, with the keys that class allows added.
    std::unique_ptr<BaseShopItemStats> toolOfClass(const std::string& cls, const bk::Json& e,
                                                   const std::string& where,
                                                   std::set<std::string>& allowed);
    bk::GameObject* material(const bk::Json& e, const std::string& where);
    // Each entry of one list, read by `read`; durable pieces must last at least one use.
    void list(const bk::Json& root, const char* key, ItemList::TemplateList& out,
              bk::GameObject* (ItemsLoader::*read)(const bk::Json&, const std::string&),
              bool durable);
    // The start piece `key` names, found in `list`.
    void startGear(const bk::Json& root, const char* key, const ItemList::TemplateList& list,
                   bk::Ref<bk::GameObject>& out);

    Reader& items;
    const ContentResources* res;
    std::vector<bk::Ref<bk::GameObject>>& templates;
    // One map for the whole load, so a tag must be unique across the default pieces and all four
    // lists, not just within one.
    std::map<std::string, bk::GameObject*> byTag;
};

// The entry is read to the end before its template is made, so faults in its other fields are
// noted even when the tag cannot be used.
bk::GameObject* ItemsLoader::weapon(const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        items.problem(where, "is not an object");
        return nullptr;
    }
    items.onlyKeys(e, where, keys({&kBaseKeys, &kShopKeys, &kAttackKeys}, {"_maxDurable"}));
    WeaponStats s;
    readBase(items, e, where, s, ConstData::ITEM_KIND::WEAPON);
    readShop(items, e, where, s);
    readAttack(items, e, where, s, res);
    s._maxDurable = items.optionalInteger(e, where, "_maxDurable", 0, 0, kMaxValue);
    // The current durability is not read from the file: a template starts at its maximum.
    s._durable = s._maxDurable;
    bk::GameObject* g = makeTemplate(where, s._languageNameTag);
    if (g != nullptr) {
        addDefinition(*g, s);
    }
    return g;
}

bk::GameObject* ItemsLoader::armor(const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        items.problem(where, "is not an object");
        return nullptr;
    }
    // Armour shares only _elementType with the attack fields, so that key is named singly instead
    // of allowing all of kAttackKeys.
    items.onlyKeys(e, where,
                   keys({&kBaseKeys, &kShopKeys}, {"_maxDurable", "_elementType", "_defence"}));
    ArmorStats s;
    readBase(items, e, where, s, ConstData::ITEM_KIND::ARMOR);
    readShop(items, e, where, s);
    s._maxDurable = items.optionalInteger(e, where, "_maxDurable", 0, 0, kMaxValue);
    s._durable = s._maxDurable;
    s._elementType =
        items.choice(e, where, "_elementType", ArmorStats::ElementType::NORMAL, kElements, false);
    s._defence = items.optionalInteger(e, where, "_defence", 0, 0, kMaxValue);
    bk::GameObject* g = makeTemplate(where, s._languageNameTag);
    if (g != nullptr) {
        addDefinition(*g, s);
    }
    return g;
}

// The "class" text decides which stats component the tool carries. The class's own fields are read
// first, then the base and shop fields common to all tools.
bk::GameObject* ItemsLoader::tool(const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        items.problem(where, "is not an object");
        return nullptr;
    }
    const std::string cls = items.text(e, where, "class", true);
    std::set<std::string> allowed = keys({&kBaseKeys, &kShopKeys}, {"class", "_toolKind"});
    // Has to run before onlyKeys, because it adds the class's keys to `allowed`; the other way
    // round they would count as unknown.
    std::unique_ptr<BaseShopItemStats> def = toolOfClass(cls, e, where, allowed);
    if (!def) {
        return nullptr;
    }
    items.onlyKeys(e, where, allowed);
    readBase(items, e, where, *def, ConstData::ITEM_KIND::TOOL);
    readShop(items, e, where, *def);
    // The tool kind sits in a component of its own beside the definition, so a finished tool
    // carries two.
    ToolStats kind;
    kind._toolKind = items.choice(e, where, "_toolKind", ToolStats::ToolStatsKind::TOOL_DEFAULT,
                                  kToolKinds, false);
    bk::GameObject* g = makeTemplate(where, def->_languageNameTag);
    if (g != nullptr) {
        addDefinition(*g, *def);
        g->addComponentClone(kind);
    }
    return g;
}

// Fills only the fields of the class itself; base and shop fields are left to the caller. Null
// when the class is unknown or empty.
std::unique_ptr<BaseShopItemStats> ItemsLoader::toolOfClass(const std::string& cls,
                                                            const bk::Json& e,
                                                            const std::string& where,
                                                            std::set<std::string>& allowed) {
    if (cls == "AttackToolStats") {
        auto s = std::make_unique<AttackToolStats>();
        // An attacking tool takes the same fields as a weapon, and so goes through the same flag
        // and rate check.
        readAttack(items, e, where, *s, res);
        allowed.insert(kAttackKeys.begin(), kAttackKeys.end());
        return s;
    } else if (cls == "HealToolStats") {
        auto s = std::make_unique<HealToolStats>();
        s->_healPoint = items.optionalInteger(e, where, "_healPoint", 0, 0, kMaxValue);
        s->_isPoisonVaccine = items.flag(e, where, "_isPoisonVaccine");
        s->_isParalyzeVaccine = items.flag(e, where, "_isParalyzeVaccine");
        s->_isConfusionVaccine = items.flag(e, where, "_isConfusionVaccine");
        // The name is kept even when there is no callback to turn it into an effect.
        s->_healEffectName = items.text(e, where, "_healEffect", false);
        if (res != nullptr && res->effect && !s->_healEffectName.empty()) {
            s->_healEffect = res->effect(s->_healEffectName);
        }
        allowed.insert({"_healPoint", "_isPoisonVaccine", "_isParalyzeVaccine",
                        "_isConfusionVaccine", "_healEffect"});
        return s;
    } else if (cls == "RepairItem") {
        auto s = std::make_unique<RepairItem>();
        s->_isWeaponRepair = items.flag(e, where, "_isWeaponRepair");
        s->_effectName = items.text(e, where, "Effect", false);
        if (res != nullptr && res->effect && !s->_effectName.empty()) {
            s->Effect = res->effect(s->_effectName);
        }
        allowed.insert({"_isWeaponRepair", "Effect"});
        return s;
    } else if (cls == "EscapeTool") {
        // Has no fields of its own, so `allowed` stays as the caller made it.
        return std::make_unique<EscapeTool>();
    } else if (!cls.empty()) {
        items.problem(where, "class " + cls + " is not a tool class");
    }
    return nullptr;
}

bk::GameObject* ItemsLoader::material(const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        items.problem(where, "is not an object");
        return nullptr;
    }
    // Materials take the base keys alone; shop or durability fields are not among the allowed
    // ones.
    items.onlyKeys(e, where, kBaseKeys);
    MaterialStatus s;
    readBase(items, e, where, s, ConstData::ITEM_KIND::MATERIAL);
    bk::GameObject* g = makeTemplate(where, s._languageNameTag);
    if (g != nullptr) {
        addDefinition(*g, s);
    }
    return g;
}

// `read` is a pointer to one of the member functions above, so the four lists share this loop and
// differ only in how an entry is read. A list that cannot be had is left empty.
void ItemsLoader::list(const bk::Json& root, const char* key, ItemList::TemplateList& out,
                       bk::GameObject* (ItemsLoader::*read)(const bk::Json&, const std::string&),
                       bool durable) {
    const bk::Json* entries = items.list(root, "", key);
    if (entries == nullptr) {
        return;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        // Gives problems their place in the file, for example "_weaponList[2]".
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        bk::GameObject* g = (this->*read)((*entries)[i], where);
        // A failed entry is added as an empty place. Bags and save records use positions in this
        // list, so if entry 1 fails, entry 2 must still have index 2.
        out.emplace_back(g);
        if (g == nullptr || !durable) {
            continue;
        }
        // The reader accepts 0 and also uses it when _maxDurable is absent, so the lower limit of
        // 1 is enforced here. The default pieces do not pass through this function and may have 0.
        int maxDurable = 0;
        if (auto* w = g->getComponent<WeaponStats>()) {
            maxDurable = w->_maxDurable;
        } else if (auto* a = g->getComponent<ArmorStats>()) {
            maxDurable = a->_maxDurable;
        }
        if (maxDurable < 1) {
            items.problem(where + " (" + g->name() + ")", "_maxDurable must be at least 1");
        }
    }
}

// Searches a finished list, so that list must be loaded before. `out` is set to the very template
// in the list, and stays unset when the tag is empty or not found.
void ItemsLoader::startGear(const bk::Json& root, const char* key,
                            const ItemList::TemplateList& list, bk::Ref<bk::GameObject>& out) {
    const std::string tag = items.text(root, key, key, true);
    if (tag.empty()) {
        return;
    }
    for (const auto& t : list) {
        // Empty places from failed entries are still in the list and must be passed over.
        if (t.get() != nullptr && t->name() == tag) {
            out = t.get();
            return;
        }
    }
    items.problem(key, tag + " is not in the list");
}

void ItemsLoader::load(const bk::Json& root, ItemList& itemList,
                       bk::Ref<bk::GameObject>& defaultWeapon,
                       bk::Ref<bk::GameObject>& defaultArmor, bk::Ref<bk::GameObject>& firstWeapon,
                       bk::Ref<bk::GameObject>& firstArmor) {
    // Each step goes on after a fault in an earlier one. The default pieces are read first, so
    // when a list entry reuses one of their tags, it is the list entry that is reported. They are
    // not put into any list.
    items.onlyKeys(root, "",
                   {"_defaultWeapon", "_defaultArmor", "_firstWeapon", "_firstArmor", "_weaponList",
                    "_armorList", "_toolList", "_materialList"});
    if (auto it = root.find("_defaultWeapon"); it != root.end()) {
        defaultWeapon = weapon(*it, "_defaultWeapon");
    } else {
        items.problem("_defaultWeapon", "missing");
    }
    if (auto it = root.find("_defaultArmor"); it != root.end()) {
        defaultArmor = armor(*it, "_defaultArmor");
    } else {
        items.problem("_defaultArmor", "missing");
    }
    list(root, "_weaponList", itemList._weaponList, &ItemsLoader::weapon, true);
    list(root, "_armorList", itemList._armorList, &ItemsLoader::armor, true);
    list(root, "_toolList", itemList._toolList, &ItemsLoader::tool, false);
    list(root, "_materialList", itemList._materialList, &ItemsLoader::material, false);
    // Start gear comes last because it is looked up in the lists filled just above.
    startGear(root, "_firstWeapon", itemList._weaponList, firstWeapon);
    startGear(root, "_firstArmor", itemList._armorList, firstArmor);
}

// ---- recipes.json: what each recipe makes and needs ----

// The materials a recipe needs, at least one, each a material of the item list.
void readNeeds(Reader& recipes, const bk::Json& e, const std::string& where,
               const ItemList& itemList, CompositionList::CompositionData& data) {
    auto mats = e.find("_needMaterialList");
    // An absent, mistyped or empty list gives the same problem. The tests run in this order
    // because `mats` may be used only after it is known to exist.
    if (mats == e.end() || !mats->is_array() || mats->empty()) {
        recipes.problem(where, "_needMaterialList must list at least one material");
    } else {
        for (size_t m = 0; m < mats->size(); ++m) {
            const bk::Json& me = (*mats)[m];
            const std::string mw = where + " _needMaterialList[" + std::to_string(m) + "]";
            if (!me.is_object()) {
                recipes.problem(mw, "is not an object");
                continue;
            }
            recipes.onlyKeys(me, mw, {"_material", "_num"});
            const std::string tag = recipes.text(me, mw, "_material", true);
            bk::GameObject* mat = nullptr;
            for (const auto& t : itemList._materialList) {
                // The loop need not stop at a hit: tags are unique within a load, so at most one
                // template matches.
                if (t.get() != nullptr && t->name() == tag) {
                    mat = t.get();
                }
            }
            if (mat == nullptr) {
                // An empty tag was already read as required text, so only a tag that names no
                // material is reported here.
                if (!tag.empty()) {
                    recipes.problem(mw, tag + " is not a material");
                }
                continue;
            }
            // Without _num one piece is needed; the accepted range is 1 to 99.
            data._needMaterialList.emplace_back(mat,
                                                recipes.optionalInteger(me, mw, "_num", 1, 1, 99));
        }
    }
}

// One recipe of `key`'s list: its product must be in `outputs` and have no other recipe.
void readRecipe(Reader& recipes, const bk::Json& e, std::string where,
                const ItemList::TemplateList& outputs, const ItemList& itemList,
                std::vector<CompositionList::CompositionData>& made) {
    if (!e.is_object()) {
        recipes.problem(where, "is not an object");
        return;
    }
    recipes.onlyKeys(e, where,
                     {"_compositionObject", "_compositionRank", "_compositionCost",
                      "_compositionNum", "_needMaterialList"});
    // `where` is a copy, so the product's tag can be added to it and later problems name the
    // recipe as well as its place.
    const std::string out = recipes.text(e, where, "_compositionObject", true);
    where += " (" + out + ")";
    bk::GameObject* product = nullptr;
    for (const auto& t : outputs) {
        if (t.get() != nullptr && t->name() == out) {
            product = t.get();
        }
    }
    // Without a product there is nothing to hang the recipe on, so the entry is dropped here and
    // its other fields are not read.
    if (product == nullptr) {
        if (!out.empty()) {
            recipes.problem(where, out + " is not in the matching item list");
        }
        return;
    }
    // The component attached further down doubles as the mark that a product has its recipe. The
    // test must come before that step; the first recipe stays and the second is dropped.
    if (product->getComponent<CompositionItemStats>() != nullptr) {
        recipes.problem(where, out + " has a second recipe");
        return;
    }
    CompositionItemStats stats;
    stats._compositionRank = recipes.optionalInteger(e, where, "_compositionRank", 1, 1, 99);
    stats._compositionCost = recipes.optionalInteger(e, where, "_compositionCost", 0, 0, kMaxValue);
    CompositionList::CompositionData data;
    // Points at the component on the template, not at the local `stats`. As that component is a
    // clone, rank and cost must be set before this line.
    data._compositionObject = static_cast<CompositionItemStats*>(product->addComponentClone(stats));
    data._compositionNum = recipes.optionalInteger(e, where, "_compositionNum", 1, 1, 99);
    // Unusable materials are reported and left out, but the recipe itself is still added.
    readNeeds(recipes, e, where, itemList, data);
    made.push_back(std::move(data));
}

void loadRecipes(Reader& recipes, const bk::Json& root, CompositionList& compositions,
                 const ItemList& itemList) {
    recipes.onlyKeys(root, "", {"_weaponList", "_armorList", "_toolList"});
    // Pairs each recipe list with the item list its products must come from, so a weapon named
    // under _toolList is reported as not found.
    struct RecipeSpec {
        const char* key;
        std::vector<CompositionList::CompositionData>* out;
        const ItemList::TemplateList* outputs;
    };
    for (const RecipeSpec& spec :
         {RecipeSpec{"_weaponList", &compositions._weaponList, &itemList._weaponList},
          RecipeSpec{"_armorList", &compositions._armorList, &itemList._armorList},
          RecipeSpec{"_toolList", &compositions._toolList, &itemList._toolList}}) {
        const bk::Json* list = recipes.list(root, "", spec.key);
        // An unusable list is skipped and the other recipe lists are still read.
        if (list == nullptr) {
            continue;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            readRecipe(recipes, (*list)[i], std::string(spec.key) + "[" + std::to_string(i) + "]",
                       *spec.outputs, itemList, *spec.out);
        }
    }
}

}  // namespace

// ---- the assets ----

InventoryAssets::InventoryAssets() {
    // Each bag keeps the address of this object's own _itemList, which holds only as long as the
    // object is neither copied nor moved.
    for (BagList* bag : bags()) {
        bag->_itemList = &_itemList;
    }
}

// The pointers lead into this object and are valid only while it lives.
std::array<BagList*, 4> InventoryAssets::bags() {
    return {&_weaponBag, &_armorBag, &_toolBag, &_materialBag};
}

InventoryAssets& InventoryAssets::Instance() {
    return contentInstance(instanceSlot,
                           [](InventoryAssets& a, std::vector<std::string>& problems) {
                               // Folder and callbacks are looked up when the load runs, not
                               // earlier, so what was set last counts.
                               return a.load(contentDir(), problems, &pendingResources());
                           });
}

// Only looks at the slot, so asking does not load any content.
bool InventoryAssets::hasInstance() {
    return instanceSlot() != nullptr;
}

// Destroys the shared object; references kept from Instance() dangle afterwards.
void InventoryAssets::resetInstance() {
    instanceSlot().reset();
}

// Replaces the whole set of callbacks for later loads. Templates already loaded keep the assets
// they have.
void InventoryAssets::setResources(ContentResources resources) {
    pendingResources() = std::move(resources);
}

// Clears only templates_. The item lists, default pieces and start gear are left as they are, so
// nothing should reach templates through them after this call.
void InventoryAssets::destroyTemplates() {
    for (auto& t : templates_) {
        if (bk::GameObject* g = t.get()) {
            bk::destroyImmediate(g);
        }
    }
    templates_.clear();
}

// Searches by tag through the default pieces as well as the four lists. Tags are unique within a
// load, so the first hit is the only one.
bk::GameObject* InventoryAssets::findTemplate(const std::string& name) const {
    for (const auto& t : templates_) {
        if (bk::GameObject* g = t.get(); g != nullptr && g->name() == name) {
            return g;
        }
    }
    return nullptr;
}

// True only when both readers are without problems. On false the object may still be partly
// filled, which checkContent relies on to examine what could be read.
bool InventoryAssets::load(const std::string& dir, std::vector<std::string>& problems,
                           const ContentResources* res) {
    Reader items("items.json", problems);
    Reader recipes("recipes.json", problems);
    if (auto root = items.parse(bk::Files::join(dir, "items.json"))) {
        ItemsLoader(items, res, templates_)
            .load(*root, _itemList, _defaultWeapon, _defaultArmor, _firstWeapon, _firstArmor);
    }
    // Must follow the items, since recipes are matched against _itemList. It runs even if
    // items.json had faults, so a lost item can bring further problems from the recipes that name
    // it.
    if (auto root = recipes.parse(bk::Files::join(dir, "recipes.json"))) {
        loadRecipes(recipes, *root, _compositionList, _itemList);
    }
    return items.ok() && recipes.ok();
}

// ---- the content check ----

namespace {

// N is the catalogue's own count. Order matters because bags and records refer to items by
// position: one entry inserted at the front would shift each item after it.
template <size_t N>
void checkOrder(const char* key, const ItemList::TemplateList& list,
                const std::array<std::string_view, N>& tags, std::vector<std::string>& problems) {
    if (list.size() != N) {
        problems.push_back("items.json " + std::string(key) + ": holds " +
                           std::to_string(list.size()) + " entries, the catalogue " +
                           std::to_string(N));
    }
    // Compares only the places both sides have: 5 entries against a catalogue of 4 give the length
    // problem and four comparisons.
    for (size_t i = 0; i < list.size() && i < N; ++i) {
        // An empty place is compared under the name "(nothing)", so it is reported at its index
        // instead of being skipped.
        const bk::GameObject* g = list[i].get();
        const std::string got = g != nullptr ? g->name() : std::string("(nothing)");
        if (got != tags[i]) {
            problems.push_back("items.json " + std::string(key) + "[" + std::to_string(i) +
                               "]: is " + got + ", the fixed order wants " + std::string(tags[i]));
        }
    }
}

void checkTexts(const char* tableName, LocTextBase& table, const char* key,
                const ItemList::TemplateList& list, std::vector<std::string>& problems) {
    const TextMap& map = table.GetDictionary();
    std::map<std::string, std::string> seen;  // translated name -> tag
    for (const auto& t : list) {
        const bk::GameObject* g = t.get();
        if (g == nullptr) {
            continue;
        }
        const BaseItemStats* s = g->getComponent<BaseItemStats>();
        const std::string tag = s != nullptr ? s->_languageNameTag : g->name();
        // The table holds two texts per item, keyed by the tag with "_name" and "_info"; lacking
        // either is one problem.
        const std::string_view* name = map.find(tag + "_name");
        if (name == nullptr || map.find(tag + "_info") == nullptr) {
            problems.push_back(std::string(tableName) + ": " + tag +
                               " lacks its _name or _info text");
            continue;
        }
        // Bags find a master index by translated name and take the first match, so of two items
        // with one name the later could never be found. emplace keeps the earlier tag, which the
        // message then cites. `seen` starts empty on each call, so the same name in two different
        // lists passes.
        auto [it, fresh] = seen.emplace(std::string(*name), tag);
        if (!fresh) {
            problems.push_back(std::string(tableName) + " " + key + ": " + tag +
                               " has the same name as " + it->second + " (" + it->first + ")");
        }
    }
}

}  // namespace

std::vector<std::string> checkContent(const std::string& dir) {
    std::vector<std::string> problems;
    // A separate object, so the check neither needs nor disturbs the shared instance. No callbacks
    // are passed, and the result of load is not needed because `problems` already holds the
    // faults.
    InventoryAssets assets;
    assets.load(dir, problems);

    using namespace item_catalogue;
    checkOrder("_weaponList", assets._itemList._weaponList, kWeaponTags, problems);
    checkOrder("_armorList", assets._itemList._armorList, kArmorTags, problems);
    checkOrder("_toolList", assets._itemList._toolList, kToolTags, problems);
    checkOrder("_materialList", assets._itemList._materialList, kMaterialTags, problems);
    // A default piece that could not be read was reported while loading, so only one with another
    // tag is reported here.
    if (assets._defaultWeapon.get() != nullptr &&
        assets._defaultWeapon->name() != kDefaultWeaponTag) {
        problems.push_back("items.json _defaultWeapon: is " + assets._defaultWeapon->name() +
                           ", wants " + std::string(kDefaultWeaponTag));
    }
    if (assets._defaultArmor.get() != nullptr && assets._defaultArmor->name() != kDefaultArmorTag) {
        problems.push_back("items.json _defaultArmor: is " + assets._defaultArmor->name() +
                           ", wants " + std::string(kDefaultArmorTag));
    }

    LocTextZhCN zhCN;
    LocTextZhTW zhTW;
    // Puts the two default pieces into a list so that checkTexts can treat them like any other; an
    // empty one is skipped there.
    ItemList::TemplateList defaults = {assets._defaultWeapon, assets._defaultArmor};
    // Each table is checked on its own, since two names may differ in one and coincide in the
    // other.
    for (auto [name, table] : {std::pair<const char*, LocTextBase*>{"zh-CN table", &zhCN},
                               std::pair<const char*, LocTextBase*>{"zh-TW table", &zhTW}}) {
        checkTexts(name, *table, "_weaponList", assets._itemList._weaponList, problems);
        checkTexts(name, *table, "_armorList", assets._itemList._armorList, problems);
        checkTexts(name, *table, "_toolList", assets._itemList._toolList, problems);
        checkTexts(name, *table, "_materialList", assets._itemList._materialList, problems);
        checkTexts(name, *table, "defaults", defaults, problems);
    }
    // Comes after the last check, because the lists above still refer to these templates. The
    // problems are plain strings and stay valid.
    assets.destroyTemplates();
    return problems;
}

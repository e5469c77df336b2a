#pragma once
// The inventory's design-time data, loaded once for the process from content/items.json and
// content/recipes.json: the item templates, the master lists, the recipes, the four bags and
// the starting and bare-handed gear. A fresh world (Engine::reset) forgets it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_list.h"

// Looks up the sounds and effect templates the content names; either may be empty.
struct ContentResources {
    std::function<bk::AudioClipPtr(const std::string&)> sound;
    std::function<bk::GameObject*(const std::string&)> effect;
};

// Where the content is read from: BK_CONTENT_DIR when set, else the folder the program found
// beside itself (setContentDir; an installed game), else content/ in the source tree (a
// developer's build).
std::string contentDir();
// Where the program found its content beside itself; read by contentDir().
void setContentDir(std::string dir);

// Owns the item templates it creates; the lists, recipes and bags point at them.
class InventoryAssets {
  public:
    InventoryAssets();
    InventoryAssets(const InventoryAssets&) = delete;
    InventoryAssets& operator=(const InventoryAssets&) = delete;

    // The process-wide assets, loaded from contentDir() at first use (problems are logged).
    static InventoryAssets& Instance();
    // Whether the process-wide assets exist yet (asking never loads them), and forgetting them, so
    // the next Instance() reads the content again.
    static bool hasInstance();
    static void resetInstance();
    // Resources used by the next load of Instance().
    static void setResources(ContentResources resources);

    // Creates the templates and lists from `dir`. Every inconsistency is appended to
    // `problems`; what can be loaded still is. True when nothing was wrong.
    bool load(const std::string& dir, std::vector<std::string>& problems,
              const ContentResources* resources = nullptr);
    // Destroys the templates this object created (for throw-away loads).
    void destroyTemplates();

    // What load() made: the master lists, the recipes, the four bags (filled by the bag loader),
    // and the starting weapon and armour.
    ItemList _itemList;
    CompositionList _compositionList;
    WeaponBagList _weaponBag;
    ArmorBagList _armorBag;
    ToolBagList _toolBag;
    MaterialBagList _materialBag;
    bk::Ref<bk::GameObject> _firstWeapon;
    bk::Ref<bk::GameObject> _firstArmor;
    // "Weapon00" and "Armor00": what the hero holds and wears when nothing is equipped.
    bk::Ref<bk::GameObject> _defaultWeapon;
    bk::Ref<bk::GameObject> _defaultArmor;

    // The four bags in ConstData::ITEM_KIND order.
    std::array<BagList*, 4> bags();
    // A template by its object name (its tag), including "Weapon00" and "Armor00".
    bk::GameObject* findTemplate(const std::string& name) const;

  private:
    std::vector<bk::Ref<bk::GameObject>> templates_;
};

// Loads the content of `dir` and lists every problem: unparsable files, unknown or mistyped
// fields, references that do not resolve, tags that differ from the catalogue or stand out of
// their fixed order, missing translations and translated names repeated within a list in the
// Simplified or Traditional Chinese table. Empty when the content is sound.
std::vector<std::string> checkContent(const std::string& dir);
